// Tloginfrm's live pieces: the client's local folders, fixed when it is made, and the opening
// of local tables in the common data folder. Its own login is never shown (the login library
// logs users in), so nothing else of it is built.
#pragma once

#include <QString>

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
};

} // namespace core
