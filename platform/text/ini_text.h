// A text setting of an ini file read as it is written there. QSettings takes an unquoted value
// holding a comma ("Parola=gizli,2026") for a list, whose text is empty; such a value is taken
// from its line in the file, characters as they stand. Files are written by QSettings as before.
#pragma once

#include <QSettings>
#include <QString>

namespace text {

// The text of `key` (under the settings' current group, "Grup/Anahtar" as for QSettings::value);
// `fallback` when the key is missing. A quoted value is read as QSettings reads it.
QString iniText(const QSettings& settings, const QString& key, const QString& fallback = {});

} // namespace text
