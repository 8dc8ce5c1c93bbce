// Mail-settings update on the server through the login's connection, behind the hidden
// object whose methods the client hands to the messenger.
#include "updateformfrm.h"

#include "beklemefrm.h"
#include "library.h"
#include "login_protocol.h"

namespace lgn {

Tupdateformfrm& Tupdateformfrm::instance()
{
    static Tupdateformfrm* form = new Tupdateformfrm; // kept for the life of the process
    return *form;
}

bool storeUserMailSettings(const QString& request, const QString& settings)
{
    Library& lib = library();
    if (!lib.client.isConnected())
        return false;
    return whileWaiting(QStringLiteral("Sunucu Doğrulanıyor"), [&] {
        return protocol::storeMailSettings(lib.client, request, lib.values.userId, settings);
    });
}

bool Tupdateformfrm::smtpGuncelle(const QString& settings)
{
    return storeUserMailSettings(QStringLiteral("KullaniciSmtpYaz"), settings);
}

bool Tupdateformfrm::popGuncelle(const QString& settings)
{
    return storeUserMailSettings(QStringLiteral("KullaniciPopYaz"), settings);
}

} // namespace lgn
