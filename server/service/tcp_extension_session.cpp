// The peer handle handed to the extension writes straight to the socket of this thread; an
// exception out of the extension is logged and the peer gets no reply for that line.
#include "tcp_extension_session.h"

#include "db/connection.h"
#include "db/connection_provider.h"
#include "record_workers.h"
#include "server_log.h"
#include "text/cp1254.h"

#include <stdexcept>

namespace server {
namespace {

class PeerHandle final : public tcpext::Peer {
public:
    PeerHandle(LineChannel* channel, const QByteArray& address, qsizetype lineLength)
        : channel_(channel), address_(address), lineLength_(lineLength)
    {
    }
    bool writeLine(const char* bytes) override
    {
        return channel_ && channel_->writeLine(QByteArray(bytes ? bytes : ""));
    }
    void disconnect() override
    {
        if (channel_)
            channel_->disconnect();
    }
    const char* address() const override { return address_.constData(); }
    bool isClosed() const override { return !channel_ || !channel_->isConnected(); }
    long long lineLength() const override { return lineLength_; }
    void lineRefused() override { refused_ = true; }
    bool wasRefused() const override { return refused_; }

private:
    LineChannel* channel_;
    const QByteArray& address_;
    qsizetype lineLength_;
    bool refused_ = false;
};

// A peer's line as the log keeps it: its first 256 bytes and, when longer, its length, so
// that an anonymous peer cannot fill the disk.
QString loggedLine(const QByteArray& line)
{
    constexpr qsizetype kKept = 256;
    if (line.size() <= kKept)
        return text::fromCp1254(line);
    return text::fromCp1254(line.left(kKept)) + QStringLiteral("... (%1 bayt)").arg(line.size());
}

} // namespace

TcpServerRuntime::~TcpServerRuntime() = default;

TcpExtensionSession::TcpExtensionSession(std::shared_ptr<TcpServerRuntime> runtime, const PeerInfo& peer)
    : runtime_(std::move(runtime)), address_(peer.ip.toLatin1())
{
}

// A handled line is logged as it came; a refused one only a few a minute per address, with the
// count of those left out since the last one logged.
void TcpExtensionSession::logLine(const QByteArray& line, bool refused)
{
    if (!refused) {
        runtime_->log->log(loggedLine(line), QStringLiteral("OK"), QStringLiteral("OK"));
        return;
    }
    const QString ip = QString::fromLatin1(address_);
    qint64 leftOut = 0;
    if (!runtime_->refusedLines.admit(ip, &leftOut))
        return;
    QString message = loggedLine(line) + QStringLiteral(" [") + ip + QStringLiteral("] (Reddedildi");
    if (leftOut > 0)
        message += QStringLiteral("; bu adresten %1 reddedilen satır daha günlüğe yazılmadı").arg(leftOut);
    runtime_->log->log(message + u')', QStringLiteral("TCP"), QStringLiteral("RED"));
}

// The count of refused lines left out is logged when the peer goes, not only with the next
// line let through, which a peer that has gone may never send; then the extension is told.
void TcpExtensionSession::disconnected()
{
    const QString ip = QString::fromLatin1(address_);
    qint64 leftOut = 0;
    if (runtime_->refusedLines.takeLeftOut(ip, &leftOut))
        runtime_->log->log(QStringLiteral("[") + ip + QStringLiteral("] bu adresten %1 reddedilen satır daha günlüğe yazılmadı").arg(leftOut),
                           QStringLiteral("TCP"), QStringLiteral("RED"));
    if (!runtime_->connectionEnded)
        return;
    try {
        runtime_->connectionEnded(address_.constData());
    } catch (...) {
        runtime_->log->log(QStringLiteral("TCP Sunucu Komut Hatası"), QStringLiteral("TEST"), QStringLiteral("TEST"));
    }
}

// The extension runs with a pooled connection leased for the line (`leased`; else the closed
// connection of a line no worker took in time); the lease goes back before the reply's write and
// the line's log, so that a session waiting for a connection takes it over at once.
QByteArray TcpExtensionSession::runCommand(const QByteArray& line, tcpext::Peer& peer, bool leased)
{
    // The provider opens the connection on first use and again after it failed. With every one
    // of the server's connections in use for the whole wait, the line gets a closed connection:
    // the extension answers its error for the record, which the terminal sends again.
    return runLeased(runtime_->command, runtime_->database.get(), leased, line, peer);
}

// A records' line goes to the server's workers, and what the extension wrote is written here
// after it; raises when the extension raised.
QByteArray TcpExtensionSession::runLine(const QByteArray& line, tcpext::Peer& peer)
{
    if (!runtime_->workers)
        return runCommand(line, peer, true);
    HeldPeer held(address_, line.size());
    const RecordWorkers::Outcome outcome = runtime_->workers->run(line, held);
    if (!outcome.served)
        return runCommand(line, peer, false);
    held.replay(peer);
    if (outcome.failed)
        throw std::runtime_error("TCP extension command failed");
    return outcome.result;
}

LineReply TcpExtensionSession::handleLine(const QByteArray& line)
{
    if (line.isEmpty() || !runtime_->command)
        return {};
    PeerHandle peer(channel_, address_, line.size());
    QByteArray reply;
    try {
        reply = runLine(line, peer);
    } catch (...) {
        runtime_->log->log(QStringLiteral("TCP Sunucu Komut Hatası"), QStringLiteral("TEST"), QStringLiteral("TEST"));
        return {};
    }
    // The extension's lines leave now, in one write, not after the log line below.
    if (channel_)
        channel_->flush();
    logLine(line, peer.wasRefused());
    if (reply.isEmpty())
        return {};
    return LineReply{{reply}, false};
}

} // namespace server
