// The account-transaction window: its widgets, the layout per code, the walk, the entries and
// the save of a new transaction. The card fields' keys and pickers are in cariislemfrm_alanlar.cpp.
#include "finance/cariislemfrm.h"
#include "cariislemfrm_kart.h"

#include "finance/transaction_codes.h"
#include "finance/transaction_layout.h"
#include "finance/transaction_loader.h"

#include "alana_gir.h"
#include "bind_scm.h"
#include "client_context.h"
#include "field_binding.h"
#include "kisayol.h"
#include "tarih_girisi.h"
#include "u_genel_bakiye.h"
#include "u_genel_bilgi.h"
#include "u_genel_evrakno.h"
#include "u_yetki.h"

#include "db/connection.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace finance {
namespace {

// Runs one reusable window for account transactions, in which the code tip_ decides the visible
// card panels, their captions and the keyboard order. kur() builds the panels once; an opening
// function then resets the fields through yeniHazirla or fills them from the database through
// yukle, and returns what goster() gives. Both paths set tip_ and yeniKayit_ before baslikAyarla,
// because the layout is chosen by them, and write cards and amount after it, because it clears the
// cards. girdi() gathers the fields back into a TransactionInput. Enter and Esc move along the
// list made by yurume().
constexpr int kKartYuksekligi = 28;
constexpr int kIslemLogTuru = 152;

core::ClientContext& baglam() { return *core::ClientContext::current(); }

// Makes a named strip of fixed height with a horizontal layout. etiket and kutu add to that
// layout, and kur() casts it to QHBoxLayout to append a stretch, so the layout type must not
// change.
QWidget* satir(QWidget* ebeveyn, const QString& ad, int yukseklik)
{
    auto* w = new QWidget(ebeveyn);
    w->setObjectName(ad);
    w->setFixedHeight(yukseklik);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(6, 2, 6, 2);
    l->setSpacing(4);
    return w;
}

QLabel* etiket(QWidget* w, const QString& metin, int genislik = 110)
{
    auto* l = new QLabel(metin, w);
    l->setFixedWidth(genislik);
    w->layout()->addWidget(l);
    return l;
}

QLineEdit* kutu(QWidget* w, const QString& ad, int genislik)
{
    QLineEdit* e = alanKutusu(w, ad, genislik, false);
    w->layout()->addWidget(e);
    return e;
}

} // namespace

// A pending lock of a loaded transaction already closes its terminal.
Tcariislemfrm::Tcariislemfrm(QWidget* parent) : EntryWindow(kIslemLogTuru, true, parent)
{
    setObjectName(QStringLiteral("cariislemfrm"));
    setWindowTitle(QStringLiteral("Cari İşlem"));
    kur();
}

// The Kart records are freed through kartSirasi_ alone. kartlar_ is a lookup by field name and is
// not deleted as well.
Tcariislemfrm::~Tcariislemfrm() { qDeleteAll(kartSirasi_); }

