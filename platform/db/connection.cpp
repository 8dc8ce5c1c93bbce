// Connection over Qt SQL. Statements with parameters are prepared once per connection and
// reused; results are read whole into datasets and the statement reset at once, so no open
// cursor holds a lock. SQLite runs in WAL mode with a busy time-out and takes its write lock
// at BEGIN, so concurrent writers wait instead of failing on a lock upgrade.
#include "db/connection.h"

#include "db/dialect.h"
#include "db/pg_row_values.h"
#include "db/sql_script.h"
#include "db/row_reader.h"
#include "db/sqlite_statement.h"
#include "db/sqlite_write_lock.h"
#include "text/turkish_case.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

namespace db {

// The statement text of an insert and where its key column sits, kept per table, column list
// and key, since a bulk write repeats the same shape for every row.
struct InsertShape {
    QString sql;
    qsizetype keyAt = -1; // the key column among the columns, -1 when not given
    QString sync;         // moves the identity past an explicit key (empty: not needed)
    QString returning;    // the statement answering the key the columns do not hold (empty: none asked)
    bool rowidKey = false; // SQLite: that key is the rowid, the connection's last one after the insert
};

// What an insert's shape is kept by, compared name by name: joining a row's fifty column names
// into one text for every row would cost more than finding its shape. The hash takes each
// name's length and its first and last character, which tells the shapes of a program apart;
// the comparison decides.
struct InsertKey {
    QString table, keyColumn;
    QStringList columns;
    bool operator==(const InsertKey& o) const
    {
        return table == o.table && keyColumn == o.keyColumn && columns == o.columns;
    }
};

size_t qHash(const InsertKey& k, size_t seed = 0)
{
    size_t h = qHashMulti(seed, k.table, k.keyColumn, k.columns.size());
    for (const QString& c : k.columns)
        h = h * 1000003u ^ (size_t(c.size()) << 32 | (c.isEmpty() ? 0u : uint(c.front().unicode()) << 16 | c.back().unicode()));
    return h;
}

struct Connection::StatementCache {
    QHash<QString, QSqlQuery> statements;       // PostgreSQL, through Qt SQL
    std::unique_ptr<SqliteStatements> sqlite;   // SQLite, on the raw handle
    QHash<InsertKey, InsertShape> inserts;      // table, columns and key -> shape
    QHash<QString, bool> rowidKeys;             // "table\nkey" in lower case -> the key is the rowid
    struct {
        QString table, key;
        bool rowid = false;
    } lastRowidKey;                             // the table asked last, as it was named
};

namespace {

// How long a SQLite writer waits for the file's write lock before its statement fails.
constexpr std::chrono::milliseconds kSqliteBusyMs{30000};

QString uniqueConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("velt_db_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

QString errorText(const QSqlError& e)
{
    QString t = e.databaseText().trimmed();
    if (t.isEmpty())
        t = e.text().trimmed();
    return t;
}

// "yyyy-MM-dd hh:mm:ss" (".zzz" when given milliseconds) written digit by digit: a format
// string per date would cost more than the rest of a bulk-written row.
QString isoText(const QDate& d, const QTime& t, int msec)
{
    if (d.year() < 0 || d.year() > 9999) // wider than four digits: as the C format writes it
        return msec ? QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.%03d", d.year(), d.month(), d.day(), t.hour(),
                                        t.minute(), t.second(), msec)
                    : QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(),
                                        t.minute(), t.second());
    char buffer[24], *p = buffer;
    const auto put = [&p](int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            p[i] = char('0' + value % 10);
        p += width;
    };
    put(d.year(), 4);
    *p++ = '-';
    put(d.month(), 2);
    *p++ = '-';
    put(d.day(), 2);
    *p++ = ' ';
    put(t.hour(), 2);
    *p++ = ':';
    put(t.minute(), 2);
    *p++ = ':';
    put(t.second(), 2);
    if (msec) {
        *p++ = '.';
        put(msec, 3);
    }
    return QString::fromLatin1(buffer, p - buffer);
}

// Values are stored in one form on both engines: dates as ISO text, booleans as 0/1.
QVariant normalizeParam(const QVariant& v)
{
    if (v.isNull())
        return v;
    switch (v.metaType().id()) {
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::QDateTime: {
        // Formatted from its parts: asking a local time for validity or its offset reads the
        // time-zone rules on every call, which would dominate a bulk write.
        const QDateTime dt = v.toDateTime();
        const QDate d = dt.date();
        if (!d.isValid())
            return QVariant();
        const QTime t = dt.time();
        return isoText(d, t, t.msec());
    }
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        return d.isValid() ? QVariant(isoText(d, QTime(0, 0), 0)) : QVariant();
    }
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    default: return v;
    }
}

