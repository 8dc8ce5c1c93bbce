// The record handlers of terminal collections: cash ("N2", nakit_kaydet) and POS ("P1",
// pos_kaydet), each a new, changed or deleted transaction of two carihareket legs.
#pragma once

#include <QtGlobal>

namespace db {
class Connection;
}
namespace tcpext {
class KayitSatiri;
}

namespace mobil {

// Leg 1's ID after a new, changed or deleted collection; -1 refused (no cash desk or POS
// account, another terminal's, a locked or another kind's transaction, a cheque that moved
// on; P1: also a change of a missing one); -2 not found (N2 change, both deletions); 0 for an
// operation letter other than "K", "D" and "S". A field that does not read raises KayitHatasi
// before anything is written.
qint64 nakit_kaydet(db::Connection& connection, const tcpext::KayitSatiri& satir);
qint64 pos_kaydet(db::Connection& connection, const tcpext::KayitSatiri& satir);

} // namespace mobil
