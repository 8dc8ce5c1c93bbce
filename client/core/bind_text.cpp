// Day counts of the exports (days since 30 December 1899, the time as the fraction).
#include "bind_text.h"

#include "fieldlists/ole_date.h"

namespace core::bind {

double dayCount(const QDate& date)
{
    return date.isValid() ? dbu::toOleDate(QDateTime(date, QTime(0, 0), Qt::UTC)) : 0.0;
}

double dayCount(const QDateTime& moment)
{
    return moment.isValid() ? dbu::toOleDate(QDateTime(moment.date(), moment.time(), Qt::UTC)) : 0.0;
}

QDate dateOf(double dayCount)
{
    return dayCount == 0.0 ? QDate() : dbu::fromOleDate(dayCount).date();
}

QDateTime momentOf(double dayCount)
{
    const QDateTime utc = dbu::fromOleDate(dayCount);
    return QDateTime(utc.date(), utc.time());
}

} // namespace core::bind