bool needsNormalizing(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime: return !v.isNull();
    default: return false;
    }
}

bool isSchemaChange(const QString& sql)
{
    const QString head = sql.trimmed().left(8).toUpper();
    return head.startsWith(QStringLiteral("CREATE")) || head.startsWith(QStringLiteral("ALTER"))
        || head.startsWith(QStringLiteral("DROP"));
}

void sqliteCaseFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool upper)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* raw = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QString in = QString::fromUtf8(raw, sqlite3_value_bytes(argv[0]));
    const QByteArray out = (upper ? text::turkishUpper(in) : text::turkishLower(in)).toUtf8();
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

void sqliteUpper(sqlite3_context* c, int n, sqlite3_value** v) { sqliteCaseFunction(c, n, v, true); }
void sqliteLower(sqlite3_context* c, int n, sqlite3_value** v) { sqliteCaseFunction(c, n, v, false); }

QString programFolder()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

// A PostgreSQL server value "host" or "host:port" (an IPv6 address in brackets may have a port).
void splitHostPort(const QString& server, QString* host, int* port)
{
    *host = server.trimmed();
    *port = -1;
    const qsizetype colon = host->lastIndexOf(u':');
    const bool bracketed = host->startsWith(u'[');
    if (colon > 0 && (bracketed ? host->at(colon - 1) == u']' : host->count(u':') == 1)) {
        bool ok = false;
        const int p = host->mid(colon + 1).toInt(&ok);
        if (ok) {
            *port = p;
            *host = host->left(colon);
        }
    }
    if (host->startsWith(u'[') && host->endsWith(u']'))
        *host = host->mid(1, host->size() - 2);
}

QString quotedIdentifier(const QString& name) { return quoteIdentifier(name); }

} // namespace

Connection::Connection() : cache_(std::make_unique<StatementCache>()) {}

Connection::~Connection() { close(); }

const Dialect& Connection::dialect() const { return Dialect::forEngine(engine_); }

bool Connection::fail(const QString& message)
{
    lastError_ = message;
    return false;
}

QString Connection::sqliteFilePath(const ConnectionText& text, QString* error)
{
    const QString server = text.server().trimmed();
    if (!server.startsWith(QStringLiteral("sqlite:"), Qt::CaseInsensitive)) {
        if (error)
            *error = QStringLiteral("SQLite sunucu değeri 'sqlite:<klasör>' biçiminde olmalı: %1").arg(server);
        return {};
    }
    QString folder = server.mid(7).trimmed();
    folder.replace(u'\\', u'/');
    if (folder.isEmpty())
        folder = QStringLiteral(".");
    if (QDir::isRelativePath(folder))
        folder = programFolder() + u'/' + folder;
    const QString name = text.database().trimmed();
    // The database name comes from outside (login replies, settings): it must name a file in
    // the folder, never a path elsewhere.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.')) {
        if (error)
            *error = QStringLiteral("Geçersiz veritabanı adı: '%1'").arg(name);
        return {};
    }
    if (!QFileInfo(folder).isDir()) {
        if (error)
            *error = QStringLiteral("Veritabanı klasörü bulunamadı: %1").arg(QDir::cleanPath(folder));
        return {};
    }
    return QDir::cleanPath(folder + u'/' + name + QStringLiteral(".sqlite"));
}

