// Placing a slip or a list on a positioned page, on the invoice page's geometry: header Y12
// high, line rows SATIRBOYU, the band footer Y43, unit-total rows 13 high with their columns
// 101 below the row's top.
#include "printing/grafik_liste_sayfasi.h"


#include "bind_dbu.h"
#include "layout_table.h"

#include "grid/number_format.h"

#include <algorithm>

namespace printing {
namespace {

// Up to 15 significant digits with a decimal comma and no padding: 2.50 gives 2,5.
QString genelSayi(double v) { return QString::number(v, 'g', 15).replace(u'.', u','); }

constexpr int kSatirYuksekligi = 17, kAltToplamBandi = 13, kAltToplamUst = 101;

struct AltToplam {
    QString birim, birimAmbalaj, miktar, miktarAmbalaj;
};

} // namespace

// Two and three digits are padded to a fixed width of decimals; beyond that each price shows only
// the digits it has, so on a page needing four, 1.2345 prints as 1,2345 and 2 as 2. A count below
// two is raised to two here, which is why sayfa passes it on unchanged.
QString GrafikListeSayfasi::fiyatMetni(double fiyat, int basamak)
{
    if (basamak <= 2)
        return grid::formatNumber(fiyat, 2, true);
    if (basamak == 3)
        return grid::formatNumber(fiyat, 3, true);
    return genelSayi(fiyat);
}

// Sets the font, paper and row height that sayfa reads from araclar_, so it has to run before the
// pages are made. The measure columns and the irsaliye text are switched off because slips and
// lists place neither.
void GrafikListeSayfasi::ayarla(const core::LayoutTable& duzen)
{
    araclar_.etiketleriGizle();
    araclar_.olcuKolonlariniAyarla(false);
    araclar_.yaziBoyutuAyarla(duzen.intAlan(QStringLiteral("FONTSIZE")));
    araclar_.sayfaBoyuAyarla(duzen.doubleAlan(QStringLiteral("PAGEHEIGHT"), 275.0));
    araclar_.satirBoyuAyarla(duzen.doubleAlan(QStringLiteral("SATIRBOYU")));
    araclar_.irsaliyeIcerikHazirla(false);
}

// Takes over the rows and totals, plans the pages and rewinds the two counters that sayfa moves;
// run it again before producing the pages anew.
void GrafikListeSayfasi::hazirla(SatirListesi liste, const core::LayoutTable& duzen)
{
    liste_ = std::move(liste);
    k_.oku(duzen);
    kalemSayisi_ = std::max(0, duzen.intAlan(QStringLiteral("KALEMSAYISI")));
    // The last argument has to match the number of rows sayfa puts in its sub-total band: one for
    // each unit and one for each package.
    plan_ = araclar_.sayfaPlani(int(liste_.satirlar.size()), kalemSayisi_, k_.y[12], k_.y[43],
                                int(liste_.birimler.size() + liste_.ambalajlar.size()));
    sayfaSayisi_ = plan_.sayfaSayisi();
    siradaki_ = 0;
    yuruyenToplam_ = 0;
}

// Draws one row at ust and returns the top of the next; a null row is the carry line, with text
// only in 14 and 21.
int GrafikListeSayfasi::satirYerlestir(KonumluSayfa& s, const FaturaSatiri* r, int ust, int basamak) const
{
    struct Kolon { int n; bool sag; };
    // A number added here also needs a case in the switch below, or its column prints empty.
    static const Kolon kolonlar[] = {{13, false}, {14, false}, {15, true}, {16, false}, {17, true}, {18, false},
                                     {19, false}, {20, false}, {21, true}, {41, true}, {42, false}, {64, false},
                                     {65, true}, {66, true}, {82, false}};
    for (const Kolon& k : kolonlar) {
        // Columns from 64 up belong to the warehouse slip; a plain list leaves them out even when
        // the layout shows them.
        const bool slipKolonu = k.n >= 64;
        if (!liste_.goster[k.n] || (slipKolonu && !liste_.depoFisi))
            continue;
        QString t;
        if (!r)
            t = k.n == 14 ? kNakliYekun : k.n == 21 ? tutarMetni(yuruyenToplam_) : QString();
        else
            switch (k.n) {
            case 13: t = r->KOD; break;
            case 14: t = r->ISIM; break;
            case 15: t = genelSayi(r->MIKTAR); break;
            case 16: t = r->BIRIM; break;
            case 17: t = fiyatMetni(r->FIYAT, basamak); break;
            case 18: t = genelSayi(r->I1); break;
            case 19: t = genelSayi(r->I2); break;
            case 20: t = genelSayi(r->I3); break;
            case 21: t = tutarMetni(r->TUTAR); break;
            case 41: t = genelSayi(r->MIKTARAMBALAJ); break;
            case 42: t = r->BIRIMAMBALAJ; break;
            case 64: t = r->TEMELBIRIM; break;
            case 65: t = genelSayi(r->TEMELMIKTAR); break;
            case 66: t = genelSayi(r->TEMELFIYAT); break;
            case 82: t = r->STOKACIKLAMA; break;
            }
        s.kutu(t, QRect(k_.x[k.n], ust, k_.y[k.n], kSatirYuksekligi), k.sag);
    }
    return ust + araclar_.satirBoyu;
}

// Call with k rising from 1, once for each page: siradaki_ and yuruyenToplam_ carry over from one
// call to the next.
KonumluSayfa GrafikListeSayfasi::sayfa(int k)
{
    KonumluSayfa s;
    s.sayfaBoyuAyarla(araclar_.sayfaBoyuMm);
    s.yaziBoyutuAyarla(araclar_.yaziKodu);
    const bool son = k >= sayfaSayisi_;
    const bool nakli = plan_.nakli(k);
    const int alinacak = plan_.satirlar.value(k - 1);
    // The rows are printed as they were handed over, with no conversion on the way; a page outside
    // the plan gets none.
    const QList<FaturaSatiri> satirlar = liste_.satirlar.mid(siradaki_, alinacak);
    siradaki_ += alinacak;
    QList<double> fiyatlar;
    for (const FaturaSatiri& r : satirlar)
        fiyatlar << r.FIYAT;
    const int basamak = GrafikSayfaAraclari::ondalikBasamakBul(fiyatlar);

    int ust = k_.y[12];
    // Comes before the loop adds this page's amounts, so the carry line holds the total of the
    // earlier pages.
    if (nakli)
        ust = satirYerlestir(s, nullptr, ust, basamak);
    for (const FaturaSatiri& r : satirlar) {
        yuruyenToplam_ += r.TUTAR;
        ust = satirYerlestir(s, &r, ust, basamak);
    }
    ust += k_.y[43];

    // The band starts below the footer: with Y12 at 150, two rows of 20 and Y43 at 30, ust is 220,
    // and the columns stand at 321, then 334.
    if (son) { // unit rows and package rows, descending without regard to case
        QList<AltToplam> band;
        for (const BirimToplami& b : liste_.birimler)
            band << AltToplam{b.birim, {}, genelSayi(b.miktar), {}};
        for (const BirimToplami& b : liste_.ambalajlar)
            band << AltToplam{{}, b.birim, {}, genelSayi(b.miktar)};
        // The empty birim of a package row is lower than any named unit, so descending order
        // leaves the packages after the units.
        std::stable_sort(band.begin(), band.end(), [](const AltToplam& a, const AltToplam& b) {
            const int c = a.birim.compare(b.birim, Qt::CaseInsensitive);
            return c != 0 ? c > 0 : a.birimAmbalaj.compare(b.birimAmbalaj, Qt::CaseInsensitive) > 0;
        });
        for (const AltToplam& a : band) {
            const QString metinler[] = {a.miktar, a.birim, a.miktarAmbalaj, a.birimAmbalaj};
            // Columns 44 to 47 follow the order of metinler: quantity, unit, package quantity,
            // package unit. The quantities, at even i, are right-aligned.
            for (int i = 0; i < 4; ++i)
                if (liste_.goster[44 + i])
                    s.kutu(metinler[i], QRect(k_.x[44 + i], ust + kAltToplamUst, k_.y[44 + i], kSatirYuksekligi), i % 2 == 0);
            ust += kAltToplamBandi;
        }
    }

    // The heading texts are repeated on every page; 2 gets a box of 278 by 62, the others a label
    // at a point.
    for (int n = 1; n <= 11; ++n) {
        if (n == 2)
            s.kutu(liste_.bas[n], QRect(k_.x[n], k_.y[n], 278, 62));
        else
            s.etiket(liste_.bas[n], k_.x[n], k_.y[n]);
    }
    // Slips only, and on each page the total of the whole slip, not the running one.
    if (liste_.depoFisi && liste_.goster[22])
        s.etiket(liste_.baslik22 + tutarMetni(liste_.genelToplam), k_.x[22], k_.y[22]);
    return s;
}

} // namespace printing
