// The detail window's widgets and their binding: the ledger through LedgerStatement and the
// balance bar through detayBakiyeleriOku. What its rows, menus, letters and buttons open is in
// caridetayfrm_eylemler.cpp.
#include "accounts/caridetayfrm.h"

#include "accounts/account_map.h"
#include "accounts/caridetay_islemleri.h"
#include "accounts/detay_bakiyeleri.h"
#include "accounts/fixed_reports.h"
#include "accounts/ledger_statement.h"

#include "bind_lgn.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "duz_mesaj.h"
#include "form_openers.h"
#include "formliste.h"
#include "hareket_tipi_rengi.h"
#include "menu_dugmesi.h"
#include "notlarfrm.h"
#include "u_genel_arama.h"
#include "u_genel_bakiye.h"
#include "u_genel_bilgi.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "grid/number_width.h"
#include "grid/text_width.h"
#include "text/cp1254.h"
#include "text/save_file.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace accounts {
namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

// Dereferences the current context directly, so one must exist before a detail window is created
// or used.
core::ClientContext& baglam() { return *core::ClientContext::current(); }
db::Connection& firma() { return baglam().data.FirmaConnection; }

// Describes one ledger column. Amount columns also get two decimals and thousands separators; the
// other columns keep the defaults of ColumnDef.
grid::ColumnDef sutun(const char* alan, const char* baslik, int genislik, bool kalin, bool tutar = false)
{
    grid::ColumnDef c;
    c.field = QLatin1String(alan);
    c.caption = u8(baslik);
    c.width = genislik;
    c.bold = kalin;
    if (tutar) {
        c.decimals = 2;
        c.thousands = true;
    }
    return c;
}

// Positions in the list built by ledgerSutunlari, used as indexes for captions, widths, colours
// and sums. A column added or moved there must be added or moved here too, or these settings land
// on the wrong column.
enum Sutun { kTarih, kAltHesap, kAciklama, kKod, kIslemTipi, kEvrakNo, kBorc, kAlacak, kBorcBakiye, kAlacakBakiye };

// These widths are lower limits: hareketleriYukle widens the columns to fit the loaded rows but
// never goes below them.
constexpr int kTarihSutunEni = 85;
constexpr int kIslemTipiSutunEni = 150;
constexpr int kEvrakNoSutunEni = 90;
constexpr int kTutarSutunEni = 95;

QList<grid::ColumnDef> ledgerSutunlari()
{
    QList<grid::ColumnDef> s{sutun("TARIH", "Tarih", kTarihSutunEni, true), sutun("ALTHESAP", "Alt Hesap", 103, false),
                             sutun("ACIKLAMA", "Açıklama", 120, false),  sutun("TIP", "Kod", 35, true),
                             sutun("TIPA", "İşlem Tipi", kIslemTipiSutunEni, false),
                             sutun("EVRAKNO", "Evrak No", kEvrakNoSutunEni, false),
                             sutun("BORC", "Borç", kTutarSutunEni, true, true),
                             sutun("ALACAK", "Alacak", kTutarSutunEni, true, true),
                             sutun("BORCBAKIYE", "Borç Bakiye", kTutarSutunEni, true, true),
                             sutun("ALACAKBAKIYE", "Alacak Bakiye", kTutarSutunEni, true, true)};
    // The debit and credit columns get a footer sum. The two balance columns do not, as adding up
    // balances row by row would give a meaningless figure.
    s[kBorc].summary = s[kAlacak].summary = grid::Summary::Sum;
    return s;
}

// An amount column as wide as its footer sum and its largest and most negative values
// (12.345.678,90 was cut to "12.345.678...").
int tutarSutunuEni(const grid::GridView* g, const grid::GridModel& m, int sutun)
{
    // Starts from the larger of the default width and the footer's width, because a sum can be
    // longer than any single amount above it.
    int en = qMax(kTutarSutunEni, grid::columnCellWidth(g, m, sutun, m.footerText(m.modelColumnOf(sutun))));
    for (int r : grid::extremeNumberRows(m, sutun))
        en = qMax(en, grid::columnCellWidth(g, m, sutun, m.displayText(r, sutun)));
    return en;
}

