// Reads the stored row's owner, kind and lock in one bound query; a database error raises.
#include "sahiplik.h"

#include "frame/eklenti_log.h"
#include "frame/kayit_hatasi.h"

#include "db/connection.h"

namespace mobil {

namespace {
// Decides whether a terminal may touch a stored row, giving three answers so that a caller can
// tell a missing row from a refused one. The one-kind overload wraps its value in a list and
// passes it on; the kind is then compared as text, so a stored 2 matches the number 2.
bool turUyar(const QString& deger, const QVariantList& turler)
{
    for (const QVariant& t : turler)
        if (deger == t.toString())
            return true;
    return false;
}
} // namespace

Sahiplik sahiplik_kontrol(db::Connection& connection, const QString& tablo, qint64 id, qint64 terminalId,
                          const QString& turSutunu, const QVariant& tur)
{
    return sahiplik_kontrol(connection, tablo, id, terminalId, turSutunu,
                            turSutunu.isEmpty() ? QVariantList() : QVariantList{tur});
}

Sahiplik sahiplik_kontrol(db::Connection& connection, const QString& tablo, qint64 id, qint64 terminalId,
                          const QString& turSutunu, const QVariantList& turler)
{
    const bool kilitli = connection.columnExists(tablo, QStringLiteral("KILITLI"));
    // A NULL owner reads as 0 and so matches no terminal with another ID.
    QStringList columns{QStringLiteral("COALESCE(TERMINALID,0) AS TERMINALID")};
    if (!turSutunu.isEmpty())
        columns << turSutunu;
    if (kilitli)
        columns << QStringLiteral("COALESCE(KILITLI,0) AS KILITLI");
    db::Dataset row;
    // Only the ID is bound; table and column names go into the SQL text and must be plain
    // identifiers.
    if (!connection.query(QStringLiteral("SELECT %1 FROM %2 WHERE ID=?").arg(columns.join(u','), tablo), row, {id}))
        throw tcpext::KayitHatasi(connection.lastError());
    if (row.isEmpty())
        return Sahiplik::Yok;
    row.first();
    // A named kind column with an empty list of kinds matches nothing, so the row is refused.
    const bool owned = row.integer(QStringLiteral("TERMINALID")) == terminalId
                       && (turSutunu.isEmpty() || turUyar(row.text(turSutunu), turler))
                       && !(kilitli && row.integer(QStringLiteral("KILITLI")) != 0);
    if (owned)
        return Sahiplik::Sahibi;
    tcpext::eklenti_log(QStringLiteral("Kayıt bu terminale ait değil veya kilitli!"));
    return Sahiplik::Degil;
}

bool cari_ayni(qint64 kayitliCari, qint64 gelenCari)
{
    if (kayitliCari == gelenCari)
        return true;
    tcpext::eklenti_log(QStringLiteral("Kayıt başka bir cariye ait, değiştirilemez!"));
    return false;
}

} // namespace mobil