// Builds the widgets once, before any code is known. The header panel must stay first in the
// vertical layout, because panelAyarla inserts the visible panels from position 1.
void Tcariislemfrm::kur()
{
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    genelpanel_ = new QWidget(this);
    genelpanel_->setObjectName(QStringLiteral("genelpanel"));
    genelpanel_->setFixedHeight(64);
    auto* g = new QVBoxLayout(genelpanel_);
    g->setContentsMargins(6, 4, 6, 4);
    htip_ = baslikEtiketi({}, genelpanel_);
    g->addWidget(htip_);
    auto* baslik = satir(genelpanel_, QStringLiteral("tarihsatiri"), 28);
    etiket(baslik, QStringLiteral("Tarih"), 40);
    d1_ = new core::TarihGirisi(baslik); // a short date is completed on leaving it
    d1_->setObjectName(QStringLiteral("d1"));
    d1_->setFixedWidth(100);
    baslik->layout()->addWidget(d1_);
    etiket(baslik, QStringLiteral("Evrak No"), 60);
    e1_ = kutu(baslik, QStringLiteral("e1"), 140);
    e1_->setMaxLength(100);
    static_cast<QHBoxLayout*>(baslik->layout())->addStretch();
    baslik->layout()->addWidget(kilitResmiKur(baslik));
    g->addWidget(baslik);
    dikey->addWidget(genelpanel_);

    // The names are keys, not just labels: yukle, girdi and eventFilter look cards up by them, and
    // several places build a name from two letters plus "a2". Some lookups use the result without
    // a null test, so a renamed or dropped card must be changed there too.
    kartEkle(QStringLiteral("n1a2"), QStringLiteral("Kasa Kartı 1"), true, true);
    kartEkle(QStringLiteral("n2a2"), QStringLiteral("Kasa Kartı 2"), true, true);
    kartEkle(QStringLiteral("c1a2"), QStringLiteral("Cari Hesap 1"), true, true);
    kartEkle(QStringLiteral("c2a2"), QStringLiteral("Cari Hesap 2"), true, true);
    kartEkle(QStringLiteral("b1a2"), QStringLiteral("Banka Hesabı 1"), true, true);
    kartEkle(QStringLiteral("b2a2"), QStringLiteral("Banka Hesabı 2"), true, true);
    kartEkle(QStringLiteral("g1a2"), QStringLiteral("Gelir Kartı"), false, false);
    kartEkle(QStringLiteral("g2a2"), QStringLiteral("Gelir Kartı"), false, false);
    kartEkle(QStringLiteral("m1a2"), QStringLiteral("Çek"), true, true);
    kartEkle(QStringLiteral("z1a2"), QStringLiteral("Senet"), true, false);
    kartEkle(QStringLiteral("p1a2"), QStringLiteral("Portföy Hesabı"), false, false);
    kartEkle(QStringLiteral("s1a2"), QStringLiteral("Pos Hesabı"), true, true);
    kartEkle(QStringLiteral("k1a2"), QStringLiteral("Kredi Kartı Hesabı"), true, true);
    for (Kart* k : kartSirasi_)
        dikey->addWidget(k->panel);

    dekontpanel_ = satir(this, QStringLiteral("dekontpanel"), kKartYuksekligi + 2);
    etiket(dekontpanel_, QStringLiteral("İşlem Tipi"));
    dcom_ = new QComboBox(dekontpanel_);
    dcom_->setObjectName(QStringLiteral("dcom"));
    // The order of the items matters: girdi() casts the index to DekontTarafi and yukle sets the
    // index from that value.
    dcom_->addItems({QStringLiteral("Hesap Borçlandırma"), QStringLiteral("Hesap Alacaklandırma")});
    dcom_->installEventFilter(this);
    dekontpanel_->layout()->addWidget(dcom_);
    SpeedButton12_ = new QPushButton(QStringLiteral("Bakiye Belirle"), dekontpanel_);
    SpeedButton12_->setObjectName(QStringLiteral("SpeedButton12"));
    // Without a focus policy, a click on the button leaves the focus in the field where the user
    // was.
    SpeedButton12_->setFocusPolicy(Qt::NoFocus);
    dekontpanel_->layout()->addWidget(SpeedButton12_);
    connect(SpeedButton12_, &QPushButton::clicked, this, &Tcariislemfrm::SpeedButton12Click);
    static_cast<QHBoxLayout*>(dekontpanel_->layout())->addStretch();
    dikey->addWidget(dekontpanel_);

    tutarpanel_ = new QWidget(this);
    tutarpanel_->setObjectName(QStringLiteral("tutarpanel"));
    tutarpanel_->setFixedHeight(64);
    auto* t = new QVBoxLayout(tutarpanel_);
    t->setContentsMargins(0, 2, 0, 2);
    auto* aciklama = satir(tutarpanel_, QStringLiteral("aciklamasatiri"), 28);
    etiket(aciklama, QStringLiteral("Açıklama"));
    a1_ = kutu(aciklama, QStringLiteral("a1"), 0);
    a1_->setMaxLength(255);
    t->addWidget(aciklama);
    auto* tutar = satir(tutarpanel_, QStringLiteral("tutarsatiri"), 28);
    etiket(tutar, QStringLiteral("Tutar"));
    d8_ = kutu(tutar, QStringLiteral("d8"), 140);
    d8_->setAlignment(Qt::AlignRight);
    btnnakitsay_ = new QPushButton(QStringLiteral("Nakit Say"), tutar);
    btnnakitsay_->setObjectName(QStringLiteral("btnnakitsay"));
    tutar->layout()->addWidget(btnnakitsay_);
    static_cast<QHBoxLayout*>(tutar->layout())->addStretch();
    t->addWidget(tutar);
    dikey->addWidget(tutarpanel_);
    connect(btnnakitsay_, &QPushButton::clicked, this, &Tcariislemfrm::btnnakitsayClick);
    // Changing the amount makes an earlier cash count stale, so the count is dropped. The signal
    // also fires when code sets the text, which is why tutarYaziliyor_ can hold this off and why
    // yukle and btnnakitsayClick store the count after the amount.
    connect(d8_, &QLineEdit::textChanged, this, [this] {
        if (!tutarYaziliyor_)
            nakitSayimTemizle();
    });

    panel2_ = satir(this, QStringLiteral("Panel2"), 40);
    // The tool buttons of the bottom bar, each on its own panel, then the commands.
    const auto panelEkle = [this](const QString& ad) {
        auto* kap = new QWidget(panel2_);
        kap->setObjectName(ad + QStringLiteral("panel"));
        auto* l = new QHBoxLayout(kap);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(2);
        panel2_->layout()->addWidget(kap);
        return kap;
    };
    const auto buton = [](QWidget* kap, const QString& ad, const QString& metin) {
        auto* b = new QPushButton(metin, kap);
        b->setObjectName(ad);
        kap->layout()->addWidget(b);
        return b;
    };
    const auto aracButonu = [](QWidget* kap, const QString& ad, const QString& ipucu, const QString& metin) {
        auto* b = new QToolButton(kap);
        b->setObjectName(ad);
        b->setText(metin);
        b->setToolTip(ipucu);
        b->setFixedSize(22, 22);
        kap->layout()->addWidget(b);
        return b;
    };
    const auto etiketEkle = [](QWidget* kap, const QString& ad) {
        auto* l = new QLabel(kap);
        l->setObjectName(ad);
        kap->layout()->addWidget(l);
        return l;
    };
    kilitbutonpanel_ = panelEkle(QStringLiteral("kilitbuton"));
    QToolButton* kilitbuton =
        aracButonu(kilitbutonpanel_, QStringLiteral("kilitbuton"), QStringLiteral("Evrak Kilidi"), QStringLiteral("K"));
    kullanicibutonpanel_ = panelEkle(QStringLiteral("kullanicibuton"));
    QToolButton* kullanicibuton = aracButonu(kullanicibutonpanel_, QStringLiteral("kullanicibuton"),
                                             QStringLiteral("Hareket Geçmişi"), QStringLiteral("G"));
    ozelkodpanel_ = panelEkle(QStringLiteral("ozelkodbuton"));
    QToolButton* ozelkodbuton = aracButonu(ozelkodpanel_, QStringLiteral("ozelkodbuton"),
                                           QStringLiteral("Hareket Özel Kodu"), QStringLiteral("Ö"));
    ozelkodlabel_ = etiketEkle(ozelkodpanel_, QStringLiteral("ozelkodlabel"));
    terminalpanel_ = panelEkle(QStringLiteral("terminalbuton"));
    QToolButton* terminalbuton = aracButonu(terminalpanel_, QStringLiteral("terminalbuton"),
                                            QStringLiteral("Terminal / Plasiyer Bağlantısı"), QStringLiteral("T"));
    terminallabel_ = etiketEkle(terminalpanel_, QStringLiteral("terminallabel"));
    static_cast<QHBoxLayout*>(panel2_->layout())->addStretch();
    kapat_ = buton(panelEkle(QStringLiteral("kapat")), QStringLiteral("kapat"), QStringLiteral("Kapat [F4]"));
    yazdirpanel_ = panelEkle(QStringLiteral("yazdirbuton"));
    QPushButton* yazdirbuton = buton(yazdirpanel_, QStringLiteral("yazdirbuton"), QStringLiteral("Yazdır"));
    QToolButton* dizayn =
        aracButonu(yazdirpanel_, QStringLiteral("btn_yazdirdizayn"), QStringLiteral("Makbuz Dizaynı"), QStringLiteral("..."));
    connect(yazdirbuton, &QPushButton::clicked, this, &Tcariislemfrm::yazdirbutonClick);
    connect(dizayn, &QToolButton::clicked, this, &Tcariislemfrm::btn_yazdirdizaynClick);
    silpanel_ = panelEkle(QStringLiteral("silbuton"));
    silbuton_ = buton(silpanel_, QStringLiteral("silbuton"), QStringLiteral("Sil [F8]"));
    kayitbuton_ = buton(panelEkle(QStringLiteral("kayitbuton")), QStringLiteral("kayitbuton"), QStringLiteral("Kaydet [F5]"));
    dikey->addWidget(panel2_);
    dikey->addStretch();
    // The commands are bound last, when the buttons of the bottom bar have been created.
    komutlariBagla();
    altCubuguBagla(kilitbuton, kullanicibuton, ozelkodbuton, terminalbuton);

    // The list type is spelled out because d1_ has another pointer type than the line edits, and a
    // plain braced list would not compile. The filter gives these fields their hints and their
    // Enter and Esc steps; dcom_ got it earlier.
    for (QWidget* w : std::initializer_list<QWidget*>{d1_, e1_, a1_, d8_})
        w->installEventFilter(this);
    setFixedWidth(760); // room for the bottom bar with both its special-code and terminal labels
}

