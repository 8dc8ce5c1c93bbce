// Network lists are matched with Qt's subnet test; a default list is worked out from the
// interfaces when a server starts, so a machine that moves to another LAN is followed.
#include "allowed_networks.h"

#include <QNetworkInterface>
#include <QStringList>

namespace server {
namespace {

QHostAddress plainAddress(const QHostAddress& address)
{
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    return mapped ? QHostAddress(v4) : address;
}

// One entry: "a.b.c.d/n", "a.b.c.d" or an IPv6 form of either.
bool readEntry(const QString& entry, QPair<QHostAddress, int>* subnet)
{
    if (entry.contains(u'/')) {
        const QPair<QHostAddress, int> s = QHostAddress::parseSubnet(entry);
        // parseSubnet() reports a failure as a null address with prefix -1; *subnet is then left
        // unset.
        if (s.first.isNull() || s.second < 0)
            return false;
        *subnet = s;
        return true;
    }
    const QHostAddress host(entry);
    if (host.isNull())
        return false;
    const QHostAddress plain = plainAddress(host);
    *subnet = {plain, plain.protocol() == QAbstractSocket::IPv4Protocol ? 32 : 128};
    return true;
}

} // namespace

AllowedNetworks AllowedNetworks::machineNetworks()
{
    AllowedNetworks out;
    out.subnets_ << qMakePair(QHostAddress(QStringLiteral("127.0.0.0")), 8)
                 << qMakePair(QHostAddress(QHostAddress::LocalHostIPv6), 128);
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!i.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (!e.ip().isNull() && e.prefixLength() >= 0)
                out.subnets_ << qMakePair(e.ip(), e.prefixLength());
    }
    return out;
}

AllowedNetworks AllowedNetworks::read(const QString& text, QStringList* bad)
{
    if (text.trimmed().isEmpty())
        return machineNetworks();
    // Text that is not blank but yields no entry gives an empty list, which admits no peer; only
    // blank text gets the machine's networks.
    AllowedNetworks out;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const QString entry = part.trimmed();
        QPair<QHostAddress, int> subnet;
        if (entry.isEmpty())
            continue;
        if (readEntry(entry, &subnet))
            out.subnets_ << subnet;
        else if (bad)
            *bad << entry;
    }
    return out;
}

bool AllowedNetworks::valid(const QString& text)
{
    QStringList bad;
    // Blank text counts as valid, since read() then returns without touching the list of bad
    // entries.
    read(text, &bad);
    return bad.isEmpty();
}

bool AllowedNetworks::contains(const QHostAddress& peer) const
{
    const QHostAddress address = plainAddress(peer);
    for (const auto& s : subnets_)
        if (address.isInSubnet(s))
            return true;
    return false;
}

QString AllowedNetworks::text() const
{
    QStringList parts;
    for (const auto& s : subnets_)
        parts << s.first.toString() + u'/' + QString::number(s.second);
    return parts.join(u',');
}

} // namespace server
