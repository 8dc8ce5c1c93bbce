// Error list and transaction failure flag, process-wide like every other item of the
// library's state.
#include "error_log.h"

namespace dbu {

ErrorLog& ErrorLog::instance()
{
    static ErrorLog log;
    return log;
}

ErrorLog::ErrorLog() : current_(std::make_unique<QStringList>()) {}

// Swaps in an empty list under the lock. The old one is parked in retired_ rather than freed,
// because callers of list() hold a plain pointer to it.
void ErrorLog::reset()
{
    QMutexLocker lock(&mutex_);
    retired_.push_back(std::move(current_));
    current_ = std::make_unique<QStringList>();
}

QString ErrorLog::newest() const
{
    QMutexLocker lock(&mutex_);
    return current_->isEmpty() ? QString() : current_->last();
}

void ErrorLog::record(const QString& message)
{
    QMutexLocker lock(&mutex_);
    current_->append(message);
}

void ErrorLog::recordSqlFailure(const QString& message)
{
    // record() locks mutex_ itself and a QMutex is not recursive by default, so this call must
    // come before the lock below; the other order would deadlock.
    record(message);
    QMutexLocker lock(&mutex_);
    transactionFailed_ = true;
    lastSqlError_ = message;
}

void ErrorLog::clearTransactionState()
{
    QMutexLocker lock(&mutex_);
    transactionFailed_ = false;
    lastSqlError_.clear();
}

} // namespace dbu