bool Connection::open(const QString& connectionText)
{
    close();
    text_ = connectionText;
    const ConnectionText text = ConnectionText::parse(connectionText);
    engine_ = text.engine();
    databaseName_ = text.database();
    if (engine_ == Engine::None)
        return fail(QStringLiteral("Bilinmeyen veritabanı sağlayıcısı: '%1'").arg(text.provider()));
    const QString driver = engine_ == Engine::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
    if (!QSqlDatabase::isDriverAvailable(driver))
        return fail(QStringLiteral("Veritabanı sürücüsü yüklü değil: %1").arg(driver));
    name_ = uniqueConnectionName();
    db_ = QSqlDatabase::addDatabase(driver, name_);
    const bool ok = engine_ == Engine::Sqlite ? openSqlite(text) : openPostgres(text);
    if (!ok) {
        const QString keep = lastError_;
        close();
        lastError_ = keep;
    }
    return ok;
}

namespace {

// The engine keeps memory statistics under one process-wide mutex taken for every allocation,
// and the system's build allocates even small objects that way: many connections reading the
// firm schema at once then queue on that mutex. Switched off before the engine starts; when
// another part of the process started it first, the call fails and changes nothing.
void configureSqliteOnce()
{
    static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(configured);
}

// VELT_SQLITE_SYNCHRONOUS (OFF, NORMAL, FULL or EXTRA) overrides the engine's flush setting;
// the test runs set OFF, since a killed process loses nothing with it and only a power cut would.
// Anything else keeps the engine's own setting.
QString sqliteSynchronousSetting()
{
    static const QString setting = [] {
        const QString v = qEnvironmentVariable("VELT_SQLITE_SYNCHRONOUS").trimmed().toUpper();
        static const QStringList known{QStringLiteral("OFF"), QStringLiteral("NORMAL"),
                                       QStringLiteral("FULL"), QStringLiteral("EXTRA")};
        return known.contains(v) ? v : QString();
    }();
    return setting;
}

} // namespace

bool Connection::openSqlite(const ConnectionText& text)
{
    configureSqliteOnce();
    QString error;
    const QString path = sqliteFilePath(text, &error);
    if (path.isEmpty())
        return fail(error);
    if (!QFileInfo::exists(path))
        return fail(QStringLiteral("Veritabanı bulunamadı: %1").arg(path));
    db_.setDatabaseName(path);
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kSqliteBusyMs.count()));
    writeLock_ = SqliteWriteLock::forFile(QFileInfo(path).canonicalFilePath());
    if (!db_.open())
        return fail(QStringLiteral("Bağlantı kurulamadı: %1").arg(errorText(db_.lastError())));
    registerSqliteFunctions();
    if (!cache_->sqlite)
        return fail(QStringLiteral("SQLite bağlantısına erişilemedi"));
    // WAL lets readers and one writer work at once across threads and processes; LIKE is
    // case-sensitive as on PostgreSQL, so both engines answer alike (TRUPPER for the rest).
    QStringList pragmas{QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA case_sensitive_like=ON")};
    if (const QString sync = sqliteSynchronousSetting(); !sync.isEmpty())
        pragmas << QStringLiteral("PRAGMA synchronous=") + sync;
    for (const QString& pragma : pragmas) {
        QSqlQuery q(db_);
        if (!q.exec(pragma))
            return fail(QStringLiteral("Bağlantı kurulamadı: %1").arg(errorText(q.lastError())));
    }
    return true;
}

