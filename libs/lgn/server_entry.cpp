// Server entry checks of the first-run dialog and the connection choice, and the port field
// read as a number.
#include "server_entry.h"

namespace lgn {

QString firstRunEntryError(const QString& host, int port)
{
    if (host.trimmed().isEmpty())
        return QStringLiteral("VELTTicari Sunucusu Belirtmelisiniz");
    if (port == 0)
        return QStringLiteral("VELTTicari Sunucusu için Port numarası belirtmelisiniz (VELTTicari varsayılan "
                              "değer olarak 5614 numaralı TCP portunu kullanır");
    return {};
}

QString otherServerEntryError(const QString& host, int port)
{
    if (host.trimmed().isEmpty())
        return QStringLiteral("Sunucu IP numarası ya da Host İsmi belirtin");
    if (port == 0)
        return QStringLiteral("Sunucu Port numarası belirtin (VELTTicari, varsayılan olarak 5614 numaralı portu kullanır)");
    return {};
}

int portOf(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && v >= 1 && v <= 65535 ? v : 0; // no server listens outside the TCP port range
}

} // namespace lgn