// Null for a code that has no layout, so callers test the result before using it.
const IslemDuzeni* Tcariislemfrm::duzen() const { return islemDuzeni(tip_); }

// A card name leads to its code box; any other name is searched among the child widgets and may
// give null.
QWidget* Tcariislemfrm::alan(const QString& ad) const
{
    if (Kart* k = kartlar_.value(ad))
        return k->kod;
    return findChild<QWidget*>(ad);
}

// The widget that gets the focus when the walk reaches a field. A card with a visible special-code
// box is entered there first, not in its code box. isVisibleTo also answers correctly while the
// window itself is not on screen yet.
QWidget* Tcariislemfrm::odak(const QString& ad) const
{
    if (Kart* k = kartlar_.value(ad); k && k->ozelKod && k->ozelKod->isVisibleTo(this))
        return k->ozelKod;
    return alan(ad);
}

// Knows the cards and "dcom"; any other name gives null. panelAyarla uses the result unchecked, so
// a layout may list only those names.
QWidget* Tcariislemfrm::panel(const QString& ad) const
{
    if (ad == QLatin1String("dcom"))
        return dekontpanel_;
    Kart* k = kartlar_.value(ad);
    return k ? k->panel : nullptr;
}

// Single cash desk: the firm's active desks counted; one of them is preset and hidden.
bool Tcariislemfrm::tekKasaBul()
{
    db::Dataset q = baglam().data.FirmaConnection.query(
        QStringLiteral("SELECT MAX(ch.ID) as ID,COUNT(ch.ID) KASACOUNT from chtanim ch where ch.CHMUSTERITIP='Kasa' "
                       "and (ch.AKTIF=1)"));
    q.first();
    // Without GROUP BY the query returns one row even when there is no desk. MAX(ID) is the wanted
    // desk only if the count is 1: with desks 5 and 9 it gives 9, which is thrown away and the id
    // becomes 0.
    tekKasa_ = q.integer(QStringLiteral("KASACOUNT")) == 1;
    tekKasaId_ = tekKasa_ ? q.integer(QStringLiteral("ID")) : 0;
    return tekKasa_;
}

