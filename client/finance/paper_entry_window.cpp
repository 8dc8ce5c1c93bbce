// The customer cheque and note entry windows: the walk and pickers, the entries, the save and
// delete over PaperEntry, and the opener entries. The widgets are in paper_entry_widgets.cpp.
#include "finance/paper_entry_window.h"

#include "finance/cektanim3frm.h"
#include "finance/senet_baskisi.h"

#include "alana_gir.h"
#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "field_binding.h"
#include "form_openers.h"
#include "kisayol.h"
#include "opener_table.h"
#include "tarih_girisi.h"
#include "u_genel_bakiye.h"
#include "u_genel_bilgi.h"
#include "u_genel_evrakno.h"
#include "u_sec_cari.h"
#include "u_sec_cek.h"

#include "db/connection.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace finance {
namespace {

// Dereferenced without a check, so a client context must be current before a window reads,
// proposes or saves.
core::ClientContext& baglam() { return *core::ClientContext::current(); }
// The main Return key and the keypad Enter arrive as different key codes, so both are tested.
bool enter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

} // namespace

// Prints by the stored card's id, which yeniHazirla sets to 0 and yukle fills.
void PaperEntryWindow::yazdirbutonClick() { senetYazdir(kartId_, this); }

// Finds the field by object name in the walk of this paper kind and enters the one after it. The
// amount is the exception: leaving it forward saves. A name outside the walk gives index -1 and
// nothing moves.
void PaperEntryWindow::sonrakiAlan(const QString& ad)
{
    if (ad == QLatin1String("d8")) {
        kayitbutonClick();
        return;
    }
    const QStringList y = kagitYurumesi(tur_);
    const qsizetype i = y.indexOf(ad);
    if (i >= 0 && i + 1 < y.size())
        core::alanaGir(alan(y.at(i + 1)));
}

// The mirror of sonrakiAlan: going back from the date closes the window, and elsewhere the
// previous field of the walk is entered.
void PaperEntryWindow::oncekiAlan(const QString& ad)
{
    if (ad == QLatin1String("d1")) {
        kapatClick();
        return;
    }
    const QStringList y = kagitYurumesi(tur_);
    const qsizetype i = y.indexOf(ad);
    if (i > 0)
        core::alanaGir(alan(y.at(i - 1)));
}

// Installed by kur on the fields of the walk. Focus changes only show or hide the key hint, while
// a key press is offered in turn to the window commands, the card pickers, the register number
// proposal and the walk, and the first taker consumes it.
bool PaperEntryWindow::eventFilter(QObject* nesne, QEvent* olay)
{
    const QString ad = nesne->objectName();
    if (olay->type() == QEvent::FocusIn) {
        static const QHash<QString, QString> ipuclari{{"c1", "Enter/Kodu Bul|F2/Listeden Seç"},
                                                     {"e1", "Enter/Kodu Bul|F2/Listeden Seç"},
                                                     {"p1", "Enter/Kodu Bul|F2/Listeden Seç"},
                                                     {"r1", "F9/Takip Eden Kayıt Numarasını Getir"}};
        // A field without an entry in the table passes an empty hint text.
        ipucuGoster(ad, ipuclari.value(ad));
    } else if (olay->type() == QEvent::FocusOut) {
        core::kisayol_gizle(kisayol_);
    }
    if (olay->type() != QEvent::KeyPress)
        return QDialog::eventFilter(nesne, olay);
    auto* e = static_cast<QKeyEvent*>(olay);
    core::kisayol_gizle(kisayol_);
    // The pickers come before the walk because both may want Enter: on a code field it has to look
    // the code up, and kartSec then moves the focus itself.
    if (komutTusu(e) || kartTusu(ad, e))
        return true;
    // Replaces whatever stands in the field with a newly asked number, the same proposal a new
    // entry starts with.
    if (ad == QLatin1String("r1") && e->key() == Qt::Key_F9) {
        r1_->setText(QString::number(giris().kayitNoOner()));
        return true;
    }
    return yuruyusTusu(ad, e) || QDialog::eventFilter(nesne, olay);
}

