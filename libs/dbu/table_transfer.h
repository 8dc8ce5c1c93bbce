// Table copy and synchronisation between a source and a target connection (either engine on
// either side): the library-wide transfer settings, the four operations and their counters.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace db { class Connection; class Dataset; }

namespace dbu {

// Results of the operations besides 0 (or the copied count).
enum TransferResult { kCopyFailed = -1, kSourceFailed = -2, kTargetFailed = -3 };

struct TransferEndpoint {
    QString server, database, user, password;
    db::Connection* connection = nullptr;   // the caller's, or `own`
    std::unique_ptr<db::Connection> own;    // opened by the library, kept until the next opening
};

class TableTransfer {
public:
    static TableTransfer& instance();

    TransferEndpoint source, target;
    bool showProgress = false;
    int tableTotal = 0, tableIndex = 0;
    int inserted = 0, changed = 0, deleted = 0;

    // The settings of a fresh run: no connections, progress shown, table 1 of 1, counters 0.
    void reset();
    // Opens a library-owned connection from the endpoint's four texts; false with the message
    // in the error list.
    bool connect(TransferEndpoint& endpoint);
    // Closes the connections the library opened (at exit, before Qt SQL goes away).
    void releaseConnections();

    // Brings the target table in line with the source rows under the condition: inserts the
    // missing keys, updates rows that differ, deletes target rows under the condition that the
    // source lacks (rows outside the condition stay).
    int senkronet(const QString& table, const QString& key, const QString& condition);
    // The same from the rows of a source query; every unmatched target row is deleted.
    int senkronet2(const QString& sourceSql, const QString& table, const QString& key);
    // Replaces every target row with the source rows under the condition, keys kept, in one
    // transaction: the copied count, or -1 with the target unchanged.
    int aktar_idli(const QString& table, const QString& key, const QString& condition);
    // Appends the source rows, the target giving new keys, in one transaction; 0 or -1.
    int aktar(const QString& table, const QString& condition);

private:
    TableTransfer() = default;
    int openForCopy(const QString& sourceSql, const QString& table, db::Dataset& src, db::Dataset& tgt);
    // Writes every source row in one target transaction (after clearSql, when given): the
    // copied count, or -1 with the target as it was.
    int copyRows(const QString& clearSql, const std::function<bool(db::Connection&, const db::Dataset&)>& write,
                 const std::function<void(db::Connection&)>& beforeCommit, db::Dataset& src);
    int synchronise(const QString& sourceSql, const QString& table, const QString& key, const QString& condition,
                    std::chrono::milliseconds targetTimeout);
};

} // namespace dbu
