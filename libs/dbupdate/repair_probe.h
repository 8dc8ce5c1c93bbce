// Probes that let an up-to-date database skip the repairs that fill NULL or 0 settings: each
// condition a repair tests gets a partial index over exactly that condition, so asking whether
// any row still needs the repair reads the (empty) index instead of the whole table.
#pragma once

#include <QHash>
#include <QString>

namespace db {
class Connection;
}

namespace dbupdate {

class RepairProbes {
public:
    explicit RepairProbes(db::Connection& connection) : connection_(connection) {}

    // Whether a row of the table may meet the condition; `column` is one that the condition
    // tests, the index's key. False only when the probe answered that no row meets it: a failed
    // probe answers true, and the caller then does its work as it always did. The condition is
    // noted for keepIndexes() under `purpose` (one condition per purpose and table).
    bool mayMatch(const QString& purpose, const QString& table, const QString& column, const QString& condition);
    // Notes the condition that the next run will ask for under `purpose`, replacing this run's
    // (the columns of a table may have grown since this run asked).
    void note(const QString& purpose, const QString& table, const QString& column, const QString& condition);

    // Makes the index of every condition noted in this run when missing and drops the probe
    // indexes of conditions that no longer occur (an older definition's). Failures are ignored:
    // without its index a probe still answers right, only slower.
    void keepIndexes();

private:
    struct Wanted {
        QString table, column, condition;
    };
    static QString indexName(const QString& table, const QString& condition);
    bool existingIndexes(QStringList* names);

    db::Connection& connection_;
    QHash<QString, Wanted> wanted_; // purpose and table -> the condition
};

} // namespace dbupdate
