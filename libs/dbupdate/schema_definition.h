// The firm schema as data: tables with their columns, keys and defaults, the index, the seed rows
// and the numbered add-column steps of the update, read once from the definition files.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace dbupdate {

// How a column's values are written in SQL text: texts and dates quoted, numbers bare.
enum class TypeKind { Text, Integer, Decimal, Float, DateTime, Other };
TypeKind typeKind(const QString& originalType);

struct ColumnDef {
    QString name;          // upper case, as the tables name it
    QString type;          // original form: nvarchar(50), numeric(18,2), bit, ...
    bool identity = false;
    bool hasDefault = false;
    QString defaultValue;  // the value itself, without quotes
};

struct TableDef {
    QString name;
    int statedColumnCount = 0;
    QString key;           // the primary-key column, empty for a table without one
    QList<ColumnDef> columns;

    const ColumnDef* column(const QString& name) const; // ignores case; nullptr when absent
};

struct IndexDef {
    QString name;
    QString table;
    QStringList columns;
};

struct SeedRow {
    QString table;
    QStringList columns;
    QVariantList values;   // QString for quoted values, qint64 or double for numbers
};

struct AddColumnStep {
    int number = 0;
    QString table;
    ColumnDef column;
};

struct SchemaDefinition {
    QList<TableDef> baseTables;    // in creation order
    QList<IndexDef> indexes;       // each after its table
    QList<SeedRow> seeds;
    QList<TableDef> createdTables; // tables the update creates when missing, in order
    QList<AddColumnStep> steps;    // in run order
    QString error;                 // empty when every file parsed

    const TableDef* baseTable(const QString& name) const;
    const TableDef* anyTable(const QString& name) const; // base or created
};

// The placeholder in a step default that stands for the mobile synchronisation address.
inline constexpr const char* kMobileSyncUrlToken = "{WSURL}";

// Parsers of the two file forms; on a fault they answer false and say the line in *error.
bool parseTableFile(const QString& text, SchemaDefinition* into, bool created, QString* error);
bool parseStepFile(const QString& text, QList<AddColumnStep>* into, QString* error);

// The definition compiled into the library, parsed on first use.
const SchemaDefinition& firmSchema();

} // namespace dbupdate
