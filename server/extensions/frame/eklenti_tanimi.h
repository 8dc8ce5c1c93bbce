// The table of texts that describes one server extension, the host's callback and window as the
// plug-in keeps them, and the macros that make the exports of the host interface from them.
#pragma once

#include "abi/exports.h"
#include "srv/srv_extension.h"

#include <QString>

namespace srvframe {

// Set once at load and never changed; UTF-8.
struct EklentiTanimi {
    const char* isim;
    const char* bilgi;
    const char* surum;
};

const char* hazirlayan(); // the author text, one setting of the build

// The host's callback and window from the setters, kept until the library is unloaded.
void ayarKomutFunc(VELT_SRVEXT_KomutFunc callback);
void ayarHandle(QWidget* window);
QWidget* uygulamaPenceresi();
// One command through the host's callback, its reply copied; "W1" while no callback is set.
QString komut(const QString& command);

} // namespace srvframe

// In the plug-in's one export file: VELT_SRVEXT_EKLENTI(kTanim, startFunction), where the start
// function takes no argument and returns when the plug-in's window has closed.
#define VELT_SRVEXT_EKLENTI(tanim, baslat)                                                        \
    VELT_EXPORT const char* VELT_SRVEXT_Ver_EklentiIsim() { return (tanim).isim; }               \
    VELT_EXPORT const char* VELT_SRVEXT_Ver_EklentiBilgi() { return (tanim).bilgi; }             \
    VELT_EXPORT const char* VELT_SRVEXT_Ver_EklentiHazirlayan() { return srvframe::hazirlayan(); } \
    VELT_EXPORT const char* VELT_SRVEXT_Ver_EklentiSurum() { return (tanim).surum; }             \
    VELT_EXPORT void VELT_SRVEXT_Ayar_Handle(QWidget* window) { srvframe::ayarHandle(window); }  \
    VELT_EXPORT void VELT_SRVEXT_Ayar_SRVKomutFunc(VELT_SRVEXT_KomutFunc callback)               \
    {                                                                                             \
        srvframe::ayarKomutFunc(callback);                                                        \
    }                                                                                             \
    VELT_EXPORT void VELT_SRVEXT_Servis_Basla(int) {}                                             \
    VELT_EXPORT void VELT_SRVEXT_Eklenti_Basla(int) { abi::guardedVoid([] { baslat(); }); }

// The tray shortcut export, in the plug-in that asks for one.
#define VELT_SRVEXT_KISAYOL()                                                                     \
    VELT_EXPORT bool VELT_SRVEXT_Eklenti_Ver_KisayolVarmi() { return true; }
