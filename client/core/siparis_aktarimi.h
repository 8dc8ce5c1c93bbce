// Whether a stored order stands delivered by an invoice or waybill made from it (the marks the
// document's save leaves: converted, approval "Teslim Edildi"), and the refusal the order and
// document windows give then. A cancelled document leaves its order marked; the order is
// converted again once its approval is deliberately set back (a right of its own).
#pragma once

#include <QString>

namespace db { class Connection; }

namespace core {

// The refusal of a second conversion of one order.
QString siparisAktarildiMesaji();
// The refusal of a document's save whose order was cancelled since it was made from it.
QString siparisIptalEdildiMesaji();
// 1 when order `siparisId` carries the converted mark and stands at "Teslim Edildi", 0 when
// not or when it is not stored, -1 when the read failed (the connection's error says why). `kilitle` reads the row locked,
// for a save's transaction.
int siparisAktarildi(db::Connection& c, qint64 siparisId, bool kilitle);

} // namespace core
