// Lays the report's bands out on pages: page header, description, criteria lines, column titles,
// report rows with their separators and closing line, sub-list rows, grouped rows, totals and
// the page footer; a band that does not fit above the footer starts a new page, and report rows
// continued there repeat the column titles.
#include "cikti_sayfasi.h"

#include <cmath>

namespace rpr {
namespace {

// Heights in page pixels. bant() adds exactly these to the cursor, so a band's drawing code has to
// stay within its own height or it paints over the next band.
constexpr int kBaslikBandi = 59, kAciklamaBandi = 20, kKriterBandi = 17, kKolonBasligiBandi = 20;
constexpr int kAltBilgiBandi = 22, kKapatmaCizgisi = 1, kGrupSatiri = 16;
// Marks a slot that does not print. Placement starts at x = 4, so no real left edge can equal it.
constexpr int kDisari = -1;

// Walks the input once with a cursor, y_, and appends items to the last page of b_. The
// orientation and size of b_ must be set before diz() runs, since the header, the footer and every
// page break read them. Both references have to outlive the object.
class Dizici {
public:
    Dizici(const CiktiGirdisi& g, CiktiBelgesi& b) : g_(g), b_(b), yer_(kolonYerleri(g.kolonlar)) {}

    void diz()
    {
        yeniSayfa();
        bant(kAciklamaBandi, [&](int y) {
            metin(QRect(4, y + 2, b_.alan.width() - 8, 16), g_.aciklama, false, 8);
        });
        if (g_.kriterVar) {
            for (const auto& k : g_.kriterler) {
                bant(kKriterBandi, [&](int y) {
                    metin(QRect(4, y, g_.kriterX - 4, kKriterBandi), k.first, true, 8);
                    metin(QRect(g_.kriterX, y, b_.alan.width() - g_.kriterX - 4, kKriterBandi), k.second, false, 8);
                });
            }
        }
        bant(kKolonBasligiBandi, [&](int y) { kolonBasliklari(y); });
        const int satirBoyu = g_.satirCizgileri ? 17 : 16;
        // Set only after the title band is placed; otherwise a break at that band would print the
        // titles twice. It goes off again before the closing line, so sub-list, grouped and total
        // bands continue on a new page without titles.
        basliklariTekrarla_ = true;
        for (const QStringList& s : g_.satirlar)
            satirBandi(satirBoyu, s, Tur::Ana);
        basliklariTekrarla_ = false;
        bant(kKapatmaCizgisi, [&](int y) { cizgi(QRect(4, y, yer_.sag - 4, 1)); });
        if (g_.altListeVar) {
            for (const QStringList& s : g_.altSatirlar)
                satirBandi(satirBoyu, s, Tur::Alt);
        }
        if (g_.grupluVar) {
            for (const QStringList& s : g_.grupSatirlari)
                satirBandi(kGrupSatiri, s, Tur::Grup);
        }
        // Without totals the band still advances one pixel and draws nothing.
        bant(g_.toplamVar ? 24 : 1, [&](int y) { toplamlar(y); });
        // bant() writes the footer only when it leaves a page, so the last page gets its own here.
        altBilgi();
    }

private:
    enum class Tur { Ana, Alt, Grup };

    QList<CiktiOgesi>& sayfa() { return b_.sayfalar.last(); }

