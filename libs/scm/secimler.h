// The list-picker operations behind the exports; also used by the criteria and parameter dialogs.
// Results are an index or the compact result texts that callers store as parameter values.
#pragma once

#include <QString>
#include <QStringList>

namespace scm {

int teklisecim(const QStringList& ogeler, int secili);                   // index or -1
QString coklusecim(const QStringList& ogeler, const QString& onAyar);      // "101", empty refused
QString siralicoklusecim(const QStringList& ogeler, const QString& onAyar); // "3/1/", empty refused

} // namespace scm
