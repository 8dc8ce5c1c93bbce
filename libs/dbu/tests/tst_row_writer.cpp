// The row writer, SQL execution, transactions, the shared query and typed field reads through
// the library's exports, on a real database of the run's engine. Dialogs are scripted.
#include "fieldlists/field_lists.h"
#include "dbu/velt_dbu.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "testsupport/test_database.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>

using db::Connection;

namespace {

// 7 March 2009 and 09:05:03 as the day-count doubles the exports take.
constexpr double kMarch7 = 39879.0;
// 9 * 3600 + 5 * 60 + 3 is 32703 seconds, about 0.3785 of a day. Added to kMarch7 it gives that
// morning at 09:05:03.
constexpr double k090503 = (9 * 3600 + 5 * 60 + 3) / 86400.0;

// Types come from the dialect so that one definition serves whichever engine the run uses. TARIH
// and KTARIHSAAT share placeholder %5, so a new placeholder has to keep the arg() order in step
// with the numbers in the text.
bool createStok(Connection& c)
{
    const db::Dialect& d = c.dialect();
    return c.exec(QStringLiteral("CREATE TABLE stok (%1, KOD %2, ISIM %3, MIKTAR int, FIYAT %4, TARIH %5, "
                                 "AKTIF %6, KTARIHSAAT %5)")
                      .arg(d.identityColumn(QStringLiteral("ID")), d.columnType(QStringLiteral("nvarchar(20)")),
                           d.columnType(QStringLiteral("nvarchar(50)")), d.columnType(QStringLiteral("float")),
                           d.columnType(QStringLiteral("datetime")), d.columnType(QStringLiteral("bit"))));
}

// The stok table, and the connection stored in the library.
bool prepareStok(Connection& c)
{
    // Exports that take no connection argument work on this stored one. It belongs to the running
    // test's database, which is why cleanup() takes it out of the library again.
    VELT_DBU_ayar_adoconn(&c);
    return createStok(c);
}

// The table name is joined into the text because a bound value cannot stand for an identifier. The
// -1 handed to scalar() is a number COUNT(*) itself cannot produce, so it cannot pass for an empty
// table.
int rowCount(Connection& c, const QString& table = QStringLiteral("stok"))
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table, {}, -1).toInt();
}

QString str(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Qt Test runs the private slots in turn, with init() before and cleanup() after each test. The
// library's stored connection, shared query and error list outlive a test function, so those two
// put them back to a known state and no test depends on the one before.
class TestRowWriter : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void insertStoresValuesAsGiven();
    void literalForms();
    void rowsOfChangingShapes();
    void interleavedCallerLists();
    void callerListsChangedByHand();
    void twoThreadsWriteRowsAtOnce();
    void rememberedValuesStayBounded();
    void updateAndDelete();
    void updateOfMissingColumnShowsError();
    void insertWithoutKeyColumn();
    void keywordColumn();
    void transactionRollsBackOnFailure();
    void sharedQueryNavigation();
    void fieldReadersRefuseBadInput();
    void callerQueryComboAndScriptFile();
    void noStoredConnection();
    void statementsTakeTheirTimeOuts();
};

// Several tests compare the exact number of windows shown and of recorded errors, so both counts
// have to start from zero here.
void TestRowWriter::init()
{
    ui::DialogSeam::instance().setScripted(true);
    ui::DialogSeam::instance().clear();
    VELT_DBU_hatamesajlistesi_sifirla();
}

// Runs after a failed test as well, where a QVERIFY has returned early. Resetting the locale here
// rather than at the end of the tests that change it keeps a failure from leaving tr_TR on for the
// tests that follow.
void TestRowWriter::cleanup()
{
    VELT_DBU_ayar_adoconn(nullptr);
    VELT_DBU_tablokapat();
    QLocale::setDefault(QLocale::c());
}

// Follows one row from the adders through the insert and back out of the table, with a value for
// each kind of adder. The text with a quote, a semicolon and a comment mark has to arrive as plain
// data.
void TestRowWriter::insertStoresValuesAsGiven()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY2(prepareStok(c), qPrintable(c.lastError()));
    // Under this locale a number formatted for display reads 250,75, and the comma would split the
    // value in two inside a statement. FIYAT below shows that the writer does not follow the
    // default locale.
    QLocale::setDefault(QLocale(QStringLiteral("tr_TR"))); // decimal comma

    VELT_DBU_hazirla();
    VELT_DBU_EkleAlanA("KOD", "A1");
    VELT_DBU_EkleAlanA("ISIM", "O'Neil; DROP TABLE stok --");
    VELT_DBU_EkleAlanN("MIKTAR", -42);
    VELT_DBU_EkleAlanF("FIYAT", 250.75);
    VELT_DBU_EkleAlanD("TARIH", kMarch7 + 0.75); // the time is dropped
    VELT_DBU_EkleAlanB("AKTIF", 1);
    VELT_DBU_EkleAlanA("KOD", "B2"); // a column given twice keeps its first value
    // EkleAlan passes its second argument on as an SQL expression, not as text. The server
    // supplies the time, so the check below asks just for a valid date.
    VELT_DBU_EkleAlan("KTARIHSAAT", "GETDATE()");
    // The insert returns the new row's ID, which the read below uses as its key. The message is
    // attached to the check because a failed insert returns 0.
    const int id = VELT_DBU_ekle("stok");
    QVERIFY2(id > 0, qPrintable(str(VELT_DBU_ver_sonhata())));
    QVERIFY(ui::DialogSeam::instance().shown().isEmpty());

    db::Dataset row = c.query(QStringLiteral("SELECT * FROM stok WHERE ID = ?"), {id});
    row.first();
    QCOMPARE(row.text(QStringLiteral("KOD")), QStringLiteral("A1"));
    QCOMPARE(row.text(QStringLiteral("ISIM")), QStringLiteral("O'Neil; DROP TABLE stok --"));
    QCOMPARE(row.integer(QStringLiteral("MIKTAR")), -42);
    QCOMPARE(row.number(QStringLiteral("FIYAT")), 250.75);
    // The value given was 39879.75, which is 18:00 on 7 March. EkleAlanD keeps the day alone, so
    // midnight comes back.
    QCOMPARE(row.dateTime(QStringLiteral("TARIH")), QDateTime(QDate(2009, 3, 7), QTime(0, 0)));
    QCOMPARE(row.integer(QStringLiteral("AKTIF")), 1);
    QVERIFY(row.dateTime(QStringLiteral("KTARIHSAAT")).isValid());

    // Statements leave the lists as they are: a second insert writes an equal row.
    const int second = VELT_DBU_ekle("stok");
    // The identity column hands out consecutive numbers in this fresh table, so the second insert
    // must get the next ID. A skipped number would mean that some extra insert had run.
    QCOMPARE(second, id + 1);
    QCOMPARE(rowCount(c), 2);
}

