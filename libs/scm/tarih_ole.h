// Dates and times across the exports: a double counting days since 30 December 1899, the time
// of day as the fraction.
#pragma once

#include <QDateTime>

namespace scm {

double oleTarih(const QDate& tarih);
double oleTarihSaat(const QDateTime& zaman);
double oleSaat(const QTime& saat);     // fraction of a day, date part 0
QDate tarihOle(double deger);           // the date part
QDateTime tarihSaatOle(double deger);

} // namespace scm
