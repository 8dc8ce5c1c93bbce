// A current firm database in one call (the base script followed by a full update run), and the
// check that the update has reached a database.
#include "dbupdate/firm_schema.h"

#include "base_script.h"
#include "catalogue.h"
#include "schema_definition.h"
#include "schema_update.h"

#include <QHash>

namespace dbupdate {
namespace {

// The update's last step that adds a column its table is not made with (several steps only
// repeat a column of the base script); null when there is none.
const AddColumnStep* lastAddingStep(const SchemaDefinition& schema)
{
    for (auto step = schema.steps.crbegin(); step != schema.steps.crend(); ++step) {
        const TableDef* made = schema.anyTable(step->table);
        if (!made || !made->column(step->column.name))
            return &*step;
    }
    return nullptr;
}

QString columnKey(const QString& table, const QString& column) { return table.toLower() + u'.' + column.toLower(); }

// Every column of the current schema by its lower-case "table.column": the tables' own columns
// first (a base table before a created one of the same name, as anyTable finds them), then the
// columns that only steps add. The pointers are into the definition, which never changes.
QHash<QString, const ColumnDef*> currentColumnIndex(const SchemaDefinition& schema)
{
    QHash<QString, const ColumnDef*> index;
    const auto add = [&index](const QString& key, const ColumnDef* c) {
        if (!index.contains(key))
            index.insert(key, c);
    };
    for (const QList<TableDef>* tables : {&schema.baseTables, &schema.createdTables})
        for (const TableDef& t : *tables)
            for (const ColumnDef& c : t.columns)
                add(columnKey(t.name, c.name), &c);
    for (const AddColumnStep& step : schema.steps)
        add(columnKey(step.table, step.column.name), &step.column);
    return index;
}

// The scale of a "numeric(p,s)" or "decimal(p,s)" type; -1 for any other type.
int numericScale(const QString& type)
{
    const QString t = type.trimmed().toLower();
    if (!t.startsWith(QLatin1String("numeric(")) && !t.startsWith(QLatin1String("decimal(")))
        return -1;
    const qsizetype comma = t.indexOf(u',');
    const qsizetype close = t.indexOf(u')');
    bool ok = false;
    const int scale = comma > 0 && close > comma ? t.mid(comma + 1, close - comma - 1).trimmed().toInt(&ok) : -1;
    return ok && scale >= 0 ? scale : -1;
}

// The digits before the point of a "numeric(p,s)" or "decimal(p,s)" type (p - s); -1 for any
// other type.
int numericWholeDigits(const QString& type, int scale)
{
    if (scale < 0)
        return -1;
    const qsizetype open = type.indexOf(u'(');
    bool ok = false;
    const int precision = type.mid(open + 1, type.indexOf(u',') - open - 1).trimmed().toInt(&ok);
    return ok && precision >= scale ? precision - scale : -1;
}

// The index of the current firm schema, built on first use.
const QHash<QString, const ColumnDef*>& firmColumnIndex()
{
    static const QHash<QString, const ColumnDef*> index = currentColumnIndex(firmSchema());
    return index;
}

// The width of a "char(n)" type ("nvarchar(20)" gives 20); 0 for any other type and for "max".
int textWidth(const QString& type)
{
    const qsizetype open = type.indexOf(QLatin1String("char("), 0, Qt::CaseInsensitive);
    if (open < 0)
        return 0;
    const qsizetype from = open + 5;
    return type.mid(from, type.indexOf(u')', from) - from).toInt(); // "max" reads 0
}

struct KnownColumn {
    int scale = -1;
    int wholeDigits = -1;
    int width = 0;
};

// A column's scale and width, kept per thread by the names as the caller writes them: a
// document's save asks for every number and text it binds, and the index's key first folds both
// names into a new string, most of a 200-line save's own work. The schema never changes while
// the program runs, so an answer kept stays right; a thread asks about the same few tables.
KnownColumn knownColumn(const QString& table, const QString& column)
{
    thread_local QHash<QString, QHash<QString, KnownColumn>> known;
    QHash<QString, KnownColumn>& ofTable = known[table];
    if (const auto it = ofTable.constFind(column); it != ofTable.cend())
        return *it;
    KnownColumn k;
    if (const ColumnDef* c = firmColumnIndex().value(columnKey(table, column))) {
        k.scale = numericScale(c->type);
        k.wholeDigits = numericWholeDigits(c->type, k.scale);
        k.width = textWidth(c->type);
    }
    ofTable.insert(column, k);
    return k;
}

} // namespace

bool createFirmSchema(db::Connection& connection, QString* error)
{
    QString message;
    if (!runBaseScript(connection, nullptr, &message)) {
        if (error)
            *error = message;
        return false;
    }
    SchemaUpdate update;
    const bool completed = update.run(connection);
    if (completed && update.failures().isEmpty())
        return true;
    if (error) {
        if (!completed) {
            *error = update.error();
        } else {
            const FailedStep& first = update.failures().first();
            *error = QStringLiteral("%1.%2: %3").arg(first.table, first.column, first.message);
        }
    }
    return false;
}

bool createBaseSchema(db::Connection& connection, QString* error) { return runBaseScript(connection, nullptr, error); }

bool firmSchemaOutdated(db::Connection& connection, QString* missing)
{
    const AddColumnStep* last = lastAddingStep(firmSchema());
    QList<LiveColumn> columns;
    if (!last || !Catalogue(connection).columns(last->table, &columns))
        return false;
    for (const LiveColumn& c : columns)
        if (c.name.compare(last->column.name, Qt::CaseInsensitive) == 0)
            return false;
    if (missing)
        *missing = last->table + u'.' + last->column.name;
    return true;
}

bool firmSchemaColumn(const QString& table, const QString& column, QString* type, QString* name, bool* identity)
{
    const TableDef* t = firmSchema().anyTable(table);
    const ColumnDef* c = t ? t->column(column) : nullptr;
    if (!c)
        return false;
    if (type)
        *type = c->type;
    if (name)
        *name = c->name;
    if (identity)
        *identity = c->identity;
    return true;
}

QString currentFirmColumnType(const QString& table, const QString& column)
{
    const ColumnDef* c = firmColumnIndex().value(columnKey(table, column));
    return c ? c->type : QString();
}

int currentFirmColumnScale(const QString& table, const QString& column) { return knownColumn(table, column).scale; }

int currentFirmColumnWidth(const QString& table, const QString& column) { return knownColumn(table, column).width; }

int currentFirmColumnWholeDigits(const QString& table, const QString& column)
{
    return knownColumn(table, column).wholeDigits;
}

} // namespace dbupdate
