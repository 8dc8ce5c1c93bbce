// The listener's limits: peers beyond the total or the per-address limit are turned away (one
// log line per address), and a peer that never ends a line is dropped after the first-line
// time-out however many bytes it trickles, while one that spoke stays.
#include "line_listener.h"
#include "line_session.h"
#include "protocol_client.h"

#include <QTcpSocket>
#include <QTest>

using namespace server;

using testing::waitFor;

namespace {

class Echo : public LineSession {
public:
    QByteArray greeting() override { return "HELLO"; }
    LineReply handleLine(const QByteArray& line) override { return {{line}, false}; }
};

std::unique_ptr<QTcpSocket> connectTo(quint16 port, const QHostAddress& from = {})
{
    auto s = std::make_unique<QTcpSocket>();
    if (!from.isNull() && !s->bind(from, 0))
        return nullptr;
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

    void tricklingPeerIsDroppedAtTheFirstLineTimeOut()
    {
        LineListener listener([](const PeerInfo&) { return std::make_unique<Echo>(); }, LineLimits{1024, 60000, 600, 0});
        QVERIFY(listener.open(QHostAddress::LocalHost, 0, 50));
        auto trickler = connectTo(listener.serverPort());
        QVERIFY(trickler && greeted(*trickler));
        // A byte now and then, never a line end: only whole lines count as life.
        QVERIFY(waitFor(10000, [&] {
            trickler->write("x");
            trickler->readAll();
            return trickler->state() == QAbstractSocket::UnconnectedState;
        }));
    }

    void perAddressLimitTurnsAwayOnlyThatAddress()
    {
        QStringList refused;
        LineListener listener([](const PeerInfo&) { return std::make_unique<Echo>(); }, LineLimits{1024, 60000, 0, 10, 2},
                              [&](const QString& ip) { refused << ip; });
        QVERIFY(listener.open(QHostAddress::Any, 0, 50));
        const QHostAddress first(QStringLiteral("127.0.0.1")), second(QStringLiteral("127.0.0.2"));
        std::vector<std::unique_ptr<QTcpSocket>> held;
        for (int i = 0; i < 2; ++i) {
            held.push_back(connectTo(listener.serverPort(), first));
            QVERIFY(held.back() && greeted(*held.back()));
        }
        for (int i = 0; i < 3; ++i) {
            auto extra = connectTo(listener.serverPort(), first);
            QVERIFY(!extra || closedWithin(*extra, 3000));
        }
        auto other = connectTo(listener.serverPort(), second);
        if (!other)
            QSKIP("no second loopback address on this machine");
        QVERIFY(greeted(*other));
        QCOMPARE(refused, QStringList{QStringLiteral("127.0.0.1")}); // once per address and minute
        held.front()->disconnectFromHost();
        held.erase(held.begin());
        QTRY_COMPARE_WITH_TIMEOUT(listener.connectionCount(), 2, 10000);
        auto again = connectTo(listener.serverPort(), first);
        QVERIFY(again && greeted(*again));
    }
};

QTEST_GUILESS_MAIN(TstLineListener)
#include "tst_line_listener.moc"
