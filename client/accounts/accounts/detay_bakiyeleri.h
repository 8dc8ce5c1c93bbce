// The balances under the detail window's ledger: the card's balance (with its sub-accounts when
// asked) and, for accounts, the open customer cheques and promissory notes: unpaid, or endorsed
// and not yet due by the database's own clock. A failing read throws core::DbError.
#pragma once

#include <QString>

namespace db { class Connection; }

namespace accounts {

struct DetayBakiyeleri {
    double bakiye = 0;           // debit minus credit
    qint64 cekSayisi = 0;
    double cekTutari = 0;
    qint64 senetSayisi = 0;
    double senetTutari = 0;      // the notes' open amounts (KALAN)
};

// Kinds 2-5 read the balance only; the sub-accounts flag counts for kind 1 only.
DetayBakiyeleri detayBakiyeleriOku(db::Connection& connection, int tur, qint64 kartId, bool altHesaplar);

// "1.234,50 (Borç)" above 0, "1.234,50 (Alacak)" (the absolute amount) below 0, "0,00" at 0.
QString bakiyeYazisi(double bakiye);

} // namespace accounts
