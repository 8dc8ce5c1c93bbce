// What a listener's connection thread asks of the protocol it carries: the greeting, the answer
// to one received line, and the end of the connection. Protocols know nothing of sockets.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace server {

struct LineReply {
    QList<QByteArray> lines; // each written followed by CR LF
    bool close = false;      // close the connection after writing the lines
};

// The connection as a session may use it while it handles a line, on the connection's thread.
class LineChannel {
public:
    virtual ~LineChannel() = default;
    // Followed by CR LF; what a session writes while it handles a line leaves together when it is
    // done, at flush() or when it asks isConnected().
    virtual bool writeLine(const QByteArray& line) = 0;
    virtual void flush() {} // sends what was written so far
    virtual void disconnect() = 0; // after the lines written so far
    // Sends what was written so far first: a session that asks is about to wait or to stream on
    // (a paced stream keeps its pace).
    virtual bool isConnected() = 0;
};

class LineSession {
public:
    virtual ~LineSession() = default;
    virtual void attach(LineChannel*) {} // before the greeting; valid until disconnected()
    virtual QByteArray greeting() { return {}; } // empty: nothing is written on connect
    virtual LineReply handleLine(const QByteArray& line) = 0; // without CR and LF
    // Whether the whole lines a peer sent before it closed (or before a line too long) are still
    // handled; otherwise they are dropped when it goes.
    virtual bool handlesLeftLines() const { return false; }
    virtual void disconnected() {}
};

struct PeerInfo {
    QString ip;           // dotted IPv4 also for IPv4-mapped IPv6 peers
    bool loopback = false;
};

// Creates the session of one connection on that connection's own thread.
using SessionFactory = std::function<std::unique_ptr<LineSession>(const PeerInfo& peer)>;

} // namespace server
