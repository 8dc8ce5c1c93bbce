// A date criterion put into a report's SQL. The criteria give a day as its midnight literal
// ('yyyy-MM-dd 00:00:00', on PostgreSQL with TIMESTAMP before it). Where the SQL uses the day
// as an upper bound ("<=" NAME, NAME ">=", BETWEEN ... AND NAME) the whole day is meant, so
// that place gets the day's last moment and a movement made at 23:59 of the last day is kept;
// NAME+n and NAME-n (whole days) get the literal of the day n days later or earlier, which
// neither engine computes from a text literal. Other values and other places are unchanged.
// A drill-down's key read from a row is such a day too; there "= NAME" means that day, so with
// GunEsitligi::TumGun the comparison becomes "BETWEEN" the day's first and last moment, and
// a row whose date carries a time of that day is found.
#pragma once

#include <QString>

namespace rpr {

enum class GunEsitligi { Oldugu, TumGun };

// Replaces every occurrence of `isim` in `satir` by `deger`, by the rules above.
QString degerYerlestir(QString satir, const QString& isim, const QString& deger,
                       GunEsitligi esitlik = GunEsitligi::Oldugu);

} // namespace rpr
