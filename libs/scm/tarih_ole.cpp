// Conversions between the exports' day-count doubles and Qt dates; negative values keep their
// date part and take the time from the absolute fraction, as the day-count convention does.
#include "tarih_ole.h"

#include <cmath>

namespace scm {
namespace {
const QDate kSifirGun(1899, 12, 30);
}

double oleTarih(const QDate& tarih)
{
    return tarih.isValid() ? double(kSifirGun.daysTo(tarih)) : 0.0;
}

double oleSaat(const QTime& saat)
{
    return saat.isValid() ? saat.msecsSinceStartOfDay() / 86400000.0 : 0.0;
}

double oleTarihSaat(const QDateTime& zaman)
{
    return oleTarih(zaman.date()) + oleSaat(zaman.time());
}

QDate tarihOle(double deger)
{
    return kSifirGun.addDays(qint64(std::trunc(deger)));
}

QDateTime tarihSaatOle(double deger)
{
    const double kesir = std::fabs(deger - std::trunc(deger));
    const int ms = int(std::llround(kesir * 86400000.0)) % 86400000;
    return QDateTime(tarihOle(deger), QTime::fromMSecsSinceStartOfDay(ms));
}

} // namespace scm
