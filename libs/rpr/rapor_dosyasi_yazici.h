// Writing a report definition file the way the system stores them: Windows-1254, CR LF after
// every line, and written whole through a save file so a failed write leaves the old file whole.
#pragma once

#include <QString>
#include <QStringList>

namespace rpr {

// False with *hata (the file's error text) when the file cannot be written.
bool raporDosyasiYaz(const QString& yol, const QStringList& satirlar, QString* hata);

} // namespace rpr
