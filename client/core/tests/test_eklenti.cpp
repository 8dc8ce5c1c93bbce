// Test application extensions for the client's host. Every one writes what the host calls into
// its own log, read back through VELT_TEST_Kayit. TEST_SADE: only the texts and Calistir;
// TEST_PENCERE: the texts, the window setter and Calistir; TEST_HATA: Calistir and TumunuKapat
// throw, as a faulty plug-in's would; otherwise every export.
#include "app/app_extension.h"

#include <stdexcept>
#include <string>

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {
std::string log;
VELT_APPEXT_RightsMethod rights{};
void note(const std::string& line) { log += line + "\n"; }
} // namespace

EXPORT const char* VELT_TEST_Kayit() { return log.c_str(); }
EXPORT void VELT_TEST_Sifirla() { log.clear(); }
// Asks the host's rights callback the way a plug-in does.
EXPORT const char* VELT_TEST_YetkiSor(const char* module, const char* key)
{
    return rights.code ? rights.code(rights.object, module, key) : "";
}

EXPORT const char* VELT_APPEXT_Ver_EklentiIsim() { note("Isim"); return TEST_ISIM; }
EXPORT const char* VELT_APPEXT_Ver_EklentiBilgi() { note("Bilgi"); return "Deneme eklentisi: host'un çağrılarını yazar"; }
EXPORT const char* VELT_APPEXT_Ver_EklentiHazirlayan() { note("Hazirlayan"); return "Deneme Ekibi"; }
EXPORT const char* VELT_APPEXT_Ver_EklentiSurum() { note("Surum"); return TEST_SURUM; }
EXPORT int VELT_APPEXT_Calistir(int option)
{
    note("Calistir(" + std::to_string(option) + ")");
#ifdef TEST_HATA
    throw std::runtime_error("eklenti içinde hata");
#endif
    return 40 + option;
}

#if !defined(TEST_SADE)
EXPORT void VELT_APPEXT_Ayar_Handle(QWidget* window) { note(window ? "Handle" : "Handle(null)"); }
#endif

#if !defined(TEST_SADE) && !defined(TEST_PENCERE)
EXPORT void VELT_APPEXT_Ayar_Conn(db::Connection* connection) { note(connection ? "Conn" : "Conn(null)"); }
EXPORT void VELT_APPEXT_Ayar_FirmaIsim(const char* t) { note(std::string("FirmaIsim=") + t); }
EXPORT void VELT_APPEXT_Ayar_Kullanici(const char* t) { note(std::string("Kullanici=") + t); }
EXPORT void VELT_APPEXT_Ayar_Parola(const char* t) { note(std::string("Parola=") + t); }
EXPORT void VELT_APPEXT_Ayar_FormListesineEkleProc(VELT_APPEXT_FormMethod m) { note(m.code && m.object ? "FormEkle" : "-"); }
EXPORT void VELT_APPEXT_Ayar_FormListesindenKaldirProc(VELT_APPEXT_FormMethod m) { note(m.code && m.object ? "FormKaldir" : "-"); }
EXPORT void VELT_APPEXT_Ayar_FormListesiGetirProc(VELT_APPEXT_ListMethod m) { note(m.code && m.object ? "FormGetir" : "-"); }
EXPORT void VELT_APPEXT_Ayar_ModulYetkiKontrolFunc(VELT_APPEXT_RightsMethod m)
{
    rights = m;
    note(m.code && m.object ? "ModulYetki" : "-");
}
EXPORT void VELT_APPEXT_Ayar_IslemAcProc(VELT_APPEXT_RecordMethod m) { note(m.code && m.object ? "IslemAc" : "-"); }
EXPORT void VELT_APPEXT_TumunuKapat()
{
    note("TumunuKapat");
#ifdef TEST_HATA
    throw std::logic_error("kapanışta hata");
#endif
}
#endif
