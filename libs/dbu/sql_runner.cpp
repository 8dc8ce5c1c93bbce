// Running caller SQL on the stored or a given connection. Lines are joined with CR LF as one
// text; a text of several statements runs them in order and stops at the first failure.
#include "sql_runner.h"

#include "command_timeouts.h"
#include "error_log.h"
#include "library_state.h"
#include "sqlhatafrm.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/sql_script.h"

#include <QComboBox>
#include <QHash>
#include <QMutex>

#include <memory>

namespace dbu {
namespace {

// The shared query and the script buffer: GUI thread only, like the stored connection.
struct QueryState {
    std::unique_ptr<db::Dataset> shared;
    bool sharedOpen = false;
    std::unique_ptr<QStringList> script;
};

QueryState& state()
{
    static QueryState s;
    return s;
}

// The SQL text of each dataset the library filled, for writing a query to a file. Callers free
// their datasets without telling the library, so only the latest ones are kept; a connection
// thread may fill its own datasets, hence the lock.
class QueryTexts {
public:
    void remember(const db::Dataset* query, const QStringList& lines)
    {
        QMutexLocker lock(&mutex_);
        order_.removeOne(query);
        if (order_.size() >= kKept)
            texts_.remove(order_.takeFirst());
        order_.append(query);
        texts_.insert(query, lines);
    }
    QStringList of(const db::Dataset* query) const
    {
        QMutexLocker lock(&mutex_);
        return texts_.value(query);
    }
    void forget(const db::Dataset* query)
    {
        QMutexLocker lock(&mutex_);
        order_.removeOne(query);
        texts_.remove(query);
    }

private:
    static constexpr int kKept = 256;
    mutable QMutex mutex_;
    QHash<const db::Dataset*, QStringList> texts_;
    QList<const db::Dataset*> order_; // oldest first
};

QueryTexts& texts()
{
    static QueryTexts t;
    return t;
}

QString joined(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// Reads the rows of the lines; a script whose last statement returns the rows runs the
// statements before it first.
bool readRows(db::Connection& c, const QStringList& lines, db::Dataset& out)
{
    const QStringList statements = db::splitSqlScript(joined(lines));
    if (statements.size() <= 1)
        return c.query(joined(lines), out);
    for (int i = 0; i + 1 < statements.size(); ++i)
        if (!c.exec(statements.at(i)))
            return false;
    return c.query(statements.last(), out);
}

db::Connection* stored()
{
    return LibraryState::instance().connection;
}

} // namespace

bool executeLines(db::Connection* c, const QStringList& lines)
{
    if (!openOrReport(c, lines))
        return false;
    const db::CommandTimeoutScope timeout(*c, kStatementTimeout);
    if (c->execScript(joined(lines)))
        return true;
    sqlhata_goster(lines, c->lastError(), c);
    return false;
}

bool openSharedQuery(db::Connection* c, const QStringList& lines)
{
    QueryState& s = state();
    closeSharedQuery();
    s.shared = std::make_unique<db::Dataset>();
    texts().remember(s.shared.get(), lines);
    if (!openOrReport(c, lines))
        return false;
    const db::CommandTimeoutScope timeout(*c, kStatementTimeout);
    if (!readRows(*c, lines, *s.shared)) {
        sqlhata_goster(lines, c->lastError(), c);
        return false;
    }
    s.shared->first();
    s.sharedOpen = true;
    return true;
}

bool openCallerQuery(db::Connection* c, const QStringList& lines, db::Dataset* query)
{
    if (!query) {
        sqlhata_goster(lines, QStringLiteral("Sorgu nesnesi verilmedi"));
        return false;
    }
    *query = db::Dataset();
    texts().remember(query, lines);
    if (!openOrReport(c, lines))
        return false;
    if (!readRows(*c, lines, *query)) {
        sqlhata_goster(lines, c->lastError(), c);
        return false;
    }
    query->first();
    return true;
}

bool fillCombo(db::Connection* c, const QStringList& lines, const QString& field, QComboBox* combo)
{
    if (!openOrReport(c, lines))
        return false;
    const db::CommandTimeoutScope timeout(*c, kStatementTimeout);
    db::Dataset rows;
    if (!readRows(*c, lines, rows)) {
        sqlhata_goster(lines, c->lastError(), c);
        return false;
    }
    if (!rows.hasField(field)) {
        sqlhata_goster(lines, QStringLiteral("'%1' alanı bulunamadı").arg(field));
        return false;
    }
    if (!combo) {
        sqlhata_goster(lines, QStringLiteral("Doldurulacak liste verilmedi"));
        return false;
    }
    combo->clear();
    for (rows.first(); !rows.eof(); rows.next())
        combo->addItem(rows.text(field));
    return true;
}

QStringList sqlTextOf(const db::Dataset* query)
{
    return texts().of(query);
}

void forgetQuery(const db::Dataset* query)
{
    texts().forget(query);
}

db::Dataset* sharedQuery()
{
    return state().sharedOpen ? state().shared.get() : nullptr;
}

void closeSharedQuery()
{
    QueryState& s = state();
    if (s.shared)
        texts().forget(s.shared.get());
    s.shared.reset();
    s.sharedOpen = false;
}

void resetScript()
{
    state().script = std::make_unique<QStringList>();
}

int addScriptLine(const QString& line)
{
    if (!state().script)
        resetScript();
    state().script->append(line);
    return int(state().script->size() - 1);
}

QStringList scriptLines()
{
    return state().script ? *state().script : QStringList();
}

bool beginTransaction()
{
    ErrorLog::instance().clearTransactionState();
    db::Connection* c = stored();
    return c && c->isOpen() && c->begin();
}

bool commitTransaction()
{
    ErrorLog::instance().clearTransactionState();
    db::Connection* c = stored();
    return c && c->isOpen() && c->commit();
}

bool rollbackTransaction()
{
    ErrorLog::instance().clearTransactionState();
    db::Connection* c = stored();
    return c && c->isOpen() && c->rollback();
}

int finishTransaction()
{
    db::Connection* c = stored();
    if (!c || !c->isOpen())
        return 0;
    if (ErrorLog::instance().transactionFailed()) {
        c->rollback();
        return 0;
    }
    if (c->commit())
        return 1;
    // The commit did not take: nothing was saved, so the caller must not hear success.
    ErrorLog::instance().record(c->lastError());
    return 0;
}

} // namespace dbu
