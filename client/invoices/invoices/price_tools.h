// The bulk price and discount tools of a document over its line table rx, without a window:
// prices from a card price column or a price list, discounts folded into the prices, and a
// document discount moved into a line discount. Each changes rx (and the discount rates it is
// given) only; the next save writes the result.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace db { class Connection; class Dataset; }

namespace invoices {

class PriceTools {
public:
    PriceTools(db::Connection& c, db::Dataset& rx) : c_(c), rx_(rx) {}

    // The eight choices of "Fiyatları Fiyat Listesinden Al": the card's seven price columns, then
    // "Başka Bir Fiyat Listesinden Al".
    static const QStringList& fiyatSecenekleri();
    static constexpr int listeSecenegi = 7;

    // Every line of `stokId`: FIYAT and FIYAT2 = `fiyat` (4 decimals), TUTAR = fiyat x MIKTAR
    // (2 decimals). Answers how many lines changed.
    static int stokFiyatiniUygula(db::Dataset& rx, qint64 stokId, double fiyat);
    // Choice 0..6: the card price column of every stock on the lines (also a price of 0), read in
    // one statement. Answers the number of cards read. A failed read throws core::DbError.
    int kartFiyatlariniUygula(int secim);
    // The price of list `listeId` valid on `tarih` for each line: of the list lines valid that
    // day the highest ONCELIK, then the later ILKTARIH, then the higher ID; a price of -1 is none.
    // Answers the number of lines changed.
    int listeFiyatlariniUygula(qint64 listeId, const QDate& tarih);

    // The five discounts of "İskontoları Fiyata Yansıt", in their fold order.
    static const QStringList& iskontoAdlari();
    // The question for a mask of five "0"/"1": the chosen names joined by ",".
    static QString yansitmaSorusu(const QString& maske);
    // Folds the chosen discounts into every line's price and clears them (`i1`, `i2` the two
    // document discounts). A line with FIYAT 0 has no unit ratio and is left as it is.
    static void iskontolariFiyataYansit(db::Dataset& rx, const QString& maske, double& i1, double& i2);

    // "Cari İskonto n" (1, 2) into "Kalem İskonto m" (1..3) of every line; the document discount
    // becomes 0.
    static QString tasimaSorusu(int n, double deger, int m);
    static void cariIskontoyuKalemeTasi(db::Dataset& rx, int n, int m, double& i1, double& i2);

private:
    db::Connection& c_;
    db::Dataset& rx_;
};

} // namespace invoices
