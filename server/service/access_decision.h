// The access decision of a login over the firm's access defaults and the access rules:
// allowed, or refused on the user, on the client's IP address or on its network address.
#pragma once

#include <QList>
#include <QString>

class QHostAddress;

namespace server {

struct AccessRule;

enum class AccessResult { Allowed = 0, RefusedUser = 1, RefusedIp = 2, RefusedNetworkAddress = 3 };

// The last matching active rule decides; rules that do not match, and passive rules, change nothing.
AccessResult decideAccess(const QString& accessDefaults, const QList<AccessRule>& rules,
                          int firmId, int userId, const QString& ip, const QString& networkAddress);

// Whether a rule's IP mask matches the client's dotted IPv4 address octet by octet.
bool ipMaskMatches(const QString& mask, const QString& ip);

// The peer's address as the rules and the greeting see it: dotted IPv4, also for an
// IPv4-mapped IPv6 peer.
QString peerIpText(const QHostAddress& address);

} // namespace server