// Returns the button and hands its menu back through the reference, so the caller can keep both
// and fill the menu later.
QToolButton* menuButonu(const QString& metin, QMenu*& menu, QWidget* sahip)
{
    auto* b = new core::MenuDugmesi(metin, sahip);
    menu = b->menu();
    return b;
}

// A caption button and its value labels side by side in one framed panel.
QWidget* panel(QWidget* baslik, std::initializer_list<QLabel*> degerler)
{
    // The frame starts without a parent. Its layout takes the caption and labels as children of
    // the frame, and the frame itself gets a parent when the caller adds it to a layout.
    auto* p = new QFrame;
    p->setFrameShape(QFrame::StyledPanel);
    auto* y = new QHBoxLayout(p);
    y->setContentsMargins(4, 2, 4, 2);
    y->addWidget(baslik);
    for (QLabel* l : degerler)
        y->addWidget(l);
    return p;
}

} // namespace

namespace {
// One folder shared by all detail windows, kept behind a function so that it is created on first
// use. Empty means not set, and programKlasoru then answers with the application's directory.
QString& hataKlasoru()
{
    static QString klasor;
    return klasor;
}
} // namespace

void Tcaridetayfrm::programKlasoruAyarla(const QString& klasor) { hataKlasoru() = klasor; }

QString Tcaridetayfrm::programKlasoru()
{
    return hataKlasoru().isEmpty() ? QCoreApplication::applicationDirPath() : hataKlasoru();
}

Tcaridetayfrm::Tcaridetayfrm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("caridetayfrm"));
    // The window deletes itself once a close is accepted. Code that may run after a close, such as
    // a refresh callback from another window, has to hold a QPointer and test it.
    setAttribute(Qt::WA_DeleteOnClose);
    arayuzKur();
    kisayollariKur();
    // Registered last, when the widgets and shortcuts already exist. The destructor takes the
    // window off the list again.
    core::formliste_ekle(this);
}

Tcaridetayfrm::~Tcaridetayfrm()
{
    core::formliste_kaldir(this);
    // The model is a child object and is deleted by the QWidget base, after the members of this
    // class are gone. Without this line it would still point to the destroyed hareketler_ for that
    // time.
    model->setDataset(nullptr);
}

