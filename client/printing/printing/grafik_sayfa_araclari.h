// What the three Windows-printer pages share of their form: the page settings (font, length,
// line height), the fourteen measure columns, the waybill-content box, the decimals of a price
// column and the right alignment of the totals. Plain state; the pages read it when they place.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <array>

namespace core { class LayoutTable; class Tdata; }

namespace printing {

// The lines each page of a print takes (in page order), and whether a page after the first
// opens with the carry-forward line. Empty pages: nothing to print.
struct SayfaPlani {
    QList<int> satirlar;
    bool nakliSatirli = false;
    int sayfaSayisi() const { return int(satirlar.size()); }
    bool nakli(int k) const { return k > 1 && nakliSatirli; }
};

// One column of the line band: left edge and width in layout units (width 0: not printed).
struct Kolon {
    int sol = 0;
    int genislik = 0;
};

class GrafikSayfaAraclari {
public:
    // Clears what a page placed: the box text and size, the measure columns.
    void etiketleriGizle();
    void yaziBoyutuAyarla(int kod) { yaziKodu = kod; }
    // A length of 0 or below (a layout never set) would give no paper: the form's 275 mm stays.
    void sayfaBoyuAyarla(double mm) { sayfaBoyuMm = mm > 0 ? mm : 275.0; }
    void satirBoyuAyarla(double boy) { satirBoyu = int(boy); } // truncated toward zero
    // false: all fourteen widths 0; true: the six fields of M1..M7 (shown, left, width of the
    // value, then of the unit); a missing or non-numeric field 0, a missing column all 0.
    void olcuKolonlariniAyarla(bool goster, const core::LayoutTable* duzen = nullptr);
    // The merged waybills of invoice `faturaId` (false: the box empty, size 0).
    void irsaliyeIcerikHazirla(bool goster, const QString& metin = {}, const core::LayoutTable* duzen = nullptr);
    // The smallest d in 0..8 with value == yuvarla(value, d) per value, the largest over all;
    // -1 when a value needs more or the list is empty.
    static int ondalikBasamakBul(const QList<double>& degerler);
    // Spaces in front up to width - 1 characters; a longer text unchanged.
    static QString sagaYasla(int genislik, const QString& metin);
    // The pages of `satirSayisi` lines at the layout's K lines a page (0: all on one page), as
    // far as the paper holds them: the line band starts `baslik` (Y12) below the top, each row
    // satirBoyu high with its 17-unit text, and the last page also holds the footer band `alt`
    // (Y43) and `altToplamSatiri` unit-total rows (13 apart, their text 101 below the row). A
    // row that would reach past the paper's length goes to the next page, after the carry line.
    // A paper that cannot hold a page's rows at all gives no page, after the message.
    SayfaPlani sayfaPlani(int satirSayisi, int kalemSayisi, int baslik, int alt, int altToplamSatiri) const;

    int yaziKodu = 1;
    double sayfaBoyuMm = 275.0;
    int satirBoyu = 17;
    std::array<Kolon, 7> olcu{};      // qm1..qm7
    std::array<Kolon, 7> olcuBirim{}; // qb1..qb7
    QString irsaliyeIcerik;
    QRect irsaliyeIcerikAlani;
};

} // namespace printing