// The pickers of the card fields: F2 lists, Enter looks the typed code up.
bool PaperEntryWindow::kartTusu(const QString& ad, QKeyEvent* e)
{
    // F2 counts only without modifiers. The two keys share the calls below: listing passes an
    // empty text and false, a lookup passes the typed code and true.
    const bool liste = e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier;
    if (!liste && !enter(e))
        return false;
    qint64 id = 0;
    if (ad == QLatin1String("c1"))
        id = sec_cari(3, liste ? QString() : c1_->text(), !liste, 0);
    else if (ad == QLatin1String("p1"))
        id = sec_portfoy(QStringLiteral("10"), liste ? QString() : p1_->text(), !liste, false, 0);
    else if (ad == QLatin1String("e1"))
        id = sec_banka(liste ? QString() : e1_->text(), !liste, 0);
    else
        return false;
    if (id > 0)
        kartSec(ad, id);
    // Consumed even when nothing was chosen, so after a cancelled list or an unknown code the
    // focus stays in the field instead of walking on.
    return true;
}

// Takes a chosen card: keeps its id, fills its fields and moves to the next field to type in. The
// id is what girdi saves for the account and portfolio; their texts are only shown.
void PaperEntryWindow::kartSec(const QString& ad, qint64 id)
{
    if (id <= 0)
        return;
    if (ad == QLatin1String("c1")) {
        cari_ = id;
        cari_bilgigoster(id, c1_, c2_, c3_);
        // Only for a new customer cheque: on a stored one the proposal would overwrite the bank it
        // was saved with.
        if (yeniKayit_ && tur_.banka && !tur_.firma) // the customer's last cheque proposes its bank
            bankaOnerisi(giris().sonCekBankasi(id));
        // The firm's own paper has no r1 field, so its walk goes straight to the portfolio.
        core::alanaGir(tur_.firma ? p1_ : r1_); // a proposal there is typed over, as along the walk
    } else if (ad == QLatin1String("p1")) {
        portfoy_ = id;
        core::portfoy_bilgigoster(id, p1_, p2_);
        // Company cheques go on to the bank, company notes to the number and customer paper to the
        // endorsement box. The cast gives the two branches, a line edit and a combo box, one
        // common pointer type.
        core::alanaGir(tur_.firma ? static_cast<QWidget*>(tur_.banka ? e1_ : s1_) : cirolu_);
    } else if (ad == QLatin1String("e1") && e1_) {
        banka_ = id;
        core::banka_bilgigoster(id, e1_, e2_);
        core::alanaGir(e3_);
    }
}

// Builds a new PaperEntry on each call. Its error text belongs to that object, so save and delete
// keep one in a local and read hata() from the same one that failed.
PaperEntry PaperEntryWindow::giris() const
{
    core::ClientContext& c = baglam();
    return PaperEntry(c.data2, c.data.FirmaConnection, tur_);
}

// Collects the form into one record. Fields the kind lacks have no widget, so they are given as 0,
// false or empty; the bank texts are read only for cheques, the one kind that has them.
PaperEntryInput PaperEntryWindow::girdi() const
{
    PaperEntryInput g;
    g.tarih = d1_->tarih();
    g.vadeTarih = s3_->tarih();
    g.valor = s4_->tarih();
    g.cari = cari_, g.portfoy = portfoy_, g.banka = tur_.banka ? banka_ : 0;
    if (tur_.banka) {
        g.bankaIsim = e2_->text();
        g.sube = e3_->text();
        g.hesapNo = s2_->text();
    }
    g.no = s1_->text();
    g.borclu = borclu_ ? borclu_->text() : QString();
    g.aciklama = a1_->text();
    g.cirolu = cirolu_ && cirolu_->currentIndex() == 1;
    // An unreadable number becomes 0 here, which is why kayitbutonClick refuses such text before
    // it calls this.
    g.kayitNo = r1_ ? core::sayiCoz(r1_->text()).value_or(0) : 0;
    // To the cent, as the amount columns keep it: a third decimal stayed in SQLite unseen and
    // was rounded away by PostgreSQL. Not a number: refused as an invalid amount.
    g.tutar = core::sayiCoz(d8_->text(), 2).value_or(0);
    g.harOzelKod = harOzelKod_;
    g.terminalId = terminalId_;
    g.kilitli = kilitli_;
    return g;
}

