// Without a system tray (a desktop without one, the offscreen platform) the banner stays and a
// button opens the same menu. The timer hides the banner only when the tray icon can stand in.
#include "mainfrm.h"

#include "admin_channel.h"
#include "adminloginfrm.h"
#include "hakkindafrm.h"
#include "library_wrappers.h"
#include "manager_form.h"
#include "manager_settings.h"
#include "serverfrm.h"
#include "serviceoptions.h"
#include "tray_icons.h"
#include "yonetimfrm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScopeGuard>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace manager {
namespace {

// Runs the tray window that owns the admin channel, the control of the local service, the menu and
// the icons. Other code reaches the latest such window through this pointer, and komut sends its
// commands over that window's channel. The service's state goes from servis_durum to showState,
// which sets menu item, banner and icon together; the timer and durumBekle both feed it, with
// polling_ holding the timer's query back while durumBekle runs. The address handlers change only
// the channel, and menuAcilis brings the menu in line at its next opening.
Tmainfrm* theMainForm = nullptr;

QLabel* bannerLabel(const QString& text, int points, bool bold, QWidget* parent)
{
    QLabel* label = fontLabel(text, points, bold, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

QString servisYonetimCaption(int state)
{
    // Only 1 and 4 have captions of their own. Any other number, a pending state or the 0 that
    // buildMenu starts with, reads as unreachable.
    if (state == 1)
        return QStringLiteral("Servis Yönetimi [Durduruldu]");
    if (state == 4)
        return QStringLiteral("Servis Yönetimi [Çalışıyor]");
    return QStringLiteral("Servis Yönetimi [Erişilemiyor]");
}

Tmainfrm* Tmainfrm::instance() { return theMainForm; }

QString komut(const QString& command)
{
    // Without a main window the caller still gets a reply code, so it can treat this like a failed
    // command and needs no null check.
    return theMainForm ? theMainForm->komutGonder(command) : QStringLiteral("W1");
}

Tmainfrm::Tmainfrm(const ManagerSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    previous_ = theMainForm; // a test may make a second tray window for a while
    theMainForm = this;
    setObjectName(QStringLiteral("mainfrm"));
    setWindowTitle(QStringLiteral("VELTServer, Servis Yöneticisi"));
    const QString computer = bilgisayaradi();
    channel_ = std::make_unique<AdminChannel>(settings.adminPort, computer);
    channel_->setLogin([] { return adminlogin_oturum(); });
    clientPort_ = settings.clientPort;
    // Copied because the lambda is kept by ServiceControl, while `settings` is a reference that
    // may end with the constructor call.
    const quint16 port = settings.adminPort;
    control_ = std::make_unique<ServiceControl>(settings, [port] {
        ExchangeLimits quick;
        // The probe goes straight to this computer, whatever address the channel is set to, and
        // the short limit keeps a silent service from holding up the state query for long.
        quick.timeoutMs = 1000;
        return exchangeCommand(QStringLiteral("127.0.0.1"), port, QStringLiteral("KONTROL"), quick).result
               == QStringLiteral("OK");
    });
    scm_handle(this);
    dbu_handle(this);
    scm_transparanformgoster(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addWidget(bannerLabel(QStringLiteral("Sunucu Servis Yöneticisi"), 16, true, this));
    loading_ = bannerLabel(QStringLiteral("Yükleniyor..."), 9, false, this);
    loading_->setObjectName(QStringLiteral("lbl_yukleniyor"));
    layout->addWidget(loading_);
    setStyleSheet(QStringLiteral("Tmainfrm, QWidget#mainfrm { background: #f4f6fb; border: 1px solid #5a6a8a; }"));
    // Has to follow the channel, whose address menuAcilis reads, and precede the menu button, the
    // tray icon and showState, which use the menu or its items.
    buildMenu();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        menuButton_ = new QPushButton(QStringLiteral("Menü"), this);
        menuButton_->setObjectName(QStringLiteral("menuButton"));
        connect(menuButton_, &QPushButton::clicked, this,
                [this] { menu_->popup(menuButton_->mapToGlobal(QPoint(0, menuButton_->height()))); });
        layout->addWidget(menuButton_, 0, Qt::AlignCenter);
    }
    resize(360, menuButton_ ? 150 : 110);
    // Centres the window by its middle point: in an available area of 1920 by 1040 at the origin,
    // a 360 by 110 window has its corner at 959 - 179 and 519 - 54, that is (780, 465).
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    tray_ = new QSystemTrayIcon(ownTrayIcon(), this);
    tray_->setToolTip(QStringLiteral("VELT Servis Yöneticisi"));
    tray_->setContextMenu(menu_);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            popup_servisyonetimClick();
    });
    animation_ = new QTimer(this);
    animation_->setInterval(50);
    const QList<QIcon> steps = animationIcons();
    // The icons are captured by value because the handler runs long after the constructor's list
    // is gone. The step wraps around: with four icons, step 3 is followed by 0. The list must not
    // be empty, or the remainder would divide by zero.
    connect(animation_, &QTimer::timeout, this, [this, steps] {
        animationStep_ = (animationStep_ + 1) % int(steps.size());
        tray_->setIcon(steps.at(animationStep_));
    });
    // Comes after the tray icon, the animation timer, the banner label and the menu item exist,
    // since showState touches all four, and before the tray icon is shown, so that it first
    // appears with its state known.
    showState(control_->servis_durum(QString::fromLatin1(kServiceName)));
    if (QSystemTrayIcon::isSystemTrayAvailable())
        tray_->show();
    Timer1 = new QTimer(this);
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &Tmainfrm::Timer1Timer);
    Timer1->start();
}

