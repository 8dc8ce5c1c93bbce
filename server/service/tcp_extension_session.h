// One peer of a TCP server: every non-empty line goes to the extension's line handler with
// this thread's connection to the firm database, and a non-empty result goes back as a line.
#pragma once

#include "line_session.h"
#include "tcp/tcp_extension.h"

#include "logthrottle/log_throttle.h"

#include <memory>

namespace db {
class ConnectionProvider;
}

namespace server {

class RecordWorkers;
class ServerLog;

// What the peers of one started TCP server share; it outlives the server's listener.
struct TcpServerRuntime {
    VELT_TCPEXT_CommandFunction command = nullptr; // null: no module, lines stay unanswered
    bool keepsLeftLines = false; // the whole lines of a peer that has gone are still handled
    VELT_TCPEXT_EndFunction connectionEnded = nullptr; // told of every peer that has gone
    std::unique_ptr<db::ConnectionProvider> database; // null: the server names no firm
    std::unique_ptr<RecordWorkers> workers; // a records' module on a capped pool: its lines' workers
    ServerLog* log = nullptr;
    logthrottle::LogThrottle refusedLines; // refused lines logged per peer address
    ~TcpServerRuntime();
};

class TcpExtensionSession : public LineSession {
public:
    TcpExtensionSession(std::shared_ptr<TcpServerRuntime> runtime, const PeerInfo& peer);
    void attach(LineChannel* channel) override { channel_ = channel; }
    LineReply handleLine(const QByteArray& line) override;
    bool handlesLeftLines() const override { return runtime_->keepsLeftLines; }
    void disconnected() override;

private:
    QByteArray runCommand(const QByteArray& line, tcpext::Peer& peer, bool leased);
    QByteArray runLine(const QByteArray& line, tcpext::Peer& peer);
    void logLine(const QByteArray& line, bool refused);

    std::shared_ptr<TcpServerRuntime> runtime_;
    QByteArray address_;
    LineChannel* channel_ = nullptr;
};

} // namespace server