// Builds the window from top to bottom: code row, tool bar, pages, balance bar, posting bar.
// Nothing is loaded here; detayAc later sets the texts for the kind and hides the parts that need
// a card.
void Tcaridetayfrm::arayuzKur()
{
    auto* dikey = new QVBoxLayout(this);
    auto* kodSatiri = new QHBoxLayout;
    kodEtiketi = new QLabel(this);
    kodEdit = new QLineEdit(this);
    kodEdit->setObjectName(QStringLiteral("kodEdit"));
    kodEdit->setMaximumWidth(140);
    unvanEdit = new QLineEdit(this);
    unvanEdit->setReadOnly(true);
    secButon = new QPushButton(QStringLiteral("Seç [F2]"), this);
    oncekiButon = new QPushButton(QStringLiteral("<"), this);
    sonrakiButon = new QPushButton(QStringLiteral(">"), this);
    for (QPushButton* b : {oncekiButon, sonrakiButon})
        b->setFixedWidth(28);
    kodSatiri->addWidget(kodEtiketi);
    kodSatiri->addWidget(kodEdit);
    kodSatiri->addWidget(unvanEdit, 1);
    kodSatiri->addWidget(secButon);
    kodSatiri->addWidget(oncekiButon);
    kodSatiri->addWidget(sonrakiButon);
    dikey->addLayout(kodSatiri);

    aracCubuguKur();
    dikey->addWidget(aracCubugu);

    sayfaAlani = new QWidget(this);
    auto* sayfaYeri = new QVBoxLayout(sayfaAlani);
    sayfaYeri->setContentsMargins(0, 0, 0, 0);
    sayfalar = new QTabWidget(sayfaAlani);
    model = new grid::GridModel(this);
    model->setColumns(ledgerSutunlari());
    const int kodSutunu = kKod;
    // Colours the code cell alone; an invalid QColor leaves the other cells as they are. The kind
    // is read by source row, so the colour follows the movement and not its place on the screen.
    model->setRowBackground([this, kodSutunu](int, int kaynak, int sutunNo) {
        if (sutunNo != kodSutunu)
            return QColor();
        return hareketTipiRengi(model->text(kaynak, QStringLiteral("TIP")), false);
    });
    // The model works on the member itself, not on a result of its own, so hareketler_ must
    // outlive this link.
    model->setDataset(&hareketler_);
    grid = new grid::GridView;
    grid->setObjectName(QStringLiteral("cxGrid1"));
    grid->setGridModel(model);
    grid->setFooterVisible(true);
    // This filter catches Enter and the shortcut letters before the grid handles them. It is
    // separate from the viewport's filter, as key presses go to the grid and mouse clicks to its
    // viewport.
    grid->installEventFilter(this);
    sayfalar->addTab(grid, QStringLiteral("Hesap Detayı"));
    auto* notSayfasi = new QWidget;
    auto* notYeri = new QVBoxLayout(notSayfasi);
    notMemo = new QPlainTextEdit(notSayfasi);
    notKaydetButon = new QPushButton(QStringLiteral("Kaydet"), notSayfasi);
    notYeri->addWidget(notMemo, 1);
    auto* notAlt = new QHBoxLayout;
    notAlt->addStretch(1);
    notAlt->addWidget(notKaydetButon);
    notYeri->addLayout(notAlt);
    sayfalar->addTab(notSayfasi, QStringLiteral("Notlar"));
    sayfaYeri->addWidget(sayfalar);
    dikey->addWidget(sayfaAlani, 1);

    bakiyeCubugu = new QWidget(this);
    auto* bakiyeYeri = new QHBoxLayout(bakiyeCubugu);
    bakiyeYeri->setContentsMargins(0, 0, 0, 0);
    senetButon = new QPushButton(QStringLiteral("Senetler"));
    cekButon = new QPushButton(QStringLiteral("Çekler"));
    senetSayisi = new QLabel;
    senetTutari = new QLabel;
    cekSayisi = new QLabel;
    cekTutari = new QLabel;
    bakiyeMetni = new QLabel;
    bakiyeMetni->setObjectName(QStringLiteral("bakiyeMetni"));
    for (QLabel* l : {senetSayisi, cekSayisi})
        l->setStyleSheet(QStringLiteral("color: red"));
    QFont kalin = bakiyeMetni->font();
    kalin.setBold(true);
    for (QLabel* l : {senetTutari, cekTutari, bakiyeMetni})
        l->setFont(kalin);
    senetPaneli = panel(senetButon, {senetSayisi, senetTutari});
    cekPaneli = panel(cekButon, {cekSayisi, cekTutari});
    bakiyePaneli = panel(new QLabel(QStringLiteral("Bakiye")), {bakiyeMetni});
    bakiyeYeri->addStretch(1);
    for (QWidget* p : {senetPaneli, cekPaneli, bakiyePaneli})
        bakiyeYeri->addWidget(p);
    dikey->addWidget(bakiyeCubugu);

    islemCubuguKur();
    auto* alt = new QHBoxLayout;
    alt->addWidget(islemCubugu, 1);
    kapatButon = new QPushButton(QStringLiteral("Kapat [F4]"), this);
    alt->addWidget(kapatButon);
    dikey->addLayout(alt);

    connect(kapatButon, &QPushButton::clicked, this, &QWidget::close);
    // The button starts a choice without a filter, while Enter in the code box below passes the
    // typed text as the filter.
    connect(secButon, &QPushButton::clicked, this, [this] { kartSec(QString()); });
    connect(kodEdit, &QLineEdit::returnPressed, this, [this] { kartSec(kodEdit->text()); });
    connect(oncekiButon, &QPushButton::clicked, this, [this] { kartAdim(false); });
    connect(sonrakiButon, &QPushButton::clicked, this, [this] { kartAdim(true); });
    // An empty ledger answers a double-click too, so the click is taken from the viewport.
    grid->viewport()->installEventFilter(this);
    connect(notKaydetButon, &QPushButton::clicked, this, &Tcaridetayfrm::notKaydet);
    // Text set by the program raises this flag as well, so notlariOku has to clear it again after
    // filling the page.
    connect(notMemo, &QPlainTextEdit::textChanged, this, [this] { notDegisti_ = true; });
    // The note page shown again keeps the card's typed and unsaved text: a read would drop it.
    connect(sayfalar, &QTabWidget::currentChanged, this, [this](int sayfa) {
        if (sayfa == 1 && kartId_ != 0 && !(notDegisti_ && notKartId_ == kartId_))
            notlariOku();
    });
    connect(cekButon, &QPushButton::clicked, this,
            [this] { sabitrapor_caricekliste(kartId_, altHesaplar_ ? 1 : -1, this); });
    connect(senetButon, &QPushButton::clicked, this,
            [this] { sabitrapor_carisenetliste(kartId_, altHesaplar_ ? 1 : -1, this); });
}

