// The service as our own process where systemd does not run it: the program started detached
// with --foreground, its pid in a file, stopped with SIGTERM; running once it answers "KONTROL".
#pragma once

#include "service_backend.h"

#include <QStringList>
#include <functional>

namespace manager {

class ProcessService : public ServiceBackend {
public:
    // `answers` tells whether the service answers "KONTROL" on this computer.
    ProcessService(QString program, QStringList arguments, QString pidFile, std::function<bool()> answers);

    // 1 not alive, 2 alive but not answering yet, 3 alive after SIGTERM, 4 answering, -1 no program.
    int state() override;
    Request start(QString* error) override;
    Request stop(QString* error) override;

private:
    qint64 livePid(); // the recorded pid when that process is our program and alive, else 0

    QString program_;
    QStringList arguments_;
    QString pidFile_;
    std::function<bool()> answers_;
    qint64 stopSentTo_ = 0;
};

} // namespace manager
