// The shared base of the entry windows: the bottom bar's commands over the lock, history,
// special-code and terminal helpers of alt_cubuk, the save's and delete's rights, the number and
// date questions and the key handling both windows' event filters call.
#include "finance/entry_window.h"

#include "finance/alt_cubuk.h"
#include "finance/transaction_lock.h"

#include "alana_gir.h"
#include "bind_scm.h"
#include "client_context.h"
#include "kisayol.h"
#include "tarih_girisi.h"
#include "u_genel_evrakno.h"
#include "u_sec_grup.h"
#include "u_yetki.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace finance {
namespace {

db::Connection& firma() { return core::ClientContext::current()->data.FirmaConnection; }
// The time-limit checks take a date with time, so a plain date is passed as its midnight.
QDateTime gunBasi(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

} // namespace

// A width of zero or less leaves the size to the layout. Read-only boxes refuse focus, so Tab and
// clicks pass them by. The object name matters, since alan finds fields by it.
QLineEdit* alanKutusu(QWidget* ebeveyn, const QString& ad, int genislik, bool saltOkunur)
{
    auto* e = new QLineEdit(ebeveyn);
    e->setObjectName(ad);
    if (genislik > 0)
        e->setFixedWidth(genislik);
    e->setReadOnly(saltOkunur);
    if (saltOkunur)
        e->setFocusPolicy(Qt::NoFocus);
    return e;
}

EntryWindow::EntryWindow(int logTuru, bool bekleyenKilitTerminali, QWidget* parent)
    : QDialog(parent), logTuru_(logTuru), bekleyenKilitTerminali_(bekleyenKilitTerminali)
{
    setModal(true);
}

EntryWindow::~EntryWindow() { core::kisayol_gizle(kisayol_); }

QLabel* EntryWindow::baslikEtiketi(const QString& metin, QWidget* ebeveyn)
{
    auto* htip = new QLabel(metin, ebeveyn);
    htip->setObjectName(QStringLiteral("htip"));
    QFont f = htip->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    htip->setFont(f);
    return htip;
}

QLabel* EntryWindow::kilitResmiKur(QWidget* ebeveyn)
{
    kilitimage_ = new QLabel(QStringLiteral("KİLİTLİ"), ebeveyn);
    kilitimage_->setObjectName(QStringLiteral("kilitimage"));
    kilitimage_->setStyleSheet(QStringLiteral("color: white; background: #b00000; padding: 2px 8px; font-weight: bold;"));
    kilitimage_->hide();
    return kilitimage_;
}

// Each tick hands kilitimage_ on through kilitGoster, so create the label with kilitResmiKur
// before the event loop runs.
void EntryWindow::altCubuguBagla(QToolButton* kilit, QToolButton* kullanici, QToolButton* ozelKod, QToolButton* terminal)
{
    connect(kilit, &QToolButton::clicked, this, &EntryWindow::kilitbutonClick);
    connect(kullanici, &QToolButton::clicked, this, &EntryWindow::kullanicibutonClick);
    connect(ozelKod, &QToolButton::clicked, this, &EntryWindow::ozelkodbutonClick);
    connect(terminal, &QToolButton::clicked, this, &EntryWindow::terminalbutonClick);
    // The lock picture follows the lock states every half second: it blinks while a lock waits
    // for the save.
    kilittimer_ = new QTimer(this);
    kilittimer_->setObjectName(QStringLiteral("kilittimer"));
    kilittimer_->setInterval(500);
    connect(kilittimer_, &QTimer::timeout, this, &EntryWindow::kilitGoster);
    kilittimer_->start();
}

// The three buttons must exist before this call, because a connection from a null button is not
// made.
void EntryWindow::komutlariBagla()
{
    connect(kayitbuton_, &QPushButton::clicked, this, &EntryWindow::kayitbutonClick);
    connect(silbuton_, &QPushButton::clicked, this, &EntryWindow::silbutonClick);
    connect(kapat_, &QPushButton::clicked, this, &EntryWindow::kapatClick);
}

// The search goes through nested children as well and gives null when no widget has the name.
QWidget* EntryWindow::alan(const QString& ad) const { return findChild<QWidget*>(ad); }

// True means the entry is locked and the user has been told, so the caller should stop without a
// message of its own.
bool EntryWindow::kilitliyseUyar()
{
    if (!kilitli())
        return false;
    scm_mesaj_kritikdur(kilitMesaji());
    return true;
}

// A new entry needs the right to save, an existing one the right to edit. The time limit is then
// checked for the date in the window.
bool EntryWindow::kayitHakki()
{
    const QString kod = turKodu();
    if (!(yeniKayit_ ? core::yetki_harkaydetme(kod) : core::yetki_harduzeltme(kod)))
        return false;
    if (!core::yetki_surelikontrol(gunBasi(d1_->tarih())))
        return false;
    // An existing entry must also pass with the date it was loaded with. If it is moved from 1
    // March to 20 March, both days are checked, so changing the date cannot bring an entry out of
    // a closed period.
    return yeniKayit_ || core::yetki_surelikontrol(gunBasi(yuklenenTarih_));
}

// A new entry has nothing to delete and is refused silently, while a locked one shows its message.
// The time limit uses the loaded date, so an unsaved change in the date field has no effect here.
bool EntryWindow::silmeHakki()
{
    if (yeniKayit_ || kilitliyseUyar())
        return false;
    return core::yetki_harsilme(turKodu()) && core::yetki_surelikontrol(gunBasi(yuklenenTarih_));
}

// True lets the save go on: either the number is unused or the user accepted the repeat. An
// existing entry sends its own id with the question, a new one sends 0. On refusal the focus
// returns to the number box.
bool EntryWindow::numaraSor(QLineEdit* no)
{
    if (!core::carihareket_numaravarmi(turKodu(), no->text(), yeniKayit_ ? 0 : islemId_))
        return true;
    if (scm_onay(yeniKayit_ ? QStringLiteral("Belirttiğiniz evrak numarası daha önce bu türden başka bir evrak için "
                                             "kullanılmış. Yine de kaydedilsin mi?")
                            : QStringLiteral("Belirttiğiniz evrak numarası bu türden başka bir evrak için kullanılmış. "
                                             "Yine de kaydedilsin mi?")))
        return true;
    no->setFocus();
    return false;
}

// For today's date the left side is already true and no question appears; any other day needs the
// user's consent.
bool EntryWindow::tarihOnayi(const QDate& tarih)
{
    return tarih == QDate::currentDate()
           || scm_onay(QStringLiteral("Dikkat: Bugünün kasa hareketlerinde değilsiniz, dolayısıyla yapacağınız işlem "
                                      "seçili tarihin kasasına yansıyacaktır. Devam edilsin mi?"));
}

// Call this after a successful save: the lock chosen in the window becomes the saved one, the
// picture is redrawn from the two equal states, and the id is kept for goster to return.
void EntryWindow::kaydedildi(qint64 islem)
{
    kilitliKayit_ = kilitli_;
    kilitGoster();
    sonuc_ = islem;
}

int EntryWindow::goster()
{
    d1_->setFocus();
    const int r = exec();
    // A dialog result below 1 returns the stored id, anything else 0. After kaydedildi(57),
    // closing with done(0) returns 57, while kapatClick clears the id and closes with done(1),
    // giving 0.
    return r < 1 ? int(sonuc_) : 0;
}

void EntryWindow::kapatClick()
{
    sonuc_ = 0;
    done(1);
}

void EntryWindow::kilitbutonClick()
{
    // A new entry has no loaded date yet, so the date in the window is used. A false answer ends
    // the click with no redraw and no message. kilitliKayit_ catches up with kilitli_ in
    // kaydedildi.
    if (!bekleyenKilitDegistir(turKodu(), kilitliKayit_, yeniKayit_ ? d1_->tarih() : yuklenenTarih_, kilitli_))
        return;
    kilitGoster();
    bekleyenKilitMesaji(kilitli_, this);
}

void EntryWindow::kilitGoster() { kilitResmiGoster(kilitimage_, this, kilitli_, kilitliKayit_); }

void EntryWindow::kullanicibutonClick()
{
    // The history is looked up by the entry's id, which a new entry does not have yet.
    if (yeniKayit_)
        return;
    islemGecmisiGoster(firma(), islemId_, logTuru_);
}

void EntryWindow::ozelkodbutonClick()
{
    if (kilitliyseUyar())
        return;
    QString kod, tamMetin;
    // Leaving the chooser without a choice keeps the old code and label. Choosing an empty code
    // clears both.
    if (!sec_harozelkod(harOzelKod_, kod, tamMetin))
        return;
    harOzelKod_ = kod;
    ozelKodEtiketAyarla(kod.isEmpty() ? QString() : tamMetin);
}

void EntryWindow::terminalbutonClick()
{
    // With bekleyenKilitTerminali_ set, the lock state in the window decides and a new entry is
    // never stopped; otherwise kilitli() decides.
    if (bekleyenKilitTerminali_ ? kilitli_ && !yeniKayit_ : kilitli()) {
        scm_mesaj_kritikdur(kilitMesaji());
        return;
    }
    // With terminal 7 set, an answer of 12 stores 12, a negative one stores 0 for no terminal, and
    // 0 leaves 7 in place.
    const qint64 secilen = sec_terminal(false, true, terminalId_);
    if (secilen > 0)
        terminalId_ = secilen;
    else if (secilen < 0) // "<Terminal Bağlantısı Yok>"
        terminalId_ = 0;
    terminalGoster();
}

void EntryWindow::ozelKodEtiketAyarla(const QString& metin) { etiketPaneli(ozelkodpanel_, ozelkodlabel_, metin); }

void EntryWindow::ozelKodGoster() { ozelKodEtiketAyarla(ozelKodMetni(firma(), harOzelKod_)); }

void EntryWindow::terminalGoster() { etiketPaneli(terminalpanel_, terminallabel_, terminalMetni(firma(), terminalId_)); }

void EntryWindow::ipucuGoster(const QString& ad, const QString& ipucu)
{
    // The previous hint is hidden first, even when the new text is empty, so an empty text serves
    // to remove a hint.
    core::kisayol_gizle(kisayol_);
    if (!ipucu.isEmpty() && isVisible())
        core::kisayol_goster(kisayol_, alan(ad), this, 0, ipucu, this);
}

// Forwards the command keys from a field's event filter to keyPressEvent. It returns true even if
// F8 finds the delete button unavailable, so the field does not receive that key either.
bool EntryWindow::komutTusu(QKeyEvent* e)
{
    if (e->key() != Qt::Key_F4 && e->key() != Qt::Key_F5 && e->key() != Qt::Key_F8)
        return false;
    keyPressEvent(e);
    return true;
}

// Enter moves on from the named field and Escape moves back; true tells the filter that the key is
// used up.
bool EntryWindow::yuruyusTusu(const QString& ad, const QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        sonrakiAlan(ad);
    else if (e->key() == Qt::Key_Escape)
        oncekiAlan(ad);
    else
        return false;
    return true;
}

// F8 only while the delete button is offered: it is hidden for a new entry and kept disabled on
// a new company cheque.
void EntryWindow::keyPressEvent(QKeyEvent* e)
{
    // isVisibleTo asks whether the button itself is hidden, regardless of whether the window is on
    // screen. Escape is dropped because QDialog would close the window on it, while here it means
    // stepping back a field.
    if (e->key() == Qt::Key_F4)
        kapatClick();
    else if (e->key() == Qt::Key_F5)
        kayitbutonClick();
    else if (e->key() == Qt::Key_F8 && silbuton_->isVisibleTo(this) && silbuton_->isEnabled())
        silbutonClick();
    else if (e->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(e);
}

} // namespace finance
