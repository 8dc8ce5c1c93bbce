// The two extension hosts of the service, reloaded at the end of every full reload of the
// tables: the TCP servers and the service extensions.
#pragma once

#include "server_tables.h"
#include "service_extension_host.h"
#include "tcp_extension_host.h"

namespace server {

class ExtensionHosts : public ExtensionReloads {
public:
    ExtensionHosts(const ServerTables& tables, ServerLog& log, TcpHostOptions tcpOptions);
    void reloadTcpServers(const Tables& tables) override { tcp.reload(tables); }
    void reloadServiceExtensions(const Tables& tables) override { svc.reload(tables); }
    void stopAllTcpServers() override { tcp.stopAll(); }

    TcpExtensionHost tcp;
    ServiceExtensionHost svc;
};

} // namespace server
