// The detail window's actions: a row opened in its own window, the start date, the letter keys
// and the posting menus through the tables of caridetay_islemleri, the statements and letters,
// the card notes through the core's KartNotlari, choosing and stepping the card, and the ledger's
// Enter, letters and double-click. Every other window is reached through an opener.
#include "accounts/caridetayfrm.h"

#include "accounts/caridetay_islemleri.h"
#include "accounts/fixed_reports.h"

#include "bind_msg.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "form_openers.h"
#include "kart_notlari.h"
#include "notlarfrm.h"
#include "u_genel_arama.h"
#include "u_sec_cari.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace accounts {
namespace {

// Used for messages with letters outside ASCII, whose bytes are UTF-8 in the source.
QString u8(const char* t) { return QString::fromUtf8(t); }

core::ClientContext& baglam() { return *core::ClientContext::current(); }
db::Connection& firma() { return baglam().data.FirmaConnection; }

} // namespace

// Opens what the selected row stands for; Enter and a double-click both end here. A row with a
// positive ID is a movement and opens in its own window. A row without one but with a date leads
// to the choice of the start date, and a row with neither does nothing.
void Tcaridetayfrm::satirAc()
{
    const int satir = grid->currentSourceRow();
    if (hareketler_.isEmpty() || satir < 0) {
        scm_mesaj_tamam(QStringLiteral("Giriş Seçilmedi ya da Liste Boş"));
        return;
    }
    const qint64 id = model->value(satir, QStringLiteral("ID")).toLongLong();
    if (id > 0) {
        QPointer<Tcaridetayfrm> ben(this);
        const qint64 yeni = core::carihareket_ac(id, [ben] {
            if (ben)
                ben->detayYenile();
        });
        if (yeni != 0)
            yukleVeGit(yeni);
    } else if (!model->value(satir, QStringLiteral("TARIH")).isNull()) {
        tarihSec();
    }
}

// A cancelled choice gives an invalid date and leaves the ledger as it is. Otherwise the new date
// is kept in baslangic_, which hareketleriYukle hands to the statement.
void Tcaridetayfrm::tarihSec()
{
    const QDate tarih = scm_tarihsecim(u8("Detay İçin Başlangıç Tarihi Belirtin"), baslangic_);
    if (!tarih.isValid())
        return;
    baslangic_ = tarih;
    detayYenile();
}

// Posts by letter: the user picks a code for the letter and kind, and the code decides the opener.
// No message is shown; the ledger is reloaded with the new movement selected.
void Tcaridetayfrm::hareketKisayolu(QChar harf)
{
    if (!kisayolHarfi(harf) || kartId_ == 0)
        return;
    const QString kod = baglam().openers.kasakisayol.hesapTuruKodSec(harf.toUpper(), hesapTuru_);
    if (kod.isEmpty())
        return;
    QPointer<Tcaridetayfrm> ben(this);
    const IslemAcici acici = kodunAcicisi(kod);
    const int id = islemAc(acici, kod, hesapTuru_, kartId_, QDate::currentDate(), [ben] {
        if (ben)
            ben->detayYenile();
    });
    // Invoices are left out because they refresh the ledger through the callback. The pointer is
    // tested first, as this window may have been closed and deleted while the other one was open.
    if (ben && acici != IslemAcici::Fatura && id >= 1)
        yukleVeGit(id);
}

// Posts from a menu item, whose opener can differ by account kind. Unlike the letter path it
// confirms the saving with a message and keeps the row selected before, instead of going to the
// new movement.
void Tcaridetayfrm::ogeAc(const IslemOgesi& oge)
{
    QPointer<Tcaridetayfrm> ben(this);
    const IslemAcici acici = oge.aciciFor(hesapTuru_);
    const int id = islemAc(acici, oge.kod, hesapTuru_, kartId_, QDate::currentDate(), [ben] {
        if (ben)
            ben->detayYenile();
    });
    if (!ben || acici == IslemAcici::Fatura || id <= 0)
        return;
    scm_mesaj2_tamam(QStringLiteral("Yeni Cari Hareket Kaydedildi"), kayitMesajiSuresi(oge.kod, hesapTuru_), this);
    detayYenile();
}

