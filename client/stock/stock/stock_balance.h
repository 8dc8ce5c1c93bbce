// Stock balances of cards in one warehouse: the sum of GIRENMIKTAR minus CIKANMIKTAR (NULL read
// as 0) over the stokhareket rows of each card there, read for many cards in one grouped query.
// The negative-stock checks of the warehouse slips and the count slip use it.
#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace db { class Connection; }

namespace stock {

// The balances of `stokIdleri` in warehouse `depoId`, optionally leaving out the rows of one
// slip (`haricFisNo` > 0: rows whose DFISNO is that slip number do not count). Every asked card
// gets an entry (0 when it has no rows). False on a database error, with the reason in `hata`.
bool depoBakiyeleri(db::Connection& baglanti, qint64 depoId, const QList<qint64>& stokIdleri, qint64 haricFisNo,
                    QHash<qint64, double>& bakiyeler, QString* hata = nullptr);

// The balances of every card with rows in warehouse `depoId`, counting only rows dated on or
// before `tarih` by TARIH, or by FTARIH (the actual dispatch date) with `fiiliSevk`; the date is
// bound. Cards without such rows get no entry. False on a database error, with `hata`.
bool depoBakiyeleriTarihe(db::Connection& baglanti, qint64 depoId, const QDate& tarih, bool fiiliSevk,
                          QHash<qint64, double>& bakiyeler, QString* hata = nullptr);

// One card's balance; 0 on error.
double depoBakiyesi(db::Connection& baglanti, qint64 stokId, qint64 depoId, qint64 haricFisNo = 0);

} // namespace stock
