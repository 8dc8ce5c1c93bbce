// Dates cross the exports as a double counting days since 30 December 1899, the time of day
// as the fraction (negative values count days backwards, the fraction still adds time).
#pragma once

#include <QDateTime>

namespace dbu {

// To the millisecond, the second or the day (the time then 00:00).
enum class OlePrecision { Millisecond, Second, Day };

// Kept in UTC so that no local daylight-saving gap moves the wall-clock time.
QDateTime fromOleDate(double value, OlePrecision precision = OlePrecision::Millisecond);
double toOleDate(const QDateTime& value);

} // namespace dbu
