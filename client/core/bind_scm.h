// The client's wrappers of the common dialogs library VELT_SCM: one per import, taking Qt
// types; every returned text is copied at once. Dates travel as day counts (see ole_date).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class QWidget;
namespace db { class Connection; }

void scm_handle(QWidget* window);
void scm_ayar_adoconn(db::Connection* connection);
void scm_ayar_dllparametre();
QString scm_ver_surum();

// Messages; mesaj_tamam and mesaj_kritikdur also set the library's overlay switch first.
void scm_mesaj_tamam(const QString& text);
void scm_mesaj_kritikdur(const QString& text);
void scm_mesaj2_tamam(const QString& text, int seconds, QWidget* owner);
void scm_mesaj2_kritikdur(const QString& text, int seconds, QWidget* owner);
bool scm_onay(const QString& text);
bool scm_listeonay(const QString& text, const QStringList& lines);

// Value entry.
int scm_evethayirsecim(const QString& caption, int preset);
QDate scm_tarihsecim(const QString& caption, const QDate& preset); // null when cancelled
bool scm_tariharaliksecim(const QString& caption, const QDate& first, const QDate& last);
QDate scm_ver_tariharalik_ilktarih();
QDate scm_ver_tariharalik_sontarih();
double scm_sayisecim(const QString& caption, int option, double preset); // -1 when cancelled
bool scm_metinsecim(const QString& caption, const QString& preset);
QString scm_ver_metinsecim_sonuc();
int scm_teklisecim(const QStringList& items, int preselected);
QString scm_coklusecim(const QStringList& items, const QString& presetFlags);
double scm_hesapmakinesi(int option, double start); // sets the overlay switch first
double scm_nakitgiris_ac(const QStringList& presetCounts);
std::unique_ptr<QStringList> scm_ver_nakitgirissonuc();

// Wait window.
void scm_bekleme_goster();
void scm_bekleme_goster2(const QString& text);
void scm_bekleme_kapat();

// Grid picker: scm_sec clears the overlay switch, runs the picker and answers whether a row was chosen.
void scm_ayar_sec(const QString& presetValue, const QString& presetText, const QString& firstText, bool automatic);
void scm_ayar_sec2(const QString& presetValue, const QString& presetText, const QString& firstText,
                   const QString& firstKey, bool automatic);
// Values bound to the '?' marks of the next scm_sec's SQL, in order.
void scm_ayar_sec_baglananlar(const QVariantList& values);
bool scm_sec(const QStringList& definition);
QString scm_ver_sec_sonuc();

// Typed parameters.
void scm_parametre2_hazirla(const QString& name, const QString& caption, bool grouping);
void scm_parametre2_paramlist_ekle(const QString& name, const QString& caption, const QString& type,
                                   const QString& help, int group, const QStringList& options, bool active,
                                   const QString& displayText, const QString& value);
void scm_parametre2_grupisimlist_ekle(const QString& group);
bool scm_parametre2_sec();
QString scm_parametre2_ver_degersql(const QString& name);
bool scm_parametre2_ver_degerbool(const QString& condition);