void Tcaridetayfrm::aracCubuguKur()
{
    aracCubugu = new QWidget(this);
    auto* y = new QHBoxLayout(aracCubugu);
    y->setContentsMargins(0, 0, 0, 0);
    ekstreButon = menuButonu(QStringLiteral("Ekstreler"), ekstreMenu, aracCubugu);
    mutabakatButon = menuButonu(QStringLiteral("Mütabakat"), mutabakatMenu, aracCubugu);
    digerButon = menuButonu(QStringLiteral("Diğer"), digerMenu, aracCubugu);
    kartButon = new QToolButton(aracCubugu);
    tarihButon = new QPushButton(aracCubugu);
    tarihButon->setObjectName(QStringLiteral("tarihButon"));
    yenileButon = new QPushButton(QStringLiteral("Yenile"), aracCubugu);
    // The casts give the braced list one common type; with mixed QToolButton and menu button
    // pointers the loop's list could not be deduced.
    for (QWidget* w : {static_cast<QWidget*>(ekstreButon), static_cast<QWidget*>(mutabakatButon),
                       static_cast<QWidget*>(kartButon), static_cast<QWidget*>(digerButon)})
        y->addWidget(w);
    y->addStretch(1);
    y->addWidget(tarihButon);
    y->addWidget(yenileButon);

    // The first caption stays empty until turAyarla fills it for the kind. That method finds this
    // entry at position 0 and the itemised one at position 1, so the order of these two lines is
    // fixed.
    ekstreMenu->addAction(QString(), this, [this] { ekstre(false); });
    ekstreMenu->addAction(QStringLiteral("Cari Hesap Ekstresi (Kalem Ayrıntılı)"), this, [this] { ekstre(true); });
    const char* mektuplar[] = {"Mütabakat Mektubu", "Mütabakat Mektubu (2)", "İhtarname Mektubu"};
    // The index is captured by value and tells mektupYazdir which letter to print, so the order of
    // the captions must match the choice made there.
    for (int i = 0; i < 3; ++i)
        mutabakatMenu->addAction(u8(mektuplar[i]), this, [this, i] { mektupYazdir(i); });
    // The members are read when the entry is chosen, so these menus built once serve whichever
    // card is shown at that time.
    digerMenu->addAction(QStringLiteral("Cari Kart Notları"), this, [this] { core::notlar_ac(kartId_, unvan_); });
    digerMenu->addAction(QStringLiteral("E-Posta Gönder"), this, [this] { epostaGonder(); });
    digerMenu->addAction(QStringLiteral("Harita Üzerinde Göster"), this, [this] { harita_cariac(kartId_); });
    digerMenu->addAction(QStringLiteral("Ziyaret"), this,
                         [this] { sabitrapor_ziyaretdetay(kartId_, altHesaplar_, this); });

    // Opens the card's own window by account kind; kind 1 takes the default branch.
    connect(kartButon, &QToolButton::clicked, this, [this] {
        switch (hesapTuru_) {
        case 2: core::kasatanim_kartac(kartId_); break;
        case 3: core::bankahesaptanim_kartac(kartId_); break;
        case 4: core::postanim_kartac(kartId_); break;
        case 5: core::kredikartitanim_kartac(kartId_); break;
        default: core::caritanim_kartac(kartId_); break;
        }
    });
    connect(tarihButon, &QPushButton::clicked, this, &Tcaridetayfrm::tarihSec);
    connect(yenileButon, &QPushButton::clicked, this, &Tcaridetayfrm::detayYenile);
}

