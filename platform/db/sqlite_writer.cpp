// The writers by connection text, each kept while a pool or a unit holds it; a unit's turn is a
// timed mutex, so that a writer stuck at the file does not hold the others past their time-out.
// A commit group is the writer's open transaction between units: only the turn's holder touches
// it, and its members wait on `ends` for its outcome. Jobs queue for the writer's own thread,
// which takes the turn for a group of them.
#include "db/sqlite_writer.h"

#include "db/connection.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <pthread.h>

namespace db {

struct CommitGroup {
    int units = 0;
    std::chrono::steady_clock::time_point begun = std::chrono::steady_clock::now();
    bool ended = false; // read and set under the writer's `ends`
    bool committed = false;
    QString error;
};

// A job queued for the writer's thread, shared by the session that waits for it and the writer
// while it answers. It leaves the queue under the writer's `jobsMutex` (taken up: Running;
// withdrawn by its session); it is answered under its own `mutex`, which the session waits on.
struct QueuedJob {
    enum class State { Queued, Running, Done, Refused };

    QueuedJob(const WriterJob& j, std::chrono::milliseconds t) : job(j), timeout(t) {}

    const WriterJob& job;
    const std::chrono::milliseconds timeout; // the session connection's command time-out
    std::atomic<State> state{State::Queued};
    bool committed = false;
    QString error;
    std::exception_ptr thrown;
    std::mutex mutex;
    std::condition_variable changed;
    // The members of its commit group that this job's session answers once it is answered: the
    // writer answers one member of a group, and the wake-ups spread from there.
    std::vector<std::shared_ptr<QueuedJob>> answers;
};
using JobPointer = std::shared_ptr<QueuedJob>;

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
    std::mutex jobsMutex;
    std::condition_variable jobsArrived;
    std::deque<JobPointer> jobs;
    bool stopping = false;
    std::thread jobThread; // started by the first job, ended with the writer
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

// Opens the writer's connection, if not yet open. Its savepoints keep the pages they would restore
// in memory, emptied as each is released; in a temporary file they would grow through the whole
// shared transaction, a write a page.
bool writerOpen(SqliteWriter& writer)
{
    Connection& w = writer.connection;
    return w.isOpen() || (w.open(writer.text) && w.exec(QStringLiteral("PRAGMA temp_store=MEMORY")));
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
    if (!writerOpen(*writer)) {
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

namespace {

// Runs the job in the unit just begun on `c` (a transaction or a savepoint) and ends that unit,
// its writes kept or taken back; false with *error when they could not be kept. An exception from
// the job comes out after the unit is rolled back.
bool runUnit(Connection& c, const WriterJob& job, QString* error)
{
    const int depth = c.transactionDepth();
    const auto takeBack = [&] {
        while (c.transactionDepth() >= depth)
            c.rollback();
    };
    JobWrites writes = JobWrites::TakeBack;
    try {
        writes = job(c);
    } catch (...) {
        takeBack();
        throw;
    }
    while (c.transactionDepth() > depth) // left open inside: nothing of it stays
        c.rollback();
    if (writes == JobWrites::TakeBack) {
        takeBack();
        return true;
    }
    if (c.commit())
        return true;
    *error = c.lastError();
    return false;
}

bool runOnConnection(Connection& c, const WriterJob& job, QString* error)
{
    if (!c.begin()) {
        *error = c.lastError();
        return false;
    }
    return runUnit(c, job, error);
}

// Tells the job's session how it ended.
void answerJob(QueuedJob& job, QueuedJob::State state, bool committed, const QString& error,
               std::exception_ptr thrown = nullptr)
{
    {
        const std::lock_guard<std::mutex> hold(job.mutex);
        job.state = state;
        job.committed = committed;
        job.error = error;
        job.thrown = std::move(thrown);
    }
    job.changed.notify_one();
}

// Answers the members of a group that ended: the writer wakes the first, each member woken wakes
// two more, so that the writer does not wait for every wake-up (each may hand its CPU to the
// thread it wakes). The outcome is set in each before any is woken.
void answerGroup(const std::vector<JobPointer>& members, bool committed, const QString& error)
{
    for (size_t i = 0; i < members.size(); ++i) {
        QueuedJob& member = *members[i];
        member.committed = committed;
        member.error = error;
        for (size_t child = 2 * i + 1; child <= 2 * i + 2 && child < members.size(); ++child)
            member.answers.push_back(members[child]);
    }
    if (!members.empty())
        answerJob(*members.front(), QueuedJob::State::Done, committed, error);
}

JobPointer nextJob(SqliteWriter& writer)
{
    const std::lock_guard<std::mutex> hold(writer.jobsMutex);
    if (writer.jobs.empty())
        return nullptr;
    JobPointer job = std::move(writer.jobs.front());
    writer.jobs.pop_front();
    job->state = QueuedJob::State::Running;
    --writer.queued;
    return job;
}

// Every job still queued ends as `state`: refused, its session runs it on its own connection, or
// failed with `error`.
void endQueuedJobs(SqliteWriter& writer, QueuedJob::State state, const QString& error)
{
    while (const JobPointer job = nextJob(writer))
        answerJob(*job, state, false, error);
}

// The writer's connection in a group that takes the next job; the turn is held.
bool groupOpen(SqliteWriter& writer, std::chrono::milliseconds timeout, QString* error)
{
    Connection& w = writer.connection;
    if (!writerOpen(writer))
        return false;
    w.setCommandTimeout(timeout);
    if (writer.group && !groupTakesMore(writer))
        endGroup(writer);
    if (writer.group) {
        w.continueOnThisThread();
        return true;
    }
    if (!w.begin()) {
        *error = w.lastError();
        return false;
    }
    writer.group = std::make_shared<CommitGroup>();
    return true;
}

// Runs one job in its savepoint of the group; one that failed is answered at once, true for one
// that waits for the group's commit.
bool runGroupMember(SqliteWriter& writer, QueuedJob& job)
{
    Connection& w = writer.connection;
    w.setCommandTimeout(job.timeout);
    ++writer.group->units;
    QString error;
    try {
        if (w.savepoint() ? runUnit(w, job.job, &error) : (error = w.lastError(), false))
            return true;
        answerJob(job, QueuedJob::State::Done, false, error);
    } catch (...) {
        answerJob(job, QueuedJob::State::Done, false, QString(), std::current_exception());
    }
    return false;
}

// The time-out of the first job queued, none when no job is.
std::optional<std::chrono::milliseconds> firstJobTimeout(SqliteWriter& writer)
{
    const std::lock_guard<std::mutex> hold(writer.jobsMutex);
    if (writer.jobs.empty())
        return std::nullopt;
    return writer.jobs.front()->timeout;
}

// Takes the turn and runs the queued jobs in one group, each in its savepoint, until none is
// queued or the group takes no more; then commits and answers them.
void runJobGroup(SqliteWriter& writer)
{
    writer.turn.lock();
    QString error;
    if (const auto timeout = firstJobTimeout(writer); timeout && groupOpen(writer, *timeout, &error)) {
        std::vector<JobPointer> members;
        const std::shared_ptr<CommitGroup> group = writer.group;
        while (JobPointer job = nextJob(writer)) {
            if (runGroupMember(writer, *job))
                members.push_back(std::move(job));
            if (!groupTakesMore(writer))
                break;
        }
        endGroup(writer);
        answerGroup(members, group->committed, group->error);
    } else if (timeout) {
        endQueuedJobs(writer, error.isEmpty() ? QueuedJob::State::Refused : QueuedJob::State::Done, error);
    }
    writer.turn.unlock();
}

void runJobs(SqliteWriter* writer)
{
    pthread_setname_np(pthread_self(), "sqlite-writer"); // named in a profile or a debugger
    std::unique_lock<std::mutex> hold(writer->jobsMutex);
    for (;;) {
        writer->jobsArrived.wait(hold, [writer] { return writer->stopping || !writer->jobs.empty(); });
        if (writer->jobs.empty())
            return;
        hold.unlock();
        runJobGroup(*writer);
        hold.lock();
    }
}

// Queues the job for the writer's thread and waits until it is answered: false when it was not
// run there (refused, or still queued after its time-out).
bool awaitJob(SqliteWriter& writer, const JobPointer& job)
{
    {
        const std::lock_guard<std::mutex> hold(writer.jobsMutex);
        if (!writer.jobThread.joinable())
            writer.jobThread = std::thread(runJobs, &writer);
        writer.jobs.push_back(job);
        ++writer.queued;
    }
    writer.jobsArrived.notify_one();
    using State = QueuedJob::State;
    std::unique_lock<std::mutex> hold(job->mutex);
    if (job->timeout.count() > 0
        && !job->changed.wait_for(hold, job->timeout, [&job] { return job->state != State::Queued; })) {
        const std::lock_guard<std::mutex> queue(writer.jobsMutex);
        if (job->state == State::Queued) {
            writer.jobs.erase(std::find(writer.jobs.begin(), writer.jobs.end(), job));
            --writer.queued;
            return false;
        }
    }
    job->changed.wait(hold, [&job] { return job->state == State::Done || job->state == State::Refused; });
    hold.unlock();
    for (const JobPointer& member : job->answers)
        answerJob(*member, State::Done, member->committed, member->error);
    return job->state == State::Done;
}

// The writer a unit on `connection` would take, without taking its turn.
std::shared_ptr<SqliteWriter> writerFor(Connection& connection)
{
    if (connection.engine() != Engine::Sqlite || connection.inTransaction())
        return nullptr;
    std::shared_ptr<SqliteWriter> writer = findWriter(connection.connectionText());
    return writer && &writer->connection != &connection ? writer : nullptr;
}

} // namespace

SqliteWriter::~SqliteWriter()
{
    {
        const std::lock_guard<std::mutex> hold(registryMutex());
        const auto it = registry().constFind(text);
        if (it != registry().cend() && it->expired())
            registry().erase(it);
    }
    {
        const std::lock_guard<std::mutex> hold(jobsMutex);
        stopping = true;
    }
    jobsArrived.notify_all();
    if (jobThread.joinable())
        jobThread.join();
}

bool runWriterJob(Connection& connection, const WriterJob& job, QString* error)
{
    if (const std::shared_ptr<SqliteWriter> writer = writerFor(connection)) {
        const JobPointer queued = std::make_shared<QueuedJob>(job, connection.commandTimeout());
        if (awaitJob(*writer, queued)) {
            if (queued->thrown)
                std::rethrow_exception(queued->thrown);
            if (!queued->committed)
                *error = queued->error;
            return queued->committed;
        }
    }
    return runOnConnection(connection, job, error);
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