// Rows written one after another whose columns change order, whose value at one place turns
// from an expression to a bound value and back, that name fewer columns than the row before or
// name a column twice: each statement is that row's own.
void TestRowWriter::rowsOfChangingShapes()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY2(prepareStok(c), qPrintable(c.lastError()));
    // One row's recipe. The fields choose which adders run and in what order, and the reading loop
    // further down derives the expected values from the same fields.
    struct Row {
        const char* kod;
        int miktar;        // 0: MIKTAR and KTARIHSAAT not named
        bool swapped;      // MIKTAR named before KOD
        const char* saat;  // an expression for KTARIHSAAT, or nullptr: the bound 7 March 09:05:03
        bool kodTwice;     // KOD named again after MIKTAR, with another value
    };
    const Row rows[] = {{"A", 1, false, "GETDATE()", false}, {"B", 2, false, nullptr, false},
                        {"C", 3, true, nullptr, false},      {"D", 4, true, "NULL", false},
                        {"E", 5, false, "NULL", false},      {"F", 6, false, "GETDATE()", false},
                        {"G", 0, false, nullptr, false},     {"H", 8, false, nullptr, true},
                        {"I", 9, false, nullptr, false}};
    QList<int> ids;
    for (const Row& r : rows) {
        // Starts the lists afresh. Without it the columns of the previous row would still be
        // listed and the adders would refuse the new values as repeats.
        VELT_DBU_hazirla();
        if (r.swapped)
            VELT_DBU_EkleAlanN("MIKTAR", r.miktar);
        VELT_DBU_EkleAlanA("KOD", r.kod);
        // G has miktar 0 and swapped false, so neither MIKTAR branch runs for it, and the
        // KTARIHSAAT branch below is skipped too. Its statement names KOD and nothing else.
        if (!r.swapped && r.miktar)
            VELT_DBU_EkleAlanN("MIKTAR", r.miktar);
        if (r.kodTwice)
            VELT_DBU_EkleAlanA("KOD", "twice");
        if (r.saat)
            VELT_DBU_EkleAlan("KTARIHSAAT", r.saat);
        else if (r.miktar)
            VELT_DBU_EkleAlanDT("KTARIHSAAT", kMarch7 + k090503);
        ids << VELT_DBU_ekle("stok");
        QVERIFY2(ids.last() > 0, qPrintable(str(VELT_DBU_ver_sonhata())));
    }
    // Reading starts after the last insert, with each ID matched to its recipe by position in ids.
    for (int i = 0; i < ids.size(); ++i) {
        const Row& r = rows[i];
        db::Dataset row = c.query(QStringLiteral("SELECT * FROM stok WHERE ID = ?"), {ids.at(i)});
        row.first();
        QCOMPARE(row.text(QStringLiteral("KOD")), str(r.kod));
        // Row G is the one with a NULL here. The next check still holds for it, since integer()
        // reads NULL as 0 and its miktar is 0.
        QCOMPARE(row.isNull(QStringLiteral("MIKTAR")), r.miktar == 0);
        QCOMPARE(row.integer(QStringLiteral("MIKTAR")), r.miktar);
        const QDateTime saat = row.dateTime(QStringLiteral("KTARIHSAAT"));
        // Without an expression the column holds the bound 09:05:03, or NULL for G, which reads as
        // an invalid QDateTime. With one, GETDATE() must give a valid time and NULL an invalid
        // one.
        if (!r.saat)
            QCOMPARE(saat, r.miktar ? QDateTime(QDate(2009, 3, 7), QTime(9, 5, 3)) : QDateTime());
        else
            QCOMPARE(saat.isValid(), qstrcmp(r.saat, "NULL") != 0);
    }
    // The lists hold the last row only, spelled as its adders made them.
    const dbu::FieldLists own = dbu::libraryLists();
    QCOMPARE(*own.columns, (QStringList{"KOD", ",MIKTAR", ",KTARIHSAAT"}));
    // spelledList() gives the values as SQL literals. The date is written month first, so
    // 03.07.2009 is 7 March and not 3 July.
    QCOMPARE(dbu::spelledList(own.values), (QStringList{"'I'", ",9", ",'03.07.2009 09:05:03'"}));
}

