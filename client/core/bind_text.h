// Conversions at the library boundary shared by the binding units: texts to UTF-8 for the
// call, returned texts copied at once, dates to and from the day count of the exports.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace core::bind {

inline QByteArray in(const QString& text) { return text.toUtf8(); }
inline QString copied(const char* text) { return text ? QString::fromUtf8(text) : QString(); }
inline unsigned char flagByte(bool on) { return on ? 1 : 0; }

double dayCount(const QDate& date);         // 0 for a null date
double dayCount(const QDateTime& moment);
QDate dateOf(double dayCount);              // null for 0
QDateTime momentOf(double dayCount);

} // namespace core::bind
