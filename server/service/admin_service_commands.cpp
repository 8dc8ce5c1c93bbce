// The service's own commands: check, version, reload, the client port (the manager's LSV* and
// the service's VSV* words alike) and the TCP servers and service extensions.
#include "admin_commands.h"

#include "extension_hosts.h"
#include "fields.h"
#include "velt_server_service.h"

namespace server {
namespace {

// Fills an AdminProtocol with handlers that run later, when a command text with their word
// arrives. addServiceCommands is the way in and passes the port and extension groups to helpers.
// Handlers keep plain pointers to the service, its tables and the hosts, so those must outlive the
// protocol's use of them. A handler gets the whole command text, word included, cuts its own
// fields from it and turns a host or service result into a short reply word.
const QString kBar = QStringLiteral("|");
const QString kVeltServer = QStringLiteral("VELTServer");

// Number 0 or not a number: "FL"; otherwise the host's result for index n - 1.
template <typename Run, typename Reply>
QString startOrStop(const QString& commandText, Run run, Reply reply)
{
    bool ok = false;
    // Field 1 is the command word, so the number is field 2: "TCPSERVERSTART|3" gives n = 3 and
    // runs index 2.
    const int n = toInt(field(commandText, 2, kBar), 0, &ok);
    if (!ok || n == 0)
        return QStringLiteral("FL");
    return reply(run(n - 1));
}

QString tcpStartReply(int result)
{
    // The reply words are what the peer sees of a start. A result without its own case falls to
    // "ERR", so a new one needs a case here to be told apart.
    switch (result) {
    case TcpExtensionHost::Started: return QStringLiteral("OK");
    case TcpExtensionHost::PortError: return QStringLiteral("PORTERR");
    case TcpExtensionHost::DatabaseError: return QStringLiteral("DBERR");
    default: return QStringLiteral("ERR");
    }
}

QString svcStartReply(int result)
{
    switch (result) {
    case ServiceExtensionHost::Started: return QStringLiteral("OK");
    case ServiceExtensionHost::NotLoadable: return QStringLiteral("DLLERR");
    default: return QStringLiteral("ERR");
    }
}

QString stopReply(int result)
{
    // Only 0 counts as stopped; the kind of failure is not passed on.
    return result == 0 ? QStringLiteral("OK") : QStringLiteral("ERR");
}

// Called once per prefix. The handlers don't capture the prefix, so both sets of words act on the
// same client port and write the same log lines.
void addPortCommands(AdminProtocol& admin, VeltServerService& service, const QString& prefix)
{
    VeltServerService* s = &service;
    admin.addCommand(prefix + QStringLiteral("PORT"), CommandMatch::FirstFieldByBar, [s](const QString& c) {
        bool ok = false;
        const int port = toInt(field(c, 2, kBar), 0, &ok);
        // The range is checked on the int, before the cast to quint16 below: 70000 would otherwise
        // wrap to 4464 and be taken as a valid port.
        if (!ok || port < 1 || port > 65535) {
            s->log().logKept(QStringLiteral("VELTServer Portu Değiştirme Başarısız"), kVeltServer, QStringLiteral("SV6"));
            return QStringLiteral("X1");
        }
        s->setClientPort(quint16(port));
        s->log().logKept(QStringLiteral("VELTServer Portu Değiştirildi (Port No:%1)").arg(port), kVeltServer,
                     QStringLiteral("SV5"));
        return QStringLiteral("OK");
    });
    // WholeText means the command text must equal the word exactly; "VSVSTART|1" does not reach
    // this handler.
    admin.addCommand(prefix + QStringLiteral("START"), CommandMatch::WholeText, [s](const QString&) {
        if (s->openClientPort()) {
            s->log().logKept(QStringLiteral("VELTServer Başlatıldı"), kVeltServer, QStringLiteral("SV0"));
            return QStringLiteral("OK");
        }
        s->log().logKept(QStringLiteral("VELTServer İçin Port Tahsis Edilemiyor"), kVeltServer, QStringLiteral("SV1"));
        return QStringLiteral("X1");
    });
    admin.addCommand(prefix + QStringLiteral("STOP"), CommandMatch::WholeText, [s](const QString&) {
        // Logged before the port is closed; closing gives no result here, so the reply is "OK" in
        // every case that returns.
        s->log().logKept(QStringLiteral("VELTServer Durduruldu"), kVeltServer, QStringLiteral("SV3"));
        s->closeClientPort();
        return QStringLiteral("OK");
    });
}

void addTcpCommands(AdminProtocol& admin, VeltServerService& service, TcpExtensionHost& tcp)
{
    const auto whole = CommandMatch::WholeText;
    const auto bar = CommandMatch::FirstFieldByBar;
    TcpExtensionHost* h = &tcp;
    ServerTables* t = &service.tables();
    admin.addCommand(QStringLiteral("TCPSERVERLISTESIVER"), whole, [h](const QString&) { return h->serverList(); });
    admin.addCommand(QStringLiteral("TCPMODULLISTESIVER"), whole, [h](const QString&) { return h->moduleList(); });
    admin.addCommand(QStringLiteral("TCPSERVERLISTESIYAZ"), bar, [h, t](const QString& c) {
        // The exception is not caught in this handler. It climbs to AdminProtocol::handleLine,
        // which logs it and answers an empty line, so the peer gets no error word for a failed
        // write.
        if (!h->writeTable(field(c, 2, kBar), t->snapshot()))
            throw SettingsWriteError("cannot write TcpServer.VELTSYS");
        return QStringLiteral("OK");
    });
    admin.addCommand(QStringLiteral("TCPSERVERSTART"), bar, [h](const QString& c) {
        return startOrStop(c, [h](int i) { return h->start(i); }, tcpStartReply);
    });
    admin.addCommand(QStringLiteral("TCPSERVERSTOP"), bar, [h](const QString& c) {
        return startOrStop(c, [h](int i) { return h->stop(i); }, stopReply);
    });
}

void addSvcCommands(AdminProtocol& admin, ServiceExtensionHost& svc)
{
    const auto whole = CommandMatch::WholeText;
    const auto bar = CommandMatch::FirstFieldByBar;
    ServiceExtensionHost* h = &svc;
    admin.addCommand(QStringLiteral("SVCSERVERLISTESIVER"), whole, [h](const QString&) { return h->extensionList(); });
    admin.addCommand(QStringLiteral("SVCMODULLISTESIVER"), whole, [h](const QString&) { return h->moduleList(); });
    admin.addCommand(QStringLiteral("SVCSERVERSTART"), bar, [h](const QString& c) {
        return startOrStop(c, [h](int i) { return h->start(i); }, svcStartReply);
    });
    admin.addCommand(QStringLiteral("SVCSERVERSTOP"), bar, [h](const QString& c) {
        return startOrStop(c, [h](int i) { return h->stop(i); }, stopReply);
    });
}

} // namespace

// The protocol keeps commands in hashes by word, so registering a word again with the same match
// kind replaces the earlier handler without notice.
void addServiceCommands(AdminProtocol& admin, VeltServerService& service, ExtensionHosts& hosts)
{
    VeltServerService* s = &service;
    // "KONTROL" and "SRM" run without a token because AdminProtocol::isOpenCommand names them;
    // renaming either here without changing it there would make the command demand a token.
    admin.addCommand(QStringLiteral("KONTROL"), CommandMatch::WholeText, [](const QString&) { return QStringLiteral("OK"); });
    admin.addCommand(QStringLiteral("SRM"), CommandMatch::WholeText, [s](const QString&) {
        s->log().log(QStringLiteral("Servis Sürümü İsteniyor"), QStringLiteral("Service"), QStringLiteral("SC0"));
        return QStringLiteral("OK|") + VeltServerService::kVersionTag;
    });
    admin.addCommand(QStringLiteral("SYNC"), CommandMatch::WholeText,
                     [s](const QString&) { return s->tables().fullReload() ? QStringLiteral("OK") : QStringLiteral("X"); });
    addPortCommands(admin, service, QStringLiteral("VSV"));
    addPortCommands(admin, service, QStringLiteral("LSV"));
    addTcpCommands(admin, service, hosts.tcp);
    addSvcCommands(admin, hosts.svc);
}

} // namespace server
