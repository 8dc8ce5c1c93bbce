// The document tools of the window: the amount campaigns applied as free-goods lines, the prices
// from a card price or a price list, the discounts folded into the prices and the document
// discount moved into a line discount. The rules are in AmountCampaigns, InvoiceCampaigns and
// PriceTools; the window asks, shows the wait window, and refreshes the grid and the totals.
#include "invoices/faturafrm.h"

#include "invoices/invoice_campaigns.h"
#include "invoices/invoice_store.h"
#include "invoices/price_tools.h"

#include "amount_campaigns.h"
#include "bind_scm.h"
#include "db_error.h"
#include "field_binding.h"
#include "u_sec_fiyat.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QDateEdit>
#include <QLineEdit>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

// The earlier run's lines go first, so applying again replaces them rather than piling them up;
// among the stored rows they are found again by what they are, as a stored row keeps no mark.
// A line moved into the editor waits for its commit: the bands would be found without it and
// the emptied editor would lose it.
bool Tfaturafrm::tutarKampanyalariUygula()
{
    if (kilitliIseUyar() || tasinanKalemBekliyor())
        return false;
    db::Dataset& rx = store_->rx();
    const core::AmountCampaigns kampanyalar(store_->connection());
    bool silindi = false, eklendi = false;
    try {
        kalemModeli_->setDataset(nullptr);
        const int kayit = rx.fieldIndex(s("KAYITID"));
        kampanyalar.kayitliKampanyaKalemleriniIsaretle(
            rx, [&rx, kayit](int r) { return db::Dataset::toInteger(rx.valueAt(r, kayit)) > 0; });
        silindi = core::AmountCampaigns::kampanyaKalemleriniSil(rx) > 0;
        kalemModeli_->setDataset(&rx);
        degerleriAktar();
        const core::KampanyaBelgesi belge = InvoiceCampaigns::kampanyaBelgesi(rx, store_->degerler());
        scm_bekleme_goster();
        const QList<core::KampanyaAdayi> adaylar = kampanyalar.adaylar(belge);
        scm_bekleme_kapat();
        QList<qint64> idler;
        for (const core::KampanyaAdayi& a : adaylar)
            idler << a.kalemId;
        if (idler.isEmpty())
            scm_mesaj_kritikdur(s("Evrağınıza Uygun Kampanya Bulunamadı"));
        const QString secilen = idler.isEmpty() ? QString() : sec_uygunkampanya(idler, QString());
        if (!secilen.isEmpty()) {
            scm_bekleme_goster();
            for (const QString& parca : secilen.split(u'|', Qt::SkipEmptyParts))
                for (const core::KampanyaAdayi& a : adaylar)
                    if (a.kalemId == parca.toLongLong())
                        for (const core::KampanyaKalemi& k : kampanyalar.kalemler(belge, a))
                            eklendi |= mfKalemiEkle(k);
            scm_bekleme_kapat();
        }
    } catch (const core::DbError& e) {
        kalemModeli_->setDataset(&rx);
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(e.message());
    }
    kalemAlanlariniTemizle();
    if (eklendi || silindi)
        kalemleriDegisti();
    else
        toplamlariYenile();
    return eklendi;
}

// The product loaded into the editor as a picked stock gives the line its unit and withholding.
bool Tfaturafrm::mfKalemiEkle(const core::KampanyaKalemi& k)
{
    const bool yuklendi = stokKartiniYukle(k.stokId);
    if (yuklendi) {
        kalemModeli_->setDataset(nullptr);
        InvoiceCampaigns::mfKalemiEkle(store_->rx(), editor_, k);
        kalemModeli_->setDataset(&store_->rx());
    }
    kalemAlanlariniTemizle();
    return yuklendi;
}

