// Hands each thread its own connection for one connection text: Qt connections belong to the
// thread that opened them. A thread's connection opens on first use and closes when the thread
// ends or when the provider is destroyed, whichever comes first.
#pragma once

#include <QMutex>
#include <QString>

#include <memory>
#include <vector>

namespace db {

class Connection;

class ConnectionProvider {
public:
    explicit ConnectionProvider(const QString& connectionText);
    // Closes the connections of the threads still alive; none of them may be using its
    // connection any more (an extension's threads are done with it when its stop returns).
    ~ConnectionProvider();
    ConnectionProvider(const ConnectionProvider&) = delete;
    ConnectionProvider& operator=(const ConnectionProvider&) = delete;

    // This thread's connection; check isOpen() and lastError() when opening may have failed
    // (the next call tries to open again).
    Connection& connection();
    QString connectionText() const { return text_; }

    struct Slot; // one thread's connection, shared by that thread and the provider

private:
    QString text_;
    QMutex mutex_;
    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace db
