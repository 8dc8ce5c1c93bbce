// The map window's parts and its set-up from the parameter list: size and place, bars by mode,
// the point tables it shows, the waiting panel; and how it leaves the window pool on closing.
#include "haritafrm.h"

#include "activity_log.h"
#include "browser_layout.h"
#include "gecmisfrm.h"
#include "hakkindafrm.h"
#include "library_state.h"
#include "map_page.h"
#include "katmanfrm.h"
#include "kontrol2frm.h"
#include "kontrolfrm.h"
#include "map_settings.h"
#include "noktadetayfrm.h"
#include "noktadetaygecmisfrm.h"
#include "panel_positions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace gps {

namespace {

// Makes an empty bar of fixed height with a horizontal layout. The callers fill it from the left
// and rely on that layout type when they cast it to add a stretch.
QFrame* cubuk(QWidget* ebeveyn, int yukseklik, const char* renk)
{
    auto* f = new QFrame(ebeveyn);
    f->setFixedHeight(yukseklik);
    f->setAutoFillBackground(true);
    // The colour is tied to the object name because a QLabel is a QFrame too: a plain QFrame rule
    // would also paint the labels inside the bar.
    f->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; }").arg(QLatin1String("cubuk"), QLatin1String(renk)));
    f->setObjectName(QStringLiteral("cubuk"));
    auto* yerlesim = new QHBoxLayout(f);
    yerlesim->setContentsMargins(4, 1, 4, 1);
    yerlesim->setSpacing(4);
    return f;
}

// The position of an entry is the map type number, 0 to 2, which haritaKur selects by.
QComboBox* haritaTipiSecici(QWidget* ebeveyn)
{
    auto* c = new QComboBox(ebeveyn);
    c->addItems({QStringLiteral("Harita"), QStringLiteral("Uydu"), QStringLiteral("Karma")});
    return c;
}

// Takes no focus, so a click on the button leaves the keyboard where it was.
QPushButton* dugme(QWidget* ebeveyn, const QString& metin)
{
    auto* d = new QPushButton(metin, ebeveyn);
    d->setFocusPolicy(Qt::NoFocus);
    return d;
}

} // namespace

// Opens a map window from the parameter list. Answers null, with the reason in the activity log,
// when the list cannot be read. acan is the window it was opened from, if there is one; closeEvent
// uses it to close the windows that belong to an opener.
Tharitafrm* Tharitafrm::ac(const QStringList& parametreler, Tharitafrm* acan)
{
    KutuphaneDurumu& k = kutuphane();
    QString hata;
    // Read before anything is created, so a bad list leaves the window pool as it was.
    const auto p = haritaParametreleriOku(parametreler, k.noktalar, &hata);
    if (!p) {
        gecmis_ekle(QStringLiteral("Harita parametreleri hatalı: ") + hata);
        return nullptr;
    }
    // The pool entry comes first and gets its window before haritaKur, so the window is already
    // known to the pool when it is shown. Taking back() afterwards relies on the constructor
    // adding no entry of its own.
    k.havuz.push_back({});
    auto* pencere = new Tharitafrm(k.uygulamaPenceresi.data());
    k.havuz.back().pencere = pencere;
    pencere->haritaKur(*p);
    pencere->acan_ = acan;
    return pencere;
}

