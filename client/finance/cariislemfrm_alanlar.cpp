// The card fields of the account-transaction window: their widgets, keys (Enter look-up, F2
// list, Ctrl route and F7 for accounts), the pickers with the codes' state and portfolio masks,
// the card displays and the detail buttons with their message when empty.
#include "finance/cariislemfrm.h"
#include "cariislemfrm_kart.h"

#include "finance/transaction_layout.h"

#include "bind_scm.h"
#include "client_context.h"
#include "form_openers.h"
#include "kisayol.h"
#include "u_genel_bakiye.h"
#include "u_genel_bilgi.h"
#include "u_sec_cari.h"
#include "u_sec_cek.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace finance {
namespace {

// The state masks of the cheque and note pickers per code (positions M0..M8, F0..F4).
QString durumMaskesi(const QString& kod)
{
    // Each position of a mask is one state, in the order M0 to M8 and then F0 to F4. The first
    // mask has its 1 at index 10, which is F1; the mask of N8 has it at 1, 6 and 7, which are M1,
    // M6 and M7. The code lists are split at the spaces, so only a whole code matches.
    static const QList<std::pair<const char*, const char*>> maskeler{
        {"N7 K2 K3 N9 Q2 Q3", "00000000001000"}, {"N8 M2 M6 M8 P4 NA Z2 Z6 Z8 P5", "01000011000000"},
        {"M3 Z3", "01000000000000"}, {"M4 M5 Z4 Z5", "00100000000000"}, {"M7 Z7", "00010000000000"}};
    for (const auto& [kodlar, maske] : maskeler)
        if (QString::fromLatin1(kodlar).split(u' ').contains(kod))
            return QString::fromLatin1(maske);
    // A code in no row gets an empty mask, which kartAra hands to the picker as it is.
    return {};
}

// The portfolio mask: bank portfolios for M2/Z2, cash portfolios for M5, M8, Z5, Z8.
QString portfoyMaskesi(const QString& kod)
{
    if (kod == QLatin1String("M2") || kod == QLatin1String("Z2"))
        return QStringLiteral("01");
    if (QStringList{"M5", "M8", "Z5", "Z8"}.contains(kod))
        return QStringLiteral("10");
    // Empty means that the code has no portfolio to choose; kartAra then gives up before it opens
    // a picker.
    return {};
}

// The kind filter for the income/expense picker: 0 for both kinds, also when there is no layout, 1
// for income and 2 for expense.
int gelirGiderTipi(const IslemDuzeni* d)
{
    if (!d || d->gelirGider == GelirGiderTuru::Hepsi)
        return 0;
    return d->gelirGider == GelirGiderTuru::Gelir ? 1 : 2;
}

} // namespace

