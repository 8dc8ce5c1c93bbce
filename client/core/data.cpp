// The main data module: connection, local tables, title colours and balances. A group is the
// cards of the same main account; a card without one (ANACHID NULL or 0) is a group of its own.
#include "data.h"

#include "bind_dbu.h"
#include "db_error.h"

#include "db/dialect.h"

#include <QAbstractItemModel>
#include <QBrush>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTableView>

namespace core {
namespace {

// Opens the firm connection and the local SQLite tables, and computes account balances from the
// firm's entries. The balance methods that subtract two sums build on kSums, with groupSql when a
// whole group counts, and pass through balanceOf. Apart from bakiyeVer, the balance and total
// methods share chquery, so each call replaces the rows the last one left there. They need baglan
// to have succeeded first, while a LocalTable opens a connection of its own.
const QString kSums = QStringLiteral("SELECT sum(c.BORC) as BORC,sum(c.ALACAK) as ALACAK");
// The group key of the card with alias %1. Card 7 with ANACHID 3 gives 3, and card 3 with ANACHID
// 0 gives its own 3, so both meet in one group.
const QString kGroupOf = QStringLiteral("COALESCE(NULLIF(%1.ANACHID,0),%1.ID)");

// ch is the card asked about and ch1 runs over its group, so a single ID parameter brings in every
// member's entries. With `toDate` the date bound follows as the second parameter.
QString groupSql(bool toDate)
{
    return kSums + QStringLiteral(" from carihareket c,chtanim ch,chtanim ch1 where (ch.ID=?) and (")
        + kGroupOf.arg(QStringLiteral("ch")) + u'=' + kGroupOf.arg(QStringLiteral("ch1"))
        + QStringLiteral(") and (c.CHID=ch1.ID)") + (toDate ? QStringLiteral(" and (c.TARIH<?)") : QString());
}

// An exclusive bound for TARIH<?, so entries with a time of day on `date` itself still count: 5
// March gives 6 March 00:00.
QVariant dayAfter(const QDate& date)
{
    return QDateTime(date.addDays(1), QTime(0, 0));
}

} // namespace

QString LocalTable::fileIn(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(name + QStringLiteral(".sqlite"));
}

bool LocalTable::exists(const QString& folder) const
{
    return QFileInfo::exists(fileIn(folder, name_));
}

// The new connection and query stay in locals until both have worked, so a failed open leaves the
// table closed. The folder is kept either way, which lets the overload without a folder try again.
bool LocalTable::open(const QString& folder, QString* error)
{
    close();
    folder_ = folder;
    auto c = std::make_unique<db::Connection>();
    const QString text = QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=%2")
                             .arg(QDir(folder).absolutePath(), name_);
    // SQLite by default creates a missing database file, so absence is tested before opening and
    // gets its own message.
    if (!exists(folder) || !c->open(text)) {
        if (error)
            *error = exists(folder) ? c->lastError() : fileIn(folder, name_) + QStringLiteral(" yok");
        return false;
    }
    // The default select names only this table, so the neighbours are needed just for a caller's
    // own SQL.
    if (!sql_.isEmpty())
        attachNeighbours(*c, folder);
    auto q = std::make_unique<Query>(*c);
    q->setSql(sql_.isEmpty() ? QStringLiteral("select * from ") + name_ : sql_);
    try {
        q->open();
    } catch (const DbError& e) {
        if (error)
            *error = e.message();
        return false;
    }
    connection_ = std::move(c);
    rows_ = std::move(q);
    return true;
}

// A query may name any table of the folder, as one of the old local database did.
void LocalTable::attachNeighbours(db::Connection& c, const QString& folder) const
{
    // SQLite also looks for an unqualified table name in attached databases, so the SQL needs no
    // prefix. This table's own file is skipped because it is already the main database.
    const QDir dir(folder);
    for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.sqlite")}, QDir::Files)) {
        if (f.completeBaseName() != name_)
            c.exec(QStringLiteral("ATTACH DATABASE ? AS \"")
                       + f.completeBaseName().replace(u'"', QStringLiteral("\"\"")) + u'"',
                   {f.absoluteFilePath()});
    }
}

void LocalTable::close()
{
    // The query goes before the connection it runs on.
    rows_.reset();
    connection_.reset();
}

Tdata::Tdata()
    : genelsql(FirmaConnection), chquery(FirmaConnection), stokkartquery(FirmaConnection),
      faturavarmiquery(FirmaConnection), alttoplamquery(FirmaConnection), alttoplamquery2(FirmaConnection),
      faturaduzeltquery(FirmaConnection), stokhareketquery(FirmaConnection),
      stokozelkodaciklama(FirmaConnection, QStringLiteral("stokozelkodaciklama")),
      takas(FirmaConnection, QStringLiteral("takas")), faturatanimsql(FirmaConnection, QStringLiteral("faturatanim"))
{
    FirmaConnection.setCommandTimeout(kCommandTimeout);
    for (TableQuery* t : {&stokozelkodaciklama, &takas, &faturatanimsql})
        t->setSql(QStringLiteral("select * from ") + t->table);
}

