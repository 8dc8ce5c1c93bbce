// The writers by connection text, each kept while a pool or a unit holds it; a unit's turn is a
// timed mutex, so that a writer stuck at the file does not hold the others past their time-out.
#include "db/sqlite_writer.h"

#include "db/connection.h"

#include <QHash>

#include <mutex>

namespace db {

class SqliteWriter {
public:
    explicit SqliteWriter(const QString& connectionText) : text(connectionText) {}
    ~SqliteWriter();

    const QString text;
    std::timed_mutex turn;
    Connection connection; // opened by the first unit, closed with the writer
};

namespace {

std::mutex& registryMutex()
{
    static std::mutex m;
    return m;
}

QHash<QString, std::weak_ptr<SqliteWriter>>& registry()
{
    static QHash<QString, std::weak_ptr<SqliteWriter>> writers;
    return writers;
}

std::shared_ptr<SqliteWriter> findWriter(const QString& connectionText)
{
    const std::lock_guard<std::mutex> hold(registryMutex());
    return registry().value(connectionText).lock();
}

bool takeTurn(std::timed_mutex& turn, std::chrono::milliseconds limit)
{
    if (limit.count() > 0)
        return turn.try_lock_for(limit);
    turn.lock();
    return true;
}

} // namespace

SqliteWriter::~SqliteWriter()
{
    const std::lock_guard<std::mutex> hold(registryMutex());
    const auto it = registry().constFind(text);
    if (it != registry().cend() && it->expired())
        registry().erase(it);
}

std::shared_ptr<SqliteWriter> keepSqliteWriter(const QString& connectionText)
{
    if (ConnectionText::parse(connectionText).engine() != Engine::Sqlite)
        return nullptr;
    const std::lock_guard<std::mutex> hold(registryMutex());
    std::weak_ptr<SqliteWriter>& entry = registry()[connectionText];
    std::shared_ptr<SqliteWriter> writer = entry.lock();
    if (!writer) {
        writer = std::make_shared<SqliteWriter>(connectionText);
        entry = writer;
    }
    return writer;
}

WriterLease::WriterLease(Connection& connection) : connection_(&connection)
{
    if (connection.engine() != Engine::Sqlite || connection.inTransaction())
        return;
    std::shared_ptr<SqliteWriter> writer = findWriter(connection.connectionText());
    // The writer's own unit (a lease given the writer) already holds the turn.
    if (!writer || &writer->connection == &connection || !takeTurn(writer->turn, connection.commandTimeout()))
        return;
    Connection& w = writer->connection;
    if (!w.isOpen() && !w.open(writer->text)) {
        writer->turn.unlock();
        return;
    }
    w.setCommandTimeout(connection.commandTimeout());
    connection_ = &w;
    writer_ = std::move(writer);
}

WriterLease::~WriterLease()
{
    if (!writer_)
        return;
    while (connection_->inTransaction() && connection_->rollback()) {
    }
    writer_->turn.unlock();
}

} // namespace db
