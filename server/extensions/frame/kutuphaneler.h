// The server extensions' thin wrappers over the VELT_SCM and VELT_DBU exports they use: one per
// export, converting texts; only this file's source includes the libraries' headers.
#pragma once

#include <QString>

class QWidget;

namespace srvframe {

// VELT_SCM. An information box first clears the dimming overlay, a critical stop sets it.
void scm_handle(QWidget* window);
void mesaj_tamam(const QString& text);
void mesaj_kritikdur(const QString& text);
void bekleme_goster2(const QString& text);
void bekleme_kapat();

// VELT_DBU.
void dbu_handle(QWidget* window);
QString strparam(const QString& text, int n, const QString& separator);
int strparam_count(const QString& text, const QString& separator);
// The connection text of a firm's database, quoted by the library (never pasted together).
QString baglantimetniolustur(const QString& server, const QString& user, const QString& password, const QString& database);

} // namespace srvframe
