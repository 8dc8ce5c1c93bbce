// The flat C interface of the common dialogs library VELT_SCM, as callers bind it. Texts are
// UTF-8 and copied at entry; returned texts stay valid until the next call of the same export.
// Dates are day counts since 30 December 1899 (time as the fraction). Flags are returned as
// int 1/0, which reads right whether a caller declares the result Boolean or integer.
#pragma once

#include "abi/exports.h"

#include <QStringList>

class QWidget;
namespace db { class Connection; }

// Settings and frame
VELT_EXPORT void VELT_SCM_handle(QWidget* uygulamaPenceresi);
VELT_EXPORT void VELT_SCM_ayar_adoconn(db::Connection* baglanti);
VELT_EXPORT void VELT_SCM_ayar_transparan(unsigned char seviye);
VELT_EXPORT void VELT_SCM_ayar_taskbardagoster(unsigned char bayrak);
VELT_EXPORT void VELT_SCM_ayar_transparanformgoster(bool anahtar);
VELT_EXPORT void VELT_SCM_transparangoster();
VELT_EXPORT void VELT_SCM_transparankapat();
VELT_EXPORT void VELT_SCM_ayar_dllparametre();
VELT_EXPORT const char* VELT_SCM_ver_surum();

// Messages and confirmations
VELT_EXPORT void VELT_SCM_mesaj_tamam(const char* mesaj);
VELT_EXPORT void VELT_SCM_mesaj_kritikdur(const char* mesaj);
VELT_EXPORT void VELT_SCM_mesaj2_tamam(const char* mesaj, int saniye, QWidget* arayan);
VELT_EXPORT void VELT_SCM_mesaj2_kritikdur(const char* mesaj, int saniye, QWidget* arayan);
VELT_EXPORT int VELT_SCM_onay(const char* mesaj);                    // 1 on "Evet"
VELT_EXPORT int VELT_SCM_onay_evethayiriptal(const char* mesaj);     // -1 yes, 1 no, 0 cancel
VELT_EXPORT int VELT_SCM_listeonay(const char* mesaj, const QStringList* satirlar); // 1 on "Evet"

// Value entry
VELT_EXPORT int VELT_SCM_evethayirsecim(const char* baslik, int secili);  // 0, 1, -1 cancelled
VELT_EXPORT double VELT_SCM_tarihsecim(const char* baslik, double tarih);  // 0 when cancelled
VELT_EXPORT int VELT_SCM_tariharaliksecim(const char* baslik, double ilk, double son);
VELT_EXPORT double VELT_SCM_ver_tariharalik_ilktarih();
VELT_EXPORT double VELT_SCM_ver_tariharalik_sontarih();
VELT_EXPORT double VELT_SCM_saatsecim(const char* baslik, double saat);    // 0 when cancelled
VELT_EXPORT double VELT_SCM_sayisecim(const char* baslik, int ondalik, double deger); // -1
VELT_EXPORT int VELT_SCM_metinsecim(const char* baslik, const char* metin);
VELT_EXPORT int VELT_SCM_metinsecim_sifreli(const char* baslik, const char* metin);
VELT_EXPORT const char* VELT_SCM_ver_metinsecim_sonuc();

// List pickers
VELT_EXPORT int VELT_SCM_teklisecim(const QStringList* ogeler, int secili);           // -1
VELT_EXPORT const char* VELT_SCM_coklusecim(const QStringList* ogeler, const char* onAyar);
VELT_EXPORT const char* VELT_SCM_siralicoklusecim(const QStringList* ogeler, const char* onAyar);

// Calculator and cash count
VELT_EXPORT double VELT_SCM_hesapmakinesi(int sonucGoster, double baslangic);
VELT_EXPORT double VELT_SCM_nakitgiris_ac(const QStringList* onAyar);   // -1 when cancelled
VELT_EXPORT double VELT_SCM_nakitgiris_ac2(const QStringList* onAyar);
VELT_EXPORT QStringList* VELT_SCM_ver_nakitgirissonuc();                // caller deletes

// Wait window and notepad
VELT_EXPORT int VELT_SCM_bekleme_goster();   // always 0
VELT_EXPORT void VELT_SCM_bekleme_goster2(const char* metin);
VELT_EXPORT void VELT_SCM_bekleme_kapat();
VELT_EXPORT QWidget* VELT_SCM_notdefteri();
