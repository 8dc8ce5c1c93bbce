// Sample tables: dates and date-time columns are written through the engine's dialect.
#include "deneme_tablosu.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QDate>
#include <QRegularExpression>

namespace deneme_tablosu {
namespace {

// Builds a sample table from a column list and row texts, translating the date-time type and the
// date markers through the connection's dialect before the SQL runs.
QString tarihleriYaz(const db::Dialect& d, QString satir)
{
    static const QRegularExpression tarih(QStringLiteral("\\{(\\d{4}-\\d{2}-\\d{2})\\}"));
    // A literal may differ in length from its marker, so each round matches the changed text anew.
    for (auto m = tarih.match(satir); m.hasMatch(); m = tarih.match(satir))
        satir.replace(m.capturedStart(), m.capturedLength(),
                      d.dateLiteral(QDate::fromString(m.captured(1), Qt::ISODate)));
    return satir;
}

} // namespace

QString kur(db::Connection& c, const QString& ad, const QString& kolonlar, const QStringList& satirlar)
{
    const db::Dialect& d = c.dialect();
    QString tanim = kolonlar;
    // Whole words only, so a column named "datetime_x" keeps its name.
    tanim.replace(QRegularExpression(QStringLiteral("\\bdatetime\\b")), d.columnType(QStringLiteral("datetime")));
    if (!c.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(ad, tanim)))
        return c.lastError();
    // Stops at the first failing row; the table is not dropped here.
    for (const QString& satir : satirlar)
        if (!c.exec(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(ad, tarihleriYaz(d, satir))))
            return c.lastError();
    return {};
}

} // namespace deneme_tablosu
