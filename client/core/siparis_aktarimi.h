// Whether a stored order has already been turned into an invoice or waybill (the mark the
// document's save leaves on it), and the refusal the order and document windows give then.
#pragma once

#include <QString>

namespace db { class Connection; }

namespace core {

// The refusal of a second conversion of one order.
QString siparisAktarildiMesaji();
// 1 when order `siparisId` carries the converted mark, 0 when it does not or is not stored,
// -1 when the read failed (the connection's error says why). `kilitle` reads the row locked,
// for a save's transaction.
int siparisAktarildi(db::Connection& c, qint64 siparisId, bool kilitle);

} // namespace core
