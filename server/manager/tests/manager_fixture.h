// Shared pieces of the manager tests: the real VELTServerSV in a temporary folder on free
// loopback ports, a tray window over it, a listener thread that plays another program, seam
// answers and screenshots.
#pragma once

#include "testsupport/server_process.h"
#include "ui/dialog_seam.h"

#include <QList>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

namespace manager {
class Tmainfrm;
struct ManagerSettings;
}
class QWidget;

namespace fixture {

using testsupport::freePort;

// The server program over a temporary folder; the ports stay the same across restarts.
// Until the first start they are only probed free (for a manager that starts the program).
class ServerProcess {
public:
    ServerProcess();
    ~ServerProcess();
    QString folder() const { return dir_.path(); }
    quint16 adminPort() const { return adminPort_; }
    quint16 clientPort() const { return clientPort_; }
    QStringList arguments() const; // after --foreground
    bool start();
    void stop();
    // Writes a settings file of the service in its own format.
    void writeSettings(const QString& name, const QStringList& records) const;
    void installPlugin(const QString& name) const;
    // The log events "code|source|message" of the day.
    QStringList logEvents() const;

private:
    QTemporaryDir dir_;
    quint16 adminPort_;
    quint16 clientPort_;
    bool started_ = false;
    QProcess process_;
};

// Manager settings that run and reach the given server.
manager::ManagerSettings settingsFor(const ServerProcess& server);

// A listener in its own thread (the manager blocks the main thread while it waits): for each
// connection sends `greeting` (nothing when empty) and answers the request line with the next
// of `replies`, scrambled (a null text: it closes without a reply). At least one connection.
class FakeListener : public QThread {
public:
    FakeListener(QByteArray greeting, QStringList replies = {});
    ~FakeListener() override;
    quint16 port() const { return port_; }
    QString request();        // the plain text of the first request
    QStringList requests();   // every request, waiting until all connections are over

protected:
    void run() override;

private:
    void serve(int peer, const QString& reply);

    QByteArray greeting_;
    QStringList replies_;
    quint16 port_ = 0;
    int fd_ = -1;
    QStringList requests_;
};

// The seam's answers: the administrator login with the service's first password, and "Evet"
// and "Hayır" of a yes/no confirmation.
inline const QVariantMap kAdminLogin{{QStringLiteral("e2"), QStringLiteral("8593")}};
constexpr int kEvet = 1;
constexpr int kHayir = -1;

// The greeting of the service, for listeners that play it.
inline const QByteArray kServiceGreeting = "W0|4|111128|VELTServer|\r\n";
// Plain replies of a listener that plays the service through the administrator login
// ("KONTROL", "ADMINLOGIN"), then answers the commands with `replies`.
QStringList serviceReplies(const QStringList& replies);
// A tray window whose channel reaches `adminPort`; it stands in for the others while it lives.
std::unique_ptr<manager::Tmainfrm> trayFor(quint16 adminPort);
// Starts `server` and makes the tray window over it, with the seam emptied and the administrator
// login queued for its first command; null when the server does not start.
std::unique_ptr<manager::Tmainfrm> adminTray(ServerProcess& server);

// The card windows a test opened (each through yeniKartAc), freed by freeAll after each test.
template <class Card>
class OpenCards {
public:
    ~OpenCards() { freeAll(); }
    Card* newCard()
    {
        auto* card = new Card;
        card->yeniKartAc();
        cards_ << card;
        return card;
    }
    void freeAll()
    {
        for (const QPointer<Card>& c : cards_)
            delete c.data();
        cards_.clear();
    }

private:
    QList<QPointer<Card>> cards_;
};

// The rows "stopped" and "another program" of a test with the columns "greeting" and
// "message": what a page shows for "W1", and for "W2" in its own wording.
void channelCodeRows(const QString& unknownWording);
// A tray window over a port where nothing listens (empty greeting), or over a listener that
// greets with `greeting` for up to `connections` connections.
struct TrayOver {
    std::unique_ptr<FakeListener> listener;
    std::unique_ptr<manager::Tmainfrm> tray;
};
TrayOver trayGreeting(const QByteArray& greeting, int connections);

// The visible top-level windows of object name `name`.
int visibleWindows(const char* name);

// Seam: scripted, emptied.
void reset();
void answer(int result, const QVariant& value = {});
QStringList shownTexts(const QString& kind);
QStringList shownKinds();
// Writes the window's picture as <name>.png under the test program's folder.
void screenshot(QWidget* window, const QString& name);

} // namespace fixture
