// Integers and booleans bind as 64-bit integers, reals as doubles, bytes as blobs, dates and
// times as the ISO text both engines store, the rest as UTF-8 text, the file's encoding.
#include "db/sqlite_binding.h"

#include "db/connection_parts.h"

#include <sqlite3.h>

namespace db {
namespace {

// A date or time's ISO text is far shorter; room kept for it in the run's buffer.
constexpr size_t kDateRoom = 3 * 32;

// The UTF-8 bytes of UTF-16 `u` written to `out`, which has room for three bytes a unit; -1 at
// a surrogate, left to Qt's conversion with its handling of a broken pair.
qsizetype utf8Into(char* out, const char16_t* u, qsizetype n)
{
    char* o = out;
    for (qsizetype i = 0; i < n; ++i) {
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

// The room the texts of a run take in the buffer at most.
size_t textRoom(const QVariantList& params)
{
    size_t room = 0;
    for (const QVariant& v : params) {
        switch (v.metaType().id()) {
        case QMetaType::QString: room += 3 * size_t(static_cast<const QString*>(v.constData())->size()); break;
        case QMetaType::QDateTime:
        case QMetaType::QDate:
        case QMetaType::QTime: room += kDateRoom; break;
        default: break;
        }
    }
    return room;
}

} // namespace

bool SqliteBinder::bind(sqlite3_stmt* st, const QVariantList& params)
{
    // Sized once before binding: the bound texts point into the buffer, which must not move.
    if (const size_t room = textRoom(params); room > texts_.size())
        texts_.resize(room);
    used_ = 0;
    for (int i = 0; i < params.size(); ++i)
        if (!bindOne(st, i + 1, params.at(i)))
            return false;
    return true;
}

bool SqliteBinder::bindText(sqlite3_stmt* st, int index, const QString& t)
{
    if (t.isEmpty()) // an empty text, never NULL: the engine takes a null pointer for NULL
        return sqlite3_bind_text64(st, index, "", 0, SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
    const size_t room = 3 * size_t(t.size());
    if (used_ + room <= texts_.size()) {
        char* at = texts_.data() + used_;
        if (const qsizetype n = utf8Into(at, reinterpret_cast<const char16_t*>(t.constData()), t.size()); n >= 0) {
            used_ += size_t(n);
            return sqlite3_bind_text64(st, index, at, sqlite3_uint64(n), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
        }
    }
    const QByteArray b = t.toUtf8();
    return sqlite3_bind_text64(st, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT, SQLITE_UTF8)
        == SQLITE_OK;
}

bool SqliteBinder::bindOne(sqlite3_stmt* st, int index, const QVariant& v)
{
    if (v.isNull())
        return sqlite3_bind_null(st, index) == SQLITE_OK;
    switch (v.metaType().id()) {
    // The kinds a record's row mostly holds, read in place.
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
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime: {
        // Formatted here rather than in a copy of the caller's list.
        const QVariant iso = normalizeParam(v);
        if (iso.isNull())
            return sqlite3_bind_null(st, index) == SQLITE_OK;
        return bindText(st, index, *static_cast<const QString*>(iso.constData()));
    }
    default: {
        const QByteArray t = v.toString().toUtf8();
        return sqlite3_bind_text64(st, index, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
    }
    }
}

} // namespace db
