// The network address of the computer: the hardware address of its first physical adapter as
// six uppercase hexadecimal pairs joined by ":" (the login protocol's network address).
#pragma once

#include <QList>
#include <QString>

namespace netaddress {

struct Adapter {
    int index = 0;          // the system's interface index
    QString name;           // e.g. eth0, enp3s0, docker0
    QString hardwareAddress;
    bool loopback = false;
    bool virtualType = false; // reported as virtual by the system
};

// "-1" when no adapter qualifies; "00:00:00:00:00:00" when the first one's address cannot be
// read as six bytes. Adapters are taken by interface index, skipping loopback, virtual and
// container interfaces, so the answer stays the same between runs.
QString firstAdapterAddress(QList<Adapter> adapters);
// The same over this computer's interfaces.
QString macid_bul();

} // namespace netaddress