bool Connection::openPostgres(const ConnectionText& text)
{
    QString host;
    int port = -1;
    splitHostPort(text.server(), &host, &port);
    if (host.isEmpty())
        return fail(QStringLiteral("Veritabanı sunucusu belirtilmemiş"));
    db_.setHostName(host);
    if (port > 0)
        db_.setPort(port);
    db_.setDatabaseName(text.database());
    db_.setUserName(text.user());
    db_.setPassword(text.password());
    db_.setConnectOptions(QStringLiteral("connect_timeout=10"));
    if (!db_.open())
        return fail(QStringLiteral("Bağlantı kurulamadı: %1").arg(errorText(db_.lastError())));
    QSqlQuery q(db_);
    q.exec(QStringLiteral("SET datestyle = ISO, YMD"));
    ensurePostgresFunctions();
    return true;
}

void Connection::registerSqliteFunctions()
{
    const QVariant handle = db_.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    sqlite3* h = *static_cast<sqlite3* const*>(handle.constData());
    if (!h)
        return;
    cache_->sqlite = std::make_unique<SqliteStatements>(h);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(h, "TRUPPER", 1, flags, nullptr, sqliteUpper, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "TRLOWER", 1, flags, nullptr, sqliteLower, nullptr, nullptr, nullptr);
}

void Connection::ensurePostgresFunctions()
{
    QSqlQuery q(db_);
    // Functions of an older form (which left "ç" as it was on a database of the C locale) are
    // made again.
    if (q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_proc WHERE proname IN ('trupper', 'trlower') "
                              "AND prosrc LIKE '%ğ%'"))
        && q.next() && q.value(0).toInt() >= 2)
        return;
    // Turkish rules whatever the database's locale: translate() maps the Turkish letters
    // (dotted and dotless i included), upper()/lower() the rest, through ICU's Turkish
    // collation when the server has it.
    QString collate;
    if (q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_collation WHERE collname = 'tr-TR-x-icu'"))
        && q.next() && q.value(0).toInt() > 0)
        collate = QStringLiteral(" COLLATE \"tr-TR-x-icu\"");
    q.exec(QStringLiteral("CREATE OR REPLACE FUNCTION trupper(text) RETURNS text LANGUAGE sql "
                          "IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT upper(translate($1, 'iıçğöşüâîû', "
                          "'İIÇĞÖŞÜÂÎÛ')%1) $$")
               .arg(collate));
    q.exec(QStringLiteral("CREATE OR REPLACE FUNCTION trlower(text) RETURNS text LANGUAGE sql "
                          "IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT lower(translate($1, 'IİÇĞÖŞÜÂÎÛ', "
                          "'ıiçğöşüâîû')%1) $$")
               .arg(collate));
}

void Connection::close()
{
    forgetStatements();
    if (cache_)
        cache_->sqlite.reset();
    if (!name_.isEmpty()) {
        if (db_.isOpen() && depth_ > 0) {
            QSqlQuery q(db_);
            q.exec(QStringLiteral("ROLLBACK"));
        }
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        name_.clear();
    }
    releaseWriteLock();
    writeLock_ = nullptr;
    depth_ = 0;
    rollbackOnly_ = false;
}

bool Connection::isOpen() const { return !name_.isEmpty() && db_.isOpen(); }

void Connection::forgetStatements()
{
    if (!cache_)
        return;
    cache_->statements.clear();
    cache_->inserts.clear();
    cache_->rowidKeys.clear();
    cache_->lastRowidKey = {};
    if (cache_->sqlite)
        cache_->sqlite->clear();
}

