// The guard table of our own, made with the dialect's identity column, and its bound lookups.
#include "tekrar_korumasi.h"

#include "frame/kayit_hatasi.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QSet>

namespace mobil {

namespace {
QMutex preparedMutex;
QSet<QString> prepared; // connection texts of the databases whose table is known to exist
} // namespace

bool tekrarTablosuHazirla(db::Connection& connection)
{
    QMutexLocker lock(&preparedMutex);
    const QString key = connection.connectionText();
    if (prepared.contains(key))
        return true;
    const db::Dialect& d = connection.dialect();
    const QString create = QStringLiteral("CREATE TABLE IF NOT EXISTS mobilkayit (") + d.identityColumn(QStringLiteral("ID"))
                           + QStringLiteral(", TERMINALID bigint, KOD varchar(10), OZET varchar(64), KAYITID bigint, TARIH ")
                           + d.columnType(QStringLiteral("datetime")) + u')';
    const QString index =
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS UX_mobilkayit ON mobilkayit (TERMINALID, OZET)");
    // Another process may create it at the same moment: what counts is that it exists after.
    const bool made = connection.exec(create) && connection.exec(index);
    if (!made && !connection.tableExists(QStringLiteral("mobilkayit")))
        throw tcpext::KayitHatasi(connection.lastError());
    if (made)
        prepared.insert(key);
    return made;
}

bool tekrarTablosuHazir(const db::Connection& connection)
{
    QMutexLocker lock(&preparedMutex);
    return prepared.contains(connection.connectionText());
}

namespace {

// The check's text for a list of columns, one kept for each list, so that the connection finds
// its prepared statement by the text's address.
const QString& terminalVeKayitSorgusu(const QStringList* sutunlar)
{
    static QMutex mutex;
    static QHash<const QStringList*, QString> metinler;
    QMutexLocker lock(&mutex);
    auto it = metinler.find(sutunlar);
    if (it == metinler.end()) {
        const QString okunan = sutunlar ? u',' + sutunlar->join(u',') : QString();
        it = metinler.insert(sutunlar, QStringLiteral("SELECT ID") + okunan
                                           + QStringLiteral(", (SELECT KAYITID FROM mobilkayit WHERE TERMINALID=? AND "
                                                            "OZET=?) AS KAYITID FROM terminal WHERE ID=?"));
    }
    return *it;
}

} // namespace

bool terminalVeKayit(db::Connection& connection, qint64 terminalId, const QByteArray& ozet, std::optional<qint64>* kayitli,
                     const QStringList* sutunlar, db::Dataset* satir)
{
    // The unique index leaves the look-up one row at most.
    db::Dataset row;
    if (!connection.query(terminalVeKayitSorgusu(sutunlar), row, {terminalId, QString::fromLatin1(ozet), terminalId}))
        throw tcpext::KayitHatasi(connection.lastError());
    if (row.isEmpty())
        return false;
    row.first();
    if (!row.isNull(QStringLiteral("KAYITID")))
        *kayitli = row.integer(QStringLiteral("KAYITID"));
    if (satir)
        *satir = std::move(row);
    return true;
}

QByteArray satirOzeti(const QByteArray& line) { return QCryptographicHash::hash(line, QCryptographicHash::Sha256).toHex(); }

std::optional<qint64> kayitliKayit(db::Connection& connection, qint64 terminalId, const QByteArray& ozet)
{
    db::Dataset row;
    if (!connection.query(QStringLiteral("SELECT KAYITID FROM mobilkayit WHERE TERMINALID=? AND OZET=?"), row,
                          {terminalId, QString::fromLatin1(ozet)}))
        throw tcpext::KayitHatasi(connection.lastError());
    if (row.isEmpty())
        return std::nullopt;
    row.first();
    return row.integer(QStringLiteral("KAYITID"));
}

bool kayitEkle(db::Connection& connection, qint64 terminalId, const QString& kod, const QByteArray& ozet,
               qint64 kayitId, const QDateTime& zaman)
{
    // One text for every record: the connection finds its prepared statement by the text's
    // address, without building or hashing it while the record holds the write lock.
    static const QString insert = QStringLiteral(
        "INSERT INTO mobilkayit (TERMINALID, KOD, OZET, KAYITID, TARIH) VALUES (?, ?, ?, ?, ?)");
    return connection.exec(insert, {terminalId, kod.left(10), QString::fromLatin1(ozet), kayitId, zaman});
}

bool kayitUnut(db::Connection& connection, qint64 terminalId, const QStringList& kodlar, qint64 kayitId)
{
    // The codes are the program's own, each bound as a value.
    QVariantList values{terminalId, kayitId};
    for (const QString& kod : kodlar)
        values << kod;
    const QString marks = QStringLiteral("?,").repeated(kodlar.size()).chopped(1);
    return connection.exec(
        QStringLiteral("DELETE FROM mobilkayit WHERE TERMINALID=? AND KAYITID=? AND KOD IN (") + marks + u')', values);
}

} // namespace mobil
