// The state and statements of u_data, over the record writers' shared statements.
#include "u_data.h"

#include "bind_text.h"
#include "db_error.h"
#include "query.h"
#include "row_statements.h"

#include "db/connection.h"

#include <memory>

namespace {

// Keeps one connection, one current query and three field lists for the whole program, and builds
// inserts and updates from them. A caller sets the connection, calls data_hazirla, adds fields
// with the EkleAlan or DuzeltAlan calls and finishes with data_ekle or data_duzelt, which read the
// row back into the current query. As the state is shared, two records cannot be prepared side by
// side.
struct UnitState {
    db::Connection* connection = nullptr;
    std::unique_ptr<core::Query> query;
    QStringList columns, values, assignments;
    dbu::FieldLists lists() { return {&columns, &values, &assignments}; }
};

UnitState& unit()
{
    static UnitState s;
    return s;
}

db::Connection& connection()
{
    // Every statement here gets its connection through this check, so a missing one throws instead
    // of dereferencing null.
    if (!unit().connection)
        throw core::DbError(QStringLiteral("Bağlantı ayarlanmadı"), {});
    return *unit().connection;
}

void freshQuery()
{
    // The old query is destroyed first; if connection() then throws, no current query is left.
    unit().query.reset();
    unit().query = std::make_unique<core::Query>(connection());
}

void clear(QStringList& list)
{
    list.clear();
    // Use this helper rather than a bare list.clear(), which would leave out the forgetList call.
    dbu::forgetList(&list);
}

void reselect(const QString& table, qint64 id)
{
    if (!unit().query)
        freshQuery();
    // The table name becomes part of the SQL text, while the ID is bound as a parameter.
    unit().query->setSql(QStringLiteral("select * from %1 where ID=?").arg(table), {id});
    unit().query->open();
}

} // namespace

// The connection is not owned and must outlive its use. An existing query stays on the earlier
// connection until data_hazirla or data_sil makes a new one.
void data_baglantiayarla(db::Connection* connection) { unit().connection = connection; }

void data_hazirla()
{
    freshQuery();
    clear(unit().columns);
    clear(unit().values);
    clear(unit().assignments);
}

void data_EkleAlanB(const QString& c, bool v) { dbu::addInsertField(unit().lists(), c, dbu::booleanValue(v ? 1 : 0)); }
void data_EkleAlanA(const QString& c, const QString& v) { dbu::addInsertField(unit().lists(), c, dbu::textValue(v)); }
void data_EkleAlanN(const QString& c, qint64 v) { dbu::addInsertField(unit().lists(), c, dbu::integerValue(v)); }
void data_EkleAlanF(const QString& c, double v) { dbu::addInsertField(unit().lists(), c, dbu::numberValue(v)); }
void data_EkleAlanD(const QString& c, const QDate& v) { dbu::addInsertField(unit().lists(), c, dbu::dateValue(core::bind::dayCount(v))); }
void data_DuzeltAlanB(const QString& c, bool v) { dbu::addUpdateField(unit().lists(), c, dbu::booleanValue(v ? 1 : 0)); }
void data_DuzeltAlanA(const QString& c, const QString& v) { dbu::addUpdateField(unit().lists(), c, dbu::textValue(v)); }
void data_DuzeltAlanN(const QString& c, qint64 v) { dbu::addUpdateField(unit().lists(), c, dbu::integerValue(v)); }
void data_DuzeltAlanF(const QString& c, double v) { dbu::addUpdateField(unit().lists(), c, dbu::numberValue(v)); }
void data_DuzeltAlanD(const QString& c, const QDate& v) { dbu::addUpdateField(unit().lists(), c, dbu::dateValue(core::bind::dayCount(v))); }

qint64 data_ekle(const QString& table)
{
    const qint64 id = core::insertRow(connection(), table, QStringLiteral("ID"), unit().lists());
    // Reached only if the insert did not throw, so a failed insert keeps its fields. The
    // assignments are not touched.
    clear(unit().columns);
    clear(unit().values);
    reselect(table, id);
    return id;
}

void data_duzelt(const QString& table, qint64 id)
{
    // No row query is passed, because reselect does the reading.
    core::updateRow(connection(), table, QStringLiteral("ID"), id, unit().lists(), nullptr);
    reselect(table, id);
    clear(unit().assignments);
}

void data_sil(const QString& table, qint64 id)
{
    // The row read before is dropped, and data_sorgu then gives a query with no statement set.
    freshQuery();
    core::deleteRow(connection(), table, QStringLiteral("ID"), id);
}

void data_bitir() { unit().query.reset(); }
QString data_sayimetni(double value) { return core::floatLiteral(value); }
// The unit keeps ownership: the pointer dies with the next data_hazirla, data_sil or data_bitir.
core::Query* data_sorgu() { return unit().query.get(); }
