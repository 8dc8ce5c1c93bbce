// Conversions between the day-count double and QDateTime, to the millisecond.
#include "fieldlists/ole_date.h"


#include <cmath>

namespace dbu {
namespace {

// Splits a day count into whole days and milliseconds of the day to build a UTC QDateTime, and
// joins the two parts again on the way back.
constexpr qint64 kMsPerDay = 86400000;
const QDate kEpoch(1899, 12, 30);

} // namespace

QDateTime fromOleDate(double value, OlePrecision precision)
{
    if (!std::isfinite(value))
        return {};
    const double days = std::trunc(value);
    qint64 ms = std::llround(std::fabs(value - days) * double(kMsPerDay));
    qint64 dayCount = qint64(days);
    // Rounding can fill the day, which is no valid time: 1.9999999999 gives 86400000 ms and
    // becomes day 2 at 00:00.
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        dayCount += value < 0 ? -1 : 1;
    }
    if (precision == OlePrecision::Second)
        ms -= ms % 1000;
    else if (precision == OlePrecision::Day)
        ms = 0;
    return QDateTime(kEpoch.addDays(dayCount), QTime::fromMSecsSinceStartOfDay(int(ms)), Qt::UTC);
}

double toOleDate(const QDateTime& value)
{
    if (!value.isValid())
        return 0;
    const qint64 days = kEpoch.daysTo(value.date());
    const double fraction = double(value.time().msecsSinceStartOfDay()) / double(kMsPerDay);
    // Before the epoch the fraction is subtracted: 29 December 1899 06:00 gives -1 - 0.25 = -1.25.
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

} // namespace dbu
