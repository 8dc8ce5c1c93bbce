// The bottom bar of the account-transaction window: the save in its fixed order (lock, rights,
// the company-note return rule, the checks, the duplicate number, then post or rewrite and the
// private series), the delete with its dispatch to the paper movements, the lock with its
// blinking picture, the history, the special code, the terminal and "Bakiye Belirle".
#include "finance/cariislemfrm.h"
#include "cariislemfrm_kart.h"

#include "finance/alt_cubuk.h"
#include "finance/baslangic_pencereleri.h"
#include "finance/bakiyebelirlefrm.h"
#include "finance/paper_movement_delete.h"
#include "finance/transaction_checks.h"
#include "finance/transaction_lock.h"
#include "finance/transaction_poster.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "tarih_girisi.h"
#include "u_genel_bakiye.h"
#include "u_genel_evrakno.h"
#include "u_log.h"
#include "u_sec_grup.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "text/cp1254.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>

namespace finance {
namespace {

constexpr int kIslemLogTuru = 152;
constexpr double kIptal = -999999999;

core::ClientContext& baglam() { return *core::ClientContext::current(); }
QDateTime gunBasi(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

} // namespace

void Tcariislemfrm::kayitbutonClick()
{
    if (kilitli()) {
        scm_mesaj_kritikdur(kilitMesaji());
        return;
    }
    d1_->tamamla(); // the rights and checks start from the completed date
    try {
        if (!kayitYetkisi())
            return;
        const TransactionInput g = girdi();
        // A company note paid in parts is returned only once its part payments are returned.
        if (tip_ == QLatin1String("Q3") && yuvarla(g.tutar, -2) > senet_firmakalan(g.senet, 0)) {
            scm_mesaj_kritikdur(QStringLiteral("Senet, için parça ödeme yapılmış. İade alabilmek için önce bu ödemeleri "
                                               "iade etmelisiniz"));
            return;
        }
        const KontrolSonucu k = TransactionChecks::kontrolEt(g, tekKasa_, yeniKayit_ ? 0 : islemId_);
        if (!k.gecti()) {
            if (k.duzeltilenTutar)
                tutarYaz(*k.duzeltilenTutar);
            scm_mesaj_kritikdur(k.mesaj);
            if (QWidget* w = alan(k.alan))
                w->setFocus();
            return;
        }
        if (!numaraSorusu())
            return;
        if (!yeniKayit_ && !scm_onay(QStringLiteral("Evrak kaydı değiştirilecek. Onaylıyor musunuz?")))
            return;
        if (!kaydet(g))
            return;
        ozelSeriYaz(); // only once the save has committed, so a declined change keeps the series
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    done(-1);
}

// The save's rights: the code's save or change right, the day limit on the date and, for a
// loaded transaction, on its date as loaded; N2 and P1 without a terminal link the restriction.
bool Tcariislemfrm::kayitYetkisi()
{
    if (!(yeniKayit_ ? core::yetki_harkaydetme(tip_) : core::yetki_harduzeltme(tip_)))
        return false;
    if (!core::yetki_surelikontrol(gunBasi(d1_->tarih())))
        return false;
    if (!yeniKayit_ && !core::yetki_surelikontrol(gunBasi(yuklenenTarih_)))
        return false;
    if ((tip_ == QLatin1String("N2") || tip_ == QLatin1String("P1")) && !terminalKisitlamaKontrol())
        return false;
    return true;
}

// A number that another transaction of the code holds: saved only when the user says so.
bool Tcariislemfrm::numaraSorusu()
{
    static const QStringList kodlar{"N1", "N2", "N3", "N4", "N5", "N6", "B2", "B3", "B4", "B5"};
    if (!kodlar.contains(tip_) || !core::carihareket_numaravarmi(tip_, e1_->text(), yeniKayit_ ? 0 : islemId_))
        return true;
    if (scm_onay(yeniKayit_ ? QStringLiteral("Belirttiğiniz evrak numarası daha önce bu türden başka bir evrak için "
                                             "kullanılmış. Yine de kaydedilsin mi?")
                            : QStringLiteral("Belirttiğiniz evrak numarası bu türden başka bir evrak için kullanılmış. "
                                             "Yine de kaydedilsin mi?")))
        return true;
    e1_->setFocus();
    return false;
}

bool Tcariislemfrm::kaydet(const TransactionInput& g)
{
    core::ClientContext& c = baglam();
    TransactionPoster poster(c.data2, c.data.FirmaConnection);
    const qint64 islem = yeniKayit_ ? poster.yeniKaydet(g) : (poster.duzeltKaydet(islemId_, g, kilitliKayit_) ? islemId_ : 0);
    if (islem <= 0) {
        scm_mesaj_kritikdur(poster.hata());
        if (QWidget* w = alan(poster.hataAlani()))
            w->setFocus();
        return false;
    }
    kilitliKayit_ = kilitli_;
    kilitGoster();
    sonuc_ = islem;
    return true;
}

// The workstation's own series of the code, when it keeps one: the saved number becomes its
// last one. Written whole to a new file that replaces the old, so a crash leaves the old number.
void Tcariislemfrm::ozelSeriYaz()
{
    const QString yol = core::evrakno_caridosyasi(tip_);
    if (!QFileInfo::exists(yol))
        return;
    QSaveFile dosya(yol);
    if (dosya.open(QIODevice::WriteOnly)) {
        dosya.write(text::toCp1254(e1_->text()) + "\r\n");
        dosya.commit();
    }
}

void Tcariislemfrm::silbutonClick()
{
    if (yeniKayit_)
        return; // the delete button is not shown for a new transaction
    if (kilitli()) {
        scm_mesaj_kritikdur(kilitMesaji());
        return;
    }
    if (!core::yetki_harsilme(tip_) || !core::yetki_surelikontrol(gunBasi(yuklenenTarih_))
        || !scm_onay(QStringLiteral("Evrak ve evraktan oluşan cari hareketler silinecek. Onaylıyor musunuz?")))
        return;
    bool silindi = false;
    if (PaperMovementDelete::cekKodu(tip_) || PaperMovementDelete::senetKodu(tip_)) {
        silindi = kagitHareketiSil(PaperMovementDelete::senetKodu(tip_));
    } else {
        core::ClientContext& c = baglam();
        TransactionPoster poster(c.data2, c.data.FirmaConnection);
        silindi = poster.sil(islemId_, kilitliKayit_);
        if (!silindi)
            scm_mesaj_kritikdur(poster.hata());
    }
    if (!silindi)
        return;
    sonuc_ = -1;
    done(-1);
}

// A cheque or note movement: refused when the card moved later, then its own confirmation.
bool Tcariislemfrm::kagitHareketiSil(bool senet)
{
    PaperMovementDelete silici(baglam().data.FirmaConnection);
    if (silici.sonrakiHareketVar(senet, islemId_)) {
        scm_mesaj_kritikdur(silici.hata());
        return false;
    }
    if (!scm_onay(senet ? QStringLiteral("Senet kartı hareketi silinecek. Onaylıyor musunuz?")
                        : QStringLiteral("Çek kartı hareketi silinecek. Onaylıyor musunuz?")))
        return false;
    const bool silindi = senet ? silici.senetHareketiSil(islemId_, kilitliKayit_) : silici.cekHareketiSil(islemId_, kilitliKayit_);
    if (!silindi)
        scm_mesaj_kritikdur(silici.hata());
    return silindi;
}

// Toggles the pending lock; nothing is written until the next save.
void Tcariislemfrm::kilitbutonClick()
{
    if (!bekleyenKilitDegistir(tip_, kilitliKayit_, yeniKayit_ ? d1_->tarih() : yuklenenTarih_, kilitli_))
        return;
    kilitGoster();
    bekleyenKilitMesaji(kilitli_, this);
}

// Hidden without a pending lock, steady while the stored one agrees, blinking while it waits.
void Tcariislemfrm::kilitGoster() { kilitResmiGoster(kilitimage_, this, kilitli_, kilitliKayit_); }

void Tcariislemfrm::kullanicibutonClick()
{
    if (yeniKayit_)
        return;
    islemGecmisiGoster(baglam().data.FirmaConnection, islemId_, kIslemLogTuru);
}

void Tcariislemfrm::ozelkodbutonClick()
{
    if (kilitli()) {
        scm_mesaj_kritikdur(kilitMesaji());
        return;
    }
    QString kod, tamMetin;
    if (!sec_harozelkod(harOzelKod_, kod, tamMetin))
        return;
    harOzelKod_ = kod;
    ozelKodEtiketAyarla(kod.isEmpty() ? QString() : tamMetin);
}

void Tcariislemfrm::terminalbutonClick()
{
    if (kilitli_ && !yeniKayit_) {
        scm_mesaj_kritikdur(kilitMesaji());
        return;
    }
    const qint64 secilen = sec_terminal(false, true, terminalId_);
    if (secilen > 0)
        terminalId_ = secilen;
    else if (secilen < 0) // "<Terminal Bağlantısı Yok>"
        terminalId_ = 0;
    terminalGoster();
}

// "Bakiye Belirle": the voucher's side and amount that bring its card to the wanted balance.
void Tcariislemfrm::SpeedButton12Click()
{
    const double mevcut = dekontKartiBakiyesi();
    const double istenen = bakiyebelirlefrm().hedefBakiyeSor(mevcut);
    if (istenen == kIptal)
        return;
    const double fark = yuvarla(istenen - mevcut, -2);
    dcom_->setCurrentIndex(fark >= 0 ? 0 : 1);
    tutarYaz(fark >= 0 ? fark : -fark);
    a1_->setFocus();
}

// The balance of the voucher's own card, read now: an account-like card's balance by its kind,
// an income/expense card's debits less its credits.
double Tcariislemfrm::dekontKartiBakiyesi()
{
    const TransactionInput g = girdi();
    core::ClientContext& c = baglam();
    if (tip_ == QLatin1String("G0"))
        return g.gelirGider1 <= 0 ? 0
                                  : c.data.FirmaConnection
                                        .scalar(QStringLiteral("SELECT COALESCE(SUM(BORC),0)-COALESCE(SUM(ALACAK),0) "
                                                               "FROM carihareket WHERE GELIRGIDERID=?"),
                                                {g.gelirGider1})
                                        .toDouble();
    static const QHash<QString, QString> kartlar{{"N0", "n1a2"}, {"C0", "c1a2"}, {"B0", "b1a2"}, {"P0", "s1a2"},
                                                 {"T0", "k1a2"}};
    if (!kartlar.contains(tip_))
        return kartBakiye_;
    const qint64 id = kartAlani(g, kartlar.value(tip_));
    return id > 0 ? c.data.tipliBakiyeVer(id) : 0;
}

} // namespace finance
