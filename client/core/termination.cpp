// The signal handler only writes a byte into a pipe; the event loop reads it and runs the
// closing steps. A termination asked before QApplication::exec is kept and replayed by a
// queued call, since QCoreApplication::exit does nothing while no loop runs.
#include "termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <unistd.h>

namespace core {
namespace {
int pipeEnds[2] = {-1, -1};
std::function<void()> closingSteps;
bool requested = false;
int requestedCode = 0;

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
}
} // namespace

void requestTermination(int exitCode)
{
    if (!requested) {
        requested = true;
        requestedCode = exitCode;
    }
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    QCoreApplication::exit(requestedCode);
    QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(requestedCode); }, Qt::QueuedConnection);
}

bool terminationRequested() { return requested; }
int terminationCode() { return requestedCode; }

void quitOnTermination(std::function<void()> closing)
{
    closingSteps = std::move(closing);
    if (pipeEnds[0] >= 0 || ::pipe(pipeEnds) != 0)
        return;
    auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t n = ::read(pipeEnds[0], &byte, 1);
        if (closingSteps && !requested)
            closingSteps();
        requestTermination(0);
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace core
