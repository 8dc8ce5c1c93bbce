// Placing a slip or a list in character cells, on the invoice page's bands and paging.
#include "printing/metin_liste_sayfasi.h"

#include "printing/metin_evrak_sayfasi.h"
#include "printing/sayfa_sayisi.h"

#include "bind_dbu.h"
#include "layout_table.h"

#include <algorithm>

namespace printing {
namespace {

QString genelSayi(double v) { return MetinSayfaAraclari::sayiMetni(v); }

// The stacked texts of one kind of total: the quantities above 0 and their units.
void yiginla(const QList<BirimToplami>& toplamlar, KarakterEtiketi& miktar, KarakterEtiketi& birim)
{
    QStringList m, b;
    for (const BirimToplami& t : toplamlar)
        if (t.miktar > 0) {
            m << genelSayi(t.miktar);
            b << t.birim;
        }
    miktar.metin = m.join(u'\r');
    birim.metin = b.join(u'\r');
}

} // namespace

void MetinListeSayfasi::ayarla(const core::LayoutTable& duzen)
{
    araclar_.etiketleriSifirla();
    araclar_.nitelikKolonlariniAyarla(false);
    sayfaBoyu_ = araclar_.sayfaAyarla(duzen);
    araclar_.irsaliyeIcerikHazirla(false);
}

void MetinListeSayfasi::hazirla(SatirListesi liste, const core::LayoutTable& duzen)
{
    liste_ = std::move(liste);
    k_.oku(duzen);
    kalemSayisi_ = std::max(0, duzen.intAlan(QStringLiteral("KALEMSAYISI")));

    // Head: 1-11 and, on a slip, 79; the W switches of 1, 2 and 5 (all 0 when one is missing).
    const bool wVar = duzen.alanVarmi(QStringLiteral("W1")) && duzen.alanVarmi(QStringLiteral("W2"))
                      && duzen.alanVarmi(QStringLiteral("W5"));
    QList<int> bas{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    if (liste_.depoFisi)
        bas << 79;
    for (int n : bas) {
        KarakterEtiketi& e = araclar_.qz(n);
        e.sol = k_.x[n];
        e.ust = k_.y[n];
        e.metin = liste_.bas[n];
        if (n == 1 || n == 2 || n == 5) {
            // Below 1 the label wraps at the width it already has; a label without a width has
            // nothing to wrap at and prints on one row instead of vanishing.
            const bool tekSatir = wVar && duzen.intAlan(QStringLiteral("W%1").arg(n)) >= 1;
            e.sarmali = !tekSatir && e.genislik > 0;
            e.buyume = e.sarmali ? Buyume::Yukseklik : Buyume::Genislik;
        }
    }

    // The line band: a slip also fills the base unit, quantity, price and the card's note.
    araclar_.zrp.baslikYuksekligi = k_.y[12];
    for (int n : MetinSayfaAraclari::satirElemanlari()) {
        KarakterEtiketi& e = araclar_.qz(n);
        const bool yer = liste_.depoFisi || (n != 64 && n != 65 && n != 66 && n != 82);
        e.gorunur = yer && liste_.goster[n];
        e.sol = k_.x[n];
        e.genislik = e.gorunur ? k_.y[n] : 0;
    }
    for (int n = 44; n <= 47; ++n) {
        KarakterEtiketi& e = araclar_.qz(n);
        e.sol = k_.x[n];
        e.genislik = k_.y[n];
        e.ust = k_.y[43];
    }
    yiginla(liste_.birimler, araclar_.qz(44), araclar_.qz(45));
    yiginla(liste_.ambalajlar, araclar_.qz(46), araclar_.qz(47));
    if (liste_.depoFisi && liste_.goster[22]) { // a list leaves 22 where the reset put it
        araclar_.qz(22).sol = k_.x[22];
        araclar_.qz(22).ust = k_.y[22];
    }

    const int n = int(liste_.satirlar.size());
    sayfaSayisi_ = sayfaSayisiBul(n, kalemSayisi_);
    if (sayfaSayisi_ == 0) {
        kalemYokSayfaYok();
        return;
    }
    const int kullanilan = kalemSayisi_ > 0 ? kalemSayisi_ : n + 1;
    if (!araclar_.satirAlaniSigar(k_.y[12], kullanilan)) {
        sayfaSayisi_ = 0;
        return;
    }
    araclar_.zrp.altYuksekligi = std::max(0, araclar_.zrp.sayfaBoyu - k_.y[12] - kullanilan);
    araclar_.altAlaniKonumla(kullanilan);
    siradaki_ = 0;
    yuruyenToplam_ = 0;
}

KarakterKaydi MetinListeSayfasi::kayit(const FaturaSatiri& r) const
{
    KarakterKaydi k{
        {QStringLiteral("KOD"), r.KOD}, {QStringLiteral("ISIM"), r.ISIM}, {QStringLiteral("BIRIM"), r.BIRIM},
        {QStringLiteral("BIRIMAMBALAJ"), r.BIRIMAMBALAJ}, {QStringLiteral("MIKTARAMBALAJ"), genelSayi(r.MIKTARAMBALAJ)},
        {QStringLiteral("I1"), genelSayi(r.I1)}, {QStringLiteral("I2"), genelSayi(r.I2)}, {QStringLiteral("I3"), genelSayi(r.I3)},
        {QStringLiteral("KDV"), liste_.depoFisi ? QString() : QStringLiteral("0")},
    };
    if (liste_.depoFisi) {
        k.insert(QStringLiteral("STOKACIKLAMA"), r.STOKACIKLAMA);
        k.insert(QStringLiteral("TEMELBIRIM"), r.TEMELBIRIM);
        k.insert(QStringLiteral("TEMELMIKTAR"), genelSayi(r.TEMELMIKTAR));
        k.insert(QStringLiteral("TEMELFIYAT"), genelSayi(r.TEMELFIYAT));
    }
    return k;
}

QStringList MetinListeSayfasi::sayfa(int k)
{
    const bool son = k >= sayfaSayisi_;
    const bool nakli = nakliSatirli(k, kalemSayisi_);
    const int alinacak = sayfaSatirSayisi(k, sayfaSayisi_, int(liste_.satirlar.size()) - siradaki_, kalemSayisi_);

    const double nakliToplam = yuruyenToplam_;
    QList<FaturaSatiri> satirlar;
    for (int i = 0; i < alinacak; ++i) {
        FaturaSatiri r = liste_.satirlar[siradaki_ + i];
        yuruyenToplam_ += r.TUTAR;
        r.MIKTAR = yuvarla(r.MIKTAR, -3);
        r.FIYAT = yuvarla(r.FIYAT, -6);
        r.TUTAR = yuvarla(r.TUTAR, -2);
        satirlar << r;
    }
    siradaki_ += alinacak;
    araclar_.satirlariYaz(nakli, nakliToplam, kNakliYekun, satirlar, [this](const FaturaSatiri& r) { return kayit(r); },
                          liste_.depoFisi);

    for (int n = 44; n <= 47; ++n)
        araclar_.qz(n).gorunur = son && liste_.goster[n];
    // Element 22 prints where the slip places it; a list leaves it unplaced, so without a text.
    KarakterEtiketi& q22 = araclar_.qz(22);
    if (!liste_.depoFisi || !liste_.goster[22])
        q22.metin.clear();
    else if (!son)
        q22.metin = tutarMetni(yuruyenToplam_);
    else
        q22.metin = liste_.baslik22 + tutarMetni(liste_.genelToplam);
    araclar_.sayfaBoyuAyarla(sayfaBoyu_);
    return araclar_.zrp.ciz();
}

} // namespace printing
