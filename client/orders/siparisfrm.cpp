// The order window: opening and creating orders, the state after a load, the header with its
// account, address, warehouse, terminal, special codes, payment kind and approval, and
// navigation by kind. Its widgets are built in siparisfrm_yerlesim.cpp.
#include "orders/siparisfrm.h"

#include "siparisfrm_ortak.h"

#include "bind_scm.h"
#include "form_openers.h"
#include "kayitbilgifrm.h"
#include "u_genel_bakiye.h"
#include "u_genel_bilgi.h"
#include "u_sec_cari.h"
#include "u_sec_depo.h"
#include "u_sec_evrak.h"
#include "u_sec_grup.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "grid/grid_view.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace orders {

using namespace siparis;

namespace {

// Settings handed to the base window's constructor. No lock column is named, and the base's own
// total row is turned off.
core::EvrakAyarlari siparisAyarlari()
{
    core::EvrakAyarlari a;
    a.baslik = s("Sipariş");
    a.kilitKolonu.clear();
    a.kapatmaSorusu = s("Fişi kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?");
    a.toplamSatiri = false;
    return a;
}

QString metinDegeri(const QVariantMap& m, const char* k) { return m.value(QLatin1String(k)).toString(); }

} // namespace

// The base class is built before the members, so its writer already exists when satirlar_ binds to
// the writer's line table. OrderLines keeps only a reference: rows changed through satirlar_ are
// the very rows the writer saves, and there is no second copy to keep in step.
Tsiparisfrm::Tsiparisfrm(db::Connection& baglanti, QWidget* parent)
    : DocumentWindow(siparisAyarlari(), std::make_unique<OrderWriter>(baglanti), parent),
      satirlar_(yazici().kalemler())
{
    // The base owns the writer and this pointer only borrows it. The cast holds because the
    // constructor above passes in an OrderWriter; pass another type and it breaks.
    yazici_ = static_cast<OrderWriter*>(&yazici());
    setObjectName(QStringLiteral("siparisfrm"));
    // A starting kind, so that tur_ has its texts before the widgets are built; opening or
    // creating an order replaces it.
    tur_ = siparisTuru(2);
    kurUst();
    kurBaslik();
    kurCariPaneli();
    kurKalemAlani();
    kurToplamlar();
    kurDugmeler();
    sutunlariAyarla();
    setMinimumSize(979, 715);
    resize(1000, 740);
}

Tsiparisfrm::~Tsiparisfrm() = default;

// ---------------------------------------------------------------------------------------------
// Opening, creating, state

QString Tsiparisfrm::baslikMetni() const
{
    // Before the writer pointer is set, the title falls back to the new-order text. With an
    // account chosen the kind goes into brackets behind the account title, as in "ABC [Satış
    // Sipariş Fişi]"; without one it stands alone.
    const QString b = yazici_ && !yazici_->yeni() ? tur_.baslik : tur_.yeniBaslik;
    return cariId_ > 0 ? c1a3->text() + QStringLiteral(" [") + b + u']' : b;
}

// True means the caller may go on: at once when nothing has changed, otherwise only after the
// clerk confirms.
bool Tsiparisfrm::kaydedilmemisOnayi() { return !degisiklikVar() || scm_onay(kapatmaSorusu()); }

bool Tsiparisfrm::siparisAc(qint64 id, bool iptaldeKapat)
{
    iptaldeKapat_ = iptaldeKapat;
    // The list is filled before the load, so the stored code that evrakYuklendi puts into the edit
    // text is written after it.
    core::ozelkod_combodoldur(ozelKodCombo, 9);
    // A failed open frees the window, so return without touching another member.
    if (!evrakAc(id))
        return false;
    (hizmetAlani_ ? hizmet.kod : stok.kod)->setFocus();
    return true;
}

void Tsiparisfrm::yeniSiparisAc(int tur, bool iptaldeKapat)
{
    iptaldeKapat_ = iptaldeKapat;
    // The fields are reset while the window is not yet shown. The focus goes to the account code
    // because durumGoster(false) has hidden the rest of the order.
    yeniHazirla(tur);
    goster();
    a1->setFocus();
}

void Tsiparisfrm::yeniHazirla(int tur)
{
    core::ozelkod_combodoldur(ozelKodCombo, 9);
    // The kind must be set before yeniEvrak: for a new order evrakYuklendi does not set it, yet it
    // builds the title from it.
    tur_ = siparisTuru(tur);
    yeniEvrak();
}