namespace {

// One statement through Qt SQL (PostgreSQL). Statements with parameters stay prepared in
// `cache`; a plan made stale by a schema change is prepared again once when `mayRetry`.
bool runQt(QSqlDatabase& db, QHash<QString, QSqlQuery>& cache, bool mayRetry, const QString& sql,
           const QVariantList& params, Dataset* out, int* rowsAffected, QString* error)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlQuery local(db);
        QSqlQuery* q = &local;
        bool ok;
        if (params.isEmpty()) {
            local.setForwardOnly(true);
            ok = local.exec(sql);
        } else {
            auto it = cache.find(sql);
            if (it == cache.end()) {
                if (splitSqlScript(sql).size() > 1) {
                    *error = oneStatementMessage();
                    return false;
                }
                if (cache.size() >= Connection::kMaxCachedStatements)
                    cache.clear();
                QSqlQuery prepared(db);
                prepared.setForwardOnly(true);
                if (!prepared.prepare(sql)) {
                    *error = errorText(prepared.lastError());
                    return false;
                }
                it = cache.insert(sql, prepared);
            }
            q = &it.value();
            for (int i = 0; i < params.size(); ++i)
                q->bindValue(i, params.at(i));
            ok = q->exec();
        }
        if (!ok) {
            *error = errorText(q->lastError());
            q->finish();
            if (attempt == 0 && mayRetry && error->contains(QStringLiteral("cached plan must not change"))) {
                cache.clear();
                continue;
            }
            // Outside a transaction a failed statement is prepared afresh next time; inside one
            // the server refuses to free it until the rollback, so it stays cached.
            if (!params.isEmpty() && mayRetry)
                cache.remove(sql);
            return false;
        }
        if (out) {
            const QSqlRecord rec = q->record();
            QStringList fields;
            for (int i = 0; i < rec.count(); ++i)
                fields << rec.fieldName(i);
            QVector<Dataset::Row> rows;
            PgRowValues values(*q);
            while (q->next())
                rows.append(values.read(*q));
            Dataset result(fields);
            result.setRows(std::move(rows));
            *out = std::move(result);
        }
        *rowsAffected = q->numRowsAffected();
        q->finish();
        return true;
    }
    return false;
}

} // namespace

bool Connection::run(const QString& sql, const QVariantList& params, Dataset* out)
{
    rowsAffected_ = 0;
    if (!isOpen())
        return fail(QStringLiteral("Veritabanı bağlantısı açık değil"));
    QString error;
    // The list is shared, and copied once only when it holds a value to convert.
    QVariantList values = params;
    for (qsizetype i = 0; i < params.size(); ++i)
        if (needsNormalizing(params.at(i)))
            values[i] = normalizeParam(params.at(i));
    const bool ok = engine_ == Engine::Sqlite
        ? cache_->sqlite->run(sql, values, out, &rowsAffected_, &error)
        : runQt(db_, cache_->statements, depth_ == 0, sql, values, out, &rowsAffected_, &error);
    if (!ok) {
        if (depth_ > 0 && !rollbackOnly_) {
            rollbackOnly_ = true;
            rollbackReason_ = error;
        }
        return fail(error);
    }
    if (params.isEmpty() && isSchemaChange(sql))
        forgetStatements();
    lastError_.clear();
    return true;
}

bool Connection::exec(const QString& sql, const QVariantList& params) { return run(sql, params, nullptr); }

bool Connection::execScript(const QString& script)
{
    for (const QString& statement : splitSqlScript(script))
        if (!exec(statement))
            return false;
    return true;
}

bool Connection::query(const QString& sql, Dataset& out, const QVariantList& params)
{
    if (run(sql, params, &out))
        return true;
    out = Dataset();
    return false;
}

Dataset Connection::query(const QString& sql, const QVariantList& params)
{
    Dataset out;
    query(sql, out, params);
    return out;
}

namespace {

// Reads a forward-only Qt SQL query's rows (PostgreSQL) a portion at a time.
class QtRowReader : public RowReader {
public:
    explicit QtRowReader(QSqlQuery query) : q_(std::move(query)), values_(q_)
    {
        const QSqlRecord rec = q_.record();
        for (int i = 0; i < rec.count(); ++i)
            fields_ << rec.fieldName(i);
    }
    QStringList fields() const override { return fields_; }
    bool atEnd() const override { return done_; }
    bool read(int maxRows, QVector<Dataset::Row>* rows, QString* error) override
    {
        for (int n = 0; n < maxRows && !done_; ++n) {
            if (!q_.next()) {
                done_ = true;
                const bool failed = q_.lastError().isValid();
                if (failed)
                    *error = errorText(q_.lastError());
                q_.finish();
                return !failed;
            }
            rows->append(values_.read(q_));
        }
        return true;
    }

private:
    QSqlQuery q_;
    PgRowValues values_;
    QStringList fields_;
    bool done_ = false;
};

} // namespace