// Builds the parts that are the same in every mode; what depends on the parameters follows in
// haritaKur. The loading, clock and no-data timers start here, while the history and animation
// timers are only prepared.
Tharitafrm::Tharitafrm(QWidget* uygulamaPenceresi)
    : QWidget(uygulamaPenceresi, Qt::Window)
    , tmr_yukleme(new QTimer(this))
    , tmr_saat(new QTimer(this))
    , tmr_veriyok(new QTimer(this))
    , tmr_animasyon(new QTimer(this))
    , tmr_gecmis(new QTimer(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(200, 200);
    // Has to come before the map page, which is created inside the harita_panel made here.
    arayuzKur();
    sayfa_ = yeniHaritaSayfasi(harita_panel);
    wb = sayfa_->widget();
    // Puts the browser beneath the waiting panel and the cross-hair lines, which already stand in
    // the same area.
    wb->lower();
    qApp->installEventFilter(this);  // the window's keys, whichever of its controls has the focus

    tmr_yukleme->setInterval(3000);
    connect(tmr_yukleme, &QTimer::timeout, this, &Tharitafrm::tmr_yuklemeTimer);
    tmr_yukleme->start();  // the watch runs from creation
    tmr_saat->setInterval(500);
    connect(tmr_saat, &QTimer::timeout, this, &Tharitafrm::tmr_saatTimer);
    tmr_saat->start();
    tmr_veriyok->setInterval(10000);
    connect(tmr_veriyok, &QTimer::timeout, this, &Tharitafrm::tmr_veriyokTimer);
    tmr_veriyok->start();
    tmr_gecmis->setInterval(1000);
    connect(tmr_gecmis, &QTimer::timeout, this, &Tharitafrm::tmr_gecmisTimer);
    // Five frames of 250 ms: the dot crosses the label in 1.25 seconds and starts again on the
    // left.
    tmr_animasyon->setInterval(250);
    connect(tmr_animasyon, &QTimer::timeout, this, [this] {
        static const char* const kareler[] = {"•    ", " •   ", "  •  ", "   • ", "    •"};
        lbl_animasyon->setText(QString::fromUtf8(kareler[animasyonAdim_++ % 5]));
    });
}

// The application object outlives the window, so the filter set in the constructor is taken off
// before the window's members go.
Tharitafrm::~Tharitafrm()
{
    qApp->removeEventFilter(this);
}

// Stacks the bars and the map area in the order they are added, from top to bottom. Only the map
// area has a stretch factor, so it takes the height that hidden bars give up. The follow and
// history bars start hidden, and moduKur shows those the mode needs.
void Tharitafrm::arayuzKur()
{
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    dikey->addWidget(ust_panel = ustCubukKur());
    dikey->addWidget(takip_ust_panel = takipUstCubukKur());
    haritaAlaniKur();
    dikey->addWidget(harita_panel, 1);
    dikey->addWidget(takip_alt_panel = takipAltCubukKur());
    dikey->addWidget(gecmis_panel = gecmisCubukKur());
    dikey->addWidget(alt_panel = altCubukKur());
    // Stands in no layout and is hidden at once, unlike cb_haritatipi2 in the follow bar.
    cb_haritatipi = haritaTipiSecici(this);
    cb_haritatipi->hide();
    // The activated signal comes from the user's choice only, so the setCurrentIndex calls in
    // haritaKur do not end up in haritaTipiSec.
    connect(cb_haritatipi, &QComboBox::activated, this, [this](int i) { haritaTipiSec(i, false); });
    takip_ust_panel->hide();
    takip_alt_panel->hide();
    gecmis_panel->hide();
}

QFrame* Tharitafrm::ustCubukKur()
{
    QFrame* f = cubuk(this, 24, "#1f3b5a");
    lbl_baslik = new QLabel(QStringLiteral("VELTGPS, GPS Takip Modülü"), f);
    lbl_baslik->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    lbl_saat = new QLabel(f);
    lbl_saat->setStyleSheet(QStringLiteral("color: white;"));
    f->layout()->addWidget(lbl_baslik);
    // The stretch pushes the clock to the right edge.
    static_cast<QHBoxLayout*>(f->layout())->addStretch();
    f->layout()->addWidget(lbl_saat);
    return f;
}

QFrame* Tharitafrm::takipUstCubukKur()
{
    QFrame* f = cubuk(this, 28, "#dfe7ef");
    lbl_takip = new QLabel(f);
    lbl_takip->setStyleSheet(QStringLiteral("font-weight: bold;"));
    cb_haritatipi2 = haritaTipiSecici(f);
    cb_haritatipi2->setFocusPolicy(Qt::NoFocus);
    btn_yaklas2 = dugme(f, QStringLiteral("+"));
    btn_uzaklas2 = dugme(f, QStringLiteral("-"));
    btn_takipgit = dugme(f, QStringLiteral("Takip Edilene Git"));
    for (QPushButton* d : {btn_yaklas2, btn_uzaklas2})
        d->setFixedWidth(26);
    f->layout()->addWidget(lbl_takip);
    static_cast<QHBoxLayout*>(f->layout())->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{cb_haritatipi2, btn_yaklas2, btn_uzaklas2, btn_takipgit})
        f->layout()->addWidget(w);
    connect(cb_haritatipi2, &QComboBox::activated, this, [this](int i) { haritaTipiSec(i, true); });
    connect(btn_yaklas2, &QPushButton::clicked, this, &Tharitafrm::btn_yaklasClick);
    connect(btn_uzaklas2, &QPushButton::clicked, this, &Tharitafrm::btn_uzaklasClick);
    connect(btn_takipgit, &QPushButton::clicked, this, &Tharitafrm::btn_takipgitClick);
    return f;
}

