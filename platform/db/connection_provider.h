// Hands each thread its own connection for one connection text: Qt connections belong to the
// thread that opened them. A thread's connection opens on first use and closes when it ends.
#pragma once

#include <QString>
#include <QThreadStorage>

namespace db {

class Connection;

class ConnectionProvider {
public:
    explicit ConnectionProvider(const QString& connectionText);
    ~ConnectionProvider();

    // This thread's connection; check isOpen() and lastError() when opening may have failed
    // (the next call tries to open again).
    Connection& connection();
    QString connectionText() const { return text_; }

private:
    QString text_;
    QThreadStorage<Connection*> perThread_;
};

} // namespace db
