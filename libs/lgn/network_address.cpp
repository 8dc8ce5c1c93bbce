// Network address from Qt's interface list (the stand-in for the adapter status query).
#include "network_address.h"

#include <QNetworkInterface>

namespace lgn {

QString networkAddress()
{
    bool anyAdapter = false;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        if (iface.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        anyAdapter = true;
        const QString address = iface.hardwareAddress().toUpper();
        if (address.count(u':') == 5 && address != QLatin1String("00:00:00:00:00:00"))
            return address;
    }
    return anyAdapter ? QStringLiteral("00:00:00:00:00:00") : QStringLiteral("-1");
}

} // namespace lgn
