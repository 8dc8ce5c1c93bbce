// The manager's thin wrappers over the VELT_SCM and VELT_DBU exports it imports: one per
// export, converting texts; only this file's source includes the libraries' headers.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace manager {

// VELT_SCM. An information box first clears the dimming overlay, a critical stop sets it.
void scm_handle(QWidget* window);
void scm_transparanformgoster(bool on);
void mesaj_tamam(const QString& text);
void mesaj_kritikdur(const QString& text);
void mesaj2_tamam(const QString& text, int seconds, QWidget* owner);
bool onay(const QString& text);
bool metinsecim(const QString& caption, const QString& defaultText, QString* entered);
double sayisecim(const QString& caption, int decimals, double defaultValue);
// The chosen index, -1 when cancelled.
int teklisecim(const QStringList& items, int preselected);
void bekleme_goster();
void bekleme_goster2(const QString& text);
void bekleme_kapat();
QString scm_surum();

// VELT_DBU.
void dbu_handle(QWidget* window);
QString bilgisayaradi();
QString dbu_surum();
// Field n (from 1) of `text` split at `separator`, and the count of fields before the first empty one.
QString strparam(const QString& text, int n, const QString& separator);
int strparam_count(const QString& text, const QString& separator);

} // namespace manager
