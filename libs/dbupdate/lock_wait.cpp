// The session's lock_timeout setting is read and set through set_config, so its value travels
// as a bound parameter and comes back as the server showed it.
#include "lock_wait.h"

#include "db/connection.h"

namespace dbupdate {

// On PostgreSQL this reads the old setting, sets the new one and remembers the old only if that
// worked, so a non-empty before_ means there is something to restore.
LockWaitScope::LockWaitScope(db::Connection& connection, std::chrono::milliseconds wait) : connection_(connection)
{
    if (connection_.engine() != db::Engine::Postgres)
        return;
    // The server's own text, such as "0" for no limit or "5s", is kept unparsed because set_config
    // accepts the same form back.
    const QString before = connection_.scalar(QStringLiteral("SELECT current_setting('lock_timeout')")).toString();
    if (before.isEmpty())
        return;
    // The false makes the setting last for the session, not just the current transaction. A bare
    // number counts as milliseconds; a negative wait becomes 0, which PostgreSQL takes as no
    // limit.
    if (connection_.exec(QStringLiteral("SELECT set_config('lock_timeout', ?, false)"),
                         {QString::number(std::max<qint64>(wait.count(), 0))}))
        before_ = before;
}

LockWaitScope::~LockWaitScope()
{
    if (!before_.isEmpty() && connection_.isOpen())
        connection_.exec(QStringLiteral("SELECT set_config('lock_timeout', ?, false)"), {before_});
}

bool heldByOthers(db::Connection& connection, const QString& table)
{
    if (connection.engine() != db::Engine::Postgres)
        return false;
    // to_regclass gives NULL for an unknown table, so the count is then 0. The name is lowered
    // because PostgreSQL folds unquoted names to lower case.
    return connection
               .scalar(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE relation = to_regclass(CAST(? AS text))"
                                      " AND pid <> pg_backend_pid()"),
                       {table.toLower()}, 0)
               .toLongLong()
        > 0;
}

QString tableInUseMessage(const QString& table)
{
    return QStringLiteral("%1 tablosu başka bir bağlantı tarafından kullanılıyor; "
                          "istemciler kapatıldıktan sonra güncellemeyi tekrarlayın")
        .arg(table);
}

} // namespace dbupdate
