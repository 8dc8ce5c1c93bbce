// The GPS unit receiver: every position of a device line stored for its unit in gpshareket,
// activation messages stamped on the unit, the outcome logged and answered where the
// device format expects an answer.
#pragma once

#include <QByteArray>
#include <QString>

namespace db {
class Connection;
}
namespace tcpext {
class Peer;
struct EklentiTanimi;
} // namespace tcpext

namespace gps {

const tcpext::EklentiTanimi& eklentiTanimi();

// VELT_TCPEXT_TCPKomut of this plug-in: at most one reply line. Blanks and CRs around the line
// are not read.
void komut_isle(const QByteArray& line, db::Connection* connection, tcpext::Peer* peer);

// The device kind of a line: 0 the comma format, 1 "VELT1", 2 "L2", 3 "M2", 4 "M1", 5 "M3".
int cihaz_turu(const QString& line);

// Stores the line: the last gpshareket ID above 0; 0 for an activation or no position;
// -1 unknown unit, -2 no longitude, -3 no latitude. All rows of a line in one transaction;
// a field that does not convert or a database error raises KayitHatasi. *bilinenCihaz tells
// whether the line named a unit of the firm (before any error after that look-up).
qint64 gps_kaydet(db::Connection* connection, const QString& line, bool* bilinenCihaz = nullptr);

} // namespace gps
