// VELT_APPEXT_VELTTerminalAktarim: the exports of the terminal set-up (generation 2). Its
// setters write the working values at once; window and connection go straight on to VELT_SCM
// and VELT_DBU. One action key, "AC_YUKLEMELER", shows the set-up screen modally; the client's
// run entry shows the same screen.
#include "guncellemefrm.h"
#include "terminal_yetkileri.h"

#include "frame/donus_metni.h"
#include "frame/eklenti_tanimi.h"
#include "frame/kutuphane_sarmalayicilari.h"
#include "frame/modul_yetki_sayfasi.h"

namespace {

const appframe::EklentiTanimi kTanim{"VELTTerminalAktarım", "VELTTerminalAktarım, Terminal Senkronizasyon Modülü", "1.00"};
constexpr int kDagitimNo = 110320;
// The path parts are split by backslashes, and the part before the closing bar is the action key.
// It has to stay the same text as the key VELT_APPEXT_ModulCalistir compares with, or the menu
// entry opens nothing.
constexpr const char* kMenu = "VELTTerminalAktarım\\Genel İşlemler\\Ayarlar/Yüklemeler\\.\\AC_YUKLEMELER|";

// Built on the first call and then shared by the exports below, so what one setter stores is there
// for the next call. Being local to the function, it does not depend on the order in which globals
// are initialised at load.
appframe::EklentiAyarlari& ayarlar()
{
    static appframe::EklentiAyarlari a(appframe::EklentiAyarlari::Nesil::Iki);
    return a;
}

namespace k = appframe::kutuphaneler;

} // namespace

VELT_APPEXT_BILGI(kTanim)

VELT_EXPORT int VELT_APPEXT_Ver_EklentiDagitimNo() { return kDagitimNo; }
// The text is a literal inside the plug-in, so the pointer holds while the library stays loaded
// and the caller must not free it.
VELT_EXPORT const char* VELT_APPEXT_Ver_Menu() { return kMenu; }

VELT_EXPORT void VELT_APPEXT_Ayar_Handle(QWidget* pencere)
{
    appframe::guvenli("Ayar_Handle", [&] {
        ayarlar().ayarHandle(pencere); // remembers the previous one
        k::pencereVer(pencere);
    });
}

VELT_EXPORT void VELT_APPEXT_Ayar_Conn(db::Connection* c)
{
    appframe::guvenli("Ayar_Conn", [&] {
        ayarlar().ayarConn(c);
        // The window comes from the stored settings, not from the caller, so the connection is
        // joined to whatever window Ayar_Handle stored last; the host sets the window first.
        k::baglan(ayarlar().pencere(), c);
    });
}

VELT_EXPORT void VELT_APPEXT_Ayar_FirmaIsim(const char* t)
{
    appframe::guvenli("Ayar_FirmaIsim", [&] { ayarlar().ayarFirmaIsim(t); });
}
VELT_EXPORT void VELT_APPEXT_Ayar_CalismaYili(const char* t)
{
    appframe::guvenli("Ayar_CalismaYili", [&] { ayarlar().ayarCalismaYili(t); });
}
VELT_EXPORT void VELT_APPEXT_Ayar_Kullanici(const char* t)
{
    appframe::guvenli("Ayar_Kullanici", [&] { ayarlar().ayarKullanici(t); });
}
VELT_EXPORT void VELT_APPEXT_Ayar_Parola(const char* t)
{
    appframe::guvenli("Ayar_Parola", [&] { ayarlar().ayarParola(t); });
}
VELT_EXPORT void VELT_APPEXT_Ayar_FormListesineEkleProc(VELT_APPEXT_FormMethod m)
{
    appframe::guvenli("Ayar_FormListesineEkleProc", [&] { ayarlar().ayarFormEkle(m); });
}
VELT_EXPORT void VELT_APPEXT_Ayar_FormListesindenKaldirProc(VELT_APPEXT_FormMethod m)
{
    appframe::guvenli("Ayar_FormListesindenKaldirProc", [&] { ayarlar().ayarFormKaldir(m); });
}
VELT_EXPORT void VELT_APPEXT_Ayar_FormListesiGetirProc(VELT_APPEXT_ListMethod m)
{
    appframe::guvenli("Ayar_FormListesiGetirProc", [&] { ayarlar().ayarFormGetir(m); });
}
VELT_EXPORT void VELT_APPEXT_Ayar_ModulCalistirFonk(VELT_APPEXT_HostFunction f) { ayarlar().ayarModulCalistirFonk(f); }
VELT_EXPORT void VELT_APPEXT_Ayar_ModulYetkiVerFonk(VELT_APPEXT_HostFunction f) { ayarlar().ayarModulYetkiVerFonk(f); }
VELT_EXPORT void VELT_APPEXT_Ayar_ModulYetkiVerBaskaKullaniciFonk(VELT_APPEXT_HostFunction f)
{
    ayarlar().ayarModulYetkiVerBaskaKullaniciFonk(f);
}
VELT_EXPORT void VELT_APPEXT_Ayar_SMCalismaSekli(int v) { ayarlar().ayarSMCalismaSekli(v); }
VELT_EXPORT void VELT_APPEXT_Ayar_SM(int v) { ayarlar().ayarSM(v); }
VELT_EXPORT void VELT_APPEXT_Ayar_SMListe(const char* t)
{
    appframe::guvenli("Ayar_SMListe", [&] { ayarlar().ayarSMListe(t); });
}
// The value is dropped; no working value of this plug-in changes.
VELT_EXPORT void VELT_APPEXT_Ayar_Klasor(int) {}

VELT_EXPORT int VELT_APPEXT_ModulCalistir(const char* anahtar, int)
{
    appframe::guvenli("ModulCalistir", [&] {
        // The compare is exact, so "ac_yuklemeler" opens nothing either. Leaving the lambda here
        // still ends in the common return below.
        if (!anahtar || QByteArray(anahtar) != "AC_YUKLEMELER")
            return; // an unknown key opens nothing
        terminalaktarim::Tguncellemefrm f(ayarlar().pencere());
        f.calistir();
    });
    // The result is 0 whether a screen was shown or the key was null or unknown, so a caller
    // cannot read from it what happened.
    return 0;
}

// The client's extensions menu runs a plug-in by this entry only: it opens the one screen of the
// menu text, as its action key does.
VELT_EXPORT int VELT_APPEXT_Calistir(int) { return VELT_APPEXT_ModulCalistir("AC_YUKLEMELER", 0); }

VELT_EXPORT void VELT_APPEXT_TumunuKapat()
{
    appframe::guvenli("TumunuKapat", [] {
        // The previous window is read as the argument, before ayarHandle runs; that order matters
        // because ayarHandle records a previous window itself.
        ayarlar().ayarHandle(ayarlar().oncekiPencere());
        k::pencereVer(nullptr);
    });
}

VELT_EXPORT const char* VELT_APPEXT_SrvModulYetki_Calistir(const char* gorunen, const char* haklar)
{
    // The cast gives the fallback literal the export's own pointer type; a null name or rights
    // text is read as an empty one below.
    return appframe::guvenli("SrvModulYetki_Calistir", static_cast<const char*>(""), [&] {
        const QString kim = QString::fromUtf8(gorunen ? gorunen : "");
        const QString metin = QString::fromUtf8(haklar ? haklar : "");
        return appframe::donusMetni(terminalaktarim::yetkiSayfasi().calistir(ayarlar().pencere(), kim, metin));
    });
}
