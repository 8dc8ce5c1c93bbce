// Reads the two extension files at the end of every full reload and logs them with the same
// messages, code and source that the extension hosts' own reloads write.
#include "extension_files_check.h"

#include "server_log.h"

namespace server {

void ExtensionFilesCheck::check(const QString& file, const QString& missing, const QString& refused)
{
    const SettingsFileContent c = tables_.format().read(tables_.filePath(file));
    if (c.status == SettingsFileContent::Missing)
        log_.log(missing, QStringLiteral("SVC"), QStringLiteral("SVC"));
    else if (c.status == SettingsFileContent::Refused)
        log_.log(refused, QStringLiteral("SVC"), QStringLiteral("SVC"));
}

void ExtensionFilesCheck::reloadTcpServers(const Tables&)
{
    check(QStringLiteral("TcpServer.VELTSYS"),
          QStringLiteral("Tcp Sunucu Dosyasına (TcpServer.VELTSYS) Ulaşılamıyor"),
          QStringLiteral("Tcp Sunucu Dosyasında (TcpServer.VELTSYS) Yapı Hatası"));
}

void ExtensionFilesCheck::reloadServiceExtensions(const Tables&)
{
    check(QStringLiteral("SvcServer.VELTSYS"),
          QStringLiteral("Servis Sunucu Eklenti Dosyasına (SvcServer.VELTSYS) Ulaşılamıyor"),
          QStringLiteral("Servis Sunucu Eklenti Dosyasında (SvcServer.VELTSYS) Yapı Hatası"));
}

} // namespace server
