// The count and correction slip without a window: one line per active stock card with its
// recorded quantity in a warehouse up to the slip date, the counted quantity and price the user
// gives, the difference rule, the extra options (reset, prices, text import of barcodes), and
// the save of the differences as an entry slip and an exit slip (priced kinds 5/6 or unpriced
// 1/2) through WarehouseSlipStore, both in one transaction after the save right of each code.
#pragma once

#include "stock/stock_units.h"
#include "stock/warehouse_slip.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace db { class Connection; }

namespace stock {

struct SayimSatiri {
    qint64 id = 0;            // line number 1, 2, ... in stock code order; 0 for an empty grid line
    qint64 stokId = 0;
    QString stokKod, stokIsim, birim;
    double simdiki = 0;       // SIMDIKIMIKTAR: the recorded quantity
    std::optional<double> gercek, giren, cikan, fiyat; // empty: not counted / none / no price
};

class DepoSayimi {
public:
    explicit DepoSayimi(db::Connection& baglanti);

    // Header of the slips it writes.
    qint64 depoId = 0;
    QDate tarih;
    QString evrakNo, aciklama;
    QList<SayimSatiri> satirlar;

    // Every active card (AKTIF = 1) by STOKKOD with its balance in the warehouse up to the date
    // by TARIH, or FTARIH with `fiiliSevk`. False on a database error (hata()).
    bool yukle(bool fiiliSevk);
    // The day the recorded quantities were read up to (the slip date of the load).
    QDate bakiyeTarihi() const { return bakiyeTarihi_; }
    // The recorded quantities read again up to `yeniTarih` by the date criterion of the load,
    // which becomes the slip date; the counts and prices typed stay and every difference
    // follows (`farkDegisti` tells whether one did). False on a database error (hata()), the
    // lines as they were.
    bool bakiyeleriYenile(const QDate& yeniTarih, bool* farkDegisti = nullptr);

    // The difference rule of line i: d = recorded − counted, an exit of d or an entry of −d
    // rounded to 3 decimals, both empty without a count or for d = 0. True when the entry or the
    // exit quantity changed. A line with ID 0 is removed (true when one was).
    bool farkHesapla(int i);
    bool farklariHesapla(); // every line; true when any changed

    bool girisVar() const;
    bool cikisVar() const;
    // A line with an entry or exit and a price: the slip has prices.
    bool fiyatVar() const;

    // "Tümünü Sıfırla": every count set to 0 and its difference recomputed; true when a line
    // had a count other than 0.
    bool tumunuSifirla();
    void fiyatlariSifirla();
    // "Fiyatları Doldur": price `secim` of every card (0-4 FIYAT1-FIYAT5, 5 FIYATPERAKENDE,
    // 6 FIYATALIS). False on a database error.
    bool fiyatlariDoldur(int secim);
    // "Dosyadan Oku (Txt)": one barcode per line through barkod_coz; a barcode with no card, a
    // quantity not above 0 or no line is skipped (an unknown one sounds the error). The decoded
    // quantity adds to the line's count, in base units when the barcode counts in one of the
    // card's units 2-4 that is in use (a box barcode of 1 with multiplier 12 counts 12), as the
    // invoice's barcode entry takes it; a barcode of a unit 2-4 the card no longer uses is
    // skipped, as the slip windows refuse it. Answers the lines taken; -1 when the file cannot be read.
    // Every other non-blank line gets a line in alinmayanlar() with its number and why. A
    // failed statement throws core::DbError.
    int dosyadanOku(const QString& dosya);
    const QStringList& alinmayanlar() const { return alinmayanlar_; }

    // The slips of the differences: the entry slip (kind 1, priced 5) and the exit slip (2 or
    // 6), each only with lines; difference as main-unit quantity, priced lines with FIYAT =
    // FIYAT2 = the price (empty: 0) and TUTAR = difference × price rounded to 2 decimals.
    QList<WarehouseSlip> fisler(bool fiyatli) const;

    // The save: the save right (yetki_harkaydetme) of each slip's code first ("D1"/"D2", priced
    // "D5"/"D6"; a refusal writes nothing), then both slips in one transaction. False with
    // hata() on a database failure (nothing stays), or false with hata() empty when refused.
    bool kaydet(WarehouseSlipStore& store, bool fiyatli, const QString& kullanici);
    QList<qint64> kaydedilenler() const { return kaydedilenler_; } // FISNO of the saved slips

    QString hata() const { return hata_; }

private:
    StokBirimleri kartBirimleri(qint64 stokId); // throws core::DbError

    db::Connection& baglanti_;
    QString hata_;
    QStringList alinmayanlar_; // of the last text import
    QList<qint64> kaydedilenler_;
    QDate bakiyeTarihi_;      // of the last load or refresh
    bool fiiliSevk_ = false;  // its criterion: FTARIH, else TARIH
};

} // namespace stock
