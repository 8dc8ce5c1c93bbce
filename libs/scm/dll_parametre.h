// The library's settings dialog: one yes/no row for the dimming effect, shown in the report
// criteria dialog, whose answer goes back to the KARARMAEFEKTI setting.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace scm {

// The criteria dialog (name, caption, definition lines, values, nested lines, mode) -> lines.
using KriterDiyalogu = std::function<QStringList(const QString&, const QString&, const QStringList&,
                                                 const QStringList&, const QStringList&, int)>;

// The one definition line for the current dimming flag.
QString dllParametreTanimi(bool kararma);
// Stores field 1 of the dialog's first returned line; an empty list (cancelled) changes nothing.
void dllParametreSonucu(const QStringList& donen);
// Runs the whole settings dialog through the given criteria dialog; without one it does nothing.
void ayar_dllparametre(const KriterDiyalogu& diyalog);

// The criteria dialog that the library uses; set once the criteria dialog is part of it.
KriterDiyalogu& kriterDiyalogu();

} // namespace scm