Tmainfrm::~Tmainfrm()
{
    // A window that is no longer the latest leaves the pointer and the library handles alone.
    // previous_ is put back unchecked, so windows must be destroyed in the reverse order of their
    // making.
    if (theMainForm != this)
        return;
    theMainForm = previous_;
    scm_handle(previous_); // the libraries keep no window that is gone
    dbu_handle(previous_);
}

void Tmainfrm::buildMenu()
{
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("RxPopupMenu1"));
    QAction* sunucu = menu_->addAction(QStringLiteral("VELT Sunucusu Yönetimi"), this,
                                       &Tmainfrm::popup_sunucuyonetimClick);
    sunucu->setObjectName(QStringLiteral("popup_sunucuyonetim"));
    QFont bold = sunucu->font();
    bold.setBold(true);
    sunucu->setFont(bold); // the default item
    menu_->setDefaultAction(sunucu);
    servisYonetim_ = menu_->addAction(servisYonetimCaption(0), this, &Tmainfrm::popup_servisyonetimClick);
    servisYonetim_->setObjectName(QStringLiteral("popup_servisyonetim"));
    serverMenu_ = menu_->addMenu(QStringLiteral("Servis Sunucusu"));
    serverMenu_->setObjectName(QStringLiteral("popup_servissunucusu"));
    yerel_ = serverMenu_->addAction(QString(), this, &Tmainfrm::popup_servissunucusuyerelClick);
    yerel_->setObjectName(QStringLiteral("popup_servissunucusuyerel"));
    yerelAyrac_ = serverMenu_->addSeparator();
    yerelAyrac_->setObjectName(QStringLiteral("popup_servissunucusuayrac"));
    serverMenu_->addAction(QStringLiteral("Servis Sunucusunu Değiştir"), this,
                           &Tmainfrm::popup_servissunucusudegistirClick)
        ->setObjectName(QStringLiteral("popup_servissunucusudegistir"));
    menu_->addSeparator();
    appsMenu_ = menu_->addMenu(QStringLiteral("Sunucu Uygulamaları"));
    appsMenu_->setObjectName(QStringLiteral("menu_sunucuuygulamalari"));
    menu_->addSeparator();
    menu_->addAction(QStringLiteral("Hakkında"), this, &Tmainfrm::Hakknda1Click)->setObjectName(QStringLiteral("Hakknda1"));
    menu_->addSeparator();
    menu_->addAction(QStringLiteral("Çıkış"), this, &Tmainfrm::k1Click)->setObjectName(QStringLiteral("k1"));
    // Address, visibility and shortcuts are worked out anew at each opening, so handlers that
    // change them need not touch the menu.
    connect(menu_, &QMenu::aboutToShow, this, &Tmainfrm::menuAcilis);
    // Gives the items their texts before the first opening. No shortcut source is set yet, so the
    // applications menu holds just its disabled placeholder until it is opened again.
    menuAcilis();
}

void Tmainfrm::setServiceControl(std::unique_ptr<ServiceControl> control)
{
    // The former control is destroyed here. The shown state is not refreshed until the next timer
    // query or durumBekle.
    control_ = std::move(control);
}

void Tmainfrm::setServerApplications(std::function<QList<ServerAppShortcut>()> source)
{
    serverApps_ = std::move(source);
}

bool Tmainfrm::animating() const { return animation_->isActive(); }

QString Tmainfrm::komutGonder(const QString& command) { return channel_->komutGonder(command); }

bool Tmainfrm::servisBaslat() { return control_->servis_baslat(QString::fromLatin1(kServiceName)); }

bool Tmainfrm::servisZatenCalisiyordu() const { return control_->foundRunning(); }

bool Tmainfrm::servisDurdur() { return control_->servis_durdur(QString::fromLatin1(kServiceName)); }

// The state after a start or stop: up to 100 queries a second apart while it is pending.
int Tmainfrm::durumBekle()
{
    polling_ = true; // the wait box may run the event loop, and with it the timer
    // The guard clears the flag on every way out, an exception included; left set, it would end
    // the timer's state queries for good.
    const auto done = qScopeGuard([this] { polling_ = false; });
    const QString name = QString::fromLatin1(kServiceName);
    int state = control_->servis_durum(name);
    for (int i = 0; i < 100; ++i) {
        bekleme_goster();
        state = control_->servis_durum(name);
        // Leaves before the sleep, so a state already settled costs no wait. One still pending
        // after the last pass is shown and returned as it is, and callers must allow for that.
        if (!isPending(state))
            break;
        QThread::msleep(pollSleepMs_);
    }
    bekleme_kapat();
    showState(state);
    return state;
}