void Tharitafrm::haritaAlaniKur()
{
    harita_panel = new QWidget(this);
    harita_panel->setAutoFillBackground(true);
    harita_panel->installEventFilter(this);  // resizes re-lay the browser
    bekleme_panel = new QFrame(harita_panel);
    bekleme_panel->setFrameShape(QFrame::Box);
    bekleme_panel->setAutoFillBackground(true);
    auto* y = new QHBoxLayout(bekleme_panel);
    auto* resim = new QLabel(bekleme_panel);
    resim->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
    auto* yazi = new QLabel(QStringLiteral("Harita Yükleniyor, Lütfen Bekleyin"), bekleme_panel);
    yazi->setStyleSheet(QStringLiteral("font-weight: bold;"));
    y->addWidget(resim);
    y->addWidget(yazi);
    // No layout holds this panel, so it has to take its size here; beklemeGoster centres it by
    // that size.
    bekleme_panel->adjustSize();
    // Goes through the addresses of the two members, so that one loop creates both lines.
    for (QFrame** cizgi : {&klavuz_yatay, &klavuz_dikey}) {
        *cizgi = new QFrame(harita_panel);
        (*cizgi)->setStyleSheet(QStringLiteral("background: #d01010;"));
        (*cizgi)->hide();
    }
}

QFrame* Tharitafrm::takipAltCubukKur()
{
    QFrame* f = cubuk(this, 22, "#dfe7ef");
    lbl_alt1 = new QLabel(f);
    lbl_alt2 = new QLabel(f);
    lbl_animasyon = new QLabel(f);
    lbl_animasyon->setStyleSheet(QStringLiteral("color: #1f7a1f; font-weight: bold;"));
    f->layout()->addWidget(lbl_alt1);
    f->layout()->addWidget(lbl_alt2);
    static_cast<QHBoxLayout*>(f->layout())->addStretch();
    f->layout()->addWidget(lbl_animasyon);
    return f;
}

