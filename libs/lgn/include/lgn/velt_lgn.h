// The exported C interface of VELT_LGN, the login library. Texts are UTF-8 and stay valid as each
// export says (login values until the next login); lists belong to the library.
#pragma once

#include "abi/exports.h"

#include <QStringList>
class QWidget;

// A method handed to callers: `code(object, text)`, here the mail-settings update.
struct VELT_LGN_Method {
    bool (*code)(void* object, const char* text);
    void* object;
};

// Library shell and small dialogs.
VELT_EXPORT void VELT_LGN_handle(QWidget* window);
VELT_EXPORT const char* VELT_LGN_ver_surum();
VELT_EXPORT bool VELT_LGN_kapatonay();
VELT_EXPORT bool VELT_LGN_iletiservisibaslat();
VELT_EXPORT bool VELT_LGN_iletiservisidurdur();
VELT_EXPORT void VELT_LGN_messengerdll_ac();
VELT_EXPORT void iletiac();

// Login.
VELT_EXPORT bool VELT_LGN_logindll(QStringList* input);

// Login values.
VELT_EXPORT const char* VELT_LGN_ver_kullanici();
VELT_EXPORT const char* VELT_LGN_ver_kullaniciparola();
VELT_EXPORT int VELT_LGN_ver_kullaniciid();
VELT_EXPORT const char* VELT_LGN_ver_firmaisim();
VELT_EXPORT const char* VELT_LGN_ver_firmaadres();
VELT_EXPORT const char* VELT_LGN_ver_firmatelefon();
VELT_EXPORT const char* VELT_LGN_ver_calismayili();
VELT_EXPORT const char* VELT_LGN_ver_yetki();
VELT_EXPORT int VELT_LGN_ver_sorumlulukmerkezi();
VELT_EXPORT int VELT_LGN_ver_sorumlulukmerkezicalismasekli();
VELT_EXPORT int VELT_LGN_ver_maxsorumlulukmerkezi();
VELT_EXPORT const char* VELT_LGN_ver_smtp();
VELT_EXPORT const char* VELT_LGN_ver_pop();
VELT_EXPORT const char* VELT_LGN_ver_cserver();
VELT_EXPORT const char* VELT_LGN_ver_clocalserver();
VELT_EXPORT const char* VELT_LGN_ver_cdatabase();
VELT_EXPORT const char* VELT_LGN_ver_cuser();
VELT_EXPORT const char* VELT_LGN_ver_cpass();
VELT_EXPORT const char16_t* VELT_LGN_ver_connstr(); // UTF-16, valid until its next call
VELT_EXPORT QStringList* VELT_LGN_ver_sorumlulukmerkezilistesi();
VELT_EXPORT QStringList* VELT_LGN_ver_sorumlulukmerkeziaciklamalari();
VELT_EXPORT const char* VELT_LGN_ver_modulyetki_baskakullanici_aciklama();

// Module rights and supervisor approval: both texts share one buffer, valid until the next call
// of either. The approval answers the granted value, or E0 (given up), E1 (unreachable), E2 (refused).
VELT_EXPORT const char* VELT_LGN_ver_modulyetki(const char* module, const char* key);
VELT_EXPORT const char* VELT_LGN_modulyetki_baskakullanici(const char* text, const char* module, const char* key);

// Mail settings on the server.
VELT_EXPORT bool VELT_LGN_kullanici_smtp_guncelle(const char* settings);
VELT_EXPORT bool VELT_LGN_kullanici_pop_guncelle(const char* settings);
VELT_EXPORT VELT_LGN_Method* VELT_LGN_al_smtp_updatefunction(VELT_LGN_Method* record);
VELT_EXPORT VELT_LGN_Method* VELT_LGN_al_pop_updatefunction(VELT_LGN_Method* record);

// Responsibility centres.
VELT_EXPORT int VELT_LGN_smyazma_sor_getir(int proposed);
VELT_EXPORT bool VELT_LGN_smyazmayetkivarmi(int centre);
VELT_EXPORT QStringList* VELT_LGN_smokumayetki_sql_ekle(QStringList* lines, const char* alias, const char* prefix);