void Tsiparisfrm::yeniTusu()
{
    if (degisiklikVar() && !scm_onay(s("Kaydedilmemiş bilgileriniz kaybolacak. Devam edilsin mi?")))
        return;
    // The new order keeps the kind of the one on screen, so a purchase order is followed by a
    // purchase order.
    yeniHazirla(tur_.islemTipi);
    a1->setFocus();
}

void Tsiparisfrm::kaydetTusu()
{
    // The line area is hidden until an account is chosen, and until then the save key does
    // nothing. isHidden reads the widget's own state, so it does not depend on the window itself
    // being on screen.
    if (!kalemAlani->isHidden())
        siparisKaydet();
}

void Tsiparisfrm::secTusu()
{
    if (a1->hasFocus())
        siparisBul();
}

// After a load or a clear: the kind, the account, the stored values over the account's, the
// labels, the lines and the state.
void Tsiparisfrm::evrakYuklendi()
{
    // While this flag is up, cariYukle fills in the account but neither asks its questions nor
    // takes over the account's VAT option, discounts or delivery date, nor computes totals.
    // Nothing between here and its reset may return early.
    yukleniyor_ = true;
    const QVariantMap b = yazici_->baslik();
    girisTemizle();
    girisAlaniGoster(false);
    if (yazici_->yeni()) {
        cariId_ = depoId_ = terminalId_ = 0;
        harOzelKod_.clear();
        harOzelKodEtiket->clear();
        terminalEtiket->clear();
        a1->clear();
        c1a3->clear();
        for (QLineEdit* e : {cariUnvanEdit, faturaAdresEdit, vergiDairesiEdit, vergiNoEdit, iliEdit, ilcesiEdit})
            e->clear();
        for (QLabel* l : cariBilgileri)
            l->clear();
        for (QDateEdit* d : {tarihEdit, teslimTarihEdit, terminTarihEdit})
            d->setDate(QDate::currentDate());
        ozelKodCombo->setEditText(QString());
        kdvDahilCombo->setCurrentIndex(0);
        odemeCombo->setCurrentIndex(0);
        gunEdit->setValue(0);
        yaz(iskonto1Edit, 0);
        yaz(iskonto2Edit, 0);
        onayCombo->setCurrentIndex(0);
        acilistakiOnay_ = 0;
        // Also empties the warehouse code and name, which the resets above leave alone.
        depoAta(0);
        durumGoster(false);
    } else {
        // The kind comes from the stored header, since the order found may be of another kind than
        // the one shown before.
        tur_ = siparisTuru(b.value(QStringLiteral("ISLEMTIPI")).toInt());
        // Must come before the stored values: it writes the card's present title, address and tax
        // data into the same fields. With false it leaves visibility and focus alone.
        cariYukle(b.value(QStringLiteral("CHID")).toLongLong(), false);
        // The stored values replace what the account put into the same fields.
        baglar().doldur(b);
        ozelKodCombo->setEditText(metinDegeri(b, "OZELKOD"));
        cariUnvanEdit->setText(metinDegeri(b, "CH_CHUNVAN"));
        faturaAdresEdit->setText(metinDegeri(b, "CH_ADRES"));
        vergiDairesiEdit->setText(metinDegeri(b, "CH_VERGIDAIRESI"));
        vergiNoEdit->setText(metinDegeri(b, "CH_VERGINO"));
        iliEdit->setText(metinDegeri(b, "CH_ILI"));
        ilcesiEdit->setText(metinDegeri(b, "CH_ILCESI"));
        depoAta(b.value(QStringLiteral("DEPOID")).toLongLong());
        terminalAta(b.value(QStringLiteral("TERMINALID")).toLongLong());
        harOzelKodYukle(metinDegeri(b, "HAROZELKOD"));
        kayitliOnayiGoster(b.value(QStringLiteral("ONAY")));
        durumGoster(true);
    }
    // Called directly because a combo set to the index it already has sends no change signal, and
    // the days field would then keep its earlier state.
    odemeSekliDegisti();
    kayitBilgiButon->setVisible(!yazici_->yeni());
    iptalButon->setVisible(!yazici_->yeni());
    donusumDugmeleri();
    // Lowered before the totals, which are computed once here for the whole load, after the stored
    // VAT option and discounts are in their fields.
    yukleniyor_ = false;
    toplamHesapla();
    setWindowTitle(baslikMetni());
}

