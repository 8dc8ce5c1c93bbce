// The service as a systemd unit: states from "systemctl show", start and stop through
// "systemctl --no-ask-password". The command runner is a seam, so tests replay recorded outputs.
#pragma once

#include "service_backend.h"

#include <QStringList>
#include <functional>

namespace manager {

struct CommandOutput {
    int exitCode = -1; // -1: the program could not be run
    QString out;
    QString err;
};
using CommandRunner = std::function<CommandOutput(const QStringList& arguments)>;

// Runs systemctl with the arguments, waiting at most 30 s.
CommandOutput runSystemctl(const QStringList& arguments);

// The state code of "systemctl show -p LoadState,ActiveState" output.
int systemdState(const CommandOutput& show);

class SystemdService : public ServiceBackend {
public:
    explicit SystemdService(const QString& serviceName, CommandRunner runner = runSystemctl);

    // True when systemd has the unit loaded, so it is the one to control.
    bool unitLoaded();
    int state() override;
    Request start(QString* error) override;
    Request stop(QString* error) override;

private:
    CommandOutput show();
    Request request(const QString& verb, QString* error);

    QString unit_;
    CommandRunner run_;
};

} // namespace manager
