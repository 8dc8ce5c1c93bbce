// The value-entry operations behind the exports; also used by the criteria and parameter dialogs.
// Each creates its dialog, shows it or lets the dialog seam answer, and frees it before returning.
#pragma once

#include <QDate>
#include <QString>

namespace scm {

int evethayirsecim(const QString& baslik, int secili);             // 0 Evet, 1 Hayır, -1
QDate tarihsecim(const QString& baslik, const QDate& varsayilan);  // invalid when refused
// true when accepted; the dates then go to the range holders (as day counts).
bool tariharaliksecim(const QString& baslik, const QDate& ilk, const QDate& son);
double saatsecim(const QString& baslik, double varsayilan);        // fraction of a day, 0 refused
double sayisecim(const QString& baslik, int ondalik, double varsayilan); // -1 when refused
// true when accepted; the text goes to the text holder (emptied when refused).
bool metinsecim(const QString& baslik, const QString& varsayilan, bool sifreli = false);

} // namespace scm