// Only the account field shows until an account is chosen.
void Tsiparisfrm::durumGoster(bool acik)
{
    // The header groups are shown or hidden afresh below, so an earlier F11 state no longer
    // applies.
    genis_ = false;
    siparisGrubu->setVisible(acik);
    cariGrubu->setVisible(acik);
    kalemAlani->setVisible(acik);
    onayCombo->setVisible(acik);
    onayEtiketi->setVisible(acik);
    if (kalemGrid())
        kalemGrid()->setVisible(acik);
    for (QWidget* w : {static_cast<QWidget*>(kayitBilgiButon), static_cast<QWidget*>(harOzelKodButon),
                       static_cast<QWidget*>(harOzelKodEtiket), static_cast<QWidget*>(terminalButon),
                       static_cast<QWidget*>(terminalEtiket)})
        w->setVisible(acik);
    // Shown with the rest at first; donusumDugmeleri below then hides the two conversion buttons
    // again if the approval is too low.
    for (QPushButton* b : {yazdirButon, faturaButon, irsaliyeButon})
        b->setVisible(acik);
    eylem(core::EvrakEylemi::Kaydet)->setVisible(acik);
    eylem(core::EvrakEylemi::YeniEvrak)->setVisible(acik);
    // Corrects what the loops above showed by `acik` alone: a new order has no record information
    // and nothing to cancel.
    if (acik) {
        kayitBilgiButon->setVisible(!yazici_->yeni());
        iptalButon->setVisible(!yazici_->yeni());
        donusumDugmeleri();
    } else {
        iptalButon->hide();
    }
}

void Tsiparisfrm::baslikGoster(bool goster)
{
    siparisGrubu->setVisible(goster);
    cariGrubu->setVisible(goster);
    genis_ = !goster;
}

void Tsiparisfrm::genislet()
{
    // Without an account there is no line area that could gain the room.
    if (!!kalemAlani->isHidden())
        return;
    // The call itself flips genis_. With genis_ false it hides the header and sets genis_ to true,
    // so the test below sees the new state; the next F11 shows the header again.
    baslikGoster(genis_);
    // The focus may be in a header field that was just hidden. It moves to the code field of the
    // active entry area unless it is already inside one of the two entry panels.
    if (genis_) {
        QWidget* f = focusWidget();
        const bool giriste = f && (stok.panel->isAncestorOf(f) || hizmet.panel->isAncestorOf(f));
        if (!giriste)
            (hizmetAlani_ ? hizmet.kod : stok.kod)->setFocus();
    }
}

void Tsiparisfrm::donusumDugmeleri()
{
    // Goes by the approval shown in the combo, saved or not: index 1 hides both buttons, 2 and 3
    // show them while the line area is open.
    const bool goster = onayCombo->currentIndex() >= 2 && !kalemAlani->isHidden();
    faturaButon->setVisible(goster);
    irsaliyeButon->setVisible(goster);
}

// ---------------------------------------------------------------------------------------------
// The account

bool Tsiparisfrm::cariSec(bool liste)
{
    // From the list the search text is empty; on Enter the typed code is searched for. An answer
    // of 0 or less leaves the present account as it is.
    const qint64 id = sec_cari(tur_.cariGrubu, liste ? QString() : a1->text().trimmed(), !liste, cariId_);
    if (id <= 0)
        return false;
    cariYukle(id, true);
    return true;
}

bool Tsiparisfrm::yeniCariKarti()
{
    const int id = core::caritanim_modalac(tur_.yeniCariTuru);
    if (id <= 0)
        return false;
    cariYukle(id, true);
    return true;
}

bool Tsiparisfrm::siparisBul()
{
    const qint64 id = sec_siparis();
    if (core::yetki_seviye(QStringLiteral("YETKISIPARIS")) == 1) {
        scm_mesaj_kritikdur(s("Sipariş Hareketleri Üzerinde Yetkiniz Yok!"));
        return false;
    }
    if (id <= 0)
        return false;
    // Unsaved lines are asked about before another order replaces them.
    if (!kaydedilmemisOnayi())
        return false;
    // The order on screen is replaced in this same window; evrakYuklendi then sets kind, header
    // and lines.
    if (!evrakYukle(id))
        return false;
    (hizmetAlani_ ? hizmet.kod : stok.kod)->setFocus();
    return true;
}

