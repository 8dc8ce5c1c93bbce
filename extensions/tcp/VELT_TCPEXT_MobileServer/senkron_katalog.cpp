// The catalogue on both engines (sqlite_master and pragma_table_info, information_schema), the
// names and types of the firm schema definition laid over it.
#include "senkron_katalog.h"

#include "senkron_degerleri.h"

#include "frame/kayit_hatasi.h"

#include "db/connection.h"
#include "dbupdate/firm_schema.h"

#include <QHash>

namespace senkron {

namespace {

// Takes its message from lastError(), so it belongs directly after the call that failed.
[[noreturn]] void fail(db::Connection& c) { throw tcpext::KayitHatasi(c.lastError()); }

// The type name of a column the firm schema does not define, from the engine's own type.
QString engineTypeName(const QString& engineType)
{
    // The tests look for parts of the name, so "character varying" becomes nvarchar, "double
    // precision" float and "timestamp without time zone" datetime. Their order matters where one
    // name contains another.
    const QString t = engineType.toLower();
    if (t.contains(QStringLiteral("char")) || t.contains(QStringLiteral("text")))
        return QStringLiteral("nvarchar");
    if (t.contains(QStringLiteral("numeric")) || t.contains(QStringLiteral("decimal")))
        return QStringLiteral("numeric");
    if (t.contains(QStringLiteral("double")) || t.contains(QStringLiteral("real")) || t.contains(QStringLiteral("float")))
        return QStringLiteral("float");
    if (t.contains(QStringLiteral("timestamp")) || t.contains(QStringLiteral("date")))
        return QStringLiteral("datetime");
    // smallint and bigint must be tested before the plain "int" below, which both of them contain.
    if (t.contains(QStringLiteral("smallint")))
        return QStringLiteral("smallint");
    if (t.contains(QStringLiteral("bigint")))
        return QStringLiteral("bigint");
    if (t.contains(QStringLiteral("int")))
        return QStringLiteral("int");
    // A type that no test matches keeps its own name in lower case; tipKodu() then gives 0 if it
    // is not in its table.
    return t;
}

// Cuts the size off so that the name can be looked up in tipKodu(): "NVARCHAR(50)" becomes
// "nvarchar".
QString baseName(const QString& originalType) { return originalType.section(u'(', 0, 0).trimmed().toLower(); }

} // namespace

int tipKodu(const QString& tipAdi)
{
    static const QHash<QString, int> codes{
        {QStringLiteral("int"), 56},       {QStringLiteral("datetime"), 61}, {QStringLiteral("bit"), 104},
        {QStringLiteral("numeric"), 108},  {QStringLiteral("nvarchar"), 231}, {QStringLiteral("bigint"), 127},
        {QStringLiteral("smallint"), 52},  {QStringLiteral("float"), 62},    {QStringLiteral("smalldatetime"), 58},
        {QStringLiteral("decimal"), 106},  {QStringLiteral("varchar"), 167}, {QStringLiteral("text"), 35},
        {QStringLiteral("ntext"), 99},     {QStringLiteral("image"), 34},    {QStringLiteral("tinyint"), 48},
        {QStringLiteral("real"), 59},      {QStringLiteral("char"), 175},    {QStringLiteral("nchar"), 239}};
    return codes.value(tipAdi.toLower());
}

QStringList tabloAdlari(db::Connection& c)
{
    // Both queries return one column, the table name, so the loop below serves either engine.
    // SQLite's internal tables are left out, and on PostgreSQL so are views and other schemas.
    const QString sql = c.engine() == db::Engine::Sqlite
        ? QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid")
        : QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema=current_schema() "
                         "AND table_type='BASE TABLE' ORDER BY table_name");
    db::Dataset rows;
    if (!c.query(sql, rows))
        fail(c);
    QStringList names;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString name = rows.value(0).toString();
        if (name.compare(QStringLiteral("dtproperties"), Qt::CaseInsensitive) != 0
            && name.compare(QStringLiteral("mobilkayit"), Qt::CaseInsensitive) != 0)
            names << name;
    }
    return names;
}

QList<Sutun> sutunlar(db::Connection& c, const QString& tablo)
{
    // Both forms give name and type in that order, with the table name bound as a parameter. The
    // ordering by position must stay: the commands read SELECT * and pair value i of a row with
    // column i of this list.
    const QString sql = c.engine() == db::Engine::Sqlite
        ? QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid")
        : QStringLiteral("SELECT column_name, data_type FROM information_schema.columns WHERE table_schema=current_schema() "
                         "AND table_name=? ORDER BY ordinal_position");
    db::Dataset rows;
    if (!c.query(sql, rows, {tablo}))
        fail(c);
    QList<Sutun> columns;
    for (rows.first(); !rows.eof(); rows.next()) {
        Sutun s;
        s.ad = rows.value(0).toString();
        QString type;
        // When the firm schema knows the column, it supplies the type, the spelling of the name
        // and the identity flag. Otherwise the engine's type is mapped, and only a column called
        // ID, in any case, counts as the identity.
        if (dbupdate::firmSchemaColumn(tablo, s.ad, &type, &s.ad, &s.kimlik)) {
            s.tip = baseName(type);
        } else {
            s.tip = engineTypeName(rows.value(1).toString());
            s.kimlik = s.ad.compare(QStringLiteral("ID"), Qt::CaseInsensitive) == 0;
        }
        s.tipKodu = tipKodu(s.tip);
        columns << s;
    }
    // Neither catalogue query fails for a table that does not exist; it just returns no rows, so
    // an empty list is the sign of an unknown table.
    if (columns.isEmpty())
        throw tcpext::KayitHatasi(QStringLiteral("Tablo bulunamadı: ") + tablo);
    return columns;
}

QString tabloBul(db::Connection& c, const QString& ad)
{
    // Both names are folded, so a request in plain letters finds a table spelt with Turkish ones.
    // The catalogue's spelling is returned, not the caller's, because PostgreSQL compares quoted
    // identifiers with regard to case.
    const QString wanted = turkce_sadelestir(ad);
    for (const QString& name : tabloAdlari(c))
        if (turkce_sadelestir(name).compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    return {};
}

bool kendiVeritabani(const db::Connection& c, const QString& ad)
{
    // An empty name is refused before the comparison, so it cannot match a connection whose
    // database name is empty as well.
    return !ad.isEmpty() && turkce_sadelestir(ad).compare(turkce_sadelestir(c.databaseName()), Qt::CaseInsensitive) == 0;
}

} // namespace senkron
