// Steps the u_genel topic files share: the firm data module of the current client context and
// one read of a statement with bound values. A failed statement throws core::DbError.
#pragma once

#include "db/dataset.h"

#include <QString>
#include <QVariantList>

namespace core {

class Query;
class Tdata;

namespace genel {

// The data module of ClientContext::current(); throws std::logic_error when there is none.
Tdata& firma();
// The rows of one statement on the firm connection, on the first row.
db::Dataset oku(const QString& sql, const QVariantList& params);
// The statement run on a shared query of the data module (genelsql), left open on its first row.
void ac(Query& query, const QString& sql, const QVariantList& params);

} // namespace genel
} // namespace core
