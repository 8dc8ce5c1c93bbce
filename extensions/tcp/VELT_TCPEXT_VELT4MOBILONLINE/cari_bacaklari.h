// The two carihareket legs of a terminal's collection, cheque or note entry: each leg inserted
// with its columns, leg 1 linked to itself and to leg 2, and every leg stamped with the user.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace db {
class Connection;
}

namespace mobil {

using Sutunlar = QList<std::pair<QString, QVariant>>;

// A date column's value: the day at midnight.
QVariant gun_degeri(const QDate& gun);

// Inserts one row of the columns into the table (a column named twice counts once, the first
// value wins); answers its ID. A database error, or no ID, raises KayitHatasi.
qint64 sutunlari_ekle(db::Connection& connection, const QString& tablo, const Sutunlar& sutunlar);
// Inserts one leg of the columns common to both legs and those of this leg alone (a column of
// both counts once, the leg's own first); answers its ID. A database error raises KayitHatasi.
qint64 bacak_ekle(db::Connection& connection, const Sutunlar& kendi, const Sutunlar& ortak);
// Leg 2's own columns that tie it to leg 1: SIRA 2, ISLEMID and KARSIID leg 1's ID.
Sutunlar ikinci_bacak_baglari(qint64 birinciBacak);
// Leg 1: ISLEMID its own ID, KARSIID leg 2's ID. Raises on a database error.
void bacaklari_bagla(db::Connection& connection, qint64 birinciBacak, qint64 ikinciBacak);
// Changes leg `id`: the columns, DKULLANICI the user and DTARIHSAAT the database's time.
// Raises on a database error.
void bacak_duzelt(db::Connection& connection, qint64 id, const Sutunlar& sutunlar, const QString& kullanici);
// KKULLANICI and KTARIHSAAT (the database's time) on every leg of the transaction. Raises.
void bacaklari_damgala(db::Connection& connection, qint64 islemId, const QString& kullanici);

} // namespace mobil
