// The line handler of the online mobile-records extension: logs the line, hands a record of a
// known terminal to its handler inside one database transaction, writes the reply, and
// answers the control lines "testconn" and "X".
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace db {
class Connection;
}
namespace tcpext {
class KayitSatiri;
class Peer;
struct EklentiTanimi;
} // namespace tcpext

namespace mobil {

// Texts, port and log file of this plug-in.
const tcpext::EklentiTanimi& eklentiTanimi();

// VELT_TCPEXT_TCPKomut of this plug-in: zero, one or two reply lines on the peer.
void komut_isle(const QByteArray& line, db::Connection* connection, tcpext::Peer* peer);

// One record: 0 for an unknown terminal or a code without a handler, else the handler's result
// (or the stored ID of a resent line). The handler's writes stay only for a result above 0.
// Raises KayitHatasi on a missing connection, a database error or a failed commit.
// *bilinenTerminal tells whether field 2 named a terminal of the firm (before any error after
// that check).
qint64 kayit_isle(db::Connection* connection, const tcpext::KayitSatiri& satir, bool* bilinenTerminal = nullptr);

// "OK!<id>/" above 0, "Z!0/" for -2, else "X!0/".
QByteArray yanit(qint64 sonuc);

} // namespace mobil
