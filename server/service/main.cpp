// VELTServerSV: runs the service in the foreground (also under systemd as VELTServerSVC).
// SIGTERM and SIGINT stop it, SIGUSR1 pauses, SIGUSR2 continues, SIGPWR shuts it down.
#include "pid_file.h"
#include "service_options.h"
#include "velt_server_service.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int number)
{
    const char byte = char(number);
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

// Signals are carried to the event loop through a socket pair, so the handlers stay minimal.
void watchSignals(server::VeltServerService& service, QCoreApplication& app)
{
    ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGUSR1, SIGUSR2, SIGPWR})
        ::sigaction(s, &action, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&service, &app] {
        char byte = 0;
        if (::read(signalPipe[0], &byte, 1) != 1)
            return;
        switch (int(byte)) {
        case SIGUSR1: service.pause(); break;
        case SIGUSR2: service.resume(); break;
        case SIGPWR: service.shutdown(); app.quit(); break;
        default: service.stop(); app.quit(); break;
        }
    });
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VELTServerService"));
    server::ServiceOptions options;
    QString error;
    if (!server::ServiceOptions::load(app.arguments(), QCoreApplication::applicationDirPath(), &options,
                                      &error)) {
        QTextStream(stderr) << "VELTServerSV: " << error << '\n' << server::ServiceOptions::usage();
        return 2;
    }
    if (options.help) {
        QTextStream(stdout) << server::ServiceOptions::usage();
        return 0;
    }
    int rc = 0;
    {
        server::VeltServerService service(options);
        service.log().setEchoToStandardError(options.foreground);
        watchSignals(service, app);
        // A port held by another program (most often a server already running on this folder)
        // ends this one: systemd and the manager see the failure instead of a server without ports.
        if (!service.start())
            return 1;
        server::PidFile pid(server::PidFile::pathIn(options.folder));
        pid.write();
        rc = app.exec();
    }
    return rc;
}
