// Test support for jobs sent through libcups: a print server on loopback, in a thread of its own
// (libcups blocks the caller), that takes every IPP request, answers it as a queue that exists
// and accepts the job (job 7, pending; no jobs listed) and keeps the integer job attributes it
// was sent ("copies"). CUPS_SERVER names it for the scope. Header only.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>
#include <QtGlobal>

#include <atomic>
#include <thread>

namespace testsupport {

class IppQueueScope {
public:
    IppQueueScope()
    {
        QTcpServer probe; // a free port, taken again by the thread's own listener
        probe.listen(QHostAddress::LocalHost);
        port_ = probe.serverPort();
        probe.close();
        qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(port_));
        thread_ = std::thread([this] { run(); });
        while (!ready_)
            std::this_thread::yield();
    }
    ~IppQueueScope()
    {
        stop_ = true;
        thread_.join();
        hadOld_ ? qputenv("CUPS_SERVER", old_) : qunsetenv("CUPS_SERVER");
    }
    IppQueueScope(const IppQueueScope&) = delete;
    IppQueueScope& operator=(const IppQueueScope&) = delete;

    // The last value of each integer attribute the requests carried; -1 when none did.
    int integer(const QByteArray& name) const
    {
        QMutexLocker lock(&mutex_);
        return integers_.value(name, -1);
    }

private:
    void run()
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, port_);
        ready_ = true;
        while (!stop_) {
            if (!server.waitForNewConnection(50))
                continue;
            QTcpSocket* peer = server.nextPendingConnection();
            while (!stop_ && peer->state() == QAbstractSocket::ConnectedState)
                if (!answer(*peer))
                    break;
            delete peer;
        }
    }

    static bool readMore(QTcpSocket& peer, QByteArray& buffer)
    {
        if (!peer.bytesAvailable() && !peer.waitForReadyRead(2000))
            return false;
        buffer += peer.readAll();
        return true;
    }

    // One HTTP request with its IPP body: a "100 Continue" when asked for, then the answer.
    bool answer(QTcpSocket& peer)
    {
        QByteArray buffer = pending_;
        pending_.clear();
        while (!buffer.contains("\r\n\r\n"))
            if (!readMore(peer, buffer))
                return false;
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        const QByteArray head = buffer.left(end).toLower();
        QByteArray body = buffer.mid(end + 4);
        if (head.contains("expect: 100-continue")) {
            peer.write("HTTP/1.1 100 Continue\r\n\r\n");
            peer.flush();
        }
        if (head.contains("transfer-encoding: chunked")) {
            QByteArray plain;
            for (;;) {
                const qsizetype line = body.indexOf("\r\n");
                if (line < 0) {
                    if (!readMore(peer, body))
                        return false;
                    continue;
                }
                const qsizetype size = body.left(line).trimmed().toLongLong(nullptr, 16);
                if (body.size() < line + 2 + size + 2) {
                    if (!readMore(peer, body))
                        return false;
                    continue;
                }
                plain += body.mid(line + 2, size);
                body.remove(0, line + 2 + size + 2);
                if (size == 0)
                    break;
            }
            pending_ = body;
            body = plain;
        } else {
            qsizetype length = 0;
            for (const QByteArray& field : head.split('\n'))
                if (field.startsWith("content-length:"))
                    length = field.mid(15).trimmed().toLongLong();
            while (body.size() < length)
                if (!readMore(peer, body))
                    return false;
            pending_ = body.mid(length);
            body.truncate(length);
        }
        keepIntegers(body);
        const quint16 operation = body.size() >= 4 ? qFromBigEndian<quint16>(body.constData() + 2) : 0;
        QByteArray ipp("\x02\x00\x00\x00", 4);
        ipp += body.size() >= 8 ? body.mid(4, 4) : QByteArray(4, '\0');
        ipp += '\x01';
        ipp += attribute('\x47', "attributes-charset", "utf-8");
        ipp += attribute('\x48', "attributes-natural-language", "en");
        if (operation == 0x000B) { // Get-Printer-Attributes: the queue the request names
            const QByteArray uri = texts_.value("printer-uri");
            ipp += '\x04';
            ipp += attribute('\x45', "printer-uri-supported", uri);
            ipp += attribute('\x42', "printer-name", uri.mid(uri.lastIndexOf('/') + 1));
            ipp += attribute('\x23', "printer-state", integerValue(3));
            ipp += attribute('\x21', "printer-type", integerValue(0));
            ipp += attribute('\x22', "printer-is-accepting-jobs", QByteArray(1, '\x01'));
        }
        if (operation == 0x0002 || operation == 0x0005 || operation == 0x0006) { // Print-Job, Create-Job, Send-Document
            ipp += '\x02';
            ipp += attribute('\x21', "job-id", integerValue(7));
            ipp += attribute('\x23', "job-state", integerValue(3));
        }
        ipp += '\x03';
        peer.write("HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " + QByteArray::number(ipp.size())
                   + "\r\n\r\n" + ipp);
        peer.flush();
        return true;
    }

    // The attributes of a request, up to the end tag: each integer one kept by name.
    void keepIntegers(const QByteArray& ipp)
    {
        qsizetype at = 8;
        QByteArray name;
        while (at < ipp.size()) {
            const char tag = ipp.at(at++);
            if (tag == '\x03')
                return;
            if (tag < '\x10')
                continue; // a group tag
            if (at + 2 > ipp.size())
                return;
            const quint16 nameLength = qFromBigEndian<quint16>(ipp.constData() + at);
            at += 2;
            if (nameLength)
                name = ipp.mid(at, nameLength);
            at += nameLength;
            if (at + 2 > ipp.size())
                return;
            const quint16 valueLength = qFromBigEndian<quint16>(ipp.constData() + at);
            at += 2;
            if (tag == '\x21' && valueLength == 4 && at + 4 <= ipp.size()) {
                QMutexLocker lock(&mutex_);
                integers_[name] = qFromBigEndian<qint32>(ipp.constData() + at);
            } else if (tag >= '\x40') {
                texts_[name] = ipp.mid(at, valueLength);
            }
            at += valueLength;
        }
    }

    static QByteArray integerValue(qint32 v)
    {
        QByteArray b(4, '\0');
        qToBigEndian(v, b.data());
        return b;
    }
    static QByteArray attribute(char tag, const QByteArray& name, const QByteArray& value)
    {
        QByteArray b(1, tag);
        QByteArray n(2, '\0');
        qToBigEndian<quint16>(quint16(name.size()), n.data());
        QByteArray v(2, '\0');
        qToBigEndian<quint16>(quint16(value.size()), v.data());
        return b + n + name + v + value;
    }

    quint16 port_ = 0;
    std::thread thread_;
    std::atomic<bool> ready_{false}, stop_{false};
    QByteArray pending_;
    mutable QMutex mutex_;
    QMap<QByteArray, int> integers_;
    QMap<QByteArray, QByteArray> texts_; // the text attributes of the last requests (the thread's own)
    bool hadOld_ = qEnvironmentVariableIsSet("CUPS_SERVER");
    QByteArray old_ = qgetenv("CUPS_SERVER");
};

} // namespace testsupport
