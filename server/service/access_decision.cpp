// A mask octet "0" takes any value of the client's octet; every other octet must be equal; a
// mask of fewer than four octets never matches.
#include "access_decision.h"

#include "fields.h"
#include "records.h"

#include <QHostAddress>

namespace server {
namespace {

AccessResult startFromDefaults(const QString& defaults)
{
    const QString d = defaults + QStringLiteral("0000");
    if (d.at(0) == u'1')
        return AccessResult::RefusedUser;
    if (d.at(1) == u'1')
        return AccessResult::RefusedIp;
    if (d.at(2) == u'1')
        return AccessResult::RefusedNetworkAddress;
    return AccessResult::Allowed;
}

// A network address is hexadecimal pairs: a rule stored in small letters or with "-" between
// the pairs (as system tools print it, and as older rule dialogs stored it as typed) names the
// address the login library sends in capitals joined by ":". Compared in place, without a copy.
bool sameNetworkAddress(const QString& stored, const QString& sent)
{
    if (stored.size() != sent.size())
        return false;
    const auto canonical = [](QChar c) {
        const char16_t u = c.unicode();
        return u == u'-' ? u':' : (u >= u'a' && u <= u'f') ? char16_t(u - u'a' + u'A') : u;
    };
    for (qsizetype i = 0; i < stored.size(); ++i)
        if (canonical(stored[i]) != canonical(sent[i]))
            return false;
    return true;
}

// A rule set "Pasif" in the rule dialog is switched off: it neither refuses nor allows, so
// the administrator can suspend a rule without deleting it.
bool ruleMatches(const AccessRule& r, int firmId, int userId, const QString& ip,
                 const QString& networkAddress)
{
    return r.active && r.firmId == firmId && (r.userId <= 0 || r.userId == userId)
           && ipMaskMatches(r.ipMask, ip)
           && (r.networkAddress.isEmpty() || sameNetworkAddress(r.networkAddress, networkAddress));
}

} // namespace

bool ipMaskMatches(const QString& maskText, const QString& ip)
{
    const QString mask = maskText.isEmpty() ? QStringLiteral("0.0.0.0") : maskText;
    const QString dot = QStringLiteral(".");
    QStringList parts;
    for (int n = 1; n <= 4; ++n) {
        const QString m = field(mask, n, dot);
        parts << (m == QStringLiteral("0") ? m : field(ip, n, dot));
    }
    return parts.join(dot) == mask;
}

AccessResult decideAccess(const QString& accessDefaults, const QList<AccessRule>& rules,
                          int firmId, int userId, const QString& ip, const QString& networkAddress)
{
    AccessResult result = startFromDefaults(accessDefaults);
    for (const AccessRule& r : rules) {
        if (!ruleMatches(r, firmId, userId, ip, networkAddress))
            continue;
        const AccessResult kind = !r.networkAddress.isEmpty() ? AccessResult::RefusedNetworkAddress
                                  : !r.ipMask.isEmpty()       ? AccessResult::RefusedIp
                                                              : AccessResult::RefusedUser;
        result = r.refuses ? kind : AccessResult::Allowed;
    }
    return result;
}

QString peerIpText(const QHostAddress& address)
{
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : address.toString();
}

} // namespace server
