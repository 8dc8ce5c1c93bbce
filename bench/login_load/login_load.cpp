// Login load against the service on a loopback port. The service runs in this process; the
// clients run in a child process of their own (this program with --clients), so that they do
// not share the service's CPU. Prints, each measured in one run:
//  - a single login's latency (sequential logins, median);
//  - closed loop: N clients (default 200) each run the whole handshake M times (default 5),
//    starting the next at once; logins per second, latency median and 99th percentile, errors;
//    once alone and once with 2 administration writers writing tables without pause;
//  - open loop: a fixed offered rate (default 2,000 logins a second, the goal's) spread over C connections
//    (default 200) for S seconds (default 5); each connection starts its logins on a fixed
//    schedule and a login's latency runs from its scheduled start, so a late server shows as
//    latency and not as a lower offered rate; the achieved rate, median, p99 and errors by kind.
// Usage: login_load [clients] [rounds] [backlog] [--rate R] [--connections C] [--seconds S]
#include "scramble/scramble.h"
#include "settings_file.h"
#include "text/cp1254.h"
#include "velt_server_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

const server::LineScramble kNetwork{};

// The goal the open loop checks: this rate offered, every login served, the 99th percentile under this.
constexpr double kGoalRate = 2000, kGoalP99Ms = 6;

struct Client {
    QTcpSocket socket;
    QByteArray readLine()
    {
        while (!socket.canReadLine())
            if (!socket.waitForReadyRead(10000))
                throw std::runtime_error(socket.state() == QAbstractSocket::ConnectedState ? "read time-out"
                                                                                            : "closed by server");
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
    void connect(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (!socket.waitForConnected(10000))
            throw std::runtime_error(("connect: " + socket.errorString().toStdString()).c_str());
    }
};

// One whole handshake as the login library runs it.
void handshake(quint16 port)
{
    Client c;
    c.connect(port);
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
    c.connect(port);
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

// Latencies and errors gathered from many threads.
struct Tally {
    QMutex mutex;
    QList<double> latencies;
    QMap<QString, int> errors; // by kind
    void ok(double ms)
    {
        QMutexLocker lock(&mutex);
        latencies << ms;
    }
    void failed(const char* what)
    {
        QMutexLocker lock(&mutex);
        ++errors[QString::fromUtf8(what)];
    }
    double pick(double q)
    {
        std::sort(latencies.begin(), latencies.end());
        return latencies.isEmpty() ? 0.0 : latencies.at(std::min<qsizetype>(latencies.size() - 1, qsizetype(q * latencies.size())));
    }
    void print(const char* title, double seconds, int writes = -1)
    {
        std::printf("%s\n", title);
        std::printf("  logins per second: %.1f (%lld in %.2f s)\n", latencies.size() / seconds,
                    qint64(latencies.size()), seconds);
        const double median = pick(0.5), p99 = pick(0.99);
        std::printf("  latency median: %.2f ms, p99: %.2f ms\n", median, p99);
        int total = 0;
        QString kinds;
        for (auto it = errors.cbegin(); it != errors.cend(); ++it) {
            total += it.value();
            kinds += QStringLiteral(" %1: %2;").arg(it.key()).arg(it.value());
        }
        std::printf("  errors: %d%s%s\n", total, kinds.isEmpty() ? "" : " ", qPrintable(kinds));
        if (writes >= 0)
            std::printf("  administration writes: %d\n", writes);
        std::fflush(stdout);
    }
};

void timedHandshake(quint16 port, Tally& tally, qint64 startNs, const QElapsedTimer& clock)
{
    try {
        handshake(port);
        tally.ok((clock.nsecsElapsed() - startNs) / 1e6);
    } catch (const std::exception& e) {
        tally.failed(e.what());
    }
}

void joinAll(QList<QThread*>& threads)
{
    for (QThread* t : threads) {
        t->wait();
        delete t;
    }
    threads.clear();
}

// Each client starts its next handshake as soon as the last one ended.
void closedLoop(quint16 clientPort, quint16 adminPort, int clients, int rounds, int writers, const char* title)
{
    Tally tally;
    std::atomic<int> writes{0};
    std::atomic<bool> stop{false};
    QList<QThread*> writerThreads;
    for (int w = 0; w < writers; ++w) {
        writerThreads << QThread::create([&, w] { adminWriter(adminPort, w, stop, writes); });
        writerThreads.last()->start();
    }
    QElapsedTimer clock;
    clock.start();
    QList<QThread*> threads;
    for (int i = 0; i < clients; ++i) {
        threads << QThread::create([&] {
            for (int r = 0; r < rounds; ++r)
                timedHandshake(clientPort, tally, clock.nsecsElapsed(), clock);
        });
        threads.last()->start();
    }
    joinAll(threads);
    const double seconds = clock.nsecsElapsed() / 1e9;
    stop = true;
    joinAll(writerThreads);
    tally.print(title, seconds, writers > 0 ? int(writes) : -1);
}

// Connection k starts its logins at k/rate, then every connections/rate seconds.
void openLoop(quint16 clientPort, double rate, int connections, double seconds)
{
    Tally tally;
    const qint64 periodNs = qint64(connections / rate * 1e9);
    const qint64 endNs = qint64(seconds * 1e9);
    QElapsedTimer clock;
    clock.start();
    const qint64 baseNs = 100'000'000; // every thread runs before the first scheduled start
    QList<QThread*> threads;
    for (int k = 0; k < connections; ++k) {
        threads << QThread::create([&, k] {
            for (qint64 at = baseNs + qint64(k / rate * 1e9); at < baseNs + endNs; at += periodNs) {
                const qint64 wait = at - clock.nsecsElapsed();
                if (wait > 0)
                    QThread::usleep(wait / 1000);
                timedHandshake(clientPort, tally, at, clock);
            }
        });
        threads.last()->start();
    }
    joinAll(threads);
    const double elapsed = (clock.nsecsElapsed() - baseNs) / 1e9;
    std::printf("open loop: %.0f logins a second offered over %d connections for %.1f s\n", rate, connections, seconds);
    tally.print("  achieved:", elapsed);
    const bool met = rate >= kGoalRate && tally.errors.isEmpty() && tally.latencies.size() / elapsed >= 0.99 * rate &&
                     tally.pick(0.99) < kGoalP99Ms;
    std::printf("  goal: %.0f logins a second offered, all served with p99 under %.0f ms: %s\n", kGoalRate, kGoalP99Ms,
                rate < kGoalRate ? "not checked (a lower rate offered)" : met ? "met" : "MISSED");
}

void singleLogins(quint16 clientPort, int count)
{
    Tally tally;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < count; ++i)
        timedHandshake(clientPort, tally, clock.nsecsElapsed(), clock);
    std::printf("single login (one client, %d in a row): median %.2f ms, p99 %.2f ms\n", count, tally.pick(0.5),
                tally.pick(0.99));
}

// The client process: --clients <client port> <admin port> <clients> <rounds> <rate> <connections> <seconds>
int runClients(const QStringList& a)
{
    const quint16 clientPort = quint16(a.at(2).toUInt()), adminPort = quint16(a.at(3).toUInt());
    const int clients = a.at(4).toInt(), rounds = a.at(5).toInt(), connections = a.at(7).toInt();
    const double rate = a.at(6).toDouble(), seconds = a.at(8).toDouble();
    singleLogins(clientPort, 50);
    closedLoop(clientPort, adminPort, clients, rounds, 0, "closed loop, without writers:");
    closedLoop(clientPort, adminPort, clients, rounds, 2, "closed loop, with 2 administration writers:");
    openLoop(clientPort, rate, connections, seconds);
    return 0;
}

QString option(QStringList& args, const QString& name, const QString& fallback)
{
    const qsizetype at = args.indexOf(name);
    if (at < 0 || at + 1 >= args.size())
        return fallback;
    const QString value = args.at(at + 1);
    args.remove(at, 2);
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() >= 9 && args.at(1) == QStringLiteral("--clients"))
        return runClients(args);
    const QString rate = option(args, QStringLiteral("--rate"), QString::number(kGoalRate));
    const QString connections = option(args, QStringLiteral("--connections"), QStringLiteral("200"));
    const QString seconds = option(args, QStringLiteral("--seconds"), QStringLiteral("5"));
    const int clients = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 200;
    const int rounds = args.size() > 2 ? std::max(1, args.at(2).toInt()) : 5;