QFrame* Tharitafrm::gecmisCubukKur()
{
    QFrame* f = cubuk(this, 26, "#eeeeee");
    cb_hiz = new QComboBox(f);
    cb_hiz->addItems({QStringLiteral("0,5 sn"), QStringLiteral("1 sn"), QStringLiteral("2 sn"), QStringLiteral("5 sn"),
                      QStringLiteral("10 sn")});
    // Set before the signal is connected, so cb_hizChange does not run during construction. The
    // entry "1 sn" agrees with the 1000 ms the constructor gives tmr_gecmis.
    cb_hiz->setCurrentIndex(1);
    btn_oynat = dugme(f, QStringLiteral("▶"));
    btn_duraklat = dugme(f, QStringLiteral("❚❚"));
    btn_duraklat->hide();
    gecmis_slider = new QSlider(Qt::Horizontal, f);
    lbl_gecmis = new QLabel(f);
    for (QWidget* w : std::initializer_list<QWidget*>{cb_hiz, btn_oynat, btn_duraklat})
        f->layout()->addWidget(w);
    static_cast<QHBoxLayout*>(f->layout())->addWidget(gecmis_slider, 1);
    f->layout()->addWidget(lbl_gecmis);
    connect(cb_hiz, &QComboBox::currentIndexChanged, this, &Tharitafrm::cb_hizChange);
    connect(btn_oynat, &QPushButton::clicked, this, &Tharitafrm::btn_oynatClick);
    connect(btn_duraklat, &QPushButton::clicked, this, &Tharitafrm::btn_duraklatClick);
    connect(gecmis_slider, &QSlider::valueChanged, this, &Tharitafrm::gecmisGoster);
    // Letting go of the handle pauses a running playback. The release signal is used because
    // valueChanged also comes when the value is set from code.
    connect(gecmis_slider, &QSlider::sliderReleased, this, [this] {
        if (oynatiliyor())
            btn_duraklatClick();
    });
    return f;
}

QFrame* Tharitafrm::altCubukKur()
{
    QFrame* f = cubuk(this, 30, "#c9d3dd");
    img_logo = new QLabel(QStringLiteral("VELTGPS"), f);
    img_logo->setStyleSheet(QStringLiteral("color: #1f3b5a; font-weight: bold; font-style: italic;"));
    f->layout()->addWidget(img_logo);
    static_cast<QHBoxLayout*>(f->layout())->addStretch();
    // Addresses of the members with their captions, in order from left to right. The loop fills
    // the members, so the connections have to come after it.
    const std::pair<QPushButton**, const char*> dugmeler[] = {
        {&btn_katman, "Katman Paneli"}, {&btn_takip, "Takip Paneli"}, {&btn_navigasyon, "Navigasyon Paneli"},
        {&btn_noktadetay, "Detaylar"}, {&btn_gecmisdetay, "Geçmiş Detayı"}, {&btn_kapat, "Kapat"}};
    for (const auto& [d, metin] : dugmeler) {
        *d = dugme(f, QString::fromUtf8(metin));
        f->layout()->addWidget(*d);
    }
    connect(btn_katman, &QPushButton::clicked, this, &Tharitafrm::menu_katmanClick);
    connect(btn_takip, &QPushButton::clicked, this, &Tharitafrm::menu_kontrol2Click);
    connect(btn_navigasyon, &QPushButton::clicked, this, &Tharitafrm::menu_kontrolClick);
    connect(btn_noktadetay, &QPushButton::clicked, this, &Tharitafrm::menu_noktadetayClick);
    connect(btn_gecmisdetay, &QPushButton::clicked, this, &Tharitafrm::menu_noktadetaygecmisClick);
    connect(btn_kapat, &QPushButton::clicked, this, &QWidget::close);
    return f;
}

// Sets the window up in a fixed order: parameters and page first, then size, bars, mode, the
// waiting panel, showing, and the panels last. moduKur reads p_ and mod_, so both have to be in
// place before it runs.
void Tharitafrm::haritaKur(const HaritaParametreleri& p)
{
    // 1. Reset, and start loading the map page.
    p_ = p;
    // Provisional: p.mod is taken over only after size and bars are set, so whatever runs in
    // between sees the general mode.
    mod_ = GenelHarita;
    sayfaYuklendi_ = false;
    takipNokta_ = klavuzNokta_ = -1;
    klavuz_ = p.klavuzGoster;
    // Kept for the whole library, so the window set up last decides the label.
    kutuphane().gecmisEtiketi = p.gecmisEtiketi;
    sayfa_->yukle(haritaSayfasiAdresi());
    // 2. to 4. Size and place.
    pencereYerlestir(p);
    // 5. Map type, bars and caption.
    const int tip = p.haritaTipi >= 0 && p.haritaTipi <= 2 ? p.haritaTipi : -1;
    // A type outside 0 to 2 has become -1, which leaves both selectors with nothing chosen: 1
    // selects "Uydu", 3 selects no entry.
    cb_haritatipi->setCurrentIndex(tip);
    cb_haritatipi2->setCurrentIndex(tip);
    alt_panel->setVisible(p.altFrame);
    ust_panel->setVisible(p.ustFrame);
    setWindowTitle(p.pencereBasligi());
    // 6. to 11. The mode and what it shows.
    mod_ = p.mod;
    moduKur();
    // 12. to 15.
    dugmeleriGoster();
    beklemeGoster();
    // Done before the window is shown, because Qt hides a visible window when its flags change.
    if (mod_ == TakipHaritasi)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (p.tamEkran)
        showMaximized();
    else
        show();
    panelleriAc();  // after showing, so the panels find the map area on the screen
}

