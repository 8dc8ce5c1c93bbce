// JournalQuery: the financial journal's list of account-movement legs of one day or a date range,
// one row per leg with its counter card, kind text, lock text and its creating and changing user.
// Callable without a window; a failing read throws core::DbError with the database's message.
// The list is read in two steps: the rows with what the grid shows and the actions read (the
// stored and effective ISLEMID, the lock), then the detail columns (the three card IDs, terminal,
// special code, kind and paid fields, the creating and changing stamps) that only the extra
// columns, the search and the export need, so a window can leave them for later. The first step's
// rows hold only its own columns; the second adds the detail columns after them.
#pragma once

#include <QDate>
#include <QStringList>
#include <QVariantList>

namespace db { class Connection; class Dataset; }

namespace finance {

struct JournalQuery {
    bool aralik = false; // range mode: ilk..son; day mode: gun
    QDate gun, ilk, son;
    // The responsibility-centre condition applies when the working mode is 1 and the centre is above 0.
    int merkezCalismaSekli = 0;
    int merkez = 0;

    QStringList satirlar() const; // the list statement, one line per piece, without the detail columns
    QStringList ayrintiSatirlari() const; // the detail columns of the same legs, by ID
    QVariantList parametreler() const;
    // The whole list, detail columns included.
    void yukle(db::Connection& baglanti, db::Dataset& sonuc) const;
    // The rows without the detail columns.
    void ilkYukle(db::Connection& baglanti, db::Dataset& sonuc) const;
    // Adds the detail columns to the rows ilkYukle read and fills them, matched by ID: a leg
    // deleted since keeps NULL there, one added since is not listed. The current row stays.
    void ayrintilariYukle(db::Connection& baglanti, db::Dataset& sonuc) const;
};

// The detail columns' field names.
const QStringList& ayrintiAlanlari();

// The list names ISLEMID twice and a lookup by name finds the stored one; the effective one (the
// stored ID when above 0, else the leg's own) is this column of the current row.
inline constexpr int kEtkinIslemIdSutunu = 5;
qint64 etkinIslemId(const db::Dataset& liste);

} // namespace finance
