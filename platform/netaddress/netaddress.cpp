// The stable choice of the first physical adapter from Qt's interface list.
#include "netaddress/netaddress.h"

#include <QNetworkInterface>
#include <QRegularExpression>

#include <algorithm>

namespace netaddress {
namespace {

// The pattern is tied to the start of the name only, so "docker0" and "br-1a2b" match while "br0"
// and "enp3s0" do not. Case matters.
bool isVirtualName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(lo|docker|veth|br-|virbr|vmnet|vboxnet|lxc|lxd|cni|flannel|cali|podman|tun|tap|wg|zt|"
        "tailscale|kube|cilium|vxlan|dummy|bond-slave)"));
    return pattern.match(name).hasMatch();
}

// Takes only six pairs joined by ":"; an empty address or one of another length gives the zero
// address.
QString sixBytes(const QString& address)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9A-Fa-f]{2}:){5}[0-9A-Fa-f]{2}$"));
    return pattern.match(address).hasMatch() ? address.toUpper() : QStringLiteral("00:00:00:00:00:00");
}

} // namespace

// The list comes by value, so dropping and sorting leave the caller's list alone.
QString firstAdapterAddress(QList<Adapter> adapters)
{
    adapters.removeIf([](const Adapter& a) { return a.loopback || a.virtualType || isVirtualName(a.name); });
    if (adapters.isEmpty())
        return QStringLiteral("-1");
    // Adapters with equal indexes keep the order they came in. Only the lowest is then read, even
    // when its address is unusable.
    std::stable_sort(adapters.begin(), adapters.end(),
                     [](const Adapter& a, const Adapter& b) { return a.index < b.index; });
    return sixBytes(adapters.first().hardwareAddress);
}

QString macid_bul()
{
    QList<Adapter> adapters;
    // Loopback is taken from either the type or the flag, whichever reports it.
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        adapters.append({i.index(), i.name(), i.hardwareAddress(),
                         i.type() == QNetworkInterface::Loopback || i.flags().testFlag(QNetworkInterface::IsLoopBack),
                         i.type() == QNetworkInterface::Virtual});
    return firstAdapterAddress(adapters);
}

} // namespace netaddress