// Checks the exact text the adders leave in the lists as well as what the database stores. Callers
// can read and edit these lists, so the spelling is part of the interface and not just an internal
// detail.
void TestRowWriter::literalForms()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY2(prepareStok(c), qPrintable(c.lastError()));
    QLocale::setDefault(QLocale(QStringLiteral("tr_TR")));

    QStringList *cols = nullptr, *vals = nullptr, *sets = nullptr;
    VELT_DBU_hazirla2(&cols, &vals, &sets);
    // hazirla2 hands over three new lists that the caller has to free. The unique_ptrs do so even
    // when a check below returns early, while the raw pointers go on serving the calls.
    std::unique_ptr<QStringList> a(cols), b(vals), s(sets);
    VELT_DBU_EkleAlanA2("KOD", "", cols, vals, sets);
    VELT_DBU_EkleAlanA2("ISIM", "O'Neil", cols, vals, sets);
    VELT_DBU_EkleAlanF2("FIYAT", 0.000001, cols, vals, sets);
    // The flag counts as set for 1 but not for 2. The literal expected below is 0, and so is the
    // stored value.
    VELT_DBU_EkleAlanB2("AKTIF", 2, cols, vals, sets);
    // EkleAlanT2 keeps the time of day and drops the day, so 39879.3785 is spelled '09:05:03'.
    // EkleAlanDT2 gets the same number below and keeps both parts.
    VELT_DBU_EkleAlanT2("TARIH", kMarch7 + k090503, cols, vals, sets);
    VELT_DBU_EkleAlanN2("MIKTAR", 0, cols, vals, sets);
    VELT_DBU_EkleAlanDT2("KTARIHSAAT", kMarch7 + k090503, cols, vals, sets);
    // A repeated column must be refused in both lists. Columns and values are paired by position,
    // so a value added without its column would shift the pairs.
    VELT_DBU_EkleAlanA2("KOD", "again", cols, vals, sets);
    QCOMPARE(*cols, (QStringList{"KOD", ",ISIM", ",FIYAT", ",AKTIF", ",TARIH", ",MIKTAR", ",KTARIHSAAT"}));
    // A quote inside a text is doubled, and 0.000001 takes the exponent form 1E-6 with a point
    // whatever the locale.
    QCOMPARE(*vals, (QStringList{"''", ",'O''Neil'", ",1E-6", ",0", ",'09:05:03'", ",0", ",'03.07.2009 09:05:03'"}));
    const int id = VELT_DBU_ekle2("stok", cols, vals, sets);
    QVERIFY2(id > 0, qPrintable(str(VELT_DBU_ver_sonhata())));

    db::Dataset row = c.query(QStringLiteral("SELECT * FROM stok WHERE ID = ?"), {id});
    row.first();
    QCOMPARE(row.text(QStringLiteral("KOD")), QString());
    QCOMPARE(row.text(QStringLiteral("ISIM")), QStringLiteral("O'Neil"));
    QCOMPARE(row.number(QStringLiteral("FIYAT")), 0.000001);
    QCOMPARE(row.integer(QStringLiteral("AKTIF")), 0);
    // Just the time is compared, because the value was given without a day.
    QCOMPARE(row.dateTime(QStringLiteral("TARIH")).time(), QTime(9, 5, 3));
    QCOMPARE(row.dateTime(QStringLiteral("KTARIHSAAT")), QDateTime(QDate(2009, 3, 7), QTime(9, 5, 3)));

    // Other literal forms on the library's lists.
    VELT_DBU_hazirla();
    VELT_DBU_EkleAlanF("FIYAT", 250.75);
    // stok has no column X, which does no harm here: this set of lists is spelled and compared but
    // never run.
    VELT_DBU_EkleAlanF("X", 0);
    VELT_DBU_EkleAlanD("TARIH", kMarch7);
    VELT_DBU_DuzeltAlanN("MIKTAR", -7);
    VELT_DBU_DuzeltAlanA("ISIM", "x'y");
    const dbu::FieldLists own = dbu::libraryLists();
    QCOMPARE(dbu::spelledList(own.values), (QStringList{"250.75", ",0", ",'03.07.2009'"}));
    // Assignments are a list of their own with their own commas. MIKTAR comes first there and has
    // none, although three values were already added to the other lists.
    QCOMPARE(*own.assignments, (QStringList{"MIKTAR=-7", ",ISIM='x''y'"}));
    // A list filled by hand falls back to its literals: a quoted text, a number, an expression.
    QStringList handCols{"KOD", ",MIKTAR", ",FIYAT", ",TARIH"};
    // These lists never went through an adder, so there are no typed values behind them and the
    // writer has to work from the text. The doubled quote in 'EL''DE' must come back as a single
    // one. An insert has no use for assignments, so nullptr is passed for them.
    QStringList handVals{"'EL''DE'", ",12", ",-3.5", ",NULL"};
    const int hand = VELT_DBU_ekle2("stok", &handCols, &handVals, nullptr);
    QVERIFY2(hand > 0, qPrintable(str(VELT_DBU_ver_sonhata())));
    row = c.query(QStringLiteral("SELECT * FROM stok WHERE ID = ?"), {hand});
    row.first();
    QCOMPARE(row.text(QStringLiteral("KOD")), QStringLiteral("EL'DE"));
    QCOMPARE(row.integer(QStringLiteral("MIKTAR")), 12);
    QCOMPARE(row.number(QStringLiteral("FIYAT")), -3.5);
    QVERIFY(row.isNull(QStringLiteral("TARIH")));
}

void TestRowWriter::interleavedCallerLists()
{
    // Two rows built at once on caller lists, many list sets alive: each keeps its own dates.
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY2(prepareStok(c), qPrintable(c.lastError()));
    // Owns all 120 lists, while the array below just points at them. They stay alive until the
    // test ends, so no two sets can share an address.
    std::vector<std::unique_ptr<QStringList>> keep;
    QStringList* lists[40][3];
    for (auto& set : lists) {
        VELT_DBU_hazirla2(&set[0], &set[1], &set[2]);
        for (QStringList* l : set)
            keep.emplace_back(l);
    }
    // Each pass touches all 40 sets before the next begins, so the set being filled is never the
    // one used last. A writer that remembered just the latest lists would mix up the values.
    for (int i = 0; i < 40; ++i)
        VELT_DBU_EkleAlanA2("KOD", QByteArray::number(i).constData(), lists[i][0], lists[i][1], lists[i][2]);
    // The number i goes into KOD as text and into TARIH as days after 7 March, so set 39 holds
    // "39" and 15 April. A date that ended up in another set's row no longer fits its KOD.
    for (int i = 0; i < 40; ++i)
        VELT_DBU_EkleAlanD2("TARIH", kMarch7 + i, lists[i][0], lists[i][1], lists[i][2]);
    for (int i = 0; i < 40; ++i)
        QVERIFY(VELT_DBU_ekle2("stok", lists[i][0], lists[i][1], lists[i][2]) > 0);
    // The query has no ORDER BY and needs none: each row is checked against the date its own KOD
    // implies.
    const db::Dataset rows = c.query(QStringLiteral("SELECT KOD, TARIH FROM stok"));
    QCOMPARE(rows.recordCount(), 40);
    for (const db::Dataset::Row& row : rows.allRows())
        QCOMPARE(db::Dataset::toDateTime(row.at(1)).date(), QDate(2009, 3, 7).addDays(row.at(0).toInt()));
}

