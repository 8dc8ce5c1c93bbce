// Strict conversions of stored values: numbers stored as text must read as numbers, dates as
// ISO texts or date values, flags as numbers or as T/Y/1 and F/N/0.
#include "field_access.h"

#include "numbers.h"
#include "fieldlists/ole_date.h"

#include "db/dataset.h"

#include <QDateTime>

#include <cmath>
#include <limits>

namespace dbu {
namespace {

// Reads a field of the current row into a C++ type, refusing what does not convert instead of
// guessing. Each reader goes through fetch first and then converts by the stored type: text and
// byte arrays take the strict text rules, other types the QVariant conversions. No state is kept
// between calls.
bool isText(const QVariant& v)
{
    return v.metaType().id() == QMetaType::QString || v.metaType().id() == QMetaType::QByteArray;
}

bool fetch(const db::Dataset* data, const QString& field, QVariant* value, QString* error)
{
    if (!data) {
        *error = QStringLiteral("Açık bir sorgu yok");
        return false;
    }
    // A missing field is refused here so that it cannot pass for a NULL, which the readers accept
    // as an empty value.
    if (!data->hasField(field)) {
        *error = QStringLiteral("'%1' alanı bulunamadı").arg(field);
        return false;
    }
    *value = data->value(field);
    return true;
}

// Returns false in every case, so callers can end a return or an || chain with it. The
// two-argument arg() fills both places in one pass, so a "%2" inside the stored value stays as it
// is.
bool conversionFailed(const QVariant& v, const QString& what, QString* error)
{
    *error = QStringLiteral("'%1' %2 değil").arg(v.toString(), what);
    return false;
}

bool toDouble(const QVariant& v, double* out, QString* error)
{
    if (v.isNull()) {
        *out = 0;
        return true;
    }
    if (isText(v))
        return parseNumber(v.toString(), out) || conversionFailed(v, QStringLiteral("geçerli bir sayı"), error);
    bool ok = false;
    *out = v.toDouble(&ok);
    return ok || conversionFailed(v, QStringLiteral("geçerli bir sayı"), error);
}

} // namespace

bool readInteger(const db::Dataset* data, const QString& field, int* out, QString* error)
{
    QVariant v;
    if (!fetch(data, field, &v, error))
        return false;
    *out = 0;
    if (v.isNull())
        return true;
    double d = 0;
    if (isText(v)) {
        bool ok = false;
        // Text must be a whole number: " 42 " gives 42, while "12.5" and blank text are refused.
        const qlonglong n = v.toString().trimmed().toLongLong(&ok);
        if (!ok)
            return conversionFailed(v, QStringLiteral("geçerli bir tam sayı"), error);
        d = double(n);
    } else if (!toDouble(v, &d, error)) {
        return false;
    }
    // Rounding comes before the range check, and the check before the cast, because casting an
    // out-of-range double to int is undefined. In the default rounding mode halves go to the even
    // neighbour: 12.5 gives 12, 13.5 gives 14.
    d = std::nearbyint(d);
    if (d < double(std::numeric_limits<int>::min()) || d > double(std::numeric_limits<int>::max()))
        return conversionFailed(v, QStringLiteral("32 bitlik bir tam sayı"), error);
    *out = int(d);
    return true;
}

bool readText(const db::Dataset* data, const QString& field, QString* out, QString* error)
{
    QVariant v;
    if (!fetch(data, field, &v, error))
        return false;
    *out = db::Dataset::toText(v);
    return true;
}

bool readBoolean(const db::Dataset* data, const QString& field, bool* out, QString* error)
{
    QVariant v;
    if (!fetch(data, field, &v, error))
        return false;
    *out = false;
    if (v.isNull())
        return true;
    if (isText(v)) {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return true;
        // The first character alone decides: "true" and "10" give true, "No" and "01" give false.
        // The text "2" is refused, although a stored number 2 gives true.
        const QChar c = s.at(0).toUpper();
        if (c == u'T' || c == u'Y' || c == u'1')
            return *out = true, true;
        if (c == u'F' || c == u'N' || c == u'0')
            return true;
        return conversionFailed(v, QStringLiteral("geçerli bir mantıksal değer"), error);
    }
    double d = 0;
    if (!toDouble(v, &d, error))
        return false;
    *out = d != 0;
    return true;
}

bool readNumber(const db::Dataset* data, const QString& field, double* out, QString* error)
{
    QVariant v;
    return fetch(data, field, &v, error) && toDouble(v, out, error);
}

bool readDateTime(const db::Dataset* data, const QString& field, double* out, QString* error)
{
    QVariant v;
    if (!fetch(data, field, &v, error))
        return false;
    *out = 0;
    if (v.isNull() || (isText(v) && v.toString().trimmed().isEmpty()))
        return true;
    const int type = v.metaType().id();
    if (type == QMetaType::QDateTime || type == QMetaType::QDate || isText(v)) {
        // The date and time are relabelled as UTC below, not converted, so the clock reading
        // enters the day count without a zone or daylight-saving shift.
        const QDateTime dt = db::Dataset::toDateTime(v);
        if (!dt.isValid())
            return conversionFailed(v, QStringLiteral("geçerli bir tarih"), error);
        *out = toOleDate(QDateTime(dt.date(), dt.time(), Qt::UTC));
        return true;
    }
    // A number is taken as a day count already: 45000.5 comes back unchanged.
    return toDouble(v, out, error);
}

} // namespace dbu
