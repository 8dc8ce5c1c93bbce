// u_data2's calls over caller lists; statements from the record writers' shared routine.
#include "u_data2.h"

#include "bind_dbu.h"
#include "query.h"
#include "row_statements.h"

#include "db/connection.h"

namespace {
// Offers insert, update, query and field reading with nothing kept between calls, so several
// records can be prepared at once, each with its own lists. The caller gets lists from
// data2_hazirla, fills them through the EkleAlan or DuzeltAlan calls and passes the same three to
// data2_ekle or data2_duzelt. This helper bundles them as columns, values, assignments; all three
// share one type, so the compiler will not notice a swapped order.
dbu::FieldLists lists(QStringList* c, QStringList* v, QStringList* a) { return {c, v, a}; }
} // namespace

void data2_hazirla(std::unique_ptr<QStringList>& columns, std::unique_ptr<QStringList>& values,
                   std::unique_ptr<QStringList>& assignments)
{
    for (auto* list : {&columns, &values, &assignments}) {
        *list = std::make_unique<QStringList>();
        // A new list may be given the address of one freed earlier, so forgetList is called for
        // fresh lists too.
        dbu::forgetList(list->get());
    }
}

void data2_EkleAlanB(const QString& col, bool x, QStringList* c, QStringList* v, QStringList* a) { dbu::addInsertField(lists(c, v, a), col, dbu::booleanValue(x ? 1 : 0)); }
void data2_EkleAlanA(const QString& col, const QString& x, QStringList* c, QStringList* v, QStringList* a) { dbu::addInsertField(lists(c, v, a), col, dbu::textValue(x)); }
void data2_EkleAlanN(const QString& col, qint64 x, QStringList* c, QStringList* v, QStringList* a) { dbu::addInsertField(lists(c, v, a), col, dbu::integerValue(x)); }
void data2_EkleAlanF(const QString& col, double x, QStringList* c, QStringList* v, QStringList* a) { dbu::addInsertField(lists(c, v, a), col, dbu::numberValue(x)); }
void data2_DuzeltAlanB(const QString& col, bool x, QStringList* c, QStringList* v, QStringList* a) { dbu::addUpdateField(lists(c, v, a), col, dbu::booleanValue(x ? 1 : 0)); }
void data2_DuzeltAlanA(const QString& col, const QString& x, QStringList* c, QStringList* v, QStringList* a) { dbu::addUpdateField(lists(c, v, a), col, dbu::textValue(x)); }
void data2_DuzeltAlanN(const QString& col, qint64 x, QStringList* c, QStringList* v, QStringList* a) { dbu::addUpdateField(lists(c, v, a), col, dbu::integerValue(x)); }

qint64 data2_ekle(const QString& table, db::Connection& connection, QStringList* c, QStringList* v, QStringList* a)
{
    // To insert another record, start again from data2_hazirla, since the fields just used are
    // still in the lists.
    return core::insertRow(connection, table, QStringLiteral("ID"), lists(c, v, a));
}

void data2_duzelt(const QString& table, qint64 id, db::Connection& connection, QStringList* c, QStringList* v,
                  QStringList* a)
{
    // This query lives only for the call: unlike data_duzelt, nothing of the row is handed to the
    // caller.
    core::Query row(connection);
    core::updateRow(connection, table, QStringLiteral("ID"), id, lists(c, v, a), &row);
}

void data2_sorgu(const QString& sql, db::Connection& connection, std::unique_ptr<core::Query>& query)
{
    // The old query goes before the new one exists. If open throws, the caller is left with the
    // new, unopened query, and the earlier result is gone.
    query.reset();
    query = std::make_unique<core::Query>(connection);
    query->setSql(sql);
    query->open();
}

void data2_calistir(const QString& sql, db::Connection& connection)
{
    // For statements without a result to read; the text is run as given, with no parameters bound.
    core::Query statement(connection);
    statement.setSql(sql);
    statement.execSql();
}

// These readers only forward to the ver_ functions, which decide how a field is converted.
// data2_alantarih uses the reader for date with time.
qint64 data2_alanint(const db::Dataset& d, const QString& f) { return ver_alanint(d, f); }
QString data2_alanstr(const db::Dataset& d, const QString& f) { return ver_alanstr(d, f); }
bool data2_alanbool(const db::Dataset& d, const QString& f) { return ver_alanbool(d, f); }
double data2_alanfloat(const db::Dataset& d, const QString& f) { return ver_alanfloat(d, f); }
QDateTime data2_alantarih(const db::Dataset& d, const QString& f) { return ver_alantarihsaat(d, f); }
QString data2_sayimetni(double value) { return core::floatLiteral(value); }
