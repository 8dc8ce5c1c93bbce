// Tests of the login port transport against raw peers on loopback: time-outs, overlong lines,
// lines that are not scrambled digits, lines split across packets, and CR LF handling.
#include "login_client.h"

#include "scramble/scramble_keys.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>

using lgn::LoginClient;

namespace {

// A peer that writes `chunks` (one write each, a short pause between) once a client connects.
class RawPeer : public QThread {
public:
    // The chunks are taken over before the thread starts and are only read after that, so they
    // need no lock.
    explicit RawPeer(QList<QByteArray> chunks) : chunks_(std::move(chunks)) {}
    // The thread must have ended before the members go, because run() still uses them.
    ~RawPeer() override { quit(); wait(); }
    // Blocks until run() has stored the port and released the semaphore, so the number returned is
    // that of a listening server.
    quint16 begin() { start(); ready_.acquire(); return port_; }

protected:
    // The server is created here so that it belongs to this thread, and exec() delivers its
    // connection signal here too. It closes when the loop ends.
    void run() override
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        port_ = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket* peer = server.nextPendingConnection();
            for (const QByteArray& c : chunks_) {
                peer->write(c);
                peer->waitForBytesWritten(1000);
                // The pause makes it likely that the chunks arrive as separate packets, which the
                // split-line case relies on.
                QThread::msleep(20);
            }
        });
        ready_.release();
        exec();
    }

private:
    QList<QByteArray> chunks_;
    QSemaphore ready_;
    quint16 port_ = 0;
};

// Uses the keys installed in this process, so no scrambled text has to be written out. Greetings
// are sent plain.
QByteArray scrambled(const QByteArray& plain)
{
    const scramble::Keys& keys = scramble::installedKeys();
    return scramble::scramble(plain, keys.protocolKey, keys.multiplier);
}

} // namespace

class TstLgnClient : public QObject {
    Q_OBJECT
private slots:
    void linesAcrossPacketsAndLineEnds()
    {
        const QByteArray one = scrambled("EVET");
        // The greeting's CR LF is split over two chunks, and the scrambled EVET is cut after four
        // bytes and ends with a bare LF. Its last chunk also carries the whole T0 line, which must
        // be kept for the next read.
        RawPeer peer({"W0|5|1|127.0.0.1|\r", "\n" + one.left(4), one.mid(4) + "\n" + scrambled("T0") + "\r\n"});
        LoginClient client;
        QVERIFY(client.connectTo(QStringLiteral("127.0.0.1"), peer.begin()));
        QString line;
        QVERIFY(client.readGreeting(&line));
        QCOMPARE(line, QStringLiteral("W0|5|1|127.0.0.1|"));
        QVERIFY(client.readLine(&line));
        QCOMPARE(line, QStringLiteral("EVET"));
        QVERIFY(client.readLine(&line));
        QCOMPARE(line, QStringLiteral("T0"));
    }

    void silentPeerTimesOutAndIsDropped()
    {
        // With no chunks the peer accepts the connection and stays silent.
        RawPeer peer({});
        LoginClient client;
        client.setReadTimeout(300);
        QVERIFY(client.connectTo(QStringLiteral("127.0.0.1"), peer.begin()));
        QElapsedTimer timer;
        timer.start();
        QString line;
        QVERIFY(!client.readGreeting(&line));
        // The lower bound sits 50 ms under the 300 ms limit to allow for timer tolerance; the
        // upper one only shows that the short limit was used.
        QVERIFY(timer.elapsed() >= 250);
        QVERIFY(timer.elapsed() < 5000);
        QVERIFY(!client.isConnected()); // a late answer must not be read as the next reply
    }

    void overlongLineIsCutOff()
    {
        // The bytes are valid digits without a line end, so the length alone must end the read.
        RawPeer peer({QByteArray(LoginClient::kMaxLineBytes + 10, '1')});
        LoginClient client;
        QVERIFY(client.connectTo(QStringLiteral("127.0.0.1"), peer.begin()));
        QString line;
        QVERIFY(!client.readLine(&line));
        QVERIFY(!client.isConnected());
    }

    void lineThatIsNotDigitsFails()
    {
        // The greeting passes because it is read as plain text; the x in the second line breaks
        // the unscrambling.
        RawPeer peer({"W0|\r\n", "12x456\r\n"});
        LoginClient client;
        QVERIFY(client.connectTo(QStringLiteral("127.0.0.1"), peer.begin()));
        QString line;
        QVERIFY(client.readGreeting(&line));
        QVERIFY(!client.readLine(&line));
    }

    void portsOutsideTheRangeAreRefused()
    {
        // A port must lie between 1 and 65535 and the host must not be empty. After these refusals
        // the client is still unconnected, so sending fails as well.
        LoginClient client;
        QVERIFY(!client.connectTo(QStringLiteral("127.0.0.1"), 0));
        QVERIFY(!client.connectTo(QStringLiteral("127.0.0.1"), 70000));
        QVERIFY(!client.connectTo(QString(), 5614));
        QVERIFY(!client.send(QStringLiteral("x"))); // not connected
    }
};

QTEST_GUILESS_MAIN(TstLgnClient)
#include "tst_lgn_client.moc"
