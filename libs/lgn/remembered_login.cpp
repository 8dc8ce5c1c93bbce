// Reading, writing and deleting lkullanici.velt; the file holds the network address and the
// user name, never the password.
#include "remembered_login.h"

#include "loginfile/text_file.h"

#include <QFile>
#include <QStringList>

namespace lgn::remembered_login {

QString readUser(const QString& path)
{
    QStringList lines;
    if (!readTextLines(path, &lines))
        return {};
    QString user;
    for (const QString& line : lines) {
        QString key, value;
        if (splitKeyValue(line, &key, &value) && key == QLatin1String("KULLANICI"))
            user = value;
    }
    return user;
}

bool write(const QString& path, const QString& networkAddress, const QString& user)
{
    return writeTextLines(path, {QStringLiteral("<VELT Kullanıcı Parametre Dosyası>"),
                                 QStringLiteral("MAC=") + networkAddress,
                                 QStringLiteral("KULLANICI=") + user});
}

void forget(const QString& path)
{
    if (QFile::exists(path))
        QFile::remove(path);
}

} // namespace lgn::remembered_login
