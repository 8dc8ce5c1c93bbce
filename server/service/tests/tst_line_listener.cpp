// The listener's limits: peers beyond the connection limit are turned away, and a peer that
// never sends a whole line is dropped after the first-line time-out while one that spoke stays.
#include "line_listener.h"
#include "line_session.h"

#include <QTcpSocket>
#include <QTest>

using namespace server;

namespace {

class Echo : public LineSession {
public:
    QByteArray greeting() override { return "HELLO"; }
    LineReply handleLine(const QByteArray& line) override { return {{line}, false}; }
};

// The listener accepts on this thread's event loop, so every wait keeps the loop running.
template <typename Done>
bool waitFor(int ms, Done done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

std::unique_ptr<QTcpSocket> connectTo(quint16 port)
{
    auto s = std::make_unique<QTcpSocket>();
    s->connectToHost(QHostAddress::LocalHost, port);
    return waitFor(3000, [&] { return s->state() == QAbstractSocket::ConnectedState; }) ? std::move(s) : nullptr;
}

bool greeted(QTcpSocket& s)
{
    return waitFor(3000, [&] { return s.canReadLine(); }) && s.readLine().startsWith("HELLO");
}

bool closedWithin(QTcpSocket& s, int ms)
{
    return waitFor(ms, [&] {
        s.readAll();
        return s.state() == QAbstractSocket::UnconnectedState;
    });
}

} // namespace

class TstLineListener : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void peersBeyondTheLimitAreTurnedAway()
    {
        LineListener listener([](const PeerInfo&) { return std::make_unique<Echo>(); }, LineLimits{1024, 60000, 0, 3});
        QVERIFY(listener.open(QHostAddress::LocalHost, 0, 50));
        std::vector<std::unique_ptr<QTcpSocket>> held;
        for (int i = 0; i < 3; ++i) {
            held.push_back(connectTo(listener.serverPort()));
            QVERIFY(held.back() && greeted(*held.back()));
        }
        auto extra = connectTo(listener.serverPort());
        QVERIFY(!extra || closedWithin(*extra, 3000));
        held.front()->disconnectFromHost();
        held.erase(held.begin());
        QTRY_COMPARE_WITH_TIMEOUT(listener.connectionCount(), 2, 10000);
        auto again = connectTo(listener.serverPort());
        QVERIFY(again && greeted(*again));
    }

    void silentPeerIsDroppedBeforeOneThatSpoke()
    {
        LineListener listener([](const PeerInfo&) { return std::make_unique<Echo>(); }, LineLimits{1024, 60000, 500, 0});
        QVERIFY(listener.open(QHostAddress::LocalHost, 0, 50));
        auto silent = connectTo(listener.serverPort());
        auto talker = connectTo(listener.serverPort());
        QVERIFY(silent && talker && greeted(*silent) && greeted(*talker));
        talker->write("merhaba\r\n");
        QVERIFY(closedWithin(*silent, 5000));
        QVERIFY(!closedWithin(*talker, 1500));
    }
};

QTEST_GUILESS_MAIN(TstLineListener)
#include "tst_line_listener.moc"