void TestRowWriter::callerListsChangedByHand()
{
    // A caller replaces entries in the middle of its lists by hand: the adders then go by the
    // lists' texts (a column listed by hand is not added again, one no longer listed is), and
    // the replaced values are read from their literals.
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY2(prepareStok(c), qPrintable(c.lastError()));
    QStringList *cols = nullptr, *vals = nullptr, *sets = nullptr;
    VELT_DBU_hazirla2(&cols, &vals, &sets);
    std::unique_ptr<QStringList> keep[] = {std::unique_ptr<QStringList>(cols), std::unique_ptr<QStringList>(vals),
                                           std::unique_ptr<QStringList>(sets)};
    // After these three calls the columns are KOD, MIKTAR and TARIH. The two assignments that
    // follow then turn the middle pair into FIYAT and 2.5 behind the adders' back, keeping the
    // leading commas that the statement relies on.
    VELT_DBU_EkleAlanA2("KOD", "K1", cols, vals, sets);
    VELT_DBU_EkleAlanN2("MIKTAR", 1, cols, vals, sets);
    VELT_DBU_EkleAlanD2("TARIH", kMarch7, cols, vals, sets);
    (*cols)[1] = QStringLiteral(",FIYAT");
    (*vals)[1] = QStringLiteral(",2.5");
    // FIYAT is listed by hand already, so this 9 is refused and 2.5 stands.
    VELT_DBU_EkleAlanF2("FIYAT", 9, cols, vals, sets);
    // MIKTAR was overwritten in the list, so it counts as new and goes to the end with 7 instead
    // of the earlier 1.
    VELT_DBU_EkleAlanN2("MIKTAR", 7, cols, vals, sets);
    QCOMPARE(*cols, (QStringList{"KOD", ",FIYAT", ",TARIH", ",MIKTAR"}));
    const int id = VELT_DBU_ekle2("stok", cols, vals, sets);
    QVERIFY2(id > 0, qPrintable(str(VELT_DBU_ver_sonhata())));
    db::Dataset row = c.query(QStringLiteral("SELECT * FROM stok WHERE ID = ?"), {id});
    row.first();
    QCOMPARE(row.number(QStringLiteral("FIYAT")), 2.5);
    QCOMPARE(row.integer(QStringLiteral("MIKTAR")), 7);
    // TARIH was added before the edit and sits behind the changed entry. It must still carry its
    // own date.
    QCOMPARE(row.dateTime(QStringLiteral("TARIH")).date(), QDate(2009, 3, 7));

    // An assignment replaced by hand names its new column.
    VELT_DBU_DuzeltAlanN2("MIKTAR", 8, cols, vals, sets);
    (*sets)[0] = QStringLiteral("FIYAT=3.5");
    // The only entry now names FIYAT, so MIKTAR is free and is appended with 9. The FIYAT call
    // after it finds its column taken and changes nothing.
    VELT_DBU_DuzeltAlanN2("MIKTAR", 9, cols, vals, sets);
    VELT_DBU_DuzeltAlanF2("FIYAT", 1, cols, vals, sets);
    QCOMPARE(*sets, (QStringList{"FIYAT=3.5", ",MIKTAR=9"}));
    // cols and vals still hold the insert's FIYAT 2.5 and MIKTAR 7. The row ends with 3.5 and 9,
    // so an update takes its values from the assignments.
    QVERIFY2(VELT_DBU_duzelt2("stok", id, cols, vals, sets), qPrintable(str(VELT_DBU_ver_sonhata())));
    row = c.query(QStringLiteral("SELECT * FROM stok WHERE ID = ?"), {id});
    row.first();
    QCOMPARE(row.number(QStringLiteral("FIYAT")), 3.5);
    QCOMPARE(row.integer(QStringLiteral("MIKTAR")), 9);
}

void TestRowWriter::twoThreadsWriteRowsAtOnce()
{
    // Connection threads building rows on the library's own lists at the same time, each on its
    // own connection: every row is stored with the values of its own thread and number.
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    // Uses createStok() and not prepareStok(): no connection is stored in the library, as each
    // thread passes its own to ekle3.
    QVERIFY2(createStok(c), qPrintable(c.lastError()));
    constexpr int kRows = 300;
    // The workers just count what goes wrong, and the test's own thread checks the total once both
    // have ended. The counter is atomic because both threads add to it.
    QAtomicInt failures = 0;
    const auto writer = [&](int thread) {
        // Opened inside the thread that uses it, to the same database as the test's connection. If
        // it cannot open, the thread counts one failure and writes nothing.
        Connection own;
        if (!own.open(tdb->connectionText())) {
            failures.ref();
            return;
        }
        for (int i = 0; i < kRows; ++i) {
            VELT_DBU_hazirla();
            // KOD, MIKTAR and TARIH all encode the thread, and the first two the row number as
            // well. None of these calls names a list, so values slipping from one thread's row
            // into the other's would show up as a row that contradicts itself.
            VELT_DBU_EkleAlanA("KOD", QByteArray("T%1-%2").replace("%1", QByteArray::number(thread))
                                          .replace("%2", QByteArray::number(i)).constData());
            // Thread 2 with row 17 gives 200017, which the check below splits back into 2 and 17.
            // This works as long as kRows stays below 100000.
            VELT_DBU_EkleAlanN("MIKTAR", thread * 100000 + i);
            VELT_DBU_EkleAlanD("TARIH", kMarch7 + thread);
            if (VELT_DBU_ekle3("stok", &own) <= 0)
                failures.ref();
        }
    };
    std::unique_ptr<QThread> a(QThread::create(writer, 1)), b(QThread::create(writer, 2));
    a->start();
    b->start();
    // The limit is in milliseconds, four minutes for each thread. The results are read after both
    // have finished, so the query sees all the rows.
    QVERIFY(a->wait(240000) && b->wait(240000));
    QCOMPARE(failures.loadRelaxed(), 0);
    const db::Dataset rows = c.query(QStringLiteral("SELECT KOD, MIKTAR, TARIH FROM stok"));
    QCOMPARE(rows.recordCount(), 2 * kRows);
    for (const db::Dataset::Row& row : rows.allRows()) {
        const int thread = row.at(1).toInt() / 100000, i = row.at(1).toInt() % 100000;
        QCOMPARE(row.at(0).toString(), QStringLiteral("T%1-%2").arg(thread).arg(i));
        // Thread 1 wrote 8 March and thread 2 wrote 9 March, so the date must agree with the
        // thread number taken from MIKTAR.
        QCOMPARE(db::Dataset::toDateTime(row.at(2)).date(), QDate(2009, 3, 7).addDays(thread));
    }
}

