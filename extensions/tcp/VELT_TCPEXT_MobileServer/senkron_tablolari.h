// Which firm tables the synchronisation serves and which ones terminals may change, and the
// columns it never sends: [Senkron] of <module name>.ini in the plug-in's folder, read on each
// use, with the tables a terminal copies and reports into as defaults.
#pragma once

#include <QString>
#include <QStringList>

namespace senkron {

class SenkronTablolari {
public:
    // From the settings file; a missing key takes its default.
    static SenkronTablolari ayarlardan();
    // The defaults alone.
    SenkronTablolari();

    // Names compare without regard to case.
    bool okunur(const QString& tablo) const;   // served by VERTABLONAME, VERTABLODATA, VERDBDATA
    bool degisir(const QString& tablo) const;  // emptied by "D", added to by "K"
    bool gizli(const QString& tablo, const QString& sutun) const; // always sent empty
    // A table with a password or secret column (terminal, chtanim, those of the setting).
    bool parolaliTablo(const QString& tablo) const;

    QStringList okunanlar;
    QStringList degisenler; // never a table of the protected list, whatever the setting says
    QStringList gizliSutunlar; // "table.COLUMN", beside chtanim.VELTWEBPAROLA

    // Documents, movements, accounts, stock, cheques and notes, terminals and settings: no
    // terminal line empties or adds to them.
    static const QStringList& korunanlar();
};

} // namespace senkron
