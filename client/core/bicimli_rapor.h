// The formatted print of a grid as a report: an A4 page in report units (96 to the inch) with
// the bands title, print time, column titles, one detail line per row, the record count after
// the rows and the page number in the footer. Plain data and drawing, no questions asked.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QPainter;
class QPrinter;

namespace core {

// A grid column placed on the page: the title label and the field text share left and width.
struct BicimliSutun {
    QString baslik;
    int sol = 0;
    int genislik = 0;
    int hiza = 0; // Qt::Alignment of the column's texts
};

class BicimliRapor {
public:
    static constexpr int kEnFazlaSutun = 18;
    static constexpr int kKenar = 38;        // page margins, 10 mm
    static constexpr int kSatirYuksekligi = 15;

    bool dikey = false;
    QString baslik;
    QDateTime duzenlenme;                    // the time of printing
    QList<BicimliSutun> sutunlar;
    QList<int> sutunIndeksleri;              // the placed columns' model columns
    QList<QStringList> satirlar;             // per row the texts of the placed columns

    int sayfaGenisligi() const { return dikey ? 794 : 1123; }
    int sayfaYuksekligi() const { return dikey ? 1123 : 794; }
    int detayGenisligi() const { return sayfaGenisligi() - 2 * kKenar; }
    // Left of the "Sayfa No" label and of the page number, in the band.
    int sayfaNoSol() const { return dikey ? 652 : 974; }
    int sayfaNumarasiSol() const { return dikey ? 700 : 1028; }

    int satirlarSayfaBasina() const;
    int sayfaSayisi() const;
    // Page `sayfa` (from 0) in report units on a painter whose window is the page.
    void sayfaCiz(QPainter& p, int sayfa) const;
    // Every page on the printer (A4, the report's orientation), scaled to its resolution.
    void yazdir(QPrinter& printer) const;

private:
    bool ozetSonSayfada() const;
};

} // namespace core