// Builds one button with a menu for each row of the posting table. islemButonlari and
// islemMenuleri grow in step, so index i means the same table row in both; turAyarla and harfTusu
// depend on that.
void Tcaridetayfrm::islemCubuguKur()
{
    islemCubugu = new QWidget(this);
    auto* y = new QHBoxLayout(islemCubugu);
    y->setContentsMargins(0, 0, 0, 0);
    // The namespace is needed here because the window has a member of the same name, which would
    // otherwise hide the function.
    for (const IslemButonu& b : accounts::islemButonlari()) {
        auto* buton = new QPushButton(b.metin, islemCubugu);
        auto* menu = new QMenu(buton);
        for (const IslemOgesi& o : b.ogeler) {
            QAction* a = menu->addAction(o.metin);
            // The item is captured by reference. This holds because the table is a static list
            // that stays unchanged for the whole run; a temporary copy of the list would leave the
            // actions with dangling references.
            connect(a, &QAction::triggered, this, [this, &o] { ogeAc(o); });
        }
        connect(buton, &QPushButton::clicked, menu, [menu] { menu->popup(QCursor::pos()); });
        y->addWidget(buton);
        islemButonlari << buton;
        islemMenuleri << menu;
    }
    y->addStretch(1);
}

void Tcaridetayfrm::kisayollariKur()
{
    // Makes a shortcut that works wherever the focus is inside this window. It is a child of the
    // window and goes away with it.
    const auto tus = [this](QKeySequence k, std::function<void()> f) {
        auto* s = new QShortcut(k, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, std::move(f));
    };
    // Goes through the button, so the key and the mouse share one path.
    tus(QKeySequence(Qt::Key_F2), [this] { secButon->click(); });
    tus(QKeySequence(Qt::Key_F4), [this] { close(); });
    tus(QKeySequence(Qt::CTRL | Qt::Key_Right), [this] { kartAdim(true); });
    tus(QKeySequence(Qt::CTRL | Qt::Key_Left), [this] { kartAdim(false); });
    // As a window shortcut this is handled before the key reaches the tab widget, which would
    // otherwise use Ctrl+Tab to change its pages.
    tus(QKeySequence(Qt::CTRL | Qt::Key_Tab), [] { core::formliste_sec(); });
    tus(QKeySequence(Qt::CTRL | Qt::Key_H), [] { core::hesapmakinesi_ac(false, nullptr); });
}

void Tcaridetayfrm::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    if (const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect alan = ekran->availableGeometry();
        // Nearly fills the free area of the screen. With 1920 x 1040 free the window becomes 1855
        // x 940, and the next line puts it at 32, 50. This happens at every show event, so a size
        // set earlier does not last over a hide and show.
        resize(alan.width() - 65, alan.height() - 100);
        move(alan.center() - rect().center());
    }
    grid->setFocus();
}

