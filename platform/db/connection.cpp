// The common connection over Qt SQL: opening by engine, running statements through the
// engine's own path (connection_sqlite.cpp, connection_postgres.cpp) and nested transactions;
// inserts are in connection_insert.cpp. Statements with parameters are prepared once per
// connection and reused; results are read whole into datasets at once, so no open cursor holds
// a lock.
#include "db/connection.h"

#include "db/connection_parts.h"
#include "db/dialect.h"
#include "db/pg_statement.h"
#include "db/row_reader.h"
#include "db/sql_script.h"
#include "db/sqlite_statement.h"
#include "db/sqlite_time_limit.h"
#include "db/sqlite_write_lock.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace db {

Connection::StatementCache::StatementCache() = default;
Connection::StatementCache::~StatementCache() = default;

namespace {

QString uniqueConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("velt_db_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

} // namespace

QString errorText(const QSqlError& e)
{
    QString t = e.databaseText().trimmed();
    if (t.isEmpty())
        t = e.text().trimmed();
    return t;
}

namespace {

bool isSchemaChange(const QString& sql)
{
    const QString head = sql.trimmed().left(8).toUpper();
    return head.startsWith(QStringLiteral("CREATE")) || head.startsWith(QStringLiteral("ALTER"))
        || head.startsWith(QStringLiteral("DROP"));
}

} // namespace

Connection::Connection() : cache_(std::make_unique<StatementCache>()) {}

Connection::~Connection() { close(); }

const Dialect& Connection::dialect() const { return Dialect::forEngine(engine_); }

bool Connection::fail(const QString& message)
{
    lastError_ = message;
    return false;
}

bool Connection::open(const QString& connectionText)
{
    close();
    text_ = connectionText;
    const ConnectionText text = ConnectionText::parse(connectionText);
    engine_ = text.engine();
    databaseName_ = text.database();
    if (engine_ == Engine::None)
        return fail(QStringLiteral("Bilinmeyen veritabanı sağlayıcısı: '%1'").arg(text.provider()));
    const QString driver = engine_ == Engine::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
    if (!QSqlDatabase::isDriverAvailable(driver))
        return fail(QStringLiteral("Veritabanı sürücüsü yüklü değil: %1").arg(driver));
    name_ = uniqueConnectionName();
    db_ = QSqlDatabase::addDatabase(driver, name_);
    const bool ok = engine_ == Engine::Sqlite ? openSqlite(text) : openPostgres(text);
    if (!ok) {
        const QString keep = lastError_;
        close();
        lastError_ = keep;
    }
    return ok;
}


void Connection::close()
{
    if (cache_)
        cache_->postgres.reset(); // the server frees its statements with the connection
    forgetStatements();
    if (cache_)
        cache_->sqlite.reset();
    if (!name_.isEmpty()) {
        if (db_.isOpen() && depth_ > 0) {
            QSqlQuery q(db_);
            q.exec(QStringLiteral("ROLLBACK"));
        }
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        name_.clear();
    }
    releaseWriteLock();
    writeLock_ = nullptr;
    depth_ = 0;
    savepoints_.clear();
    rollbackOnly_ = false;
}

bool Connection::isOpen() const { return !name_.isEmpty() && db_.isOpen(); }

void Connection::forgetStatements()
{
    if (!cache_)
        return;
    if (cache_->postgres)
        cache_->postgres->clear();
    cache_->inserts.clear();
    for (auto& r : cache_->recentInserts)
        r = {};
    cache_->rowidKeys.clear();
    cache_->lastRowidKey = {};
    if (cache_->sqlite)
        cache_->sqlite->clear();
}

bool Connection::run(const QString& sql, const QVariantList& params, Dataset* out, bool timed, qint64* firstInteger)
{
    rowsAffected_ = 0;
    lockTimedOut_ = false;
    if (!isOpen())
        return fail(QStringLiteral("Veritabanı bağlantısı açık değil"));
    // SQLite ends a transaction by itself when a statement in it is interrupted: what follows
    // would be written on its own, outside the save that failed.
    if (engineTransactionLost())
        return fail(QStringLiteral("İşlem geri alındı: ") + rollbackReason_);
    QString error;
    if (!runOnEngine(sql, params, out, timed, &error, firstInteger)) {
        doom(error);
        return fail(error);
    }
    if (params.isEmpty() && isSchemaChange(sql))
        forgetStatements();
    lastError_.clear();
    return true;
}

// The statement on the engine's own path, bounded by the command time-out when `timed`.
bool Connection::runOnEngine(const QString& sql, const QVariantList& params, Dataset* out, bool timed, QString* error,
                             qint64* firstInteger)
{
    if (engine_ == Engine::Sqlite) {
        SqliteTimeLimit& limit = cache_->sqlite->timeLimit();
        const bool armed = timed && limit.arm(commandTimeout_);
        const bool ok = cache_->sqlite->run(sql, params, out, &rowsAffected_, error); // normalizes as it binds
        if (armed)
            limit.disarm();
        if (!ok && timed && limit.expired())
            *error = timeoutMessage(commandTimeout_);
        return ok;
    }
    if (timed && !cache_->postgres->useTimeout(commandTimeout_, error))
        return false;
    const bool ok = cache_->postgres->run(sql, params, depth_ == 0, out, &rowsAffected_, error, // normalizes as it binds
                                          firstInteger);
    if (!ok && cache_->postgres->timedOut())
        *error = timeoutMessage(commandTimeout_);
    lockTimedOut_ = !ok && cache_->postgres->lockTimedOut();
    return ok;
}

// A statement failed: the open transaction can only roll back now, for that first reason.
void Connection::doom(const QString& reason)
{
    if (depth_ > 0 && !rollbackOnly_) {
        rollbackOnly_ = true;
        rollbackReason_ = reason;
    }
}

bool Connection::engineTransactionLost() const
{
    return depth_ > 0 && rollbackOnly_ && engine_ == Engine::Sqlite && !cache_->sqlite->inTransaction();
}

bool Connection::exec(const QString& sql, const QVariantList& params) { return run(sql, params, nullptr); }

bool Connection::execScript(const QString& script)
{
    for (const QString& statement : splitSqlScript(script))
        if (!exec(statement))
            return false;
    return true;
}

bool Connection::query(const QString& sql, Dataset& out, const QVariantList& params)
{
    if (run(sql, params, &out))
        return true;
    out = Dataset();
    return false;
}

Dataset Connection::query(const QString& sql, const QVariantList& params)
{
    Dataset out;
    query(sql, out, params);
    return out;
}


bool DatasetRowReader::read(int maxRows, QVector<Dataset::Row>* rows, QString*)
{
    const QVector<Dataset::Row>& all = rows_.allRows();
    for (int n = 0; n < maxRows && next_ < all.size(); ++n)
        rows->append(all.at(next_++));
    return true;
}

std::unique_ptr<RowReader> Connection::openRows(const QString& sql)
{
    if (!isOpen()) {
        fail(QStringLiteral("Veritabanı bağlantısı açık değil"));
        return nullptr;
    }
    if (splitSqlScript(sql).size() > 1) {
        Dataset whole;
        if (!query(sql, whole))
            return nullptr;
        return std::make_unique<DatasetRowReader>(std::move(whole));
    }
    QString error;
    std::unique_ptr<RowReader> reader;
    if (engineTransactionLost()) {
        error = QStringLiteral("İşlem geri alındı: ") + rollbackReason_;
    } else if (engine_ == Engine::Sqlite) {
        reader = cache_->sqlite->reader(sql, commandTimeout_, &error);
    } else if (cache_->postgres->useTimeout(commandTimeout_, &error)) {
        reader = cache_->postgres->reader(sql, commandTimeout_, &error);
    }
    if (!reader) {
        doom(error);
        fail(error);
        return nullptr;
    }
    lastError_.clear();
    return reader;
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params, const QVariant& fallback)
{
    Dataset d;
    if (!query(sql, d, params) || d.isEmpty() || d.fieldCount() == 0)
        return fallback;
    d.first();
    return d.value(0);
}

bool Connection::begin()
{
    if (depth_ == 0) {
        if (!isOpen())
            return fail(QStringLiteral("Veritabanı bağlantısı açık değil"));
        // SQLite's write lock is taken at BEGIN: writers of this process queue for it here. The
        // command time-out bounds the wait in the queue and at the file's lock together.
        SqliteTimeLimit* limit = engine_ == Engine::Sqlite ? &cache_->sqlite->timeLimit() : nullptr;
        const bool armed = limit && limit->arm(commandTimeout_);
        holdsWriteLock_ = writeLock_ && writeLock_->acquire(limit ? limit->lockWait() : kSqliteBusyMs);
        const bool begun = exec(engine_ == Engine::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        if (armed)
            limit->disarm();
        if (!begun) {
            releaseWriteLock();
            return false;
        }
        rollbackOnly_ = false;
    }
    ++depth_;
    return true;
}

bool Connection::savepoint()
{
    if (depth_ == 0)
        return fail(QStringLiteral("Açık bir işlem (transaction) yok"));
    if (rollbackOnly_)
        return fail(QStringLiteral("İşlem geri alındı: ") + rollbackReason_);
    if (!exec(QStringLiteral("SAVEPOINT velt_sp%1").arg(depth_ + 1)))
        return false;
    savepoints_.append(++depth_);
    return true;
}

// Ends the savepoint at the current depth: kept when asked and not doomed, else rolled back to
// its start. Nothing of the unit outside it is doomed by what failed inside.
bool Connection::endSavepoint(bool keep)
{
    const QString name = QStringLiteral("velt_sp%1").arg(depth_);
    savepoints_.removeLast();
    --depth_;
    if (engineTransactionLost()) // the whole transaction is gone: the doom stays on it
        return fail(QStringLiteral("İşlem geri alındı: ") + rollbackReason_);
    const bool doomedHere = rollbackOnly_;
    const QString reason = rollbackReason_;
    if (keep && !doomedHere)
        return exec(QStringLiteral("RELEASE SAVEPOINT ") + name);
    rollbackOnly_ = false;
    rollbackReason_.clear();
    const QString before = lastError_;
    if (engine_ == Engine::Postgres && cache_->postgres)
        cache_->postgres->forgetTimeout(); // a time-out set inside it goes back with it
    if (!run(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name, {}, nullptr, false)
        || !run(QStringLiteral("RELEASE SAVEPOINT ") + name, {}, nullptr, false))
        return false; // the failure dooms the transaction around
    if (!keep) {
        lastError_ = before; // the error that led to the rollback stays readable
        return true;
    }
    return fail(reason.isEmpty() ? QStringLiteral("İşlem geri alındı") : QStringLiteral("İşlem geri alındı: ") + reason);
}

bool Connection::commit()
{
    if (depth_ == 0)
        return fail(QStringLiteral("Açık bir işlem (transaction) yok"));
    if (atSavepoint())
        return endSavepoint(true);
    if (--depth_ > 0)
        return !rollbackOnly_;
    if (rollbackOnly_) {
        endEngineTransaction();
        releaseWriteLock();
        rollbackOnly_ = false;
        const QString reason = rollbackReason_;
        rollbackReason_.clear();
        return fail(reason.isEmpty() ? QStringLiteral("İşlem geri alındı")
                                     : QStringLiteral("İşlem geri alındı: ") + reason);
    }
    const bool committed = exec(QStringLiteral("COMMIT"));
    const QString error = lastError_;
    if (!committed)
        endEngineTransaction();
    releaseWriteLock();
    return committed || fail(error);
}

// Rolls the engine's transaction back, unless the engine has ended it already. A rollback is
// never cut short by the time-out; on PostgreSQL it takes back a time-out set inside it.
bool Connection::endEngineTransaction()
{
    if (engine_ == Engine::Sqlite && cache_->sqlite && !cache_->sqlite->inTransaction())
        return true;
    if (engine_ == Engine::Postgres && cache_->postgres)
        cache_->postgres->forgetTimeout();
    return run(QStringLiteral("ROLLBACK"), {}, nullptr, false);
}

void Connection::continueOnThisThread()
{
    if (holdsWriteLock_)
        writeLock_->moveToThisThread();
}

void Connection::releaseWriteLock()
{
    if (holdsWriteLock_)
        writeLock_->release();
    holdsWriteLock_ = false;
}

bool Connection::rollback()
{
    if (depth_ == 0)
        return fail(QStringLiteral("Açık bir işlem (transaction) yok"));
    if (atSavepoint())
        return endSavepoint(false);
    if (--depth_ > 0) {
        rollbackOnly_ = true;
        return true;
    }
    rollbackOnly_ = false;
    rollbackReason_.clear();
    const QString keep = lastError_;
    const bool ok = endEngineTransaction();
    releaseWriteLock();
    if (ok)
        lastError_ = keep; // the error that led to the rollback stays readable
    return ok;
}

bool Connection::tableExists(const QString& table)
{
    return scalar(dialect().tableExistsSql(), {table}, 0).toInt() > 0;
}

bool Connection::columnExists(const QString& table, const QString& column)
{
    return scalar(dialect().columnExistsSql(), {table, column}, 0).toInt() > 0;
}

// ---- creating and dropping databases ----

bool Connection::databaseExists(const QString& connectionText, QString* error)
{
    const ConnectionText text = ConnectionText::parse(connectionText);
    if (text.engine() == Engine::Sqlite) {
        const QString path = sqliteFilePath(text, error);
        return !path.isEmpty() && QFileInfo::exists(path);
    }
    return postgres_path::databaseExists(text, error);
}

bool Connection::createDatabase(const QString& connectionText, QString* error)
{
    const ConnectionText text = ConnectionText::parse(connectionText);
    auto failWith = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (text.engine() == Engine::None)
        return failWith(QStringLiteral("Bilinmeyen veritabanı sağlayıcısı: '%1'").arg(text.provider()));
    if (text.database().trimmed().isEmpty())
        return failWith(QStringLiteral("Veritabanı adı boş"));
    const bool made = text.engine() == Engine::Sqlite ? sqlite_path::createFile(text, error)
                                                      : postgres_path::createDatabase(text, error);
    if (!made)
        return false;
    Connection created; // opening once sets the database up (journal mode, case functions)
    if (created.open(connectionText))
        return true;
    // A database that cannot be opened (a server that refuses the login to it) is of no use: the
    // one this call made goes again, so that a corrected retry can make it anew.
    const QString reason = created.lastError();
    dropDatabase(connectionText);
    return failWith(reason);
}

bool Connection::copyDatabase(const QString& sourceText, const QString& targetText, QString* error)
{
    const ConnectionText source = ConnectionText::parse(sourceText);
    const ConnectionText target = ConnectionText::parse(targetText);
    if (source.engine() == Engine::None || source.engine() != target.engine()) {
        if (error)
            *error = QStringLiteral("Kopya başka bir veritabanı sağlayıcısında: '%1'").arg(target.provider());
        return false;
    }
    return source.engine() == Engine::Sqlite ? sqlite_path::copyFile(source, target, error)
                                             : postgres_path::createDatabase(target, error, source.database());
}

bool Connection::dropDatabase(const QString& connectionText, QString* error)
{
    const ConnectionText text = ConnectionText::parse(connectionText);
    return text.engine() == Engine::Sqlite ? sqlite_path::dropFiles(text, error)
                                           : postgres_path::dropDatabase(text, error);
}

// ---- Transaction ----

Transaction::Transaction(Connection& connection) : connection_(connection)
{
    started_ = connection_.begin();
}

Transaction::~Transaction()
{
    if (started_ && !done_)
        connection_.rollback();
}

bool Transaction::commit()
{
    if (!started_ || done_)
        return false;
    done_ = true;
    return connection_.commit();
}

void Transaction::rollback()
{
    if (started_ && !done_) {
        done_ = true;
        connection_.rollback();
    }
}

} // namespace db