void TestRowWriter::rememberedValuesStayBounded()
{
    // Callers free their lists without telling the library; thousands of them alive at once
    // leave only a bounded number remembered, and the newest still write their typed values.
    std::vector<std::unique_ptr<QStringList>> keep;
    // Makes 3000 sets, 9000 lists in all, and gives each set a typed value and a typed assignment.
    // Holding them in keep stops the allocator from reusing an address, which would make the
    // number remembered look smaller than it is.
    for (int i = 0; i < 3000; ++i) {
        QStringList *cols = nullptr, *vals = nullptr, *sets = nullptr;
        VELT_DBU_hazirla2(&cols, &vals, &sets);
        keep.emplace_back(cols);
        keep.emplace_back(vals);
        keep.emplace_back(sets);
        VELT_DBU_EkleAlanD2("TARIH", kMarch7, cols, vals, sets);
        VELT_DBU_DuzeltAlanD2("TARIH", kMarch7, cols, vals, sets);
    }
    // Needs no connection, as filling lists does not touch the database. The bound is 256 lists
    // against the 6000 that received a typed entry.
    QVERIFY2(dbu::rememberedListCount() <= 256, qPrintable(QString::number(dbu::rememberedListCount())));

    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY2(prepareStok(c), qPrintable(c.lastError()));
    // The last three entries are the columns, values and assignments of the newest set, in the
    // order the loop stored them. Changing that order would pass the wrong lists to the insert.
    const auto last = keep.end() - 3;
    QVERIFY(VELT_DBU_ekle2("stok", last[0].get(), last[1].get(), last[2].get()) > 0);
    const db::Dataset rows = c.query(QStringLiteral("SELECT TARIH FROM stok"));
    QCOMPARE(db::Dataset::toDateTime(rows.allRows().value(0).value(0)).date(), QDate(2009, 3, 7));
}

void TestRowWriter::updateAndDelete()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY2(prepareStok(c), qPrintable(c.lastError()));

    VELT_DBU_hazirla();
    VELT_DBU_EkleAlanA("KOD", "K1");
    VELT_DBU_EkleAlanN("MIKTAR", 1);
    const int id = VELT_DBU_ekle("stok");
    QVERIFY(id > 0);

    // The insert left its lists filled, so they are started again before the assignments are
    // collected.
    VELT_DBU_hazirla();
    VELT_DBU_DuzeltAlanN("MIKTAR", 5);
    VELT_DBU_DuzeltAlanN("MIKTAR", 6); // repeated column: the first value stands on both engines
    VELT_DBU_DuzeltAlanA("ISIM", "Çiğdem'in");
    VELT_DBU_DuzeltAlanF("FIYAT", 1.5);
    QVERIFY(VELT_DBU_duzelt("stok", id));
    db::Dataset row = c.query(QStringLiteral("SELECT * FROM stok WHERE ID = ?"), {id});
    row.first();
    QCOMPARE(row.integer(QStringLiteral("MIKTAR")), 5);
    QCOMPARE(row.text(QStringLiteral("ISIM")), QStringLiteral("Çiğdem'in"));
    QCOMPARE(row.number(QStringLiteral("FIYAT")), 1.5);

    // By a named key column.
    VELT_DBU_hazirla();
    VELT_DBU_DuzeltAlanA("ISIM", "by MIKTAR");
    // Finds the row through MIKTAR = 5, the value the update above left. Had the repeated 6 won,
    // no row would match and the ISIM read below would not have changed.
    QVERIFY(VELT_DBU_duzelt5("stok", 5, "MIKTAR"));
    QCOMPARE(c.scalar(QStringLiteral("SELECT ISIM FROM stok WHERE ID = ?"), {id}).toString(), QStringLiteral("by MIKTAR"));

    QVERIFY(VELT_DBU_sil("stok", id));
    QCOMPARE(rowCount(c), 0);
    QVERIFY(VELT_DBU_sil3("stok", 99, "MIKTAR")); // no row: still executed
    QVERIFY(ui::DialogSeam::instance().shown().isEmpty());
}

// A failed statement has to report in several places at once: the return value, the window, the
// error list and the transaction message. After that the library must accept new work.
void TestRowWriter::updateOfMissingColumnShowsError()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY2(prepareStok(c), qPrintable(c.lastError()));

    VELT_DBU_hazirla();
    VELT_DBU_DuzeltAlanA("YOKSUTUN", "x");
    // Neither YOKSUTUN nor STOKID exists in stok. Which of them the engine complains about is left
    // open, so the checks compare the reported messages with each other and not with a fixed text.
    QVERIFY(!VELT_DBU_duzelt5("stok", 12, "STOKID"));
    const ui::ShownDialog shown = ui::DialogSeam::instance().last();
    QCOMPARE(shown.kind, QStringLiteral("sqlhata"));
    QCOMPARE(shown.caption, QStringLiteral("VELT-SQL Hata Raporu"));
    // The message stays readable: error list, newest error, transaction message.
    const QString message = str(VELT_DBU_ver_sonhata());
    QVERIFY(!message.isEmpty());
    QCOMPARE(str(VELT_DBU_sqltransection_hatamsg()), message);
    // Window text: the title, the message and the statement's lines in the lists' form.
    QVERIFY(shown.text.startsWith(QStringLiteral("Sorgu Hatası\nHATA:") + message + u'\n'));
    // The window shows the statement with its literals filled in and one part to a line, so a
    // user's report tells which values were involved.
    QVERIFY(shown.text.endsWith(QStringLiteral("\nUPDATE stok\nSET\nYOKSUTUN='x'\nwhere STOKID=12")));
    QCOMPARE(VELT_DBU_ver_hatamesajlistesi()->size(), 1);

    // An insert into a missing column: 0 and the window, then the library goes on.
    VELT_DBU_hazirla();
    VELT_DBU_EkleAlanN("YOK", 1);
    QCOMPARE(VELT_DBU_ekle("stok"), 0);
    // Outside a transaction each failure opens its own window, so this is the second.
    // transactionRollsBackOnFailure() shows the other case.
    QCOMPARE(ui::DialogSeam::instance().shown().size(), 2);
    VELT_DBU_hazirla();
    VELT_DBU_EkleAlanA("KOD", "ok");
    QVERIFY(VELT_DBU_ekle("stok") > 0);
}

// A result of 0 does not by itself mean failure. The table has no identity column, so there is no
// new ID to return, yet the row is stored and no window appears. A caller that retried on 0 would
// store it twice.
void TestRowWriter::insertWithoutKeyColumn()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY(c.exec(QStringLiteral("CREATE TABLE notlar (KOD varchar(10))")));
    VELT_DBU_ayar_adoconn(&c);
    VELT_DBU_hazirla();
    VELT_DBU_EkleAlanA("KOD", "n1");
    QCOMPARE(VELT_DBU_ekle("notlar"), 0);
    QCOMPARE(rowCount(c, QStringLiteral("notlar")), 1);
    QVERIFY(ui::DialogSeam::instance().shown().isEmpty());
}

