// The customer position record "GPSETK": the coordinates measured at the customer's place
// stored on the customer card.
#pragma once

#include <QtGlobal>

namespace db {
class Connection;
}
namespace tcpext {
class KayitSatiri;
}

namespace mobil {

// Fields 3 (customer), 4 (latitude), 5 (longitude), each not an integer read as 0; answers the
// customer ID, or -1 when the statement failed (logged).
qint64 gpskonum_kaydet(db::Connection& connection, const tcpext::KayitSatiri& satir);

} // namespace mobil