// Brings the window to the plain state of the current code: cards emptied and hidden, default
// captions back, then the layout applied. Values written before this call are lost for the cards,
// so callers fill them afterwards. A code without a layout returns early, with no card panel shown
// and the height unchanged.
void Tcariislemfrm::panelAyarla()
{
    const IslemDuzeni* d = duzen();
    silpanel_->setVisible(!yeniKayit_);
    yazdirpanel_->setVisible(!makbuzBaslikVer(tip_).isEmpty());
    for (Kart* k : kartSirasi_) {
        k->panel->hide();
        k->etiket->setText(k->varsayilanEtiket);
        k->temizle();
    }
    dekontpanel_->hide();
    dcom_->setCurrentIndex(0);
    d8_->setReadOnly(d && d->tutarSaltOkunur);
    if (!d)
        return;
    // NB also looks for a single desk, even if its layout does not set tekKasaKodu. The caption
    // change below follows the flag alone.
    const bool kasali = d->tekKasaKodu || tip_ == QLatin1String("NB");
    if (kasali)
        tekKasaBul();
    // With several desks to choose from and a single desk field in use, the caption loses its
    // number.
    if (d->tekKasaKodu && !tekKasa_)
        kartlar_.value(QStringLiteral("n1a2"))->etiket->setText(QStringLiteral("Kasa Kartı"));
    if (kasali && tekKasa_)
        kartSec(QStringLiteral("n1a2"), tekKasaId_);
    // The first two letters of the caption's name pick the card, so a name starting with "c1"
    // changes the caption of c1a2. This comes after the defaults and the desk caption, so the
    // layout's own text wins.
    for (const Etiket& e : d->etiketler)
        if (Kart* k = kartlar_.value(e.alan.left(2) + QStringLiteral("a2")))
            k->etiket->setText(e.metin);
    // The visible panels in the layout's order, directly under the header.
    auto* dikey = static_cast<QVBoxLayout*>(layout());
    // Position 0 is the header, so the panels start at 1. The fixed parts give 64 + 64 + 40 + 29 =
    // 197 pixels; if the voucher panel of 30 is the one shown panel, the window becomes 227 high.
    int yer = 1, yukseklik = genelpanel_->height() + tutarpanel_->height() + panel2_->height() + 29;
    for (const QString& p : d->gorunenPaneller(tekKasa_)) {
        QWidget* w = panel(p);
        // Taking the panel out before inserting it moves it instead of listing it twice. The shown
        // panels thus fill positions 1, 2, 3 and so on, and the hidden ones slide behind them.
        dikey->removeWidget(w);
        dikey->insertWidget(yer++, w);
        w->show();
        yukseklik += w->height();
    }
    setFixedHeight(yukseklik);
    // Centres the window vertically and leaves its horizontal place alone. On 1040 usable pixels a
    // height of 227 gives y = 406.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move(x(), (ekran->availableGeometry().height() - yukseklik) / 2);
}

// Applies the layout, then the title. An unknown code or an empty title leaves the previous title
// text standing.
void Tcariislemfrm::baslikAyarla()
{
    panelAyarla();
    if (const IslemKodu* k = islemKodu(tip_); k && !k->baslik.isEmpty())
        htip_->setText(k->baslik);
}

QStringList Tcariislemfrm::yurume() const
{
    QStringList y{QStringLiteral("d1"), QStringLiteral("e1")};
    // The layout is told whether the desk field is hidden. The panel itself is asked, not
    // tekKasa_, because yukle may show the desk although the firm has a single active one.
    if (const IslemDuzeni* d = duzen())
        y << d->yurumeSirasi(!panel(QStringLiteral("n1a2"))->isVisibleTo(this));
    return y << QStringLiteral("a1") << QStringLiteral("d8");
}

// Enter in the amount, the last stop of the walk, starts the save. A name that is not in the walk
// gives index -1 and nothing moves.
void Tcariislemfrm::sonrakiAlan(const QString& ad)
{
    core::kisayol_gizle(kisayol_);
    const QStringList y = yurume();
    const qsizetype i = y.indexOf(ad);
    if (ad == QLatin1String("d8")) {
        kayitbutonClick();
        return;
    }
    if (i >= 0 && i + 1 < y.size())
        core::alanaGir(odak(y.at(i + 1)));
}

