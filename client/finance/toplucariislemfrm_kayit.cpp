// The bulk movements window's posting and its status bar: the checks of date and rights and the
// below-zero question before BulkMovements posts every line, the opener's refresh after it, the
// close question, and the terminal and special code every leg of the posting carries.
#include "finance/toplucariislemfrm.h"

#include "finance/alt_cubuk.h"
#include "finance/below_zero.h"

#include "bind_scm.h"
#include "client_context.h"
#include "field_binding.h"
#include "tarih_girisi.h"
#include "u_sec.h"
#include "u_sec_grup.h"

#include "grid/group_view.h"

#include <QLabel>
#include <QLineEdit>

namespace finance {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

core::ClientContext& baglam() { return *core::ClientContext::current(); }

// A status-bar label with its button's panel: as wide as the text plus the button, 25 when empty.
void cubukEtiketi(QLabel* etiket, QWidget* panel, const QString& metin)
{
    etiket->setText(metin);
    etiket->adjustSize();
    panel->setFixedWidth(metin.isEmpty() ? 25 : etiket->width() + 30);
}

} // namespace

void Ttoplucariislemfrm::btn_kaydetClick()
{
    if (tasinanSatirBekliyor() || yeniSatirBekliyor())
        return;
    if (hareketler_->satirSayisi() == 0) {
        scm_mesaj_kritikdur(s("Hiçbir Giriş Yapılmadı"));
        return;
    }
    if (!d1_->tamamlaVeyaReddet())
        return;
    if (!tarih().isValid()) {
        scm_mesaj_kritikdur(s("Geçersiz Tarih"));
        d1_->setFocus();
        return;
    }
    if (!hareketler_->yetkiVar(tarih()))
        return;
    if (!eksiBakiyeOnayi(baglam().data.FirmaConnection, hareketler_->kasaBankaHareketleri())) {
        gorunum_->setFocus(); // the lines stay for the clerk to mend
        return;
    }
    scm_bekleme_goster();
    const bool tamam = hareketler_->kaydet(tarih(), terminal_, ozelKod_);
    scm_bekleme_kapat();
    if (!tamam) {
        scm_mesaj_kritikdur(hareketler_->hata());
        return;
    }
    setDegisiklikVar(false);
    try {
        if (yenile_)
            yenile_();
    } catch (...) {
        // The posting stands; a failing refresh of the opener must not keep this window open.
    }
    close();
}

// A line taken back for correction is out of the grid: the posting would leave it out.
bool Ttoplucariislemfrm::tasinanSatirBekliyor()
{
    if (!tasinanSatir_.bekliyor())
        return false;
    scm_mesaj_kritikdur(s(core::kTasinanKalemBekliyor));
    f1_->setFocus();
    return true;
}

// An amount typed in the entry line makes a line the clerk has not added with Enter: the
// posting would leave it out and close the window with it.
bool Ttoplucariislemfrm::yeniSatirBekliyor()
{
    if (core::sayiAlaniDegeri(f1_) == 0)
        return false;
    scm_mesaj_kritikdur(s("Giriş satırındaki hareket listeye eklenmedi. Önce satırı Enter ile ekleyin ya da tutarı "
                          "sıfırlayın."));
    f1_->setFocus();
    return true;
}

QString Ttoplucariislemfrm::kapatmaSorusu() const
{
    return s("Fişi Kaydetmediniz. Çıkarsanız Kaydedilmemiş Verileriniz Kaybolacak. Emin misiniz?");
}

void Ttoplucariislemfrm::terminalbutonClick() { terminalSecildi(sec_terminal(false, true, terminal_)); }

void Ttoplucariislemfrm::terminalSecildi(qint64 id)
{
    if (id == 0)
        return;
    terminal_ = id < 0 ? 0 : id;
    terminalGoster();
}

void Ttoplucariislemfrm::terminalGoster()
{
    cubukEtiketi(terminalEtiket_, terminalPanel_, terminalMetni(baglam().data.FirmaConnection, terminal_));
}

void Ttoplucariislemfrm::ozelkodbutonClick()
{
    QString kod, tam;
    if (sec_harozelkod(ozelKod_, kod, tam))
        ozelKodSecildi(kod, tam);
}

void Ttoplucariislemfrm::ozelKodSecildi(const QString& kod, const QString& metin)
{
    ozelKod_ = kod;
    ozelKodMetni_ = kod.isEmpty() ? QString() : metin;
    ozelKodGoster();
}

void Ttoplucariislemfrm::ozelKodGoster() { cubukEtiketi(ozelKodEtiket_, ozelKodPanel_, ozelKodMetni_); }

} // namespace finance