// Returns the window to an empty entry: ids and lock first, then the fields, then the defaults and
// proposals, and last the buttons and labels that depend on them.
void PaperEntryWindow::yeniHazirla(const QDate& tarih)
{
    yeniKayit_ = true;
    islemId_ = kartId_ = sonuc_ = 0;
    cari_ = portfoy_ = banka_ = terminalId_ = 0;
    harOzelKod_.clear();
    kilitli_ = kilitliKayit_ = false;
    // Must come before the dates and proposals below, since it reaches the line edits of the whole
    // window and would wipe them.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    d1_->setTarih(tarih);
    s3_->setTarih(tarih);
    s4_->setTarih(tarih);
    if (cirolu_)
        cirolu_->setCurrentIndex(0);
    if (r1_)
        r1_->setText(QString::number(giris().kayitNoOner()));
    // Only notes get a number proposed; a cheque's number stays empty for typing.
    if (!tur_.banka)
        s1_->setText(core::tumunuAl(s1_, core::evrakno_carisonraki(tur_.kod)));
    // History, detail and delete need a stored record, and a new entry has none yet; yukle shows
    // them again.
    kullanicibuton_->hide();
    cekdetay_->hide();
    silbuton_->setVisible(tur_.firma && tur_.banka); // the company cheque's stays, disabled
    silbuton_->setEnabled(false);
    if (tur_.firma)
        firmaOnerisi();
    ozelKodGoster();
    terminalGoster();
    kilitGoster();
}

// Fills the window from a stored movement. When none is found it returns before touching any field
// or id.
bool PaperEntryWindow::yukle(qint64 hareketId)
{
    const YuklenenKagit y = giris().yukle(hareketId);
    if (!y.bulundu)
        return false;
    yeniKayit_ = false;
    // Two ids are kept: the movement's is what a correction is saved under, the card's serves
    // delete, detail, print and the check for later movements.
    islemId_ = y.islemId;
    kartId_ = y.kartId;
    sonuc_ = 0;
    // Kept whole so that hareketliKisit can put the stored account, portfolio and amount back.
    yuklenen_ = y.girdi;
    const PaperEntryInput& g = y.girdi;
    harOzelKod_ = g.harOzelKod;
    // kilitli_ is the state that will be saved, while kilitliKayit_ remembers the state as loaded;
    // the correction receives both.
    kilitli_ = kilitliKayit_ = g.kilitli;
    terminalId_ = g.terminalId;
    d1_->setTarih(g.tarih);
    yuklenenTarih_ = g.tarih;
    a1_->setText(g.aciklama);
    d8_->setText(core::FieldBindings::tutarMetni(g.tutar));
    cari_ = g.cari;
    cari_bilgigoster(g.cari, c1_, c2_, c3_);
    if (tur_.banka && g.banka > 0) {
        banka_ = g.banka;
        core::banka_bilgigoster(g.banka, e1_, e2_);
        e3_->setText(core::tumunuAl(e3_, g.sube));
        s2_->setText(core::tumunuAl(s2_, g.hesapNo));
    }
    portfoy_ = g.portfoy;
    core::portfoy_bilgigoster(g.portfoy, p1_, p2_);
    if (r1_)
        r1_->setText(QString::number(g.kayitNo));
    if (cirolu_)
        cirolu_->setCurrentIndex(g.cirolu ? 1 : 0);
    if (borclu_)
        borclu_->setText(core::tumunuAl(borclu_, g.borclu));
    s1_->setText(core::tumunuAl(s1_, g.no));
    s3_->setTarih(g.vadeTarih);
    s4_->setTarih(g.valor);
    kullanicibuton_->show();
    cekdetay_->setVisible(tur_.banka); // a note has no detail view
    silbuton_->show();
    silbuton_->setEnabled(true);
    ozelKodGoster();
    terminalGoster();
    kilitGoster();
    return true;
}

int PaperEntryWindow::yeniIslemAc(const QDate& tarih)
{
    if (!tarihOnayi(tarih))
        return 0;
    yeniHazirla(tarih);
    return goster();
}

// A new entry prepared by the caller. The due date also serves as the value date, and a negative
// amount opens as zero, so -250 shows 0. These are set after yeniHazirla, which would clear them.
int PaperEntryWindow::yeniIslemAcCari(qint64 chId, double tutar, const QDate& vadeTarih, const QDate& tarih)
{
    if (!tarihOnayi(tarih))
        return 0;
    yeniHazirla(tarih);
    s3_->setTarih(vadeTarih);
    s4_->setTarih(vadeTarih);
    d8_->setText(core::FieldBindings::tutarMetni(tutar < 0 ? 0 : tutar));
    if (chId > 0) {
        cari_ = chId;
        cari_bilgigoster(chId, c1_, c2_, c3_);
    }
    return goster();
}

// A movement that is not found gives 0 and no window is shown.
int PaperEntryWindow::islemAc(qint64 hareketId) { return yukle(hareketId) ? goster() : 0; }

