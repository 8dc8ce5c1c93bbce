// The tray window Tmainfrm: start-up banner, tray icon with its animation and menu, the server
// address, the command channel and the service control every other window goes through.
#pragma once

#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSystemTrayIcon;
class QTimer;

namespace manager {

class AdminChannel;
class ServiceControl;
struct ManagerSettings;

inline const char* const kServiceName = "VELTServerSVC";
inline const char* const kBuildTag = "110908";

// One shortcut of a server application in "Sunucu Uygulamaları".
struct ServerAppShortcut {
    QString name;
    std::function<void()> run;
};

class Tmainfrm : public QWidget {
    Q_OBJECT
public:
    explicit Tmainfrm(const ManagerSettings& settings, QWidget* parent = nullptr);
    ~Tmainfrm() override;
    // The one tray window of the program (nullptr before it is made).
    static Tmainfrm* instance();

    QString komutGonder(const QString& command);
    bool servisBaslat();
    // The last servisBaslat found the service already running and started nothing.
    bool servisZatenCalisiyordu() const;
    bool servisDurdur();
    int durumBekle();

    AdminChannel& channel() { return *channel_; }
    // The client login port of the service on this computer, as its settings name it.
    quint16 serviceClientPort() const { return clientPort_; }
    ServiceControl& serviceControl() { return *control_; }
    void setServiceControl(std::unique_ptr<ServiceControl> control);
    // The source of the shortcuts (the server-extension host); none until it is set.
    void setServerApplications(std::function<QList<ServerAppShortcut>()> source);
    void setPollSleepMs(int ms) { pollSleepMs_ = ms; }

    QMenu* RxPopupMenu1() const { return menu_; }
    int lastState() const { return state_; }
    bool animating() const;
    bool serviceIconShown() const { return serviceIcon_; }

public slots:
    void menuAcilis();                 // the captions and items of the menu, rebuilt at each opening
    void popup_sunucuyonetimClick();
    void popup_servisyonetimClick();
    void popup_servissunucusuyerelClick();
    void popup_servissunucusudegistirClick();
    void Hakknda1Click();
    void k1Click();
    void Timer1Timer();

private:
    void buildMenu();
    void showState(int state);
    void announceAddress();

    std::unique_ptr<AdminChannel> channel_;
    std::unique_ptr<ServiceControl> control_;
    std::function<QList<ServerAppShortcut>()> serverApps_;
    QSystemTrayIcon* tray_ = nullptr;
    QMenu* menu_ = nullptr;
    QMenu* serverMenu_ = nullptr;
    QMenu* appsMenu_ = nullptr;
    QAction* servisYonetim_ = nullptr;
    QAction* yerel_ = nullptr;
    QAction* yerelAyrac_ = nullptr;
    QPushButton* menuButton_ = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* animation_ = nullptr;
    int animationStep_ = 0;
    int state_ = 0;
    QLabel* loading_ = nullptr;
    bool polling_ = false;
    bool serviceIcon_ = false;
    int pollSleepMs_ = 1000;
    Tmainfrm* previous_ = nullptr;
    quint16 clientPort_ = 0;
};

// One command through the tray window's channel ("W1" before there is a tray window).
QString komut(const QString& command);

// The caption of "Servis Yönetimi" for a state code.
QString servisYonetimCaption(int state);

} // namespace manager
