// The desktop notes file `Notlar/Notlar.vtn` under the program folder, in the system's code page
// (in UTF-8 behind a byte-order mark when a note holds a character the code page lacks): a line "@PAR=left,top,width,height" starts a note, every other line is the next line of the
// current note's text; lines before the first note are skipped, a note of zero width or height
// is not made. The file is written whole to a new file and renamed over the old one.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace core {

struct MasaustuNotu {
    QRect alan; // relative to the desktop panel
    QStringList satirlar;
};

QString notDosyasi(const QString& programKlasoru); // <folder>/Notlar/Notlar.vtn
// The notes of the file; none when it is missing or unreadable.
QList<MasaustuNotu> notDosyasiOku(const QString& dosya);
// Makes the folder when missing and writes the notes; false on any failure (nothing shown).
bool notDosyasiYaz(const QString& dosya, const QList<MasaustuNotu>& notlar);

} // namespace core
