// A worker takes up the waiting lines one after another; a line that no worker took within the
// pool's wait is taken back by its session, as a lease that timed out.
#include "record_workers.h"

#include "db/connection.h"
#include "db/connection_provider.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

namespace server {

bool HeldPeer::writeLine(const char* bytes)
{
    lines_ << QByteArray(bytes ? bytes : "");
    return true;
}

void HeldPeer::disconnect() { disconnects_ << lines_.size(); }

void HeldPeer::replay(tcpext::Peer& peer) const
{
    if (refused_)
        peer.lineRefused();
    qsizetype next = 0;
    for (const qsizetype before : disconnects_) {
        for (; next < before; ++next)
            peer.writeLine(lines_.at(next).constData());
        peer.disconnect();
    }
    for (; next < lines_.size(); ++next)
        peer.writeLine(lines_.at(next).constData());
}

struct RecordWorkers::Job {
    const QByteArray& line;
    tcpext::Peer& peer;
    Outcome outcome;
    bool taken = false, done = false;
    QWaitCondition finished;
};

RecordWorkers::RecordWorkers(VELT_TCPEXT_CommandFunction command, db::ConnectionProvider& database,
                             std::chrono::milliseconds wait)
    : command_(command), database_(database), wait_(wait)
{
    const int count = std::max(1, database.maxConnections());
    threads_.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        threads_.emplace_back([this] { work(); });
}

RecordWorkers::~RecordWorkers()
{
    {
        QMutexLocker lock(&mutex_);
        ending_ = true;
    }
    queued_.wakeAll();
    for (std::thread& t : threads_)
        t.join();
}

RecordWorkers::Outcome RecordWorkers::run(const QByteArray& line, tcpext::Peer& peer)
{
    Job job{line, peer, {}, false, false, {}};
    QMutexLocker lock(&mutex_);
    queue_.push_back(&job);
    queued_.wakeOne();
    // The wait ends early when this thread is asked to end (a service that stops), as a lease's.
    const QDeadlineTimer deadline(wait_);
    // As a lease fails only when every connection stayed in use, a line is taken back only when
    // every worker is busy: one that is idle takes it up however short the wait.
    while (!job.taken) {
        if ((deadline.hasExpired() && idle_ == 0) || QThread::currentThread()->isInterruptionRequested()) {
            queue_.erase(std::find(queue_.begin(), queue_.end(), &job));
            return {};
        }
        job.finished.wait(&mutex_, QDeadlineTimer(std::clamp<qint64>(deadline.remainingTime(), 1, 50)));
    }
    while (!job.done) // a line taken up is finished: the statements' own time-outs bound it
        job.finished.wait(&mutex_);
    return job.outcome;
}

QByteArray runLeased(VELT_TCPEXT_CommandFunction command, db::ConnectionProvider* database, bool lease,
                     const QByteArray& line, tcpext::Peer& peer)
{
    const db::ConnectionProvider::Lease leased = database && lease ? database->lease() : db::ConnectionProvider::Lease();
    db::Connection unavailable;
    db::Connection* connection = !database ? nullptr : leased.connection() ? leased.connection() : &unavailable;
    const char* result = command(line.constData(), connection, &peer);
    return result ? QByteArray(result) : QByteArray();
}

// A lease for each line, as a session's own: its end rolls back a unit the line left open, which
// the next line would else run inside, and the next one opens again a connection that failed.
// With as many workers as the pool's connections a lease never waits for one.
void RecordWorkers::runJob(Job& job)
{
    job.outcome.served = true;
    try {
        job.outcome.result = runLeased(command_, &database_, true, job.line, job.peer);
    } catch (...) {
        job.outcome.failed = true;
    }
}

void RecordWorkers::work()
{
    QMutexLocker lock(&mutex_);
    for (;;) {
        while (queue_.empty() && !ending_) {
            ++idle_;
            queued_.wait(&mutex_);
            --idle_;
        }
        if (ending_)
            return;
        Job* job = queue_.front();
        queue_.pop_front();
        job->taken = true;
        lock.unlock();
        runJob(*job);
        lock.relock();
        job->done = true;
        job->finished.wakeOne();
    }
}

} // namespace server
