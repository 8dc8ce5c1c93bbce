// Login load: N parallel clients (default 200) each run the whole login handshake M times
// (default 5) over loopback; prints logins per second, latency median and 99th percentile and
// errors, first alone and then with 2 administration writers writing tables without pause.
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

// One administration command on a connection of its own, as the manager sends it.
QString adminCommand(quint16 port, const QString& command)
{
    Client c;
    c.socket.connectToHost(QHostAddress::LocalHost, port);
    if (!c.socket.waitForConnected(10000))
        throw std::runtime_error("admin connect");
    c.readLine();
    c.socket.write('#' + kNetwork.encode(text::toCp1254(QStringLiteral("VELTSERVER#") + command)) + "\r\n");
    const QString reply = c.read();
    c.socket.disconnectFromHost();
    return reply.mid(QStringLiteral("VELTSERVER#").size());
}

// Writes the centre list (even writers) or a user (odd ones) until told to stop.
void adminWriter(quint16 port, int n, const std::atomic<bool>& stop, std::atomic<int>& writes)
{
    const QString token = adminCommand(port, QStringLiteral("ADMINLOGIN|admin|8593|")).mid(3);
    for (int i = 0; !stop; ++i) {
        const QString command = n % 2 == 0 ? QStringLiteral("SMLISTESIYAZ|1$Merkez %1|2$Şube %1|").arg(i)
                                           : QStringLiteral("KULLANICIYAZ|2|yazar||Yazar %1|1|0|0|").arg(i);
        try {
            if (!adminCommand(port, command + u'#' + token).isEmpty())
                ++writes;
        } catch (const std::exception&) {
        }
    }
}

struct Figures {
    double perSecond = 0, median = 0, p99 = 0;
    int errors = 0, writes = 0;
};

Figures run(QCoreApplication& app, const server::ServiceOptions& options, int clients, int rounds, int writers)
{
    QMutex mutex;
    QList<double> latencies;
    std::atomic<int> errors{0}, writes{0};
    std::atomic<int> running{clients};
    std::atomic<bool> stop{false};
    QList<QThread*> writerThreads;
    for (int w = 0; w < writers; ++w) {
        writerThreads << QThread::create([&, w] { adminWriter(options.adminPort, w, stop, writes); });
        writerThreads.last()->start();
    }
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
    Figures f;
    f.perSecond = latencies.size() / (total.nsecsElapsed() / 1e9);
    stop = true;
    for (QThread* t : threads + writerThreads) {
        while (!t->wait(10))
            QCoreApplication::processEvents(); // the service's listeners run on this thread
        delete t;
    }
    std::sort(latencies.begin(), latencies.end());
    const auto pick = [&](double q) {
        return latencies.isEmpty() ? 0.0 : latencies.at(std::min<qsizetype>(latencies.size() - 1, qsizetype(q * latencies.size())));
    };
    f.median = pick(0.5);
    f.p99 = pick(0.99);
    f.errors = errors;
    f.writes = writes;
    return f;
}

void print(const char* title, const Figures& f)
{
    std::printf("%s\n", title);
    std::printf("  logins per second: %.1f\n", f.perSecond);
    std::printf("  latency median: %.2f ms, p99: %.2f ms\n", f.median, f.p99);
    std::printf("  errors: %d, administration writes: %d\n", f.errors, f.writes);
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
    options.clientLimits.maxPerAddress = 0; // every client of the run comes from loopback
    if (argc > 3)
        options.clientBacklog = atoi(argv[3]);
    server::SettingsFileFormat(options.settingsFiles())
        .write(dir.filePath(QStringLiteral("Firma.VELTSYS")),
               {QStringLiteral("VELTSERVERFIRMA|1|1|sqlite:DATA|DEMO2026|||1|DEMO|Demo Ticaret|2026|0|000|0|")});
    server::VeltServerService service(options);
    service.start();
    service.tables().saveUser(QStringLiteral("0|yazar|yazar|Yazar|1|0|0|"));

    std::printf("login_load: %d clients x %d handshakes, backlog %d\n", clients, rounds, options.clientBacklog);
    const Figures alone = run(app, options, clients, rounds, 0);
    print("without writers:", alone);
    const Figures written = run(app, options, clients, rounds, 2);
    print("with 2 administration writers:", written);
    const auto change = [](double with, double without) { return without > 0 ? (with / without - 1) * 100 : 0.0; };
    std::printf("change with writers: logins per second %+.0f%%, median %+.0f%%, p99 %+.0f%%\n",
                change(written.perSecond, alone.perSecond), change(written.median, alone.median),
                change(written.p99, alone.p99));
    return alone.errors + written.errors == 0 ? 0 : 1;
}
