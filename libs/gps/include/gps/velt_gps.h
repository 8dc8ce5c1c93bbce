// The flat C interface of the map library VELT_GPS, as hosts bind it. Texts are UTF-8; lists are
// read during the call and stay the caller's, except the history list, which is kept by reference.
#pragma once

#include "abi/exports.h"

#include <QtCore/qcontainerfwd.h>

class QWidget;

// Right-click operation of the host: (context given with it, operation 1..5, point ID as text,
// 0, 0). Called on the GUI thread; the text is valid during the call only.
typedef void (*VELT_GPS_SagTusProc)(void* baglam, int islem, const char* noktaId, int ek1, int ek2);

// Map windows are created as top-level windows of this window (null: windows of their own).
VELT_EXPORT void VELT_GPS_handle(QWidget* uygulamaPenceresi);
// Opens a map window from a map parameter list; null when the list is broken (logged).
// The window belongs to the library and is destroyed when the user closes it.
VELT_EXPORT QWidget* VELT_GPS_yeniharita(const QStringList* parametreler);
VELT_EXPORT void VELT_GPS_noktalistesiyukle(const QStringList* noktaSatirlari);
VELT_EXPORT void VELT_GPS_noktalistesiguncelle(const QStringList* guncellemeSatirlari);
VELT_EXPORT void VELT_GPS_noktaguncelle(const char* guncellemeSatiri);
// Keeps the pointer: the host keeps the list alive and unchanged while history maps are open.
VELT_EXPORT void VELT_GPS_gecmisnoktalistesiyukle(const QStringList* gecmisSatirlari);
VELT_EXPORT void VELT_GPS_katmanlistesiyukle(const QStringList* katmanSatirlari);
VELT_EXPORT void VELT_GPS_ayar_sagtusislemlistesi(const QStringList* basliklar);
VELT_EXPORT void VELT_GPS_ayar_sagtusislemproc(VELT_GPS_SagTusProc islem, void* baglam);
// "5.00"; the text stays valid for the life of the library.
VELT_EXPORT const char* VELT_GPS_ver_surum();
