// The exported C interface of VELT_DBU, for the programs and plug-ins that link it. Texts are
// UTF-8; a returned text stays valid until the next call into the library on that thread.
#pragma once

#include "abi/exports.h"

#include <QStringList>

// Library frame.
VELT_EXPORT const char* VELT_DBU_ver_surum();

// Delimited fields, string lists, numbers.
VELT_EXPORT const char* VELT_DBU_strparam(const char* text, int n, const char* separator);
VELT_EXPORT int VELT_DBU_strparam_count(const char* text, const char* separator);
VELT_EXPORT const char* VELT_DBU_strparam2(const char16_t* text, int n, const char* separator);
VELT_EXPORT int VELT_DBU_strparam2_count(const char16_t* text, const char* separator);
VELT_EXPORT QStringList* VELT_DBU_StringToStringlist(const char* text);
VELT_EXPORT QStringList* VELT_DBU_StringToStringlist2(const char* text, const char* separator);
VELT_EXPORT double VELT_DBU_StrToFloat(const char* text);
VELT_EXPORT double VELT_DBU_StrToFloatDef(const char* text, double fallback);
VELT_EXPORT double VELT_DBU_StrToFloatRound(const char* text, signed char position);
VELT_EXPORT double VELT_DBU_StrToFloatDefRound(const char* text, signed char position, double fallback);

// Text scramble (keys: scramble_keys.h).
VELT_EXPORT const char* VELT_DBU_sifrele(const char* text, int key);
VELT_EXPORT const char* VELT_DBU_sifreyiac(const char* digits, int key);
VELT_EXPORT const char* VELT_DBU_sifrele2(const char16_t* text, int key);
VELT_EXPORT const char* VELT_DBU_sifreyiac2(const char16_t* digits, int key);

// Error list (a refused conversion or restore leaves its message here).
VELT_EXPORT QStringList* VELT_DBU_ver_hatamesajlistesi();
VELT_EXPORT void VELT_DBU_hatamesajlistesi_sifirla();
VELT_EXPORT const char* VELT_DBU_ver_sonhata();
