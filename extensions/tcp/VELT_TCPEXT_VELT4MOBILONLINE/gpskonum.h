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

// Fields 3 (customer, not an integer read as 0), 4 (latitude), 5 (longitude); answers the
// customer ID, 0 (nothing stored) when a coordinate is not an integer, or -1 when the statement
// failed (logged).
qint64 gpskonum_kaydet(db::Connection& connection, const tcpext::KayitSatiri& satir);

} // namespace mobil
