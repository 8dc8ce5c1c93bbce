// The client's wrappers of the login library VELT_LGN. The password typed at login is never
// copied into the client: lgn_kullaniciparola_dogru compares a typed text with it.
#pragma once

#include "lgn/velt_lgn.h"

#include <QString>
#include <QStringList>

class QWidget;

void lgn_handle(QWidget* window);
QString lgn_ver_surum();
bool lgn_kapatonay();
int lgn_smyazma_sor_getir(int proposedCentre);
bool lgn_smyazmayetkivarmi(int centre);
QString lgn_ver_connstr();
QString lgn_ver_kullanici();
bool lgn_kullaniciparola_dogru(const QString& typed);
int lgn_ver_sorumlulukmerkezi();
int lgn_ver_sorumlulukmerkezicalismasekli();
const QStringList* lgn_ver_sorumlulukmerkezilistesi(); // the library's own list: never freed here
QString lgn_ver_yetki();
QString lgn_ver_firmaisim();
QString lgn_ver_calismayili();
QString lgn_ver_smtp();
QString lgn_ver_modulyetki(const QString& module, const QString& key);
QString lgn_modulyetki_baskakullanici(const QString& text, const QString& module, const QString& key);

// Fetch the library's SMTP and POP settings updates into the unit's two method records.
void lgn_al_smtp_updatefunction();
void lgn_al_pop_updatefunction();
const VELT_LGN_Method& lgn_smtp_updatefunction();
const VELT_LGN_Method& lgn_pop_updatefunction();

// The login: hands the library the window, then the list of lgn_loginlistesi; an exception
// inside the library counts as false.
bool lgn_logindll(const QString& product, const QString& version, bool remoteAllowed, const QString& fileName,
                  QWidget* window = nullptr);
// URUN, SURUM, DOSYA (the program's folder followed by the file name), UZAKBAGLANTIYAPABILIR.
QStringList lgn_loginlistesi(const QString& product, const QString& version, bool remoteAllowed,
                             const QString& fileName);
