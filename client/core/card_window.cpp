// The card window base: modes and caption, the save and delete with their rights and centre
// check, picking and stepping, the record information boxes, the modal use.
#include "card_window.h"

#include "bind_scm.h"
#include "client_context.h"
#include "record_stamp.h"
#include "sayi_kutusu.h"
#include "db_error.h"
#include "formliste.h"
#include "kayitbilgifrm.h"
#include "u_genel_arama.h"
#include "u_genel_sm.h"
#include "u_log.h"
#include "u_yetki.h"

#include "db/connection.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {
namespace {


// A card without a rights key (empty) asks no rights question; any other key asks its right.
bool hakVar(const QString& anahtar, bool (*soru)(const QString&)) { return anahtar.isEmpty() || soru(anahtar); }

// A read that fails reaches the user as its error instead of leaving the key handler.
template <typename F>
bool guvenli(F&& f)
{
    try {
        // The false after a caught DbError looks the same to the caller as a false from f itself;
        // other exception types pass through.
        return f();
    } catch (const DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return false;
    }
}

} // namespace

QString CardWindow::varsayilanKapatmaSorusu()
{
    return QStringLiteral("Kartı kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?");
}

CardWindow::CardWindow(const KartAyarlari& ayarlar, std::unique_ptr<CardRecord> kayit, QWidget* parent)
    : RecordWindow(parent), ayarlar_(ayarlar), kayit_(std::move(kayit))
{
    auto* kok = new QVBoxLayout(this);
    govde_ = new QVBoxLayout;
    kok->addLayout(govde_);
    smPanel_ = new QWidget(this);
    auto* sm = new QHBoxLayout(smPanel_);
    sm->setContentsMargins(0, 0, 0, 0);
    sm->addWidget(new QLabel(QStringLiteral("Sorumluluk Merkezi"), smPanel_));
    smCombo_ = new QComboBox(smPanel_);
    smCombo_->setObjectName(QStringLiteral("smcombo"));
    sm->addWidget(smCombo_, 1);
    smPanel_->hide();
    // Qt emits activated for a choice by the user, not when code sets the index, so filling the
    // combo does not mark the card as changed.
    connect(smCombo_, &QComboBox::activated, this, [this] { degisti(); });
    kok->addWidget(smPanel_);
    kok->addStretch(1);
    dugmeler_ = new QHBoxLayout;
    kaydetButon_ = dugmeEkle(QStringLiteral("Kaydet [F5]"), dugmeler_);
    connect(kaydetButon_, &QPushButton::clicked, this, [this] { kaydet(); });
    connect(dugmeEkle(ayarlar_.yeniDugmesi, dugmeler_), &QPushButton::clicked, this, [this] { yeniTusu(); });
    silButon_ = dugmeEkle(QStringLiteral("Sil"), dugmeler_);
    connect(silButon_, &QPushButton::clicked, this, [this] { sil(); });
    bilgiButon_ = dugmeEkle(QStringLiteral("Kayıt Bilgileri"), dugmeler_);
    connect(bilgiButon_, &QPushButton::clicked, this, [this] { kartBilgileri(); });
    gecmisButon_ = dugmeEkle(QStringLiteral("Kayıt Geçmişi"), dugmeler_);
    connect(gecmisButon_, &QPushButton::clicked, this, [this] { kartGecmisi(); });
    dugmeler_->addStretch(1);
    connect(dugmeEkle(QStringLiteral("Kapat [F4]"), dugmeler_), &QPushButton::clicked, this, [this] { close(); });
    kok->addLayout(dugmeler_);
    // Comes last because it shows or hides the delete and the two information buttons, which must
    // exist by then.
    baslikAyarla();
}

// The child widgets go while the record is still there: a visible window deleted as it stands
// hides its grids on the way out, and their models read the record's datasets then.
CardWindow::~CardWindow() { qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly)); }

QString CardWindow::kapatmaSorusu() const
{
    return ayarlar_.kapatmaSorusu.isEmpty() ? varsayilanKapatmaSorusu() : ayarlar_.kapatmaSorusu;
}

// True when the centre is chosen in this window's combo: the table has an SM column and the
// settings do not say that the card brings its own centre.
bool CardWindow::comboMerkezli() const { return !ayarlar_.merkezKendinden && kayit_->smVar(); }

