// The read command is sent again just before the save: the window in which another change can
// slip in is one round trip, not the whole time the page was open.
#include "changed_since_read.h"

#include "admin_channel.h"
#include "library_wrappers.h"
#include "mainfrm.h"

namespace manager {

bool mayOverwrite(const QString& readCommand, const QString& asRead, const QString& question)
{
    const QString now = komut(readCommand);
    if (channelFailed(now, QStringLiteral("Service Tanınmıyor")))
        return false;
    // A record gone meanwhile is left to the save, which the service refuses as before.
    return now == asRead || now == QStringLiteral("X1") || onay(question);
}

QString cardChangedQuestion(const QString& noun)
{
    return noun + QStringLiteral(" Kartı siz açtıktan sonra başka bir pencerede ya da yönetim programında "
                                 "değiştirilmiş. Sizin gördüğünüz bilgiler onun yerine kaydedilsin mi?");
}

QString listChangedQuestion()
{
    return QStringLiteral("Liste siz açtıktan sonra başka bir pencerede ya da yönetim programında değiştirilmiş. "
                          "Sizin listeniz onun yerine kaydedilsin mi? (Hayır: pencereyi kapatıp yeniden açın.)");
}

} // namespace manager
