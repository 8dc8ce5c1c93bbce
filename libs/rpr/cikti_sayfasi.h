// The printable page of a plain report: what the window hands over (bands' texts, column slots
// with their print widths) laid out on A4 pages with 10 mm margins as positioned texts, lines and
// pictures, in 96-dpi pixels from the printable corner. Painting, PDF and HTML read the same pages.
#pragma once

#include "rapor_tanimi.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

class QImage;
class QPainter;
class QPagedPaintDevice;

namespace rpr {

// One thing on a page. A picture names one of the two logos ("firmalogo", "veltlogo").
struct CiktiOgesi {
    enum Tur { Metin, Cizgi, Resim };
    Tur tur = Metin;
    QRect alan;
    QString metin;
    bool kalin = false;
    int punto = 8;
    Qt::Alignment hizalama = Qt::AlignLeft | Qt::AlignVCenter;
};

// One column slot: its print width (0 does not print) and how the three row kinds show it.
struct CiktiKolonu {
    int genislik = 0;
    QString baslik;
    Qt::Alignment hizalama = Qt::AlignLeft, altHizalama = Qt::AlignLeft, grupHizalama = Qt::AlignLeft;
    bool kalin = false, altKalin = false, grupKalin = false;
    bool toplamli = false; // the slot's subtotal flag is '1'
    QString toplam;        // the text of the window's total label
};

struct CiktiGirdisi {
    QString firma, baslik, aciklama;
    bool kriterVar = false;        // the criteria panel is visible
    int kriterX = 100;             // left of the criteria value: the criteria grid's first column width
    QList<QPair<QString, QString>> kriterler;
    std::array<CiktiKolonu, kKolonSayisi> kolonlar{};
    // Row texts by slot, in the window's order and filter.
    QList<QStringList> satirlar, altSatirlar, grupSatirlari;
    bool altListeVar = false, grupluVar = false, toplamVar = false;
    bool satirCizgileri = false, simge = false;
    bool yatay = false;
    QDateTime zaman;
};

// Slot lefts (−1: the slot does not print) and the x of every separator that prints, as the
// columns are placed from x = 4: width, then 8 pixels with the separator 4 pixels in, shown
// only before a slot that prints.
struct KolonYerleri {
    std::array<int, kKolonSayisi> sol{};
    QList<int> ayiraclar;
    int sag = 4; // right end of the last slot
};
KolonYerleri kolonYerleri(const std::array<CiktiKolonu, kKolonSayisi>& kolonlar);

// OTOMATIK: landscape when the print widths add up to more than 659 pixels.
bool otomatikYatay(const std::array<CiktiKolonu, kKolonSayisi>& kolonlar);

struct CiktiBelgesi {
    bool yatay = false;
    QSize alan;                            // printable area in pixels
    QList<QList<CiktiOgesi>> sayfalar;
    QList<CiktiOgesi> tumOgeler() const;   // every page's items, for tests
    QStringList metinler() const;          // every page's texts in order
};

inline constexpr double kA4Genislik = 210, kA4Yukseklik = 297, kKenarMm = 10;
double mmPiksel(double mm); // 96 dpi

CiktiBelgesi ciktiSayfalari(const CiktiGirdisi& girdi);

// The product mark as a picture (also written beside HTML documents); the firm logo place stays empty.
QImage urunLogosu();
QImage firmaLogosu();

// Paints one page on a device whose printable corner is at the painter's origin, `olcek` device
// pixels per page pixel.
void sayfaCiz(QPainter& ressam, const CiktiBelgesi& belge, int sayfa, double olcek);
// The whole A4 page with its margins, white, at 96 dpi.
QImage sayfaResmi(const CiktiBelgesi& belge, int sayfa);
// Every page on a paged device (a printer or a PDF writer) set to A4, zero margins.
bool sayfalariBas(QPagedPaintDevice* cihaz, const CiktiBelgesi& belge);
bool pdfYaz(const CiktiBelgesi& belge, const QString& dosya, QString* hata);
// HTML: every page as a block of positioned items; "firmalogo.jpg" and "veltlogo.jpg" beside it.
bool htmlYaz(const CiktiBelgesi& belge, const QString& dosya, QString* hata);

} // namespace rpr
