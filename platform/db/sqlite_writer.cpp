// The writers by connection text, each kept while a pool or a unit holds it; a unit's turn is a
// timed mutex, so that a writer stuck at the file does not hold the others past their time-out.
// A commit group is the writer's open transaction between units: only the turn's holder touches
// it, and its members wait on `ends` for its outcome.
#include "db/sqlite_writer.h"

#include "db/connection.h"

#include <QHash>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace db {

struct CommitGroup {
    int units = 0;
    std::chrono::steady_clock::time_point begun = std::chrono::steady_clock::now();
    bool ended = false; // read and set under the writer's `ends`
    bool committed = false;
    QString error;
};

class SqliteWriter {
public:
    explicit SqliteWriter(const QString& connectionText) : text(connectionText) {}
    ~SqliteWriter();

    const QString text;
    std::timed_mutex turn;
    std::atomic<int> queued{0};         // units waiting for the turn
    Connection connection;              // opened by the first unit, closed with the writer
    std::shared_ptr<CommitGroup> group; // the transaction units share, open on the connection
    std::mutex ends;
    std::condition_variable ended;
};

namespace {

constexpr int kGroupUnits = 16;
std::atomic<long long> groupAgeMs{10};
// A member waiting this long for its group's end with the turn free commits the group itself
// (the unit it was handed to gave up waiting for the turn).
constexpr std::chrono::milliseconds kTakeOver{20};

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

// The writer of `connection`'s file, its turn taken and its connection open; null when the unit
// stays on `connection`.
std::shared_ptr<SqliteWriter> takeWriter(Connection& connection)
{
    if (connection.engine() != Engine::Sqlite || connection.inTransaction())
        return nullptr;
    std::shared_ptr<SqliteWriter> writer = findWriter(connection.connectionText());
    // The writer's own unit (a lease given the writer) already holds the turn.
    if (!writer || &writer->connection == &connection)
        return nullptr;
    ++writer->queued;
    const bool mine = takeTurn(writer->turn, connection.commandTimeout());
    --writer->queued;
    if (!mine)
        return nullptr;
    Connection& w = writer->connection;
    if (!w.isOpen() && !w.open(writer->text)) {
        writer->turn.unlock();
        return nullptr;
    }
    w.setCommandTimeout(connection.commandTimeout());
    return writer;
}

// Commits the writer's open group, if any, and tells its members; the turn is held.
void endGroup(SqliteWriter& writer)
{
    if (!writer.group)
        return;
    const std::shared_ptr<CommitGroup> group = std::move(writer.group);
    writer.connection.continueOnThisThread();
    const bool committed = writer.connection.commit();
    const QString error = committed ? QString() : writer.connection.lastError();
    {
        const std::lock_guard<std::mutex> hold(writer.ends);
        group->committed = committed;
        group->error = error;
        group->ended = true;
    }
    writer.ended.notify_all();
}

bool groupTakesMore(const SqliteWriter& writer)
{
    const CommitGroup& g = *writer.group;
    return !writer.connection.doomed() && g.units < kGroupUnits
           && std::chrono::steady_clock::now() - g.begun < std::chrono::milliseconds(groupAgeMs.load(std::memory_order_relaxed));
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

void setCommitGroupAge(std::chrono::milliseconds age) { groupAgeMs.store(age.count(), std::memory_order_relaxed); }

int unitsWaitingForWriter(const QString& connectionText)
{
    const std::shared_ptr<SqliteWriter> writer = findWriter(connectionText);
    return writer ? writer->queued.load() : 0;
}

WriterLease::WriterLease(Connection& connection) : connection_(&connection)
{
    writer_ = takeWriter(connection);
    if (!writer_)
        return;
    endGroup(*writer_);
    connection_ = &writer_->connection;
}

WriterLease::~WriterLease()
{
    if (!writer_)
        return;
    while (connection_->inTransaction() && connection_->rollback()) {
    }
    writer_->turn.unlock();
}

WriterUnit::WriterUnit(Connection& connection) : writer_(takeWriter(connection)), connection_(&connection)
{
    if (writer_) {
        connection_ = &writer_->connection;
        if (writer_->group && !groupTakesMore(*writer_))
            endGroup(*writer_);
        if (writer_->group)
            connection_->continueOnThisThread();
        else if (connection_->begin())
            writer_->group = std::make_shared<CommitGroup>();
        if (writer_->group) {
            group_ = writer_->group;
            ++group_->units;
            started_ = connection_->savepoint();
        }
    } else {
        started_ = connection_->begin();
    }
    open_ = started_;
    depth_ = connection_->transactionDepth();
    if (!started_) {
        error_ = connection_->lastError();
        if (writer_)
            leave(false);
    }
}

WriterUnit::~WriterUnit()
{
    if (open_)
        takeBack();
    if (writer_ && !left_)
        leave(false);
}

// Rolls back the unit's level and whatever it left open inside it.
void WriterUnit::takeBack()
{
    open_ = false;
    while (connection_->transactionDepth() >= depth_)
        connection_->rollback();
}

void WriterUnit::rollback()
{
    if (open_)
        takeBack();
}

bool WriterUnit::commit()
{
    if (left_ || !started_)
        return false;
    bool own = true;
    if (open_) {
        open_ = false;
        while (connection_->transactionDepth() > depth_) // left open inside: nothing of it stays
            connection_->rollback();
        own = connection_->commit();
        if (!own)
            error_ = connection_->lastError();
    }
    if (!writer_)
        return own;
    return leave(own) && own;
}

// Hands the writer on with the group open while units are queued for it and the group takes
// more, else commits the group; then waits for the group's end when asked.
bool WriterUnit::leave(bool awaitCommit)
{
    left_ = true;
    SqliteWriter& writer = *writer_;
    if (writer.group && (writer.queued.load() == 0 || !groupTakesMore(writer)))
        endGroup(writer);
    writer.turn.unlock();
    return awaitCommit && group_ && awaitGroup();
}

bool WriterUnit::awaitGroup()
{
    SqliteWriter& writer = *writer_;
    std::unique_lock<std::mutex> hold(writer.ends);
    while (!group_->ended) {
        if (writer.ended.wait_for(hold, kTakeOver) == std::cv_status::no_timeout || group_->ended)
            continue;
        hold.unlock();
        if (writer.turn.try_lock()) {
            if (writer.group == group_)
                endGroup(writer);
            writer.turn.unlock();
        }
        hold.lock();
    }
    if (!group_->committed)
        error_ = group_->error;
    return group_->committed;
}

} // namespace db
