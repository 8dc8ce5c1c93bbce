// The schema records' lookups and type kinds, and the definition compiled into the library,
// read from its resource files once on first use.
#include "schema_definition.h"

#include <QFile>

// Stays outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void initSchemaResources() { Q_INIT_RESOURCE(schema); }

namespace dbupdate {

// Types that carry a length or precision are matched by prefix, so nvarchar(50) is Text and
// numeric(18,2) is Decimal. The others must match whole after trimming and lowering: BigInt is
// Integer, while datetime2 falls through to Other.
TypeKind typeKind(const QString& originalType)
{
    const QString t = originalType.trimmed().toLower();
    if (t.startsWith(u"nvarchar") || t.startsWith(u"varchar") || t.startsWith(u"nchar")
        || t.startsWith(u"char") || t == u"text" || t == u"ntext")
        return TypeKind::Text;
    if (t == u"int" || t == u"bigint" || t == u"smallint" || t == u"tinyint" || t == u"bit")
        return TypeKind::Integer;
    if (t.startsWith(u"numeric") || t.startsWith(u"decimal"))
        return TypeKind::Decimal;
    if (t == u"float" || t == u"real")
        return TypeKind::Float;
    if (t == u"datetime" || t == u"smalldatetime")
        return TypeKind::DateTime;
    return TypeKind::Other;
}

// The pointer leads into `columns` and holds only while that list is unchanged.
const ColumnDef* TableDef::column(const QString& name) const
{
    for (const ColumnDef& c : columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

static const TableDef* findTable(const QList<TableDef>& tables, const QString& name)
{
    for (const TableDef& t : tables)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const TableDef* SchemaDefinition::baseTable(const QString& name) const
{
    return findTable(baseTables, name);
}

const TableDef* SchemaDefinition::anyTable(const QString& name) const
{
    // A base table wins when both lists have the name.
    const TableDef* t = findTable(baseTables, name);
    return t ? t : findTable(createdTables, name);
}

namespace {

// An empty result alone does not mean failure, since a file may be empty; *error tells the two
// apart and is left untouched on success.
QString readResource(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

SchemaDefinition loadFirmSchema()
{
    initSchemaResources();
    SchemaDefinition def;
    QString error;
    const QString base = readResource(QStringLiteral(":/dbupdate/base_tables.def"), &error);
    const QString created = readResource(QStringLiteral(":/dbupdate/created_tables.def"), &error);
    const QString steps = readResource(QStringLiteral(":/dbupdate/update_steps.def"), &error);
    // Each parse runs only while no error is set, so the first fault stops the rest. The prefix
    // adds the file's name to the parser's message.
    if (error.isEmpty() && !parseTableFile(base, &def, false, &error))
        error.prepend(QStringLiteral("base_tables.def "));
    if (error.isEmpty() && !parseTableFile(created, &def, true, &error))
        error.prepend(QStringLiteral("created_tables.def "));
    if (error.isEmpty() && !parseStepFile(steps, &def.steps, &error))
        error.prepend(QStringLiteral("update_steps.def "));
    // After a fault the lists may be partly filled, so users must look at `error` first, as
    // SchemaUpdate::run does.
    def.error = error;
    return def;
}

} // namespace

const SchemaDefinition& firmSchema()
{
    // Initialised once, even when threads make the first call together. A failed load is kept as
    // well and not tried again in this process.
    static const SchemaDefinition def = loadFirmSchema();
    return def;
}

} // namespace dbupdate
