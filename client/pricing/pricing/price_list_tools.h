// PriceListGridTools: the tools of the price-list editor's line grid over its line table (rx),
// callable without a window; none writes the database, the editor's save writes what they
// changed. Values are the four of a line (price, discounts 1-3); an emptied value is saved as
// -1 ("not set"). Readers answer false with hata() on a failed statement and change nothing.
#pragma once

#include "pricing/price_list.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace db { class Connection; }

namespace pricing {

// The fields a fill from another list takes: price, discount 1-3.
using AlanMaskesi = std::array<bool, 4>;

class PriceListGridTools {
public:
    explicit PriceListGridTools(QList<ListeSatiri>& satirlar) : satirlar_(satirlar) {}

    QString hata() const { return hata_; }

    // The grid's filter: "Sadece İşaretli Stok Kartları" keeps rows with a value,
    // "Sadece Aktif Stok Kartları" active cards.
    static bool gorunur(const ListeSatiri& s, bool sadeceIsaretli, bool sadeceAktif);
    // A value cell that holds a value takes the marked style.
    static bool isaretli(const ListeSatiri& s, int deger) { return deger >= 0 && deger < 4 && s.deger[deger].has_value(); }

    // "(" + code + ") " + name of each row, for the list confirmations.
    QStringList onaySatirlari(const QList<int>& satirlar) const;
    static QString yerlestirmeSorusu(double deger);
    static QString degistirmeSorusu(double yuzde);
    static QString sifirlamaSorusu();

    // Places the value on the rows' column (0 price, 1-3 discounts), or empties it (none).
    void seciliSatirlaraYaz(const QList<int>& satirlar, int sutun, std::optional<double> deger);
    // The price of each row that holds one becomes yuvarla(p x price x 0.01, d).
    void fiyatDegistir(const QList<int>& satirlar, double yuzde, int ondalik);

    // Entry 0-6 of "Listeyi Başka Bir Listeden Doldur" (0 the purchase price, 1-5 Fiyat 1-5, 6 the
    // retail price): the price of each card's row (of the given stocks, all when none) becomes the
    // card's value above 0, else empty; the discounts stay.
    bool karttanDoldur(db::Connection& c, int kaynak, const std::optional<QList<qint64>>& stoklar);
    // The price list (or its sub-list, altListeId above 0) fills the ticked fields: every value is
    // emptied first; a line's -1 empties, NULL reads 0.
    bool listedenDoldur(db::Connection& c, qint64 listeId, qint64 altListeId, const AlanMaskesi& alanlar);

    // The Excel fill of one value (0 price, 1-3 discounts) through the database utilities'
    // import: column A the stock code, B the value; only the given rows (those the grid shows)
    // can match, and only a value above 0, rounded to `ondalik`, is taken. The number of values
    // set, -1 when the file could not be read. Every other sheet row read gets a line in
    // alinmayanlar() saying why.
    int exceldenDoldur(const QString& dosya, int sutun, int ondalik, const QList<int>& satirlar);
    const QStringList& alinmayanlar() const { return alinmayanlar_; }
    // The given rows with the fields and captions of the visible columns and the header lines to
    // the utilities' export, titled "Fiyat Listesi"; false when the export failed.
    bool excelegonder(const QList<int>& satirlar, const QStringList& alanlar, const QStringList& basliklar,
                      const QStringList& ustSatirlar) const;

    // The export's header lines: the list, and with a sub-list its dates and priority.
    static QStringList disaAktarmaBasliklari(const QString& kod, const QString& isim, const AltListe* alt);

private:
    int satirOf(qint64 stokId) const;

    QList<ListeSatiri>& satirlar_;
    QString hata_;
    QStringList alinmayanlar_; // of the last fill from a sheet
};

} // namespace pricing
