// Connection text through the platform's connection-text writer, and the host name.
#include "identity.h"

#include "db/connection_text.h"

#include <QSysInfo>

namespace dbu {

QString baglantimetni_olustur(const QString& server, const QString& user, const QString& password,
                              const QString& database)
{
    return db::firmConnectionText(server, database, user, password);
}

QString computerName()
{
    return QSysInfo::machineHostName();
}

} // namespace dbu
