// Listeners belong to the service's thread; requests from connection threads to open or close
// the client port are carried over to it and waited for.
#include "velt_server_service.h"

#include "admin_commands.h"
#include "extension_hosts.h"
#include "line_listener.h"
#include "password_hash.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <memory>

namespace server {
namespace {

const QString kService = QStringLiteral("Service");
const QString kVeltServer = QStringLiteral("VELTServer");

// The port a failure line leaves unnamed, why it could not be opened, and what moves it: the
// program holding it, or the settings of the port and its address.
QString portRemedy(const QHostAddress& address, quint16 port, const QString& why, const QString& setting)
{
    // The first arg() fills %1 with the port; the three-string arg() then fills %2, %3 and %4 in a
    // single pass, so a percent sign inside the system's error text is not mistaken for a
    // placeholder. %4 occurs twice: with "Client" as setting, the line names ClientPort and
    // ClientAddress.
    return QStringLiteral("Port %1 (%2) açılamadı: %3. Portu tutan programı durdurun ya da VELTServerSV.ini "
                          "[Network] %4Port / %4Address ile başka bir port veya adres verin")
        .arg(port)
        .arg(address.toString(), why, setting);
}

} // namespace

// The parameter is moved into options_, so the later initializers read the member and not the
// emptied parameter. Members are initialized in the order the class declares them, so options_ has
// to be declared ahead of those built from it.
VeltServerService::VeltServerService(ServiceOptions options, QObject* parent)
    : QObject(parent)
    , options_(std::move(options))
    , log_(options_.folder)
    , tables_(options_.folder, options_.settingsFiles(), options_.initialAdminPassword, log_)
    , extensions_(std::make_unique<ExtensionHosts>(
          tables_, log_, TcpHostOptions{options_.tcpAddress, options_.tcpBacklog, options_.tcpLimits,
                                        options_.tcpDatabaseConnections,
                                        std::chrono::milliseconds(options_.tcpDatabaseWaitMs)}))
    , login_(tables_, log_, kVersionTag, options_.network())
    , admin_(log_, kVersionTag, options_.network(), options_.adminSessionMinutes)
    , clientPort_(options_.clientPort)
{
    log_.setDayCap(options_.logDayCapBytes);
    // tables_ and extensions_ refer to each other: the hosts are built with tables_, so the tables
    // can get their pointer back only here. It is a plain pointer; the unique_ptr keeps ownership.
    tables_.setExtensionReloads(extensions_.get());
    tables_.setAdminPasswordChanged([this] { admin_.tokens().revokeAll(); });
    // The line names the limit reached and the setting that raises it; the peer is only closed.
    const auto refusalLog = [this](const QString& source, const QString& code, const LineLimits& limits,
                                   const QString& settingPrefix) {
        // The strings and limits are captured by value because the returned handler is called long
        // after this constructor's locals are gone. The remedy is built per call, since it depends
        // on which limit was reached.
        return [this, source, code, limits, settingPrefix](const QString& ip, ConnectionLimit limit) {
            log_.log(QStringLiteral("Bağlantı Sınırı Aşıldı, Bağlantı Reddedildi [") + ip + u']'
                         + connectionLimitRemedy(limit, limits, settingPrefix),
                     source, code);
        };
    };
    const QString admin = QStringLiteral("Admin"), client = QStringLiteral("Client");
    adminListener_ = std::make_unique<LineListener>(
        [this](const PeerInfo& peer) { return admin_.session(peer); }, options_.adminLimits,
        refusalLog(kService, QStringLiteral("SH2"), options_.adminLimits, admin));
    clientListener_ = std::make_unique<LineListener>(
        [this](const PeerInfo& peer) { return login_.session(peer); }, options_.clientLimits,
        refusalLog(kVeltServer, QStringLiteral("LH2"), options_.clientLimits, client));
    const auto queueLog = [this](const QString& source, const QString& code, const LineLimits& limits,
                                 const QString& settingPrefix) {
        // Here only one limit can be the cause, so the remedy text is built once, when the handler
        // is made.
        return [this, source, code, remedy = queuedLinesRemedy(limits, settingPrefix)](const QString& ip) {
            log_.log(QStringLiteral("Bekleyen Satır Sınırı Aşıldı, Bağlantı Kapatıldı [") + ip + u']' + remedy, source,
                     code);
        };
    };
    adminListener_->setQueueLog(queueLog(kService, QStringLiteral("SH2"), options_.adminLimits, admin));
    clientListener_->setQueueLog(queueLog(kVeltServer, QStringLiteral("LH2"), options_.clientLimits, client));
    addServiceCommands(admin_, *this, *extensions_);
    addTableCommands(admin_, tables_);
    admin_.setConsole(adminConsole(*this), adminConsoleWords());
    admin_.setSecretWords({QStringLiteral("ADMINLOGIN"), QStringLiteral("FIRMAYAZ"),
                           QStringLiteral("KULLANICIYAZ")});
}

VeltServerService::~VeltServerService()
{
    // The listeners go first: their session factories reach admin_ and login_ through this, so no
    // connection may start a session once members begin to be destroyed.
    stopListeners();
    extensions_->stopAllTcpServers();
    logEvent(QStringLiteral("Servis Yokedildi"), kVeltServer, QStringLiteral("SC2"));
}

void VeltServerService::logEvent(const QString& message, const QString& source, const QString& code)
{
    log_.logKept(message, source, code);
}

// A connection thread waits for the service's thread, but gives up when its listener ends it
// meanwhile: the service's thread may be waiting for that very connection to finish.
template <typename F>
auto VeltServerService::onServiceThread(F&& f)
{
    using Result = decltype(f());
    // Already on the service's thread, the call must run directly: queued, it would wait for an
    // event loop that this very wait keeps from running.
    if (QThread::currentThread() == thread())
        return f();
    // Shared ownership lets the waiter leave early. The queued call may still run afterwards and
    // then writes to this block, not to a stack frame that no longer exists.
    struct Shared {
        QSemaphore done;
        Result result{};
    };
    auto shared = std::make_shared<Shared>();
    // The result is stored before the semaphore is released, so a waiter that acquires it reads a
    // finished value.
    QMetaObject::invokeMethod(this, [shared, f] {
        shared->result = f();
        shared->done.release();
    }, Qt::QueuedConnection);
    // Waiting in steps of 50 ms bounds how late an interruption is noticed. Giving up returns
    // Result{}, which is false for the port requests, yet does not cancel the queued call: it can
    // still take effect later.
    while (!shared->done.tryAcquire(1, 50))
        if (QThread::currentThread()->isInterruptionRequested())
            return Result{};
    return shared->result;
}

bool VeltServerService::start()
{
    clientPort_ = options_.clientPort;
    tables_.fullReload(); // creates LOG/ on a first start
    for (const QString& warning : options_.iniWarnings)
        logEvent(warning, kService, QStringLiteral("INI"));
    // Needs the users that fullReload has just loaded.
    warnOfInitialAdminPassword();
    logEvent(QStringLiteral("Servis Başlatıldı"), kService, QStringLiteral("SC1"));
    // Both ports are tried before the results are combined, so a failed admin port does not keep
    // clients out. In that case SV0 is logged and start still returns false.
    const bool admin = openAdminPort(kService);
    const bool client = openClientPort();
    if (client)
        logEvent(QStringLiteral("VELTServer Başlatıldı"), kVeltServer, QStringLiteral("SV0"));
    else
        logEvent(QStringLiteral("VELTServer İçin Port Tahsis Edilemiyor"), kVeltServer, QStringLiteral("SV1"));
    return admin && client;
}

// Anyone who has read the installation's settings knows the initial password.
void VeltServerService::warnOfInitialAdminPassword()
{
    // An empty hash means there is no stored password to compare. A match only logs a warning; the
    // start goes on.
    const QString stored = adminPasswordHash(tables_.snapshot().users);
    if (!stored.isEmpty() && passwordMatches(stored, options_.initialAdminPassword))
        logEvent(QStringLiteral("Uyarı: Yönetici şifresi hâlâ kurulumdaki ilk şifre; yönetim programından değiştirin"),
                 kService, QStringLiteral("SW1"));
}

// Opens the listener without onServiceThread, so callers must already be on the service's thread.
// source lets start and resume log under different names.
bool VeltServerService::openAdminPort(const QString& source)
{
    if (adminListener_->open(options_.adminAddress, options_.adminPort, options_.adminBacklog)) {
        logEvent(QStringLiteral("Hizmet Portu Açıldı, Port %1 üzerinden dinleniyor").arg(options_.adminPort),
                 source, QStringLiteral("ST1"));
        return true;
    }
    logEvent(QStringLiteral("Port Tahsis Edilemiyor"), source, QStringLiteral("SH1"));
    logEvent(portRemedy(options_.adminAddress, options_.adminPort, adminListener_->errorString(), QStringLiteral("Admin")),
             source, QStringLiteral("SH1"));
    return false;
}

void VeltServerService::stopListeners()
{
    adminListener_->shut();
    clientListener_->shut();
}

// Shuts both listeners but leaves the extensions' TCP servers running; only the destructor stops
// those.
void VeltServerService::pause()
{
    stopListeners();
    logEvent(QStringLiteral("Hizmet Portu Kapatıldı"), kVeltServer, QStringLiteral("ST2"));
    logEvent(QStringLiteral("Servis Duraklatıldı"), kVeltServer, QStringLiteral("SC3"));
}

// Reopens the admin port alone. The client port stays closed until openClientPort is called.
void VeltServerService::resume()
{
    logEvent(QStringLiteral("Servis Devam Ettirildi"), kVeltServer, QStringLiteral("SC4"));
    openAdminPort(kVeltServer);
}

void VeltServerService::stop()
{
    stopListeners();
    logEvent(QStringLiteral("Hizmet Portu Kapatıldı"), kVeltServer, QStringLiteral("ST2"));
    logEvent(QStringLiteral("Servis Durduruldu"), kVeltServer, QStringLiteral("SC2"));
}

// Unlike stop, logs a single line and no separate one for the port.
void VeltServerService::shutdown()
{
    stopListeners();
    logEvent(QStringLiteral("Servis Kesildi"), kVeltServer, QStringLiteral("SC2"));
}

bool VeltServerService::openClientPort()
{
    return onServiceThread([this] {
        // Read once, on the service's thread, so that the port opened and the port named in the
        // log lines are the same.
        const quint16 port = clientPort_;
        if (clientListener_->open(options_.clientAddress, port, options_.clientBacklog)) {
            logEvent(QStringLiteral("VELTServer %1 portu üzerinden dinliyor").arg(port), kVeltServer,
                     QStringLiteral("LD1"));
            return true;
        }
        logEvent(QStringLiteral("VELTTicari için port tahsis edilemiyor (MSG:")
                     + clientListener_->errorString() + u')',
                 kVeltServer, QStringLiteral("LH1"));
        logEvent(portRemedy(options_.clientAddress, port, clientListener_->errorString(), QStringLiteral("Client")),
                 kVeltServer, QStringLiteral("LH1"));
        return false;
    });
}

// True means the listener was shut; false comes only from a connection thread that gave up
// waiting.
bool VeltServerService::closeClientPort()
{
    return onServiceThread([this] {
        clientListener_->shut();
        logEvent(QStringLiteral("Port Kapatıldı!"), kVeltServer, QStringLiteral("LD1"));
        return true;
    });
}

// Asks the listener itself, so the answer reflects a failed open or a pause and not merely the
// last request.
bool VeltServerService::clientPortListening() const
{
    return clientListener_->isListening();
}

} // namespace server