// The way back for Esc. In the date, the first stop, it closes the window; a name outside the walk
// has no effect.
void Tcariislemfrm::oncekiAlan(const QString& ad)
{
    core::kisayol_gizle(kisayol_);
    if (ad == QLatin1String("d1")) {
        kapatClick();
        return;
    }
    QStringList y = yurume();
    // N0: Esc in the voucher side goes to the document number even with the desk shown.
    if (tip_ == QLatin1String("N0") && ad == QLatin1String("dcom")) {
        core::alanaGir(e1_);
        return;
    }
    const qsizetype i = y.indexOf(ad);
    if (i > 0)
        core::alanaGir(odak(y.at(i - 1)));
}

// Sends each key to one handler, and the order of the tests sets the priority: the calculator key
// in the amount, the command keys, the cards, the special-code boxes, the document number, then
// the plain walk. Returning true swallows the key; focus events only switch the hint and are
// passed on.
bool Tcariislemfrm::eventFilter(QObject* nesne, QEvent* olay)
{
    const QString ad = nesne->objectName();
    if (olay->type() == QEvent::FocusIn)
        ipucuGoster(ad, ipucu(ad));
    else if (olay->type() == QEvent::FocusOut)
        core::kisayol_gizle(kisayol_);
    if (olay->type() != QEvent::KeyPress)
        return QDialog::eventFilter(nesne, olay);
    auto* e = static_cast<QKeyEvent*>(olay);
    if (ad == QLatin1String("d8") && e->key() == Qt::Key_H && e->modifiers() == Qt::ControlModifier) {
        core::hesapmakinesi_ac(true, d8_);
        return true;
    }
    // Command keys are tried before the field's own keys, so they work the same wherever the focus
    // is.
    if (komutTusu(e))
        return true;
    if (kartlar_.contains(ad))
        return alanTusu(ad, e) || QDialog::eventFilter(nesne, olay);
    // The line special-code combos: Esc back to their card, Enter on past the group.
    if (ad == QLatin1String("g1a4") || ad == QLatin1String("g2a4")) {
        const QString kart = ad.left(2) + QStringLiteral("a2");
        // The code box is focused directly because odak() would prefer the card's visible
        // special-code box. For Enter the card's name is passed on, since g1a4 and g2a4 are not
        // stops of the walk themselves.
        if (e->key() == Qt::Key_Escape)
            alan(kart)->setFocus();
        else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            sonrakiAlan(kart);
        else
            return QDialog::eventFilter(nesne, olay);
        return true;
    }
    // Both keys end here for every code, although e1Tusu acts only for codes starting with N.
    if (ad == QLatin1String("e1") && (e->key() == Qt::Key_F2 || e->key() == Qt::Key_F6)) {
        e1Tusu(e);
        return true;
    }
    return yuruyusTusu(ad, e) || QDialog::eventFilter(nesne, olay);
}

// The key hints of the field that took the focus.
QString Tcariislemfrm::ipucu(const QString& ad) const
{
    if (ad == QLatin1String("c1a2") || ad == QLatin1String("c2a2"))
        return QStringLiteral("Enter/Kodu Bul|F2/Listeden Seç|F7/Yeni Cari Kart");
    if (kartlar_.contains(ad) && !ad.startsWith(u'm') && !ad.startsWith(u'z'))
        return QStringLiteral("Enter/Kodu Bul|F2/Listeden Seç");
    if (ad == QLatin1String("e1") && tip_.startsWith(u'N') && !e1_->text().isEmpty())
        return QStringLiteral("F2/Seriden Evrak Numarası Getir|F6/Seri Numarasını Bu Sistem İçin Özel Takip Et/İptal");
    return {};
}

// A save without a terminal link: the restriction of the login decides ("X" or "1" pass, "2"
// asks, any other value needs another user's approval).
bool Tcariislemfrm::terminalKisitlamaKontrol() const
{
    // With a terminal linked the right-hand side is skipped, so the user is not asked or sent for
    // approval without need.
    return terminalId_ > 0 || core::yetki_kisitlamakontrol(QStringLiteral("KISITLAMA_TERMINALBAGLANTIZORUNLU"));
}