void TestRowWriter::keywordColumn()
{
    // faturatanim.INDEX: a column named by an SQL keyword is written as each engine needs it.
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    const db::Dialect& d = c.dialect();
    // The test's own SQL has to pass INDEX through identifier(), while the adders below receive
    // the bare name and leave the quoting to the writer.
    QVERIFY2(c.exec(QStringLiteral("CREATE TABLE faturatanim (%1, ISIM varchar(20), %2 int)")
                        .arg(d.identityColumn(QStringLiteral("ID")), d.identifier(QStringLiteral("INDEX")))),
             qPrintable(c.lastError()));
    VELT_DBU_ayar_adoconn(&c);
    VELT_DBU_hazirla();
    VELT_DBU_EkleAlanA("ISIM", "Fatura");
    VELT_DBU_EkleAlanN("INDEX", 3);
    const int id = VELT_DBU_ekle("faturatanim");
    QVERIFY2(id > 0, qPrintable(str(VELT_DBU_ver_sonhata())));
    VELT_DBU_hazirla();
    VELT_DBU_DuzeltAlanN("INDEX", 4);
    QVERIFY(VELT_DBU_duzelt("faturatanim", id));
    const QString sql = QStringLiteral("SELECT %1 FROM faturatanim").arg(d.identifier(QStringLiteral("INDEX")));
    QCOMPARE(c.scalar(sql).toInt(), 4);
}

void TestRowWriter::transactionRollsBackOnFailure()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY2(prepareStok(c), qPrintable(c.lastError()));

    QVERIFY(VELT_DBU_sqltransection_baslat());
    // Two good inserts come first so that the rollback has something to undo.
    for (const char* kod : {"a", "b"}) {
        VELT_DBU_hazirla();
        VELT_DBU_EkleAlanA("KOD", kod);
        QVERIFY(VELT_DBU_ekle("stok") > 0);
    }
    VELT_DBU_hazirla();
    VELT_DBU_EkleAlanA("KOD", "c");
    // The table does not exist, so this is the failure that marks the transaction. The next call
    // repeats it with the same lists, which a failed insert leaves filled.
    QCOMPARE(VELT_DBU_ekle("yoktablo"), 0);
    // Later failures in the failed transaction are recorded without another window (on
    // PostgreSQL every statement after the first failure is refused).
    QCOMPARE(VELT_DBU_ekle("yoktablo"), 0);
    // Two failures, one window, two recorded messages: inside a transaction the first one alone
    // interrupts the user.
    QCOMPARE(ui::DialogSeam::instance().shown().size(), 1);
    QCOMPARE(VELT_DBU_ver_hatamesajlistesi()->size(), 2);
    // The controlled end decides by what happened since the start. After a failure it rolls back
    // and returns 0, so the good rows a and b go as well. Without one it commits and returns 1, as
    // the second run below shows.
    QCOMPARE(VELT_DBU_sqltransection_kontrollubitir(), 0);
    QCOMPARE(rowCount(c), 0);
    // The message outlives the rollback, so a caller can still show the reason after ending the
    // transaction.
    QVERIFY(!str(VELT_DBU_sqltransection_hatamsg()).isEmpty());

    // The start clears the failure; without one every row stays.
    QVERIFY(VELT_DBU_sqltransection_baslat());
    QCOMPARE(str(VELT_DBU_sqltransection_hatamsg()), QString());
    for (const char* kod : {"a", "b", "c"}) {
        VELT_DBU_hazirla();
        VELT_DBU_EkleAlanA("KOD", kod);
        QVERIFY(VELT_DBU_ekle("stok") > 0);
    }
    QCOMPARE(VELT_DBU_sqltransection_kontrollubitir(), 1);
    QCOMPARE(rowCount(c), 3);

    // Explicit cancel and commit.
    QVERIFY(VELT_DBU_sqltransection_baslat());
    // The same list runs twice. The cancelled delete leaves the three rows in place and the
    // committed one removes them, so the two counts tell iptal from bitir.
    QStringList del{"DELETE FROM stok"};
    QVERIFY(VELT_DBU_sqlkisakodcalistir(&del));
    QVERIFY(VELT_DBU_sqltransection_iptal());
    QCOMPARE(rowCount(c), 3);
    QVERIFY(VELT_DBU_sqltransection_baslat());
    QVERIFY(VELT_DBU_sqlkisakodcalistir(&del));
    QVERIFY(VELT_DBU_sqltransection_bitir());
    QCOMPARE(rowCount(c), 0);
    QVERIFY(!VELT_DBU_sqltransection_bitir()); // no transaction open: false, no window
    // Still the one window from the first transaction. Nothing after it, including the refused
    // commit, has opened another.
    QCOMPARE(ui::DialogSeam::instance().shown().size(), 1);
}