// Sizes the window, then places it. Only -1 for both left and top asks for the centre of the
// screen: with 1920 by 1080 and a window of 1000 by 600 it goes to (460, 240). With -1 and 50 it
// is placed at exactly that point.
void Tharitafrm::pencereYerlestir(const HaritaParametreleri& p)
{
    resize(1024, 768);
    move((1024 - width()) / 2, (768 - height()) / 2);
    // Smaller sizes, zero and negative ones included, are raised to the 200 by 200 minimum set in
    // the constructor.
    resize(std::max(p.genislik, 200), std::max(p.yukseklik, 200));
    if (p.sol == -1 && p.ust == -1) {
        // Without any screen the centring falls back to an area of 1024 by 768.
        const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
        const QSize e = ekran ? ekran->geometry().size() : QSize(1024, 768);
        move((e.width() - width()) / 2, (e.height() - height()) / 2);
    } else {
        move(p.sol, p.ust);
    }
}

// Prepares what the mode shows: its bars, its labels and one shown flag per point. The flags are
// sized here, so the points have to be in place before each assign.
void Tharitafrm::moduKur()
{
    KutuphaneDurumu& k = kutuphane();
    if (mod_ == TakipHaritasi) {
        // The point is read straight away, so sadeceTakipNo has to be a valid index into the
        // shared point table in this mode.
        takipNokta_ = p_.sadeceTakipNo;
        const HaritaNoktasi& n = k.noktalar.nokta(takipNokta_);
        takip_ust_panel->show();
        takip_alt_panel->show();
        lbl_takip->setText(QStringLiteral("%1 (%2)").arg(n.isim, n.bilgi2));
        lbl_alt1->setText(n.bilgi3);
        lbl_alt2->setText(n.bilgi4);
        gosterilen_.assign(std::size_t(k.noktalar.sayi()), true);
    } else if (mod_ == GecmisHaritasi) {
        gecmisKur();
    } else if (mod_ == GenelHarita) {
        // Unless noktalarVerildi is set, the window's points go into the shared table first; the
        // flags below are then counted from the loaded table.
        if (!p_.noktalarVerildi)
            k.noktalar.yukle(p_.noktalar);
        gosterilen_.assign(std::size_t(k.noktalar.sayi()), true);
        gecmis_ekle(QStringLiteral("Açılış"));
    } else if (mod_ == TekNoktaHaritasi) {
        takip_ust_panel->show();
        // This mode shows the window's own points, so the flags are counted from p_ and not from
        // the shared table.
        gosterilen_.assign(p_.noktalar.size(), true);
        takipNoktaAyarla(p_.sadeceTakipNo);
    }
}

// Stores the followed point. An index below 0 or past the last point is accepted and means an
// empty label, as in haritaKur's starting value of -1.
void Tharitafrm::takipNoktaAyarla(int indeks)
{
    takipNokta_ = indeks;
    if (mod_ == TekNoktaHaritasi)  // the label follows the choice of the follow list
        lbl_takip->setText(indeks >= 0 && indeks < noktaSayisi() ? nokta(indeks).isim : QString());
}

