// Synchronisation and copies read both row sets in full, match rows by their integer key and
// write each insert, update and delete as its own statement with bound values; the copies
// run in one target transaction, so a failed copy leaves the target as it was.
#include "table_transfer.h"

#include "aktarimfrm.h"
#include "command_timeouts.h"
#include "error_log.h"
#include "identity.h"
#include "messages.h"
#include "sqlhatafrm.h"
#include "transfer_values.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "ui/dialog_seam.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QSet>

namespace dbu {
namespace {

const QString kSourceStep = QStringLiteral("Kaynak Tablo Açılıyor");
const QString kTargetStep = QStringLiteral("Hedef Tablo Açılıyor");
const QString kCompareStep = QStringLiteral("Karşılaştırma Uygulanıyor");

// Shows the progress window for one operation and hides it again, also after a failure.
class Progress {
public:
    // Fills the window from the transfer's endpoints and table counters. When instance() gives no
    // window, the constructor and the other methods do nothing, so an operation runs the same
    // without one.
    explicit Progress(const TableTransfer& t) : window_(Taktarimfrm::instance())
    {
        if (!window_)
            return;
        Taktarimfrm& w = *window_;
        w.steps.clear();
        w.Label2->setText(t.source.server);
        w.Label5->setText(t.source.database);
        w.Label1->setText(t.target.server);
        w.Label6->setText(t.target.database);
        w.lab1->setText(QStringLiteral("Senkronizasyon Uygulanıyor"));
        w.lab3->clear();
        w.lab4->setText(QString::number(t.tableIndex) + u'/' + QString::number(t.tableTotal));
        // A range of 0 to 0 would turn the bar into a busy indicator, so the maximum is at least
        // 1. With tableIndex 3 and tableTotal 0 the bar stands at 1 of 1.
        w.tval->setRange(0, qMax(1, t.tableTotal));
        w.tval->setValue(qBound(0, t.tableIndex, qMax(1, t.tableTotal)));
        w.val->setRange(0, 1);
        w.val->setValue(0);
        const ui::ShownDialog shown{QStringLiteral("aktarim"), w.windowTitle(), w.lab1->text(),
                                    {t.source.server, t.source.database, t.target.server, t.target.database}};
        // When note() returns true the window stays hidden, though its texts and bars are already
        // set.
        if (!ui::DialogSeam::instance().note(shown)) {
            if (const QScreen* screen = QGuiApplication::primaryScreen())
                w.move(screen->availableGeometry().center() - w.rect().center());
            w.show();
            w.raise();
            // Paints at once: the operation goes on in this thread without first returning to the
            // event loop.
            w.repaint();
        }
    }
    ~Progress()
    {
        if (window_)
            window_->hide();
    }
    void step(const QString& text)
    {
        if (window_)
            window_->setStep(text);
    }
    void rows(int position, int count)
    {
        if (window_)
            window_->setRows(position, count);
    }

private:
    // Not owned: the destructor hides the window and leaves it in existence for the next
    // operation. May be null.
    Taktarimfrm* window_;
};

// Reads a whole query into `out`. `error` must not be null and is written only on failure. Success
// also proves that the connection exists and is open, which is why callers dereference
// target.connection without a check of their own afterwards.
bool openRows(db::Connection* c, const QString& sql, db::Dataset& out, QString* error,
              std::chrono::milliseconds timeout = kTransferTimeout)
{
    if (!c || !c->isOpen()) {
        *error = noConnectionMessage();
        return false;
    }
    const db::CommandTimeoutScope scope(*c, timeout);
    if (c->query(sql, out))
        return true;
    *error = c->lastError();
    return false;
}

// Joins its parts as plain SQL text, so each must already be valid for the engine that runs it.
// "stok", "ID>5" and "ID" give "SELECT * from stok where ID>5 ORDER BY ID"; a blank condition or
// an empty order drops its clause.
QString selectSql(const QString& table, const QString& condition, const QString& order)
{
    QString sql = QStringLiteral("SELECT * from ") + table;
    if (!condition.trimmed().isEmpty())
        sql += QStringLiteral(" where ") + condition;
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;
    return sql;
}

// A row statement that failed: recorded, not counted, and the run goes on.
bool rowDone(db::Connection& c, bool ok)
{
    if (!ok)
        ErrorLog::instance().record(c.lastError());
    return ok;
}

// Needed after rows were written with their own keys, since the table's key generator may not have
// followed them. An empty statement from the dialect means there is nothing to run. A failure is
// recorded and not passed to the caller.
void moveIdentity(db::Connection& c, const QString& table, const QString& key)
{
    const QString sql = c.dialect().syncIdentitySql(table, key);
    if (!sql.isEmpty())
        rowDone(c, c.exec(sql));
}

} // namespace

// One object, made at the first call, holds the endpoints, settings and counters for all callers,
// so operations must not overlap.
TableTransfer& TableTransfer::instance()
{
    static TableTransfer transfer;
    return transfer;
}

// Clears only the pointers in use. The connections held in `own` stay open until the next
// connect() or releaseConnections(), and the endpoint texts are kept.
void TableTransfer::reset()
{
    source.connection = nullptr;
    target.connection = nullptr;
    showProgress = true;
    tableTotal = 1;
    tableIndex = 1;
    inserted = changed = deleted = 0;
}

bool TableTransfer::connect(TransferEndpoint& endpoint)
{
    auto c = std::make_unique<db::Connection>();
    const bool opened = c->open(baglantimetni_olustur(endpoint.server, endpoint.user, endpoint.password, endpoint.database));
    // The new opening replaces the side's connection also when it fails: the next operation
    // then finds no connection, instead of running on the database named before.
    if (endpoint.connection == endpoint.own.get() || !opened)
        endpoint.connection = nullptr;
    // The message is read from the new connection before it is destroyed at the return.
    if (!opened) {
        ErrorLog::instance().record(c->lastError());
        endpoint.own.reset();
        return false;
    }
    // The assignment destroys the connection opened earlier; the pointer to it was cleared above,
    // so it never dangles.
    endpoint.own = std::move(c);
    endpoint.connection = endpoint.own.get();
    // The initialiser of a local static runs once, so the exit routine is registered a single time
    // however often connect() succeeds.
    static bool releaseAtExit = [] {
        qAddPostRoutine([] { instance().releaseConnections(); });
        return true;
    }();
    Q_UNUSED(releaseAtExit);
    return true;
}

void TableTransfer::releaseConnections()
{
    for (TransferEndpoint* e : {&source, &target}) {
        // A connection supplied by the caller differs from `own` and keeps its place; only a
        // pointer to what is destroyed next is cleared.
        if (e->connection == e->own.get())
            e->connection = nullptr;
        e->own.reset();
    }
}

// The condition serves twice: it filters the source rows here, and in synchronise() it limits
// which target rows may be deleted.
int TableTransfer::senkronet(const QString& table, const QString& key, const QString& condition)
{
    return synchronise(selectSql(table, condition, key), table, key, condition, kSyncTargetTimeout);
}

int TableTransfer::senkronet2(const QString& sourceSql, const QString& table, const QString& key)
{
    return synchronise(sourceSql, table, key, {}, kQuerySyncTargetTimeout);
}

// Works in two passes over rows already in memory: source rows are inserted or updated by key,
// then unmatched target rows are deleted. Source keys 2, 3, 4 against target keys 1, 2, 3 insert
// 4, compare 2 and 3, and delete 1 if the condition allows it. A failed row statement is recorded
// and the result is still 0, so the counters tell what was really done.
int TableTransfer::synchronise(const QString& sourceSql, const QString& table, const QString& key,
                               const QString& condition, std::chrono::milliseconds targetTimeout)
{
    Progress progress(*this);
    progress.step(kSourceStep);
    db::Dataset src, tgt;
    QString error;
    int result = 0;
    if (!openRows(source.connection, sourceSql, src, &error)) {
        ErrorLog::instance().record(error);
        result = kSourceFailed;
    } else if (!src.hasField(key)) {
        // Without the key every source row reads as key 0: no target row would match, and all
        // of them would be deleted.
        ErrorLog::instance().record(QStringLiteral("Kaynak satırlarında anahtar alanı yok: ") + key);
        result = kSourceFailed;
    }
    progress.step(kTargetStep);
    // Tried even after a source failure, so one run reports both problems; if both fail,
    // kTargetFailed is returned. The read ignores the condition: a source key that exists outside
    // it must be found and updated, not inserted a second time.
    if (!openRows(target.connection, selectSql(table, {}, key), tgt, &error, targetTimeout)) {
        ErrorLog::instance().record(error);
        showError(QStringLiteral("HATA:") + error + u'\r' + QStringLiteral("Tablo:") + table + u'\r'
                  + QStringLiteral("ID Field:") + key);
        result = kTargetFailed;
    }
    if (result != 0)
        return result;

    db::Connection& c = *target.connection;
    const db::CommandTimeoutScope rowTimeout(c, kTransferTimeout);
    const RowStatements statements(c.dialect(), table, key, tgt.fieldNames(), src);
    // Only target rows under the condition may be deleted; those outside it are not compared.
    QSet<qint64> deletable;
    // Without a condition every unmatched target row may go, so an empty source result empties the
    // table.
    bool deleteAll = condition.trimmed().isEmpty();
    if (!deleteAll) {
        db::Dataset under;
        if (openRows(&c, QStringLiteral("SELECT ") + key + QStringLiteral(" from ") + table
                             + QStringLiteral(" where ") + condition, under, &error)) {
            for (const db::Dataset::Row& r : under.allRows())
                deletable.insert(db::Dataset::toInteger(r.value(0)));
        } else {
            // `deletable` stays empty after this failure: inserts and updates go on, but no row is
            // deleted.
            ErrorLog::instance().record(error);
        }
    }
    const int keyColumn = tgt.fieldIndex(key);
    // Maps each key to its row position: keys 4, 7, 9 give 0, 1, 2. The key must be unique in the
    // target, because a later row with the same key replaces the earlier entry.
    QHash<qint64, int> targetRows;
    for (int i = 0; i < tgt.recordCount(); ++i)
        targetRows.insert(db::Dataset::toInteger(tgt.valueAt(i, keyColumn)), i);
    QVector<bool> matched(tgt.recordCount(), false);

    int ins = 0, chg = 0, del = 0;
    progress.step(kCompareStep);
    int n = 0;
    for (src.first(); !src.eof(); src.next()) {
        progress.rows(++n, src.recordCount());
        if (src.value(key).isNull()) { // a row without a key matches none and is no row to add
            ErrorLog::instance().record(QStringLiteral("Kaynak satırında anahtar boş: ") + key);
            continue;
        }
        const qint64 id = src.integer(key);
        const auto found = targetRows.constFind(id);
        if (found == targetRows.constEnd()) {
            // The bool adds 1 for a written row and 0 for a failed one.
            ins += rowDone(c, statements.insert(c, src, id));
        } else {
            // Marked before the comparison and whatever the update returns, so a failed update
            // cannot lead to the row being deleted below.
            matched[*found] = true;
            if (!sameRow(tgt, *found, src))
                chg += rowDone(c, statements.update(c, src, id));
        }
    }
    if (ins > 0)
        moveIdentity(c, table, key);
    if (tgt.recordCount() > 0) {
        progress.step(QStringLiteral("Düzenlenen Girişler Kontrol Ediliyor"));
        // Walks the rows read at the start, so rows inserted by this run are not candidates for
        // deletion.
        for (int i = 0; i < tgt.recordCount(); ++i) {
            progress.rows(i, tgt.recordCount());
            const qint64 id = db::Dataset::toInteger(tgt.valueAt(i, keyColumn));
            if (!matched[i] && (deleteAll || deletable.contains(id)))
                del += rowDone(c, statements.remove(c, id));
        }
    }
    inserted = ins;
    changed = chg;
    deleted = del;
    return 0;
}

// Returns 0 when both sides are open, so callers can test the result as a failure. Unlike
// synchronise(), it stops at a source failure before touching the target.
int TableTransfer::openForCopy(const QString& sourceSql, const QString& table, db::Dataset& src, db::Dataset& tgt)
{
    QString error;
    if (!openRows(source.connection, sourceSql, src, &error)) {
        ErrorLog::instance().record(error);
        return kSourceFailed;
    }
    Taktarimfrm* w = Taktarimfrm::instance(false);
    if (w)
        w->setStep(kTargetStep);
    // Only the target's columns are needed.
    if (!openRows(target.connection, selectSql(table, QStringLiteral("1=0"), {}), tgt, &error)) {
        ErrorLog::instance().record(error);
        return kTargetFailed;
    }
    return 0;
}

// Call only after openForCopy() returned 0, as the target connection is used unchecked. The first
// failed row ends the loop: if the third of five fails, the commit is skipped, kCopyFailed is
// returned and `inserted` stays 0.
int TableTransfer::copyRows(const QString& clearSql, const std::function<bool(db::Connection&, const db::Dataset&)>& write,
                            const std::function<void(db::Connection&)>& beforeCommit, db::Dataset& src)
{
    db::Connection& c = *target.connection;
    inserted = changed = deleted = 0;
    const db::CommandTimeoutScope rowTimeout(c, kTransferTimeout);
    db::Transaction tx(c);
    // The order matters: the clearing statement runs only once the transaction has started, so
    // that it can be undone with the rows.
    bool ok = tx.started() && (clearSql.isEmpty() || rowDone(c, c.exec(clearSql)));
    int copied = 0;
    Taktarimfrm* w = Taktarimfrm::instance(false);
    for (src.first(); ok && !src.eof(); src.next()) {
        if (w)
            w->setRows(copied + 1, src.recordCount());
        ok = rowDone(c, write(c, src));
        copied += ok;
    }
    if (ok && copied > 0)
        beforeCommit(c);
    if (!ok || !rowDone(c, tx.commit()))
        return kCopyFailed;
    // Set only after the commit succeeded, so the counter never shows rows that were rolled back.
    inserted = copied;
    return copied;
}

// The condition filters only the source; the DELETE clears the whole target table. If no source
// row matches, the table ends up empty and the result is 0.
int TableTransfer::aktar_idli(const QString& table, const QString& key, const QString& condition)
{
    Progress progress(*this);
    progress.step(kSourceStep);
    db::Dataset src, tgt;
    if (const int failed = openForCopy(selectSql(table, condition, key), table, src, tgt))
        return failed;
    progress.step(QStringLiteral("Transfer Uygulanıyor"));
    const RowStatements statements(target.connection->dialect(), table, key, tgt.fieldNames(), src);
    return copyRows(
        QStringLiteral("DELETE from ") + table,
        [&](db::Connection& c, const db::Dataset& row) { return statements.insert(c, row, row.integer(key)); },
        [&](db::Connection& c) { moveIdentity(c, table, key); }, src);
}

int TableTransfer::aktar(const QString& table, const QString& condition)
{
    Progress progress(*this);
    progress.step(kSourceStep);
    db::Dataset src, tgt;
    if (const int failed = openForCopy(selectSql(table, condition, {}), table, src, tgt))
        return failed;
    progress.step(kCompareStep);
    // The target gives the rows new keys: its identity column is not written.
    const RowStatements statements(target.connection->dialect(), table, identityColumn(*target.connection, table),
                                   tgt.fieldNames(), src);
    const int copied = copyRows(
        {}, [&](db::Connection& c, const db::Dataset& row) { return statements.append(c, row); },
        [](db::Connection&) {}, src);
    // A successful copy gives 0 whatever its size; the number of rows is left in `inserted`.
    return copied < 0 ? copied : 0;
}

} // namespace dbu
