// The fake login port: one event loop on its own thread, so the library's blocking reads on the
// test's thread get their answers.
#include "fake_login_server.h"

#include "delimited/delimited.h"
#include "scramble/scramble_keys.h"
#include "text/cp1254.h"

#include <QEventLoop>
#include <QMutexLocker>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Plays the login server for tests on a local port. run() owns the listening socket on the
// server's thread, greets each client, restores each request line and passes it to answer(), which
// picks the reply from the data the test has set. The test's thread and the server's thread share
// that data and the request log, guarded by mutex_. Replies go out through scrambled(), while the
// greeting is sent as plain text. start() returns once the port is known, so set a greeting before
// a client connects.
QByteArray scrambled(const QString& plain)
{
    const scramble::Keys& keys = scramble::installedKeys();
    return scramble::scramble(text::toCp1254(plain), keys.protocolKey, keys.multiplier) + "\r\n";
}

QString field(const QString& line, int n, const char* separator)
{
    return delimited::field(line, n, QString::fromLatin1(separator));
}

// One semaphore serves all instances of the class, so servers should be started one after another.
QSemaphore& startSignal()
{
    static QSemaphore s;
    return s;
}

} // namespace

FakeLoginServer::FakeLoginServer() = default;

FakeLoginServer::~FakeLoginServer()
{
    // quit() ends the event loop in run(), and wait() holds the destruction back until the thread
    // no longer uses the members.
    quit();
    wait();
}

quint16 FakeLoginServer::start()
{
    QThread::start();
    // run() stores port_ before it releases the semaphore, so the value can be read here without
    // the mutex.
    startSignal().acquire();
    return port_;
}

void FakeLoginServer::setGreeting(const QString& line) { QMutexLocker l(&mutex_); greeting_ = line; }
void FakeLoginServer::setFirmLines(const QStringList& lines) { QMutexLocker l(&mutex_); firmLines_ = lines; }
void FakeLoginServer::setDropAfterFirmList(bool drop) { QMutexLocker l(&mutex_); dropAfterFirmList_ = drop; }
void FakeLoginServer::addUser(const QString& name, const User& user) { QMutexLocker l(&mutex_); users_.insert(name, user); }
QStringList FakeLoginServer::requests() const { QMutexLocker l(&mutex_); return requests_; }
void FakeLoginServer::clearRequests() { QMutexLocker l(&mutex_); requests_.clear(); }

// The returned text is sent first and the lines of extra after it; an empty return sends only
// extra. The lock is held throughout, so a request sees one consistent set of test data.
QString FakeLoginServer::answer(const QString& request, QStringList* extra, bool* drop)
{
    QMutexLocker lock(&mutex_);
    // Logged before it is matched, so requests() also shows requests that end in "P1".
    requests_.append(request);
    if (field(request, 1, "$") == QLatin1String("VELT?"))
        return QStringLiteral("EVET");
    if (field(request, 1, "|") == QLatin1String("Firma Listesi?")) {
        *extra = firmLines_;
        // The closing line is added even to an empty firm list, so the client can tell where the
        // list ends.
        extra->append(QStringLiteral("/Bitir LISTE"));
        *drop = dropAfterFirmList_;
        return {};
    }
    if (field(request, 1, "|") == QLatin1String("BKMODULYETKI")) {
        const auto it = users_.constFind(field(request, 3, "|"));
        if (it == users_.constEnd() || it->password != field(request, 4, "|"))
            return QStringLiteral("T1");
        // Rights are stored under two request fields joined by "|". A missing key gives an empty
        // value, which is answered with "X".
        const QString value = it->rights.value(field(request, 6, "|") + u'|' + field(request, 7, "|"));
        return value.isEmpty() ? QStringLiteral("X") : QStringLiteral("OK|%1|%2|").arg(value, it->description);
    }
    // This loose test comes after the exact ones, so a firm list or rights request that happens to
    // contain LOGIN is not taken for a login.
    if (request.contains(QLatin1String("LOGIN"))) {
        const auto it = users_.constFind(field(request, 3, "$"));
        if (it == users_.constEnd() || it->password != field(request, 4, "$"))
            return QStringLiteral("T1");
        // Only the reply "T0" is followed by the user's block and its closing line; other replies
        // stand alone.
        if (it->reply == QLatin1String("T0")) {
            *extra = it->block;
            extra->append(QStringLiteral("/Bitir LOGIN"));
        }
        return it->reply;
    }
    return QStringLiteral("P1");
}

void FakeLoginServer::run()
{
    QTcpServer server;
    // Port 0 lets the system pick a free port, so tests do not collide with one already in use.
    server.listen(QHostAddress::LocalHost, 0);
    port_ = server.serverPort();
    // The server is the context object because it lives on this thread. The FakeLoginServer object
    // belongs to the thread that created it, and using it as context would run the handler there.
    connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
        while (QTcpSocket* peer = server.nextPendingConnection()) {
            QString greeting;
            {
                // The inner block releases the lock as soon as the greeting is copied, before
                // anything is written to the socket.
                QMutexLocker lock(&mutex_);
                greeting = greeting_;
            }
            peer->write(text::toCp1254(greeting) + "\r\n");
            connect(peer, &QTcpSocket::readyRead, peer, [this, peer] {
                // One signal may bring several lines or part of one. Whole lines are handled in
                // turn, and an unfinished line waits in the buffer for more data.
                while (peer->canReadLine()) {
                    QByteArray line = peer->readLine().trimmed();
                    const scramble::Keys& keys = scramble::installedKeys();
                    bool ok = false;
                    const QString plain = text::fromCp1254(scramble::restore(line, keys.protocolKey, &ok, keys.multiplier));
                    QStringList extra;
                    bool drop = false;
                    // A line that cannot be restored gets "P1" without reaching answer(), so it
                    // does not appear in requests().
                    const QString reply = ok ? answer(plain, &extra, &drop) : QStringLiteral("P1");
                    if (!reply.isEmpty())
                        peer->write(scrambled(reply));
                    for (const QString& e : extra)
                        peer->write(scrambled(e));
                    if (drop) {
                        // The socket closes after its pending data is written, so the firm list
                        // still goes out before the connection ends.
                        peer->disconnectFromHost();
                        return;
                    }
                }
            });
        }
    });
    // Released only when the server is listening and its handler is connected; a client that
    // connects before exec() starts waits in the system's queue.
    startSignal().release();
    exec();
}
