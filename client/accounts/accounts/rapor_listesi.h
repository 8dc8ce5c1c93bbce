// The report browser's rules, callable without its window: the three report folders, the
// group and name of a definition file, the responsibility-centre preset of a run, and rename
// and delete kept inside the mode's own folder.
#pragma once

#include <QString>
#include <QStringList>

namespace core { class LoginValues; }

namespace accounts {

// Mode 1 "SQLRep/Raporlarim", 2 "SQLRep/Hazir", 3 "SQLRep/Ozel" under the program folder
// (given with its closing "/"); empty for any other mode.
QString raporKlasoru(const QString& programKlasoru, int mod);
// Rename and delete are offered in modes 1 and 3.
bool duzenlenebilir(int mod);

struct RaporSatiri {
    QString grup, isim, dosya; // A, B, C of the list
};
// "group,name.velt" lists under the group (text after a second comma left out), a name without
// a comma under "Özel"; every ".velt" (in small letters) is removed from the name.
RaporSatiri raporSatiri(const QString& dosyaAdi);
// The definition files of a folder, "*.velt" without regard to case, sorted by name.
QStringList raporDosyalari(const QString& klasor);

// "SQL_SRM,<centre>,<name>,SqlSecimTamsayi"; the name from the centre list only when the
// working mode and the centre are above 0.
QString srmOnAyari(const core::LoginValues& giris);

// Rename `dosya` of `klasor` to <yeniAd>.velt in the same folder. False when the folder is not
// the mode's own, the new name is empty or holds "/", "\" or "..", the file is missing or the
// name is taken.
bool raporYenidenAdlandir(const QString& klasor, const QString& modKlasoru, const QString& dosya, const QString& yeniAd);
// Delete `dosya` of `klasor`; false outside the mode's own folder or when it cannot be removed.
bool raporSil(const QString& klasor, const QString& modKlasoru, const QString& dosya);

} // namespace accounts
