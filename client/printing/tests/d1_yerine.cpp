// A stand-in for a site's invoice-output library, for the client's tests, built in variants
// that lack one export each (D1_EKSIK_CONN, D1_EKSIK_HANDLE, D1_EKSIK_YAZDIRMA, D1_EKSIK_ACIKLAMA).
// Its answers come from the environment: VELT_TEST_D1_STANDART "0" offers no standard print,
// VELT_TEST_D1_ACIKLAMA is the description, VELT_TEST_D1_HATA names the export that throws;
// every call appends one line to the file VELT_TEST_D1_KAYIT ("Handle 1", "Conn 1", "Yazdir 42").
#include "printing/dis_fatura_ciktisi.h"

#include "abi/exports.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

std::string aciklama;

void kaydet(const char* ad, long long deger)
{
    const char* dosya = std::getenv("VELT_TEST_D1_KAYIT");
    if (FILE* f = dosya ? std::fopen(dosya, "a") : nullptr) {
        std::fprintf(f, "%s %lld\n", ad, deger);
        std::fclose(f);
    }
    const char* hata = std::getenv("VELT_TEST_D1_HATA");
    if (hata && std::strcmp(hata, ad) == 0)
        throw std::runtime_error(std::string(ad) + " denemesi");
}

} // namespace

VELT_EXPORT unsigned char D1_Ver_Standart_Yazdirma_Varmi()
{
    kaydet("Standart", 0);
    const char* v = std::getenv("VELT_TEST_D1_STANDART");
    return v && std::strcmp(v, "0") == 0 ? 0 : 1;
}

#ifndef D1_EKSIK_ACIKLAMA
VELT_EXPORT const char* D1_ver_Aciklama()
{
    kaydet("Aciklama", 0);
    const char* v = std::getenv("VELT_TEST_D1_ACIKLAMA");
    aciklama = v ? v : "";
    return aciklama.c_str();
}
#endif

#ifndef D1_EKSIK_HANDLE
VELT_EXPORT void D1_Ayar_Handle(QWidget* pencere) { kaydet("Handle", pencere != nullptr); }
#endif

#ifndef D1_EKSIK_CONN
VELT_EXPORT void D1_Ayar_Conn(db::Connection* baglanti) { kaydet("Conn", baglanti != nullptr); }
#endif

#ifndef D1_EKSIK_YAZDIRMA
VELT_EXPORT void D1_Ac_Yazdirma(int faturaId) { kaydet("Yazdir", faturaId); }
#endif

// The exports keep the types the client looks them up with.
static_assert(std::is_same_v<decltype(&D1_Ver_Standart_Yazdirma_Varmi), D1_Ver_Standart_Yazdirma_Varmi_t>);
#ifndef D1_EKSIK_YAZDIRMA
static_assert(std::is_same_v<decltype(&D1_Ac_Yazdirma), D1_Ac_Yazdirma_t>);
#endif
