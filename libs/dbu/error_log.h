// The library's error list and SQL failure state: every failed statement and every refused
// conversion adds its message; failed statements also mark the running transaction.
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace dbu {

class ErrorLog {
public:
    static ErrorLog& instance();

    // The current list; it stays the library's. A list handed out before a reset keeps the
    // entries it had and gets no more.
    QStringList* list() { return current_.get(); }
    void reset();
    QString newest() const;

    // A refused call (bad number, missing field, unreadable file): recorded, nothing else.
    void record(const QString& message);
    // A failed SQL statement: recorded, and the transaction marked failed with this message.
    void recordSqlFailure(const QString& message);

    bool transactionFailed() const { return transactionFailed_; }
    QString lastSqlError() const { return lastSqlError_; }
    void clearTransactionState();

private:
    ErrorLog();
    mutable QMutex mutex_; // refused conversions may be recorded from connection threads
    std::unique_ptr<QStringList> current_;
    std::vector<std::unique_ptr<QStringList>> retired_;
    bool transactionFailed_ = false;
    QString lastSqlError_;
};

} // namespace dbu