void Tcariislemfrm::e1Tusu(QKeyEvent* e)
{
    if (!tip_.startsWith(u'N'))
        return;
    // A series file that cannot be read, or a failed query, is said and leaves e1 as typed.
    try {
        // F6 switches between the private and the shared series first and then fetches a number,
        // so the number already comes from the series now in force. If the switch fails, the error
        // is shown and e1 keeps its text. F2 just fetches a number.
        if (e->key() == Qt::Key_F6) {
            bool ozel = false;
            QString hata;
            if (!ozelSeriDegistir(ozel, hata)) {
                scm_mesaj_kritikdur(QStringLiteral("HATA:") + hata);
                return;
            }
            e1_->setText(core::evrakno_cariyeni(tip_, e1_->text()));
            scm_mesaj2_tamam(ozel ? QStringLiteral("Evrak Serisi Sistem için Özel Takip Ediliyor")
                                  : QStringLiteral("Evrak Serisi Ortak Numaradan Takip Ediliyor"),
                             2, this);
            return;
        }
        e1_->setText(core::evrakno_cariyeni(tip_, e1_->text()));
    } catch (const std::exception& x) {
        scm_mesaj_kritikdur(QString::fromUtf8(x.what()));
    }
}

// F6: the code's private series file removed when it exists, else made with "FF000001"; `ozel`
// tells which it is now. False with `hata` when the file could not be removed or written.
bool Tcariislemfrm::ozelSeriDegistir(bool& ozel, QString& hata)
{
    QFile dosya(core::evrakno_caridosyasi(tip_));
    if (dosya.exists()) {
        ozel = false;
        if (dosya.remove())
            return true;
        hata = QStringLiteral("%1 silinemedi").arg(dosya.fileName());
        return false;
    }
    ozel = true;
    if (QDir().mkpath(QFileInfo(dosya).absolutePath()) && dosya.open(QIODevice::WriteOnly | QIODevice::Text)
        && dosya.write("FF000001\r\n") > 0) {
        // Written bytes may still sit in the buffer, so a successful write() proves little.
        // close() flushes them, and error() afterwards shows whether that worked.
        dosya.close();
        if (dosya.error() == QFileDevice::NoError)
            return true;
    }
    // The error text is taken before remove(), which can replace it. The partial file must go
    // because the mere existence of the file marks the series as private.
    hata = QStringLiteral("%1: %2").arg(dosya.fileName(), dosya.errorString());
    dosya.remove();
    return false;
}

// Turns the reused window into an empty entry for the given code. Lock, special code and terminal
// link of the previous transaction are reset, and the history button is hidden because nothing is
// stored yet. Callers set their card and amount after this, as both are cleared here.
void Tcariislemfrm::yeniHazirla(const QString& kod, const QDate& tarih, bool numaraAl)
{
    harOzelKod_.clear();
    terminalId_ = 0;
    kilitli_ = kilitliKayit_ = false;
    kilitGoster();
    ozelKodGoster();
    terminalGoster();
    kullanicibutonpanel_->hide();
    for (QWidget* p : {kilitbutonpanel_, ozelkodpanel_, terminalpanel_})
        p->show();
    tip_ = kod;
    yeniKayit_ = true;
    islemId_ = 0;
    baslikAyarla();
    d1_->setTarih(tarih);
    // A number is fetched only when the caller wants one and the code starts with N; otherwise the
    // field is left empty.
    e1_->setText(numaraAl && kod.startsWith(u'N') ? core::evrakno_carisonraki(kod) : QString());
    a1_->clear();
    tutarYaz(0);
    sonuc_ = 0;
}

