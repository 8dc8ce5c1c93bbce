// The rule by which callers of the price copy and change dialog apply its choice, and the
// stock-card price columns behind the index of a column combo, in one place for every caller:
// the copy dialog's order (5 retail, 6 purchase) differs from the new-list dialog's (5
// purchase, 6 retail).
#pragma once

#include <QString>

namespace pricing {

// Copy mode in memory takes the source unchanged for p 0 or 100, else v x p x 0.01 rounded to
// d decimals; change mode always rounds p x v x 0.01 to d decimals (100 only rounds, 0 gives 0).
double fiyatKopyaDegeri(bool kopya, double v, double p, int d);

// The decimals of the dialog's `ondalik` index: 0 gives 2, 1 gives 3, 2 gives 4.
int kopyaOndalik(int ondalikIndex);

// The stoktanim column of index 0-6 (empty outside): the copy dialog's combos, and the
// new-list dialog's card sources.
QString kopyaKolonu(int index);
QString yeniListeKaynakKolonu(int index);

} // namespace pricing
