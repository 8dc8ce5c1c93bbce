// Definition files of the report window tests: the lines written as the system stores them
// (Windows-1254, CRLF) and opened through the library's file opener.
#pragma once

#include <QString>
#include <QStringList>

namespace rpr { class Tsqlraporfrm; }

namespace rapor_dosyasi {

bool yaz(const QString& yol, const QStringList& satirlar);
// The lines of a written definition (Windows-1254, each ended by CR LF); empty when unreadable,
// one line "<CR LF ile bitmiyor>" when the last line has no CR LF.
QStringList oku(const QString& yol);
// The folder of the screenshots beside the test programs (the engine's subfolder), made when missing.
QString resimKlasoru();
// The plain report window once exposed; null when the file was not written or no window shows.
rpr::Tsqlraporfrm* ac(const QString& yol, const QStringList& satirlar);

} // namespace rapor_dosyasi