// Opens the whole transaction from any one of its rows: the row gives ISLEMID, and the loader
// reads the rest. On false, an empty yuklemeHatasi_ means the transaction was not found and a
// filled one carries the database error; islemAc chooses its message by that. The fields of the
// window are untouched until the load has succeeded.
bool Tcariislemfrm::yukle(qint64 hareketId)
{
    db::Connection& c = baglam().data.FirmaConnection;
    yuklemeHatasi_.clear();
    db::Dataset satir;
    if (!c.query(QStringLiteral("SELECT ISLEMID FROM carihareket WHERE ID=?"), satir, {hareketId})) {
        yuklemeHatasi_ = c.lastError();
        return false;
    }
    satir.first();
    // A missing row becomes transaction id 0 and still goes through the loader, so both kinds of
    // "not found" end at the same test.
    const qint64 islemId = satir.isEmpty() ? 0 : satir.integer(QStringLiteral("ISLEMID"));
    TransactionLoader yukleyici(c);
    const YuklenenIslem y = yukleyici.islemYukle(islemId);
    yuklemeHatasi_ = yukleyici.hata();
    if (!y.bulundu)
        return false;
    // Code and record state come before baslikAyarla, which uses them to choose the panels and to
    // show the delete button.
    tip_ = y.girdi.kod;
    yuklenen_ = y.girdi;
    yeniKayit_ = false;
    islemId_ = islemId;
    baslikAyarla();
    const TransactionInput& g = y.girdi;
    terminalId_ = g.terminalId;
    harOzelKod_ = g.harOzelKod;
    kilitli_ = kilitliKayit_ = g.kilitli;
    kilitGoster();
    ozelKodGoster();
    terminalGoster();
    for (QWidget* p : {kullanicibutonpanel_, kilitbutonpanel_, ozelkodpanel_, terminalpanel_})
        p->show();
    // The stored desk is kept: with a single active desk that is another one, the field shows.
    const bool kasaGizli = !panel(QStringLiteral("n1a2"))->isVisibleTo(this);
    const std::pair<const char*, qint64> kartlar[] = {
        {"c1a2", g.cari1}, {"c2a2", g.cari2}, {"n1a2", g.kasa1}, {"n2a2", g.kasa2}, {"b1a2", g.banka1},
        {"b2a2", g.banka2}, {"g1a2", g.gelirGider1}, {"g2a2", g.gelirGider2}, {"m1a2", g.cek}, {"z1a2", g.senet},
        {"p1a2", g.portfoy}, {"s1a2", g.pos}, {"k1a2", g.krediKarti}};
    // An id of 0 means the transaction has no such card, and the field stays as panelAyarla left
    // it.
    for (const auto& [ad, id] : kartlar)
        if (id > 0)
            kartSec(QString::fromLatin1(ad), id);
    // Example: desk 3 is the only active one and therefore hidden, but the transaction was stored
    // on desk 7. The panel is shown, the window grows by its height, and yurume() then counts the
    // desk as visible.
    if (kasaGizli && g.kasa1 > 0 && g.kasa1 != tekKasaId_) {
        panel(QStringLiteral("n1a2"))->show();
        setFixedHeight(height() + panel(QStringLiteral("n1a2"))->height());
    }
    // The card balance is the one of the code's own card, shown last (the desk only when shown).
    if (const IslemDuzeni* d = duzen(); d && !d->bakiyeAlani.isEmpty() && panel(d->bakiyeAlani)->isVisibleTo(this))
        kartSec(d->bakiyeAlani, kartlar_.value(d->bakiyeAlani)->id);
    // Set after kartSec and only when the card has a special-code box and a code was stored; for
    // an empty code the box is left alone.
    if (Kart* k = kartlar_.value(QStringLiteral("g1a2")); k->ozelKod && !g.kalemOzelKod1.isEmpty())
        k->ozelKodSec(g.kalemOzelKod1);
    if (Kart* k = kartlar_.value(QStringLiteral("g2a2")); k->ozelKod && !g.kalemOzelKod2.isEmpty())
        k->ozelKodSec(g.kalemOzelKod2);
    // The voucher side has a meaning only for codes whose amount is taken from debit plus credit;
    // for the others the index stays 0.
    if (const IslemDuzeni* d = duzen(); d && d->tutarKaynagi == TutarKaynagi::BorcArtiAlacak)
        dcom_->setCurrentIndex(int(g.dekontTarafi));
    tutarYaz(g.tutar);
    d1_->setTarih(g.tarih);
    e1_->setText(g.evrakNo);
    a1_->setText(g.aciklama);
    yuklenenTarih_ = g.tarih;
    nakit_ = g.nakit; // after the amount, which clears the count
    sonuc_ = 0;
    return true;
}

void Tcariislemfrm::tutarYaz(double tutar)
{
    d8_->setText(core::FieldBindings::tutarMetni(tutar));
}

// The counterpart of yukle: what that function spreads over the fields is collected here. A new
// field has to be added in both, with the same pairing of card and member, such as s1a2 with pos
// and k1a2 with krediKarti.
TransactionInput Tcariislemfrm::girdi() const
{
    TransactionInput g;
    g.kod = tip_;
    g.tarih = d1_->tarih();
    g.evrakNo = e1_->text();
    g.aciklama = a1_->text();
    // A text that is not a number is refused by the amount check with its message.
    g.tutar = core::sayiCoz(d8_->text(), 2).value_or(0.0);
    g.dekontTarafi = DekontTarafi(dcom_->currentIndex());
    const auto id = [this](const char* ad) { return kartlar_.value(QString::fromLatin1(ad))->id; };
    g.cari1 = id("c1a2"), g.cari2 = id("c2a2"), g.kasa1 = id("n1a2"), g.kasa2 = id("n2a2");
    g.banka1 = id("b1a2"), g.banka2 = id("b2a2"), g.pos = id("s1a2"), g.krediKarti = id("k1a2");
    g.gelirGider1 = id("g1a2"), g.gelirGider2 = id("g2a2"), g.portfoy = id("p1a2"), g.cek = id("m1a2");
    g.senet = id("z1a2");
    g.kalemOzelKod1 = kartlar_.value(QStringLiteral("g1a2"))->ozelKodMetni();
    g.kalemOzelKod2 = kartlar_.value(QStringLiteral("g2a2"))->ozelKodMetni();
    g.harOzelKod = harOzelKod_;
    g.terminalId = terminalId_;
    g.kilitli = kilitli_;
    g.nakit = nakit_;
    return g;
}

