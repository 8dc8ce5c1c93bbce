// Tdata, the client's main data module: the firm connection FirmaConnection, the shared queries
// and tables many windows reuse, the local tables of DATA/ORTAK, the grid title colours, the
// amount in words and the account balances. A failed statement throws core::DbError.
#pragma once

#include "query.h"

#include "db/connection.h"

#include <QDate>
#include <QString>

#include <array>
#include <memory>

class QTableView;

namespace core {

// A former local table of the client: a SQLite file <name>.sqlite in a folder (DATA/ORTAK
// beside the program), holding one table of that name. As a local query it runs its own SQL
// on that file, with the folder's other table files attached under their names.
class LocalTable {
public:
    explicit LocalTable(const QString& name) : name_(name) {}
    static QString fileIn(const QString& folder, const QString& name);
    bool exists(const QString& folder) const;
    bool open(const QString& folder, QString* error = nullptr); // reads every row
    bool open(QString* error = nullptr) { return open(folder_, error); }
    void close();
    bool active() const { return rows_ != nullptr; }
    Query* rows() const { return rows_.get(); }
    db::Connection* connection() const { return connection_.get(); }
    // The folder it is pointed at (kept while closed) and its SQL ("select * from <name>").
    void setFolder(const QString& folder) { folder_ = folder; }
    QString folder() const { return folder_; }
    void setSql(const QString& sql) { sql_ = sql; }

private:
    void attachNeighbours(db::Connection& c, const QString& folder) const;
    QString name_;
    QString folder_;
    QString sql_;
    std::unique_ptr<db::Connection> connection_;
    std::unique_ptr<Query> rows_;
};

// Debit totals of the kinds 0, 1, 11, 3, 4, 5, 6, 9, 10, then their credit totals.
using IslemTipiToplamlari = std::array<double, 18>;

class Tdata {
public:
    Tdata();
    Tdata(const Tdata&) = delete;
    Tdata& operator=(const Tdata&) = delete;

    static constexpr std::chrono::seconds kCommandTimeout{360}; // of every statement on the firm connection
    db::Connection FirmaConnection;
    // Shared queries (every user sets the SQL it needs) and tables.
    Query genelsql, chquery, stokkartquery, faturavarmiquery, alttoplamquery, alttoplamquery2, faturaduzeltquery,
        stokhareketquery;
    TableQuery stokozelkodaciklama, takas, faturatanimsql;
    LocalTable faturatanim{QStringLiteral("faturatanim")}, cariekstre{QStringLiteral("cariekstre")};

    // Opens the connection from a connection text (closing it first); false with the error.
    bool baglan(const QString& connectionText, QString* error = nullptr);
    static QString ortakKlasor(); // DATA/ORTAK beside the program

    // Column `column` (from 1) red, every other title grey; 0 greys them all.
    static void gridBaslikRenkle(QTableView* grid, int column);
    // Mode 0 lira and kuruş, 1 lira only, 2 kuruş only; any other mode leaves `text` unchanged.
    static void tutarYaziyla(int mode, QString& text, double amount);

    // Balances (debit minus credit, rounded to 2 decimals) up to and including `date`.
    double grupBakiyesiVer(qint64 accountId, const QDate& date);
    double bakiyeVer(qint64 accountId, const QDate& date, bool overGroup);
    double cariBakiyeVer(qint64 accountId);
    double tipliBakiyeVer(qint64 accountId);
    // The same with the account's CHMUSTERITIP already read (a group kind sums over its group).
    double tipliBakiyeVer(qint64 accountId, const QString& accountKind);
    void islemTipiToplamlariVer(qint64 accountId, IslemTipiToplamlari& totals);

    // Re-reads `takas`, keeping the current row's ID (or the first row when it is gone).
    void takasBeforeRefresh();

private:
    double balanceOf(Query& q, const QString& sql, const QVariantList& params);
};

} // namespace core
