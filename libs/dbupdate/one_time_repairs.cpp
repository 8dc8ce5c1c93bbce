// The once-only repairs of account 1 and of movements of vanished invoices, in the SQL both
// engines run; the only values written into the text are constants of this file.
#include "one_time_repairs.h"

#include "closing_steps.h"

#include "db/connection.h"
#include "db/dialect.h"

namespace dbupdate {

namespace {

QDateTime now()
{
    const QDateTime t = QDateTime::currentDateTime();
    // 14:03:27.845 becomes 14:03:27.000.
    return t.addMSecs(-t.time().msec()); // to the second, as the stamps are compared
}

} // namespace

// Always answers false, so a caller can end with "|| fail()" and have the message stored; the
// fallback text keeps a failure from leaving an empty error.
bool OneTimeRepairs::fail()
{
    error_ = connection_.lastError();
    if (error_.isEmpty())
        error_ = QStringLiteral("Veritabanı hatası");
    return false;
}

// The return value tells whether the query worked and *done holds the answer, so an unreadable
// `ayar` is not mistaken for a repair still to do.
bool OneTimeRepairs::isDone(const char* repair, bool* done)
{
    db::Dataset result;
    if (!connection_.query(QStringLiteral("SELECT COUNT(*) FROM ayar WHERE SAHIP = ? AND KATAGORI = ? AND AYAR = ?"),
                           result, {kRepairOwner, kRepairCategory, repair}))
        return fail();
    result.first();
    *done = !result.isEmpty() && db::Dataset::toInteger(result.value(0)) > 0;
    return true;
}

bool OneTimeRepairs::markDone(const char* repair)
{
    // A negative id means the insert failed.
    const qint64 id = connection_.insert(QStringLiteral("ayar"), {"SAHIP", "KATAGORI", "AYAR", "DEGERB", "DEGISIMTARIHSAAT"},
                                         {kRepairOwner, kRepairCategory, repair, 1, now()});
    return id >= 0 || fail();
}

// The check, the work and the mark share one transaction, with the mark written last, so a repair
// is marked only together with its changes. `work` must call fail() itself, since a false from it
// is passed on without setting the error.
template <typename Work>
bool OneTimeRepairs::once(const char* repair, Work work)
{
    error_.clear();
    db::Transaction transaction(connection_);
    if (!transaction.started())
        return fail();
    bool done = false;
    if (!isDone(repair, &done))
        return false;
    // Nothing has been written at this point, so there is nothing to commit.
    if (done)
        return true;
    if (!work() || !markDone(repair))
        return false;
    return transaction.commit() || fail();
}

bool OneTimeRepairs::accountOneIsCashDesk()
{
    return once(kCashDeskRepair, [&] {
        // Matching no row is still success, and the repair is then marked too: a kind emptied
        // later is not filled again.
        return connection_.exec(QStringLiteral("UPDATE chtanim SET CHMUSTERITIP = 'Kasa'"
                                               " WHERE ID = 1 AND (CHMUSTERITIP IS NULL OR TRIM(CHMUSTERITIP) = '')"))
            || fail();
    });
}

bool OneTimeRepairs::removeMovementsOfVanishedInvoices(const QStringList& copyColumns, bool withInvoiceLink, int* removed)
{
    *removed = 0;
    const db::Dialect& dialect = connection_.dialect();
    // The condition goes into both the INSERT and the DELETE, so its columns carry their table
    // names. Joining with "', '" inside the outer quotes turns F1 and F2 into 'F1', 'F2'.
    QString orphan = QStringLiteral("carihareket.TIP IN ('%1')"
                                    " AND NOT EXISTS (SELECT 1 FROM fatura WHERE fatura.CHISLEMID = carihareket.ID)")
                         .arg(invoiceMovementKinds().join(QStringLiteral("', '")));
    // Without the FATURAID column the test is left out, as naming a missing column would make both
    // statements fail.
    if (withInvoiceLink)
        orphan += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM fatura WHERE fatura.ID = carihareket.FATURAID)");
    const QString user = QStringLiteral("CAST(%1 AS %2)").arg(db::quote(kRepairUser), dialect.columnType("nvarchar(30)"));
    // Taken once for both statements: the DELETE finds the new copies by this exact time, and a
    // second reading could fall in the next second.
    const QString stamp = dialect.dateLiteral(now());
    QStringList columns;
    for (const QString& c : copyColumns)
        columns << dialect.identifier(c);
    const QString list = columns.join(QStringLiteral(", "));
    // %1 stands for the same list in the INSERT and the SELECT, which keeps the columns paired.
    // `copyColumns` must not contain SKULLANICI or STARIHSAAT, which are added here.
    const QString copy = QStringLiteral(
        "INSERT INTO iptal_carihareket (%1, SKULLANICI, STARIHSAAT) SELECT %1, %2, %3 FROM carihareket WHERE %4"
        " AND NOT EXISTS (SELECT 1 FROM iptal_carihareket WHERE iptal_carihareket.ID = carihareket.ID)")
                             .arg(list, user, stamp, orphan);
    // Only the rows whose copy this run has just made.
    const QString remove = QStringLiteral(
        "DELETE FROM carihareket WHERE %1 AND EXISTS (SELECT 1 FROM iptal_carihareket"
        " WHERE iptal_carihareket.ID = carihareket.ID AND iptal_carihareket.SKULLANICI = %2"
        " AND iptal_carihareket.STARIHSAAT = %3)")
                               .arg(orphan, user, stamp);
    int count = 0;
    const bool ok = once(kVanishedInvoiceRepair, [&] {
        // The copy has to come first, because the DELETE removes only rows that already have their
        // copy.
        if (!connection_.exec(copy) || !connection_.exec(remove))
            return fail();
        // Read right after the DELETE, before the insert of the mark can replace the count.
        count = connection_.rowsAffected();
        return true;
    });
    // A repair done in an earlier run also arrives here, with count still 0.
    if (ok)
        *removed = count; // counted once committed
    return ok;
}

} // namespace dbupdate
