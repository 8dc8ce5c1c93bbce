// The record handler of terminal orders ("SS", "AS", "SD"): a new order with its lines, a
// change that rewrites the header and replaces the lines, or a deletion.
#pragma once

#include <QtGlobal>

namespace db {
class Connection;
}
namespace tcpext {
class KayitSatiri;
}

namespace mobil {

// The order's ID (written, changed or deleted; the record ID for a deletion of a missing
// order), -1 for a change of a missing order or of one this terminal may not change, 0 for an
// unknown operation. A field that does not read raises KayitHatasi before anything is written.
qint64 siparis_kaydet(db::Connection& connection, const tcpext::KayitSatiri& satir);

} // namespace mobil