// A card that moved after its entry keeps its account, portfolio and amount: the message once,
// the stored values back in their fields and those fields closed, so nothing typed is dropped
// unseen.
void PaperEntryWindow::hareketliKisit()
{
    // The flag is tested first, so after the one warning later saves neither ask the database nor
    // repeat the message.
    if (hareketUyarisi_ || !giris().hareketGormus(kartId_))
        return;
    hareketUyarisi_ = true;
    scm_mesaj_tamam(tur_.hareketMesaji);
    // The id has to go back along with the texts, because girdi reads cari_ and not the code
    // shown. The amount has no such id and is read from its field.
    cari_ = yuklenen_.cari;
    cari_bilgigoster(cari_, c1_, c2_, c3_);
    portfoy_ = yuklenen_.portfoy;
    core::portfoy_bilgigoster(portfoy_, p1_, p2_);
    d8_->setText(core::FieldBindings::tutarMetni(yuklenen_.tutar));
    for (QLineEdit* e : {c1_, p1_, d8_})
        e->setReadOnly(true);
}

// Saves in a fixed order: lock, dates, right and cheque number question, register number, text
// lengths, the entry's own check, then the limits of a moved card. Each refusal returns with the
// window open and the typed values kept.
void PaperEntryWindow::kayitbutonClick()
{
    if (kilitliyseUyar())
        return;
    if (!tarihleriTamamla())
        return;
    try {
        if (!kayitHakki() || !numaraSorusu())
            return;
        // A register number with a letter in it is refused: read as 0 it would be stored so. Its
        // column holds whole numbers, so a fraction is refused too instead of being cut.
        if (const std::optional<double> no = r1_ ? core::sayiCoz(r1_->text()) : 0.0; !no || *no != std::trunc(*no)) {
            // An empty optional means the text was no number, a filled one that it had a fraction,
            // such as twelve and a half. r1_ exists here, since a window without it tests 0.0,
            // which passes.
            scm_mesaj_kritikdur(QString::fromUtf8(no ? core::kTamSayiOlmali : core::kGecersizSayi));
            r1_->setFocus();
            return;
        }
        if (!metinlerSigiyor())
            return;
        PaperEntry p = giris();
        // An empty message means accepted; otherwise the second value names the field that gets
        // the focus, if this kind has it.
        const auto [mesaj, alanAdi] = p.kontrolEt(girdi());
        if (!mesaj.isEmpty()) {
            scm_mesaj_kritikdur(mesaj);
            if (QWidget* w = alan(alanAdi))
                w->setFocus();
            return;
        }
        if (!yeniKayit_)
            hareketliKisit();
        // Read again instead of reusing the checked record, because hareketliKisit may just have
        // restored stored values: on a moved card 900 typed over a stored 750 is saved as 750.
        const PaperEntryInput g = girdi();
        // A new save returns its id and a correction only success, which is turned into the
        // existing id or 0, so one test below covers both.
        const qint64 islem = yeniKayit_ ? p.yeniKaydet(g) : (p.duzeltKaydet(islemId_, g, kilitliKayit_) ? islemId_ : 0);
        if (islem <= 0) {
            scm_mesaj_kritikdur(p.hata());
            return;
        }
        kaydedildi(islem);
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    done(-1);
}

// Stops at the first date that is refused. It runs before girdi, which reads the same three dates.
bool PaperEntryWindow::tarihleriTamamla()
{
    for (core::TarihGirisi* t : {d1_, s3_, s4_})
        if (!t->tamamlaVeyaReddet())
            return false;
    return true;
}

// The firm's last issued paper of the kind proposes its portfolio and, for a cheque, its bank.
void PaperEntryWindow::firmaOnerisi()
{
    // Without an earlier paper the fields stay empty. Code and name come with the proposal, so no
    // card lookup is made.
    const BankaOnerisi o = giris().sonFirmaKagidi();
    if (!o.var)
        return;
    portfoy_ = o.portfoy;
    p1_->setText(o.portfoyKod);
    p2_->setText(o.portfoyIsim);
    if (tur_.banka)
        bankaOnerisi(o);
}

// A proposed bank with its branch and IBAN, when there is one.
void PaperEntryWindow::bankaOnerisi(const BankaOnerisi& o)
{
    if (!o.var)
        return;
    // The id is set together with its texts. setText does not raise textEdited, so the handler
    // that drops a card when its code is typed over does not reset it.
    banka_ = o.banka;
    e1_->setText(o.kod);
    e2_->setText(o.isim);
    e3_->setText(core::tumunuAl(e3_, o.sube));
    s2_->setText(core::tumunuAl(s2_, o.hesapNo));
}

// A company cheque numbered like another one's main row asks before it is saved; "Hayır" goes
// back to the number.
bool PaperEntryWindow::numaraSorusu()
{
    // Reads as a chain of exemptions: notes, customer paper and a blank number pass without a
    // question, and only a numbered company cheque reaches numaraSor.
    return !tur_.firma || !tur_.banka || s1_->text().trimmed().isEmpty() || numaraSor(s1_);
}

// Asks once for the deletion and a second time when the card has moved since its entry, as those
// later movements go with it.
void PaperEntryWindow::silbutonClick()
{
    const bool cek = tur_.tur == KagitTuru::Cek;
    if (!silmeHakki()
        || !scm_onay(cek ? QStringLiteral("Çek kartı ve hareketleri silinecek, onaylıyor musunuz?")
                         : QStringLiteral("Senet kartı ve hareketleri silinecek, onaylıyor musunuz?")))
        return;
    PaperEntry p = giris();
    const bool hareketli = p.hareketGormus(kartId_);
    if (hareketli
        && !scm_onay(cek ? QStringLiteral("Çek kartı girişinden sonra başka hareketler de görmüş. Devam ederseniz bu "
                                          "hareketler de silinecek. Onaylıyor musunuz?")
                         : QStringLiteral("Senet kartı girişinden sonra başka hareketler de görmüş. Devam ederseniz bu "
                                          "hareketler de silinecek. Onaylıyor musunuz?")))
        return;
    // Passes on whether later movements were found, which by this point the user has agreed to
    // lose.
    if (!p.sil(kartId_, hareketli)) {
        if (!p.hata().isEmpty()) // a refused right showed its own message
            scm_mesaj_kritikdur(p.hata());
        return;
    }
    sonuc_ = -1;
    done(-1);
}

void PaperEntryWindow::cariDetayClick()
{
    // Typing over the code resets cari_, so this also triggers when the field shows a code that
    // was not looked up yet.
    if (cari_ <= 0) {
        scm_mesaj_kritikdur(QStringLiteral("Cari Hesap Seçili Değil"));
        c1_->setFocus();
        return;
    }
    core::caridetay_ac(cari_);
}

// The cheque detail view of a stored cheque; a note has no detail view, so its button does nothing.
void PaperEntryWindow::cekdetayClick()
{
    if (tur_.tur == KagitTuru::Cek && kartId_ > 0)
        core::cekdetay_ac(kartId_);
}

// The kind is looked up by its code and dereferenced at once, so M1 must be a known kind. The
// empty third argument makes the window title serve as the heading too.
Tcektanim2frm::Tcektanim2frm(QWidget* parent)
    : PaperEntryWindow(*kagitGirisi(QStringLiteral("M1")), QStringLiteral("Müşteri Çeki Girişi"), {}, parent)
{
}

Tsenettanim2frm::Tsenettanim2frm(QWidget* parent)
    : PaperEntryWindow(*kagitGirisi(QStringLiteral("Z1")), QStringLiteral("Müşteri Senet Girişi"), {}, parent)
{
}

namespace {

// Fills the three openers of one window class. W needs a constructor taking the parent and the
// three opening methods. Each call builds its own window and destroys it on return, so flags such
// as hareketUyarisi_ do not carry over to the next opening.
template <typename W>
void kaydet(core::CekSenetPenceresi& p)
{
    p.yeniIslemAc = [](const QDate& tarih) {
        W w(QApplication::activeWindow());
        return w.yeniIslemAc(tarih);
    };
    p.yeniIslemAcCari = [](qint64 chId, double tutar, const QDate& vade, const QDate& tarih) {
        W w(QApplication::activeWindow());
        return w.yeniIslemAcCari(chId, tutar, vade, tarih);
    };
    p.islemAc = [](qint64 hareketId) {
        W w(QApplication::activeWindow());
        return w.islemAc(hareketId);
    };
}

} // namespace

// Enters the four windows into the opener table, through which callers can open them without
// knowing their classes.
void kagitGirisAcicilariniKaydet(core::OpenerTable& tablo)
{
    kaydet<Tcektanim2frm>(tablo.cektanim2);
    kaydet<Tsenettanim2frm>(tablo.senettanim2);
    kaydet<Tcektanim3frm>(tablo.cektanim3);
    kaydet<Tsenettanim3frm>(tablo.senettanim3);
}

} // namespace finance
