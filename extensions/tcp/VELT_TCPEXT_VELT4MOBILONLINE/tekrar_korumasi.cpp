// The guard table of our own, made with the dialect's identity column, and its bound lookups.
#include "tekrar_korumasi.h"

#include "frame/kayit_hatasi.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QMutex>
#include <QSet>

namespace mobil {

namespace {
QMutex preparedMutex;
QSet<QString> prepared; // connection texts of the databases whose table is known to exist
} // namespace

void tekrarTablosuHazirla(db::Connection& connection)
{
    QMutexLocker lock(&preparedMutex);
    const QString key = connection.connectionText();
    if (prepared.contains(key))
        return;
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
               qint64 kayitId)
{
    return connection.insert(QStringLiteral("mobilkayit"),
                             {QStringLiteral("TERMINALID"), QStringLiteral("KOD"), QStringLiteral("OZET"),
                              QStringLiteral("KAYITID"), QStringLiteral("TARIH")},
                             {terminalId, kod.left(10), QString::fromLatin1(ozet), kayitId,
                              QDateTime::currentDateTime()})
           >= 0;
}

} // namespace mobil
