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
    explicit ServiceControl(std::unique_ptr<ServiceBackend> backend, std::function<bool()> answers = {});
    ~ServiceControl();

    // True when the start was accepted (its pending state over, at most 30 s) or the service
    // already ran (foundRunning() then says so); false after a failure it has shown as a
    // critical stop, also when the service stopped again while it started.
    bool servis_baslat(const QString& serviceName);
    // True when the stop was sent or the service did not run; false after a shown failure,
    // also for a server that answers but that neither systemd nor the pid file knows.
    bool servis_durdur(const QString& serviceName);
    // The state code; shows nothing. A server that neither systemd nor the pid file knows
    // (started by hand or by a script) is running when it answers "KONTROL".
    int servis_durum(const QString& serviceName);
    // The last servis_baslat found the service running and started nothing.
    bool foundRunning() const { return foundRunning_; }

    void setStartWaitMs(int ms) { startWaitMs_ = ms; }

private:
    ServiceBackend& backend(const QString& serviceName);
    bool runsUnknown(const QString& serviceName); // stopped for the back end, yet it answers

    std::function<std::unique_ptr<ServiceBackend>(const QString&)> make_;
    std::unique_ptr<ServiceBackend> backend_;
    std::function<bool()> answers_;
    int startWaitMs_ = 30000;
    bool foundRunning_ = false;
    QString endedHint_; // where the reason of a start that ended at once is found
};

} // namespace manager
