// Placing an invoice on a positioned page. The header band starts at the top of the paper and
// is Y12 high, each line row SATIRBOYU, the footer Y43; the unit sub-total rows follow, each 13
// high with its columns 101 below the row's top. Page-level labels sit at their X, Y.
#include "printing/grafik_evrak_sayfasi.h"

#include "printing/duzen_konumlari.h"

#include "bind_dbu.h"
#include "data.h"
#include "layout_table.h"
#include "query.h"

#include "db/dataset.h"
#include "grid/number_format.h"

#include <QDateTime>

#include <algorithm>

namespace printing {
namespace {

// Up to 15 significant digits with a decimal comma, no grouping and no padding: 12.5 gives 12,5
// and 3.0 gives 3.
QString genelSayi(double v) { return QString::number(v, 'g', 15).replace(u'.', u','); }

// Elements whose text is repeated on every page; sayfa adds 71, 80 and 81 to them.
bool basElemani(int n)
{
    return (n >= 1 && n <= 11) || n == 48 || n == 49 || n == 54 || (n >= 58 && n <= 62) || (n >= 72 && n <= 79);
}
// The 29 totals kept for the last page.
bool sonSayfaToplami(int n)
{
    return (n >= 22 && n <= 40) || (n >= 50 && n <= 53) || n == 56 || n == 57 || (n >= 67 && n <= 70);
}
// Rule A: right-aligned in nine characters behind the caption.
bool sagaYasli(int n) { return (n >= 22 && n <= 38) || n == 52 || n == 53 || n == 56 || n == 57 || (n >= 68 && n <= 70); }

// One column of the line band: its element number, whether it is right-aligned, and how its text
// is taken from a row. The digit count matters only to the price, column 17.
struct SatirKolonu {
    int n;
    bool sag;
    QString (*deger)(const FaturaSatiri&, int fiyatBasamak);
};

const SatirKolonu kSatirKolonlari[] = {
    {13, false, [](const FaturaSatiri& r, int) { return r.KOD; }},
    {14, false, [](const FaturaSatiri& r, int) { return r.ISIM; }},
    {15, true, [](const FaturaSatiri& r, int) { return genelSayi(r.MIKTAR); }},
    {16, false, [](const FaturaSatiri& r, int) { return r.BIRIM; }},
    {17, true, [](const FaturaSatiri& r, int d) { return grid::formatNumber(r.FIYAT, d, true); }},
    {18, false, [](const FaturaSatiri& r, int) { return genelSayi(r.I1); }},
    {19, false, [](const FaturaSatiri& r, int) { return genelSayi(r.I2); }},
    {20, false, [](const FaturaSatiri& r, int) { return genelSayi(r.I3); }},
    {21, true, [](const FaturaSatiri& r, int) { return tutarMetni(r.TUTAR); }},
    {41, true, [](const FaturaSatiri& r, int) { return genelSayi(r.MIKTARAMBALAJ); }},
    {42, false, [](const FaturaSatiri& r, int) { return r.BIRIMAMBALAJ; }},
    {55, true, [](const FaturaSatiri& r, int) { return genelSayi(r.KDV); }},
    {64, false, [](const FaturaSatiri& r, int) { return r.TEMELBIRIM; }},
    {65, true, [](const FaturaSatiri& r, int) { return genelSayi(r.TEMELMIKTAR); }},
    {66, true, [](const FaturaSatiri& r, int) { return genelSayi(r.TEMELFIYAT); }},
    {82, false, [](const FaturaSatiri& r, int) { return r.STOKACIKLAMA; }},
};

// Height of a cell's box, not the distance between rows: that is satirBoyu, so with a satirBoyu of
// 15 each box reaches 2 into the next row.
constexpr int kSatirYuksekligi = 17;
constexpr int kAltToplamBandi = 13;
constexpr int kAltToplamUst = 101;

} // namespace

GrafikEvrakSayfasi::GrafikEvrakSayfasi(core::Tdata& data, core::Tdata2& data2, GrafikSayfaAraclari& araclar)
    : data_(data), araclar_(araclar), degerler_(data, data2, FaturaYolu::Grafik)
{
}

// Must run before the first call of sayfa, and again before the pages are produced a second time.
// The order inside matters: the notes, totals and sub-totals read what degerler_.topla gathered,
// and the page plan needs the positions, the row count and the number of sub-total rows.
void GrafikEvrakSayfasi::hazirla(qint64 faturaId, const core::LayoutTable& duzen)
{
    araclar_.etiketleriGizle();
    araclar_.yaziBoyutuAyarla(duzen.intAlan(QStringLiteral("FONTSIZE")));
    araclar_.sayfaBoyuAyarla(duzen.doubleAlan(QStringLiteral("PAGEHEIGHT"), 275.0));
    araclar_.satirBoyuAyarla(duzen.doubleAlan(QStringLiteral("SATIRBOYU")));
    konumlariOku(duzen);
    degerler_.topla(faturaId, duzen);
    araclar_.olcuKolonlariniAyarla(false);
    araclar_.olcuKolonlariniAyarla(true, &duzen);
    araclar_.irsaliyeIcerikHazirla(degerler_.irsaliyeIcerikGoster, degerler_.irsaliyeIcerik, &duzen);
    notlar(faturaId, duzen);
    toplamMetinleri();
    altToplamlar();
    plan_ = araclar_.sayfaPlani(int(degerler_.satirlar.size()), kalemSayisi_, y_[12], y_[43], int(altToplamlar_.size()));
    sayfaSayisi_ = plan_.sayfaSayisi();
    // sayfa moves both of these forward, so they start from zero for each run of pages.
    siradaki_ = 0;
    yuruyenToplam_ = 0;
}

// The y values have three meanings: the top of a page-level label, the width of a line or
// sub-total column, and for 12 and 43 the height of a band.
void GrafikEvrakSayfasi::konumlariOku(const core::LayoutTable& duzen)
{
    DuzenKonumlari k;
    k.oku(duzen);
    x_ = k.x;
    y_ = k.y;
    kalemSayisi_ = duzen.intAlan(QStringLiteral("KALEMSAYISI"));
}

// Element 71: the notes received with the invoice.
void GrafikEvrakSayfasi::notlar(qint64 faturaId, const core::LayoutTable& duzen)
{
    // Cleared first, so an invoice without notes does not show those of the one before it.
    not71_.clear();
    if (!degerler_.gosterilir(71))
        return;
    core::Query q(data_.FirmaConnection);
    q.setSql(QStringLiteral("SELECT s.KAYITNO,s.VADETARIH from senettanim s,carihareket c where c.SENETID=s.ID "
                            "and c.FATURAID=? and c.SIRA=1 and (c.TIP='Z1') ORDER BY s.KAYITNO"),
             {faturaId});
    q.open();
    if (q.eof())
        return;
    // The caption is added only once a note is known to exist; without one the element stays
    // wholly empty. Each note follows as its number, its due date in brackets and a space.
    not71_ = duzen.metinAlan(QStringLiteral("S71"));
    for (; !q.eof(); q.next())
        not71_ += q.text(QStringLiteral("KAYITNO")) + u'(' + grid::formatDateTime(q.dateTime(QStringLiteral("VADETARIH")))
                  + QStringLiteral(") ");
}

// Element 71 is put together here by notlar; the other texts come from degerler_.
QString GrafikEvrakSayfasi::metin(int n) const { return n == 71 ? not71_ : degerler_.eleman(n); }

void GrafikEvrakSayfasi::toplamMetinleri()
{
    // Totals the layout does not show are skipped below and so stay empty strings.
    toplamlar_.fill(QString());
    for (int n = 1; n <= kElemanSayisi; ++n) {
        if (!sonSayfaToplami(n) || !degerler_.gosterilir(n))
            continue;
        QString t = degerler_.eleman(n);
        if (sagaYasli(n)) {
            const QString b = degerler_.baslik(n);
            // Only the value is padded, not the caption. This relies on the element's text
            // beginning with its caption: with a caption of 7 characters, the value is taken from
            // the 8th on.
            t = b + GrafikSayfaAraclari::sagaYasla(10, t.mid(b.size()));
        }
        toplamlar_[n] = t;
    }
}

// Unit rows, then package rows, each descending and without regard to case.
void GrafikEvrakSayfasi::altToplamlar()
{
    altToplamlar_.clear();
    for (const BirimToplami& b : degerler_.birimToplamlari)
        altToplamlar_ << AltToplam{b.birim, {}, genelSayi(b.miktar), {}};
    for (const BirimToplami& b : degerler_.ambalajToplamlari)
        altToplamlar_ << AltToplam{{}, b.birim, {}, genelSayi(b.miktar)};
    // Package rows have an empty birim, which sorts below any named unit, so descending order puts
    // them last. Units ADET and KG with package KOLI come out as KG, ADET, KOLI. The stable sort
    // keeps names differing only in case in the order they were gathered.
    std::stable_sort(altToplamlar_.begin(), altToplamlar_.end(), [](const AltToplam& a, const AltToplam& b) {
        const int c = a.birim.compare(b.birim, Qt::CaseInsensitive);
        return c != 0 ? c > 0 : a.birimAmbalaj.compare(b.birimAmbalaj, Qt::CaseInsensitive) > 0;
    });
}

// One row of the line band at `ust`; a null row is the carry-forward line.
int GrafikEvrakSayfasi::satirYerlestir(KonumluSayfa& s, const FaturaSatiri* r, int ust, int fiyatBasamak) const
{
    for (const SatirKolonu& k : kSatirKolonlari) {
        if (!degerler_.gosterilir(k.n))
            continue;
        QString t;
        // The carry row fills only 14, with its label, and 21, with the total so far; the other
        // shown columns get an empty text.
        if (r)
            t = k.deger(*r, fiyatBasamak);
        else if (k.n == 14)
            t = kNakliYekun;
        else if (k.n == 21)
            t = tutarMetni(yuruyenToplam_);
        s.kutu(t, QRect(x_[k.n], ust, y_[k.n], kSatirYuksekligi), k.sag);
    }
    // The seven measures and their units exist only on real rows, at positions held by araclar_
    // instead of x_ and y_.
    if (r)
        for (int i = 0; i < 7; ++i) {
            const Kolon& m = araclar_.olcu[size_t(i)];
            const Kolon& b = araclar_.olcuBirim[size_t(i)];
            s.kutu(genelSayi(r->M[size_t(i)]), QRect(m.sol, ust, m.genislik, kSatirYuksekligi), true);
            s.kutu(r->B[size_t(i)], QRect(b.sol, ust, b.genislik, kSatirYuksekligi));
        }
    // Returns the top of the next row, which the caller passes back in.
    return ust + araclar_.satirBoyu;
}

// Pages have to be asked for in order, from 1 and once each, since every call consumes rows and
// adds to the running total. With 45 rows planned as 30 and 15, page 1 takes rows 0 to 29 and page
// 2 takes 30 to 44.
KonumluSayfa GrafikEvrakSayfasi::sayfa(int k)
{
    KonumluSayfa s;
    s.sayfaBoyuAyarla(araclar_.sayfaBoyuMm);
    s.yaziBoyutuAyarla(araclar_.yaziKodu);
    const bool son = k >= sayfaSayisi_;
    const bool nakli = plan_.nakli(k);

    // The page's rows, printed as they go on the form.
    QList<FaturaSatiri> satirlar;
    // k counts from 1 and the plan from 0; a page outside the plan yields 0 rows.
    const int alinacak = plan_.satirlar.value(k - 1);
    for (int i = 0; i < alinacak; ++i)
        satirlar << yazdirilanSatir(degerler_.satirlar[siradaki_ + i], degerler_.yansit, degerler_.cariIskonto1,
                                    degerler_.cariIskonto2, FaturaYolu::Grafik);
    siradaki_ += alinacak;
    QList<double> fiyatlar;
    for (const FaturaSatiri& r : satirlar)
        fiyatlar << r.FIYAT;
    // One digit count for the whole page, never under two, so the prices in the column line up.
    // Another page may use a different count.
    const int fiyatBasamak = std::max(2, GrafikSayfaAraclari::ondalikBasamakBul(fiyatlar));

    // Page header band, then the line band: the carry line first with the total so far.
    int ust = y_[12];
    // Placed before this page's amounts are added, so it shows the sum of the earlier pages only:
    // 100 and 250 on page 1 give 350 at the head of page 2.
    if (nakli)
        ust = satirYerlestir(s, nullptr, ust, fiyatBasamak);
    for (const FaturaSatiri& r : satirlar) {
        yuruyenToplam_ += r.TUTAR;
        ust = satirYerlestir(s, &r, ust, fiyatBasamak);
    }
    // With Y12 at 200, three rows of 17 and Y43 at 40, ust is now 291; the first sub-total columns
    // then stand at 392 and the next at 405.
    ust += y_[43]; // the footer band

    if (son) {
        const int kolonlar[] = {44, 45, 46, 47};
        for (const AltToplam& a : altToplamlar_) {
            const QString degerler[] = {a.miktar, a.birim, a.miktarAmbalaj, a.birimAmbalaj};
            // Even positions are quantities and are right-aligned; odd ones are unit names.
            for (int i = 0; i < 4; ++i)
                if (degerler_.gosterilir(kolonlar[i]))
                    s.kutu(degerler[i], QRect(x_[kolonlar[i]], ust + kAltToplamUst, y_[kolonlar[i]], kSatirYuksekligi),
                           i % 2 == 0);
            ust += kAltToplamBandi;
        }
    }

    // Page-level labels: the header texts, 71, 80 and 81 on every page, the totals on the last.
    for (int n = 1; n <= kElemanSayisi; ++n) {
        QString t;
        if (basElemani(n) || n == 71 || n == 80 || n == 81)
            t = metin(n);
        else if (sonSayfaToplami(n))
            t = son ? toplamlar_[n] : n == 22 ? tutarMetni(yuruyenToplam_) : QString();
        // These two are placed in a fixed box of 278 by 62, the rest as labels at a point.
        if (n == 2 || n == 74)
            s.kutu(t, QRect(x_[n], y_[n], 278, 62));
        else
            s.etiket(t, x_[n], y_[n], n == 40); // the amount in words: cut, it names another amount
    }
    s.kutu(araclar_.irsaliyeIcerik, araclar_.irsaliyeIcerikAlani);
    return s;
}

} // namespace printing
