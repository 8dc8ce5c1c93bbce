// Whether a terminal's transaction may take another collection code: a cheque or note entry
// gives its card up (deletes it) unless the paper has moved on since.
#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace mobil {

// Yes for a missing leg, a leg of the same code and any kind but "M1" and "Z1". For those: no
// when a row outside this transaction with a higher ID carries the same CEKID or SENETID;
// otherwise the cektanim or senettanim card is deleted (in the caller's transaction) and yes.
// A database error raises KayitHatasi.
bool hareket_degisebilir(db::Connection& connection, qint64 hareketId, const QString& kod);

} // namespace mobil
