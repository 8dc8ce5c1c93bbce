// The reads of the stock detail window: one card's movements in date order with the account of
// each, and the six summary rows of its quantities and amounts (NULL counted as 0 on each side).
#pragma once

#include "db/dataset.h"

#include <QString>

namespace db { class Connection; }

namespace stock {

// ID, TARIH, TIP, EVRAKNO, the quantities and totals, GIRENFIYAT and CIKANFIYAT (NULL when
// MIKTAR is 0) and CHKOD, CHUNVAN of the movement's account, ordered by TARIH, ID. False on a
// database error, with the reason in *hata.
bool stokHareketleriOku(db::Connection& c, qint64 stokId, db::Dataset& hareketler, QString* hata = nullptr);

struct StokOzeti {
    QString birim; // the card's base unit
    double girenMiktar = 0, cikanMiktar = 0, miktarBakiye = 0;
    double girenTutar = 0, cikanTutar = 0, tutarBakiye = 0;
};
// The sums over the card's movements; a card without movements gives zeros.
bool stokOzetiOku(db::Connection& c, qint64 stokId, StokOzeti& ozet, QString* hata = nullptr);

// The summary table: columns ACIKLAMA (text), DEGER (number), BIRIM (unit), six rows in order:
// "Giren Miktar Toplam", "Çıkan Miktar Toplam", "Miktar Bakiye" (with the base unit),
// "Giren Tutar Toplam", "Çıkan Tutar Toplam", "Tutar Bakiye" (no unit).
db::Dataset ozetTablosu(const StokOzeti& ozet);

} // namespace stock
