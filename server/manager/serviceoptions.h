// Service control of the manager (unit u_serviceoptions): servis_baslat, servis_durdur and
// servis_durum over systemd when it has the service's unit loaded, else over our own process.
#pragma once

#include "service_backend.h"

#include <QString>
#include <functional>
#include <memory>

namespace manager {

struct ManagerSettings;

class ServiceControl {
public:
    // `answers` tells whether the service answers "KONTROL" on this computer.
    ServiceControl(const ManagerSettings& settings, std::function<bool()> answers);
    // A given back end, for tests.
    explicit ServiceControl(std::unique_ptr<ServiceBackend> backend);
    ~ServiceControl();

    // True when the start was accepted (its pending state over, at most 30 s) or the service
    // already ran; false after a failure it has shown as a critical stop.
    bool servis_baslat(const QString& serviceName);
    // True when the stop was sent or the service did not run; false after a shown failure.
    bool servis_durdur(const QString& serviceName);
    // The state code; shows nothing.
    int servis_durum(const QString& serviceName);

    void setStartWaitMs(int ms) { startWaitMs_ = ms; }

private:
    ServiceBackend& backend(const QString& serviceName);

    std::function<std::unique_ptr<ServiceBackend>(const QString&)> make_;
    std::unique_ptr<ServiceBackend> backend_;
    int startWaitMs_ = 30000;
};

} // namespace manager
