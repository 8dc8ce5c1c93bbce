// Opening shows the two replies in plain boxes; "Servis Eklentilerini Düzenle" has no action.
#include "svcyonetimfrm.h"

namespace manager {

Tsvcyonetimfrm::Tsvcyonetimfrm(QWidget* parent)
    : ExtensionPanel({"svcyonetimfrm", QStringLiteral("Servis Eklenti Yönetimi"), QStringLiteral("SVCSERVERLISTESIVER"),
                      QStringLiteral("SVCMODULLISTESIVER"), QStringLiteral("SVCSERVERSTART"), QStringLiteral("SVCSERVERSTOP"),
                      QStringLiteral("[ Hiçbir Servis Modülü Çalıştırılmıyor ]"),
                      QStringLiteral("Yüklü %1 Servis Eklentisi Var. Servis eklentileri için VELT ile irtibata geçin"),
                      QStringLiteral("Hiçbir Servis Eklentisi bulunamadı. Servis Eklentileri için VELT ile irtibata geçin"),
                      QStringLiteral("Servis Eklentilerini Düzenle"), 0, 7, 8,
                      {{QStringLiteral("ERR"), QStringLiteral("Bilinmeyen Servis Eklenti Hatası")},
                       {QStringLiteral("DLLERR"), QStringLiteral("Servis Eklentisi Kütüphane Hatası")},
                       {QStringLiteral("DBERR"), QStringLiteral("Servis Eklentisi Veritabanı Bağlantı Hatası")}},
                      {{QStringLiteral("ERR"), QStringLiteral("Bilinmeyen Servis Eklentisi Hatası")}}, true},
                     parent)
{
}

// A closed panel is hidden until its deferred deletion: it counts as gone at once.
Tsvcyonetimfrm* Tsvcyonetimfrm::current()
{
    Tsvcyonetimfrm* open = openPanel<Tsvcyonetimfrm>();
    return open && !open->isHidden() ? open : nullptr;
}

Tsvcyonetimfrm* Tsvcyonetimfrm::ac() { return showOrLoad(current()); }

} // namespace manager