void Tsiparisfrm::cariYukle(qint64 chId, bool kullaniciSecti)
{
    db::Connection& c = yazici_->connection();
    // Serves both a load and a choice by the clerk. The card's data goes into the fields either
    // way; the terms of the order change only outside a load, and only a choice by the clerk opens
    // the rest of the window.
    const db::Dataset d = c.query(QStringLiteral("SELECT * FROM chtanim WHERE ID=?"), {chId});
    if (d.isEmpty()) {
        // Without a card no account counts as chosen, and the fields are not touched here. During
        // a load the order's own stored title and address still follow.
        cariId_ = 0;
        return;
    }
    cariId_ = chId;
    a1->setText(d.text(QStringLiteral("CHKOD")));
    c1a3->setText(d.text(QStringLiteral("CHUNVAN")));
    // These are the order's own copies and can differ from the card; a load overwrites them with
    // the stored CH_ columns.
    cariUnvanEdit->setText(d.text(QStringLiteral("CHUNVAN")));
    faturaAdresEdit->setText(d.text(QStringLiteral("CHADRESFATURA")));
    vergiDairesiEdit->setText(d.text(QStringLiteral("VERGIDAIRESI")));
    vergiNoEdit->setText(d.text(QStringLiteral("VERGINO")));
    iliEdit->setText(d.text(QStringLiteral("ILI")));
    ilcesiEdit->setText(d.text(QStringLiteral("ILCESI")));
    if (!yukleniyor_) {
        // Questions are asked only when the order is open and already has lines. With an empty
        // table the account's terms are taken over silently.
        const bool sor = !siparisGrubu->isHidden() && satirlar_.rx().recordCount() > 0;
        const bool dahil = d.boolean(QStringLiteral("KDVDAHIL"));
        // Index 1 of the combo means VAT included. A card with VAT included and a combo at 0 asks
        // when there are lines, and otherwise goes straight to 1.
        if (dahil != (kdvDahilCombo->currentIndex() == 1)) {
            const QString soru = dahil ? s("Değiştirdiğiniz cari kartın KDV Opsiyonu KDV Dahil olarak ayarlanmış. Bu evrak KDV "
                                           "Dahil olarak değiştirilsin mi?")
                                       : s("Değiştirdiğiniz cari kartın KDV Opsiyonu KDV Hariç olarak ayarlanmış. Bu evrak KDV "
                                           "Hariç olarak değiştirilsin mi?");
            if (!sor || scm_onay(soru))
                kdvDahilCombo->setCurrentIndex(dahil ? 1 : 0);
        }
        const double i1 = d.number(QStringLiteral("ISKONTO1")), i2 = d.number(QStringLiteral("ISKONTO2"));
        // One differing discount is enough, and a single answer covers both: fields 5 and 0
        // against a card with 5 and 3 ask once, then both are written.
        if (i1 != sayi(iskonto1Edit) || i2 != sayi(iskonto2Edit)) {
            if (!sor || scm_onay(s("Seçtiğiniz cari hesabın iskonto değerleri önceden belirtilen iskonto değerlerinden "
                                   "farklı. Cari iskonto değerleri uygulansın mı?"))) {
                yaz(iskonto1Edit, i1);
                yaz(iskonto2Edit, i2);
            }
        }
        // Each account chosen outside a load sets the delivery date back to the order date, even
        // if it was edited.
        teslimTarihEdit->setDate(tarihEdit->date());
    }
    // The account panel.
    cariBilgileri.value(QStringLiteral("KREDILIMIT"))->setText(tutar(d.number(QStringLiteral("KREDILIMIT"))));
    cariBilgileri.value(QStringLiteral("RISKLIMIT"))->setText(tutar(d.number(QStringLiteral("RISKLIMIT"))));
    cariBilgileri.value(QStringLiteral("MUAFIYET"))->setText(d.text(QStringLiteral("MUAFIYET")) + s(" Gün"));
    for (const char* k : {"CHADRESIS", "CHADRESEV", "CHTEL1", "CHTEL2", "CHTEL3", "CHTEL4", "WEB", "EPOSTA", "TAPDKNO",
                          "OZELKOD1", "OZELKOD2", "OZELKOD3", "OZELKOD4", "OZELKOD5"})
        cariBilgileri.value(QLatin1String(k))->setText(d.text(QLatin1String(k)));
    const db::Dataset basliklar = c.query(QStringLiteral("SELECT * FROM stokozelkodaciklama"));
    for (int i = 1; i <= 5; ++i) {
        // Captions come from columns CHOZELKOD1 to CHOZELKOD5; an empty one, or a missing row,
        // falls back to a numbered text such as "Özel Kod3".
        const QString b = basliklar.isEmpty() ? QString() : basliklar.text(QStringLiteral("CHOZELKOD%1").arg(i));
        ozelKodBasliklari_[i - 1]->setText(b.isEmpty() ? s("Özel Kod%1").arg(i) : b);
    }
    BakiyeEtiketleri tutarlar, taraflar;
    for (int i = 0; i < 8; ++i) {
        tutarlar[size_t(i)] = bakiyeTutar[i];
        taraflar[size_t(i)] = bakiyeTaraf[i];
    }
    bakiye_gruplugoster(chId, tutarlar, taraflar);
    setWindowTitle(baslikMetni());
    // During a load evrakYuklendi computes the totals and sets the visibility itself, once the
    // stored values are in.
    if (yukleniyor_)
        return;
    toplamHesapla();
    if (kullaniciSecti) {
        durumGoster(true);
        (hizmetAlani_ ? hizmet.kod : stok.kod)->setFocus();
    }
}

