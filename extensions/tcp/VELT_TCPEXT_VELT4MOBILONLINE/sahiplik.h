// The ownership check of changes and deletions: a terminal may only change a record it wrote,
// of the record code's kind, and not one that is locked.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace db {
class Connection;
}

namespace mobil {

enum class Sahiplik {
    Yok,    // no row with that ID
    Sahibi, // the terminal may change or delete it
    Degil,  // another terminal's row, another kind, or KILITLI (logged)
};

// Row `id` of `tablo`: its TERMINALID must be `terminalId`, its `turSutunu` (when named) must
// hold one of `turler`, and KILITLI (where the table has it) must not be set. A refusal logs
// "Kayıt bu terminale ait değil veya kilitli!"; the handler then answers -1.
Sahiplik sahiplik_kontrol(db::Connection& connection, const QString& tablo, qint64 id, qint64 terminalId,
                          const QString& turSutunu, const QVariantList& turler);
// The same with one kind, or none when `turSutunu` is empty.
Sahiplik sahiplik_kontrol(db::Connection& connection, const QString& tablo, qint64 id, qint64 terminalId,
                          const QString& turSutunu = {}, const QVariant& tur = {});

// A change ("D") keeps the customer the stored record was written for: false for another one,
// logged as "Kayıt başka bir cariye ait, değiştirilemez!"; the handler then answers -1.
bool cari_ayni(qint64 kayitliCari, qint64 gelenCari);

} // namespace mobil
