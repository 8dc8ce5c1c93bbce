// What the synchronisation reads of the firm database's catalogue: its user tables and their
// columns, with the type names and type codes that terminals expect, taken from the firm
// schema definition where it knows the column.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace senkron {

struct Sutun {
    QString ad;      // as the firm schema names it (upper case), else as the catalogue does
    QString tip;     // the type name without size: nvarchar, int, bigint, bit, numeric, datetime ...
    int tipKodu = 0; // the type code terminals expect: 56 int, 61 datetime, 104 bit, 108 numeric, ...
    bool kimlik = false; // the identity column, left out of an insert's column order
};

// The type code of a type name (0 for one terminals do not know).
int tipKodu(const QString& tipAdi);

// The user tables of the database in the catalogue's order, without dtproperties and the
// resend-guard table mobilkayit; raises KayitHatasi when the catalogue cannot be read.
QStringList tabloAdlari(db::Connection& connection);
// The table's columns in column order; raises KayitHatasi on failure.
QList<Sutun> sutunlar(db::Connection& connection, const QString& tablo);

// The catalogue's own name of a user table named `ad` (compared after folding, without regard
// to case), or empty when there is none.
QString tabloBul(db::Connection& connection, const QString& ad);
// Whether `ad` names the connection's own firm database (compared after folding).
bool kendiVeritabani(const db::Connection& connection, const QString& ad);

} // namespace senkron
