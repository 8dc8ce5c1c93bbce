// The flat C interface of the report engine VELT_RPR, as hosts bind it. Texts are UTF-8 and
// copied at entry; string lists, the connection and windows cross as live objects. A callback is
// a function pointer and a context pointer that the library passes back on every call.
#pragma once

#include "abi/exports.h"

#include <QStringList>

class QAbstractItemModel;
class QWidget;
namespace db { class Connection; class Dataset; }

extern "C" {
// The report window's own refresh, handed to the record-open callback so the host can refresh it.
typedef void (*VELT_RPR_yenile_fonksiyonu)(void* baglam);
// Opens record `tur` (1..9) with the key text; `yenile(yenileBaglam)` refreshes the calling window.
typedef void (*VELT_RPR_islemac_fonksiyonu)(void* baglam, int tur, const char* anahtar,
                                            VELT_RPR_yenile_fonksiyonu yenile, void* yenileBaglam);
// Adds a window to, or removes it from, the host's open-window bar.
typedef void (*VELT_RPR_form_fonksiyonu)(void* baglam, QWidget* form);
// Shows the host's list of open windows.
typedef void (*VELT_RPR_formlistegetir_fonksiyonu)(void* baglam);
// Sends the attached files to the recipients.
typedef void (*VELT_RPR_epostagonder_fonksiyonu)(void* baglam, const QStringList* alicilar,
                                                 const QStringList* ekler);
// Plain add / remove procedures of the report browser.
typedef void (*VELT_RPR_form_proseduru)(QWidget* form);
}

// Settings
VELT_EXPORT void VELT_RPR_handle(QWidget* uygulamaPenceresi);
VELT_EXPORT void VELT_RPR_ayar_adoconn(db::Connection* baglanti);
VELT_EXPORT void VELT_RPR_ayar_varsayilankayitdizin(const char* dizin);
VELT_EXPORT void VELT_RPR_ayar_altdosyalardizin(const char* dizin);
VELT_EXPORT void VELT_RPR_ayar_firmaisim(const char* isim);
VELT_EXPORT void VELT_RPR_ayar_arkaform(QWidget* form);
VELT_EXPORT void VELT_RPR_ayar_srm_liste(QStringList* liste); // kept by reference, not owned
VELT_EXPORT void VELT_RPR_ayar_srm_no(int no);
VELT_EXPORT void VELT_RPR_ayar_srm_aciklama(const char* aciklama);
VELT_EXPORT void VELT_RPR_ayar_srm_calismasekli(int sekil);

// Host callbacks
VELT_EXPORT void VELT_RPR_ayar_islemacfonksiyon(VELT_RPR_islemac_fonksiyonu f, void* baglam);
VELT_EXPORT void VELT_RPR_ayar_formlisteeklefonksiyon(VELT_RPR_form_fonksiyonu f, void* baglam);
VELT_EXPORT void VELT_RPR_ayar_formlistekaldirfonksiyon(VELT_RPR_form_fonksiyonu f, void* baglam);
VELT_EXPORT void VELT_RPR_ayar_formlistegetirfonksiyon(VELT_RPR_formlistegetir_fonksiyonu f, void* baglam);
VELT_EXPORT void VELT_RPR_ayar_epostagonderfonksiyon(VELT_RPR_epostagonder_fonksiyonu f, void* baglam);
VELT_EXPORT void VELT_RPR_ayar_formlistefonksiyonlari(VELT_RPR_form_proseduru ekle, VELT_RPR_form_proseduru kaldir,
                                                      int kullanilmaz);

// Openers: the new report window, or null when no window was shown (unrecognised or unreadable
// definition, criteria cancelled, query error). Every given list is copied.
VELT_EXPORT QWidget* VELT_RPR_raporac_dosyadan(const char* dosya);
VELT_EXPORT QWidget* VELT_RPR_raporac_dosyadan_parametreli(const char* dosya, const QStringList* onAyarlar);
VELT_EXPORT QWidget* VELT_RPR_raporac_dosyadan_tekrarlamali(const char* dosya, const QStringList* tekrarlar);
VELT_EXPORT QWidget* VELT_RPR_raporac_dosyadan_tekrarlamali_parametreli(const char* dosya, int kullanilmaz,
                                                                        const QStringList* onAyarlar);
VELT_EXPORT QWidget* VELT_RPR_raporac_bellekten_parametreli(const QStringList* tanim, const QStringList* onAyarlar);
VELT_EXPORT QWidget* VELT_RPR_raporac2_serbestsorgu(const char* baslik, const QStringList* sql);
VELT_EXPORT QWidget* VELT_RPR_raporac2_parametrelerden(const char* baslik, const char* ikinci, const QStringList* sql,
                                                       const QStringList* kolonAyarlari, int kullanilmaz1,
                                                       int kullanilmaz2);
// Category fields: names each followed by "|"; value fields: name "@" caption "|" each.
VELT_EXPORT QWidget* VELT_RPR_grafikac1(const char* pencereBasligi, const char* grafikBasligi,
                                        const db::Dataset* veri, QAbstractItemModel* veriKaynagi,
                                        const char* kategoriAlanlari, const char* degerAlanlari,
                                        bool ayniKategorileriTopla, int kullanilmaz1, int kullanilmaz2);
// The report browser when it was created now; null when an existing one was brought up.
VELT_EXPORT QWidget* VELT_RPR_raporlama_ac(const char* dizin);
VELT_EXPORT void VELT_RPR_rapor_tumunukapat();
VELT_EXPORT const char* VELT_RPR_ver_surum(); // "5.21"
