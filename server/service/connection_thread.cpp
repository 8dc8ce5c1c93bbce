// Reads arrive on this thread's event loop; complete lines go to the session one at a time, and
// a peer that sends a line longer than the limit or no whole line for too long is disconnected.
#include "connection_thread.h"

#include "access_decision.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

namespace server {
namespace {

// Where the first line of `buffer` ends (its LF, or a CR when that ends lines too), -1 if it
// has not ended yet.
qsizetype lineEnd(const QByteArray& buffer, bool crEndsLine)
{
    const qsizetype lf = buffer.indexOf('\n');
    if (!crEndsLine)
        return lf;
    const qsizetype cr = buffer.indexOf('\r');
    return cr < 0 || (lf >= 0 && lf < cr) ? lf : cr;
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

// One connection from its socket to its end. Its own event loop ends it (the listener's
// QThread::quit() ends that loop too), so a parked thread starts each connection afresh.
void ConnectionThread::serve(qintptr handle)
{
    QTcpSocket socket;
    if (!socket.setSocketDescriptor(handle))
        return;
    // Reads come in slices no larger than one allowed line, so an endless line is seen early.
    socket.setReadBufferSize(limits_.maxLineLength + 2);
    const QString ip = peerIpText(socket.peerAddress());
    const PeerInfo peer{ip, QHostAddress(ip).isLoopback()};
    std::unique_ptr<LineSession> session;
    try {
        session = factory_(peer);
    } catch (...) {
        return;
    }

    QEventLoop loop;
    bool closing = false;
    const auto closeConnection = [&] {
        closing = true;
        loop.quit();
    };
    const auto writeLines = [&](const QList<QByteArray>& lines) {
        for (const QByteArray& line : lines)
            socket.write(line + "\r\n");
    };

    class Channel : public LineChannel {
    public:
        Channel(QTcpSocket& socket, std::function<void()> close) : socket_(socket), close_(std::move(close)) {}
        bool writeLine(const QByteArray& line) override
        {
            return isConnected() && socket_.write(line + "\r\n") >= 0;
        }
        void disconnect() override { close_(); }
        bool isConnected() const override { return socket_.state() == QAbstractSocket::ConnectedState; }

    private:
        QTcpSocket& socket_;
        std::function<void()> close_;
    } channel(socket, closeConnection);
    session->attach(&channel);

    QTimer idle;
    idle.setSingleShot(true);
    // A peer that has not yet sent a whole line gets the shorter first-line time-out.
    idle.setInterval(limits_.firstLineTimeoutMs > 0 ? qMin(limits_.firstLineTimeoutMs, limits_.idleTimeoutMs)
                                                    : limits_.idleTimeoutMs);
    QObject::connect(&idle, &QTimer::timeout, closeConnection);
    QObject::connect(&socket, &QTcpSocket::disconnected, closeConnection);

    QByteArray buffer;
    bool lfAfterCr = false; // a line ended by CR: an LF that follows belongs to that end
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        buffer += socket.readAll();
        while (!closing) {
            if (lfAfterCr && !buffer.isEmpty()) {
                if (buffer.startsWith('\n'))
                    buffer.remove(0, 1);
                lfAfterCr = false;
            }
            const qsizetype lf = lineEnd(buffer, limits_.crEndsLine);
            const qsizetype length = lf < 0 ? buffer.size() : lf;
            if (length > limits_.maxLineLength + 1) { // +1: the CR before LF
                buffer.clear();
                closeConnection();
                return;
            }
            if (lf < 0)
                return;
            QByteArray line = buffer.left(lf);
            lfAfterCr = buffer.at(lf) == '\r';
            buffer.remove(0, lf + 1);
            // Only a whole line restarts the idle time: a peer trickling bytes that never end a
            // line is dropped when the time it had for its line runs out.
            idle.setInterval(limits_.idleTimeoutMs);
            idle.start();
            if (line.endsWith('\r'))
                line.chop(1);
            LineReply reply;
            try {
                reply = session->handleLine(line);
            } catch (...) {
                reply.close = true; // a line that cannot be handled ends the connection
            }
            writeLines(reply.lines);
            if (reply.close)
                closeConnection();
        }
    });

    try {
        const QByteArray hello = session->greeting();
        if (!hello.isEmpty())
            writeLines({hello});
    } catch (...) {
        closeConnection();
    }
    idle.start();
    if (!closing) // closed by the greeting: no loop to run
        loop.exec();

    idle.stop();
    QObject::disconnect(&socket, nullptr, nullptr, nullptr);
    if (socket.state() == QAbstractSocket::ConnectedState) {
        socket.disconnectFromHost(); // writes what is pending, then closes
        if (socket.state() != QAbstractSocket::UnconnectedState)
            socket.waitForDisconnected(2000);
    }
    try {
        session->disconnected();
    } catch (...) {
    }
}

} // namespace server
