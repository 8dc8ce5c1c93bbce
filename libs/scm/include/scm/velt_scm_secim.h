// The flat C interface of the common dialogs library's grid picker, report criteria and typed
// parameters, as callers bind it. Texts are UTF-8 and copied at entry; a returned text stays
// valid until the next call of the same export. Flags are returned as int 1/0.
#pragma once

#include "abi/exports.h"

#include <QStringList>
#include <QVariantList>

// Grid picker
VELT_EXPORT void VELT_SCM_ayar_sec(const char* onDeger, const char* onMetin, const char* ilkMetin,
                                   unsigned char otomatik);
VELT_EXPORT void VELT_SCM_ayar_sec2(const char* onDeger, const char* onMetin, const char* ilkMetin,
                                    const char* ilkAnahtar, unsigned char otomatik);
// Values bound to the '?' marks of the next run's SQL, in order (IDs a caller would otherwise
// write into the statement); the next VELT_SCM_sec takes them, VELT_SCM_ayar_sec(2) drops them.
VELT_EXPORT void VELT_SCM_ayar_sec_baglananlar(const QVariantList* degerler);
VELT_EXPORT void VELT_SCM_sec(const QStringList* tanim);
VELT_EXPORT int VELT_SCM_ver_sec_islemsonu();
VELT_EXPORT const char* VELT_SCM_ver_sec_sonuc();
VELT_EXPORT const char* VELT_SCM_ver_sec_sonucstr();

// Report criteria: always a new list that the caller frees (empty when cancelled); the
// caller's own lists are only read.
VELT_EXPORT QStringList* VELT_SCM_parametre(const char* baslik, const char* ust, const QStringList* tanimlar,
                                            const QStringList* oncekiler, const QStringList* bloklar,
                                            unsigned char yeniVarsayilan);

// Typed parameters. Choice lists and template lists are copied: the caller may free them at once.
VELT_EXPORT void VELT_SCM_parametre2_hazirla(const char* baslik, const char* ust, unsigned char gruplama);
VELT_EXPORT void VELT_SCM_parametre2_paramlist_ekle(const char* isim, const char* aciklama, const char* tip,
                                                    const char* deger, const char* degerStr, unsigned char aktif,
                                                    const QStringList* secenekler, int grupNo, const char* yardim);
VELT_EXPORT void VELT_SCM_parametre2_paramlist_ekle2(const char* isim, const char* aciklama, const char* tip,
                                                     const char* deger, const char* degerStr,
                                                     const char* varsayilan, const char* varsayilanStr,
                                                     unsigned char aktif, const QStringList* secenekler,
                                                     int grupNo, const char* yardim);
VELT_EXPORT void VELT_SCM_parametre2_grupisimlist_ekle(const char* grup);
VELT_EXPORT void VELT_SCM_parametre2_sablon_ekle(const char* ad, const QStringList* isimler,
                                                 const QStringList* degerler, const QStringList* metinler,
                                                 const QStringList* aktifler);
VELT_EXPORT int VELT_SCM_parametre2_sec();
VELT_EXPORT const char* VELT_SCM_parametre2_ver_deger(const char* isim);
VELT_EXPORT const char* VELT_SCM_parametre2_ver_degerstr(const char* isim);
VELT_EXPORT const char* VELT_SCM_parametre2_ver_degersql(const char* referans);
VELT_EXPORT int VELT_SCM_parametre2_ver_degerbool(const char* kosul);
VELT_EXPORT const char* VELT_SCM_parametre2_ver_tumdegerler();