// Entry point for openers. An unknown kind becomes 1, the texts are set, and the window is emptied
// before the card is loaded. With ID 0, or when the card cannot be loaded, the window still
// appears, but empty, and a card can be chosen in the code row.
void Tcaridetayfrm::detayAc(qint64 kartId, int hesapTuru)
{
    hesapTuru_ = hesapTuru >= 1 && hesapTuru <= 5 ? hesapTuru : 1;
    baslangic_ = QDate();
    turAyarla();
    bosGoster();
    if (kartId != 0) {
        altHesaplar_ = false;
        kartYukle(kartId);
    }
    show();
}

// Puts the window in its state without a card, where kartId_ is 0. Methods such as detayYenile,
// notKaydet and harfTusu test that value. The code row stays visible, since it is the way to a
// card.
void Tcaridetayfrm::bosGoster()
{
    kartId_ = 0;
    unvan_.clear();
    unvanEdit->clear();
    for (QWidget* w : {islemCubugu, aracCubugu, bakiyeCubugu, static_cast<QWidget*>(grid)})
        w->hide();
}

// Applies the account kind to titles, captions and visible actions. It also resets the window
// title to the plain one, so a caller that wants the card's name in the title must set it
// afterwards.
void Tcaridetayfrm::turAyarla()
{
    const HesapTuruMetinleri& m = hesapTuruMetinleri(hesapTuru_);
    const bool cari = hesapTuru_ == 1;
    setWindowTitle(m.pencere);
    kodEtiketi->setText(m.kodEtiketi);
    // The definition is copied, given the new caption and written back, which keeps its field and
    // other settings.
    grid::ColumnDef altHesap = model->columns().at(kAltHesap);
    altHesap.caption = m.altHesap;
    model->setColumnDef(kAltHesap, altHesap);
    kartButon->setText(m.kartButonu);
    ekstreMenu->actions().at(0)->setText(m.ilkEkstre);
    ekstreMenu->actions().at(1)->setVisible(cari);
    mutabakatButon->setVisible(cari);
    digerButon->setVisible(cari);
    const QList<IslemButonu>& butonlar = accounts::islemButonlari();
    // Walks the table and the widgets side by side. Action j of menu i was made from item j of row
    // i, so the menus must hold nothing but these items in this order.
    for (int i = 0; i < butonlar.size(); ++i) {
        const QList<QAction*> ogeler = islemMenuleri[i]->actions();
        for (int j = 0; j < ogeler.size(); ++j)
            ogeler[j]->setVisible(butonlar[i].ogeler[j].gorunur(hesapTuru_));
        islemButonlari[i]->setVisible(butonlar[i].gorunur(hesapTuru_));
    }
}

// Switches the window to another card and returns false if the user keeps the unsaved note or the
// card cannot be loaded. kartId_ changes only after the card is found. The sub-account choice
// comes before the reload, because the ledger, the balances and the columns all depend on it.
bool Tcaridetayfrm::kartYukle(qint64 id)
{
    // Showing the card leaves the note page, whose text is read afresh when shown again.
    if (notDegisti_ && !core::Tnotlarfrm::degisiklikOnayi())
        return false;
    notDegisti_ = false;
    core::Tdata2& d2 = baglam().data2;
    try {
        // There are two ways to fail: false means there is no such card, while a database error
        // arrives as an exception with its own text.
        if (!d2.chtanimAc(id)) {
            scm_mesaj_kritikdur(QStringLiteral("Cari Kart Bulunamadı!"));
            return false;
        }
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return false;
    }
    // Only a card found replaces the shown one: a missing card keeps its page and start date.
    sayfalar->setCurrentIndex(0);
    // A start date chosen for the previous card must not limit this one; with an empty date
    // LedgerStatement decides again.
    baslangic_ = QDate();
    kartId_ = id;
    kodEdit->setText(d2.chtanim.text(QStringLiteral("CHKOD")));
    unvan_ = d2.chtanim.text(QStringLiteral("CHUNVAN"));
    unvanEdit->setText(unvan_);
    if (hesapTuru_ == 1)
        altHesapSor();
    else
        altHesaplar_ = false;
    detayYenile();
    turAyarla();
    // Has to follow turAyarla, which has just written the title without the card's name.
    setWindowTitle(unvan_ + QStringLiteral(" [") + hesapTuruMetinleri(hesapTuru_).pencere + u']');
    for (QWidget* w : {islemCubugu, aracCubugu, bakiyeCubugu, static_cast<QWidget*>(grid)})
        w->show();
    grid->setFocus();
    return true;
}

