// The handheld models the set-up screen knows, each with the components it takes and the
// platform of its lists, and what applying such a profile shows: which boxes, which list
// entries and which lists the user may change. Also the installer file of every button.
#pragma once

#include <QList>
#include <QString>

namespace terminalaktarim {

struct TerminalProfili {
    QString model;
    QString bilesenler; // five "1"/"0": .NET, sales application, SQL Server CE, GPS standard, GPS library
    QString platform;   // two of "0" Windows Mobile, "1" Windows CE, "9" the user chooses
};

// What a profile shows. Indexes are list entries from 0.
struct BilesenGorunumu {
    bool netcf = false, veltticari = false, sqlce = false, veltgps = false;
    int netcfIndeks = 0, veltticariIndeks = 0, gpsIndeks = 0;
    bool netcfAcik = false, veltticariAcik = false, gpsAcik = false;
};

// The installers, one per button (the list entry chooses between two files).
enum class Kurulum { NetCF, VeltTicari, SqlCe1, SqlCe2, SqlCe3, Gps };

class TerminalProfilleri {
public:
    static const QList<TerminalProfili>& modeller(); // in list order
    static const TerminalProfili& gelismis();         // the advanced option: "11111", "99"
    static const TerminalProfili* bul(const QString& model); // null for a model not in the table

    // A text shorter than its positions reads the missing ones as "0".
    static BilesenGorunumu bilesenGoster(const QString& bilesenler, const QString& platform);

    // The file under the program's folder, "Install/..." ; `listeIndeks` is the entry of the
    // button's list (platform or GPS module), ignored for the SQL Server CE parts.
    static QString kurulumDosyasi(Kurulum kurulum, int listeIndeks);
};

} // namespace terminalaktarim
