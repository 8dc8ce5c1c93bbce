// The client's wrappers of the report engine VELT_RPR. A callback crosses as its function and
// the object it is called on.
#pragma once

#include "rpr/velt_rpr.h"

#include <QString>
#include <QStringList>

class QWidget;
namespace db { class Connection; }

void rpr_handle(QWidget* window);
QString rpr_ver_surum();
void rpr_ayar_adoconn(db::Connection* connection);
void rpr_ayar_srm_liste(QStringList* centres); // kept by the library by reference
void rpr_ayar_srm_no(int centre);
void rpr_ayar_srm_aciklama(const QString& description);
void rpr_ayar_srm_calismasekli(int mode);
void rpr_ayar_varsayilankayitdizin(const QString& folder);
void rpr_ayar_altdosyalardizin(const QString& folder);
void rpr_ayar_firmaisim(const QString& name);
void rpr_rapor_tumunukapat();
QWidget* rpr_raporlama_ac(const QString& folder);
QWidget* rpr_raporac2_parametrelerden(const QString& caption, const QString& second, const QStringList& sql,
                                      const QStringList* columnSettings, int n1, int n2);
// The owner form goes to VELT_RPR_ayar_arkaform first, then the report opens.
QWidget* rpr_raporac_dosyadan_parametreli(const QString& file, const QStringList& presets, QWidget* owner);
QWidget* rpr_raporac_bellekten_parametreli(const QStringList& definition, const QStringList& presets, QWidget* owner);

void rpr_ayar_islemacfonksiyon(VELT_RPR_islemac_fonksiyonu code, void* object);
void rpr_ayar_formlisteeklefonksiyon(VELT_RPR_form_fonksiyonu code, void* object);
void rpr_ayar_formlistekaldirfonksiyon(VELT_RPR_form_fonksiyonu code, void* object);
void rpr_ayar_formlistegetirfonksiyon(VELT_RPR_formlistegetir_fonksiyonu code, void* object);
void rpr_ayar_epostagonderfonksiyon(VELT_RPR_epostagonder_fonksiyonu code, void* object);
