// The extension step of the full reload while the extension hosts are not part of the service:
// it reads TcpServer.VELTSYS and SvcServer.VELTSYS and logs a missing or refused file.
#pragma once

#include "server_tables.h"

namespace server {

class ExtensionFilesCheck : public ExtensionReloads {
public:
    ExtensionFilesCheck(const ServerTables& tables, ServerLog& log) : tables_(tables), log_(log) {}
    void reloadTcpServers(const Tables& tables) override;
    void reloadServiceExtensions(const Tables& tables) override;
    void stopAllTcpServers() override {} // no TCP server runs without the host

private:
    void check(const QString& file, const QString& missing, const QString& refused);
    const ServerTables& tables_;
    ServerLog& log_;
};

} // namespace server
