// Customer visits from terminals ("ZY"): the handler ziyaret_kaydet reads the line, the writer
// ziyaret_yaz inserts one terminalziyaret row, whose ID the terminal's later records carry.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace db {
class Connection;
}
namespace tcpext {
class KayitSatiri;
}

namespace mobil {

// The new visit's ID. A terminal or customer that is not an integer, an hour outside 0 to 23 or
// a minute outside 0 to 59 raises KayitHatasi before anything is written.
qint64 ziyaret_kaydet(db::Connection& connection, const tcpext::KayitSatiri& satir);

// One terminalziyaret row, start and end as the day plus the time to the second; its ID.
// A database error raises KayitHatasi.
qint64 ziyaret_yaz(db::Connection& connection, qint64 musteriId, qint64 terminalId, const QDate& baslangicTarih,
                   const QTime& baslangicSaat, const QDate& bitisTarih, const QTime& bitisSaat, bool gpsOnay,
                   qint64 sonuc, const QString& sonucMetni);

} // namespace mobil
