// The information texts of one application extension and the macros that make the exports
// every plug-in shares from them and from its settings, each body inside the frame's guard.
#pragma once

#include "abi/exports.h"
#include "app/app_extension.h"
#include "frame/eklenti_ayarlari.h"
#include "frame/guvenli_cagri.h"

namespace appframe {

// Set once at load and never changed; UTF-8.
struct EklentiTanimi {
    const char* isim;
    const char* bilgi;
    const char* surum;
};

const char* hazirlayan(); // the author text, one setting of the build

} // namespace appframe

// The four information exports.
#define VELT_APPEXT_BILGI(tanim)                                                                      \
    VELT_EXPORT const char* VELT_APPEXT_Ver_EklentiIsim() { return (tanim).isim; }                  \
    VELT_EXPORT const char* VELT_APPEXT_Ver_EklentiBilgi() { return (tanim).bilgi; }                \
    VELT_EXPORT const char* VELT_APPEXT_Ver_EklentiHazirlayan() { return appframe::hazirlayan(); }  \
    VELT_EXPORT const char* VELT_APPEXT_Ver_EklentiSurum() { return (tanim).surum; }

// VELT_APPEXT_Ayar_Handle over the settings `ayarlar` (an expression giving EklentiAyarlari&).
#define VELT_APPEXT_HANDLE(ayarlar)                                                                  \
    VELT_EXPORT void VELT_APPEXT_Ayar_Handle(QWidget* pencere)                                     \
    {                                                                                              \
        appframe::guvenli("Ayar_Handle", [&] { (ayarlar).ayarHandle(pencere); });                  \
    }

// The client's other setters: connection, firm, user, password and the five host callbacks.
#define VELT_APPEXT_ISTEMCI_AYARLARI(ayarlar) VELT_APPEXT_ISTEMCI_AYARLARI_YETKI(ayarlar, false)

// The same, where `yetkiHemen` says whether the rights callback takes effect at once (a plug-in
// whose rights are asked before its first run) instead of at the next run's start.
#define VELT_APPEXT_ISTEMCI_AYARLARI_YETKI(ayarlar, yetkiHemen)                                      \
    VELT_EXPORT void VELT_APPEXT_Ayar_Conn(db::Connection* c)                                      \
    {                                                                                              \
        appframe::guvenli("Ayar_Conn", [&] { (ayarlar).ayarConn(c); });                            \
    }                                                                                              \
    VELT_EXPORT void VELT_APPEXT_Ayar_FirmaIsim(const char* t)                                     \
    {                                                                                              \
        appframe::guvenli("Ayar_FirmaIsim", [&] { (ayarlar).ayarFirmaIsim(t); });                  \
    }                                                                                              \
    VELT_EXPORT void VELT_APPEXT_Ayar_Kullanici(const char* t)                                     \
    {                                                                                              \
        appframe::guvenli("Ayar_Kullanici", [&] { (ayarlar).ayarKullanici(t); });                  \
    }                                                                                              \
    VELT_EXPORT void VELT_APPEXT_Ayar_Parola(const char* t)                                        \
    {                                                                                              \
        appframe::guvenli("Ayar_Parola", [&] { (ayarlar).ayarParola(t); });                        \
    }                                                                                              \
    VELT_EXPORT void VELT_APPEXT_Ayar_FormListesineEkleProc(VELT_APPEXT_FormMethod m)              \
    {                                                                                              \
        appframe::guvenli("Ayar_FormListesineEkleProc", [&] { (ayarlar).ayarFormEkle(m); });       \
    }                                                                                              \
    VELT_EXPORT void VELT_APPEXT_Ayar_FormListesindenKaldirProc(VELT_APPEXT_FormMethod m)          \
    {                                                                                              \
        appframe::guvenli("Ayar_FormListesindenKaldirProc", [&] { (ayarlar).ayarFormKaldir(m); }); \
    }                                                                                              \
    VELT_EXPORT void VELT_APPEXT_Ayar_FormListesiGetirProc(VELT_APPEXT_ListMethod m)               \
    {                                                                                              \
        appframe::guvenli("Ayar_FormListesiGetirProc", [&] { (ayarlar).ayarFormGetir(m); });       \
    }                                                                                              \
    VELT_EXPORT void VELT_APPEXT_Ayar_ModulYetkiKontrolFunc(VELT_APPEXT_RightsMethod m)            \
    {                                                                                              \
        appframe::guvenli("Ayar_ModulYetkiKontrolFunc", [&] { (ayarlar).ayarModulYetki(m, yetkiHemen); }); \
    }                                                                                              \
    VELT_EXPORT void VELT_APPEXT_Ayar_IslemAcProc(VELT_APPEXT_RecordMethod m)                      \
    {                                                                                              \
        appframe::guvenli("Ayar_IslemAcProc", [&] { (ayarlar).ayarIslemAc(m); });                  \
    }
