// Reads arrive on this thread's event loop and are cut into whole lines that wait their turn;
// lines go to the session one at a time, each from the event loop afresh, so that a peer that
// has left or a listener that ends the connection is seen between lines and the lines still
// waiting are dropped, unless the session still handles them (a peer's whole lines are its
// records: a unit that reports and closes, a terminal whose answer is lost). A peer that sends a
// line longer than the limit, more waiting lines than the limit or no whole line for too long is
// disconnected.
#include "connection_thread.h"

#include "access_decision.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include <cerrno>

#include <sys/socket.h>

namespace server {
namespace {

// Whether the peer has closed its end or reset the connection: seen in the socket itself,
// without waiting for the event loop, and without taking any byte the peer sent.
bool peerHasLeft(const QTcpSocket& socket)
{
    if (socket.state() != QAbstractSocket::ConnectedState)
        return true;
    char byte;
    const ssize_t n = ::recv(int(socket.socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

bool stopRequested()
{
    return QThread::currentThread()->isInterruptionRequested();
}

// One accepted connection on its thread, from its socket to its end.
class Connection final : public LineChannel {
public:
    Connection(const LineLimits& limits, std::function<void(const QString&)> queueOverflow)
        : limits_(limits), queueOverflow_(std::move(queueOverflow))
    {
    }

    void run(qintptr handle, const SessionFactory& factory);

    // LineChannel: the lines a session writes while it handles a line leave together when it is
    // done, when it asks whether the peer is still there, or whenever 64 KiB have gathered: a
    // reply of several lines never waits for the peer's acknowledgement of its first piece, which
    // a peer may delay by 40 ms. A peer that has gone shows at once.
    bool writeLine(const QByteArray& line) override
    {
        if (!queueOut(line + "\r\n"))
            return false;
        if (socket_.bytesToWrite() >= kGatheredBytes)
            socket_.flush();
        return !peerHasLeft(socket_);
    }
    void flush() override { socket_.flush(); }
    void disconnect() override { close(); }
    bool isConnected() override
    {
        socket_.flush();
        return !closing_ && !stopRequested() && !peerHasLeft(socket_);
    }

private:
    void close()
    {
        closing_ = true;
        loop_.quit();
    }
    void endOfLines();
    void peerGone();
    void readIn();
    bool frameLine();
    void handleNext();
    void handle(QByteArray line);
    static constexpr qint64 kGatheredBytes = 65536;
    bool queueOut(const QByteArray& bytes);
    void writeLines(const QList<QByteArray>& lines);
    void finish();

    const LineLimits& limits_;
    std::function<void(const QString&)> queueOverflow_;
    QTcpSocket socket_;
    QEventLoop loop_;
    QTimer idle_;
    QTimer next_; // the next waiting line, from the event loop
    std::unique_ptr<LineSession> session_;
    QString ip_;
    QByteArray buffer_;       // received bytes of the line not yet ended
    QList<QByteArray> queue_; // whole lines waiting for their turn
    qsizetype queuedBytes_ = 0;
    bool closing_ = false;
    bool keepsLeftLines_ = false; // the session handles the whole lines of a peer that has gone
    bool linesEnded_ = false;     // a line too long: the waiting ones are handled, then the end
    bool peerGone_ = false;       // the peer has closed: what it sent whole is handled, then the end
};

void Connection::run(qintptr handle, const SessionFactory& factory)
{
    if (!socket_.setSocketDescriptor(handle))
        return;
    // Reads come in slices no larger than one allowed line, so an endless line is seen early.
    socket_.setReadBufferSize(limits_.maxLineLength + 2);
    ip_ = peerIpText(socket_.peerAddress());
    try {
        session_ = factory(PeerInfo{ip_, QHostAddress(ip_).isLoopback()});
    } catch (...) {
        return;
    }
    session_->attach(this);
    keepsLeftLines_ = session_->handlesLeftLines();

    idle_.setSingleShot(true);
    // A peer that has not yet sent a whole line gets the shorter first-line time-out.
    idle_.setInterval(limits_.firstLineTimeoutMs > 0 ? qMin(limits_.firstLineTimeoutMs, limits_.idleTimeoutMs)
                                                     : limits_.idleTimeoutMs);
    QObject::connect(&idle_, &QTimer::timeout, [this] { close(); });
    QObject::connect(&socket_, &QTcpSocket::disconnected, [this] { peerGone(); });
    QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { readIn(); });
    next_.setSingleShot(true);
    next_.setInterval(0);
    QObject::connect(&next_, &QTimer::timeout, [this] { handleNext(); });

    try {
        const QByteArray hello = session_->greeting();
        if (!hello.isEmpty())
            writeLines({hello});
    } catch (...) {
        close();
    }
    idle_.start();
    // Closed by the greeting, or ended by the listener before the loop ran: no loop to run.
    if (!closing_ && !stopRequested())
        loop_.exec();
    finish();
}

// Takes what arrived while the waiting lines stay under one line's worth of bytes; the rest
// stays in the socket until they have had their turn, so one peer's memory stays bounded.
void Connection::readIn()
{
    while (!closing_ && !linesEnded_ && queuedBytes_ <= limits_.maxLineLength && socket_.bytesAvailable() > 0) {
        buffer_ += socket_.read(limits_.maxLineLength + 2);
        while (!closing_ && frameLine()) {
        }
    }
    if (!closing_ && !queue_.isEmpty() && !next_.isActive())
        next_.start();
}

// After a line too long nothing more is read: the lines before it are handled first when the
// session keeps them.
void Connection::endOfLines()
{
    linesEnded_ = true;
    buffer_.clear();
    if (!keepsLeftLines_ || queue_.isEmpty())
        close();
}

// The peer has closed: when the session keeps them, the whole lines it sent (also those still in
// the socket's buffer) are handled first; a line it left unended is dropped.
void Connection::peerGone()
{
    if (!keepsLeftLines_) {
        close();
        return;
    }
    peerGone_ = true;
    readIn();
    if (queue_.isEmpty())
        close();
}

// Moves the first whole line of the buffer to the queue; false when no line has ended yet. A
// line ends at LF only and a CR just before the LF is dropped: a CR elsewhere is part of the
// line (free text of a record may hold one).
bool Connection::frameLine()
{
    const qsizetype end = buffer_.indexOf('\n');
    const qsizetype length = end < 0 ? buffer_.size() : end;
    if (length > limits_.maxLineLength + 1) { // +1: the CR before LF
        endOfLines();
        return false;
    }
    if (end < 0)
        return false;
    QByteArray line = buffer_.left(end);
    buffer_.remove(0, end + 1);
    if (line.endsWith('\r'))
        line.chop(1);
    if (limits_.maxQueuedLines > 0 && queue_.size() >= limits_.maxQueuedLines) {
        queue_.clear();
        queueOverflow_(ip_);
        close();
        return false;
    }
    queuedBytes_ += line.size() + 1; // an empty line counts too
    queue_.append(std::move(line));
    // Only a whole line restarts the idle time: a peer trickling bytes that never end a line
    // is dropped when the time it had for its line runs out.
    idle_.setInterval(limits_.idleTimeoutMs);
    idle_.start();
    return true;
}

void Connection::handleNext()
{
    if (closing_ || queue_.isEmpty())
        return;
    if (stopRequested() || (!keepsLeftLines_ && peerHasLeft(socket_))) {
        close(); // what the peer left waiting is not done for no one
        return;
    }
    QByteArray line = queue_.takeFirst();
    queuedBytes_ -= line.size() + 1;
    handle(std::move(line));
    readIn(); // bytes left in the socket while the queue was full, and the next turn
    if ((linesEnded_ || peerGone_) && queue_.isEmpty())
        close();
}

bool Connection::queueOut(const QByteArray& bytes)
{
    return !stopRequested() && socket_.state() == QAbstractSocket::ConnectedState && socket_.write(bytes) >= 0;
}

// A reply leaves in one write, with what the session wrote before it while handling its line.
void Connection::writeLines(const QList<QByteArray>& lines)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    if (bytes.isEmpty() || queueOut(bytes))
        socket_.flush();
}

void Connection::handle(QByteArray line)
{
    LineReply reply;
    try {
        reply = session_->handleLine(line);
    } catch (...) {
        reply.close = true; // a line that cannot be handled ends the connection
    }
    writeLines(reply.lines);
    if (reply.close)
        close();
}

void Connection::finish()
{
    idle_.stop();
    next_.stop();
    QObject::disconnect(&socket_, nullptr, nullptr, nullptr);
    if (socket_.state() == QAbstractSocket::ConnectedState) {
        if (stopRequested()) {
            socket_.abort(); // the service is ending: nothing waits for a peer's reading
        } else {
            socket_.disconnectFromHost(); // writes what is pending, then closes
            if (socket_.state() != QAbstractSocket::UnconnectedState)
                socket_.waitForDisconnected(2000);
        }
    }
    try {
        session_->disconnected();
    } catch (...) {
    }
}

} // namespace

ConnectionThread::ConnectionThread(qintptr handle, LineListener& listener, SessionFactory factory,
                                   LineLimits limits, QObject* parent)
    : QThread(parent), handle_(handle), listener_(listener), factory_(std::move(factory)), limits_(limits)
{
}

void ConnectionThread::run()
{
    for (qintptr handle = handle_;;) {
        serve(handle);
        if (!listener_.connectionEnded(this, &handle))
            return;
    }
}

// A connection's own event loop ends it (the listener's QThread::quit() ends that loop too), so
// a parked thread starts each connection afresh.
void ConnectionThread::serve(qintptr handle)
{
    Connection connection(limits_, [this](const QString& ip) { listener_.queueOverflow(ip); });
    connection.run(handle, factory_);
}

} // namespace server
