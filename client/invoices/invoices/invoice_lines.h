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

} // namespace invoices