void TestRowWriter::sharedQueryNavigation()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY2(prepareStok(c), qPrintable(c.lastError()));

    // Before any opening.
    QCOMPARE(VELT_DBU_RecordCount(), -1);
    QVERIFY(VELT_DBU_EOF());
    QVERIFY(VELT_DBU_BOF());
    // Moving on with nothing open must simply return. There is no result to check, just that the
    // test goes on.
    VELT_DBU_Next();

    // 39879 - 2 is 39877, which is 5 March, and 14.5 / 24 adds the half past two.
    const double stamp = kMarch7 - 2 + (14.5 / 24); // 5 March 2009 14:30
    for (int i = 1; i <= 3; ++i) {
        VELT_DBU_hazirla();
        VELT_DBU_EkleAlanA("KOD", QByteArray::number(i).constData());
        VELT_DBU_EkleAlanN("MIKTAR", i * 10);
        VELT_DBU_EkleAlanDT("TARIH", stamp);
        QVERIFY(VELT_DBU_ekle("stok") > 0);
    }
    VELT_DBU_sqlkodsifirla();
    // The return value is the position of the line just added to the statement buffer, counted
    // from 0.
    QCOMPARE(VELT_DBU_sqlkodekle("SELECT KOD, MIKTAR, TARIH, ISIM"), 0);
    QCOMPARE(VELT_DBU_sqlkodekle("FROM stok"), 1);
    QCOMPARE(VELT_DBU_sqlkodekle("ORDER BY MIKTAR"), 2);
    QVERIFY(VELT_DBU_sqlkisakodsorguyap4());
    QCOMPARE(VELT_DBU_RecordCount(), 3);
    QStringList kods;
    int total = 0;
    // Opening already stands on the first row, so the loop reads before it moves. A First() or
    // Next() in front of the read is not needed, and a Next() would skip row 1.
    while (!VELT_DBU_EOF()) {
        kods << str(VELT_DBU_FieldA2("kod")); // field names ignore case
        total += VELT_DBU_FieldN2("MIKTAR");
        VELT_DBU_Next();
    }
    QCOMPARE(kods, (QStringList{"1", "2", "3"}));
    QCOMPARE(total, 60);
    VELT_DBU_First();
    QVERIFY(!VELT_DBU_EOF());
    // Both readers return day and time together, unlike the adders EkleAlanT and EkleAlanD, which
    // each drop a part. QCOMPARE allows doubles a relative difference of about 1e-12, here a few
    // milliseconds.
    QCOMPARE(VELT_DBU_FieldT2("TARIH"), stamp);
    QCOMPARE(VELT_DBU_FieldD2("TARIH"), stamp);
    const char* isim = VELT_DBU_FieldA2("ISIM"); // NULL text: "" and never a null pointer
    QVERIFY(isim != nullptr);
    QCOMPARE(str(isim), QString());
    VELT_DBU_Last();
    QCOMPARE(VELT_DBU_FieldN2("MIKTAR"), 30);
    VELT_DBU_tablokapat();
    QCOMPARE(VELT_DBU_RecordCount(), -1);
    QVERIFY(VELT_DBU_EOF());

    QStringList none{"SELECT KOD FROM stok WHERE 1 = 0"};
    QVERIFY(VELT_DBU_sqlkisakodsorguyap(&none));
    QVERIFY(VELT_DBU_EOF());
    QVERIFY(VELT_DBU_BOF());
    QCOMPARE(VELT_DBU_RecordCount(), 0);

    // A failed opening leaves the shared query closed.
    QStringList bad{"SELECT NOPE FROM stok"};
    // The shared query was open and empty a moment ago. The count changes from 0 to -1, so the old
    // result does not survive the failed opening.
    QVERIFY(!VELT_DBU_sqlkisakodsorguyap(&bad));
    QCOMPARE(VELT_DBU_RecordCount(), -1);
    QCOMPARE(ui::DialogSeam::instance().last().kind, QStringLiteral("sqlhata"));
}

// A reader that cannot deliver returns its type's empty value and records a message. NULL gives
// the same value without one, so the message is how a caller tells the two apart.
void TestRowWriter::fieldReadersRefuseBadInput()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY2(prepareStok(c), qPrintable(c.lastError()));
    VELT_DBU_hazirla();
    // Just KOD and ISIM are filled. The remaining columns stay NULL and serve the second half of
    // the test.
    VELT_DBU_EkleAlanA("KOD", "abc");
    VELT_DBU_EkleAlanA("ISIM", "12");
    QVERIFY(VELT_DBU_ekle("stok") > 0);

    db::Dataset data;
    QStringList sql{"SELECT * FROM stok"};
    QVERIFY(VELT_DBU_sqlkisakodsorgugetir(&sql, &data));
    QCOMPARE(VELT_DBU_FieldN(&data, "ISIM"), 12); // a number stored as text reads as a number

    struct Case {
        const char* name;
        std::function<bool()> check;
    };
    // The lambdas use data by reference, so it must stay open until the loop has run. The last
    // case reads the shared query, which nothing in this test opens.
    const QList<Case> cases{
        {"text read as integer", [&] { return VELT_DBU_FieldN(&data, "KOD") == 0; }},
        {"text read as number", [&] { return VELT_DBU_FieldF(&data, "KOD") == 0; }},
        {"text read as date", [&] { return VELT_DBU_FieldD(&data, "KOD") == 0; }},
        {"missing field", [&] { return VELT_DBU_FieldN(&data, "YOKALAN") == 0; }},
        {"missing field as text", [&] { return str(VELT_DBU_FieldA(&data, "YOKALAN")).isEmpty(); }},
        {"no dataset", [&] { return !VELT_DBU_FieldB(nullptr, "KOD"); }},
        {"no shared query", [&] { return VELT_DBU_FieldN2("KOD") == 0; }},
    };
    for (const Case& k : cases) {
        // Clearing the list before each case ties the message found afterwards to that one reader.
        // Otherwise the first case's message would satisfy all the later ones.
        VELT_DBU_hatamesajlistesi_sifirla();
        QVERIFY2(k.check(), k.name);
        QVERIFY2(!str(VELT_DBU_ver_sonhata()).isEmpty(), k.name);
    }
    // NULLs are the type's empty value, without a message.
    VELT_DBU_hatamesajlistesi_sifirla();
    QCOMPARE(VELT_DBU_FieldN(&data, "MIKTAR"), 0);
    QCOMPARE(VELT_DBU_FieldF(&data, "FIYAT"), 0.0);
    QCOMPARE(VELT_DBU_FieldB(&data, "AKTIF"), false);
    QCOMPARE(VELT_DBU_FieldD(&data, "TARIH"), 0.0);
    QCOMPARE(str(VELT_DBU_ver_sonhata()), QString());
    // And the library still works.
    QCOMPARE(str(VELT_DBU_FieldA(&data, "KOD")), QStringLiteral("abc"));
}

