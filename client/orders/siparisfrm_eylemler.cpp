// The order window's actions on the stored order: the save with its rights and questions, the
// cancel, and the conversion into an invoice or waybill through the core's document opener.
#include "orders/siparisfrm.h"

#include "siparisfrm_ortak.h"

#include "bind_scm.h"
#include "form_openers.h"
#include "siparis_aktarimi.h"
#include "u_yetki.h"

#include "db/dataset.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <exception>

namespace orders {

using namespace siparis;

// The values the bound fields do not hold; a hidden days field saves 0.
void Tsiparisfrm::yaziciyaAktar()
{
    QVariantMap& b = yazici_->baslik();
    b.insert(QStringLiteral("CHID"), cariId_);
    b.insert(QStringLiteral("HAROZELKOD"), harOzelKod_);
    b.insert(QStringLiteral("OZELKOD"), ozelKodCombo->currentText());
    b.insert(QStringLiteral("CH_CHUNVAN"), cariUnvanEdit->text());
    b.insert(QStringLiteral("CH_ADRES"), faturaAdresEdit->text());
    b.insert(QStringLiteral("CH_VERGIDAIRESI"), vergiDairesiEdit->text());
    b.insert(QStringLiteral("CH_VERGINO"), vergiNoEdit->text());
    b.insert(QStringLiteral("CH_ILI"), iliEdit->text());
    b.insert(QStringLiteral("CH_ILCESI"), ilcesiEdit->text());
    b.insert(QStringLiteral("DEPOID"), depoId_);
    b.insert(QStringLiteral("TERMINALID"), terminalId_);
    b.insert(QStringLiteral("KDVDAHIL"), kdvDahilCombo->currentIndex() == 1 ? 1 : 0);
    b.insert(QStringLiteral("ODEMESEKLICEKSENETGUN"), gunEdit->isHidden() ? 0 : gunEdit->value());
    b.insert(QStringLiteral("ISLEMTIPI"), tur_.islemTipi);
    b.insert(QStringLiteral("ONAY"), onayCombo->currentIndex());
}

void Tsiparisfrm::yenile()
{
    if (!siparisYenile_)
        return;
    try {
        siparisYenile_();
    } catch (...) {
        // The caller's list failing to refresh does not undo what was stored.
    }
}

bool Tsiparisfrm::siparisKaydet(bool soru, bool mesaj)
{
    const bool yeniKayit = yazici_->yeni();
    if (yeniKayit ? !core::yetki_harkaydetme(tur_.kod) : !core::yetki_harduzeltme(tur_.kod)) {
        scm_mesaj_kritikdur(yeniKayit ? s("Sipariş Hareketleri Üzerinde Kaydetme Yetkiniz Yok!")
                                      : s("Sipariş Hareketleri Üzerinde Düzeltme Yetkiniz Yok!"));
        return false;
    }
    if (tasinanKalemBekliyor())
        return false; // the save would drop the line
    if (satirlar_.rx().isEmpty()) {
        scm_mesaj_kritikdur(s("Herhangibir giriş yapmamışsınız, bu şekilde kaydedilemez"));
        return false;
    }
    if (!core::uzunluklarUygun(baglar()))
        return false;
    if (soru && !scm_onay(s("Ekrandaki çalışma kaydedilecek, onaylıyor musunuz?")))
        return false;
    kaydedildiMesaji_ = mesaj;
    if (yeniKayit)
        scm_bekleme_goster2(QStringLiteral("Kaydediliyor"));
    const int satir = guncelSatir();
    const bool ok = kaydet();
    if (yeniKayit)
        scm_bekleme_kapat();
    if (satir >= 0 && satir < satirlar_.rx().recordCount())
        kalemGrid()->setCurrentSourceRow(satir);
    // The save command refreshes its caller; a conversion refreshes once, after its hand-over.
    if (ok && soru)
        yenile();
    return ok;
}

void Tsiparisfrm::kaydedildi(bool yeniKayit)
{
    // The approval as read back: an invoice saved from the order may have marked it delivered.
    kayitliOnayiGoster(yazici_->baslik().value(QStringLiteral("ONAY")));
    donusumDugmeleri();
    kayitBilgiButon->setVisible(true);
    iptalButon->setVisible(true);
    setWindowTitle(baslikMetni());
    girisAlaniGoster(false);
    if (!yeniKayit && kaydedildiMesaji_)
        scm_mesaj2_tamam(s("Evrak kaydedildi"), 1, this);
    activateWindow();
    update();
}

bool Tsiparisfrm::evrakIptal()
{
    if (yazici_->yeni() || !core::yetki_harsilme(tur_.kod))
        return false;
    if (!scm_onay(s("Evrak iptal edilecek. Onaylıyor musunuz?")))
        return false;
    kalemModeli()->setDataset(nullptr);
    const bool silindi = evrakSil(); // lines and header in one transaction
    kalemModeli()->setDataset(&satirlar_.rx());
    if (!silindi)
        return false;
    yeniHazirla(tur_.islemTipi);
    a1->setFocus();
    scm_mesaj_tamam(s("Evrak iptal edildi"));
    yenile();
    if (iptaldeKapat_)
        close();
    return true;
}

bool Tsiparisfrm::aktarilmis()
{
    const int aktarildi = yazici_->yeni() ? 0 : core::siparisAktarildi(yazici_->connection(), yazici_->id(), false);
    if (aktarildi != 0)
        scm_mesaj_kritikdur(aktarildi > 0 ? core::siparisAktarildiMesaji() : yazici_->connection().lastError());
    return aktarildi != 0;
}

bool Tsiparisfrm::donustur(bool fatura)
{
    if (faturaButon->isHidden())
        return false;
    if (core::yetki_seviye(fatura ? QStringLiteral("YETKISIPARISTENFATURALASTIR") : QStringLiteral("YETKISIPARISTENIRSALIYELESTIR")) == 1) {
        scm_mesaj_kritikdur(fatura ? s("Sipariş Evraklarını Faturalaştırma Yetkiniz Yok")
                                   : s("Sipariş Evraklarını İrsaliyeleştirme Yetkiniz Yok"));
        return false;
    }
    // A line moved into the entry is out of the table: the save would refuse it after the
    // question, and the table may look empty.
    if (tasinanKalemBekliyor())
        return false;
    if (satirlar_.rx().isEmpty()) {
        scm_mesaj_kritikdur(s("Herhangibir giriş yapmamışsınız, bu şekilde kaydedilemez"));
        return false;
    }
    // A stock line whose card is gone would become a document line of no card: refused before
    // the order is saved.
    if (const QString eksik = yazici_->eksikKartDenetle(satirlar_.rx(), siparisNoEdit->text()); !eksik.isEmpty()) {
        scm_mesaj_kritikdur(eksik);
        return false;
    }
    // An order an invoice or waybill has already been made from would deliver its goods twice;
    // its approval set back in the window (the document was cancelled) lets it go again.
    if (onayCombo->currentIndex() == 3 && aktarilmis())
        return false;
    if (!scm_onay(fatura ? s("Faturalaştırabilmek için sipariş önce kaydedilecek, onaylıyor musunuz?")
                         : s("İrsaliyeleştirebilmek için sipariş önce kaydedilecek, onaylıyor musunuz?")))
        return false;
    if (!siparisKaydet(false, false))
        return false;
    // Delivered by a document saved from another window since this one opened the order: its
    // save kept that approval, and a second document would deliver the goods again.
    if (aktarilmis())
        return false;
    if (!scm_onay(fatura ? s("Sipariş kaydedildi, şimdi fatura uygulamasına geçilecek. Onaylıyor musunuz?")
                         : s("Sipariş kaydedildi, şimdi irsaliye uygulamasına geçilecek. Onaylıyor musunuz?")))
        return false;
    core::SiparisDegerleri d;
    d.chId = cariId_;
    d.terminalId = terminalId_;
    d.depoId = depoId_;
    d.iskonto1 = sayi(iskonto1Edit);
    d.iskonto2 = sayi(iskonto2Edit);
    d.kdvDahil = kdvDahilCombo->currentIndex() == 1;
    d.tevkifat = false;
    d.harOzelKod = harOzelKod_;
    d.adresVar = true;
    d.adres = faturaAdresEdit->text();
    d.ili = iliEdit->text();
    d.ilcesi = ilcesiEdit->text();
    d.unvan = cariUnvanEdit->text();
    d.vergiDairesi = vergiDairesiEdit->text();
    d.vergiNo = vergiNoEdit->text();
    const QString kod = (fatura ? QStringLiteral("F") : QStringLiteral("I")) + QString::number(tur_.islemTipi);
    // Nothing is written to the order here: the document's save marks it delivered.
    core::fatura_kalemliac(kod, false, cariId_, fatura ? core::Yenile() : siparisYenile_, &satirlar_.rx(),
                           yazici_->id(), d, QDate::currentDate());
    yenile();
    core::fatura_goster();
    close();
    return true;
}

} // namespace orders
