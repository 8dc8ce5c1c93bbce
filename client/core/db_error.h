// The error a failed statement of the client's data modules raises to its caller: the
// database's message and the statement as the field lists spell it (for the SQL error window).
#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace core {

class DbError : public std::runtime_error {
public:
    DbError(const QString& message, const QStringList& statement);
    QString message() const { return message_; }
    QStringList statement() const { return statement_; }

private:
    QString message_;
    QStringList statement_;
};

} // namespace core