void TestRowWriter::callerQueryComboAndScriptFile()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY2(prepareStok(c), qPrintable(c.lastError()));
    for (const char* kod : {"x", "y", "z"}) {
        VELT_DBU_hazirla();
        VELT_DBU_EkleAlanA("KOD", kod);
        QVERIFY(VELT_DBU_ekle("stok") > 0);
    }
    QComboBox combo;
    // An old entry that the fill has to remove: the count below is 3 and not 4.
    combo.addItem(QStringLiteral("eski"));
    // Ordering by ID returns the rows as they were inserted, which makes the item positions
    // predictable.
    QStringList sql{"SELECT KOD FROM stok", "ORDER BY ID"};
    QVERIFY(VELT_DBU_sqlkisakodsorgugetir_combodoldur(&sql, "KOD", &combo));
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.itemText(0), QStringLiteral("x"));
    QCOMPARE(combo.itemText(2), QStringLiteral("z"));
    // The statement itself is sound and the field name is not, yet the error is reported in the
    // same window together with the statement.
    QVERIFY(!VELT_DBU_sqlkisakodsorgugetir_combodoldur(&sql, "YOK", &combo));
    QCOMPARE(ui::DialogSeam::instance().last().kind, QStringLiteral("sqlhata"));
    QVERIFY(ui::DialogSeam::instance().last().text.contains(QStringLiteral("SELECT KOD FROM stok")));

    auto* data = new db::Dataset;
    VELT_DBU_sqlkodsifirla();
    VELT_DBU_sqlkodekle("SELECT COUNT(*) AS SAYI");
    VELT_DBU_sqlkodekle("FROM stok");
    QVERIFY(VELT_DBU_sqlkisakodsorgugetir4(data));
    QCOMPARE(VELT_DBU_FieldN(data, "SAYI"), 3);
    QTemporaryDir dir;
    // The export takes a UTF-8 path as a plain pointer. Keeping the bytes in a named variable
    // leaves that pointer valid for the call and for opening the file afterwards.
    const QByteArray file = dir.filePath(QStringLiteral("sorgu.sql")).toUtf8();
    QVERIFY(VELT_DBU_SorguyuDosyayaYaz(data, file.constData()));
    QFile f(QString::fromUtf8(file));
    // Opened without the Text flag, so the line ends reach the comparison untouched. Each line of
    // the statement ends in a carriage return and line feed, the last one too.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("SELECT COUNT(*) AS SAYI\r\nFROM stok\r\n"));
    VELT_DBU_tablokapat2(data);

    const QByteArray script = dir.filePath(QStringLiteral("buffer.sql")).toUtf8();
    // Writes the statement buffer, which still holds the two SELECT lines because running the
    // query did not empty it. That is also why it is reset before the UPDATE is added.
    VELT_DBU_sqlkoddosyayayaz(script.constData());
    QVERIFY(QFile::exists(QString::fromUtf8(script)));
    VELT_DBU_sqlkodsifirla();
    VELT_DBU_sqlkodekle("UPDATE stok SET MIKTAR = 4");
    QVERIFY(VELT_DBU_sqlkisakodcalistir4());
    // Three rows with MIKTAR 4 add up to 12, so the update reached all of them.
    QCOMPARE(c.scalar(QStringLiteral("SELECT SUM(MIKTAR) FROM stok")).toInt(), 12);
}

// Needs no database. A missing connection has to end in the usual error values, and for the insert
// in the SQL error window, not in a crash.
void TestRowWriter::noStoredConnection()
{
    VELT_DBU_ayar_adoconn(nullptr);
    VELT_DBU_hazirla();
    VELT_DBU_EkleAlanA("KOD", "x");
    QCOMPARE(VELT_DBU_ekle("stok"), 0);
    QCOMPARE(ui::DialogSeam::instance().last().kind, QStringLiteral("sqlhata"));
    QVERIFY(!VELT_DBU_sqltransection_baslat());
    QStringList sql{"SELECT 1"};
    QVERIFY(!VELT_DBU_sqlkisakodcalistir(&sql));
}

// The combo box tests need a QApplication, which this macro creates when the test is built with Qt
// Widgets.
QTEST_MAIN(TestRowWriter)
// A caller's query that runs past the connection's time-out shows the SQL error window with the
// time-out message; the library's own statements run with 600 seconds (read back where the
// engine tells it), and the connection keeps its own time-out afterwards.
void TestRowWriter::statementsTakeTheirTimeOuts()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY2(prepareStok(c), qPrintable(c.lastError()));
    constexpr std::chrono::milliseconds kShort{250};
    c.setCommandTimeout(kShort);

    db::Dataset data;
    // The recursion would count to two billion, far beyond what 250 milliseconds allow, so the
    // result does not depend on the speed of the machine. Without a working time-out this call
    // would hold up the run for a long time.
    QStringList endless{"WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 2000000000)",
                        "SELECT COUNT(*) FROM n"};
    QVERIFY(!VELT_DBU_sqlkisakodsorgugetir(&endless, &data));
    const ui::ShownDialog shown = ui::DialogSeam::instance().last();
    QCOMPARE(shown.kind, QStringLiteral("sqlhata"));
    // Expected text and limit come from the same kShort, so changing the constant keeps the check
    // right.
    QVERIFY2(shown.text.startsWith(QStringLiteral("Sorgu Hatası\nHATA:") + Connection::timeoutMessage(kShort) + u'\n'),
             qPrintable(shown.text));
    QCOMPARE(str(VELT_DBU_ver_sonhata()), Connection::timeoutMessage(kShort));

    // SHOW statement_timeout is a PostgreSQL command, so the limit in force can be read back there
    // alone. The checks after this block run on either engine.
    if (c.engine() == db::Engine::Postgres) {
        struct Case {
            const char* name;
            std::function<QString()> read;
            QString expected;
        };
        QComboBox combo;
        // Each statement reports the limit it runs under itself. The library's 600 seconds read as
        // 10min, while the query into the caller's own dataset keeps the connection's 250ms.
        const QList<Case> cases{
            {"shared query", [] {
                 QStringList show{"SHOW statement_timeout"};
                 return VELT_DBU_sqlkisakodsorguyap(&show) ? str(VELT_DBU_FieldA2("statement_timeout")) : QString();
             }, QStringLiteral("10min")},
            {"combo fill", [&] {
                 QStringList show{"SHOW statement_timeout"};
                 return VELT_DBU_sqlkisakodsorgugetir_combodoldur(&show, "statement_timeout", &combo) ? combo.itemText(0) : QString();
             }, QStringLiteral("10min")},
            {"caller's query", [&] {
                 QStringList show{"SHOW statement_timeout"};
                 return VELT_DBU_sqlkisakodsorgugetir(&show, &data) ? str(VELT_DBU_FieldA(&data, "statement_timeout")) : QString();
             }, QStringLiteral("250ms")},
        };
        for (const Case& k : cases)
            QVERIFY2(k.read() == k.expected, k.name);
    }
    // A longer limit left behind by the library's statements would quietly lift the caller's own.
    // It is compared here after the queries and once more after an insert.
    QCOMPARE(c.commandTimeout(), kShort);
    VELT_DBU_hazirla();
    VELT_DBU_EkleAlanA("KOD", "sonra");
    QVERIFY(VELT_DBU_ekle("stok") > 0);
    QCOMPARE(c.commandTimeout(), kShort);
}

#include "tst_row_writer.moc"
