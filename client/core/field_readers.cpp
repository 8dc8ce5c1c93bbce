// The dataset field readers of the client (the current row; a missing field throws) and the
// amount rounding.
#include "bind_dbu.h"

#include "db/dataset.h"

#include <cmath>
#include <iterator>

namespace core {
FieldNotFound::FieldNotFound(const QString& field)
    : std::runtime_error(QStringLiteral("Alan bulunamadı: %1").arg(field).toStdString())
{
}
} // namespace core

namespace {

const db::Dataset& checked(const db::Dataset& data, const QString& field)
{
    if (!data.hasField(field))
        throw core::FieldNotFound(field);
    return data;
}

} // namespace

qint64 ver_alanint(const db::Dataset& data, const QString& field) { return checked(data, field).integer(field); }
QString ver_alanstr(const db::Dataset& data, const QString& field) { return checked(data, field).text(field); }
bool ver_alanbool(const db::Dataset& data, const QString& field) { return checked(data, field).boolean(field); }
double ver_alanfloat(const db::Dataset& data, const QString& field) { return checked(data, field).number(field); }

double ver_alanfloatdef(const db::Dataset& data, const QString& field, double fallback)
{
    QString text = checked(data, field).text(field).trimmed();
    text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : fallback;
}

QDate ver_alantarih(const db::Dataset& data, const QString& field) { return checked(data, field).dateTime(field).date(); }
QTime ver_alansaat(const db::Dataset& data, const QString& field) { return checked(data, field).dateTime(field).time(); }
QDateTime ver_alantarihsaat(const db::Dataset& data, const QString& field) { return checked(data, field).dateTime(field); }

double yuvarla(double value, int position)
{
    // The powers a save rounds to, exact as doubles: the same as std::pow gives, without its cost
    // on every value of every row.
    static constexpr double kOnunKuvvetleri[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double scale = position <= 0 && -position < int(std::size(kOnunKuvvetleri))
                             ? kOnunKuvvetleri[-position]
                             : std::pow(10.0, -position);
    const double scaled = std::fabs(value) * scale;
    // From 2^53 on a double holds no fraction at this scale, so there is nothing to round; past
    // 2^63 the whole part would not fit (a limit typed with digits too many came back negative).
    if (!(scaled < 9007199254740992.0))
        return value;
    qint64 whole = qint64(scaled);
    if (scaled - double(whole) >= 0.499999)
        ++whole;
    const double rounded = double(whole) / scale;
    return value < 0 ? -rounded : rounded;
}
