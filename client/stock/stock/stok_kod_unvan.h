// The rules of the stock code/title table: its list query, its grid columns with the 22 entries
// of the column chooser, the special-code list of each of the five codes and the one-statement
// bulk changes of a card (bound values).
#pragma once

#include "grid/column_def.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace db { class Connection; }

namespace stock {

// Every card with AKTIFSTR ("Aktif"/"Pasif"), ordered by STOKSIRA, STOKKOD.
QStringList stokKodUnvanSorgusu();

// An entry of the column chooser: its text and the column it shows.
struct StokKolonOgesi {
    const char* oge;
    const char* alan;
};
const QList<StokKolonOgesi>& stokKolonOgeleri(); // the 22, in the chooser's order
// The grid's columns: "Sıra", "Stok Kodu", "Stok İsmi", "Birim", "Özel Kod 1".."3" shown, then
// the ones the chooser adds.
QList<grid::ColumnDef> stokKodUnvanSutunlari();

// The special-code list of code 1..5: 1, 2, 3, 13, 14 (0 for any other code).
int stokOzelKodListesi(int kodNo);

// One card's bulk changes; false when the statement fails.
bool stokAktifYaz(db::Connection& c, qint64 id, bool aktif);
bool stokOzelKodYaz(db::Connection& c, qint64 id, int kodNo, const QString& deger); // OZELKOD1..5

} // namespace stock