// The price and discount tools change the lines, so a locked document refuses them as it
// refuses a line's edit (the window would show and print values its save cannot store). They
// work on rx: a line moved into the editor is out of it and would miss the new price or
// discount while the document discount it folds is cleared for all.
void Tfaturafrm::FiyatlarFiyatListesindenAl1Click()
{
    if (kilitliIseUyar() || tasinanKalemBekliyor())
        return;
    const int secim = scm_teklisecim(PriceTools::fiyatSecenekleri(), 0);
    if (secim < 0 || secim > PriceTools::listeSecenegi)
        return;
    qint64 liste = 0;
    if (secim < PriceTools::listeSecenegi) {
        if (!scm_onay(s("Ürünlerin Fiyatları Değiştirilsin mi?")))
            return;
    } else {
        liste = sec_fiyatlistesi(QString(), false, false);
    }
    db::Dataset& rx = store_->rx();
    const int satir = DBGrid2->currentIndex().row();
    PriceTools araclar(store_->connection(), rx);
    int sayi = 0;
    scm_bekleme_goster();
    kalemModeli_->setDataset(nullptr);
    try {
        sayi = secim < PriceTools::listeSecenegi ? araclar.kartFiyatlariniUygula(secim)
                                                 : araclar.listeFiyatlariniUygula(liste, f2->date());
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    }
    kalemModeli_->setDataset(&rx);
    satiraGit(satir);
    toplamlariYenile();
    scm_bekleme_kapat();
    if (sayi > 0)
        degisti();
    scm_mesaj2_tamam(sayi > 0 ? QString::number(sayi) + s(" Üründe Fiyat Değişikliği Yapıldı")
                              : s("Hiçbir Fiyat Değeri Bulunamadı"),
                     2, this);
}

// Without lines there is nothing to fold into: the document discounts would only be cleared.
bool Tfaturafrm::iskontoTasinacakKalemYok()
{
    if (!store_->rx().isEmpty())
        return false;
    scm_mesaj2_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"), 1, this);
    return true;
}

void Tfaturafrm::skontolarFiyataYanst1Click()
{
    if (kilitliIseUyar() || tasinanKalemBekliyor() || iskontoTasinacakKalemYok())
        return;
    const QString maske = scm_coklusecim(PriceTools::iskontoAdlari(), s("11111"));
    if (!maske.contains(u'1'))
        return;
    if (!scm_onay(PriceTools::yansitmaSorusu(maske)))
        return;
    db::Dataset& rx = store_->rx();
    const int satir = DBGrid2->currentIndex().row();
    double isk1 = core::sayiAlaniDegeri(i1), isk2 = core::sayiAlaniDegeri(i2);
    scm_bekleme_goster();
    kalemModeli_->setDataset(nullptr);
    PriceTools::iskontolariFiyataYansit(rx, maske, isk1, isk2);
    kalemModeli_->setDataset(&rx);
    core::sayiAlaniYaz(i1, isk1);
    core::sayiAlaniYaz(i2, isk2);
    kalemleriDegisti();
    satiraGit(satir);
    scm_bekleme_kapat();
    scm_mesaj2_tamam(s("İskonto Değerleri Fiyatlara Yansıtıldı"), 1, this);
}

void Tfaturafrm::cariIskontoyuKalemeTasi()
{
    if (kilitliIseUyar() || tasinanKalemBekliyor() || iskontoTasinacakKalemYok())
        return;
    const int n = scm_teklisecim({s("Cari İskonto 1%"), s("Cari İskonto 2%")}, 0);
    if (n < 0 || n > 1)
        return;
    const int m = scm_teklisecim({s("Kalem İskonto 1%"), s("Kalem İskonto 2%"), s("Kalem İskonto 3%")}, 0);
    if (m < 0 || m > 2)
        return;
    double isk1 = core::sayiAlaniDegeri(i1), isk2 = core::sayiAlaniDegeri(i2);
    if (!scm_onay(PriceTools::tasimaSorusu(n + 1, n == 0 ? isk1 : isk2, m + 1)))
        return;
    db::Dataset& rx = store_->rx();
    const int satir = DBGrid2->currentIndex().row();
    kalemModeli_->setDataset(nullptr);
    PriceTools::cariIskontoyuKalemeTasi(rx, n + 1, m + 1, isk1, isk2);
    kalemModeli_->setDataset(&rx);
    core::sayiAlaniYaz(i1, isk1);
    core::sayiAlaniYaz(i2, isk2);
    kalemleriDegisti();
    satiraGit(satir);
}

} // namespace invoices
