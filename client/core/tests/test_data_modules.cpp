// The data modules on a real firm database of each engine: balances of Tdata, every kind of
// operation of Tdata2, the generic helpers u_data and u_data2, and the VELT_DBU wrappers.
#include "bind_dbu.h"
#include "client_context.h"
#include "db_error.h"
#include "field_binding.h"
#include "u_data.h"
#include "u_data2.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QLocale>
#include <QTest>

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Adds an account card and returns its ID. A null main stores NULL in ANACHID, which balances()
// tells apart from a stored 0.
qint64 account(db::Connection& c, const QString& code, const QString& kind, const QVariant& main)
{
    return c.insert("chtanim", {"CHKOD", "CHMUSTERITIP", "ANACHID"}, {code, kind, main});
}

// Adds one movement at 10:30 of the day, so a balance "up to" that day is right only if it takes
// in the whole day and not just its midnight.
void movement(db::Connection& c, qint64 account, const QDate& day, double debit, double credit, int kind = 0)
{
    QVERIFY(c.insert("carihareket", {"CHID", "TARIH", "BORC", "ALACAK", "ISLEMTIPI"},
                     {account, QDateTime(day, QTime(10, 30)), debit, credit, kind}) > 0);
}

// The table name is joined into the SQL as it stands, so pass only fixed names.
int rowCount(db::Connection& c, const QString& table)
{
    return c.scalar("SELECT COUNT(*) FROM " + table).toInt();
}

} // namespace

