// The commands of the account-transaction window: the save in its fixed order (lock, rights,
// the company-note return rule, the checks, the duplicate number, then post or rewrite and the
// private series), the delete with its dispatch to the paper movements and "Bakiye Belirle".
// The lock, history, special-code and terminal buttons are EntryWindow's.
#include "finance/cariislemfrm.h"
#include "cariislemfrm_kart.h"

#include "finance/baslangic_pencereleri.h"
#include "finance/bakiyebelirlefrm.h"
#include "finance/paper_movement_delete.h"
#include "finance/transaction_checks.h"
#include "finance/transaction_poster.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "tarih_girisi.h"
#include "u_genel_bakiye.h"
#include "u_genel_evrakno.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "text/cp1254.h"
#include "text/save_file.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>

namespace finance {
namespace {

constexpr double kIptal = -999999999;

core::ClientContext& baglam() { return *core::ClientContext::current(); }

} // namespace

void Tcariislemfrm::kayitbutonClick()
{
    if (kilitliyseUyar())
        return;
    if (!d1_->tamamlaVeyaReddet()) // the rights and checks start from the completed date
        return;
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
        KontrolSonucu k = TransactionChecks::kontrolEt(g, tekKasa_, yeniKayit_ ? 0 : islemId_);
        if (k.gecti() && !yeniKayit_)
            k = TransactionChecks::duzeltmeKontrolu(yuklenen_, g);
        if (!k.gecti()) {
            if (k.duzeltilenTutar)
                tutarYaz(*k.duzeltilenTutar);
            scm_mesaj_kritikdur(k.mesaj);
            if (QWidget* w = alan(k.alan))
                w->setFocus();
            return;
        }
        if (!numaraSorusu() || !eksiBakiyeOnayi(g))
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

// A cash desk or bank account the transaction leaves below zero is saved only when the clerk
// says so; "no" keeps the window on the amount.
bool Tcariislemfrm::eksiBakiyeOnayi(const TransactionInput& g)
{
    if (finance::eksiBakiyeOnayi(baglam().data.FirmaConnection, TransactionChecks::kasaBankaHareketleri(g),
                                 yeniKayit_ ? 0 : islemId_))
        return true;
    d8_->setFocus();
    return false;
}

// The save's rights of every entry; N2 and P1 without a terminal link the restriction.
bool Tcariislemfrm::kayitYetkisi()
{
    if (!kayitHakki())
        return false;
    return (tip_ != QLatin1String("N2") && tip_ != QLatin1String("P1")) || terminalKisitlamaKontrol();
}

// The codes whose document number is asked about when another transaction holds it.
bool Tcariislemfrm::numaraSorusu()
{
    static const QStringList kodlar{"N1", "N2", "N3", "N4", "N5", "N6", "B2", "B3", "B4", "B5"};
    return !kodlar.contains(tip_) || numaraSor(e1_);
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
    kaydedildi(islem);
    return true;
}

// The workstation's own series of the code, when it keeps one: the saved number becomes its
// last one. Written whole to a new file that replaces the old, so a crash or a full disk leaves
// the old number; a write that fails says so (the document stays saved), since the next
// proposal would repeat the saved number. A document saved without a number leaves the series
// where it was.
void Tcariislemfrm::ozelSeriYaz()
{
    const QString yol = core::evrakno_caridosyasi(tip_);
    if (e1_->text().trimmed().isEmpty() || !QFileInfo::exists(yol))
        return;
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly) || !text::saveFileWhole(dosya, text::toCp1254(e1_->text()) + "\r\n"))
        scm_mesaj_kritikdur(QStringLiteral("HATA:%1: %2").arg(yol, dosya.errorString()));
}

void Tcariislemfrm::silbutonClick()
{
    if (!silmeHakki()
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
// an income/expense card's debits less its credits. A stored voucher still on that card is left
// out, since saving replaces its amount: the balance then reaches the value asked for.
double Tcariislemfrm::dekontKartiBakiyesi()
{
    const TransactionInput g = girdi();
    db::Connection& c = baglam().data.FirmaConnection;
    const auto kendisi = [&](const char* kolon, qint64 kart) {
        if (yeniKayit_ || islemId_ <= 0)
            return 0.0;
        return c.scalar(QStringLiteral("SELECT COALESCE(BORC,0)-COALESCE(ALACAK,0) FROM carihareket WHERE ID=? AND %1=?")
                            .arg(QLatin1String(kolon)),
                        {islemId_, kart}, 0.0)
            .toDouble();
    };
    if (tip_ == QLatin1String("G0"))
        return g.gelirGider1 <= 0 ? 0
                                  : c.scalar(QStringLiteral("SELECT COALESCE(SUM(BORC),0)-COALESCE(SUM(ALACAK),0) "
                                                            "FROM carihareket WHERE GELIRGIDERID=?"),
                                             {g.gelirGider1})
                                            .toDouble()
                                        - kendisi("GELIRGIDERID", g.gelirGider1);
    static const QHash<QString, QString> kartlar{{"N0", "n1a2"}, {"C0", "c1a2"}, {"B0", "b1a2"}, {"P0", "s1a2"},
                                                 {"T0", "k1a2"}};
    if (!kartlar.contains(tip_))
        return kartBakiye_;
    const qint64 id = kartAlani(g, kartlar.value(tip_));
    return id > 0 ? baglam().data.tipliBakiyeVer(id) - kendisi("CHID", id) : 0;
}

} // namespace finance
