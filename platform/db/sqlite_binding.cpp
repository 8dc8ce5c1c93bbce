// Integers and booleans bind as 64-bit integers, reals as doubles, bytes as blobs, dates and
// times as the ISO text both engines store, the rest as UTF-8 text, the file's encoding.
#include "db/sqlite_binding.h"

#include "db/connection_parts.h"

#include <sqlite3.h>

#include <cstring>

namespace db {
namespace {

// The UTF-8 bytes of UTF-16 `u` written to `out`, which has room for three bytes a unit; -1 at
// a surrogate, left to Qt's conversion with its handling of a broken pair.
qsizetype utf8Into(char* out, const char16_t* u, qsizetype n)
{
    char* o = out;
    qsizetype i = 0;
    // Four plain ASCII units at a time, the most of a record's texts (codes, numbers, dates).
    for (quint64 w; i + 4 <= n; i += 4, o += 4) {
        std::memcpy(&w, u + i, sizeof w);
        if (w & 0xFF80FF80FF80FF80ull)
            break;
        for (int k = 0; k < 4; ++k)
            o[k] = char(u[i + k]);
    }
    for (; i < n; ++i) {
        const char16_t c = u[i];
        if (c < 0x80) {
            *o++ = char(c);
        } else if (c < 0x800) {
            *o++ = char(0xC0 | (c >> 6));
            *o++ = char(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            return -1;
        } else {
            *o++ = char(0xE0 | (c >> 12));
            *o++ = char(0x80 | ((c >> 6) & 0x3F));
            *o++ = char(0x80 | (c & 0x3F));
        }
    }
    return o - out;
}

} // namespace

bool SqliteBinder::bind(sqlite3_stmt* st, const QVariantList& params)
{
    if (wanted_ > texts_.size())
        texts_.resize(wanted_);
    used_ = 0;
    wanted_ = 0;
    // Numbers, the most of a record's values, told apart by their type's entry (the same one for
    // every variant of the type) and bound in place; the rest as bindOne says.
    static const QtPrivate::QMetaTypeInterface* const kDouble = QMetaType::fromType<double>().iface();
    static const QtPrivate::QMetaTypeInterface* const kLongLong = QMetaType::fromType<qlonglong>().iface();
    static const QtPrivate::QMetaTypeInterface* const kInt = QMetaType::fromType<int>().iface();
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        const QVariant::Private& d = v.data_ptr();
        const QtPrivate::QMetaTypeInterface* type = d.is_null ? nullptr : d.typeInterface();
        int rc;
        if (type == kDouble)
            rc = sqlite3_bind_double(st, i + 1, *static_cast<const double*>(v.constData()));
        else if (type == kLongLong)
            rc = sqlite3_bind_int64(st, i + 1, *static_cast<const qlonglong*>(v.constData()));
        else if (type == kInt)
            rc = sqlite3_bind_int64(st, i + 1, *static_cast<const int*>(v.constData()));
        else
            rc = bindOne(st, i + 1, v) ? SQLITE_OK : SQLITE_ERROR;
        if (rc != SQLITE_OK)
            return false;
    }
    return true;
}

char* SqliteBinder::room(size_t bytes)
{
    wanted_ += bytes;
    return used_ + bytes <= texts_.size() ? texts_.data() + used_ : nullptr;
}

bool SqliteBinder::bindText(sqlite3_stmt* st, int index, const QString& t)
{
    if (t.isEmpty()) // an empty text, never NULL: the engine takes a null pointer for NULL
        return sqlite3_bind_text64(st, index, "", 0, SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
    if (char* at = room(3 * size_t(t.size()))) {
        if (const qsizetype n = utf8Into(at, reinterpret_cast<const char16_t*>(t.constData()), t.size()); n >= 0) {
            used_ += size_t(n);
            return sqlite3_bind_text64(st, index, at, sqlite3_uint64(n), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
        }
    }
    const QByteArray b = t.toUtf8();
    return sqlite3_bind_text64(st, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT, SQLITE_UTF8)
        == SQLITE_OK;
}

// A date's ISO text written straight into the buffer; an invalid date binds NULL, a year beyond
// four digits its spelling by normalizeParam.
bool SqliteBinder::bindIso(sqlite3_stmt* st, int index, const QVariant& v, const QDate& d, const QTime& t, int msec)
{
    if (!d.isValid())
        return sqlite3_bind_null(st, index) == SQLITE_OK;
    if (char* at = room(kIsoRoom)) {
        if (const int n = writeIsoText(at, d, t, msec); n >= 0) {
            used_ += size_t(n);
            return sqlite3_bind_text64(st, index, at, sqlite3_uint64(n), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
        }
    }
    return bindText(st, index, normalizeParam(v).toString());
}

bool SqliteBinder::bindOne(sqlite3_stmt* st, int index, const QVariant& v)
{
    // The kinds a record's row mostly holds, read in place. For these a null value is only the
    // variant's own mark, which isNull() also reads, without the call.
    const int type = v.typeId();
    const bool plain = type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Double
                       || type == QMetaType::QString;
    if (plain ? v.data_ptr().is_null : v.isNull())
        return sqlite3_bind_null(st, index) == SQLITE_OK;
    switch (type) {
    case QMetaType::LongLong:
        return sqlite3_bind_int64(st, index, *static_cast<const qlonglong*>(v.constData())) == SQLITE_OK;
    case QMetaType::Int:
        return sqlite3_bind_int64(st, index, *static_cast<const int*>(v.constData())) == SQLITE_OK;
    case QMetaType::Double:
        return sqlite3_bind_double(st, index, *static_cast<const double*>(v.constData())) == SQLITE_OK;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return sqlite3_bind_int64(st, index, v.toLongLong()) == SQLITE_OK;
    case QMetaType::Float:
        return sqlite3_bind_double(st, index, v.toDouble()) == SQLITE_OK;
    case QMetaType::QByteArray: {
        const QByteArray& b = *static_cast<const QByteArray*>(v.constData()); // the caller's, alive for the run
        return sqlite3_bind_blob64(st, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_STATIC) == SQLITE_OK;
    }
    case QMetaType::QString:
        return bindText(st, index, *static_cast<const QString*>(v.constData()));
    case QMetaType::QDateTime: {
        // Formatted here rather than in a copy of the caller's list.
        const QDateTime& dt = *static_cast<const QDateTime*>(v.constData());
        const QTime t = dt.time();
        return bindIso(st, index, v, dt.date(), t, t.msec());
    }
    case QMetaType::QDate:
        return bindIso(st, index, v, *static_cast<const QDate*>(v.constData()), QTime(0, 0), 0);
    case QMetaType::QTime:
        return bindText(st, index, normalizeParam(v).toString());
    default: {
        const QByteArray t = v.toString().toUtf8();
        return sqlite3_bind_text64(st, index, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
    }
    }
}

} // namespace db
