// The messages are the service control's own; a refused stop is reported and answered false,
// so a panel never claims a stop that did not happen. A server that answers on the
// administration port runs, whoever started it: a start then starts no second one.
#include "serviceoptions.h"

#include "library_wrappers.h"
#include "manager_settings.h"
#include "process_service.h"
#include "systemd_service.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

namespace manager {

ServiceControl::ServiceControl(const ManagerSettings& settings, std::function<bool()> answers)
    : answers_(answers)
{
    // The service ends at once when it cannot open a port; it writes why into its day's log.
    // The ports named are the ones it opens, whatever port the manager's own settings reach.
    endedHint_ = QStringLiteral("; nedeni servisin günlüğündedir (%1). Çoğu zaman yönetim portu (%2) ya da istemci "
                                "portu (%3) başka bir programda açıktır: onu durdurun ya da VELTServerSV.ini "
                                "[Network] AdminPort / ClientPort ile başka bir port verin")
                     .arg(QDir(serviceFolder(settings.serviceProgram, settings.serviceArguments))
                              .filePath(QStringLiteral("LOG")))
                     .arg(settings.serviceAdminPort)
                     .arg(settings.clientPort);
    make_ = [settings, answers](const QString& name) -> std::unique_ptr<ServiceBackend> {
        auto systemd = std::make_unique<SystemdService>(name);
        if (systemd->unitLoaded())
            return systemd;
        return std::make_unique<ProcessService>(settings.serviceProgram, settings.serviceArguments,
                                                settings.pidFile, answers);
    };
}

ServiceControl::ServiceControl(std::unique_ptr<ServiceBackend> backend, std::function<bool()> answers)
    : backend_(std::move(backend)), answers_(std::move(answers))
{
}

ServiceControl::~ServiceControl() = default;

ServiceBackend& ServiceControl::backend(const QString& serviceName)
{
    if (!backend_)
        backend_ = make_(serviceName);
    return *backend_;
}

// A back end that has the service stopped may not know a server started elsewhere; one that
// cannot run the service at all (no program) asks nobody.
bool ServiceControl::runsUnknown(const QString& serviceName)
{
    return answers_ && backend(serviceName).state() == kStopped && answers_();
}

int ServiceControl::servis_durum(const QString& serviceName)
{
    const int state = backend(serviceName).state();
    return state == kStopped && answers_ && answers_() ? kRunning : state;
}

bool ServiceControl::servis_baslat(const QString& serviceName)
{
    foundRunning_ = runsUnknown(serviceName);
    if (foundRunning_)
        return true;
    QString error;
    switch (backend(serviceName).start(&error)) {
    case Request::AlreadyDone:
        foundRunning_ = true;
        return true;
    case Request::NoAccess:
        mesaj_kritikdur(QStringLiteral("Servise Yöneticisine Erişim Engellendi"));
        return false;
    case Request::NoService:
        mesaj_kritikdur(QStringLiteral("Servis Başlatılamadı. Hata:") + error);
        return false;
    case Request::Refused:
        mesaj_kritikdur(QStringLiteral("Servis Başlatılamadı"));
        return false;
    case Request::Sent:
        break;
    }
    QElapsedTimer waited;
    waited.start();
    int state = servis_durum(serviceName);
    while (isPending(state) && waited.elapsed() < startWaitMs_) {
        QThread::msleep(250);
        state = servis_durum(serviceName);
    }
    // A start that was accepted yet left the service stopped did not start it.
    if (state == kStopped) {
        mesaj_kritikdur(QStringLiteral("Servis Başlatılamadı. Hata:Servis başladıktan hemen sonra kapandı") + endedHint_);
        return false;
    }
    return true;
}

bool ServiceControl::servis_durdur(const QString& serviceName)
{
    if (runsUnknown(serviceName)) {
        mesaj_kritikdur(QStringLiteral("Servis Durdurulamadı. Hata:Çalışan sunucu bu yöneticinin başlattığı servis değil "
                                       "(systemd birimi ve pid dosyası onu tanımıyor); onu başlatan yerden durdurun"));
        return false;
    }
    QString error;
    switch (backend(serviceName).stop(&error)) {
    case Request::Sent:
    case Request::AlreadyDone:
        return true;
    case Request::NoAccess:
        mesaj_kritikdur(QStringLiteral("Servis Yöneticisine Erişim Engellendi"));
        return false;
    case Request::NoService:
        mesaj_kritikdur(QStringLiteral("Servise Ulaşılamıyor, Hata:") + error);
        return false;
    case Request::Refused:
        mesaj_kritikdur(QStringLiteral("Servis Durdurulamadı. Hata:") + error);
        return false;
    }
    return false;
}

} // namespace manager