bool DatasetRowReader::read(int maxRows, QVector<Dataset::Row>* rows, QString*)
{
    const QVector<Dataset::Row>& all = rows_.allRows();
    for (int n = 0; n < maxRows && next_ < all.size(); ++n)
        rows->append(all.at(next_++));
    return true;
}

std::unique_ptr<RowReader> Connection::openRows(const QString& sql)
{
    if (!isOpen()) {
        fail(QStringLiteral("Veritabanı bağlantısı açık değil"));
        return nullptr;
    }
    if (splitSqlScript(sql).size() > 1) {
        Dataset whole;
        if (!query(sql, whole))
            return nullptr;
        return std::make_unique<DatasetRowReader>(std::move(whole));
    }
    QString error;
    std::unique_ptr<RowReader> reader;
    if (engine_ == Engine::Sqlite) {
        reader = cache_->sqlite->reader(sql, &error);
    } else {
        QSqlQuery q(db_);
        q.setForwardOnly(true);
        if (q.exec(sql))
            reader = std::make_unique<QtRowReader>(std::move(q));
        else
            error = errorText(q.lastError());
    }
    if (!reader) {
        if (depth_ > 0 && !rollbackOnly_) {
            rollbackOnly_ = true;
            rollbackReason_ = error;
        }
        fail(error);
        return nullptr;
    }
    lastError_.clear();
    return reader;
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params, const QVariant& fallback)
{
    Dataset d;
    if (!query(sql, d, params) || d.isEmpty() || d.fieldCount() == 0)
        return fallback;
    d.first();
    return d.value(0);
}

qint64 Connection::insert(const QString& table, const QStringList& columns, const QVariantList& values,
                          const QString& keyColumn)
{
    if (columns.size() != values.size() || columns.isEmpty()) {
        fail(QStringLiteral("Sütun ve değer sayıları tutmuyor"));
        return -1;
    }
    const InsertShape& shape = insertShape(table, columns, keyColumn);
    if (shape.rowidKey)
        return exec(shape.sql, values) ? lastInsertRowid() : -1;
    if (shape.keyAt < 0)
        return keyColumn.isEmpty() ? insertSql(shape.sql, values, keyColumn)
                                   : returnedKey(shape.returning, values, keyColumn);
    if (!exec(shape.sql, values))
        return -1;
    if (!shape.sync.isEmpty() && !exec(shape.sync))
        return -1;
    return values.at(shape.keyAt).toLongLong();
}

const InsertShape& Connection::insertShape(const QString& table, const QStringList& columns, const QString& keyColumn)
{
    const InsertKey key{table, keyColumn, columns};
    auto it = cache_->inserts.constFind(key);
    if (it != cache_->inserts.cend())
        return *it;
    InsertShape shape;
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        marks << QStringLiteral("?");
        if (shape.keyAt < 0 && !keyColumn.isEmpty() && columns.at(i).compare(keyColumn, Qt::CaseInsensitive) == 0)
            shape.keyAt = i;
    }
    shape.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(u','), marks.join(u','));
    if (shape.keyAt >= 0)
        shape.sync = dialect().syncIdentitySql(table, keyColumn);
    else if (!keyColumn.isEmpty() && !(shape.rowidKey = keyIsRowid(table, keyColumn)))
        shape.returning = dialect().insertReturning(shape.sql, keyColumn); // one text, found by its address
    if (cache_->inserts.size() >= kMaxCachedStatements)
        cache_->inserts.clear();
    return *cache_->inserts.insert(key, shape);
}

