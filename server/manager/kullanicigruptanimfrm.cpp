// Entries need a number above 0 and a description; the service's answer "OK" closes the window.
// A save that removes groups asks first: their rights go and their members can no longer log in.
#include "kullanicigruptanimfrm.h"

#include "mainfrm.h"

namespace manager {

Tkullanicigruptanimfrm::Tkullanicigruptanimfrm(QWidget* parent)
    : NumberedListForm({"kullanicigruptanimfrm", QStringLiteral("Kullanıcı Grupları"), QStringLiteral("GRUPNO"),
                        QStringLiteral("Grup No"), false, QStringLiteral("Grup No/Açıklama"),
                        QStringLiteral("KULLANICIGRUPLISTESIVER"), QStringLiteral("KULLANICIGRUPLISTESIYAZ"),
                        QStringLiteral("%1 numaralı Kullanıcı Grubu Açıklaması Değiştirilsin mi?"),
                        QStringLiteral("Kullanıcı Grup açıklaması silinecek. Emin misiniz?"),
                        QStringLiteral("Kullanıcı Grupları Düzenlendi"), true, true,
                        QStringLiteral("%1 numaralı kullanıcı grupları listeden kaldırılacak: modül yetkileri "
                                       "silinir ve bu gruplardaki kullanıcılar başka bir grup verilene kadar "
                                       "sisteme giriş yapamaz. Onaylıyor musunuz?")},
                       parent)
{
}

void kullanicigrup_ac()
{
    Tmainfrm* main = Tmainfrm::instance();
    Tkullanicigruptanimfrm window(main && main->isVisible() ? main : nullptr);
    if (!window.yukle())
        return;
    window.runModal();
}

} // namespace manager