QString CardWindow::baslikMetni() const
{
    if (kayit_->yeni())
        return QStringLiteral("Yeni ") + ayarlar_.baslik;
    const QString ad = kayit_->deger(ayarlar_.adKolonu).toString();
    const QString& baslik = ayarlar_.varBaslik.isEmpty() ? ayarlar_.baslik : ayarlar_.varBaslik;
    // With the title "Kart" and the name "Merkez" the caption is "Merkez [Kart]" when adBasta is
    // set, else "Kart [Merkez]".
    if (ayarlar_.adBasta)
        return ad + QStringLiteral(" [") + baslik + u']';
    return baslik + QStringLiteral(" [") + ad + u']';
}

void CardWindow::baslikAyarla()
{
    setWindowTitle(baslikMetni());
    const bool var = !kayit_->yeni();
    // An empty delete question also hides the button, so a card kind without one offers no delete
    // here.
    silButon_->setVisible(var && !ayarlar_.silmeSorusu.isEmpty());
    bilgiButon_->setVisible(var && ayarlar_.kayitBilgisi);
    gecmisButon_->setVisible(var && ayarlar_.kayitBilgisi);
    if (ClientContext* c = ClientContext::current(); c && c->formListe)
        c->formListe->yenile();
}

void CardWindow::kayittanDoldur()
{
    baglar().uzunluklariSinirla(kayit_->tablo());
    baglar().doldur(kayit_->degerler());
    // -1 tells the combo that a new card has no stored centre to preselect.
    if (comboMerkezli())
        sm_combodoldur(smPanel_, smCombo_, kayit_->yeni() ? -1 : int(kayit_->deger(QStringLiteral("SM")).toLongLong()));
    kartYuklendi();
    // Cleared after the widgets, the combo and kartYuklendi() are done, so nothing they set counts
    // as an edit by the user.
    setDegisiklikVar(false);
    baslikAyarla();
}

void CardWindow::kartAc(qint64 id)
{
    if (id == 0)
        return;
    if (!kartYukle(id)) {
        // A window whose card cannot be loaded is never shown and deletes itself once control is
        // back in the event loop; the caller must not keep its pointer.
        deleteLater();
        return;
    }
    goster();
}

void CardWindow::yeniKartAc()
{
    yeniKart();
    goster();
}

int CardWindow::yeniKartModalAc()
{
    yeniKart();
    const int sonuc = modalCalistir();
    // A modal save closes with the negated ID: -57 comes back as 57, and any code that is not
    // negative means nothing was saved and gives 0.
    return sonuc < 0 ? -sonuc : 0;
}

bool CardWindow::kartYukle(qint64 id)
{
    if (!kayit_->yukle(id)) {
        scm_mesaj_kritikdur(kayit_->hata().isEmpty() ? QStringLiteral("Kart bulunamadı!") : kayit_->hata());
        // The failed load left the record cleared; this brings the widgets in line with it, so a
        // later save cannot write the old card's contents as a new one.
        yeniKart();
        return false;
    }
    kayittanDoldur();
    return true;
}

void CardWindow::yeniKart()
{
    kayit_->temizle();
    kayittanDoldur();
}

bool CardWindow::kaydet()
{
    // A number still being typed in the focused field is taken over first; if it is refused,
    // nothing is saved.
    if (!odaktakiSayiGirisiniAl())
        return false;
    // Kept from before the save, because the record has its ID afterwards and would no longer
    // count as new for the hook and the notice.
    const bool yeniKayit = kayit_->yeni();
    if (!hakVar(ayarlar_.yetkiAnahtari, yeniKayit ? &yetki_kartkaydetme : &yetki_kartduzeltme))
        return false;
    if (comboMerkezli() && !sm_kartkontrol(smCombo_))
        return false;
    // The checks come before the widgets are read into the record, so a refused save leaves the
    // record's values as they were.
    if (!kartKontrol() || !uzunluklarUygun(baglar()))
        return false;
    baglar().oku(kayit_->degerler());
    // The save writes only registered columns and what ekDegerler() adds, so each bound column has
    // to be registered before it.
    for (const KartAlani& a : baglar().alanlar())
        kayit_->alanEkle(a.kolon, a.tur);
    if (comboMerkezli() && smCombo_->count() > 0) {
        kayit_->alanEkle(QStringLiteral("SM"), AlanTuru::Tamsayi);
        kayit_->setDeger(QStringLiteral("SM"), sm_secilenid(smCombo_));
    }
    // Last chance to set values on the record: the widget contents and the centre are already in
    // it.
    kayitHazirla();
    if (!kayit_->kaydet(kayitKullanicisi())) {
        scm_mesaj_kritikdur(kayit_->hata());
        return false;
    }
    setDegisiklikVar(false);
    kaydedildi(yeniKayit);
    if (yenile_)
        yenile_();
    // A modal window closes at once with the negated ID that yeniKartModalAc() expects, without
    // the refill and the notice below.
    if (modalMi()) {
        done(int(-kayit_->id()));
        return true;
    }
    // Fills the widgets again from the row read back after the commit, so defaults and values set
    // by the database show up.
    kayittanDoldur();
    const QString bildiri = yeniKayit ? ayarlar_.kaydedildiMetni : ayarlar_.guncellendiMetni;
    if (!bildiri.isEmpty())
        scm_mesaj2_tamam(bildiri, ayarlar_.kaydetmeBildiriSuresi, this);
    return true;
}

