// VELT_APPEXT_VELTTicari: the exports of the client module's rights page (generation 2). It has
// no screen in the client (its run entry says so); the server manager shows its page for a user
// or a user group.
#include "ticari_yetkileri.h"

#include "frame/donus_metni.h"
#include "frame/eklenti_tanimi.h"
#include "frame/kutuphane_sarmalayicilari.h"
#include "frame/modul_yetki_sayfasi.h"

namespace {

const appframe::EklentiTanimi kTanim{"VELTTicari", "VELTTicari", "1.02"};
constexpr int kDagitimNo = 120326;
constexpr const char* kEkransizMesaj =
    "VELTTicari eklentisinin bu programda açılan bir ekranı yoktur. VELTEntegre modül yetkileri, "
    "sunucu yöneticisinde kullanıcının veya kullanıcı grubunun yetkilerinden düzenlenir.";

appframe::EklentiAyarlari& ayarlar()
{
    static appframe::EklentiAyarlari a(appframe::EklentiAyarlari::Nesil::Iki);
    return a;
}

} // namespace

VELT_APPEXT_BILGI(kTanim)
VELT_APPEXT_HANDLE(ayarlar())

VELT_EXPORT int VELT_APPEXT_Ver_EklentiDagitimNo() { return kDagitimNo; }

VELT_EXPORT const char* VELT_APPEXT_SrvModulYetki_Calistir(const char* gorunen, const char* haklar)
{
    // A failure answers the empty text, which the manager refuses as a broken result.
    return appframe::guvenli("SrvModulYetki_Calistir", static_cast<const char*>(""), [&] {
        const QString kim = QString::fromUtf8(gorunen ? gorunen : "");
        const QString metin = QString::fromUtf8(haklar ? haklar : "");
        return appframe::donusMetni(ticari::yetkiSayfasi().calistir(ayarlar().pencere(), kim, metin));
    });
}

VELT_EXPORT void VELT_APPEXT_SrvModulAyar_Calistir(int) {}

// Picked in the client's extensions menu: there is no screen to open, so the user is told where
// the page of this module is.
VELT_EXPORT int VELT_APPEXT_Calistir(int)
{
    appframe::guvenli("Calistir", [] { appframe::kutuphaneler::mesaj_tamam(QString::fromUtf8(kEkransizMesaj)); });
    return 0;
}
