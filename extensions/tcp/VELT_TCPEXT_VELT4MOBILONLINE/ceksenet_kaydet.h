// The record handlers of cheques ("M1", cek_kaydet) and promissory notes ("Z1", senet_kaydet)
// that customers give terminal users: new records only, written by ceksenet_yaz.
#pragma once

#include <QtGlobal>

namespace db {
class Connection;
}
namespace tcpext {
class KayitSatiri;
}

namespace mobil {

// Leg 1's ID when the paper was written; 0 when an insert failed (nothing stays) or the
// operation was not "K"; -1 when another database error stopped the writer ("Sonuçta Hata!").
// A field that does not read raises KayitHatasi before anything is written.
qint64 cek_kaydet(db::Connection& connection, const tcpext::KayitSatiri& satir);
qint64 senet_kaydet(db::Connection& connection, const tcpext::KayitSatiri& satir);

} // namespace mobil
