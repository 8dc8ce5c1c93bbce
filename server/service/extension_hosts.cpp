// Both hosts read their settings files in the tables' folder and format and log to the
// service's daily log.
#include "extension_hosts.h"

namespace server {

ExtensionHosts::ExtensionHosts(const ServerTables& tables, ServerLog& log, TcpHostOptions tcpOptions)
    : tcp(tables.folder(), tables.format(), log,
          std::move(tcpOptions))
    , svc(tables.folder(), tables.format(), log)
{
}

} // namespace server