bool CardWindow::sil()
{
    if (kayit_->yeni() || !hakVar(ayarlar_.yetkiAnahtari, &yetki_kartsilme))
        return false;
    if (comboMerkezli() && !sm_kartkontrol(smCombo_))
        return false;
    // Spares the user the question when the card is in use. kayit_->sil() repeats the test under
    // its row lock, since a movement may be added while the question is open.
    if (const QString kullanim = kayit_->kullanimKontrol(); !kullanim.isEmpty()) {
        scm_mesaj_kritikdur(kullanim);
        return false;
    }
    if (!ayarlar_.silmeSorusu.isEmpty() && !scm_onay(ayarlar_.silmeSorusu))
        return false;
    if (!kayit_->sil()) {
        scm_mesaj_kritikdur(kayit_->hata());
        return false;
    }
    if (!ayarlar_.silindiMetni.isEmpty())
        scm_mesaj2_tamam(ayarlar_.silindiMetni, 2, this);
    // The record is already a cleared new card; this empties the widgets to match and resets
    // caption and buttons.
    yeniKart();
    if (yenile_)
        yenile_();
    return true;
}

bool CardWindow::adim(bool ileri)
{
    return guvenli([this, ileri] { return adimAt(ileri); });
}

bool CardWindow::adimAt(bool ileri)
{
    // Stepping may go through another table than the card's own, but the ID found is loaded from
    // the card table, so both must use the same IDs.
    const QString tablo = ayarlar_.adimTablosu.isEmpty() ? kayit_->tablo() : ayarlar_.adimTablosu;
    const bool yeniKayit = kayit_->yeni();
    const qint64 id = ileri ? kart_sonraki(tablo, yeniKayit, kayit_->id()) : kart_onceki(tablo, yeniKayit, kayit_->id());
    // 0 means there is no card in that direction: the open one stays and only a notice is shown.
    // From a new card the notice says that none was found.
    if (id == 0) {
        const QString bildiri = yeniKayit ? QStringLiteral("Kart bulunamadı")
                                : ileri   ? QStringLiteral("Bu ileriye doğru son kart")
                                          : QStringLiteral("Bu geriye doğru son kart");
        scm_mesaj2_tamam(bildiri, 2, this);
        return false;
    }
    return kartYukle(id);
}

void CardWindow::secTusu()
{
    const qint64 id = kartSecici();
    // Zero or a negative ID counts as no choice and leaves the open card as it is.
    if (id <= 0)
        return;
    scm_bekleme_goster();
    kartYukle(id);
    scm_bekleme_kapat();
}

void CardWindow::yeniTusu()
{
    // When the question about unsaved changes is refused, the card and its edits stay.
    if (degisiklikOnayi())
        yeniKart();
}

void CardWindow::kartBilgileri()
{
    if (!kayit_->yeni() && ayarlar_.kayitBilgisi)
        guvenli([this] { return kayitbilgifrm().kayitBilgiGoster(kayit_->tablo(), kayit_->id()); });
}

void CardWindow::kartGecmisi()
{
    if (kayit_->yeni() || !ayarlar_.kayitBilgisi)
        return;
    db::Dataset satir;
    kayit_->connection().query(QStringLiteral("SELECT KKULLANICI,KTARIHSAAT FROM %1 WHERE ID=?").arg(kayit_->tablo()), satir,
                               {kayit_->id()});
    satir.first();
    // A row without a creation time gives an empty text instead of a formatted invalid date.
    const QString zaman = satir.isNull(QStringLiteral("KTARIHSAAT"))
                              ? QString()
                              : satir.dateTime(QStringLiteral("KTARIHSAAT")).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    // guvenli() needs a bool from its function, hence the fixed true; its answer is not used here.
    guvenli([&] {
        log_goster(satir.text(QStringLiteral("KKULLANICI")), zaman, kayit_->logTuru(), kayit_->id());
        return true;
    });
}

} // namespace core