bool Tsiparisfrm::faturaAdresiSec()
{
    if (cariId_ <= 0)
        return false;
    const qint64 id = openers().carifaturaadressec.sec(cariId_);
    if (id <= 0)
        return false;
    const db::Dataset d = yazici_->connection().query(QStringLiteral("SELECT ADRES,ILI,ILCESI FROM faturaadres WHERE ID=?"), {id});
    if (d.isEmpty())
        return false;
    // Only address, province and district change; the title and tax fields stay as they are.
    faturaAdresEdit->setText(d.text(QStringLiteral("ADRES")));
    iliEdit->setText(d.text(QStringLiteral("ILI")));
    ilcesiEdit->setText(d.text(QStringLiteral("ILCESI")));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Warehouse, terminal, special code, payment, approval

bool Tsiparisfrm::depoSec()
{
    const qint64 id = sec_depobelirtilmemisli(QString(), false, depoId_);
    // Three answers: 0 leaves the warehouse unchanged, a negative one clears it by way of
    // depoAta(0), and a positive one is the chosen ID.
    if (id == 0)
        return false;
    depoAta(id < 0 ? 0 : id);
    return true;
}

void Tsiparisfrm::depoAta(qint64 id)
{
    // Cleared first and set only once the row is found, so depoId_ never holds an ID whose code
    // and name are not shown.
    depoId_ = 0;
    depoKodEdit->clear();
    depoIsimEtiket->clear();
    if (id <= 0)
        return;
    const db::Dataset d = yazici_->connection().query(QStringLiteral("SELECT DEPOKOD,DEPOISIM FROM depotanim WHERE ID=?"), {id});
    if (d.isEmpty())
        return;
    depoId_ = id;
    depoKodEdit->setText(d.text(QStringLiteral("DEPOKOD")));
    depoIsimEtiket->setText(d.text(QStringLiteral("DEPOISIM")));
}

bool Tsiparisfrm::terminalSec()
{
    const qint64 id = sec_terminal(false, true, terminalId_);
    // Same answers as in depoSec: 0 changes nothing, a negative one removes the terminal.
    if (id == 0)
        return false;
    terminalAta(id < 0 ? 0 : id);
    return true;
}

// A terminal that no longer exists is dropped (saved as 0 with the next save).
void Tsiparisfrm::terminalAta(qint64 id)
{
    terminalId_ = 0;
    terminalEtiket->clear();
    if (id <= 0)
        return;
    const db::Dataset d = yazici_->connection().query(QStringLiteral("SELECT KOD,ISIM from terminal where ID=?"), {id});
    if (d.isEmpty())
        return;
    terminalId_ = id;
    terminalEtiket->setText(u'(' + d.text(QStringLiteral("KOD")) + QStringLiteral(") ") + d.text(QStringLiteral("ISIM")));
}

bool Tsiparisfrm::harOzelKodSec()
{
    QString kod, metin;
    // The picker fills local variables, so a cancel leaves the present code and label untouched.
    if (!sec_harozelkod(harOzelKod_, kod, metin))
        return false;
    harOzelKod_ = kod;
    harOzelKodEtiket->setText(metin);
    return true;
}

// The label read with the code bound, never pasted into the statement.
void Tsiparisfrm::harOzelKodYukle(const QString& kod)
{
    harOzelKod_ = kod;
    harOzelKodEtiket->clear();
    if (kod.isEmpty())
        return;
    const db::Dataset d = yazici_->connection().query(
        QStringLiteral("SELECT * from stokozelkod where OZELKODNO=10 and KISAISIM=?"), {kod});
    // A code without a row is kept and shown bare; a known one appears as "(code) description".
    harOzelKodEtiket->setText(d.isEmpty() ? kod : u'(' + kod + QStringLiteral(") ") + d.text(QStringLiteral("ACIKLAMA")));
}

void Tsiparisfrm::odemeSekliDegisti()
{
    const int i = odemeCombo->currentIndex();
    // Only these two payment kinds use a number of days. For the others the field is hidden but
    // keeps its value.
    const bool gunlu = i == 3 || i == 4;
    gunEdit->setVisible(gunlu);
    gunEtiket->setVisible(gunlu);
    odemeCombo->setFixedWidth(gunlu ? 100 : 150);
}

void Tsiparisfrm::kayitliOnayiGoster(const QVariant& onay)
{
    // Limits the stored number to 0 to 3, so 7 becomes 3 and -1 becomes 0. It is remembered before
    // the combo moves, so a refusal in onayDegisti already has the right state to go back to.
    acilistakiOnay_ = std::clamp(int(db::Dataset::toInteger(onay)), 0, 3);
    onayCombo->setCurrentIndex(acilistakiOnay_);
}

void Tsiparisfrm::onayDegisti()
{
    // Level 1 is the one refused. The combo then returns to the approval last loaded, and the
    // conversion buttons below are set from whichever index remains.
    if (core::yetki_seviye(QStringLiteral("YETKISIPARISONAYLAMA")) == 1) {
        scm_mesaj_kritikdur(s("Sipariş Onay Durumunu Değiştirme Yetkiniz Yok"));
        onayCombo->setCurrentIndex(acilistakiOnay_);
    }
    donusumDugmeleri();
}

// ---------------------------------------------------------------------------------------------
// Navigation and record information

bool Tsiparisfrm::adim(bool ileri)
{
    if (!kaydedilmemisOnayi())
        return false;
    QPushButton* b = ileri ? sonrakiButon : oncekiButon;
    // Disabled while the step runs. No path below returns before the button is enabled again, and
    // that must stay so.
    b->setEnabled(false);
    // The nearest neighbour by ID within the kind. For orders 3, 7 and 9 with 7 open, forward
    // takes the smallest above 7, which is 9, and back the largest below, which is 3. A new order
    // has no ID to compare with, so forward gives the first order and back the last.
    QString sql = QStringLiteral("SELECT %1(f.ID) as ID from siparis f where (f.ISLEMTIPI=?)").arg(ileri ? QStringLiteral("MIN") : QStringLiteral("MAX"));
    QVariantList p{tur_.islemTipi};
    if (!yazici_->yeni()) {
        sql += ileri ? QStringLiteral(" and f.ID>?") : QStringLiteral(" and f.ID<?");
        // Appended together with its placeholder above, so the values stay in the order of the
        // question marks.
        p << yazici_->id();
    }
    const qint64 id = db::Dataset::toInteger(yazici_->connection().scalar(sql, p));
    bool acildi = false;
    if (id > 0) {
        scm_bekleme_goster();
        acildi = evrakYukle(id);
        scm_bekleme_kapat();
        if (acildi)
            (hizmetAlani_ ? hizmet.kod : stok.kod)->setFocus();
    } else {
        // Past either end the query finds no ID. On a new order this means the kind has no stored
        // order at all, hence the different text.
        scm_mesaj2_tamam(yazici_->yeni() ? s("Evrak bulunamadı")
                                         : ileri ? s("Bu ileriye doğru son evrak") : s("Bu geriye doğru son evrak"),
                         2, this);
    }
    b->setEnabled(true);
    return acildi;
}

void Tsiparisfrm::kayitBilgisi()
{
    if (!yazici_->yeni())
        core::kayitbilgifrm().kayitBilgiGoster(QStringLiteral("siparis"), yazici_->id());
}

} // namespace orders