// Builds one card row and registers it under its field name. The first letter of the name is the
// card's kind and decides which widgets exist; the first two characters prefix the object names,
// so "c1a2" gives "c1panel", "c1a1" and "c1a3". Widgets a kind does not have stay null, and code
// that handles every kind must test for that.
Tcariislemfrm::Kart& Tcariislemfrm::kartEkle(const QString& ad, const QString& etiketMetni, bool bakiyeli, bool detayli)
{
    auto* k = new Kart;
    k->ad = ad;
    k->varsayilanEtiket = etiketMetni;
    k->panel = new QWidget(this);
    k->panel->setObjectName(ad.left(2) + QStringLiteral("panel"));
    k->panel->setFixedHeight(30);
    auto* l = new QHBoxLayout(k->panel);
    l->setContentsMargins(6, 2, 6, 2);
    l->setSpacing(4);
    k->etiket = new QLabel(etiketMetni, k->panel);
    k->etiket->setObjectName(ad.left(2) + QStringLiteral("a1"));
    k->etiket->setFixedWidth(110);
    l->addWidget(k->etiket);
    // Each box joins the layout as it is made, so the order of the calls below is the order on
    // screen.
    const auto kutu = [&](const QString& isim, int genislik, bool yazilir) {
        QLineEdit* e = alanKutusu(k->panel, isim, genislik, !yazilir);
        l->addWidget(e);
        return e;
    };
    k->kod = kutu(ad, 110, true);
    k->kod->installEventFilter(this);
    // A code typed over the chosen card no longer names it: the card is dropped, so that the save
    // asks for one instead of posting the old card. The cheque or note of a stored transaction
    // cannot be changed, so typing there leaves it chosen.
    connect(k->kod, &QLineEdit::textEdited, this, [this, k] {
        // textEdited fires for the user's typing but not for setText, so filling the box from code
        // does not drop the card. One keystroke over a chosen card in a new entry sets its id to 0
        // and clears the displays.
        if (k->id > 0 && (yeniKayit_ || (k->tur() != u'm' && k->tur() != u'z')))
            k->birak();
    });
    k->isim = kutu(ad.left(2) + QStringLiteral("a3"), 0, false);
    const bool ceksenet = ad.startsWith(u'm') || ad.startsWith(u'z');
    if (ceksenet) {
        k->durum = kutu(ad.left(2) + QStringLiteral("a5"), 90, false);
        k->portfoy = kutu(ad.left(2) + QStringLiteral("a6"), 80, false);
    }
    if (bakiyeli) {
        k->bakiye = kutu(ad.left(2) + QStringLiteral("a4"), 100, false);
        k->bakiye->setAlignment(Qt::AlignRight);
    }
    if (ad.startsWith(u'g')) {
        k->ozelKod = new QComboBox(k->panel);
        k->ozelKod->setObjectName(ad.left(2) + QStringLiteral("a4"));
        k->ozelKod->setFixedWidth(120);
        // Stays hidden until kartSec finds special codes for the card or ozelKodSec shows a stored
        // one.
        k->ozelKod->hide();
        k->ozelKod->installEventFilter(this);
        l->addWidget(k->ozelKod);
    }
    if (detayli) {
        k->detay = new QToolButton(k->panel);
        k->detay->setText(QStringLiteral("..."));
        // A click leaves the focus in the field being edited.
        k->detay->setFocusPolicy(Qt::NoFocus);
        l->addWidget(k->detay);
        // The name is captured by value, because the parameter is a reference that may be gone by
        // the time of the click.
        connect(k->detay, &QToolButton::clicked, this, [this, ad] { detayClick(ad); });
    }
    kartlar_.insert(ad, k);
    kartSirasi_ << k;
    return *k;
}

// Makes the card the chosen one and fills its displays by kind. An unknown name or an id of 0 or
// less changes nothing, so the earlier choice stays.
void Tcariislemfrm::kartSec(const QString& ad, qint64 id)
{
    Kart* k = kartlar_.value(ad);
    if (!k || id <= 0)
        return;
    k->id = id;
    switch (k->tur().unicode()) {
    case 'g':
        core::gelirgider_bilgigoster(id, k->kod, k->isim, k->ozelKod);
        // alanTusu reads this visibility to decide whether the focus goes to the combo or to the
        // next field.
        k->ozelKod->setVisible(k->ozelKod->count() > 0);
        break;
    case 'p': core::portfoy_bilgigoster(id, k->kod, k->isim); break;
    case 'm':
    case 'z': {
        const bool cek = k->tur() == u'm';
        (cek ? core::cek_bilgigoster : core::senet_bilgigoster)(id, k->kod, k->isim, k->bakiye, k->durum, k->portfoy);
        core::Tdata2& y = core::ClientContext::current()->data2;
        // The amount and the number are taken over only when the record opens. A note with TUTAR
        // 1000 and KALAN 400 writes 400, while a cheque gives its TUTAR.
        if (cek ? y.cektanimAc(id) : y.senettanimAc(id)) {
            const core::TableQuery& q = cek ? y.cektanim : y.senettanim;
            // A company note never paid in part has no KALAN: its whole amount is open.
            const bool kalanli = !cek && !q.isNull(QStringLiteral("KALAN"));
            tutarYaz(q.number(kalanli ? QStringLiteral("KALAN") : QStringLiteral("TUTAR")));
            e1_->setText(q.text(cek ? QStringLiteral("CEKNO") : QStringLiteral("SENETNO")));
        }
        break;
    }
    default:
        cari_bilgigoster(id, k->kod, k->isim, k->bakiye);
        // Every account-like card chosen overwrites this, so the last one counts.
        // dekontKartiBakiyesi returns it for codes outside its own card table.
        kartBakiye_ = cari_sonbakiye;
    }
}

