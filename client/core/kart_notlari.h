// Card notes in table `notlar`: one row per line of a card's note, in the order written (by ID),
// the last row of every save a stamp "[Not Kayıt:<user>,dd.mm.yyyy hh:mm]". A save replaces the
// card's rows in one transaction: on a failure the earlier note stays whole. Failures throw DbError.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace db { class Connection; }

namespace core {

QString notDamgasi(const QString& kullanici, const QDateTime& zaman);

class KartNotlari {
public:
    explicit KartNotlari(db::Connection& connection) : connection_(connection) {}
    QStringList oku(int tur, qint64 kartId) const;
    void kaydet(int tur, qint64 kartId, const QStringList& satirlar, const QString& kullanici,
                const QDateTime& zaman);

private:
    db::Connection& connection_;
};

} // namespace core