// Asks whether the sub-accounts should be included in this card's ledger. With a count of 0 or 1
// the question is skipped and altHesaplar_ becomes false; from 2 upwards the user's answer
// decides.
void Tcaridetayfrm::altHesapSor()
{
    const qint64 sayi =
        firma().scalar(QStringLiteral("SELECT COUNT(ID) from chtanim where ANACHID=") + QString::number(kartId_)).toLongLong();
    altHesaplar_ = sayi >= 2 && scm_onay(u8("Seçili hesabın alt hesapları da ana hesapta gösterilsin mi?"));
}

// Hides the sub-account column for a kind 1 card shown without its sub-accounts; the other kinds
// always show it. The description column takes over the freed space: 120 + 103 = 223, so the total
// width stays the same.
void Tcaridetayfrm::sutunlariAyarla()
{
    const bool goster = !(hesapTuru_ == 1 && !altHesaplar_);
    model->setColumnVisible(kAltHesap, goster);
    if (goster)
        model->setColumnWidth(kAltHesap, 103);
    model->setColumnWidth(kAciklama, goster ? 120 : 223);
    grid->applyColumns();
}

// Returns 0 when no row is selected, and also when the row's ID is null. satiraGit treats 0 as
// nothing to look for.
qint64 Tcaridetayfrm::seciliId() const
{
    const int satir = grid->currentSourceRow();
    return satir < 0 ? 0 : model->value(satir, QStringLiteral("ID")).toLongLong();
}

// Reloads ledger and balances for the shown card and does nothing without one. The page area is
// hidden meanwhile, so the half-filled grid is not seen.
void Tcaridetayfrm::detayYenile()
{
    if (kartId_ == 0)
        return;
    // Must be read before the load, because the new data replaces the rows that the selection
    // refers to.
    const qint64 hatirlanan = seciliId();
    sayfaAlani->hide();
    scm_bekleme_goster();
    sutunlariAyarla();
    hareketleriYukle();
    // sinirli_ and baslangic_ are set by the load just above, so the button can only be updated
    // now. It appears only when the ledger starts at a date.
    tarihButon->setVisible(sinirli_);
    if (sinirli_)
        tarihButon->setText(QStringLiteral("Tarih Değiştir [") + baslangic_.toString(QStringLiteral("dd.MM.yyyy")) + u']');
    bakiyeleriGoster();
    satiraGit(hatirlanan);
    scm_bekleme_kapat();
    sayfaAlani->show();
    grid->setFocus();
}

