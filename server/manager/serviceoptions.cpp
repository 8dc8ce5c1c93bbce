// The messages are the service control's own; a refused stop is reported and answered false,
// so a panel never claims a stop that did not happen.
#include "serviceoptions.h"

#include "library_wrappers.h"
#include "manager_settings.h"
#include "process_service.h"
#include "systemd_service.h"

#include <QElapsedTimer>
#include <QThread>

namespace manager {

ServiceControl::ServiceControl(const ManagerSettings& settings, std::function<bool()> answers)
{
    make_ = [settings, answers](const QString& name) -> std::unique_ptr<ServiceBackend> {
        auto systemd = std::make_unique<SystemdService>(name);
        if (systemd->unitLoaded())
            return systemd;
        return std::make_unique<ProcessService>(settings.serviceProgram, settings.serviceArguments,
                                                settings.pidFile, answers);
    };
}

ServiceControl::ServiceControl(std::unique_ptr<ServiceBackend> backend) : backend_(std::move(backend)) {}

ServiceControl::~ServiceControl() = default;

ServiceBackend& ServiceControl::backend(const QString& serviceName)
{
    if (!backend_)
        backend_ = make_(serviceName);
    return *backend_;
}

int ServiceControl::servis_durum(const QString& serviceName)
{
    return backend(serviceName).state();
}

bool ServiceControl::servis_baslat(const QString& serviceName)
{
    QString error;
    switch (backend(serviceName).start(&error)) {
    case Request::AlreadyDone:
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
    while (isPending(servis_durum(serviceName)) && waited.elapsed() < startWaitMs_)
        QThread::msleep(250);
    return true;
}

bool ServiceControl::servis_durdur(const QString& serviceName)
{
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
