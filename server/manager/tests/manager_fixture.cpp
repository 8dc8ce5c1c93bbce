// The server is started as a child process and confirmed up by its own log; the fake
// listener uses plain blocking sockets so it needs no event loop of its own.
#include "manager_fixture.h"

#include "mainfrm.h"
#include "manager_form.h"
#include "manager_settings.h"
#include "scramble/scramble.h"
#include "settings_file.h"
#include "testsupport/server_process.h"
#include "text/cp1254.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWidget>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fixture {

// Runs the real server program in a temporary folder, plays a service on a loopback socket and
// scripts the dialogs, so that manager tests need no user. A test starts a ServerProcess or builds
// a FakeListener, gives its port to a tray window and queues dialog answers before it sends
// commands. The listener serves its connections one after another on its own thread, and its
// recorded requests are read after a wait for that thread. The dialog seam is one shared instance,
// so reset() has to come before the answers of a test.
ServerProcess::ServerProcess() : adminPort_(freePort()), clientPort_(freePort())
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

// The program must be down before the members go, because dir_ deletes the folder it runs in.
ServerProcess::~ServerProcess() { stop(); }

QStringList ServerProcess::arguments() const
{
    return {QStringLiteral("--folder"), folder(), QStringLiteral("--admin-port"), QString::number(adminPort_),
            QStringLiteral("--client-port"), QString::number(clientPort_)};
}

bool ServerProcess::start()
{
    if (process_.state() != QProcess::NotRunning)
        return true; // still up on its ports
    // The first start may move to other ports; restarts keep the ports it came up on.
    testsupport::ServerPorts ports;
    if (started_)
        ports = {adminPort_, clientPort_};
    if (!testsupport::startServerProgram(process_, QStringLiteral(VELT_SERVER_PROGRAM), folder(), ports))
        return false;
    adminPort_ = ports.admin;
    clientPort_ = ports.client;
    // Set only after a successful start, so a failed first try leaves the next one free to take
    // other ports.
    started_ = true;
    return true;
}

void ServerProcess::stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    // The program gets up to 5 seconds to end by itself; after that it is killed, with 2 more
    // seconds for the process to be gone before a restart or the removal of the folder.
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

void ServerProcess::writeSettings(const QString& name, const QStringList& records) const
{
    const server::SettingsFileFormat format{server::LineScramble{scramble::kDefaultSettingsKey}};
    // A failed QVERIFY returns from this helper only: the test is marked as failed, but its next
    // lines still run.
    QVERIFY(format.write(QDir(folder()).filePath(name), records));
}

void ServerProcess::installPlugin(const QString& name) const
{
    QDir().mkpath(QDir(folder()).filePath(QStringLiteral("PLG")));
    const QString target = QDir(folder()).filePath(QStringLiteral("PLG/") + name + QStringLiteral(".so"));
    // QFile::copy does not overwrite, so a plug-in installed earlier has to be removed first.
    QFile::remove(target);
    QVERIFY(QFile::copy(QStringLiteral(VELT_TEST_PLUGIN_DIR "/") + name + QStringLiteral(".so"), target));
}

