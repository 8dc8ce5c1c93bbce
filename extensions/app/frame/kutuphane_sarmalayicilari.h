// The application extensions' thin wrappers over the exports of VELT_SCM, VELT_DBU and VELT_RPR
// they use: texts converted both ways, nothing added but the dimming overlay around the
// critical stop, the information box and the picker. Only this file's source includes the
// libraries' headers.
#pragma once

#include <QString>
#include <QStringList>

class QDate;
class QTime;
class QWidget;
namespace db {
class Connection;
class Dataset;
}

namespace appframe::kutuphaneler {

// Hands the window to VELT_SCM and VELT_DBU (and VELT_RPR when `rapor`), and the connection
// likewise when one is given; null values are handed on as they are.
void baglan(QWidget* pencere, db::Connection* baglanti, bool rapor = false);
void pencereVer(QWidget* pencere); // VELT_SCM_handle and VELT_DBU_handle only

// VELT_SCM. The critical stop switches the dimming overlay on first, the information box and
// the picker switch it off.
void mesaj_kritikdur(const QString& metin);
void mesaj_tamam(const QString& metin);
bool onay(const QString& metin);
// The picker: prepares the search (`otomatik` takes a single match without the window), shows
// it and answers VELT_SCM_ver_sec_islemsonu; the chosen value through sec_sonuc().
void ayar_sec(const QString& oncekiSonuc, const QString& arama, bool otomatik);
bool sec(const QStringList& tanim);
QString sec_sonuc();
// The other dialogs the price work area asks through: the several-choice list (answers the
// mask of "0"/"1", empty when cancelled), the text entry (true when accepted, its text through
// metinsecim_sonuc()), yes/no/cancel (-1 yes, 1 no, 0 cancel), the self-closing boxes and the
// wait window's text.
QString coklusecim(const QStringList& ogeler, const QString& onAyar);
bool metinsecim(const QString& baslik, const QString& metin);
QString metinsecim_sonuc();
int onay_evethayiriptal(const QString& metin);
void mesaj2_tamam(const QString& metin, int saniye, QWidget* arayan);
void mesaj2_kritikdur(const QString& metin, int saniye, QWidget* arayan);
void bekleme_goster2(const QString& metin); // the wait window's text (the window: below)
double sayisecim(const QString& baslik, int ondalik, double deger); // -1 when cancelled
bool listeonay(const QString& metin, const QStringList& satirlar);
int teklisecim(const QStringList& ogeler, int secili); // the chosen index, -1 when cancelled

// The typed-parameter dialog.
void parametre2_hazirla(const QString& baslik, const QString& ust, bool gruplama);
void parametre2_grupisimlist_ekle(const QString& grup);
void parametre2_paramlist_ekle(const QString& anahtar, const QString& baslik, const QString& tur, int grupNo,
                               const QStringList* secenekler, bool aktif, const QString& gosterilen,
                               const QString& deger);
void parametre2_sablon_ekle(const QString& ad, const QStringList& anahtarlar, const QStringList& degerler,
                            const QStringList& aktifler, const QStringList& gosterilenler);
bool parametre2_sec();
QString parametre2_ver_tumdegerler();

// VELT_DBU.
QString strparam(const QString& metin, int n, const QString& ayirac);
int strparam_count(const QString& metin, const QString& ayirac);
QStringList StringToStringlist2(const QString& metin, const QString& ayirac);
// Writes the lines to the file in the system's code page with CR LF; false on failure.
bool StringListesiniDosyayaYaz(const QStringList& satirlar, const QString& dosya);
// The dataset's fields as a new spreadsheet under the title; false when it cannot be made.
bool transfer_excelegonder2(db::Dataset* veri, const QStringList& alanlar, const QStringList& basliklar,
                            const QString& baslik);
// One field of the dataset filled from a two-column sheet keyed by `anahtar`: the cells set, -1
// when the file cannot be read. With `reddedilenler`, one line per sheet row not taken and why.
int transfer_exceldenal_referansli(const QString& dosya, db::Dataset* veri, const QString& anahtar,
                                   const QString& alan, bool sayisal, int ondalik,
                                   QStringList* reddedilenler = nullptr);
// The field list of one row on the stored connection, its values bound by the library; ekle
// answers the new key, 0 after the library showed the database's error.
void dbu_hazirla();
void EkleAlanN(const QString& alan, int deger);
void EkleAlanA(const QString& alan, const QString& deger);
void EkleAlanD(const QString& alan, const QDate& gun);
void EkleAlanT(const QString& alan, const QTime& saat);
int ekle(const QString& tablo);

// The wait window; SQL lines, the field list's insert (the new key, 0 on failure) and its update
// by key on a given connection, so they join that connection's transaction; a failure shows the
// library's SQL error window.
void bekleme_goster();
void bekleme_kapat();
bool sqlkisakodcalistir2(const QStringList& satirlar, db::Connection* baglanti);
int ekle3(const QString& tablo, db::Connection* baglanti);
void DuzeltAlanA(const QString& alan, const QString& deger);
bool duzelt3(const QString& tablo, qint64 anahtar, db::Connection* baglanti);

// VELT_RPR.
void rpr_ayar_arkaform(QWidget* form);
QWidget* rpr_raporac_bellekten_parametreli(const QStringList& tanim, const QStringList& degerler);
void rpr_rapor_tumunukapat();

} // namespace appframe::kutuphaneler
