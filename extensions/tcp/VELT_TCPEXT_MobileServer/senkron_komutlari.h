// The line handler of the terminal synchronisation extension: table names, table streams and
// database scripts of the TCP server's own firm database, inserts and deletions from terminals,
// the line test and the terminals' reports.
#pragma once

#include <QByteArray>

namespace db {
class Connection;
}
namespace tcpext {
class Peer;
struct EklentiTanimi;
} // namespace tcpext

namespace senkron {

const tcpext::EklentiTanimi& eklentiTanimi();
// The "V" answer, a constant of the build.
const char* surumYaniti();

// VELT_TCPEXT_TCPKomut of this plug-in.
void komut_isle(const QByteArray& line, db::Connection* connection, tcpext::Peer* peer);

} // namespace senkron
