// The schema update run: creates the tables the update owns when missing, adds the columns of the
// numbered steps with their defaults, fills NULLs of defaulted columns and runs the closing steps,
// counting checked and changed items. Failed steps are kept with the database's message.
#pragma once

#include "schema_definition.h"

#include <chrono>
#include <functional>

namespace db {
class Connection;
}

namespace dbupdate {

// The schema version this update brings a database to.
inline constexpr const char* kDatabaseVersion = "171231";

struct FailedStep {
    int number = 0;   // the step number; 0 for a table creation or a closing step
    QString table;
    QString column;
    QString message;  // the database's message
};

struct UpdateOptions {
    // Host of the mobile synchronisation web service, the default address of terminals.
    QString mobileSyncHost = QStringLiteral("localhost");
    // PostgreSQL: how long a statement of the run waits for a table's lock that other
    // connections hold before its step is reported as not made (zero: no limit).
    std::chrono::milliseconds lockWait{std::chrono::seconds(10)};
    // Called after every add-column step with its number (progress; tests use it as a seam).
    std::function<void(int step)> afterStep;
};

// The message of a run on a database that lacks the firm's own tables (`table` the first missing).
QString notAFirmDatabaseMessage(const QString& table);

// The default address of terminals' web service on the given host; empty for a host that is
// no plain host name or address.
QString mobileSyncUrl(const QString& host);

class SchemaUpdate {
public:
    explicit SchemaUpdate(const SchemaDefinition& definition = firmSchema()) : def_(definition) {}

    // Runs the update. False when the run ended early on a database error (see error()); the
    // counts keep what they reached. A run that completes answers true even when single steps
    // failed: they are in failures().
    bool run(db::Connection& connection, const UpdateOptions& options = {});
    bool run(db::Connection* connection, const UpdateOptions& options = {}); // null: not open

    int checked() const { return checked_; }
    int changed() const { return changed_; }
    // Invoice movements that the run removed because their invoice was gone; each is copied to
    // iptal_carihareket first (not part of the changed count).
    int removedMovements() const { return removed_; }
    // PostgreSQL: the run took from every other role the right to connect to the database (it
    // had it); a database it could not close is in failures().
    bool closedToOthers() const { return closedToOthers_; }
    const QList<FailedStep>& failures() const { return failures_; }
    QString error() const { return error_; }
    int catalogueQueries() const { return catalogueQueries_; }

private:
    class Run;

    const SchemaDefinition& def_;
    int checked_ = 0;
    int changed_ = 0;
    int removed_ = 0;
    bool closedToOthers_ = false;
    int catalogueQueries_ = 0;
    QList<FailedStep> failures_;
    QString error_;
};

} // namespace dbupdate
