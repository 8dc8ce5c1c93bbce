// A test client of the service's ports: reads the plain greeting, sends scrambled lines under
// the network key and reads scrambled replies back, as the login library and manager do.
#pragma once

#include "scramble/scramble.h"
#include "text/cp1254.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>

namespace testing {

// Waits until `done`, running the event loop (a listener in this thread keeps accepting).
template <typename Done>
bool waitFor(int ms, Done done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

class ProtocolClient {
public:
    // Waits by running the event loop, so a server in the same thread keeps working. `from`
    // picks the client's own loopback address (127.0.0.2 ... count as other computers).
    bool connectTo(quint16 port, int timeoutMs = 5000, const QHostAddress& from = {})
    {
        if (!from.isNull() && !socket.bind(from, 0))
            return false;
        socket.connectToHost(QHostAddress::LocalHost, port);
        QElapsedTimer t;
        t.start();
        while (socket.state() != QAbstractSocket::ConnectedState && t.elapsed() < timeoutMs
               && socket.state() != QAbstractSocket::UnconnectedState)
            QTest::qWait(2);
        return socket.state() == QAbstractSocket::ConnectedState;
    }
    // One line without CR LF; empty with *ok false when none arrived in time.
    QByteArray readRaw(int timeoutMs = 5000, bool* ok = nullptr)
    {
        QElapsedTimer t;
        t.start();
        while (!socket.canReadLine()) {
            QTest::qWait(2);
            const bool gone = socket.state() == QAbstractSocket::UnconnectedState;
            if ((gone || t.elapsed() > timeoutMs) && !socket.canReadLine()) {
                if (ok)
                    *ok = false;
                return {};
            }
        }
        QByteArray line = socket.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (ok)
            *ok = true;
        return line;
    }
    QString readPlain(int timeoutMs = 5000)
    {
        bool ok = false;
        const QByteArray raw = readRaw(timeoutMs, &ok);
        return ok ? text::fromCp1254(raw) : QStringLiteral("<none>");
    }
    QString read(int timeoutMs = 5000)
    {
        bool ok = false;
        const QByteArray raw = readRaw(timeoutMs, &ok);
        if (!ok)
            return QStringLiteral("<none>");
        return text::fromCp1254(scramble::restore(raw, scramble::kDefaultProtocolKey));
    }
    void sendRaw(const QByteArray& bytes)
    {
        socket.write(bytes);
        socket.flush();
    }
    void send(const QString& plain)
    {
        sendRaw(scramble::scramble(text::toCp1254(plain), scramble::kDefaultProtocolKey) + "\r\n");
    }
    // Reads lines until `last` (included) or a time-out.
    QStringList readUntil(const QString& last)
    {
        QStringList lines;
        for (int i = 0; i < 1000; ++i) {
            const QString l = read();
            lines << l;
            if (l == last || l == QStringLiteral("<none>"))
                break;
        }
        return lines;
    }
    // True when the server closes the connection within the time.
    bool closedWithin(int timeoutMs)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            if (socket.state() == QAbstractSocket::UnconnectedState)
                return true;
            QTest::qWait(5);
            socket.readAll();
        }
        return socket.state() == QAbstractSocket::UnconnectedState;
    }

    QTcpSocket socket;
};

} // namespace testing
