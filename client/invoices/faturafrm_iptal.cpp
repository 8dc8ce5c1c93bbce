// "Evrak İptal" of the document window: the lock, rights and state checks, the questions that
// choose the branch of InvoiceCancel, and afterwards an empty new document of the kind in force
// (a waybill kind when the invoice became its waybill again).
#include "invoices/faturafrm.h"

#include "invoices/invoice_cancel.h"
#include "invoices/invoice_store.h"

#include "bind_scm.h"
#include "u_yetki.h"

#include "db/connection.h"

#include <QAction>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

bool Tfaturafrm::durumKontrol()
{
    switch (store_->durumKontrol(faturaId)) {
    case 0: return true;
    case 1:
        scm_mesaj_kritikdur(s("Üzerinde çalıştığınız evrak başka bir kullanıcı tarafından iptal edilmiş. Kayıt işlemine "
                              "devam edilmeyecek."));
        return false;
    case 2:
        scm_mesaj_kritikdur(s("Üzerinde çalıştığınız irsaliye başka bir kullanıcı tarafından faturalaştırılmış. "
                              "Değişiklikleriniz kaydedilmeyecek."));
        return false;
    default: scm_mesaj_kritikdur(store_->connection().lastError()); return false;
    }
}

// The cancelled document's account goes with it: its code, its title beside the code and its ID,
// so the empty document shows no account and nothing is added to the old one.
void Tfaturafrm::cariyiBirak()
{
    cariId = 0;
    eFaturaCari = false;
    a1->clear();
    c1a3->clear();
}

bool Tfaturafrm::SpeedButton6Click()
{
    if (yeniEvrak || faturaId <= 0 || !iptalEylemi->isVisible())
        return false;
    if (kilitli()) {
        scm_mesaj_kritikdur(ayarlar().kilitMetni);
        return false;
    }
    if (!core::yetki_harsilme(evrakTipi) || !core::yetki_surelikontrol(QDateTime(kayitliIlkTarih, QTime(0, 0))))
        return false;
    if (!durumKontrol() || !scm_onay(s("Evrak iptal edilecek. Onaylıyor musunuz?")))
        return false;
    InvoiceCancel iptal(store_->connection(), faturaId);
    iptal.yuklenenKilit(kilitliKayit);
    if (!iptal.oku()) {
        scm_mesaj_kritikdur(iptal.hata());
        return false;
    }
    const bool hepsi = !iptal.irsaliyeSorusu() || scm_onay(s("Evrağa bağlı irsaliyeler de iptal edilsin mi?"));
    const InvoiceCancel::Yol yol = iptal.yol(hepsi);
    if (yol == InvoiceCancel::Yol::TumunuSil && iptal.bagliHareketVar() &&
        !scm_onay(s("Dikkat: Bu evrak bazı ödeme/tahsilat hareketleri içeriyor, evrağın silinmesi bu hareketleri "
                    "silmez. Fatura evrağı silinsin mi?")))
        return false;
    if (!iptal.iptalEt(yol)) {
        if (!iptal.hata().isEmpty())
            scm_mesaj_kritikdur(iptal.hata());
        return false;
    }
    cariyiBirak();
    bosEvrak(iptal.sonrakiTip(yol));
    scm_mesaj_tamam(s("Evrak iptal edildi"));
    yenilemeCagir();
    if (kaydedinceKapat)
        close();
    return true;
}

} // namespace invoices
