// The cards' withholding rates read in one statement for all lines of a document, and the
// terminal's label.
#include "invoices/header_options.h"
#include "invoices/invoice_lines.h"

#include "db_error.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <QHash>

#include <cmath>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

qint64 yuzde(double oran) { return std::llround(oran * 100); }

} // namespace

// Gives the number of lines whose rate changed. A failed query throws before any line is touched;
// rx's cursor is not put back afterwards.
int HeaderOptions::kartTevkifatlariniUygula(db::Connection& c, db::Dataset& rx)
{
    const int cStok = rx.fieldIndex(s("STOKID")), cTev = rx.fieldIndex(s("TEVKIFAT"));
    const QVariantList idler = stokIdleri(rx);
    QHash<qint64, double> kartlar;
    // With no card on the lines the condition would read IN (), so the query is skipped and the
    // lookup stays empty.
    if (!idler.isEmpty()) {
        // One placeholder per distinct card: three IDs give IN (?,?,?).
        const QString sql = s("SELECT ID,TEVKIFATYUZDE FROM stoktanim WHERE ID IN (%1)")
                                .arg(QStringList(idler.size(), s("?")).join(u','));
        db::Dataset d;
        if (!c.query(sql, d, idler))
            throw core::DbError(c.lastError(), {sql});
        for (d.first(); !d.eof(); d.next())
            kartlar.insert(d.integer(s("ID")), d.number(s("TEVKIFATYUZDE")));
    }
    int degisen = 0;
    for (int r = 0; r < rx.recordCount(); ++r) {
        // A line without a card, or whose card was not found, gets rate 0, which also clears an
        // earlier rate.
        const double oran = kartlar.value(db::Dataset::toInteger(rx.valueAt(r, cStok)), 0);
        if (yuzde(oran) == yuzde(db::Dataset::toNumber(rx.valueAt(r, cTev))))
            continue;
        rx.moveTo(r);
        rx.setValue(s("TEVKIFAT"), oran);
        ++degisen;
    }
    return degisen;
}

// Code 01 and name Kasa give "(01) Kasa". No ID or no such row gives an empty text, a failed query
// throws.
QString HeaderOptions::terminalMetni(db::Connection& c, qint64 id)
{
    if (id <= 0)
        return {};
    const QString sql = s("SELECT KOD,ISIM FROM terminal WHERE ID=?");
    db::Dataset d;
    if (!c.query(sql, d, {id}))
        throw core::DbError(c.lastError(), {sql});
    if (d.isEmpty())
        return {};
    return s("(") + d.text(s("KOD")) + s(") ") + d.text(s("ISIM"));
}

} // namespace invoices
