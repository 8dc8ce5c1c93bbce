// The two closing repairs that touch users' rows: each runs once per database (marked in `ayar`),
// leaves correct rows alone and keeps a copy of every row it removes.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace dbupdate {

// The mark of a done repair: `ayar` row with this owner and category, the repair's name as AYAR.
inline constexpr const char* kRepairOwner = "VELT_DB_Update";
inline constexpr const char* kRepairCategory = "SEMAONARIM";
inline constexpr const char* kCashDeskRepair = "KASAHESABI1";
inline constexpr const char* kVanishedInvoiceRepair = "FATURASIZCARIHAREKET";
// The user that the copies of removed movements name as the cancelling user (SKULLANICI).
inline constexpr const char* kRepairUser = "VELT_DB_Update";

class OneTimeRepairs {
public:
    explicit OneTimeRepairs(db::Connection& connection) : connection_(connection) {}

    // Account 1, the seeded cash desk, gets the kind "Kasa" when its kind is empty (NULL or
    // blank); an account 1 of another kind is the user's choice and stays as it is.
    bool accountOneIsCashDesk();

    // Invoice movements (kinds F1 to FB) whose invoice header is gone (no `fatura` row points to
    // the movement by CHISLEMID, nor is the movement's FATURAID a `fatura` row) are copied to
    // `iptal_carihareket`, stamped with the repair user and time, and removed from `carihareket`.
    // A movement whose ID already has a copy there is kept: that copy is another row's. Copy,
    // removal and the mark are one transaction. `copyColumns` are the columns both tables have.
    bool removeMovementsOfVanishedInvoices(const QStringList& copyColumns, bool withInvoiceLink, int* removed);

    QString lastError() const { return error_; }

private:
    // Runs `work` in a transaction with the check and the mark of the named repair.
    template <typename Work>
    bool once(const char* repair, Work work);
    bool isDone(const char* repair, bool* done);
    bool markDone(const char* repair);
    bool fail();

    db::Connection& connection_;
    QString error_;
};

} // namespace dbupdate
