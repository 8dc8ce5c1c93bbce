// Login load: N parallel clients (default 200) each run the whole login handshake M times
// (default 5) over loopback; prints logins per second, latency median and 99th percentile, errors.
#include "scramble/scramble.h"
#include "settings_file.h"
#include "text/cp1254.h"
#include "velt_server_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

const server::LineScramble kNetwork{};

struct Client {
    QTcpSocket socket;
    QByteArray readLine()
    {
        while (!socket.canReadLine())
            if (!socket.waitForReadyRead(10000))
                throw std::runtime_error("read time-out");
        QByteArray l = socket.readLine();
        return l.chopped(l.endsWith("\r\n") ? 2 : 1);
    }
    QString read()
    {
        bool ok = false;
        const QByteArray plain = kNetwork.decode(readLine(), &ok);
        if (!ok)
            throw std::runtime_error("bad reply");
        return text::fromCp1254(plain);
    }
    void send(const QString& plain) { socket.write(kNetwork.encode(text::toCp1254(plain)) + "\r\n"); }
    void readUntil(const QString& last)
    {
        while (read() != last) {
        }
    }
};

// One whole handshake as the login library runs it.
void handshake(quint16 port)
{
    Client c;
    c.socket.connectToHost(QHostAddress::LocalHost, port);
    if (!c.socket.waitForConnected(10000))
        throw std::runtime_error("connect");
    if (!c.readLine().startsWith("W0|5|"))
        throw std::runtime_error("greeting");
    c.send(QStringLiteral("VELT?$VELTEntegre$00:11:22:33:44:55"));
    if (c.read() != QStringLiteral("EVET"))
        throw std::runtime_error("product check");
    c.send(QStringLiteral("Firma Listesi?"));
    c.readUntil(QStringLiteral("/Bitir LISTE"));
    c.send(QStringLiteral("LOGIN$1$admin$8593$00:11:22:33:44:55$"));
    if (c.read() != QStringLiteral("T0"))
        throw std::runtime_error("login refused");
    c.readUntil(QStringLiteral("/Bitir LOGIN"));
    c.socket.disconnectFromHost();
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int clients = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    QTemporaryDir dir;
    server::ServiceOptions options;
    options.folder = dir.path();
    options.adminPort = freePort();
    options.clientPort = freePort();
    options.clientAddress = QHostAddress::LocalHost;
    if (argc > 3)
        options.clientBacklog = atoi(argv[3]);
    server::SettingsFileFormat(options.settingsFiles())
        .write(dir.filePath(QStringLiteral("Firma.VELTSYS")),
               {QStringLiteral("VELTSERVERFIRMA|1|1|sqlite:DATA|DEMO2026|||1|DEMO|Demo Ticaret|2026|0|000|0|")});
    server::VeltServerService service(options);
    service.start();

    QMutex mutex;
    QList<double> latencies;
    std::atomic<int> errors{0};
    std::atomic<int> running{clients};
    QList<QThread*> threads;
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < clients; ++i) {
        threads << QThread::create([&] {
            for (int r = 0; r < rounds; ++r) {
                QElapsedTimer t;
                t.start();
                try {
                    handshake(options.clientPort);
                    QMutexLocker lock(&mutex);
                    latencies << t.nsecsElapsed() / 1e6;
                } catch (const std::exception&) {
                    ++errors;
                }
            }
            if (--running == 0)
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        });
        threads.last()->start();
    }
    app.exec();
    const double seconds = total.nsecsElapsed() / 1e9;
    for (QThread* t : threads) {
        t->wait();
        delete t;
    }
    std::sort(latencies.begin(), latencies.end());
    const auto pick = [&](double q) {
        return latencies.isEmpty() ? 0.0 : latencies.at(std::min<qsizetype>(latencies.size() - 1, qsizetype(q * latencies.size())));
    };
    std::printf("login_load: %d clients x %d handshakes, backlog %d\n", clients, rounds, options.clientBacklog);
    std::printf("logins per second: %.1f\n", latencies.size() / seconds);
    std::printf("latency median: %.2f ms, p99: %.2f ms\n", pick(0.5), pick(0.99));
    std::printf("errors: %d\n", errors.load());
    return errors.load() == 0 ? 0 : 1;
}