void Tharitafrm::dugmeleriGoster()
{
    // Layers, follow list, navigation, point details, history details by mode.
    static const bool tablo[5][5] = {{true, true, true, true, false},
                                     {false, false, false, false, false},
                                     {false, false, true, false, true},
                                     {false, true, false, false, false},
                                     {true, true, true, true, false}};
    // Same order as the columns of the table, whose row is the mode's number, so mod_ has to lie
    // in 0 to 4. Mode 2, for example, shows the navigation and history detail buttons only. The
    // close button is not in the list and so does not depend on the mode.
    QPushButton* const dugmeler[] = {btn_katman, btn_takip, btn_navigasyon, btn_noktadetay, btn_gecmisdetay};
    for (int i = 0; i < 5; ++i)
        dugmeler[i]->setVisible(tablo[mod_][i]);
}

void Tharitafrm::beklemeGoster()
{
    // The browser is moved far above the area instead of being hidden. showEvent recognises the
    // waiting state by the same -5000, so the two values have to change together.
    wb->move(wb->x(), -5000);
    // For an area of 800 by 600 and a panel of 300 by 50 this gives (250, 275).
    bekleme_panel->move(ortala(harita_panel->size(), bekleme_panel->size()));
    bekleme_panel->show();
    bekleme_panel->raise();
    update();
}

// Counts the points that nokta() can answer. Both choose between the window's own list and the
// shared table by the same test and must stay in step, or an index checked here would be used on
// the other list.
int Tharitafrm::noktaSayisi() const
{
    return mod_ == TekNoktaHaritasi ? int(p_.noktalar.size()) : kutuphane().noktalar.sayi();
}

const HaritaNoktasi& Tharitafrm::nokta(int indeks) const
{
    if (mod_ == TekNoktaHaritasi)
        return p_.noktalar.at(std::size_t(indeks));
    return kutuphane().noktalar.nokta(indeks);
}

// The sign is tested before the cast: as an unsigned number, -1 would become a huge index.
bool Tharitafrm::gosteriliyor(int indeks) const
{
    // Points loaded into the table after set-up have no flag here and count as not shown.
    return indeks >= 0 && std::size_t(indeks) < gosterilen_.size() && gosterilen_[std::size_t(indeks)];
}

// Creates the panel if it is not open, otherwise shows the existing one. yer counts only on
// creation, so an open panel stays where the user put it. With sigsin it is also fitted into the
// map area, and that applies to an open panel too.
template <typename Panel>
void Tharitafrm::panelAc(QPointer<Panel>& panel, const QRect& yer, bool sigsin)
{
    panelleriAlanlaTasi();  // the new panel is placed by the area where it stands now
    if (!panel) {
        panel = new Panel(this);
        panel->alandaYerlestir(yer);
        if (sigsin)  // before it is first shown, so that the window system maps it fitted
            panel->alanaSigdir();
    }
    panel->show();
    if (sigsin)  // again by the frame it has now
        panel->alanaSigdir();
}

void Tharitafrm::menu_kontrolClick()
{
    const PanelYerleri& p = panelYerleri();
    panelAc(kontrolfrm, QRect(QPoint(2, 2), (mod_ == GecmisHaritasi ? p.naviGecmis : p.navi).yer.size()));
}

void Tharitafrm::menu_noktadetayClick()
{
    panelAc(noktadetayfrm, panelYerleri().noktaDetay.yer, true);  // a stored place may lie out of reach
}

void Tharitafrm::menu_noktadetaygecmisClick()
{
    panelAc(noktadetaygecmisfrm, panelYerleri().noktaDetayGecmis.yer, true);  // it may lie over the history bar
}

// The log window is shared by the library and is not one of this window's panels, so panelleriEsle
// and closeEvent leave it alone.
void Tharitafrm::menu_islemgecmisiClick()
{
    islemGecmisiniGoster();
}

void Tharitafrm::img_logoClick()
{
    hakkinda_goster(this);
}

