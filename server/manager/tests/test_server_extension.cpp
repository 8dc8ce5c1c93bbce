// A server extension for the host's tests, built in variants: long texts and no shortcut
// export (default), a shortcut (TEST_SHORTCUT), no start export (TEST_WITHOUT_START). Its run
// writes what it received to the file named by VELT_TEST_SRVEXT_LOG, one line each: whether it
// got a window, the reply to "FIRMALISTESIVER" read after a second call's copy was taken, and
// the reply to "KONTROL".
#include "abi/exports.h"
#include "srv/srv_extension.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
VELT_SRVEXT_KomutFunc callback = nullptr;
QWidget* window = nullptr;
#ifdef TEST_SHORTCUT
const std::string name = "Kısayol Uygulaması";
const std::string version = "2.00";
#else
const std::string name = std::string(150, 'A') + std::string(150, 'B');
const std::string version = "1234567890XYZ";
#endif
} // namespace

VELT_EXPORT const char* VELT_SRVEXT_Ver_EklentiIsim() { return name.c_str(); }
VELT_EXPORT const char* VELT_SRVEXT_Ver_EklentiBilgi() { return "Deneme Eklentisi"; }
VELT_EXPORT const char* VELT_SRVEXT_Ver_EklentiHazirlayan() { return "Deneme"; }
VELT_EXPORT const char* VELT_SRVEXT_Ver_EklentiSurum() { return version.c_str(); }
#ifdef TEST_SHORTCUT
VELT_EXPORT bool VELT_SRVEXT_Eklenti_Ver_KisayolVarmi() { return true; }
#endif
VELT_EXPORT void VELT_SRVEXT_Ayar_Handle(QWidget* w) { window = w; }
VELT_EXPORT void VELT_SRVEXT_Ayar_SRVKomutFunc(VELT_SRVEXT_KomutFunc f) { callback = f; }

#ifndef TEST_WITHOUT_START
VELT_EXPORT void VELT_SRVEXT_Eklenti_Basla(int)
{
    const char* log = std::getenv("VELT_TEST_SRVEXT_LOG");
    if (!log || !callback)
        return;
    const char* list = callback("FIRMALISTESIVER");
    const std::string kept = list; // what a plug-in copies before its next call
    const std::string again = list; // and the text is still there when read once more
    const std::string check = callback("KONTROL");
    if (FILE* f = std::fopen(log, "w")) {
        std::fprintf(f, "%d\n%s\n%s\n%s\n", window != nullptr, kept.c_str(), again.c_str(), check.c_str());
        std::fclose(f);
    }
}
#endif
