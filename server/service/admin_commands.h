// The commands of the administration port, registered on its protocol: the table commands,
// the service's own commands (ports, reload, extension hosts) and the text console.
#pragma once

#include "admin_protocol.h"

namespace server {

class ExtensionHosts;
class ServerTables;
class VeltServerService;

void addTableCommands(AdminProtocol& admin, ServerTables& tables);
void addServiceCommands(AdminProtocol& admin, VeltServerService& service, ExtensionHosts& hosts);
AdminProtocol::Console adminConsole(VeltServerService& service);
// The words the console knows, in upper case.
QStringList adminConsoleWords();

// A decimal number of a command's field; a text that is not one fails the request.
int requiredNumber(const QString& text);

} // namespace server