    void metin(const QRect& alan, const QString& yazi, bool kalin, int punto,
               Qt::Alignment hizalama = Qt::AlignLeft)
    {
        CiktiOgesi o;
        o.alan = alan;
        o.metin = yazi;
        o.kalin = kalin;
        o.punto = punto;
        // Just the horizontal part of the caller's alignment counts; texts are vertically centred
        // in their box.
        o.hizalama = (hizalama & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
        sayfa() << o;
    }

    void cizgi(const QRect& alan)
    {
        CiktiOgesi o;
        o.tur = CiktiOgesi::Cizgi;
        o.alan = alan;
        sayfa() << o;
    }

    void resim(const QRect& alan, const QString& ad)
    {
        CiktiOgesi o;
        o.tur = CiktiOgesi::Resim;
        o.alan = alan;
        o.metin = ad;
        sayfa() << o;
    }

    // The limit for bands: 1046 - 22 = 1024 in portrait, 718 - 22 = 696 in landscape.
    int sonY() const { return b_.alan.height() - kAltBilgiBandi; }

    // The band at the current y, on a new page when it does not fit above the footer. Report
    // rows that go over to a new page get the column titles above them again.
    template <typename F>
    void bant(int yukseklik, F&& doldur)
    {
        // A band ending exactly on the limit still fits. The second test stops a break on a page
        // that holds nothing but its header, so a band taller than a page is drawn there instead
        // of leaving an empty page behind. In portrait, a continued page starts its rows at 59 +
        // 20 = 79, which leaves room for 55 rows of 17 pixels.
        if (y_ + yukseklik > sonY() && y_ > kBaslikBandi) {
            // The footer goes first because it is added to the last page and takes its number from
            // the page count.
            altBilgi();
            yeniSayfa();
            if (basliklariTekrarla_) {
                kolonBasliklari(y_);
                y_ += kKolonBasligiBandi;
            }
        }
        doldur(y_);
        y_ += yukseklik;
    }

    void yeniSayfa()
    {
        // The page is appended before anything is drawn, as metin() and resim() write to the last
        // one.
        b_.sayfalar.append(QList<CiktiOgesi>());
        y_ = 0;
        metin(QRect(4, 4, 500, 18), g_.firma, true, 10);
        metin(QRect(4, 26, 560, 24), g_.baslik, true, 12);
        resim(QRect(b_.yatay ? 948 : 620, 2, 96, 55), QStringLiteral("firmalogo"));
        y_ = kBaslikBandi;
    }

    void altBilgi()
    {
        const int y = sonY() + 2;
        const int logo = g_.simge ? 8 : kDisari;
        if (logo != kDisari)
            resim(QRect(logo, y, 64, 18), QStringLiteral("veltlogo"));
        const int baslikX = g_.simge ? 80 : 8, zamanX = g_.simge ? 252 : 180;
        metin(QRect(baslikX, y, 170, 18), QStringLiteral("Rapor Düzenlenme Tarih ve Saati"), false, 8);
        metin(QRect(zamanX, y, 150, 18), g_.zaman.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")), false, 8);
        metin(QRect(b_.yatay ? 974 : 652, y, 48, 18), QStringLiteral("Sayfa No"), true, 8);
        // The number is the count of pages so far, which is this page's own number while it is
        // still the last.
        metin(QRect(b_.yatay ? 1028 : 700, y, 18, 18), QString::number(b_.sayfalar.size()), false, 8, Qt::AlignRight);
    }

    void ayiraclar(int y, int yukseklik)
    {
        for (int x : yer_.ayiraclar)
            cizgi(QRect(x, y, 1, yukseklik));
    }

    void kolonBasliklari(int y)
    {
        for (int i = 0; i < kKolonSayisi; ++i) {
            if (yer_.sol[i] != kDisari)
                metin(QRect(yer_.sol[i], y + 2, g_.kolonlar[i].genislik, 16), g_.kolonlar[i].baslik, true, 8,
                      g_.kolonlar[i].hizalama);
        }
        ayiraclar(y, kKolonBasligiBandi);
    }

    void satirBandi(int yukseklik, const QStringList& s, Tur tur)
    {
        bant(yukseklik, [&](int y) {
            for (int i = 0; i < kKolonSayisi; ++i) {
                const CiktiKolonu& k = g_.kolonlar[i];
                if (yer_.sol[i] == kDisari)
                    continue;
                const bool kalin = tur == Tur::Ana ? k.kalin : tur == Tur::Alt ? k.altKalin : k.grupKalin;
                const Qt::Alignment h = tur == Tur::Ana ? k.hizalama : tur == Tur::Alt ? k.altHizalama : k.grupHizalama;
                // A row with fewer texts than slots gives empty texts for the rest.
                metin(QRect(yer_.sol[i], y, k.genislik, 16), s.value(i), kalin, 8, h);
            }
            ayiraclar(y, yukseklik);
            // The text box covers the first 16 pixels and the line the 17th, so they do not
            // overlap. Grouped rows are 16 pixels high and get no line.
            if (g_.satirCizgileri && tur != Tur::Grup)
                cizgi(QRect(4, y + yukseklik - 1, yer_.sag - 4, 1));
        });
    }

    void toplamlar(int y)
    {
        if (!g_.toplamVar)
            return;
        for (int i = 0; i < kKolonSayisi; ++i) {
            const CiktiKolonu& k = g_.kolonlar[i];
            if (yer_.sol[i] != kDisari && k.genislik >= 1 && k.toplamli)
                metin(QRect(yer_.sol[i], y + 4, k.genislik, 16), k.toplam, true, 8, Qt::AlignRight);
        }
    }

    const CiktiGirdisi& g_;
    CiktiBelgesi& b_;
    const KolonYerleri yer_;
    int y_ = 0;
    bool basliklariTekrarla_ = false;
};

} // namespace

double mmPiksel(double mm) { return mm * 96.0 / 25.4; }

// Places the slots from left to right. Widths 100, 0, 50 give lefts 4, -1, 120: the first slot
// ends at 104, the empty one adds only its 8-pixel gap (112 to 120), and the one separator stands
// at 112 + 4 = 116. The right end becomes 170, and trailing empty slots do not move it.
KolonYerleri kolonYerleri(const std::array<CiktiKolonu, kKolonSayisi>& kolonlar)
{
    KolonYerleri y;
    int x = 4;
    for (int i = 0; i < kKolonSayisi; ++i) {
        const int w = kolonlar[i].genislik;
        y.sol[i] = w > 0 ? x : kDisari;
        if (w > 0) {
            x += w;
            y.sag = x;
        }
        if (i < kKolonSayisi - 1 && kolonlar[i + 1].genislik >= 1)
            y.ayiraclar << x + 4;
        x += 8;
    }
    return y;
}

// Negative widths count as 0 and the gaps between slots are not added. A sum of 659 stays
// portrait, 660 turns landscape.
bool otomatikYatay(const std::array<CiktiKolonu, kKolonSayisi>& kolonlar)
{
    int toplam = 0;
    for (const CiktiKolonu& k : kolonlar)
        toplam += std::max(0, k.genislik);
    return toplam > 659;
}

QList<CiktiOgesi> CiktiBelgesi::tumOgeler() const
{
    QList<CiktiOgesi> hepsi;
    for (const auto& s : sayfalar)
        hepsi << s;
    return hepsi;
}

// The order is that in which items were laid out, so index 0 is the firm and index 1 the report
// title; htmlYaz takes its document title from index 1.
QStringList CiktiBelgesi::metinler() const
{
    QStringList sonuc;
    for (const CiktiOgesi& o : tumOgeler()) {
        if (o.tur == CiktiOgesi::Metin)
            sonuc << o.metin;
    }
    return sonuc;
}

CiktiBelgesi ciktiSayfalari(const CiktiGirdisi& girdi)
{
    CiktiBelgesi b;
    b.yatay = girdi.yatay;
    // Rounded down so that the area never exceeds the printable one: 190 mm is 718.1 pixels and
    // becomes 718, 277 mm is 1046.9 and becomes 1046.
    const int kisa = int(std::floor(mmPiksel(kA4Genislik - 2 * kKenarMm)));
    const int uzun = int(std::floor(mmPiksel(kA4Yukseklik - 2 * kKenarMm)));
    b.alan = girdi.yatay ? QSize(uzun, kisa) : QSize(kisa, uzun);
    Dizici(girdi, b).diz();
    return b;
}

} // namespace rpr