// Runs the picker of the card's kind and chooses what it returns. From the list the search text is
// empty and bul is false; otherwise the typed text is looked up. True means that a card was
// chosen.
bool Tcariislemfrm::kartAra(const QString& ad, bool listeden)
{
    Kart* k = kartlar_.value(ad);
    const QString metin = listeden ? QString() : k->kod->text();
    const bool bul = !listeden;
    qint64 id = 0;
    switch (k->tur().unicode()) {
    case 'c': id = sec_cari(3, metin, bul, k->id); break;
    case 'n': id = sec_kasa(metin, bul, false, k->id); break;
    case 'b': id = sec_bankahesabi(metin, bul, false, k->id); break;
    case 's': id = sec_pos(metin, bul, false, k->id); break;
    case 'k': id = sec_kredikarti(metin, bul, false, k->id); break;
    case 'g': id = sec_gelirgider(gelirGiderTipi(duzen()), metin, bul, false, k->id); break;
    case 'p':
        if (portfoyMaskesi(tip_).isEmpty())
            return false;
        id = sec_portfoy(portfoyMaskesi(tip_), metin, bul, false, k->id);
        break;
    case 'm':
    case 'z': {
        const qint64 cari = tip_ == QLatin1String("M3") || tip_ == QLatin1String("Z3") ? 0 : teslimCariId_;
        id = (k->tur() == u'm' ? sec_cek : sec_senet)(durumMaskesi(tip_), metin, bul, cari, 0);
        break;
    }
    }
    // Nothing was picked: the card keeps its earlier id and displays.
    if (id <= 0)
        return false;
    kartSec(ad, id);
    return true;
}

// Handles the keys of a card's code field. True means the key is used up, even when it had no
// effect, such as F7 on a card that is not an account.
bool Tcariislemfrm::alanTusu(const QString& ad, QKeyEvent* e)
{
    Kart* k = kartlar_.value(ad);
    core::kisayol_gizle(kisayol_);
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Enter on the number pad carries Qt's keypad modifier; without this mask the comparison with
    // NoModifier below would fail for it.
    const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (e->key() == Qt::Key_Escape) {
        oncekiAlan(ad);
        return true;
    }
    if (!enter && e->key() != Qt::Key_F2 && e->key() != Qt::Key_F7)
        return false; // typing goes to the field itself
    const bool ceksenet = k->tur() == u'm' || k->tur() == u'z';
    // The paper of a stored transaction is fixed: F2 explains why, Enter just moves on and F7 does
    // nothing.
    if (ceksenet && !yeniKayit_) {
        if (e->key() == Qt::Key_F2)
            scm_mesaj_kritikdur(k->tur() == u'm'
                                    ? QStringLiteral("Çek kartı değiştiremezsiniz. Farklı bir çek kartı ile çalışmak istiyorsanız "
                                                     "bu hareketi iptal edin")
                                    : QStringLiteral("Senet kartı değiştiremezsiniz. Farklı bir senet kartı ile çalışmak "
                                                     "istiyorsanız bu hareketi iptal edin"));
        else if (enter)
            sonrakiAlan(ad);
        return true;
    }
    bool secildi = false;
    if (k->tur() == u'c') {
        if (e->key() == Qt::Key_F7) {
            const int yeni = core::caritanim_modalac(2);
            if (yeni > 0)
                kartSec(ad, yeni);
            secildi = yeni > 0;
        } else if (m == Qt::ControlModifier) {
            // Ctrl opens this route with Enter and F2 alike. The comparison is exact, so
            // Ctrl+Shift, like Shift or Alt alone, chooses nothing.
            const qint64 id = sec_cariozelkodagore(3);
            if (id > 0)
                kartSec(ad, id);
            secildi = id > 0;
        } else if (m == Qt::NoModifier) {
            secildi = kartAra(ad, e->key() == Qt::Key_F2);
        }
    } else if (e->key() != Qt::Key_F7) {
        // The other kinds ignore modifiers: Ctrl+Enter looks up just as Enter does.
        secildi = kartAra(ad, e->key() == Qt::Key_F2);
    }
    if (secildi) {
        // The focus moves only after a choice, and stops at the special codes first when the card
        // has them.
        if (k->ozelKod && k->ozelKod->isVisible())
            k->ozelKod->setFocus();
        else
            sonrakiAlan(ad);
    }
    return true;
}