// Does nothing while the details panel is closed.
void Tharitafrm::sonBilgiYaz(int indeks)
{
    if (noktadetayfrm)
        noktadetayfrm->sonBilgiYaz(indeks);
}

void Tharitafrm::tmr_saatTimer()
{
    const QDateTime simdi = QDateTime::currentDateTime();
    const QLocale yerel;
    lbl_saat->setText(yerel.toString(simdi.date(), QLocale::ShortFormat) + QStringLiteral(" , ")
                      + yerel.toString(simdi.time(), QLocale::LongFormat));
    // The clock's tick also brings the panels in line, so minimising or restoring the window
    // reaches them within about 500 ms.
    panelleriEsle();
}

// Hides the open panels while the window is minimised and shows them again afterwards. A panel is
// touched only when its state differs, so repeated ticks change nothing.
void Tharitafrm::panelleriEsle()
{
    const bool kucuk = isMinimized();
    for (HaritaPaneli* p : acikPaneller()) {
        if (kucuk && p->isVisible())
            p->hide();
        else if (!kucuk && p->isHidden())
            p->show();
    }
}

void Tharitafrm::changeEvent(QEvent* olay)
{
    QWidget::changeEvent(olay);
    // Panels are tool windows of this window, so the window system keeps them just above it
    // whenever another window comes to the front; on activation they come to the top with it.
    if (olay->type() == QEvent::ActivationChange && isActiveWindow())
        for (HaritaPaneli* p : acikPaneller())
            p->raise();
}

// Moves the open panels by as much as the map area has moved on the screen since the last call.
// From (100, 150) to (130, 150), each goes 30 pixels to the right, which keeps the offsets the
// user chose. The position is recorded even with no panel open, so an earlier move does not shift
// a panel opened later.
void Tharitafrm::panelleriAlanlaTasi()
{
    const QPoint konum = harita_panel->mapToGlobal(QPoint(0, 0));
    const QPoint fark = konum - alanKonumu_;
    alanKonumu_ = konum;
    if (fark.isNull())
        return;
    for (HaritaPaneli* p : acikPaneller())
        p->move(p->pos() + fark);
}

// Before the page has loaded, missing data is expected and nothing is logged.
void Tharitafrm::tmr_veriyokTimer()
{
    if (sayfaYuklendi_)
        gecmis_ekle(QStringLiteral("Gelen GPS verisi yok!"));
}

void Tharitafrm::menu_kontrol2Click()
{
    // Starts at 226 and ends 2 pixels above the lower edge: an area 700 high gives a height of
    // 472, down to 698. The width of 124 is raised to 160 by alandaYerlestir.
    panelAc(kontrol2frm, QRect(2, 226, 124, harita_panel->height() - 228));
}

void Tharitafrm::menu_katmanClick()
{
    panelAc(katmanfrm, panelYerleri().katman.yer, true);  // a stored place may lie out of reach
}

// Called from the panel's closeEvent. A panel that deletes itself on closing still exists at that
// moment, so its pointer is cleared here by hand; otherwise acikPaneller would go on listing it
// until the deletion.
void Tharitafrm::panelKapandi(HaritaPaneli* panel)
{
    if (katmanfrm == panel)
        katmanfrm = nullptr;
    if (kontrolfrm == panel)
        kontrolfrm = nullptr;
    if (kontrol2frm == panel)
        kontrol2frm = nullptr;
    if (noktadetayfrm == panel)
        noktadetayfrm = nullptr;
    if (noktadetaygecmisfrm == panel)
        noktadetaygecmisfrm = nullptr;
}

// Answers a separate list of the panels open now, so callers may close panels while going through
// it, although each closing clears one of the members.
std::vector<HaritaPaneli*> Tharitafrm::acikPaneller() const
{
    std::vector<HaritaPaneli*> acik;
    for (HaritaPaneli* p : std::initializer_list<HaritaPaneli*>{kontrolfrm, kontrol2frm, katmanfrm, noktadetayfrm,
                                                               noktadetaygecmisfrm})
        if (p)
            acik.push_back(p);
    return acik;
}

