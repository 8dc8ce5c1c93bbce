// Connection text through the platform's connection-text writer, and the host name.
#include "identity.h"

#include "db/connection_text.h"

#include <QSysInfo>

namespace dbu {

QString baglantimetni_olustur(const QString& server, const QString& user, const QString& password,
                              const QString& database)
{
    const bool sqlite = server.trimmed().startsWith(QStringLiteral("sqlite:"), Qt::CaseInsensitive);
    db::ConnectionText t;
    t.setValue(QStringLiteral("Provider"), sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"));
    t.setValue(QStringLiteral("Password"), password);
    t.setValue(QStringLiteral("Persist Security Info"), QStringLiteral("True"));
    t.setValue(QStringLiteral("User ID"), user);
    if (!database.isEmpty())
        t.setValue(QStringLiteral("Initial Catalog"), database);
    t.setValue(QStringLiteral("Data Source"), server);
    t.setValue(QStringLiteral("Use Procedure for Prepare"), QStringLiteral("1"));
    t.setValue(QStringLiteral("Auto Translate"), QStringLiteral("True"));
    t.setValue(QStringLiteral("Packet Size"), QStringLiteral("4096"));
    t.setValue(QStringLiteral("Workstation ID"), server);
    t.setValue(QStringLiteral("Use Encryption for Data"), QStringLiteral("False"));
    t.setValue(QStringLiteral("Tag with column collation when possible"), QStringLiteral("False"));
    return t.toString();
}

QString computerName()
{
    return QSysInfo::machineHostName();
}

} // namespace dbu