    QTemporaryDir dir;
    server::ServiceOptions options;
    options.folder = dir.path();
    options.adminPort = freePort();
    options.clientPort = freePort();
    options.clientAddress = QHostAddress::LocalHost;
    options.clientLimits.maxPerAddress = 0; // every client of the run comes from loopback
    if (args.size() > 3)
        options.clientBacklog = args.at(3).toInt();
    server::SettingsFileFormat(options.settingsFiles())
        .write(dir.filePath(QStringLiteral("Firma.VELTSYS")),
               {QStringLiteral("VELTSERVERFIRMA|1|1|sqlite:DATA|DEMO2026|||1|DEMO|Demo Ticaret|2026|0|000|0|")});
    server::VeltServerService service(options);
    service.start();
    service.tables().saveUser(QStringLiteral("0|yazar|yazar|Yazar|1|0|0|"));

    std::printf("login_load: %d clients x %d handshakes, backlog %d, %d cores; clients in a process of their own (goal, checked by the open loop: 2,000 logins a second, p99 under 6 ms)\n",
                clients, rounds, options.clientBacklog, QThread::idealThreadCount());
    std::fflush(stdout);
    QProcess clientProcess;
    clientProcess.setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(&clientProcess, &QProcess::finished, &app, &QCoreApplication::quit);
    clientProcess.start(app.applicationFilePath(),
                        {QStringLiteral("--clients"), QString::number(options.clientPort), QString::number(options.adminPort),
                         QString::number(clients), QString::number(rounds), rate, connections, seconds});
    app.exec(); // the service's listeners run on this thread
    service.stop();
    // The service's own account of the run: its log lines by code (refusals show here).
    QMap<QString, int> codes;
    for (const QFileInfo& file : QDir(dir.filePath(QStringLiteral("LOG"))).entryInfoList(QDir::Files)) {
        QFile f(file.filePath());
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& line : f.readAll().split('\n'))
                if (const QList<QByteArray> fields = line.split('|'); fields.size() > 2)
                    ++codes[QString::fromLatin1(fields.at(1))];
    }
    QString summary;
    for (auto it = codes.cbegin(); it != codes.cend(); ++it)
        summary += QStringLiteral(" %1: %2;").arg(it.key()).arg(it.value());
    std::printf("service log lines by code:%s\n", qPrintable(summary));
    return clientProcess.exitCode();
}