qint64 Connection::insertSql(const QString& sql, const QVariantList& params, const QString& keyColumn)
{
    if (keyColumn.isEmpty())
        return exec(sql, params) ? 0 : -1;
    return returnedKey(dialect().insertReturning(sql, keyColumn), params, keyColumn);
}

qint64 Connection::insertInto(const QString& table, const QString& sql, const QVariantList& params,
                              const QString& keyColumn)
{
    if (!keyColumn.isEmpty() && keyIsRowid(table, keyColumn))
        return exec(sql, params) ? lastInsertRowid() : -1;
    return insertSql(sql, params, keyColumn);
}

// RETURNING names the key itself on both engines: SQLite's last row id is the key only when the
// key is the table's rowid alias. A row without a key value answers 0.
qint64 Connection::returnedKey(const QString& returningSql, const QVariantList& params, const QString& keyColumn)
{
    Dataset d;
    if (!query(returningSql, d, params))
        return -1;
    d.first();
    return d.integer(keyColumn);
}

bool Connection::keyIsRowid(const QString& table, const QString& keyColumn)
{
    if (engine_ != Engine::Sqlite)
        return false;
    // Asked for every row a writer inserts: the answer is kept until the schema changes.
    auto& last = cache_->lastRowidKey;
    if (!last.table.isNull() && last.table == table && last.key == keyColumn)
        return last.rowid;
    const QString known = (table + u'\n' + keyColumn).toLower();
    if (const auto it = cache_->rowidKeys.constFind(known); it != cache_->rowidKeys.cend()) {
        last = {table, keyColumn, *it};
        return *it;
    }
    const bool rowid =
        scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(?) WHERE pk = 1 AND upper(type) = 'INTEGER' AND "
                              "lower(name) = lower(?) AND (SELECT COUNT(*) FROM pragma_table_info(?) WHERE pk > 0) = 1"),
               {table, keyColumn, table})
            .toInt()
        == 1;
    if (cache_->rowidKeys.size() >= kMaxCachedStatements)
        cache_->rowidKeys.clear();
    cache_->rowidKeys.insert(known, rowid);
    last = {table, keyColumn, rowid};
    return rowid;
}

qint64 Connection::lastInsertRowid() const
{
    return engine_ == Engine::Sqlite && cache_->sqlite && isOpen() ? cache_->sqlite->lastInsertRowid() : -1;
}