// Passes the current count to the counting window as "name=count" lines, one per denomination, and
// takes over the total and the new count. A negative total means no count was made and changes
// nothing; a total of 0 is accepted.
void Tcariislemfrm::btnnakitsayClick()
{
    QStringList satirlar;
    for (int i = 0; i < CashCount::kAdet; ++i)
        satirlar << CashCount::adlar()[i] + u'=' + QString::number(nakit_.sayilar[i]);
    const double toplam = scm_nakitgiris_ac(satirlar);
    if (toplam < 0)
        return;
    // An amount that cannot be typed (a whole cheque's or note's) is not changed by a count
    // either: a count of another total is not used.
    const double tutar = core::sayiCoz(d8_->text(), 2).value_or(0.0);
    // The totals are compared as whole hundredths, because doubles rarely match exactly: 0.1 + 0.2
    // and 0.3 differ as doubles, but both round to 30.
    if (d8_->isReadOnly() && std::llround(toplam * 100) != std::llround(tutar * 100)) {
        scm_mesaj_kritikdur(QStringLiteral("Sayılan tutar %1, işlemin tutarı %2: bu işlemde tutar değiştirilemez, "
                                           "sayım kullanılmadı")
                                .arg(core::FieldBindings::tutarMetni(toplam), core::FieldBindings::tutarMetni(tutar)));
        return;
    }
    // The amount goes first: writing it can clear nakit_ through the textChanged handler, so the
    // new count is stored at the end.
    tutarYaz(toplam);
    // Starts from an empty count, so a denomination missing from the result does not keep its old
    // number. The result lines come without the closing '/', which is added before each is read.
    CashCount yeni;
    if (auto sonuc = scm_ver_nakitgirissonuc())
        for (const QString& s : *sonuc)
            yeni.nakitDagilimOku(s + u'/');
    nakit_ = yeni;
}

// Replaces Turkish letters by their plain Latin ones, so "Şişli" becomes "Sisli". The two strings
// are matched by position and must keep equal length; a letter added to one needs its partner at
// the same place in the other.
QString Tcariislemfrm::turkceKarakterDuzelt(const QString& metin)
{
    static const QString kaynak = QStringLiteral("ÇçĞğÜüÖöİıŞş"), hedef = QStringLiteral("CcGgUuOoIiSs");
    QString t = metin;
    for (qsizetype i = 0; i < kaynak.size(); ++i)
        t.replace(kaynak.at(i), hedef.at(i));
    return t;
}

int Tcariislemfrm::islemAc(qint64 hareketId)
{
    // A row that is not part of a transaction (no ISLEMID leg 1) says so rather than open nothing;
    // a database that could not be read says its error, not that the row is gone.
    if (!yukle(hareketId)) {
        scm_mesaj_kritikdur(yuklemeHatasi_.isEmpty() ? QStringLiteral("Giriş seçilmedi, kayıt bulunamadı ya da liste boş")
                                                     : yuklemeHatasi_);
        return 0;
    }
    return goster();
}

// The date is approved before anything else, so a refusal returns 0 and leaves the window as it
// was. This opening asks for a document number, while the ones with a preset card or amount leave
// it empty.
int Tcariislemfrm::yeniIslemAc(const QString& kod, const QDate& tarih)
{
    if (!tarihOnayi(tarih))
        return 0;
    yeniHazirla(kod, tarih, true);
    return goster();
}

// The account is kept in teslimCariId_ and not put into a card field, so the user does not see it
// selected. The amount is written after yeniHazirla, which sets it to 0.
int Tcariislemfrm::yeniIslemAcCekSenet(const QString& kod, qint64 chId, double tutar, const QDate& tarih)
{
    yeniHazirla(kod, tarih, false);
    teslimCariId_ = chId;
    tutarYaz(tutar);
    return goster();
}

// The preset entries: the card in its field, its balance kept, the amount given.
int Tcariislemfrm::kartliAc(const QString& kod, const QString& alanAdi, qint64 id, double tutar, const QDate& tarih)
{
    yeniHazirla(kod, tarih, false);
    // The card has to be chosen after yeniHazirla, whose layout step empties every card.
    kartSec(alanAdi, id);
    tutarYaz(tutar);
    return goster();
}

// This and the four functions after it differ only in the field that receives the id: the first
// card of each kind. The id must belong to that kind of card.
int Tcariislemfrm::yeniIslemAcCari(const QString& kod, qint64 id, double tutar, const QDate& tarih)
{
    return kartliAc(kod, QStringLiteral("c1a2"), id, tutar, tarih);
}
int Tcariislemfrm::yeniIslemAcBanka(const QString& kod, qint64 id, double tutar, const QDate& tarih)
{
    return kartliAc(kod, QStringLiteral("b1a2"), id, tutar, tarih);
}
int Tcariislemfrm::yeniIslemAcKasa(const QString& kod, qint64 id, double tutar, const QDate& tarih)
{
    return kartliAc(kod, QStringLiteral("n1a2"), id, tutar, tarih);
}
int Tcariislemfrm::yeniIslemAcPos(const QString& kod, qint64 id, double tutar, const QDate& tarih)
{
    return kartliAc(kod, QStringLiteral("s1a2"), id, tutar, tarih);
}
int Tcariislemfrm::yeniIslemAcKrediKarti(const QString& kod, qint64 id, double tutar, const QDate& tarih)
{
    return kartliAc(kod, QStringLiteral("k1a2"), id, tutar, tarih);
}

} // namespace finance