// The old connection is closed even when the new one fails to open. The ORDER BY is set only after
// success, because the column name INDEX is written by the open connection's dialect.
bool Tdata::baglan(const QString& connectionText, QString* error)
{
    FirmaConnection.close();
    if (FirmaConnection.open(connectionText)) {
        // The layouts in INDEX order: PostgreSQL moves an updated row (the first layout, whose
        // group defaults are saved) behind the others, and record n must stay layout n.
        faturatanimsql.setSql(QStringLiteral("select * from faturatanim ORDER BY ")
                              + FirmaConnection.dialect().identifier(QStringLiteral("INDEX")));
        return true;
    }
    if (error)
        *error = FirmaConnection.lastError();
    return false;
}

QString Tdata::ortakKlasor()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("DATA/ORTAK"));
}

void Tdata::gridBaslikRenkle(QTableView* grid, int column)
{
    QAbstractItemModel* model = grid ? grid->model() : nullptr;
    if (!model)
        return;
    const QBrush red(QColor(0xFF, 0x00, 0x00)), grey(QColor(0xD9, 0xD6, 0xC5)); // $0000FF, $00C5D6D9
    // Model sections count from 0 and `column` from 1, so column 3 reddens section 2.
    for (int i = 0; i < model->columnCount(); ++i)
        model->setHeaderData(i, Qt::Horizontal, i + 1 == column ? red : grey, Qt::BackgroundRole);
}

double Tdata::balanceOf(Query& q, const QString& sql, const QVariantList& params)
{
    q.setSql(sql, params);
    q.open();
    // Rounding removes the binary remainder of the subtraction: 0.3 minus 0.1 comes out as 0.2,
    // not 0.19999999999999998.
    return yuvarla(q.number(QStringLiteral("BORC")) - q.number(QStringLiteral("ALACAK")), -2);
}

double Tdata::grupBakiyesiVer(qint64 accountId, const QDate& date)
{
    return balanceOf(chquery, groupSql(true), {accountId, dayAfter(date)});
}

double Tdata::bakiyeVer(qint64 accountId, const QDate& date, bool overGroup)
{
    // A query of its own leaves the rows in the shared chquery untouched, unlike grupBakiyesiVer,
    // whose sum the group branch otherwise repeats.
    Query own(FirmaConnection);
    if (overGroup)
        return balanceOf(own, groupSql(true), {accountId, dayAfter(date)});
    return balanceOf(own,
                     kSums + QStringLiteral(" from carihareket c,chtanim ch where (ch.ID=?) and (c.CHID=ch.ID)"
                                            " and (c.TARIH<?)"),
                     {accountId, dayAfter(date)});
}

double Tdata::cariBakiyeVer(qint64 accountId)
{
    // COALESCE works per row here: BORC 50 with ALACAK NULL counts as 50, while a bare subtraction
    // would give NULL and sum would skip the row.
    chquery.setSql(QStringLiteral("SELECT sum(COALESCE(c.BORC,0)-COALESCE(c.ALACAK,0)) as BAKIYE"
                                  " from carihareket c where (c.CHID=?)"),
                   {accountId});
    chquery.open();
    return yuvarla(chquery.number(QStringLiteral("BAKIYE")), -2);
}

double Tdata::tipliBakiyeVer(qint64 accountId)
{
    chquery.setSql(QStringLiteral("SELECT CHMUSTERITIP from chtanim where ID=?"), {accountId});
    chquery.open();
    // The kind is read out before the overload runs, since that reuses chquery for the balance.
    return tipliBakiyeVer(accountId, chquery.text(QStringLiteral("CHMUSTERITIP")));
}

double Tdata::tipliBakiyeVer(qint64 accountId, const QString& accountKind)
{
    static const QStringList grouped{QStringLiteral("Alıcı"), QStringLiteral("Alıcı+Satıcı"),
                                     QStringLiteral("Satıcı"), QStringLiteral("Genel Cari")};
    // The kind must match one of the four spellings exactly; any other text sums this card's
    // entries alone.
    if (grouped.contains(accountKind))
        return balanceOf(chquery, groupSql(false), {accountId});
    return balanceOf(chquery, kSums + QStringLiteral(" from carihareket c where (c.CHID=?)"), {accountId});
}

void Tdata::islemTipiToplamlariVer(qint64 accountId, IslemTipiToplamlari& totals)
{
    totals.fill(0.0);
    chquery.setSql(QStringLiteral("SELECT ch.CHID,ch.ISLEMTIPI,sum(ch.BORC) as BORCTOPLAM,sum(ch.ALACAK) as ALACAKTOPLAM"
                                  " from carihareket ch where (ch.CHID=?) GROUP BY ch.CHID,ch.ISLEMTIPI"),
                   {accountId});
    chquery.open();
    // The position in this list, not the kind number, picks the slot: kind 11 is at index 2, so
    // its debit goes to totals[2] and its credit to totals[11]. Kinds without entries keep the 0
    // from fill, and kinds outside the list are left out.
    static const int kinds[9] = {0, 1, 11, 3, 4, 5, 6, 9, 10};
    for (int i = 0; i < 9; ++i) {
        if (!chquery.locate(QStringLiteral("ISLEMTIPI"), kinds[i]))
            continue;
        totals[size_t(i)] = chquery.number(QStringLiteral("BORCTOPLAM"));
        totals[size_t(i) + 9] = chquery.number(QStringLiteral("ALACAKTOPLAM"));
    }
}

void Tdata::takasBeforeRefresh()
{
    takas.refreshKeepingId();
}

} // namespace core