bool Connection::begin()
{
    if (depth_ == 0) {
        // SQLite's write lock is taken at BEGIN: writers of this process queue for it here.
        holdsWriteLock_ = writeLock_ && writeLock_->acquire(kSqliteBusyMs);
        if (!exec(engine_ == Engine::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"))) {
            releaseWriteLock();
            return false;
        }
        rollbackOnly_ = false;
    }
    ++depth_;
    return true;
}

bool Connection::commit()
{
    if (depth_ == 0)
        return fail(QStringLiteral("Açık bir işlem (transaction) yok"));
    if (--depth_ > 0)
        return !rollbackOnly_;
    if (rollbackOnly_) {
        exec(QStringLiteral("ROLLBACK"));
        releaseWriteLock();
        rollbackOnly_ = false;
        const QString reason = rollbackReason_;
        rollbackReason_.clear();
        return fail(reason.isEmpty() ? QStringLiteral("İşlem geri alındı")
                                     : QStringLiteral("İşlem geri alındı: ") + reason);
    }
    const bool committed = exec(QStringLiteral("COMMIT"));
    const QString error = lastError_;
    if (!committed)
        exec(QStringLiteral("ROLLBACK"));
    releaseWriteLock();
    return committed || fail(error);
}

void Connection::releaseWriteLock()
{
    if (holdsWriteLock_)
        writeLock_->release();
    holdsWriteLock_ = false;
}

bool Connection::rollback()
{
    if (depth_ == 0)
        return fail(QStringLiteral("Açık bir işlem (transaction) yok"));
    if (--depth_ > 0) {
        rollbackOnly_ = true;
        return true;
    }
    rollbackOnly_ = false;
    rollbackReason_.clear();
    const QString keep = lastError_;
    const bool ok = exec(QStringLiteral("ROLLBACK"));
    releaseWriteLock();
    if (ok)
        lastError_ = keep; // the error that led to the rollback stays readable
    return ok;
}

bool Connection::tableExists(const QString& table)
{
    return scalar(dialect().tableExistsSql(), {table}, 0).toInt() > 0;
}

bool Connection::columnExists(const QString& table, const QString& column)
{
    return scalar(dialect().columnExistsSql(), {table, column}, 0).toInt() > 0;
}

// ---- creating and dropping databases ----

namespace {

// A connection to the PostgreSQL server's maintenance database, for CREATE/DROP DATABASE.
bool openMaintenance(const ConnectionText& text, Connection& admin, QString* error)
{
    ConnectionText t = text;
    t.setValue(QStringLiteral("Initial Catalog"), QStringLiteral("postgres"));
    if (admin.open(t.toString()))
        return true;
    if (error)
        *error = admin.lastError();
    return false;
}

} // namespace

bool Connection::databaseExists(const QString& connectionText, QString* error)
{
    const ConnectionText text = ConnectionText::parse(connectionText);
    if (text.engine() == Engine::Sqlite) {
        const QString path = sqliteFilePath(text, error);
        return !path.isEmpty() && QFileInfo::exists(path);
    }
    Connection admin;
    if (!openMaintenance(text, admin, error))
        return false;
    return admin.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"), {text.database()}, 0).toInt() > 0;
}

bool Connection::createDatabase(const QString& connectionText, QString* error)
{
    const ConnectionText text = ConnectionText::parse(connectionText);
    auto failWith = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (text.engine() == Engine::None)
        return failWith(QStringLiteral("Bilinmeyen veritabanı sağlayıcısı: '%1'").arg(text.provider()));
    if (text.database().trimmed().isEmpty())
        return failWith(QStringLiteral("Veritabanı adı boş"));
    if (text.engine() == Engine::Sqlite) {
        const QString path = sqliteFilePath(text, error);
        if (path.isEmpty())
            return false;
        if (QFileInfo::exists(path))
            return failWith(QStringLiteral("Veritabanı zaten var: %1").arg(path));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return failWith(QStringLiteral("Veritabanı dosyası oluşturulamadı: %1").arg(path));
        file.close();
    } else {
        Connection admin;
        if (!openMaintenance(text, admin, error))
            return false;
        if (!admin.exec(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(quotedIdentifier(text.database()))))
            return failWith(admin.lastError());
    }
    Connection created; // opening once sets the database up (journal mode, case functions)
    if (!created.open(connectionText))
        return failWith(created.lastError());
    return true;
}

bool Connection::dropDatabase(const QString& connectionText, QString* error)
{
    const ConnectionText text = ConnectionText::parse(connectionText);
    if (text.engine() == Engine::Sqlite) {
        const QString path = sqliteFilePath(text, error);
        if (path.isEmpty())
            return false;
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QString::fromLatin1(suffix));
        return !QFileInfo::exists(path);
    }
    Connection admin;
    if (!openMaintenance(text, admin, error))
        return false;
    if (admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quotedIdentifier(text.database()))))
        return true;
    if (error)
        *error = admin.lastError();
    return false;
}

// ---- Transaction ----

Transaction::Transaction(Connection& connection) : connection_(connection)
{
    started_ = connection_.begin();
}

Transaction::~Transaction()
{
    if (started_ && !done_)
        connection_.rollback();
}

bool Transaction::commit()
{
    if (!started_ || done_)
        return false;
    done_ = true;
    return connection_.commit();
}

void Transaction::rollback()
{
    if (started_ && !done_) {
        done_ = true;
        connection_.rollback();
    }
}

} // namespace db
