// FiyatSatirModeli: the editor's line table rx on the platform grid, one row per stock card
// (dataset row i is the editor's row i), with "Fiyat", "İsk.1%", "İsk.2%", "İsk.3%" editable in
// Turkish number form; a text that is no number is refused (gecersizSayi), and so are a price
// below 0 and a discount outside 0 to 100 (sinirDisi, with the reason): the cell keeps its value. Cells holding a value are marked (Arial bold on orange), the others plain Arial.
#pragma once

#include "pricing/price_list.h"

#include "db/dataset.h"
#include "grid/grid_model.h"

#include <functional>

namespace pricing {

class FiyatSatirModeli : public grid::GridModel {
    Q_OBJECT
public:
    // The grid's columns, as definitions (ID, STOKID and AKTIF hidden).
    enum Sutun { ID, StokId, StokKod, StokIsim, OzelKod1, OzelKod2, OzelKod3, Fiyat, Iskonto1, Iskonto2, Iskonto3, Aktif,
                 SutunSayisi };
    explicit FiyatSatirModeli(QList<ListeSatiri>& satirlar, QObject* parent = nullptr);

    void yenile(); // after the rows were replaced or refilled: rx read afresh, the filter kept
    int satirOf(qint64 stokId) const; // -1 when the card has no row
    // The rows shown, by the editor's row: applied to the grid and to rx (which find walks).
    void suzgecAyarla(std::function<bool(int satir)> gorunur);
    db::Dataset& rx() { return rx_; }

    // A value as the grid shows it: decimal comma, no grouping; empty for none.
    static QString degerMetni(const std::optional<double>& v);
    // A typed value as the core reads numbers ("12,5", "1.234,50", "12.5"): empty gives none;
    // false when the text is no number.
    static bool degerOku(const QString& metin, std::optional<double>& v);
    // As degerOku, the value then rounded half up to the decimals `kolon` of `tablo` keeps, so
    // what is shown is what is stored on either engine.
    static bool degerOku(const QString& metin, std::optional<double>& v, const QString& tablo, const QString& kolon);

    // Why a value of column `sutun` (Fiyat to Iskonto3) is refused, `metin` as typed: a price
    // below 0, a discount outside 0 to 100; empty when it is taken.
    static QString sinirDisiNedeni(int sutun, double v, const QString& metin);
    // Why a price is refused, `metin` as typed: below 0 (for every price window, as a document
    // line would take a negative card or special price); empty when it is taken.
    static QString eksiFiyatNedeni(double v, const QString& metin);

Q_SIGNALS:
    void gecersizSayi(const QString& metin);
    void sinirDisi(const QString& neden);
    void degisti();

private:
    bool hucreYaz(int satir, int sutun, const QString& metin);
    void suzgeciUygula();
    void rxSuzgeci();

    QList<ListeSatiri>& satirlar_;
    db::Dataset rx_;
    std::function<bool(int)> gorunur_;
};

} // namespace pricing
