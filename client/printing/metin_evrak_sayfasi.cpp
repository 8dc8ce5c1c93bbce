// Placing an invoice in character cells. The header band is Y12 rows high, each line one row,
// the footer at the bottom of the page PAGEHEIGHT - Y12 - K rows high with K the lines a page
// really takes, so the bottom block and the head elements placed below the lines print on
// their own page rows whatever the number of lines on the page.
#include "printing/metin_evrak_sayfasi.h"

#include "printing/sayfa_sayisi.h"

#include "bind_dbu.h"
#include "layout_table.h"

#include <algorithm>

namespace printing {
namespace {

QString genelSayi(double v) { return MetinSayfaAraclari::sayiMetni(v); }

// The bottom texts emptied on the pages before the last (22 shows the page total there).
bool sonSayfaMetni(int n)
{
    return (n >= 23 && n <= 40) || (n >= 50 && n <= 53) || n == 56 || n == 57 || n == 63 || (n >= 67 && n <= 70);
}

// The wrap widths of the account's and main account's title and address and the description.
int sarmaGenisligi(int n, const core::LayoutTable& duzen)
{
    switch (n) {
    case 1: case 2: case 5: case 73: case 74:
        return duzen.intAlan(QStringLiteral("W%1").arg(n));
    default:
        return -1;
    }
}

} // namespace

MetinEvrakSayfasi::MetinEvrakSayfasi(core::Tdata& data, core::Tdata2& data2, MetinSayfaAraclari& araclar)
    : araclar_(araclar), degerler_(data, data2, FaturaYolu::Metin)
{
}

QString MetinEvrakSayfasi::sayfaToplami(const QString& baslik, double toplam)
{
    const qsizetype n = baslik.size();
    if (n > 14)
        return QStringLiteral("Sayfa Toplamı ") + QString(n - 15, u' ') + QStringLiteral(": ") + tutarMetni(toplam);
    return QString(n, u' ') + tutarMetni(toplam);
}

void MetinEvrakSayfasi::hazirla(qint64 faturaId, const core::LayoutTable& duzen)
{
    araclar_.etiketleriSifirla();
    sayfaAyarlari(duzen);
    k_.oku(duzen);
    degerler_.topla(faturaId, duzen);
    basYerlesimi(duzen);
    satirBandi();
    araclar_.nitelikKolonlariniAyarla(false);
    araclar_.nitelikKolonlariniAyarla(true, &duzen);
    araclar_.irsaliyeIcerikHazirla(degerler_.irsaliyeIcerikGoster, degerler_.irsaliyeIcerik, &duzen);

    const int n = int(degerler_.satirlar.size());
    sayfaSayisi_ = sayfaSayisiBul(n, kalemSayisi_);
    if (sayfaSayisi_ == 0) {
        kalemYokSayfaYok();
        return;
    }
    const int kullanilan = kalemSayisi_ > 0 ? kalemSayisi_ : n + 1; // 0: all lines on one page
    if (!araclar_.satirAlaniSigar(k_.y[12], kullanilan)) {
        sayfaSayisi_ = 0;
        return;
    }
    altYerlesimi();
    araclar_.zrp.altYuksekligi = std::max(0, araclar_.zrp.sayfaBoyu - k_.y[12] - kullanilan);
    araclar_.altAlaniKonumla(kullanilan);
    siradaki_ = 0;
    yuruyenToplam_ = 0;
}

// Length, width, font, folding and lines per page, each with its default when missing.
void MetinEvrakSayfasi::sayfaAyarlari(const core::LayoutTable& duzen)
{
    sayfaBoyu_ = araclar_.sayfaAyarla(duzen);
    kalemSayisi_ = std::max(0, duzen.intAlan(QStringLiteral("KALEMSAYISI")));
}

void MetinEvrakSayfasi::basYerlesimi(const core::LayoutTable& duzen)
{
    for (int n : MetinSayfaAraclari::basElemanlari() + QList<int>{5}) {
        KarakterEtiketi& e = araclar_.qz(n);
        e.sol = k_.x[n];
        e.ust = k_.y[n];
        e.metin = degerler_.eleman(n);
        const int sarma = sarmaGenisligi(n, duzen);
        if (sarma < 0)
            continue;
        e.sarmali = sarma > 0;
        e.genislik = std::max(0, sarma);
        e.buyume = sarma > 0 ? Buyume::Yukseklik : Buyume::Genislik;
    }
}

void MetinEvrakSayfasi::satirBandi()
{
    araclar_.zrp.baslikYuksekligi = k_.y[12];
    for (int n : MetinSayfaAraclari::satirElemanlari()) {
        KarakterEtiketi& e = araclar_.qz(n);
        e.gorunur = degerler_.gosterilir(n);
        e.sol = k_.x[n];
        e.genislik = e.gorunur ? k_.y[n] : 0;
    }
}

void MetinEvrakSayfasi::altYerlesimi()
{
    for (int n : MetinSayfaAraclari::altElemanlari()) {
        if (n == 5)
            continue; // placed with the head
        KarakterEtiketi& e = araclar_.qz(n);
        e.sol = k_.x[n];
        e.metin = degerler_.eleman(n);
        if (MetinSayfaAraclari::altToplamMi(n)) {
            e.genislik = k_.y[n];
            e.ust = k_.y[43];
            e.gorunur = degerler_.gosterilir(n);
        } else {
            e.ust = k_.y[n];
        }
    }
    araclar_.toplamGramaj().ust = araclar_.toplamGramajBirim().ust = k_.y[43];
    araclar_.toplamGramaj().metin = degerler_.agirlikToplami;
    araclar_.toplamGramajBirim().metin = QStringLiteral("Gr");
}

KarakterKaydi MetinEvrakSayfasi::kayit(const FaturaSatiri& r) const
{
    KarakterKaydi k{
        {QStringLiteral("KOD"), r.KOD}, {QStringLiteral("ISIM"), r.ISIM}, {QStringLiteral("STOKACIKLAMA"), r.STOKACIKLAMA},
        {QStringLiteral("BIRIM"), r.BIRIM}, {QStringLiteral("BIRIMAMBALAJ"), r.BIRIMAMBALAJ},
        {QStringLiteral("MIKTARAMBALAJ"), genelSayi(r.MIKTARAMBALAJ)}, {QStringLiteral("I1"), genelSayi(r.I1)},
        {QStringLiteral("I2"), genelSayi(r.I2)}, {QStringLiteral("I3"), genelSayi(r.I3)}, {QStringLiteral("KDV"), genelSayi(r.KDV)},
        {QStringLiteral("TEMELBIRIM"), r.TEMELBIRIM}, {QStringLiteral("TEMELMIKTAR"), genelSayi(r.TEMELMIKTAR)},
        {QStringLiteral("TEMELFIYAT"), genelSayi(r.TEMELFIYAT)},
    };
    for (int i = 0; i < 7; ++i) {
        k.insert(QStringLiteral("M%1").arg(i + 1), genelSayi(r.M[size_t(i)]));
        k.insert(QStringLiteral("B%1").arg(i + 1), r.B[size_t(i)]);
    }
    return k;
}

QStringList MetinEvrakSayfasi::sayfa(int k)
{
    const bool son = k >= sayfaSayisi_;
    const bool nakli = nakliSatirli(k, kalemSayisi_);
    const int alinacak = sayfaSatirSayisi(k, sayfaSayisi_, int(degerler_.satirlar.size()) - siradaki_, kalemSayisi_);

    // The page's rows: the carry row (the total so far), then the lines.
    const double nakliToplam = yuruyenToplam_;
    QList<FaturaSatiri> satirlar;
    for (int i = 0; i < alinacak; ++i) {
        satirlar << yazdirilanSatir(degerler_.satirlar[siradaki_ + i], degerler_.yansit, degerler_.cariIskonto1,
                                    degerler_.cariIskonto2, FaturaYolu::Metin);
        yuruyenToplam_ += satirlar.last().TUTAR;
    }
    siradaki_ += alinacak;
    araclar_.satirlariYaz(nakli, nakliToplam, kNakliYekun, satirlar, [this](const FaturaSatiri& r) { return kayit(r); });

    // The bottom block: the totals on the last page, the running total before it.
    for (int n : MetinSayfaAraclari::altElemanlari()) {
        KarakterEtiketi& e = araclar_.qz(n);
        if (MetinSayfaAraclari::altToplamMi(n))
            e.gorunur = son && degerler_.gosterilir(n);
        else if (n == 22)
            e.metin = son ? degerler_.eleman(22) : sayfaToplami(degerler_.baslik(22), yuruyenToplam_);
        else if (sonSayfaMetni(n))
            e.metin = son ? degerler_.eleman(n) : QString();
    }
    araclar_.sayfaBoyuAyarla(sayfaBoyu_);
    return araclar_.zrp.ciz();
}

} // namespace printing
