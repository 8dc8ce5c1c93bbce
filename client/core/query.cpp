// Opening, running and refreshing a data-module query.
#include "query.h"

#include "db_error.h"

#include "db/connection.h"

namespace core {
namespace {
// Runs the joined SQL lines on the connection and puts the rows read in place of the dataset's
// own. The delayed and the repeated read both end in open(), so they share its handling of
// failure. This counter follows construction and destruction, whether or not a query is open.
int live = 0;
} // namespace

Query::Query(db::Connection& connection) : connection_(&connection) { ++live; }
Query::~Query() { --live; }
int Query::liveCount() { return live; }

void Query::setSql(const QString& line, const QVariantList& parameters)
{
    SQL = QStringList{line};
    params = parameters;
}

void Query::open()
{
    active_ = false;
    db::Dataset result;
    // Rows go to a local first, so the dataset takes them over only after success.
    if (!connection_->query(SQL.join(u'\n'), result, params)) {
        static_cast<db::Dataset&>(*this) = db::Dataset();
        throw DbError(connection_->lastError(), SQL);
    }
    static_cast<db::Dataset&>(*this) = std::move(result);
    first();
    active_ = true;
}

void Query::execSql()
{
    if (!connection_->exec(SQL.join(u'\n'), params))
        throw DbError(connection_->lastError(), SQL);
}

void Query::close()
{
    static_cast<db::Dataset&>(*this) = db::Dataset();
    active_ = false;
}

void Query::openLater(const QStringList& sql)
{
    static_cast<db::Dataset&>(*this) = db::Dataset();
    SQL = sql;
    params.clear();
    // Counts as open before anything is read, so a caller testing active() does not run the SQL
    // early.
    active_ = true;
    deferRows([this](db::Dataset&) {
        try {
            open();
        } catch (const DbError&) {
            // open() left the query closed; the connection keeps the message
        }
    });
}

void Query::refreshKeepingId(const QString& keyField)
{
    // The ID must be taken before open() replaces the rows.
    const QVariant id = active_ && !eof() ? value(keyField) : QVariant();
    open();
    if (id.isValid() && !id.isNull() && !locate(keyField, id))
        first();
}

} // namespace core
