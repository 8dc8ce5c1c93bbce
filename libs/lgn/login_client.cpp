// Line transport of the login port over QTcpSocket with blocking waits (the library runs on the
// caller's thread and has no event loop of its own).
#include "login_client.h"

#include "scramble/scramble_keys.h"
#include "text/cp1254.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

namespace lgn {

// Carries text lines between the login code and the server over one blocking socket. connectTo
// replaces any earlier connection, readGreeting must then take the one unscrambled line, and after
// it send and readLine work on scrambled text. Reads pass through readRawLine, which keeps bytes
// beyond the current line in buffer_ for the next call. The constructor and destructor are defined
// here because the header only forward-declares QTcpSocket, which unique_ptr must see complete to
// delete.
LoginClient::LoginClient() = default;
LoginClient::~LoginClient() = default;

bool LoginClient::connectTo(const QString& host, int port)
{
    disconnect();
    connectError_.clear();
    if (host.isEmpty()) {
        connectError_ = QStringLiteral("Sunucu adresi boş");
        return false;
    }
    // Checked before the cast below, since quint16 would wrap 65537 to port 1.
    if (port < 1 || port > 65535) {
        connectError_ = QStringLiteral("Geçersiz port numarası: %1").arg(port);
        return false;
    }
    socket_ = std::make_unique<QTcpSocket>();
    socket_->connectToHost(host, quint16(port));
    if (!socket_->waitForConnected(timeoutMs_)) {
        connectError_ = socket_->errorString();
        socket_.reset();
        return false;
    }
    return true;
}

bool LoginClient::isConnected() const
{
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
}

void LoginClient::disconnect()
{
    if (socket_)
        socket_->abort();
    socket_.reset();
    // Leftover bytes of the old connection would otherwise be read as the first line of the next
    // one.
    buffer_.clear();
}

bool LoginClient::readRawLine(QByteArray* line)
{
    if (!socket_)
        return false;
    const QDeadlineTimer deadline(timeoutMs_);
    for (;;) {
        const qsizetype end = buffer_.indexOf('\n');
        if (end >= 0) {
            *line = buffer_.left(end);
            // With "AB\r\nCD" buffered, end is 3: the line becomes "AB" once its '\r' is cut, and
            // "CD" stays for the next call.
            buffer_.remove(0, end + 1);
            if (line->endsWith('\r'))
                line->chop(1);
            return true;
        }
        // Reached only while no complete line is buffered, so the size limit applies to an
        // unfinished line. One deadline covers the whole line, so a server sending single bytes
        // cannot extend it.
        if (buffer_.size() > kMaxLineBytes || deadline.hasExpired()) {
            disconnect();
            return false;
        }
        if (socket_->bytesAvailable() == 0 && !socket_->waitForReadyRead(int(deadline.remainingTime()))) {
            if (socket_->state() != QAbstractSocket::ConnectedState || deadline.hasExpired())
                disconnect();
            return false;
        }
        buffer_ += socket_->readAll();
    }
}

bool LoginClient::readGreeting(QString* line)
{
    QByteArray raw;
    if (!readRawLine(&raw))
        return false;
    *line = text::fromCp1254(raw);
    return true;
}

bool LoginClient::send(const QString& plain)
{
    if (!isConnected())
        return false;
    const scramble::Keys& keys = scramble::installedKeys();
    // The line end is added after scrambling, so the receiver can split lines before restoring
    // them.
    const QByteArray line = scramble::scramble(text::toCp1254(plain), keys.protocolKey, keys.multiplier) + "\r\n";
    if (socket_->write(line) != line.size())
        return false;
    while (socket_->bytesToWrite() > 0)
        if (!socket_->waitForBytesWritten(timeoutMs_))
            return false;
    return true;
}

bool LoginClient::readLine(QString* plain)
{
    QByteArray raw;
    if (!readRawLine(&raw))
        return false;
    const scramble::Keys& keys = scramble::installedKeys();
    bool ok = false;
    const QByteArray bytes = scramble::restore(raw, keys.protocolKey, &ok, keys.multiplier);
    if (!ok)
        return false;
    *plain = text::fromCp1254(bytes);
    return true;
}

bool LoginClient::readBlock(const QString& endLine, QStringList* lines)
{
    lines->clear();
    // The end line counts towards the limit, so at most 99999 lines can precede it. On false,
    // *lines may hold a partial list.
    for (int i = 0; i < kMaxBlockLines; ++i) {
        QString line;
        if (!readLine(&line))
            return false;
        if (line == endLine)
            return true;
        lines->append(line);
    }
    disconnect();
    return false;
}

} // namespace lgn
