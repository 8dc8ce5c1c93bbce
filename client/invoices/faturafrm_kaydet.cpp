// "Kaydet [F5]" of the document window over the base's save: the date-right dates, the
// document's checks in their order (they only read, so a refusal keeps every entry), and after
// the commit the saved-document view, the private series write-back, the balances and the
// refresh. The store writes the rows and the log row of a re-save in one transaction.
#include "invoices/faturafrm.h"

#include "invoices/document_kinds.h"
#include "invoices/invoice_lines.h"
#include "invoices/invoice_store.h"
#include "invoices/number_series.h"
#include "invoices/restriction_checks.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "field_binding.h"
#include "u_genel_evrakno.h"
#include "u_sec_depo.h"

#include "db/connection.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

bool tipte(const QString& kod, std::initializer_list<const char*> kodlar)
{
    for (const char* k : kodlar)
        if (kod == QLatin1String(k))
            return true;
    return false;
}

} // namespace

bool Tfaturafrm::duzelt_kaydetClick() { return kaydet(); }

QDate Tfaturafrm::ilkTarih() const
{
    const QDate tarih = f2->date(), irsaliye = f4->date();
    return irsaliye.isValid() && irsaliye < tarih ? irsaliye : tarih;
}

QList<QDateTime> Tfaturafrm::sureliTarihler() const
{
    return kayitTarihleri(!yeniEvrak && kayitliIlkTarih.isValid(), kayitliIlkTarih, ilkTarih());
}

bool Tfaturafrm::evrakKontrol()
{
    try {
        return kontrolSirasi();
    } catch (const std::exception& e) {
        scm_mesaj_kritikdur(QString::fromUtf8(e.what()));
        return false;
    }
}

bool Tfaturafrm::tasinanKalemBekliyor()
{
    if (!tasinanKalem_.bekliyor())
        return false;
    scm_mesaj_kritikdur(s(core::kTasinanKalemBekliyor));
    (gelirGiderAlaniMi() ? g10 : r10)->setFocus();
    return true;
}

bool Tfaturafrm::kontrolSirasi()
{
    if (tasinanKalemBekliyor())
        return false; // the save would drop the line
    store_->toplamlariYenile();
    const double toplam = genelToplam();
    if (yuvarla(toplam, -2) < 0) {
        scm_mesaj_kritikdur(s("- (Eksi) Değerli Evrak Kaydedemezsiniz"));
        return false;
    }
    if (!yeniEvrak && !durumKontrol())
        return false;
    if (evrakTipi == QLatin1String("FB") && yuvarla(toplam, -2) > 600 &&
        !scm_onay(s("Dikkat : 600 TL üzerinde perakende satış fişi kesilmemelidir. Devam etmek istediğinize emin "
                    "misiniz?")))
        return false;
    if (store_->rx().isEmpty()) {
        scm_mesaj_kritikdur(s("Herhangibir giriş yapmamışsınız, bu şekilde kaydedilemez"));
        return false;
    }
    KisitlamaGirdisi g = kisitlamaGirdisi();
    {
        RestrictionChecks k(store_->connection(), g);
        if (!k.satisYapmaKontrol() || !k.sifirFiyatKontrol() || !k.terminalKontrol())
            return false;
    }
    if (core::fatura_numaravarmi(f1->text().trimmed(), yeniEvrak ? 0 : faturaId) &&
        !scm_onay(s("Belirttiğiniz fatura numarası daha önce başka bir fatura evrağı için kullanılmış. Yine de "
                    "kaydedilsin mi?")))
        return false;
    if (!topluFatura && depoId == 0 && stokluTipMi() && stokKalemiVarMi()) {
        const qint64 depo = sec_depo(dedit1->text(), false, 0);
        if (depo <= 0)
            return false;
        depoGoster(depo); // stays chosen when a later step stops
        degerleriAktar();
    }
    g.depoId = depoId;
    RestrictionChecks k(store_->connection(), g);
    if (tipte(evrakTipi, {"F2", "F3", "I2", "I3", "FB"}) && !k.eksiStokKontrol())
        return false;
    if (tipte(evrakTipi, {"F2", "I2", "FB"}) && !k.evrakFiyatKontrol())
        return false;
    if (tipte(evrakTipi, {"F2", "I2", "F3", "I3", "F6", "F7", "FB"}) &&
        (!k.krediLimitKontrol() || !k.riskLimitKontrol() || !k.vadeLimitKontrol()))
        return false;
    return true;
}

KisitlamaGirdisi Tfaturafrm::kisitlamaGirdisi() const
{
    KisitlamaGirdisi g;
    g.evrakTipi = evrakTipi;
    g.cariId = cariId;
    g.faturaId = faturaId;
    g.yeniEvrak = yeniEvrak;
    g.terminalId = terminalId;
    g.depoId = depoId;
    g.genelToplam = genelToplam();
    g.i1 = core::sayiAlaniDegeri(i1);
    g.i2 = core::sayiAlaniDegeri(i2);
    g.rx = &store_->rx();
    g.brx = topluFatura ? &store_->brx() : nullptr;
    return g;
}

void Tfaturafrm::kaydedildi(bool yeniKayit)
{
    faturaId = store_->id();
    cariIslemId = store_->cariIslemId();
    yeniEvrak = false;
    kayitliIlkTarih = ilkTarih();
    // The private series follows the committed number; a failed write leaves the document saved.
    QString hata;
    if (!NumberSeries::geriYaz(evrakTipi, yeniKayit, faturaNoSeridenAlindi, irsaliyeNoSeridenAlindi, f1->text(),
                               f3->text(), hata))
        scm_mesaj_kritikdur(s("HATA:") + hata);
    faturaNoSeridenAlindi = irsaliyeNoSeridenAlindi = false;
    kilitliKayit = kilitliGorunum = kilitGorunumu();
    kilitDurumuGoster();
    yeniGorunum(false);
    basligiYenile();
    nakitIslendi_ = yeniKayit && store_->kapaliFaturaNakitGerekli() && kapaliFaturaNakitIsle();
    terminalGoster();
    yazdirildiGoster(); // the printed mark as read back (a print from a list may have set it)
    bakiyeleriGoster();
    yenilemeCagir();
}

} // namespace invoices
