// Libraries found by a scan stay loaded for the life of the service (a running peer may be
// inside one). Each started server hands its peers a shared runtime: the module's line handler
// and a connection provider, so every peer thread works on its own database connection.
#include "tcp_extension_host.h"

#include "allowed_networks.h"
#include "db/connection.h"
#include "db/connection_provider.h"
#include "fields.h"
#include "listener_thread.h"
#include "record_workers.h"
#include "server_log.h"
#include "server_tables.h"
#include "settings_file.h"
#include "tcp_extension_session.h"

#include <QDir>
#include <QLibrary>
#include <QMutexLocker>

namespace server {
namespace {

const QString kFile = QStringLiteral("TcpServer.VELTSYS");
const QString kPrefix = QStringLiteral("VELT_TCPEXT_");

FirmRecord firmById(const Tables& tables, int id)
{
    for (const FirmRecord& f : tables.firms)
        if (f.id == id)
            return f;
    return {};
}

QString outcome(int result)
{
    switch (result) {
    case TcpExtensionHost::Started: return QStringLiteral(",Başlatıldı");
    case TcpExtensionHost::PortError: return QStringLiteral(",Başlatılamıyor (Port Uygun Değil)");
    case TcpExtensionHost::DatabaseError:
        return QStringLiteral(",Başlatılamıyor (Veritabanı Bağlantısı Yapılamıyor)");
    default: return QStringLiteral(",Başlatılamıyor (Sebep Tespit Edilemedi)");
    }
}

} // namespace

struct TcpExtensionHost::TcpServer {
    FirmRecord firm;
    int port = 0;
    bool autoStart = false;
    bool moduleMatched = false;
    QString networks; // the allowed networks as stored; empty: this machine's
    TcpModule module;
    std::unique_ptr<ListenerThread> listener; // while started
};

TcpExtensionHost::TcpExtensionHost(QString programFolder, const SettingsFileFormat& format, ServerLog& log,
                                   TcpHostOptions options)
    : folder_(std::move(programFolder)), format_(format), log_(log), options_(std::move(options))
{
}

TcpExtensionHost::~TcpExtensionHost()
{
    stopAll();
}

void TcpExtensionHost::logSvc(const QString& message)
{
    log_.logKept(message, QStringLiteral("SVC"), QStringLiteral("SVC"));
}

void TcpExtensionHost::reload(const Tables& tables)
{
    QMutexLocker lock(&mutex_);
    QStringList records;
    if (!readExtensionTable(format_, QDir(folder_).filePath(kFile), log_, QStringLiteral("Tcp Sunucu Dosyasına (TcpServer.VELTSYS) Ulaşılamıyor"),
                            QStringLiteral("Tcp Sunucu Dosyasında (TcpServer.VELTSYS) Yapı Hatası"), &records))
        return;
    for (size_t i = 0; i < servers_.size(); ++i) {
        logSvc(QStringLiteral("Açık TCP Modülü Kapatılıyor (%1)").arg(i + 1));
        stopLocked(int(i));
    }
    servers_.clear();
    logSvc(QStringLiteral("TCP Modülleri Yükleniyor"));
    scanModules();
    for (int i = 0; i < modules_.size(); ++i)
        logSvc(QStringLiteral("TCP Modül %1.:").arg(i) + modules_.at(i).texts.file);
    logSvc(QStringLiteral("TCP Sunucuları Yükleniyor"));
    createServers(records, tables);
    for (size_t i = 0; i < servers_.size(); ++i) {
        if (servers_[i]->autoStart)
            startLocked(int(i));
        else
            logSvc(statusLine(int(i)) + QStringLiteral(",Otomatik Başlatılmıyor"));
    }
}

void TcpExtensionHost::scanModules()
{
    modules_.clear();
    for (const QString& file : extensionFiles(folder_, kPrefix)) {
        QLibrary library(extensionPath(folder_, file)); // never unloaded: the destructor keeps it
        if (!loadScannedLibrary(library, file, QStringLiteral("TCP Modülü"), tcpext::kCommandExport, log_))
            continue;
        TcpModule m;
        m.texts = readExtensionTexts(library, file, kPrefix);
        m.command = reinterpret_cast<VELT_TCPEXT_CommandFunction>(library.resolve(tcpext::kCommandExport));
        if (const auto port = reinterpret_cast<VELT_TCPEXT_PortFunction>(library.resolve(tcpext::kDefaultPortExport))) {
            try {
                m.defaultPort = port();
            } catch (...) {
            }
        }
        if (const auto left = reinterpret_cast<VELT_TCPEXT_FlagFunction>(library.resolve(tcpext::kLeftLinesExport))) {
            try {
                m.keepsLeftLines = left() == 1;
            } catch (...) {
            }
        }
        m.connectionEnded = reinterpret_cast<VELT_TCPEXT_EndFunction>(library.resolve(tcpext::kConnectionEndExport));
        modules_ << m;
    }
}

void TcpExtensionHost::createServers(const QStringList& entries, const Tables& tables)
{
    for (const QString& entry : entries) {
        try {
            const QHash<QString, QString> v = entryFields(entry);
            auto s = std::make_unique<TcpServer>();
            if (v.contains(QStringLiteral("FIRMA")))
                s->firm = firmById(tables, toInt(v.value(QStringLiteral("FIRMA")), 0));
            s->port = toInt(v.value(QStringLiteral("PORT")), 0);
            s->autoStart = v.value(QStringLiteral("OTOMATIKBASLAT")) == QStringLiteral("1");
            s->networks = v.value(QStringLiteral("IZINLIAGLAR"));
            for (const TcpModule& m : modules_) {
                if (v.contains(QStringLiteral("DLL")) && m.texts.file == v.value(QStringLiteral("DLL"))) {
                    s->module = m;
                    s->moduleMatched = true;
                }
            }
            servers_.push_back(std::move(s));
        } catch (const std::exception& e) {
            log_.log(QStringLiteral("TCP Sunucu Yükleme Hatası : ") + QString::fromUtf8(e.what()),
                     QStringLiteral("TEST"), QStringLiteral("TEST"));
        }
    }
}

int TcpExtensionHost::count() const
{
    QMutexLocker lock(&mutex_);
    return int(servers_.size());
}

int TcpExtensionHost::start(int index)
{
    QMutexLocker lock(&mutex_);
    return index < 0 || size_t(index) >= servers_.size() ? NoSuchServer : startLocked(index);
}

int TcpExtensionHost::stop(int index)
{
    QMutexLocker lock(&mutex_);
    return index < 0 || size_t(index) >= servers_.size() ? NoSuchServer : stopLocked(index);
}

void TcpExtensionHost::stopAll()
{
    QMutexLocker lock(&mutex_);
    for (size_t i = 0; i < servers_.size(); ++i)
        if (servers_[i]->listener)
            stopLocked(int(i));
}

// The database is tried first; a failure is logged and still opens the port, since every line
// tries the connection again. A port outside 1..65535 is a port error, never a random port. A
// started server opens its pooled connections.
int TcpExtensionHost::startLocked(int index)
{
    TcpServer& s = *servers_.at(size_t(index));
    int result = Started;
    try {
        if (s.listener) {
            logSvc(statusLine(index) + outcome(result));
            return result;
        }
        auto runtime = std::make_shared<TcpServerRuntime>();
        runtime->log = &log_;
        runtime->command = s.moduleMatched ? s.module.command : nullptr;
        runtime->keepsLeftLines = s.moduleMatched && s.module.keepsLeftLines;
        runtime->connectionEnded = s.moduleMatched ? s.module.connectionEnded : nullptr;
        if (s.firm.id > 0) {
            const QString text = s.firm.connectionText();
            runtime->database = std::make_unique<db::ConnectionProvider>(text, options_.databaseConnections,
                                                                         options_.databaseWait);
            // A records' module on a capped pool: its lines are served by workers that keep the
            // connections busy (record_workers.h).
            if (runtime->command && runtime->keepsLeftLines && options_.databaseConnections > 0)
                runtime->workers = std::make_unique<RecordWorkers>(runtime->command, *runtime->database,
                                                                   options_.databaseWait);
            db::Connection probe;
            if (!probe.open(text)) {
                log_.log(QStringLiteral("TCP Sunucu Veritabanı Bağlantı Hatası : ") + probe.lastError(),
                         QStringLiteral("TEST"), QStringLiteral("TEST"));
                result = DatabaseError;
            }
        }
        const int port = s.port;
        auto listener = std::make_unique<ListenerThread>(
            [runtime](const PeerInfo& peer) { return std::make_unique<TcpExtensionSession>(runtime, peer); },
            options_.limits, [this, port](const QString& ip, ConnectionLimit) {
                log_.log(QStringLiteral("TCP Sunucu %1 Bağlantı Sınırı Aşıldı, Bağlantı Reddedildi [").arg(port) + ip
                             + u']',
                         QStringLiteral("TCP"), QStringLiteral("TCP"));
            });
        QStringList bad;
        const AllowedNetworks allowed = AllowedNetworks::read(s.networks, &bad);
        if (!bad.isEmpty())
            log_.log(QStringLiteral("TCP Sunucu %1 İzinli Ağ Hatalı, Yok Sayıldı : ").arg(port) + bad.join(u','),
                     QStringLiteral("TCP"), QStringLiteral("TCP"));
        listener->setPeerFilter([allowed](const QString& ip) { return allowed.contains(ip); },
                                [this, port](const QString& ip) {
                                    log_.log(QStringLiteral("TCP Sunucu %1 İzinli Ağ Dışı Bağlantı Reddedildi [").arg(port)
                                                 + ip + u']',
                                             QStringLiteral("TCP"), QStringLiteral("TCP"));
                                });
        listener->setQueueLog([this, port](const QString& ip) {
            log_.log(QStringLiteral("TCP Sunucu %1 Bekleyen Satır Sınırı Aşıldı, Bağlantı Kapatıldı [").arg(port) + ip + u']',
                     QStringLiteral("TCP"), QStringLiteral("TCP"));
        });
        QString error;
        if (s.port < 1 || s.port > 65535 || !listener->open(options_.address, quint16(s.port), options_.backlog, &error))
            result = PortError;
        else
            s.listener = std::move(listener);
        // Before start returns, so that the first peers' lines find them open; a large cap still
        // opens the rest as its peers need them.
        constexpr int kOpenedAtStart = 32;
        if (result == Started && runtime->database)
            runtime->database->openPool(kOpenedAtStart);
    } catch (const std::exception& e) {
        log_.log(QStringLiteral("TCP Sunucu Başlatma Hatası :") + QString::fromUtf8(e.what()), QStringLiteral("TCP"),
                 QStringLiteral("TCP"));
        result = OtherError;
    }
    logSvc(statusLine(index) + outcome(result));
    return result;
}

int TcpExtensionHost::stopLocked(int index)
{
    TcpServer& s = *servers_.at(size_t(index));
    int result = 0;
    try {
        s.listener.reset(); // ends the peers' threads and with them their connections
    } catch (const std::exception& e) {
        log_.log(QStringLiteral("TCP Sunucu Durdurma Hatası : ") + QString::fromUtf8(e.what()), QStringLiteral("TEST"),
                 QStringLiteral("TEST"));
        result = OtherError;
    }
    logSvc(statusLine(index)
           + (result == 0 ? QStringLiteral(",Durduruldu") : QStringLiteral(",Durdurulamıyor (Sebep Tespit Edilemedi)")));
    return result;
}

QString TcpExtensionHost::statusLine(int index) const
{
    const TcpServer& s = *servers_.at(size_t(index));
    return QStringLiteral("TCP Sunucusu %1:").arg(index) + moduleStatus(s.module.texts.file, s.moduleMatched)
           + QStringLiteral("PORT:%1,").arg(s.port) + firmStatus(s.firm);
}

QString TcpExtensionHost::serverList() const
{
    QMutexLocker lock(&mutex_);
    QString out;
    for (const auto& s : servers_) {
        const ExtensionTexts& t = s->module.texts;
        out += t.file + u'|' + t.name + u'|' + t.description + u'|' + t.version + u'|' + t.author + u'|'
               + QString::number(s->port) + u'|' + firmListFields(s->firm) + QString(s->listener ? u'1' : u'0') + u'|'
               + QString(s->autoStart ? u'1' : u'0') + (s->networks.isEmpty() ? QString() : u'|' + s->networks) + u'$';
    }
    return out;
}

QString TcpExtensionHost::moduleList() const
{
    QMutexLocker lock(&mutex_);
    QString out;
    for (const TcpModule& m : modules_) {
        const ExtensionTexts& t = m.texts;
        out += t.file + u'|' + t.name + u'|' + t.description + u'|' + t.version + u'|' + t.author + u'|'
               + QString::number(m.defaultPort) + QStringLiteral("|$");
    }
    return out;
}

bool TcpExtensionHost::writeTable(const QString& entries, const Tables& tables)
{
    QStringList lines;
    const QString pct = QStringLiteral("%");
    for (int n = 1;; ++n) {
        const QString entry = field(entries, n, QStringLiteral("$"));
        if (entry.isEmpty())
            break;
        lines << QStringLiteral("VELTSERVERTCPSERVIS|FIRMA=") + field(entry, 1, pct) + QStringLiteral("|PORT=")
                     + field(entry, 2, pct) + QStringLiteral("|OTOMATIKBASLAT=") + field(entry, 3, pct)
                     + QStringLiteral("|DLL=") + field(entry, 4, pct) + u'|';
        // A list that is not whole networks is not stored: the server keeps to this machine's.
        const QString networks = field(entry, 5, pct).trimmed();
        if (!networks.isEmpty() && AllowedNetworks::valid(networks) && !networks.contains(u'='))
            lines.last() += QStringLiteral("IZINLIAGLAR=") + networks + u'|';
    }
    if (!format_.write(QDir(folder_).filePath(kFile), lines))
        return false;
    reload(tables);
    return true;
}

} // namespace server