// Each test opens a firm database with VELT_OPEN_FIRM_DATABASE and works through its connection,
// or, in balances(), through a second one made from its connection text. The record writer tests
// share a pattern: clear the lists, add columns, write, then read the row back and compare. The
// u_data and VELT_DBU helpers keep their connection in the module, so their tests hand it over
// before any other call.
class TestDataModules : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::DialogSeam::instance().setScripted(true); } // the SQL error window answers itself

    void balances()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        core::Tdata data;
        QVERIFY(data.baglan(tdb->connectionText()));
        db::Connection& c = data.FirmaConnection;
        // 360000 ms is six minutes; PostgreSQL must report the same limit, which shows that it
        // reached the server session and not only the client object.
        QCOMPARE(c.commandTimeout(), std::chrono::milliseconds(360000)); // the firm connection's own
        if (c.engine() == db::Engine::Postgres)
            QCOMPARE(c.scalar("SHOW statement_timeout").toString(), QStringLiteral("6min"));
        const qint64 head = account(c, "M1", s("Alıcı"), QVariant());
        // The head of a group names itself as its main account, and its ID is known only after the
        // insert.
        QVERIFY(c.exec("UPDATE chtanim SET ANACHID=ID WHERE ID=?", {head}));
        const qint64 branch = account(c, "M2", s("Alıcı"), head);
        const qint64 cash = account(c, "K1", "Kasa", head);
        const qint64 alone = account(c, "M3", s("Satıcı"), QVariant());
        // 0 instead of NULL: an account without a group, written the other way.
        const qint64 zeroMain = account(c, "M4", s("Alıcı"), 0);
        const qint64 idle = account(c, "M5", s("Alıcı"), QVariant());
        const QDate day(2024, 3, 2);
        movement(c, head, day, 100, 0);
        movement(c, branch, day.addDays(-1), 50.25, 0, 1);
        // One day past the date asked for: dated balances leave the 1000 out, undated ones count
        // it.
        movement(c, branch, day.addDays(1), 1000, 0); // after the date
        movement(c, cash, day, 0, 30, 11);
        movement(c, alone, day, 40, 15);
        movement(c, zeroMain, day, 7, 0);

        // The group is head, branch and cash: 100 + 50.25 - 30 = 120.25 up to 2 March. Asking
        // through the branch or through the head gives the same sum.
        QCOMPARE(data.grupBakiyesiVer(branch, day), 120.25);
        QCOMPARE(data.bakiyeVer(head, day, true), 120.25);
        // With false the group is left out and only the branch's own 50.25 remains.
        QCOMPARE(data.bakiyeVer(branch, day, false), 50.25);
        // No date limit here, so the later 1000 counts too: 100 + 50.25 + 1000 - 30 = 1120.25.
        QCOMPARE(data.tipliBakiyeVer(branch), 1120.25);
        QCOMPARE(data.tipliBakiyeVer(cash), -30.0);          // a cash desk counts alone
        // Debit less credit: 40 - 15 = 25.
        QCOMPARE(data.grupBakiyesiVer(alone, day), 25.0);     // no main account: its own balance
        QCOMPARE(data.grupBakiyesiVer(zeroMain, day), 7.0);   // 0 joins no unrelated cards
        // The branch's own movements of all days: 50.25 + 1000.
        QCOMPARE(data.cariBakiyeVer(branch), 1050.25);
        // An account without movements gives 0, although a SUM over no rows is NULL in SQL.
        QCOMPARE(data.cariBakiyeVer(idle), 0.0);
        QCOMPARE(data.bakiyeVer(idle, day, true), 0.0);
        core::IslemTipiToplamlari totals;
        // Filled with a value that can't be right, so the call must clear the array even when the
        // account has no movements.
        totals.fill(9);
        data.islemTipiToplamlariVer(idle, totals);
        QCOMPARE(totals, core::IslemTipiToplamlari{});
        data.islemTipiToplamlariVer(branch, totals);
        // Debit totals start at index 0 and credit totals at 9. Kinds 0, 1 and 11 take the first
        // three places of each half, so the index is not the kind itself.
        QCOMPARE(totals[0], 1000.0); // kind 0 debit
        QCOMPARE(totals[1], 50.25);  // kind 1 debit (stored with two decimals)
        data.islemTipiToplamlariVer(cash, totals);
        QCOMPARE(totals[9 + 2], 30.0); // kind 11 credit, the third of the credit totals
    }

    // Rows of two tables in turn, some following an earlier row's columns and then naming one
    // again, or adding one more: a repeated column keeps its first value in every row, each
    // row stores its own values, and the lists read back as the row's adders gave them.
    void recordWriterRowsOfChangingShapes()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        core::Tdata2 w(c);
        QList<qint64> movements, invoices;
        // Three shapes, each met twice: i % 3 of 0 has the plain columns, 1 names STOKID a second
        // time, 2 adds EVRAKNO. The invoice written in between makes the writer leave the table
        // and come back to it.
        for (int i = 0; i < 6; ++i) {
            w.listeleriSifirla();
            w.ekleAlanN("STOKID", 10 + i);
            w.ekleAlanF("MIKTAR", i + 0.5);
            if (i % 3 == 1)
                w.ekleAlanN("STOKID", 99); // follows the earlier rows' shape, then repeats
            if (i % 3 == 2)
                w.ekleAlanA("EVRAKNO", QStringLiteral("E%1").arg(i));
            // Repeated in every row; if the first value didn't win, MIKTAR would read 99 below.
            w.ekleAlanF("MIKTAR", 99);
            movements << w.stokhareketEkle();
            w.listeleriSifirla();
            w.ekleAlanA("FATURANO", QStringLiteral("F%1").arg(i));
            w.ekleAlanN("CHID", i);
            w.ekleAlanA("FATURANO", QStringLiteral("X"));
            if (i == 4) {
                // From the second entry on, each carries its own leading comma, so joining a list
                // gives "FATURANO,CHID" and "'F4',4". The repeated FATURANO appears in neither
                // list.
                QCOMPARE(w.kolonListesi(), (QStringList{"FATURANO", ",CHID"}));
                QCOMPARE(w.degerListesi(), (QStringList{"'F4'", ",4"}));
            }
            invoices << w.faturaEkle();
        }
        // Read back only after all rows are written, so a value that slipped into another row's
        // insert shows up here.
        for (int i = 0; i < 6; ++i) {
            db::Dataset m = c.query(QStringLiteral("SELECT STOKID, MIKTAR, EVRAKNO FROM stokhareket WHERE ID=?"), {movements[i]});
            m.first();
            QCOMPARE(m.integer("STOKID"), 10 + i);
            QCOMPARE(m.number("MIKTAR"), i + 0.5);
            // Rows that never named EVRAKNO must not inherit it from the wider row before them.
            QCOMPARE(m.text("EVRAKNO"), i % 3 == 2 ? QStringLiteral("E%1").arg(i) : QString());
            QVERIFY(w.faturaAc(invoices[i]));
            QCOMPARE(w.fatura.text("FATURANO"), QStringLiteral("F%1").arg(i));
            QCOMPARE(w.fatura.integer("CHID"), i);
        }
    }

    // Rows of one table narrower and wider than the one before, a row filled and never written,
    // and a column that turns from an expression into a value and back: each row stores its
    // own values, and a repeated column still keeps its first one.
    void recordWriterRowsChangingWidthAndKind()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        core::Tdata2 w(c);
        struct Row {
            int columns;     // STOKID, MIKTAR, TARIH
            bool expression; // TARIH as GETDATE() instead of a day
        };
        // The order makes the changes: narrower, wider with an expression, down to one column,
        // wide again with a day, and last the same width with only the kind of TARIH changed.
        const Row rows[] = {{3, false}, {2, false}, {3, true}, {1, false}, {3, false}, {3, true}};
        const QDate day(2026, 3, 2);
        QList<qint64> ids;
        for (int i = 0; i < int(std::size(rows)); ++i) {
            // listeleriSifirla must drop this row completely: EVRAKNO is checked empty for every
            // row at the end, and STOKID must be 13, not 77.
            if (i == 3) { // filled, then dropped for the next row
                w.listeleriSifirla();
                w.ekleAlanA("EVRAKNO", QStringLiteral("YOK"));
                w.ekleAlanN("STOKID", 77);
            }
            w.listeleriSifirla();
            w.ekleAlanN("STOKID", 10 + i);
            if (rows[i].columns >= 2)
                w.ekleAlanF("MIKTAR", i + 0.25);
            if (rows[i].columns >= 3) {
                // ekleAlan takes its text as SQL, so GETDATE() is evaluated by the database;
                // ekleAlanA would store it as a quoted text.
                if (rows[i].expression)
                    w.ekleAlan("TARIH", QStringLiteral("GETDATE()"));
                else
                    w.ekleAlanD("TARIH", day.addDays(i));
            }
            // Comes after the row's other columns and must change nothing, whatever the shape
            // before it was.
            w.ekleAlanN("STOKID", 99);
            // The expression stands unquoted among the values, and the second STOKID is missing.
            if (i == 2)
                QCOMPARE(w.degerListesi(), (QStringList{"12", ",2.25", ",GETDATE()"}));
            ids << w.stokhareketEkle();
        }
        for (int i = 0; i < int(std::size(rows)); ++i) {
            db::Dataset m = c.query(QStringLiteral("SELECT STOKID, MIKTAR, TARIH, EVRAKNO FROM stokhareket WHERE ID=?"),
                                    {ids[i]});
            m.first();
            QCOMPARE(m.integer("STOKID"), 10 + i);
            // A row without MIKTAR reads as 0, not as the quantity of the row before.
            QCOMPARE(m.number("MIKTAR"), rows[i].columns >= 2 ? i + 0.25 : 0.0);
            const QDate stored = m.dateTime("TARIH").date();
            // Without TARIH the column holds its default. Any day from 2 to 7 March would mean a
            // value left over from another row; a null date also passes, as it sorts before every
            // valid one.
            if (rows[i].columns < 3)
                QVERIFY(stored < day || stored > day.addDays(5)); // none of the days written
            else
                QCOMPARE(stored, rows[i].expression ? QDate::currentDate() : day.addDays(i));
            QVERIFY(m.text("EVRAKNO").isEmpty());
        }
    }

    // Each kind of value the writer's adders take, in rows of one shape written one after
    // another (the later ones follow the earlier row's columns), a row without the column (NULL
    // there) between them, and read back as stored: a number typed as "1.234,50" is 1234.50.
    void recordWriterValueKindsReadBack_data()
    {
        // The letter picks the adder in the switch of the test below; 'D' is its default branch.
        QTest::addColumn<char>("adder");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("stored"); // as read back
        QTest::newRow("integer") << 'N' << "SIRA" << QVariant(42) << "42";
        // 2^40 + 7 = 1099511627783 does not fit in 32 bits, so a cut to int on the way would show.
        QTest::newRow("64-bit") << 'N' << "STOKID" << QVariant((qint64(1) << 40) + 7) << "1099511627783";
        // Turkish notation: the dot groups thousands and the comma marks decimals, so the double
        // is 1234.5, shown with two decimals as the test formats FIYAT.
        QTest::newRow("typed 1.234,50") << 'F' << "FIYAT"
                                        << QVariant(core::FieldBindings::tutarDegeri(QStringLiteral("1.234,50"))) << "1234.50";
        QTest::newRow("typed 12,5") << 'F' << "FIYAT" << QVariant(core::FieldBindings::tutarDegeri(QStringLiteral("12,5")))
                                    << "12.50";
        QTest::newRow("date") << 'D' << "TARIH" << QVariant(QDate(2026, 12, 24)) << "2026-12-24 00:00:00";
        // ekleAlanD drops the time of a moment and stores midnight of its day.
        QTest::newRow("date of a moment") << 'D' << "TARIH" << QVariant(QDateTime(QDate(2026, 12, 24), QTime(23, 5, 9)))
                                          << "2026-12-24 00:00:00";
        // One millisecond before the new year: rounding in place of cutting would store 1 January
        // 2027.
        QTest::newRow("date of a moment's last millisecond")
            << 'D' << "TARIH" << QVariant(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999))) << "2026-12-31 00:00:00";
        // Days before 1899-12-30 count negative from day zero and must not be shifted or clipped.
        QTest::newRow("date before day zero") << 'D' << "TARIH" << QVariant(QDate(1850, 3, 1)) << "1850-03-01 00:00:00";
        // A null date is stored as a real day and not as NULL; code that looks for "no date" has
        // to expect 1899-12-30.
        QTest::newRow("null date is day zero") << 'D' << "TARIH" << QVariant(QDate()) << "1899-12-30 00:00:00";
        QTest::newRow("null moment is day zero") << 'D' << "TARIH" << QVariant(QDateTime()) << "1899-12-30 00:00:00";
        // ekleAlanT keeps only the time and puts it on 1900-01-01, which is not the day zero the
        // date adder uses.
        QTest::newRow("time") << 'T' << "KAYITSAAT" << QVariant(QDateTime(QDate(2026, 12, 24), QTime(23, 5, 9)))
                              << "1900-01-01 23:05:09";
        // Must be stored as an empty text and not as NULL; the last check of the test tells them
        // apart.
        QTest::newRow("empty text") << 'A' << "EVRAKNO" << QVariant(QStringLiteral("")) << "";
        // Ş and İ lie outside Latin-1, so a narrow conversion on the way would lose them.
        QTest::newRow("Turkish text") << 'A' << "ACIKLAMA1" << QVariant(QStringLiteral("çay ŞİŞE")) << "çay ŞİŞE";
        QTest::newRow("flag") << 'B' << "DEPOZITO" << QVariant(true) << "1";
    }

    void recordWriterValueKindsReadBack()
    {
        QFETCH(char, adder);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, stored);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        core::Tdata2 w(c);
        // Calls the adder for the kind of the data row, always with the same column and value.
        const auto add = [&] {
            switch (adder) {
            case 'N': w.ekleAlanN(column, value.toLongLong()); break;
            case 'F': w.ekleAlanF(column, value.toDouble()); break;
            case 'A': w.ekleAlanA(column, value.toString()); break;
            case 'B': w.ekleAlanB(column, value.toBool()); break;
            case 'T': w.ekleAlanT(column, value.toDateTime()); break;
            default:
                // A QDate and a QDateTime go to different overloads of ekleAlanD, so the type held
                // by the variant decides which one is tested.
                if (value.metaType().id() == QMetaType::QDate)
                    w.ekleAlanD(column, value.toDate());
                else
                    w.ekleAlanD(column, value.toDateTime());
            }
        };
        QList<qint64> ids;
        // Rows 0 and 1 have the same shape, row 2 leaves the column out, and row 3 takes it up
        // again. DEPOID and EKACIKLAMA stand on either side of it, so values that move by one
        // place are noticed.
        for (int row = 0; row < 4; ++row) {
            w.listeleriSifirla();
            w.ekleAlanN("DEPOID", row);
            if (row != 2)
                add();
            w.ekleAlanA("EKACIKLAMA", QStringLiteral("satır %1").arg(row));
            ids << w.stokhareketEkle();
        }
        for (int row = 0; row < 4; ++row) {
            // A column name can't be a bound parameter, so it is put into the text; it comes from
            // the fixed data rows above.
            const db::Dataset d = c.query(QStringLiteral("SELECT %1, DEPOID, EKACIKLAMA FROM stokhareket WHERE ID=?").arg(column),
                                          {ids[row]});
            QCOMPARE(d.recordCount(), 1);
            const QVariant v = d.allRows().at(0).at(0);
            QCOMPARE(d.allRows().at(0).at(1).toInt(), row);
            QCOMPARE(d.allRows().at(0).at(2).toString(), QStringLiteral("satır %1").arg(row));
            if (row == 2) { // the column's default where the row leaves it out
                // DEPOZITO has a default of 0 in the table; the other columns tested are NULL when
                // left out.
                QVERIFY(column == u"DEPOZITO" ? v.toInt() == 0 : v.isNull());
                continue;
            }
            // The engines return different types for the same column, so numbers and moments are
            // brought to one text form before comparing.
            QString got = v.toString();
            if (column == u"FIYAT")
                got = QString::number(v.toDouble(), 'f', 2);
            else if (v.metaType().id() == QMetaType::QDateTime) // PostgreSQL; SQLite keeps the ISO text
                got = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            QCOMPARE(got, stored);
            // A NULL also turns into an empty string in toString(), so the comparison above would
            // let it through for the empty text.
            QVERIFY(!v.isNull());
        }
    }

    void recordWriter()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        core::Tdata2 w(c);
        // Turkish writes 12.5 with a comma. The number has to reach the SQL with a point whatever
        // the default locale is, so the row is written under this one.
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
        w.listeleriSifirla();
        w.ekleAlanN("CHID", 5);
        // A repeated column is ignored: CHID is checked as 5 below.
        w.ekleAlanN("CHID", 7);
        // The apostrophe would end the SQL text early if it were not escaped or bound.
        w.ekleAlanA("ACIKLAMA", s("Müşteri'nin"));
        w.ekleAlanD("TARIH", QDate(2024, 3, 2));
        w.ekleAlanF("BORC", 12.5);
        w.ekleAlanN("CHISLEMID", 900);
        const qint64 id = w.carihareketEkle();
        QLocale::setDefault(QLocale::c());
        QVERIFY(id > 0);
        // A successful write empties the lists, ready for the next row.
        QVERIFY(w.kolonListesi().isEmpty() && w.degerListesi().isEmpty());
        // The written row stays open in the table's dataset, read back as the database holds it.
        QCOMPARE(w.carihareket.recordCount(), 1);
        QCOMPARE(w.carihareket.integer("ID"), id);
        QCOMPARE(w.carihareket.integer("CHID"), 5);
        QCOMPARE(w.carihareket.number("BORC"), 12.5);
        QVERIFY(!w.carihareket.isNull("ALACAK")); // the column's default, not written here
        QVERIFY(w.carihareketAc(id));
        QCOMPARE(w.carihareket.integer("CHID"), 5);
        QCOMPARE(w.carihareket.text("ACIKLAMA"), s("Müşteri'nin"));
        QCOMPARE(w.carihareket.dateTime("TARIH").date(), QDate(2024, 3, 2));
        QCOMPARE(w.carihareket.number("BORC"), 12.5);
        // Opens by CHISLEMID, written as 900 above, and not by the row's ID.
        QVERIFY(w.carihareketIslemAc(900));
        // A missing ID returns false and also empties the dataset, so the row opened before can't
        // be taken for the answer.
        QVERIFY(!w.carihareketAc(id + 100));
        QVERIFY(w.carihareket.isEmpty());

        w.listeleriSifirla();
        // The duzeltAlan calls fill the assignment list of an UPDATE. carihareketDuzelt uses it
        // up, and the dataset then shows the changed row.
        w.duzeltAlanF("ALACAK", 3);
        w.duzeltAlanA("EVRAKNO", "E-1");
        w.carihareketDuzelt(id);
        QCOMPARE(w.carihareket.text("EVRAKNO"), QStringLiteral("E-1"));
        QVERIFY(w.atamaListesi().isEmpty());

        // A warehouse slip is keyed by FISNO; GETDATE() is the server's time.
        w.listeleriSifirla();
        w.ekleAlanA("EVRAKNO", "D-1");
        w.ekleAlanN("KAYNAKDEPOID", 1);
        w.ekleAlanD("TARIH", QDate(2024, 3, 2));
        // The returned key is FISNO; the open and delete calls below take the same number.
        const qint64 fis = w.depolararasihareketEkle();
        QVERIFY(fis > 0);
        QVERIFY(w.depolararasihareketAc(fis));
        QCOMPARE(w.depoarasihareket.text("EVRAKNO"), QStringLiteral("D-1"));
        w.depolararasihareketSil(fis);
        QVERIFY(!w.depolararasihareketAc(fis));

        // Three invoices of one account: KosulAc counts them and stands on the first.
        for (const char* no : {"F-1", "F-2", "F-3"}) {
            w.listeleriSifirla();
            w.ekleAlanA("FATURANO", no);
            w.ekleAlanN("CHID", 42);
            w.faturaEkle();
        }
        // Conditions take their values through ?, in order. The ORDER BY in the same text decides
        // which row it stands on, here F-1.
        QCOMPARE(w.faturaKosulAc("CHID=? ORDER BY FATURANO", {42}), 3);
        QCOMPARE(w.fatura.text("FATURANO"), QStringLiteral("F-1"));
        // The bound value is compared as one text, quotes included, and no invoice has that
        // number. Joined into the condition it would match all three.
        QCOMPARE(w.faturaKosulAc("FATURANO=?", {s("x' OR '1'='1")}), 0);

        // A second insert without listeleriSifirla has empty lists: it fails and writes nothing.
        w.listeleriSifirla();
        w.ekleAlanN("STOKID", 3);
        w.ekleAlanF("SATISFIYAT", 9.5);
        // This first call succeeds and empties the lists, which is why the next one has nothing to
        // insert.
        w.fiyatEkle();
        QVERIFY_THROWS_EXCEPTION(core::DbError, w.fiyatEkle());
        QCOMPARE(rowCount(c, "fiyat"), 1);

        // A refused statement keeps the lists until the next listeleriSifirla.
        w.listeleriSifirla();
        w.ekleAlanN("YOKBOYLEKOLON", 1);
        QVERIFY_THROWS_EXCEPTION(core::DbError, w.stokhareketEkle());
        QCOMPARE(w.kolonListesi(), QStringList{"YOKBOYLEKOLON"});
        // An unknown code is an ordinary false, not an exception.
        QVERIFY(w.chtanimKodlaAc("YOK") == false);
    }

    // Lines are written without being read back: the written row is read when its dataset is
    // first used (a copy included), as the database holds it then.
    void writtenRowIsReadWhenAsked()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        core::Tdata2 w(c);
        qint64 ids[2] = {};
        for (int i = 0; i < 2; ++i) {
            w.listeleriSifirla();
            w.ekleAlanN("STOKID", 10 + i);
            w.ekleAlanF("MIKTAR", 2.5);
            ids[i] = w.stokhareketEkle();
        }
        QVERIFY(ids[0] > 0 && ids[1] > ids[0]);
        // Neither insert has caused a SELECT so far; the dataset only knows which row to fetch.
        QVERIFY(w.stokhareket.rowsDeferred());
        // Copied while the rows are still unread: the copy must be able to fetch them by itself,
        // and reading it must not spoil the original.
        const db::Dataset copy = w.stokhareket;
        // Only the last row written is kept for reading; the first was never fetched.
        QCOMPARE(copy.integer("ID"), ids[1]);
        QCOMPARE(copy.integer("STOKID"), 11);
        QCOMPARE(w.stokhareket.recordCount(), 1);
        QCOMPARE(w.stokhareket.number("MIKTAR"), 2.5);

        w.listeleriSifirla();
        w.ekleAlanN("STOKID", 12);
        const qint64 third = w.stokhareketEkle();
        // Changed between the write and the first read, so 4 can only come from a read made now.
        QVERIFY(c.exec("UPDATE stokhareket SET MIKTAR=4 WHERE ID=?", {third}));
        QCOMPARE(w.stokhareket.integer("ID"), third);
        QCOMPARE(w.stokhareket.number("MIKTAR"), 4.0);
        QVERIFY(w.stokhareket.active());
    }

    void refreshKeepsTheRow()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        for (const char* code : {"A", "B", "C"})
            account(c, code, s("Alıcı"), QVariant());
        core::Query q(c);
        q.setSql("SELECT * FROM chtanim ORDER BY CHKOD");
        q.open();
        // open() stands on A, so this moves to B.
        q.next();
        const qint64 second = q.integer("ID");
        // C becomes '0' and sorts first: the order is now 0, A, B. B has moved from the second
        // place to the third, and a refresh that kept the position would land on A.
        QVERIFY(c.exec("UPDATE chtanim SET CHKOD='0' WHERE CHKOD='C'"));
        q.refreshKeepingId();
        QCOMPARE(q.integer("ID"), second);
        QVERIFY(c.exec("DELETE FROM chtanim WHERE ID=?", {second}));
        // The kept ID no longer exists, so the cursor falls back to the first row; recNo counts
        // from 0.
        q.refreshKeepingId();
        QCOMPARE(q.recNo(), 0);
        QCOMPARE(q.text("CHKOD"), QStringLiteral("0"));
    }

    void genericHelpers()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        // The data_ helpers take no connection argument, so the module has to be given one first.
        data_baglantiayarla(&c);
        data_hazirla();
        const int live = core::Query::liveCount();
        // A second data_hazirla reuses the module's query; a new one would raise the live count.
        data_hazirla();
        QCOMPARE(core::Query::liveCount(), live);
        QVERIFY_THROWS_EXCEPTION(core::DbError, data_ekle("notlar")); // empty lists
        data_EkleAlanA("NOTSTR", s("İlk not"));
        data_EkleAlanN("KARTID", 4);
        data_EkleAlanN("KARTID", 5);
        const qint64 id = data_ekle("notlar");
        // After data_ekle the module's query stands on the new row, with the first KARTID kept.
        QCOMPARE(data_sorgu()->integer("KARTID"), 4);
        data_DuzeltAlanA("NOTSTR", "ikinci");
        data_duzelt("notlar", id);
        QCOMPARE(data_sorgu()->text("NOTSTR"), QStringLiteral("ikinci"));
        // Frees the module's query, so data_sorgu() gives null until it is prepared again; the
        // live count drops by exactly one.
        data_bitir();
        QVERIFY(!data_sorgu());
        QCOMPARE(core::Query::liveCount(), live - 1);
        // Deleting works after data_bitir too, without a new data_hazirla.
        data_sil("notlar", id);
        QCOMPARE(rowCount(c, "notlar"), 0);
        data_bitir();

        // Unlike the data_ helpers, the data2_ ones keep nothing between calls: the caller owns
        // the lists and the query and passes them each time.
        std::unique_ptr<QStringList> cols, vals, sets;
        data2_hazirla(cols, vals, sets);
        data2_EkleAlanA("ISIM", s("Reçete"), cols.get(), vals.get(), sets.get());
        data2_EkleAlanN("GIRENFIYATKRITER", 8, cols.get(), vals.get(), sets.get());
        data2_EkleAlanN("GIRENFIYATKRITER", 9, cols.get(), vals.get(), sets.get());
        const qint64 recipe = data2_ekle("recete", c, cols.get(), vals.get(), sets.get());
        // Two columns, as the repeated one was not added. The insert doesn't clear these lists, so
        // call data2_hazirla or clear them before the next row.
        QCOMPARE(cols->size(), 2); // the lists stay as they were
        std::unique_ptr<core::Query> q;
        data2_sorgu("SELECT * FROM recete", c, q);
        const int afterFirst = core::Query::liveCount();
        // The query made by the first call is used again when q already holds one.
        data2_sorgu(QStringLiteral("SELECT * FROM recete WHERE ID=%1").arg(recipe), c, q);
        QCOMPARE(core::Query::liveCount(), afterFirst);
        QCOMPARE(data2_alanint(*q, "GIRENFIYATKRITER"), 8);
        QCOMPARE(data2_alanstr(*q, "ISIM"), s("Reçete"));
        data2_calistir("DELETE FROM recete", c);
        QVERIFY_THROWS_EXCEPTION(core::DbError, data2_calistir("DELETE FROM yoktablo", c));
    }

    void databaseLibraryWrappers()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        dbu_ayar_adoconn(&c);
        // Parts are counted from 1. "12a" is not read as 12: a part that isn't wholly a number
        // gives 0, or the given default with dbu_strparam_intdef.
        QCOMPARE(dbu_strparam_int("12a|3", 1, "|"), 0);
        QCOMPARE(dbu_strparam_intdef("12a|3", 1, "|", -1), -1);
        QCOMPARE(dbu_strparam_int("12a|3", 2, "|"), 3);
        dbu_hazirla();
        dbu_EkleAlanN("STOKID", 11);
        dbu_EkleDuzeltAlanF("SATISFIYAT", 4.5);
        // An ID of 0 inserts and returns the new ID; any other, like the 15 below, updates that
        // row.
        const int id = dbu_ekleduzelt("fiyat", 0);
        QVERIFY(id > 0);
        std::unique_ptr<db::Dataset> q;
        QVERIFY(dbu_sqlkisakodsorgugetir(q, QStringLiteral("SELECT STOKID, SATISFIYAT FROM fiyat WHERE ID=%1").arg(id)));
        QCOMPARE(ver_alanint(*q, "STOKID"), 11);
        QCOMPARE(ver_alanfloat(*q, "SATISFIYAT"), 4.5);
        dbu_hazirla();
        dbu_DuzeltAlanN("YOKBOYLEKOLON", 1);
        // These wrappers report a refused statement by 0 or false, where the data_ and data2_
        // helpers throw DbError, so callers have to check the result.
        QCOMPARE(dbu_ekleduzelt("fiyat", 15), 0);
        QVERIFY(!dbu_sqlkisakodsorgugetir(q, "SELECT * FROM yoktablo"));
        QVERIFY(q); // the caller's even on failure
        QVERIFY(dbu_sqlkisakodcalistir("DELETE FROM fiyat"));
        QCOMPARE(rowCount(c, "fiyat"), 0);
    }
};

QTEST_MAIN(TestDataModules)
#include "test_data_modules.moc"
