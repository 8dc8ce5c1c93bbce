// The package count helpers (ambalajSayisi, barkodAmbalaji) live with the units of a stock card
// in stock_units.h; this header stays for the code that includes it by this name.
#pragma once

#include "stock/stock_units.h"