void Tcaridetayfrm::mektupYazdir(int hangisi)
{
    const QDate tarih = scm_tarihsecim(u8("Mütabakat Tarihi Seçin"), QDate::currentDate());
    if (!tarih.isValid())
        return;
    auto& h = baglam().openers.carihesap;
    // Holds a reference to one of three print openers: 0 and 1 are the two reconciliation letters,
    // and any other value the warning letter. The numbers come from the order of the menu entries.
    auto& yazici = hangisi == 0 ? h.mutabakatYazdir : hangisi == 1 ? h.mutabakat2Yazdir : h.ihtarnameYazdir;
    yazici(kartId_, 0, altHesaplar_ ? 1 : 0, tarih);
}

// For kind 1 the sub-account choice is passed on, as 1 or -1. Other kinds use a report that counts
// kinds from 0, so kind 3 is passed as 2, and the itemised option has no effect there.
void Tcaridetayfrm::ekstre(bool kalemAyrintili)
{
    if (hesapTuru_ == 1) {
        const int secim = altHesaplar_ ? 1 : -1;
        sabitrapor_cariekstre(kartId_, kalemAyrintili, secim, secim, this);
    } else {
        sabitrapor_hesapekstre(kartId_, hesapTuru_ - 1, this);
    }
}

void Tcaridetayfrm::notlariOku()
{
    // A note that cannot be read leaves the page empty and shut: the text of the card shown
    // before, or an empty one saved over the unread rows, would be stored under this card.
    notKartId_ = 0;
    notMemo->clear();
    // Clearing the box fires textChanged, which marks the note as changed; the flag is put back so
    // that an untouched page does not ask about saving. The same is done after the text is filled
    // in below.
    notDegisti_ = false;
    scm_bekleme_goster();
    try {
        notMemo->setPlainText(core::KartNotlari(firma()).oku(1, kartId_).join(u'\n'));
        notDegisti_ = false;
        // Set only after a complete read. notKaydet compares this ID with the shown card and
        // refuses to save when they differ.
        notKartId_ = kartId_;
    } catch (const core::DbError& e) {
        scm_bekleme_kapat();
        notSayfasiAcik(false);
        scm_mesaj_kritikdur(e.message());
        return;
    }
    scm_bekleme_kapat();
    notSayfasiAcik(true);
}

// Looks up the card's address and sets it as recipient before the mail window opens. If the query
// fails, the window is not opened at all.
void Tcaridetayfrm::epostaGonder()
{
    db::Dataset adres;
    if (!firma().query(QStringLiteral("SELECT EPOSTA from chtanim where ID=?"), adres, {kartId_})) {
        scm_mesaj_kritikdur(firma().lastError());
        return;
    }
    msg_ayar_SMTP_alici(adres.text(QStringLiteral("EPOSTA")));
    msg_ac_mailgonder();
}

void Tcaridetayfrm::notSayfasiAcik(bool acik)
{
    notMemo->setEnabled(acik);
    notKaydetButon->setEnabled(acik);
}

void Tcaridetayfrm::notKaydet()
{
    // An empty window has no card: its rows would go under ID 0, where no card reads them.
    if (kartId_ == 0) {
        scm_mesaj_kritikdur(u8("Hiçbir Cari Kart Seçilmedi"));
        return;
    }
    if (notKartId_ != kartId_)
        return; // the page holds no note read for this card
    const QString metin = notMemo->toPlainText();
    // Splitting an empty text would give one empty line, so an emptied note is passed as a list
    // with no lines. "a" and "b" on two lines give two entries.
    const QStringList satirlar = metin.isEmpty() ? QStringList() : metin.split(u'\n');
    db::Connection& c = firma();
    // The time comes from the database server, so entries from different computers follow one
    // clock. The local time serves only as the default value.
    const QDateTime simdi =
        db::Dataset::toDateTime(c.scalar(QStringLiteral("SELECT ") + c.dialect().now(), {}, QDateTime::currentDateTime()));
    scm_bekleme_goster();
    try {
        // The first argument must be the same as in notlariOku, or the saved note would not be
        // found again. An error leaves notDegisti_ set, so closing the window still asks about the
        // text.
        core::KartNotlari(c).kaydet(1, kartId_, satirlar, baglam().login().kullanici(), simdi);
    } catch (const core::DbError& e) {
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(e.message());
        return;
    }
    scm_bekleme_kapat();
    notDegisti_ = false;
    scm_mesaj2_tamam(QStringLiteral("Cari Kart Notu Kaydedildi"), 1, this);
}

