// The two in-memory line tables of a document: `rx`, its lines as the grid shows them (stock,
// income/expense and deposit lines, signed quantities in the document's direction), and `brx`,
// the stock rows of the waybills a merged invoice takes over. Field lists in their fixed order.
#pragma once

#include "field_binding.h"

#include <QList>
#include <QVariant>

namespace db { class Dataset; }

namespace invoices {

// The line kinds of rx.KALEMTIP.
enum KalemTipi { StokKalemi = 0, GelirGiderKalemi = 1, DepozitoKalemi = 2 };

struct SatirAlani {
    const char* ad;
    core::AlanTuru tur;
    int uzunluk; // text width, 0 for other types
};

const QList<SatirAlani>& rxAlanlari();  // 34 fields
const QList<SatirAlani>& brxAlanlari(); // 18 fields
db::Dataset yeniRx();
db::Dataset yeniBrx();
// The distinct stock cards of rx's lines (STOKID above 0), in line order: the bound values of a
// statement "... ID IN (?,?,...)".
QVariantList stokIdleri(const db::Dataset& rx);
// A line's quantity times price as the line shows it: its amount `tutar`, which the price cut to
// the four decimals the price columns keep misses by cents (1.100 for 10.000 is 9,0909 a piece,
// 9.999,99 multiplied out); the product itself where the amount is not that product.
double fiyatKereMiktar(double miktar, double fiyat, double tutar);

} // namespace invoices
