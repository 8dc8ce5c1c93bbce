// JournalQuery: the financial journal's list of account-movement legs of one day or a date range,
// one row per leg with its counter card, kind text, lock text and its creating and changing user.
// Callable without a window; a failing read throws core::DbError with the database's message.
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

    QStringList satirlar() const; // the statement, one line per piece
    QVariantList parametreler() const;
    void yukle(db::Connection& baglanti, db::Dataset& sonuc) const;
};

// The list names ISLEMID twice and a lookup by name finds the stored one; the effective one (the
// stored ID when above 0, else the leg's own) is this column of the current row.
inline constexpr int kEtkinIslemIdSutunu = 8;
qint64 etkinIslemId(const db::Dataset& liste);

} // namespace finance