// Lets the user choose a card of the current kind, with the shown card passed along. A result of 0
// means nothing was chosen and the present card stays.
void Tcaridetayfrm::kartSec(const QString& filtre)
{
    qint64 id = 0;
    switch (hesapTuru_) {
    case 2: id = sec_kasa(filtre, false, false, kartId_); break;
    case 3: id = sec_bankahesabi(filtre, false, false, kartId_); break;
    case 4: id = sec_pos(filtre, false, false, kartId_); break;
    case 5: id = sec_kredikarti(filtre, false, false, kartId_); break;
    default: id = sec_cari(3, filtre, false, kartId_); break;
    }
    if (id != 0)
        kartYukle(id);
}

// Steps to the neighbouring card in the table of the current kind. An ID of 0 means there is none:
// with a card shown this is the end of the list, and without one no card was found at all.
void Tcaridetayfrm::kartAdim(bool ileri)
{
    const QString& tablo = hesapTuruMetinleri(hesapTuru_).kartTablosu;
    const bool bos = kartId_ == 0;
    const qint64 id = ileri ? core::kart_sonraki(tablo, bos, kartId_) : core::kart_onceki(tablo, bos, kartId_);
    if (id != 0) {
        kartYukle(id);
        return;
    }
    const QString metin = bos ? u8("Kart bulunamadı")
                              : ileri ? u8("Bu ileriye doğru son kart") : u8("Bu geriye doğru son kart");
    scm_mesaj2_tamam(metin, 2, this);
}

namespace {

// The shortcut letter of a key press (upper or lower case, no Ctrl or Alt); null for other keys.
QChar kisayolTusu(const QKeyEvent* k)
{
    const QString metin = k->text();
    const bool duz = k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::ShiftModifier;
    // The length test comes before at(0), because keys such as Shift or F5 give an empty text. The
    // key's text is used rather than its code, so both n and N are accepted.
    return duz && metin.size() == 1 && kisayolHarfi(metin.at(0)) ? metin.at(0) : QChar();
}

} // namespace

// Handles double-clicks on the viewport and Enter or shortcut letters on the grid. Returning true
// stops the event there, so the grid does not also act on it; everything else goes on as usual.
bool Tcaridetayfrm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == grid->viewport() && olay->type() == QEvent::MouseButtonDblClick) {
        satirAc();
        return true;
    }
    if (nesne == grid && olay->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(olay);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            satirAc();
            return true;
        }
        if (const QChar harf = kisayolTusu(k); !harf.isNull()) {
            harfTusu(harf);
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

void Tcaridetayfrm::closeEvent(QCloseEvent* olay)
{
    // Ignoring the event keeps the window open and so prevents its deletion. The question is asked
    // only when the note has unsaved changes.
    if (notDegisti_ && !core::Tnotlarfrm::degisiklikOnayi()) {
        olay->ignore();
        return;
    }
    QWidget::closeEvent(olay);
}

// Catches shortcut letters that the focused widget did not use itself. Letters typed into the code
// box or the note are consumed there and do not arrive here.
void Tcaridetayfrm::keyPressEvent(QKeyEvent* olay)
{
    if (const QChar harf = kisayolTusu(olay); !harf.isNull()) {
        harfTusu(harf);
        return;
    }
    QWidget::keyPressEvent(olay);
}

// Common end of both key paths. A letter that belongs to a button's menu opens that menu;
// otherwise the letter goes to the code choice.
void Tcaridetayfrm::harfTusu(QChar harf)
{
    const int b = harfinButonu(harf, hesapTuru_);
    if (b < 0) {
        hareketKisayolu(harf);
        return;
    }
    // The menu path needs its own test for a card, as hareketKisayolu makes that test only for the
    // other path.
    if (kartId_ == 0)
        return;
    QPushButton* buton = islemButonlari.at(b);
    // Placed at the button's lower left corner, since with a key press the mouse pointer may be
    // anywhere.
    islemMenuleri.at(b)->popup(buton->mapToGlobal(QPoint(0, buton->height())));
}

} // namespace accounts
