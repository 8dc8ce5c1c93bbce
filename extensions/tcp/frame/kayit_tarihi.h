// Dates in record lines, all in one format: [Ayar] TarihBicimi of <module name>.ini in the
// plug-in's log folder (default dd.MM.yyyy, where a day or month of one digit and a year of two
// digits read too); a text that does not read gives today.
#pragma once

#include <QDate>
#include <QString>

namespace tcpext {

QString tarihBicimi();
QDate tarih_oku(const QString& text);

} // namespace tcpext
