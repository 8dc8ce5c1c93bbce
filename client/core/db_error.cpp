// The client's database error.
#include "db_error.h"

namespace core {

DbError::DbError(const QString& message, const QStringList& statement)
    : std::runtime_error(message.toStdString()), message_(message), statement_(statement)
{
}

} // namespace core
