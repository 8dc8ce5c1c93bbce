// Tloginfrm's live pieces: the client's local folders, fixed when it is made, the opening of
// local tables in the common data folder and the spreadsheet export of a grid. Its own login
// form (LoginFormu, login_formu.h) is shown by no command: the login library logs users in.
#pragma once

#include <QString>

class QTableView;

namespace core {

class LocalTable;

class Tloginfrm {
public:
    Tloginfrm(); // the folders under the program's own folder

    QString programVeriKlasoru;  // DATA: the fixed reports' files under its const/
    QString calismaVeriKlasoru;  // DATA
    QString calismaYiliKlasoru;  // DATA/ORTAK
    QString ortakVeriKlasoru;    // DATA/ORTAK: local tables and the firm logo
    int yetkiSeviyesi = 5;

    // Closes the table, points it at the common data folder and opens it when `ac`; a table
    // that cannot be opened throws core::DbError with the reason.
    void tabloAc(LocalTable& tablo, bool ac) const;
    // The same for a local query: its SQL runs over the common folder's table files.
    void sorguAc(LocalTable& sorgu, bool ac) const;

    // The grid's visible columns as a new .xlsx workbook opened with the desktop's handler:
    // titles in row 1 (Arial 8, bold, underlined), widths pixels / 8 within 6 and 40, the rows'
    // values from row 2. False with the reason when the file cannot be written.
    bool exceleAktar(QTableView* grid, QString* hata = nullptr);
    QString aktarimKlasoru;    // where new exports go (empty: the user's documents folder)
    QString sonAktarimDosyasi; // the file the latest export wrote
};

} // namespace core
