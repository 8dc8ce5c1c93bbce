// One positioned page of the Windows-printer pages: custom paper 215 mm wide and a layout's
// length, zero margins, positions in layout units (1/96 inch) from the top-left corner. It
// holds the page's placed texts, which tests read, and paints them with QPainter.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QFont;
class QPainter;
class QPageSize;

namespace printing {

// One text on the page; a rectangle of width 0 prints nothing.
struct YerlesikMetin {
    QString metin;
    QRect alan;           // layout units
    bool sagaYasli = false;
    bool sarmali = false; // word wrap inside a fixed box
    bool butun = false;   // must print whole (the amount in words), digits or not
};

class KonumluSayfa {
public:
    static constexpr double kGenislikMm = 215.0;
    static constexpr double kBirimMm = 25.4 / 96; // one layout unit

    // FONTSIZE 0..5 gives 7..12 points; any other code 8 points.
    static int puntoBul(int kod);

    void sayfaBoyuAyarla(double mm) { boyMm_ = mm; }
    double sayfaBoyuMm() const { return boyMm_; }
    void yaziBoyutuAyarla(int kod) { punto_ = puntoBul(kod); }
    int punto() const { return punto_; }
    QFont yazi() const;
    QPageSize kagit() const;
    QSize birimBoyutu() const; // the paper in layout units

    // A label that takes its text's width (one line high), left edge at x.
    void etiket(const QString& metin, int x, int y, bool butun = false);
    // A fixed box; width 0 means not printed.
    void kutu(const QString& metin, const QRect& alan, bool sagaYasli = false, bool sarmali = true);

    const QList<YerlesikMetin>& metinler() const { return metinler_; }
    // The first placed text that reads `metin`; empty when none does.
    YerlesikMetin bul(const QString& metin) const;
    QStringList yazilar() const; // the non-empty texts, top to bottom as placed
    // The texts that would print without some of their digits: beyond the paper's left or right
    // edge, or clipped by a box narrower than the number.
    QStringList kagittanTasanSayilar() const;
    // The texts with digits (or that must print whole) that would print nowhere or in part: a
    // line of them whose baseline falls below the paper's bottom edge (a total placed past the
    // page's length).
    QStringList kagidinAltindakiSayilar() const;

    // Paints on `painter`'s device, whose resolution maps layout units to device units.
    void boya(QPainter& painter) const;

private:
    double boyMm_ = 275.0;
    int punto_ = 8;
    QList<YerlesikMetin> metinler_;
};

} // namespace printing
