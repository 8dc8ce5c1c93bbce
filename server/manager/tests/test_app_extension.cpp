// Test application extensions for the module-rights page. With TEST_RIGHTS_EDITOR the rights
// editor appends the display and rights texts it gets, one line each, to the file named by
// VELT_TEST_APPEXT_LOG, and answers VELT_TEST_APPEXT_ANSWER; with TEST_SETTINGS_EDITOR only the
// settings editor exists; with neither the library has only its texts.
#include "app/app_extension.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" {

__attribute__((visibility("default"))) const char* VELT_APPEXT_Ver_EklentiIsim() { return "Test Yetki Eklentisi"; }
__attribute__((visibility("default"))) const char* VELT_APPEXT_Ver_EklentiBilgi() { return "Yetki düzenleyicisi denemesi"; }
__attribute__((visibility("default"))) const char* VELT_APPEXT_Ver_EklentiSurum() { return "1.2"; }

#ifdef TEST_RIGHTS_EDITOR
__attribute__((visibility("default"))) const char* VELT_APPEXT_SrvModulYetki_Calistir(const char* display, const char* rights)
{
    static std::string answer;
    if (const char* log = std::getenv("VELT_TEST_APPEXT_LOG")) {
        if (FILE* f = std::fopen(log, "a")) {
            std::fprintf(f, "%s\n%s\n", display ? display : "", rights ? rights : "");
            std::fclose(f);
        }
    }
    const char* chosen = std::getenv("VELT_TEST_APPEXT_ANSWER");
    answer = chosen ? chosen : "X//";
    return answer.c_str();
}
#endif

#ifdef TEST_SETTINGS_EDITOR
__attribute__((visibility("default"))) void VELT_APPEXT_SrvModulAyar_Calistir() {}
#endif
}