void Tcariislemfrm::detayClick(const QString& ad)
{
    Kart* k = kartlar_.value(ad);
    // The kinds listed here are those of the switch below; a further kind with a detail button
    // needs an entry in both.
    static const QHash<QChar, QString> mesajlar{
        {u'c', QStringLiteral("Cari Hesap Seçili Değil")},      {u'b', QStringLiteral("Banka Hesabı Seçili Değil")},
        {u'n', QStringLiteral("Nakit Kasa Hesabı Seçili Değil")}, {u's', QStringLiteral("Pos Hesap Seçili Değil")},
        {u'k', QStringLiteral("Kredi Kartı Hesabı Seçili Değil")}, {u'm', QStringLiteral("Çek Kartı Seçili Değil")}};
    if (k->id <= 0) {
        scm_mesaj_kritikdur(mesajlar.value(k->tur()));
        k->kod->setFocus();
        return;
    }
    switch (k->tur().unicode()) {
    case 'c': core::caridetay_ac(k->id); break;
    case 'b': core::caridetay_bankaac(k->id); break;
    case 'n': core::caridetay_kasaac(k->id); break;
    case 's': core::caridetay_posac(k->id); break;
    case 'k': core::caridetay_kredikartiac(k->id); break;
    case 'm': core::cekdetay_ac(k->id); break;
    }
}

void cariIslemAcicilariniKaydet(core::OpenerTable& t)
{
    // Makes an opener from a member function. The six methods assigned below share one parameter
    // list, so one template serves them; islemAc and yeniIslemAc take other parameters and have
    // their own lambdas. Each call builds a new window over the active one and destroys it after
    // the result is taken.
    const auto yeni = [](auto uye) {
        return [uye](const QString& kod, qint64 id, double tutar, const QDate& tarih) {
            Tcariislemfrm f(QApplication::activeWindow());
            return (f.*uye)(kod, id, tutar, tarih);
        };
    };
    t.cariislem.islemAc = [](qint64 id) {
        Tcariislemfrm f(QApplication::activeWindow());
        return f.islemAc(id);
    };
    t.cariislem.yeniIslemAc = [](const QString& kod, const QDate& tarih) {
        Tcariislemfrm f(QApplication::activeWindow());
        return f.yeniIslemAc(kod, tarih);
    };
    t.cariislem.yeniIslemAcCari = yeni(&Tcariislemfrm::yeniIslemAcCari);
    t.cariislem.yeniIslemAcCekSenet = yeni(&Tcariislemfrm::yeniIslemAcCekSenet);
    t.cariislem.yeniIslemAcBanka = yeni(&Tcariislemfrm::yeniIslemAcBanka);
    t.cariislem.yeniIslemAcKasa = yeni(&Tcariislemfrm::yeniIslemAcKasa);
    t.cariislem.yeniIslemAcPos = yeni(&Tcariislemfrm::yeniIslemAcPos);
    t.cariislem.yeniIslemAcKrediKarti = yeni(&Tcariislemfrm::yeniIslemAcKrediKarti);
}

} // namespace finance