QStringList ServerProcess::logEvents() const
{
    QStringList events;
    QDir logDir(QDir(folder()).filePath(QStringLiteral("LOG")));
    for (const QString& f : logDir.entryList({QStringLiteral("*.LOG")}, QDir::Files, QDir::Name)) {
        QFile file(logDir.filePath(f));
        // A file that cannot be opened is skipped, so a missing log gives an empty list and no
        // failure. Each line loses its first 15 characters, which leaves the event from its code
        // on.
        if (file.open(QIODevice::ReadOnly))
            for (const QString& l : text::fromCp1254(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                events << l.mid(15);
    }
    return events;
}

// Copies the ports and arguments as they are at the call. The first start may change the ports, so
// settings meant for a running server are made after start().
manager::ManagerSettings settingsFor(const ServerProcess& server)
{
    manager::ManagerSettings s;
    s.adminPort = server.adminPort();
    s.clientPort = server.clientPort();
    s.serviceAdminPort = server.adminPort();
    s.serviceProgram = QStringLiteral(VELT_SERVER_PROGRAM);
    s.serviceArguments = server.arguments();
    s.pidFile = QDir(server.folder()).filePath(QStringLiteral("VELTServerSV.pid"));
    return s;
}

FakeListener::FakeListener(QByteArray greeting, QStringList replies)
    : greeting_(std::move(greeting)), replies_(std::move(replies))
{
    // run() accepts one connection per reply, so an empty list gets a single null text: one
    // connection, closed without an answer.
    if (replies_.isEmpty())
        replies_ << QString();
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // The port stays 0, which lets the system pick a free one; getsockname() then reads back the
    // number for port().
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 4);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // The thread starts last because run() uses fd_ and replies_. Clients may connect as soon as
    // the constructor returns, since the socket is already listening.
    start();
}

// Shutting the socket down wakes a thread blocked in accept(), which closing alone would not do on
// Linux. The wait must follow, as run() still uses the members.
FakeListener::~FakeListener()
{
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    wait();
}

QString FakeListener::request()
{
    // value(0) gives an empty text when no request was recorded.
    return requests().value(0);
}

QStringList FakeListener::requests()
{
    // requests_ has no lock, so it is read after the thread has ended. With fewer connections than
    // replies the thread stays in accept() and this wait takes its full 5 seconds.
    wait(5000);
    return requests_;
}

void FakeListener::run()
{
    for (const QString& reply : replies_) {
        const int peer = ::accept(fd_, nullptr, nullptr);
        if (peer < 0)
            return;
        serve(peer, reply);
        ::close(peer);
    }
}

void FakeListener::serve(int peer, const QString& reply)
{
    // MSG_NOSIGNAL turns a send to a closed connection into an error; otherwise SIGPIPE would end
    // the test program.
    if (!greeting_.isEmpty())
        [[maybe_unused]] auto n = ::send(peer, greeting_.constData(), size_t(greeting_.size()), MSG_NOSIGNAL);
    QByteArray line;
    char buffer[4096];
    // TCP may deliver the request in pieces, so reading goes on until a line end arrives or the
    // client closes.
    while (!line.contains('\n')) {
        const ssize_t got = ::read(peer, buffer, sizeof buffer);
        if (got <= 0)
            break;
        line.append(buffer, got);
    }
    // Without a newline indexOf() is -1 and left() returns nothing, so a client that closes early
    // still adds one entry, made from an empty line. The request's first character stands before
    // the scrambled text and is dropped below.
    line = line.left(line.indexOf('\n')).trimmed();
    requests_ << text::fromCp1254(scramble::restore(line.mid(1), scramble::kDefaultProtocolKey));
    // Only a null text means no reply; an empty one that is not null still sends a line.
    if (reply.isNull())
        return;
    const QByteArray out = scramble::scramble(text::toCp1254(reply), scramble::kDefaultProtocolKey) + "\r\n";
    // One send() may take only part of a long reply, so the loop goes on from the bytes already
    // sent. A client that hangs up midway ends it.
    for (qsizetype sent = 0; sent < out.size();) {
        const ssize_t n = ::send(peer, out.constData() + sent, size_t(out.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += n;
    }
}

QStringList serviceReplies(const QStringList& replies)
{
    // The given replies begin at the third connection: serviceReplies({"OK"}) yields three texts,
    // so the listener expects three connections before its thread ends.
    QStringList out{QStringLiteral("VELTSERVER#OK"), QStringLiteral("VELTSERVER#OK#0123456789abcdef0123456789abcdef")};
    for (const QString& r : replies)
        out << QStringLiteral("VELTSERVER#") + r;
    return out;
}

std::unique_ptr<manager::Tmainfrm> trayFor(quint16 adminPort)
{
    manager::ManagerSettings s;
    s.adminPort = adminPort;
    return std::make_unique<manager::Tmainfrm>(s);
}

std::unique_ptr<manager::Tmainfrm> adminTray(ServerProcess& server)
{
    if (!server.start())
        return nullptr;
    auto tray = std::make_unique<manager::Tmainfrm>(settingsFor(server));
    // reset() empties the queue, so it has to run before the login answer is queued.
    reset();
    answer(manager::kAccept, kAdminLogin);
    return tray;
}

void channelCodeRows(const QString& unknownWording)
{
    QTest::addColumn<QByteArray>("greeting");
    QTest::addColumn<QString>("message");
    QTest::newRow("stopped") << QByteArray() << QStringLiteral("Servise Ulaşılamıyor");
    QTest::newRow("another program") << QByteArray("HELLO\r\n") << unknownWording;
}

TrayOver trayGreeting(const QByteArray& greeting, int connections)
{
    TrayOver over;
    // The replies are null texts, so each connection is greeted, its request is read and it is
    // closed unanswered.
    if (!greeting.isEmpty())
        over.listener = std::make_unique<FakeListener>(greeting, QStringList(connections, QString()));
    over.tray = trayFor(over.listener ? over.listener->port() : freePort());
    return over;
}

void reset()
{
    ui::DialogSeam::instance().clear();
    ui::DialogSeam::instance().setScripted(true);
}

void answer(int result, const QVariant& value)
{
    ui::DialogSeam::instance().queueResult(result, value);
}

QStringList shownTexts(const QString& kind)
{
    QStringList out;
    for (const ui::ShownDialog& d : ui::DialogSeam::instance().shown())
        if (d.kind == kind)
            out << d.text;
    return out;
}

QStringList shownKinds()
{
    QStringList out;
    for (const ui::ShownDialog& d : ui::DialogSeam::instance().shown())
        out << d.kind;
    return out;
}

void screenshot(QWidget* window, const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/manager_screenshots");
    QVERIFY(QDir().mkpath(folder));
    window->show();
    // Waiting for exposure lets the window be laid out and on screen before its picture is taken.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    QVERIFY(window->grab().toImage().save(path));
}

int visibleWindows(const char* name)
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += w->objectName() == QLatin1String(name) && w->isVisible();
    return n;
}

} // namespace fixture
