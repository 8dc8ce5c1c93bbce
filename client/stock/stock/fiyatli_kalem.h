// The values of a priced slip line entered as q units at price p (per entered unit) with amount
// a: the main-unit quantity and price by the unit's divisor or multiplier, and the amount.
#pragma once

#include "stock/stock_units.h"
#include "stock/warehouse_slip.h"

namespace stock {

// Fills MIKTAR2 = q, FIYAT2 = p and TUTAR = a rounded to 2 decimals, and by the unit `indeks`
// (0 main, 1..3 units 2..4): the main unit MIKTAR = q, FIYAT = p; a divisor above 0 MIKTAR =
// q / divisor, FIYAT = p × divisor; else MIKTAR = q × multiplier, FIYAT = p / multiplier.
// False, `kalem` untouched, for a unit whose multiplier is 0 and divisor not above 0: it has no
// main-unit price.
bool fiyatliKalemDegerleri(const StokBirimleri& birimler, int indeks, double q, double p, double a, DepoFisKalemi& kalem);

// The cross calculation of the entry fields: the amount of q at p (2 decimals) and the price of
// amount a for q (4 decimals; 0 when q is 0).
double kalemTutari(double q, double p);
double kalemFiyati(double a, double q);

} // namespace stock
