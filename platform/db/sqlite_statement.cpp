// Binding: integers and booleans as 64-bit integers, reals as doubles, bytes as blobs, the rest
// as UTF-8 text. Reading: each column by its stored type.
#include "db/sqlite_statement.h"

#include <sqlite3.h>

namespace db {
namespace {

bool bind(sqlite3_stmt* st, int index, const QVariant& v)
{
    if (v.isNull())
        return sqlite3_bind_null(st, index) == SQLITE_OK;
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return sqlite3_bind_int64(st, index, v.toLongLong()) == SQLITE_OK;
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(st, index, v.toDouble()) == SQLITE_OK;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return sqlite3_bind_blob64(st, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    default: {
        const QByteArray t = v.toString().toUtf8();
        return sqlite3_bind_text64(st, index, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
    }
    }
}

QVariant column(sqlite3_stmt* st, int i)
{
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i)));
    default: return QVariant();
    }
}

} // namespace

QString SqliteStatements::lastMessage() const { return QString::fromUtf8(sqlite3_errmsg(handle_)); }

sqlite3_stmt* SqliteStatements::prepare(const QString& sql, QString* error)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(handle_, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK || !st) {
        *error = st ? lastMessage() : (sqlite3_errcode(handle_) == SQLITE_OK ? QStringLiteral("Boş SQL ifadesi") : lastMessage());
        sqlite3_finalize(st);
        return nullptr;
    }
    return st;
}

bool SqliteStatements::run(const QString& sql, const QVariantList& params, Dataset* out, qint64* newKey,
                           int* rowsAffected, QString* error)
{
    const bool cached = !params.isEmpty();
    sqlite3_stmt* st = cached ? cache_.value(sql, nullptr) : nullptr;
    if (!st) {
        st = prepare(sql, error);
        if (!st)
            return false;
        if (cached) {
            if (cache_.size() >= Connection::kMaxCachedStatements)
                clear();
            cache_.insert(sql, st);
        }
    }
    auto finish = [&](bool ok) {
        if (cached) {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        } else {
            sqlite3_finalize(st);
        }
        return ok;
    };
    if (sqlite3_bind_parameter_count(st) != params.size()) {
        *error = QStringLiteral("Parametre sayısı tutmuyor: %1 beklenen, %2 verilen")
                     .arg(sqlite3_bind_parameter_count(st)).arg(params.size());
        return finish(false);
    }
    for (int i = 0; i < params.size(); ++i)
        if (!bind(st, i + 1, params.at(i))) {
            *error = lastMessage();
            return finish(false);
        }
    const int columns = sqlite3_column_count(st);
    QVector<Dataset::Row> rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (!out)
            continue;
        Dataset::Row row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.append(column(st, i));
        rows.append(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        *error = lastMessage();
        return finish(false);
    }
    if (out) {
        QStringList fields;
        for (int i = 0; i < columns; ++i)
            fields << QString::fromUtf8(sqlite3_column_name(st, i));
        Dataset result(fields);
        result.setRows(std::move(rows));
        *out = std::move(result);
    }
    if (rowsAffected)
        *rowsAffected = sqlite3_changes(handle_);
    if (newKey)
        *newKey = sqlite3_last_insert_rowid(handle_);
    return finish(true);
}

void SqliteStatements::clear()
{
    for (sqlite3_stmt* st : std::as_const(cache_))
        sqlite3_finalize(st);
    cache_.clear();
}

} // namespace db
