// The shared steps of the u_genel topic files.
#include "u_genel_ortak.h"

#include "client_context.h"
#include "db_error.h"

#include <stdexcept>

namespace core::genel {

// Gives the topic files their access to the firm data: firma finds the data module through the
// current context, oku reads over its connection into a Dataset of its own, and ac reopens a query
// the caller supplies.
Tdata& firma()
{
    ClientContext* context = ClientContext::current();
    if (!context)
        throw std::logic_error("u_genel: no client context");
    return context->data;
}

db::Dataset oku(const QString& sql, const QVariantList& params)
{
    db::Dataset rows;
    db::Connection& connection = firma().FirmaConnection;
    if (!connection.query(sql, rows, params))
        throw DbError(connection.lastError(), QStringList{sql});
    rows.first();
    return rows;
}

void ac(Query& query, const QString& sql, const QVariantList& params)
{
    query.setSql(sql, params);
    query.open();
}

} // namespace core::genel