// Opens the panels that were open when the places were last saved. The general and history modes
// read the stored places; the single-point mode opens just the follow list, and only when the
// parameters ask for it.
void Tharitafrm::panelleriAc()
{
    // A reference to the shared places, so the values fpos_oku reads below are seen through it.
    const PanelYerleri& p = panelYerleri();
    if (mod_ == GenelHarita) {
        fpos_oku();
        if (p.navi.acik)
            menu_kontrolClick();
        if (p.takip.acik)
            menu_kontrol2Click();
        if (p.katman.acik)
            menu_katmanClick();
        if (p.noktaDetay.acik)
            menu_noktadetayClick();
    } else if (mod_ == GecmisHaritasi) {
        fpos_oku();
        if (p.naviGecmis.acik)
            menu_kontrolClick();
        if (p.noktaDetayGecmis.acik)
            menu_noktadetaygecmisClick();
    } else if (mod_ == TekNoktaHaritasi && p_.takipAracPencere) {
        menu_kontrol2Click();
    }
    // Comes last, so that the map window and not one of its new panels is the active one.
    activateWindow();
}

// Notes which panels are open and where, then writes it all at once. A null pointer is the sign of
// a closed panel, so this has to run before the panels are closed. For a closed panel only the
// open flag changes; its last place stays stored.
void Tharitafrm::panelleriKaydet()
{
    PanelYerleri& p = panelYerleri();
    // The history mode has its own entry for the navigation panel, so the two layouts do not
    // overwrite each other.
    PanelYeri& navi = mod_ == GecmisHaritasi ? p.naviGecmis : p.navi;
    navi.acik = !kontrolfrm.isNull();
    if (kontrolfrm)
        navi.yer.moveTopLeft(kontrolfrm->alandakiYer().topLeft());  // the navigation panel keeps only its place
    if (mod_ != GecmisHaritasi) {
        p.takip.acik = !kontrol2frm.isNull();
        if (kontrol2frm) {
            p.takip.yer = kontrol2frm->alandakiYer();
            // 0 stands for rb_takipet being checked, 1 for any other choice.
            p.takipMod = kontrol2frm->rb_takipet->isChecked() ? 0 : 1;
        }
        p.katman.acik = !katmanfrm.isNull();
        if (katmanfrm)
            p.katman.yer = katmanfrm->alandakiYer();
        p.noktaDetay.acik = !noktadetayfrm.isNull();
        if (noktadetayfrm)
            p.noktaDetay.yer = noktadetayfrm->alandakiYer();
    } else {
        p.noktaDetayGecmis.acik = !noktadetaygecmisfrm.isNull();
        if (noktadetaygecmisfrm)
            p.noktaDetayGecmis.yer = noktadetaygecmisfrm->alandakiYer();
    }
    fpos_yaz();
}

// Closes in a set order: save the places while the panels still exist, close the windows opened
// from this one, leave the pool, stop playback, close the panels. A window with sadeceTakip set
// skips the first two steps.
void Tharitafrm::closeEvent(QCloseEvent* olay)
{
    if (!p_.sadeceTakip) {
        panelleriKaydet();
        // Windows that have another opener, or none, stay open.
        for (Tharitafrm* w : kutuphane().acikPencereler())
            if (w != this && w->acan() == this)
                w->close();
    }
    // Out of the pool before its panels go, so point updates from the exports no longer reach a
    // window that is closing.
    kutuphane().kapandi(this);
    tmr_gecmis->stop();
    for (HaritaPaneli* p : acikPaneller())
        p->close();
    // With WA_DeleteOnClose set, accepting the event also leads to the window being destroyed.
    olay->accept();
}

void Tharitafrm::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    // At -5000 the browser is still parked by beklemeGoster, and a map nobody can see yet should
    // not take the focus.
    if (wb->y() != -5000)
        tarayiciOdakla();
}

} // namespace gps