void Tmainfrm::showState(int state)
{
    state_ = state;
    servisYonetim_->setText(servisYonetimCaption(state));
    loading_->setText(servisYonetimCaption(state)); // the banner's "Yükleniyor..." ends here
    // Stopped and running both count as a known service, which picks the service icon below; any
    // other state falls back to the manager's own icon.
    serviceIcon_ = state == 1 || state == 4;
    if (state == 4) {
        // No icon is set here: the animation's handler sets one at its next tick, 50 ms later.
        animation_->start();
    } else {
        // Stopped before the fixed icon is set, or a later tick would replace it with an animation
        // step.
        animation_->stop();
        tray_->setIcon(serviceIcon_ ? serviceTrayIcon() : ownTrayIcon());
    }
}

void Tmainfrm::menuAcilis()
{
    const QString computer = channel_->localName();
    const QString address = channel_->address();
    const bool local = channel_->isLocal();
    // With the address "PC1" the title is "Servis Sunucusu [PC1]" when local and "Servis Sunucusu
    // [Uzak Sunucu:PC1]" when not.
    serverMenu_->setTitle(local ? QStringLiteral("Servis Sunucusu [") + address + u']'
                                : QStringLiteral("Servis Sunucusu [Uzak Sunucu:") + address + u']');
    yerel_->setText(QStringLiteral("Yerel Sunucuya Geç [") + computer + u']');
    yerel_->setVisible(!local);
    yerelAyrac_->setVisible(!local);
    servisYonetim_->setVisible(local); // a remote computer's services are never controlled
    // Clearing also deletes the actions the menu owns, so the old shortcuts and their handlers go
    // before the source is asked again.
    appsMenu_->clear();
    const QList<ServerAppShortcut> apps = serverApps_ ? serverApps_() : QList<ServerAppShortcut>{};
    for (const ServerAppShortcut& app : apps) {
        // The handler keeps its own copy, as the list of shortcuts is gone by the time an entry is
        // clicked.
        auto run = app.run;
        appsMenu_->addAction(app.name, this, [run] {
            // Qt does not support exceptions passing out of a slot into its event loop, so a
            // failing shortcut ends here with a message.
            try {
                run();
            } catch (...) {
                mesaj_kritikdur(QStringLiteral("Sunucu Uygulaması Çalıştırılamadı"));
            }
        });
    }
    if (apps.isEmpty())
        appsMenu_->addAction(QStringLiteral("<Hiçbir Sunucu Uygulaması Kısayolu Bulunamadı>"))->setEnabled(false);
}

void Tmainfrm::popup_sunucuyonetimClick()
{
    // Without a tray the window holds the only button to the menu, so it must stay visible.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        hide();
    server_ac();
}

void Tmainfrm::popup_servisyonetimClick() { Tyonetimfrm::ac(); }

void Tmainfrm::announceAddress()
{
    mesaj2_tamam(QStringLiteral("VELT Servis Sunucusu : ") + channel_->address(), 1, this);
}

void Tmainfrm::popup_servissunucusuyerelClick()
{
    // Going back to the local server is just setting the channel's address to this computer's
    // name.
    channel_->setAddress(channel_->localName());
    announceAddress();
}

void Tmainfrm::popup_servissunucusudegistirClick()
{
    QString entered;
    // A cancel ends here with the channel's address unchanged and nothing announced.
    if (!metinsecim(QStringLiteral("VELT Servis Sunucusu Adresi"), channel_->address(), &entered))
        return;
    channel_->setAddress(entered);
    announceAddress();
}

void Tmainfrm::Hakknda1Click()
{
    // The box lives on the stack for one modal run, so each opening asks the service for its
    // version again.
    Thakkindafrm about(this);
    about.runModal();
}

void Tmainfrm::k1Click()
{
    // An explicit quit is needed because main turns off quitting when the last window closes.
    if (onay(QStringLiteral("Servis Yöneticisi Kapatılacak (Bu işlem servisi durdurmaz) Devam Edilsin mi?")))
        QApplication::quit();
}

// Every 5 s the tray also asks the state again, so a server started or stopped elsewhere
// (systemd, a script, by hand) shows in the tray item within that time.
void Tmainfrm::Timer1Timer()
{
    if (QSystemTrayIcon::isSystemTrayAvailable())
        hide();
    // While durumBekle is polling, the tick leaves the state to it, so no second query runs inside
    // its loop.
    if (!polling_)
        showState(control_->servis_durum(QString::fromLatin1(kServiceName)));
}

} // namespace manager
