// The lines travel in Windows-1254; requests and replies are scrambled under the network key
// of this installation (VELTScramble.ini beside the program, shared with the service).
#include "admin_exchange.h"

#include "scramble/scramble_keys.h"
#include "text/cp1254.h"

#include <QElapsedTimer>
#include <QTcpSocket>

namespace manager {
namespace {

const QString kPrefix = QStringLiteral("VELTSERVER#");

// One line without its CR LF; false when none came in time, the peer left or it grew too long.
// The time-out counts from the last data that arrived, so a long reply that flows is read whole.
bool readLine(QTcpSocket& socket, const ExchangeLimits& limits, qsizetype maxLength, QByteArray* line)
{
    QElapsedTimer quiet;
    quiet.start();
    while (!socket.canReadLine()) {
        if (socket.bytesAvailable() > maxLength + 2)
            return false;
        const qint64 left = limits.timeoutMs - quiet.elapsed();
        if (left <= 0 || socket.state() != QAbstractSocket::ConnectedState)
            return false;
        if (socket.waitForReadyRead(int(left)))
            quiet.restart();
        else if (socket.state() != QAbstractSocket::ConnectedState && !socket.canReadLine())
            return false;
    }
    QByteArray got = socket.readLine(maxLength + 3);
    if (!got.endsWith('\n'))
        return false;
    got.chop(1);
    if (got.endsWith('\r'))
        got.chop(1);
    *line = got;
    return true;
}

QString field(const QString& text, int n, QChar separator)
{
    return text.section(separator, n - 1, n - 1);
}

ExchangeReply talk(QTcpSocket& socket, const QString& request, const ExchangeLimits& limits)
{
    QByteArray greetingBytes;
    readLine(socket, limits, limits.maxGreeting, &greetingBytes);
    const QString greeting = text::fromCp1254(greetingBytes);
    if (field(greeting, 1, u'|') != QStringLiteral("W0"))
        return {QStringLiteral("W2") + greeting, {}};
    const scramble::Keys& keys = scramble::installedKeys();
    const QByteArray line =
        '#' + scramble::scramble(text::toCp1254(kPrefix + request), keys.protocolKey, keys.multiplier);
    if (line.size() > limits.maxRequestLine)
        return {};
    if (socket.write(line + "\r\n") < 0)
        return {};
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(limits.timeoutMs))
            return {};
    QByteArray reply;
    if (!readLine(socket, limits, limits.maxReplyLine, &reply))
        return {};
    bool ok = false;
    const QString plain = text::fromCp1254(scramble::restore(reply, keys.protocolKey, &ok, keys.multiplier));
    if (!ok)
        return {};
    return {field(plain, 2, u'#'), field(plain, 3, u'#')};
}

} // namespace

ExchangeReply exchangeCommand(const QString& host, quint16 port, const QString& request,
                              const ExchangeLimits& limits)
{
    QTcpSocket socket;
    socket.connectToHost(host, port);
    if (!socket.waitForConnected(limits.timeoutMs))
        return {QStringLiteral("W1"), {}};
    ExchangeReply reply = talk(socket, request, limits);
    socket.abort();
    return reply;
}

} // namespace manager
