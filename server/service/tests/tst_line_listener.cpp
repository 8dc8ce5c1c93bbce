// The listener's limits: peers beyond the total or the per-address limit are turned away (one
// log line per address), and a peer that never ends a line is dropped after the first-line
// time-out however many bytes it trickles, while one that spoke stays. Parked threads serve
// later connections whole, however the one before ended, and end when the listener shuts.
#include "line_listener.h"
#include "line_session.h"
#include "protocol_client.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSet>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace server;

using testing::waitFor;

namespace {

class Echo : public LineSession {
public:
    QByteArray greeting() override { return "HELLO"; }
    LineReply handleLine(const QByteArray& line) override { return {{line}, false}; }
};

// "BYE" ends the connection after its answer; a session made for the peer 127.0.0.3 ends it
// before its greeting is read, so its thread never runs the connection's event loop.
class Ending : public Echo {
public:
    explicit Ending(bool atOnce) : atOnce_(atOnce) {}
    void attach(LineChannel* channel) override
    {
        if (atOnce_)
            channel->disconnect();
    }
    LineReply handleLine(const QByteArray& line) override { return {{line}, line == "BYE"}; }

private:
    bool atOnce_;
};

// Which thread served each connection: a number per thread, never reused as addresses are.
struct ThreadLog {
    QMutex mutex;
    QList<int> serials;
    int count()
    {
        QMutexLocker lock(&mutex);
        return int(serials.size());
    }
    int last()
    {
        QMutexLocker lock(&mutex);
        return serials.last();
    }
};

SessionFactory loggingFactory(ThreadLog& log)
{
    return [&log](const PeerInfo& peer) -> std::unique_ptr<LineSession> {
        static std::atomic<int> threads{0};
        thread_local const int serial = ++threads;
        QMutexLocker lock(&log.mutex);
        log.serials << serial;
        return std::make_unique<Ending>(peer.ip == QStringLiteral("127.0.0.3"));
    };
}

std::unique_ptr<QTcpSocket> connectTo(quint16 port, const QHostAddress& from = {})
{
    auto s = std::make_unique<QTcpSocket>();
    if (!from.isNull() && !s->bind(from, 0))
        return nullptr;
    s->connectToHost(QHostAddress::LocalHost, port);
    // A refused peer may be closed again before the connected state is seen: stop waiting then.
    waitFor(3000, [&] { return s->state() == QAbstractSocket::ConnectedState || s->state() == QAbstractSocket::UnconnectedState; });
    return s->state() == QAbstractSocket::ConnectedState ? std::move(s) : nullptr;
}

bool greeted(QTcpSocket& s)
{
    return waitFor(3000, [&] { return s.canReadLine(); }) && s.readLine().startsWith("HELLO");
}

bool echoes(QTcpSocket& s, const QByteArray& line)
{
    s.write(line + "\r\n");
    return waitFor(3000, [&] { return s.canReadLine(); }) && s.readLine() == line + "\r\n";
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
                              [&](const QString& ip, ConnectionLimit) { refused << ip; });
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

    // One parked thread: each connection after the first is served by the first one's thread,
    // with its own greeting, lines and first-line time-out, however the one before ended.
    void parkedThreadServesTheNextConnectionWhole()
    {
        ThreadLog log;
        LineListener listener(loggingFactory(log), LineLimits{1024, 60000, 600, 0, 0, 0, 1});
        QVERIFY(listener.open(QHostAddress::Any, 0, 50));
        const auto served = [&](bool sessionCloses) {
            auto peer = connectTo(listener.serverPort());
            QVERIFY(peer && greeted(*peer) && echoes(*peer, "merhaba"));
            if (sessionCloses)
                QVERIFY(echoes(*peer, "BYE") && closedWithin(*peer, 3000));
            else
                peer->disconnectFromHost();
            QTRY_COMPARE_WITH_TIMEOUT(listener.connectionCount(), 0, 10000);
        };
        served(false);
        const int first = log.last();
        served(true);
        // Closed by its session before its event loop: the next one still runs. The peer may see
        // the close before it sees itself connected, so the server's own count tells it reached it.
        const QHostAddress third(QStringLiteral("127.0.0.3"));
        const bool thirdAddress = QTcpSocket().bind(third, 0);
        auto early = connectTo(listener.serverPort(), third);
        if (early)
            QVERIFY(closedWithin(*early, 3000));
        if (thirdAddress) {
            QTRY_COMPARE_WITH_TIMEOUT(log.count(), 3, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(listener.connectionCount(), 0, 10000);
        }
        auto silent = connectTo(listener.serverPort());
        QVERIFY(silent && greeted(*silent));
        QVERIFY(closedWithin(*silent, 5000)); // the first-line time-out, on the reused thread
        QTRY_COMPARE_WITH_TIMEOUT(listener.connectionCount(), 0, 10000);
        served(false);
        QCOMPARE(log.last(), first);
        QCOMPARE(log.count(), thirdAddress ? 5 : 4);
        QCOMPARE(QSet<int>(log.serials.cbegin(), log.serials.cend()).size(), 1);
    }

    // Two peers at once need two threads; with one parked place the second thread ends.
    void threadsBeyondTheParkedOnesEnd()
    {
        ThreadLog log;
        LineListener listener(loggingFactory(log), LineLimits{1024, 60000, 0, 0, 0, 0, 1});
        QVERIFY(listener.open(QHostAddress::LocalHost, 0, 50));
        auto a = connectTo(listener.serverPort());
        auto b = connectTo(listener.serverPort());
        QVERIFY(a && b && greeted(*a) && greeted(*b));
        QCOMPARE(listener.connectionCount(), 2);
        a->disconnectFromHost();
        b->disconnectFromHost();
        QTRY_COMPARE_WITH_TIMEOUT(listener.connectionCount(), 0, 10000);
        auto c = connectTo(listener.serverPort());
        auto d = connectTo(listener.serverPort());
        QVERIFY(c && d && greeted(*c) && greeted(*d));
        QCOMPARE(log.count(), 4);
        QSet<int> threads(log.serials.cbegin(), log.serials.cend());
        QCOMPARE(threads.size(), 3); // one of the first two was reused, the other ended
    }

    // shut() wakes the parked threads and ends the serving ones; the listener opens again.
    void shutEndsParkedAndServingThreads()
    {
        ThreadLog log;
        LineListener listener(loggingFactory(log), LineLimits{1024, 60000, 0, 0, 0, 0, 4});
        QVERIFY(listener.open(QHostAddress::LocalHost, 0, 50));
        std::vector<std::unique_ptr<QTcpSocket>> peers;
        for (int i = 0; i < 3; ++i) {
            peers.push_back(connectTo(listener.serverPort()));
            QVERIFY(peers.back() && greeted(*peers.back()));
        }
        peers[0]->disconnectFromHost();
        peers[1]->disconnectFromHost();
        QTRY_COMPARE_WITH_TIMEOUT(listener.connectionCount(), 1, 10000);
        QElapsedTimer clock;
        clock.start();
        listener.shut();
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(listener.connectionCount(), 0);
        QVERIFY(closedWithin(*peers[2], 3000));
        QVERIFY(listener.open(QHostAddress::LocalHost, 0, 50));
        auto again = connectTo(listener.serverPort());
        QVERIFY(again && greeted(*again) && echoes(*again, "tekrar"));
    }
};

QTEST_GUILESS_MAIN(TstLineListener)
#include "tst_line_listener.moc"