// Runs the statement with the window's current choices and shows its rows. A failed load does not
// stop the method: what was read still replaces the old ledger, and the error is reported at the
// end.
void Tcaridetayfrm::hareketleriYukle()
{
    LedgerStatement ekstre(firma());
    ekstre.hesapTuru = hesapTuru_;
    ekstre.kartId = kartId_;
    ekstre.altHesaplar = altHesaplar_;
    ekstre.baslangic = baslangic_;
    // Read into a local set first, so the model's data is not changed while the query runs.
    db::Dataset okunan;
    const bool ok = ekstre.yukle(okunan);
    sinirli_ = ekstre.sinirli();
    // When the ledger is limited, the statement's start date is taken over, as it may be one it
    // chose itself. The date button and the next date choice then show the date really used.
    if (sinirli_)
        baslangic_ = ekstre.baslangic;
    hareketler_ = std::move(okunan);
    // Set again although the pointer is the same, so that the model takes notice of the new
    // content. The widths below are measured from that content and must come after it.
    model->setDataset(&hareketler_);
    // The text columns as wide as their longest text: the date column shows a movement's time
    // whole ("18.09.2026 14:35:00" was cut to "18.09.2026 1..."), the kind its longest text
    // ("Kredi Kartı ile Gider Ödemesi") and the document number a 16-character invoice number
    // ("ABC2026000000123" was cut to "ABC20260000...").
    model->setColumnWidth(kTarih, grid::textColumnWidth(grid, *model, kTarih, kTarihSutunEni));
    model->setColumnWidth(kIslemTipi, grid::textColumnWidth(grid, *model, kIslemTipi, kIslemTipiSutunEni));
    model->setColumnWidth(kEvrakNo, grid::textColumnWidth(grid, *model, kEvrakNo, kEvrakNoSutunEni));
    for (int c : {kBorc, kAlacak, kBorcBakiye, kAlacakBakiye})
        model->setColumnWidth(c, tutarSutunuEni(grid, *model, c));
    grid->applyColumns();
    if (!ok) {
        duz_mesaj(QStringLiteral("SQL HATA:") + ekstre.hata());
        hataDosyasiYaz(ekstre.komutlar());
    }
}

void Tcaridetayfrm::hataDosyasiYaz(const QStringList& satirlar) const
{
    // The statements are only a help for the support desk: a folder that cannot be written
    // loses this file and nothing else.
    QSaveFile f(programKlasoru() + QStringLiteral("/KARTDETAY_HATA.txt"));
    // Lines are joined with CRLF and end with one, in Windows-1254 for Turkish text. The file name
    // is fixed, so a later failure replaces the earlier file.
    if (f.open(QIODevice::WriteOnly))
        text::saveFileWhole(f, text::toCp1254(satirlar.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// The panels are hidden before the read, so after an error no amounts of an earlier card remain on
// show. Kinds other than 1 get the balance alone.
void Tcaridetayfrm::bakiyeleriGoster()
{
    for (QWidget* p : {cekPaneli, senetPaneli, bakiyePaneli})
        p->hide();
    DetayBakiyeleri b;
    try {
        b = detayBakiyeleriOku(firma(), hesapTuru_, kartId_, altHesaplar_);
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    bakiyeMetni->setText(bakiyeYazisi(b.bakiye));
    bakiyePaneli->show();
    if (hesapTuru_ != 1)
        return;
    cekSayisi->setText(u'(' + QString::number(b.cekSayisi) + u')');
    cekTutari->setText(bakiye_metni(b.cekTutari));
    senetSayisi->setText(u'(' + QString::number(b.senetSayisi) + u')');
    senetTutari->setText(bakiye_metni(b.senetTutari));
    // A panel with no cheques or notes stays hidden. It goes by the count, not the amount, so
    // three cheques adding up to zero would still show "(3)".
    cekPaneli->setVisible(b.cekSayisi != 0);
    senetPaneli->setVisible(b.senetSayisi != 0);
}

// Selects the movement with this ID, or the last row when the ID is 0 or not in the ledger. An
// empty ledger is left alone.
void Tcaridetayfrm::satiraGit(qint64 id)
{
    const int n = model->sourceRowCount();
    if (n == 0)
        return;
    for (int i = 0; i < n; ++i) {
        // The test for 0 is needed because a row with a null ID also reads as 0 and would be taken
        // for a match.
        if (id != 0 && model->value(i, QStringLiteral("ID")).toLongLong() == id) {
            grid->setCurrentSourceRow(i);
            return;
        }
    }
    // This counts rows as displayed, unlike the loop above, so the selection lands on the bottom
    // line of the view.
    grid->setCurrentViewRow(model->rowCount() - 1);
}

// The reload first restores the old selection and then the new movement is selected, so the order
// matters. An ID outside the loaded range ends on the last row.
void Tcaridetayfrm::yukleVeGit(qint64 id)
{
    detayYenile();
    satiraGit(id);
}

} // namespace accounts
