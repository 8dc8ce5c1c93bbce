// A TCP extension for the tests: echoes lines, runs a query on the connection it is handed,
// writes its own lines, throws, closes the peer, and counts every line it receives. Built with
// TEST_RECORDS it is a records' module (a gone peer's whole lines still handled), whose lines a
// server on a capped pool runs on its workers, and holds its connection a while for "SLOW" and
// "HALF" (a record that fails with its transaction open).
#include "abi/exports.h"
#include "db/connection.h"
#include "tcp/tcp_extension.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QVariant>
#include <QThread>
#include <stdexcept>

namespace {

thread_local QByteArray reply;
QMutex seenMutex;
QHash<QByteArray, int> seen;

#ifndef TEST_WITHOUT_COMMAND
QByteArray databaseAnswer(db::Connection* connection, const QString& sql)
{
    if (!connection)
        return "DB:NULL";
    if (!connection->isOpen())
        return "DB:CLOSED";
    const QVariant v = connection->scalar(sql);
    return v.isValid() ? "DB:" + v.toString().toUtf8() : "DB:ERR";
}

QByteArray handle(const QByteArray& line, db::Connection* connection, tcpext::Peer* peer)
{
    {
        QMutexLocker lock(&seenMutex);
        ++seen[line];
    }
    if (line.startsWith("ECHO "))
        return line;
    if (line == "DB")
        return databaseAnswer(connection, QStringLiteral("SELECT 1+1"));
    if (line == "KAYIT")
        return databaseAnswer(connection, QStringLiteral("SELECT COUNT(*) FROM KAYIT"));
    if (line == "WRITE") {
        peer->writeLine("W1");
        peer->writeLine("W2");
        return {};
    }
    if (line == "EMPTY")
        return {};
    if (line == "THROW")
        throw std::runtime_error("test failure");
    if (line == "BYE") {
        peer->writeLine("GULE GULE");
        peer->disconnect();
        return {};
    }
    if (line == "SLOW") {
        QThread::msleep(1500);
        return databaseAnswer(connection, QStringLiteral("SELECT 3"));
    }
    // A record that fails half-way: its row written inside a transaction it leaves open.
    if (line == "HALF") {
        connection->begin();
        connection->exec(QStringLiteral("INSERT INTO KAYIT (ID, ACIKLAMA) VALUES (3, 'c')"));
        QThread::msleep(800);
        throw std::runtime_error("test failure half-way");
    }
    // A whole record: its row committed; answers the rows it then sees.
    if (line == "ADD") {
        connection->begin();
        connection->exec(QStringLiteral("INSERT INTO KAYIT (ID, ACIKLAMA) VALUES (4, 'd')"));
        if (!connection->commit())
            return "DB:NOCOMMIT";
        return databaseAnswer(connection, QStringLiteral("SELECT COUNT(*) FROM KAYIT"));
    }
    if (line == "ADDR")
        return QByteArray(peer->address()) + (peer->isClosed() ? ":closed" : ":open");
    // Load lines: the line and this thread's connection, so the test sees which one served it.
    return "R:" + line + ':' + QByteArray::number(quintptr(connection), 16);
}
#endif

} // namespace

VELT_EXPORT const char* VELT_TCPEXT_Ver_EklentiIsim() { return "Test Eklentisi Ş"; }
VELT_EXPORT const char* VELT_TCPEXT_Ver_EklentiBilgi() { return "Testler için"; }
VELT_EXPORT const char* VELT_TCPEXT_Ver_EklentiHazirlayan() { return "Test Yazar"; }
#ifndef TEST_WITHOUT_COMMAND
VELT_EXPORT const char* VELT_TCPEXT_Ver_EklentiSurum() { return "1.00"; }
VELT_EXPORT int VELT_TCPEXT_Ver_VarsayilanPort() { return 5699; }
#ifdef TEST_RECORDS
VELT_EXPORT int VELT_TCPEXT_BirakilanSatirlar() { return 1; }
#endif

// Deliberately lets "THROW" out, so the tests see the server survive an extension that fails.
VELT_EXPORT const char* VELT_TCPEXT_TCPKomut(const char* line, db::Connection* connection, tcpext::Peer* peer)
{
    reply = handle(QByteArray(line), connection, peer);
    return reply.constData();
}
#endif

// How often the extension received a line (for the tests).
VELT_EXPORT int TestExtension_Seen(const char* line)
{
    QMutexLocker lock(&seenMutex);
    return seen.value(QByteArray(line));
}
