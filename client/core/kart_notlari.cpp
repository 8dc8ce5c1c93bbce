// The card notes' read and one-transaction save over u_data2's statements.
#include "kart_notlari.h"

#include "db_error.h"
#include "query.h"
#include "u_data2.h"

#include "db/connection.h"

#include <memory>

namespace core {

// Keeps a card's note as rows of notlar, one per line, found by the pair of TIP and KARTID. kaydet
// deletes the pair's rows and inserts the new lines followed by the notDamgasi stamp; oku returns
// them in ID order, stamps included, since nothing marks a stamp row apart from its text.
QString notDamgasi(const QString& kullanici, const QDateTime& zaman)
{
    return QStringLiteral("[Not Kayıt:") + kullanici + u',' + zaman.toString(QStringLiteral("dd.MM.yyyy hh:mm")) + u']';
}

QStringList KartNotlari::oku(int tur, qint64 kartId) const
{
    Query q(connection_);
    q.setSql(QStringLiteral("SELECT NOTSTR from notlar where TIP=? and KARTID=? order by ID"), {tur, kartId});
    q.open();
    QStringList satirlar;
    for (; !q.eof(); q.next())
        satirlar << q.text(QStringLiteral("NOTSTR"));
    return satirlar;
}

void KartNotlari::kaydet(int tur, qint64 kartId, const QStringList& satirlar, const QString& kullanici,
                         const QDateTime& zaman)
{
    // The delete and the inserts share this transaction, so it must begin before the first of
    // them.
    db::Transaction islem(connection_);
    if (!islem.started())
        throw DbError(connection_.lastError(), {});
    Query sil(connection_);
    sil.setSql(QStringLiteral("DELETE from notlar where KARTID=? and TIP=?"), {kartId, tur});
    sil.execSql();
    std::unique_ptr<QStringList> c, v, a;
    // The stamp is appended to the lines: two lines make three rows, and an empty note still
    // leaves its stamp.
    for (const QString& satir : satirlar + QStringList{notDamgasi(kullanici, zaman)}) {
        data2_hazirla(c, v, a);
        data2_EkleAlanN(QStringLiteral("TIP"), tur, c.get(), v.get(), a.get());
        data2_EkleAlanN(QStringLiteral("KARTID"), kartId, c.get(), v.get(), a.get());
        data2_EkleAlanA(QStringLiteral("NOTSTR"), satir, c.get(), v.get(), a.get());
        data2_ekle(QStringLiteral("notlar"), connection_, c.get(), v.get(), a.get());
    }
    if (!islem.commit())
        throw DbError(connection_.lastError(), {});
}

} // namespace core
