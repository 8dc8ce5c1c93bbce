// The character-cell page of the text printers: a page length in rows and a width in
// characters, a header band at the top, a detail band of one row per record of `rx`, and a
// footer band at the bottom of the page, each with labels placed in character cells. It
// renders one page as a list of rows, without a window.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <deque>

namespace printing {

enum class Bant { Baslik, Detay, Alt };

// How a label sizes itself: not at all (cut to its width and height), in width (as long as its
// text, one row for each line of it) or in height (one row for each line at its width).
enum class Buyume { Yok, Genislik, Yukseklik };

struct KarakterEtiketi {
    QString ad;
    Bant bant = Bant::Baslik;
    int sol = 0;          // column from the left edge of the page
    int ust = 0;          // row from the top of its band
    int genislik = 0;
    int yukseklik = 1;
    QString metin;
    bool sagaYasli = false;
    Buyume buyume = Buyume::Genislik;
    bool sarmali = false; // word wrap at the width
    bool gorunur = true;
    bool altSatirda = false; // sits on the bottom row of its band, whatever `ust` says
    bool butun = false;      // a text that must print whole (the amount in words), digits or not
    QString alan;         // detail labels: the field of the record they show
};

// One record of the page's dataset: field name to the text printed.
using KarakterKaydi = QHash<QString, QString>;

class KarakterSayfasi {
public:
    int sayfaBoyu = 66;
    int sayfaGenisligi = 78;
    bool sikistirilmis = false; // the condensed printer font
    int baslikYuksekligi = 0;
    int detayYuksekligi = 1;
    int altYuksekligi = 0;
    QList<KarakterKaydi> rx;

    // The label of that name, made (in the header band) when there is none yet.
    KarakterEtiketi& etiket(const QString& ad);
    const KarakterEtiketi* bul(const QString& ad) const;

    // The page's rows, `sayfaBoyu` of them, without trailing blanks. A label whose top row
    // lies outside its band is not placed; rows of a label past its band's end are cut, and so
    // is text past the page width. Detail rows that would reach into the footer are left out.
    QStringList ciz() const;
    // The texts that the last ciz() printed without some of their digits: a right-aligned
    // (number) column cut at its width, or any label whose digits fall past the page's width.
    const QStringList& kesilenSayilar() const { return kesilenler_; }
    // The texts with digits that the last ciz() left off their rows: a bottom-band, number or
    // whole label whose row falls outside its band (into the line area, past the page's end),
    // or whose lines run past the band's last row (a unit total of the stacked sub-totals).
    const QStringList& yerlesmeyenSayilar() const { return yerlesmeyenler_; }

    // The lines a label prints, cut and aligned to the width it takes; `kesilenler` gets the
    // right-aligned texts that lose digits to the width.
    static QStringList satirlar(const KarakterEtiketi& e, const QString& metin, QStringList* kesilenler = nullptr);
    static QStringList sar(const QString& metin, int genislik); // word wrap

private:
    void yerlestir(QStringList& sayfa, const KarakterEtiketi& e, int bantUst, int bantBoyu, const QString& metin) const;

    std::deque<KarakterEtiketi> etiketler_; // stable references
    mutable QStringList kesilenler_;
    mutable QStringList yerlesmeyenler_;
    QHash<QString, size_t> sira_;
};

} // namespace printing
