// Table copy and synchronisation through the exports: the run's engine against a second
// database of the same engine and against a SQLite file (engines mixed both ways), with the
// progress window's texts, the counters and the failures of unreachable sides.
#include "aktarimfrm.h"
#include "table_transfer.h"
#include "dbu/velt_dbu.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "testsupport/test_database.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using db::Connection;

namespace {

// Column types come from the connection's dialect, so the same table can be made on either engine.
// %4 follows the type of KOD and is " NOT NULL" or empty; %5 brings its own leading comma, so
// without a note the list simply ends after TARIH.
bool createStok(Connection& c, bool withNote = false, bool nameRequired = false)
{
    const db::Dialect& d = c.dialect();
    return c.exec(QStringLiteral("CREATE TABLE stok (%1, KOD %2%4, FIYAT numeric(18,2), TARIH %3%5)")
                      .arg(d.identityColumn(QStringLiteral("ID")), d.columnType(QStringLiteral("nvarchar(20)")),
                           d.columnType(QStringLiteral("datetime")), nameRequired ? QStringLiteral(" NOT NULL") : QString(),
                           withNote ? QStringLiteral(", NOTLAR ") + d.columnType(QStringLiteral("nvarchar(50)")) : QString()));
}

// Writes a row under a key chosen by the test and succeeds only if insert() reports that same key.
// TARIH is the same for every row, so it does not by itself make two rows differ.
bool addRow(Connection& c, int id, const QString& kod, double fiyat, const QVariant& note = {})
{
    QStringList cols{QStringLiteral("ID"), QStringLiteral("KOD"), QStringLiteral("FIYAT"), QStringLiteral("TARIH")};
    // A null QString becomes SQL NULL, while an empty one would stay a text.
    // copyWithKeysFailingLeavesTarget() needs the NULL.
    QVariantList vals{id, kod.isNull() ? QVariant() : QVariant(kod), fiyat, QStringLiteral("2024-03-07 09:05:03")};
    // The default note is an invalid QVariant, which leaves NOTLAR out of the statement. Tables
    // made without that column depend on this.
    if (note.isValid()) {
        cols << QStringLiteral("NOTLAR");
        vals << note;
    }
    return c.insert(QStringLiteral("stok"), cols, vals) == id;
}

// "key:KOD:FIYAT" per row in key order.
QStringList rowsOf(Connection& c)
{
    // Prices go through toNumber(), so 1.50 from one engine and 1.5 from another both read "1.5"
    // and the two sides can be compared as lists. TARIH and NOTLAR are not part of the result.
    QStringList out;
    const db::Dataset d = c.query(QStringLiteral("SELECT ID, KOD, FIYAT FROM stok ORDER BY ID"));
    for (const db::Dataset::Row& r : d.allRows())
        out << QStringLiteral("%1:%2:%3").arg(db::Dataset::toInteger(r[0])).arg(db::Dataset::toText(r[1]))
                   .arg(db::Dataset::toNumber(r[2]));
    return out;
}

// A second database: on the run's engine beside the test database, or a SQLite file.
struct Side {
    // Holds the SQLite file. Members are destroyed in reverse order, so the folder goes last,
    // after the connection object.
    QTemporaryDir folder;
    QString text;
    std::unique_ptr<Connection> connection = std::make_unique<Connection>();

    bool open(const testsupport::TestDatabase& tdb, bool sqlite, const QString& name)
    {
        text = sqlite ? QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=%2").arg(folder.path(), name)
                      : tdb.connectionTextFor(name);
        // Clears a database of the same name that an interrupted run may have left. The result is
        // ignored because usually there is none.
        Connection::dropDatabase(text);
        return Connection::createDatabase(text) && connection->open(text);
    }
    ~Side()
    {
        // Closed before the drop, since a database with an open connection can refuse to be
        // dropped.
        connection->close();
        Connection::dropDatabase(text);
    }
};

} // namespace

// Return codes the tests rely on: -1 when writing fails, -2 when the source cannot be read or has
// no key column, -3 when there is no usable target. On success senkronet and aktar give 0, while
// aktar_idli gives the number of rows copied. The counters belong to the last run that got as far
// as comparing or copying.
class TestTableTransfer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void synchronise_data();
    void synchronise();
    // Qt Test looks for a data slot named after the test, so this forwards to the shared rows and
    // the test runs for both kinds of target.
    void bigAmountsChangedByAKurus_data() { synchronise_data(); }
    void bigAmountsChangedByAKurus();
    void conditionFiltersOnlyWhatIsCompared();
    void columnTheSourceLacksIsNotCompared();
    void sourceRowsWithoutKeys_data() { synchronise_data(); }
    void sourceRowsWithoutKeys();
    void copyWithKeysMovesIdentity();
    void copyWithKeysFailingLeavesTarget();
    void copyWithoutKeys();
    void copyWithoutKeysAnyIdentityName_data();
    void copyWithoutKeysAnyIdentityName();
    void keywordColumns_data();
    void keywordColumns();
    void unreachableSides();
    void openingExports();
    // Called with the settings just reset by init(), so it needs neither connections nor a table.
    void noIdentityDoesNothing() { QCOMPARE(VELT_DBU_sqlaktarim_senkronet_noidentity(), 0); }

private:
    // Source is the test database; target a second one (run's engine or SQLite).
    bool prepare(testsupport::TestDatabase& tdb, Side& target, bool sqliteTarget, bool targetNote = false,
                 bool targetNameRequired = false);
};

// The transfer settings are kept in the library between calls. They are reset before each test
// because connections set by the one before belonged to objects that no longer exist.
void TestTableTransfer::init()
{
    ui::DialogSeam::instance().setScripted(true);
    ui::DialogSeam::instance().clear();
    VELT_DBU_hatamesajlistesi_sifirla();
    VELT_DBU_sqlaktarim_ayar_sifirla();
}

bool TestTableTransfer::prepare(testsupport::TestDatabase& tdb, Side& target, bool sqliteTarget, bool targetNote,
                                bool targetNameRequired)
{
    // The target is opened first, since its connection pointer is handed to the library below.
    if (!target.open(tdb, sqliteTarget, QStringLiteral("hedef_db")))
        return false;
    // Both connections are lent as plain pointers. tdb and target stay owned by the test and have
    // to outlive every run made with them.
    VELT_DBU_sqlaktarim_ayar_kaynakbaglanti(&tdb.connection());
    VELT_DBU_sqlaktarim_ayar_hedefbaglanti(target.connection.get());
    // With open connections already given, these texts serve as the labels of the progress window,
    // which synchronise() checks. openingExports() passes real connection details through the same
    // setters.
    VELT_DBU_sqlaktarim_ayar_kaynakbaglanti2("kaynak sunucu", "kaynak_db", "", "");
    VELT_DBU_sqlaktarim_ayar_hedefbaglanti2("hedef sunucu", "hedef_db", "", "");
    // The optional note column and the NOT NULL on KOD go to the target alone; the source table
    // has the plain layout in every test that uses prepare().
    return createStok(tdb.connection()) && createStok(*target.connection, targetNote, targetNameRequired);
}

void TestTableTransfer::synchronise_data()
{
    // False puts the target on the run's own engine, true in a SQLite file, so values also cross
    // between engines when the run's engine is another one.
    QTest::addColumn<bool>("sqliteTarget");
    QTest::newRow("same engine") << false;
    QTest::newRow("sqlite target") << true;
}

void TestTableTransfer::synchronise()
{
    QFETCH(bool, sqliteTarget);
    VELT_OPEN_TEST_DATABASE(tdb);
    Side target;
    QVERIFY(prepare(*tdb, target, sqliteTarget));
    Connection& s = tdb->connection();
    Connection& t = *target.connection;
    // One row for each outcome: 1 is missing in the target and is added, 2 is equal and left
    // alone, 3 differs in KOD and is changed, 4 is missing in the source and is deleted. That
    // makes each counter 1.
    QVERIFY(addRow(s, 1, "A", 1.5) && addRow(s, 2, "B", 2) && addRow(s, 3, "C", 3.25));
    QVERIFY(addRow(t, 2, "B", 2) && addRow(t, 3, "C eski", 3.25) && addRow(t, 4, "D", 4));
    // Position 2 of 3 is what the progress window shows as "2/3".
    VELT_DBU_sqlaktarim_ayar_aktarilacaksayisi(3);
    VELT_DBU_sqlaktarim_ayar_aktarilacakindisi(2);

    QCOMPARE(VELT_DBU_sqlaktarim_senkronet("stok", "ID", ""), 0);
    QCOMPARE(VELT_DBU_sqlaktarim_ver_eklenen(), 1);
    QCOMPARE(VELT_DBU_sqlaktarim_ver_degistirilen(), 1);
    QCOMPARE(VELT_DBU_sqlaktarim_ver_silinen(), 1);
    QCOMPARE(rowsOf(t), rowsOf(s));
    QCOMPARE(rowsOf(t), (QStringList{"1:A:1.5", "2:B:2", "3:C:3.25"}));

    // The progress window showed both databases and the steps, and is closed again.
    const ui::ShownDialog shown = ui::DialogSeam::instance().last();
    QCOMPARE(shown.kind, QStringLiteral("aktarim"));
    QCOMPARE(shown.caption, QStringLiteral("Aktarım"));
    QCOMPARE(shown.text, QStringLiteral("Senkronizasyon Uygulanıyor"));
    QCOMPARE(shown.details, (QStringList{"kaynak sunucu", "kaynak_db", "hedef sunucu", "hedef_db"}));
    // The window object outlives the run and is merely hidden, so its step list and labels can
    // still be read here.
    dbu::Taktarimfrm* w = dbu::Taktarimfrm::instance(false);
    QVERIFY(w);
    QCOMPARE(w->steps, (QStringList{"Kaynak Tablo Açılıyor", "Hedef Tablo Açılıyor", "Karşılaştırma Uygulanıyor",
                                    "Düzenlenen Girişler Kontrol Ediliyor"}));
    QCOMPARE(w->lab4->text(), QStringLiteral("2/3"));
    QCOMPARE(w->Label3->text(), QStringLiteral("üzerinde"));
    QVERIFY(!w->isVisible());
    QCOMPARE(w->size(), QSize(415, 196));

    // A second run finds nothing to do.
    QCOMPARE(VELT_DBU_sqlaktarim_senkronet("stok", "ID", ""), 0);
    // The counters start again with each run. If they added up, the sum would still be 3 from the
    // first run.
    QCOMPARE(VELT_DBU_sqlaktarim_ver_eklenen() + VELT_DBU_sqlaktarim_ver_degistirilen() + VELT_DBU_sqlaktarim_ver_silinen(), 0);
    // New rows of the target get keys past the synchronised ones.
    QVERIFY(t.insert(QStringLiteral("stok"), {QStringLiteral("KOD")}, {QStringLiteral("yeni")}) > 3);
}

// A kuruş changed on a big amount is a change: the rows differed by less than a billionth of
// the amount were taken as equal, so the target kept 12.345.678,90 for 12.345.678,91.
void TestTableTransfer::bigAmountsChangedByAKurus()
{
    QFETCH(bool, sqliteTarget);
    VELT_OPEN_TEST_DATABASE(tdb);
    Side target;
    QVERIFY(prepare(*tdb, target, sqliteTarget));
    Connection& s = tdb->connection();
    Connection& t = *target.connection;
    // The first four pairs differ by 0.01 in amounts of eight or more digits, with either sign. A
    // double near 1234567890123 still has steps of about 0.0002, so one kuruş is visible there.
    // The fifth pair is equal and must not be counted; the last checks the same step against zero.
    const struct { double source, target; bool changed; } rows[] = {
        {12345678.91, 12345678.90, true}, {99999999.99, 99999999.98, true}, {-12345678.9, -12345678.91, true},
        {1234567890123.45, 1234567890123.44, true}, {12345678.9, 12345678.9, false}, {0.01, 0, true}};
    int changed = 0;
    for (int i = 0; i < int(std::size(rows)); ++i) {
        // Both sides get the same key and name, so a row can differ in FIYAT alone and nothing is
        // added or deleted.
        QVERIFY(addRow(s, i + 1, "K", rows[i].source) && addRow(t, i + 1, "K", rows[i].target));
        // Adds 1 for true and 0 for false, which gives 5 for these six rows.
        changed += rows[i].changed;
    }
    QCOMPARE(VELT_DBU_sqlaktarim_senkronet("stok", "ID", ""), 0);
    QCOMPARE(VELT_DBU_sqlaktarim_ver_degistirilen(), changed);
    const db::Dataset stored = t.query(QStringLiteral("SELECT ID, FIYAT FROM stok ORDER BY ID"));
    QCOMPARE(stored.recordCount(), int(std::size(rows)));
    // The target has to hold the source's amount to the last kuruş. Fifteen significant digits are
    // just enough for the longest one, 1234567890123.45.
    for (int i = 0; i < int(std::size(rows)); ++i)
        QCOMPARE(db::Dataset::toText(stored.valueAt(i, 1)), QString::number(rows[i].source, 'g', 15));
}

// A source query that does not select the key (or gives a row without one) read every such row
// as key 0: the run added a row 0 and deleted every target row as unmatched. Now a source
// without the key column changes nothing (-2), and a row without a key is left out.
void TestTableTransfer::sourceRowsWithoutKeys()
{
    QFETCH(bool, sqliteTarget);
    VELT_OPEN_TEST_DATABASE(tdb);
    Side target;
    QVERIFY(prepare(*tdb, target, sqliteTarget));
    Connection& s = tdb->connection();
    Connection& t = *target.connection;
    QVERIFY(addRow(s, 1, "A", 1.5) && addRow(s, 2, "B", 2));
    QVERIFY(addRow(t, 1, "A", 1.5) && addRow(t, 2, "B", 2) && addRow(t, 3, "C", 3));

    // The query leaves ID out, so the run stops with -2 before it touches the target: all three
    // rows are still there, including 3, which the source does not have.
    QCOMPARE(VELT_DBU_sqlaktarim_senkronet2("SELECT KOD, FIYAT FROM stok", "stok", "ID", ""), -2);
    QCOMPARE(rowsOf(t), (QStringList{"1:A:1.5", "2:B:2", "3:C:3"}));
    QCOMPARE(QString::fromUtf8(VELT_DBU_ver_sonhata()), QString::fromUtf8("Kaynak satırlarında anahtar alanı yok: ID"));

    // Here the ID column exists, so the run goes ahead, but the row with KOD A carries NULL in it
    // and is left out.
    const char* keyless = "SELECT CAST(NULL AS bigint) AS ID, KOD, FIYAT FROM stok WHERE ID = 1 "
                          "UNION ALL SELECT ID, KOD, FIYAT FROM stok WHERE ID = 2";
    QCOMPARE(VELT_DBU_sqlaktarim_senkronet2(keyless, "stok", "ID", ""), 0);
    QCOMPARE(VELT_DBU_sqlaktarim_ver_eklenen(), 0);
    // Row 3 has no partner in the source, and row 1 has lost its partner because that came without
    // a key. Both are deleted and only row 2 stays.
    QCOMPARE(VELT_DBU_sqlaktarim_ver_silinen(), 2);
    QCOMPARE(rowsOf(t), (QStringList{"2:B:2"}));
}

void TestTableTransfer::conditionFiltersOnlyWhatIsCompared()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Side target;
    QVERIFY(prepare(*tdb, target, false));
    Connection& s = tdb->connection();
    Connection& t = *target.connection;
    // Keys 20 in the source and 10 in the target lie outside the condition used below, one on each
    // side.
    QVERIFY(addRow(s, 1, "A", 1) && addRow(s, 2, "B", 2) && addRow(s, 20, "kaynakta", 9));
    QVERIFY(addRow(t, 2, "B", 2) && addRow(t, 4, "D", 4) && addRow(t, 10, "dışarıda", 10));

    // The condition limits both sides. Within it, 1 is added and 4 deleted; outside it, 20 is not
    // copied and 10 is not taken for an unmatched row, so it survives.
    QCOMPARE(VELT_DBU_sqlaktarim_senkronet("stok", "ID", "ID <= 5"), 0);
    QCOMPARE(VELT_DBU_sqlaktarim_ver_eklenen(), 1);
    QCOMPARE(VELT_DBU_sqlaktarim_ver_degistirilen(), 0);
    QCOMPARE(VELT_DBU_sqlaktarim_ver_silinen(), 1);
    QCOMPARE(rowsOf(t), (QStringList{"1:A:1", "2:B:2", "10:dışarıda:10"}));
}

void TestTableTransfer::columnTheSourceLacksIsNotCompared()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Side target;
    // The last argument gives NOTLAR to the target table alone.
    QVERIFY(prepare(*tdb, target, false, true));
    QVERIFY(addRow(tdb->connection(), 1, "A", 1));
    QVERIFY(addRow(*target.connection, 1, "A", 1, QStringLiteral("hedefin notu")));
    // The shared columns are equal, so the row counts as unchanged and the target's note is
    // neither compared nor emptied.
    QCOMPARE(VELT_DBU_sqlaktarim_senkronet("stok", "ID", ""), 0);
    QCOMPARE(VELT_DBU_sqlaktarim_ver_degistirilen(), 0);
    QCOMPARE(target.connection->scalar(QStringLiteral("SELECT NOTLAR FROM stok WHERE ID = 1")).toString(),
             QStringLiteral("hedefin notu"));
}

void TestTableTransfer::copyWithKeysMovesIdentity()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Side target;
    QVERIFY(prepare(*tdb, target, true));
    Connection& s = tdb->connection();
    Connection& t = *target.connection;
    QVERIFY(addRow(s, 5, "E", 5) && addRow(s, 7, "G", 7) && addRow(s, 9, "dışında", 9));
    QVERIFY(addRow(t, 1, "eski", 1));

    // This copy replaces the target's content: the old row 1 is gone afterwards, and 5 and 7
    // arrive under their own keys. Row 9 fails the condition, so the result is 2.
    QCOMPARE(VELT_DBU_sqlaktarim_aktar_idli("stok", "ID", "ID < 9"), 2);
    QCOMPARE(VELT_DBU_sqlaktarim_ver_eklenen(), 2);
    QCOMPARE(rowsOf(t), (QStringList{"5:E:5", "7:G:7"}));
    // And from SQLite back into the run's engine: the identity goes past the highest key.
    VELT_DBU_sqlaktarim_ayar_kaynakbaglanti(&t);
    // The roles are now swapped, with the SQLite file as the source. The first database loses its
    // row 9, as its content is replaced by 5 and 7.
    VELT_DBU_sqlaktarim_ayar_hedefbaglanti(&s);
    QCOMPARE(VELT_DBU_sqlaktarim_aktar_idli("stok", "ID", ""), 2);
    QCOMPARE(rowsOf(s), (QStringList{"5:E:5", "7:G:7"}));
    // Checked as greater than 7 and not as exactly 8, because the engine may already have counted
    // past the 9 that stood here before.
    QVERIFY(s.insert(QStringLiteral("stok"), {QStringLiteral("KOD")}, {QStringLiteral("yeni")}) > 7);
}

// A layout table has a column named by an SQL keyword (faturatanim.INDEX, the print position):
// every operation copies its value like any other on both engines.
void TestTableTransfer::keywordColumns_data()
{
    QTest::addColumn<bool>("sqliteTarget");
    QTest::newRow("same engine") << false;
    QTest::newRow("sqlite target") << true;
}

void TestTableTransfer::keywordColumns()
{
    QFETCH(bool, sqliteTarget);
    VELT_OPEN_TEST_DATABASE(tdb);
    Side target;
    // Opened directly, without prepare(), because this test needs a table of another shape on both
    // sides.
    QVERIFY(target.open(*tdb, sqliteTarget, QStringLiteral("hedef_db")));
    Connection& s = tdb->connection();
    Connection& t = *target.connection;
    for (Connection* c : {&s, &t}) {
        // identifier() writes INDEX in the form the engine accepts as a column name. Each side
        // uses its own dialect, since the two may quote differently.
        const db::Dialect& d = c->dialect();
        QVERIFY(c->exec(QStringLiteral("CREATE TABLE sablon (%1, %2 float, ISIM %3)")
                            .arg(d.identityColumn(QStringLiteral("ID")), d.identifier(QStringLiteral("INDEX")),
                                 d.columnType(QStringLiteral("nvarchar(50)")))));
    }
    const QString index = s.dialect().identifier(QStringLiteral("INDEX"));
    QVERIFY(s.exec(QStringLiteral("INSERT INTO sablon (ID, %1, ISIM) VALUES (1, 12.5, 'Fatura Şablonu'), (2, 3, 'İrsaliye')").arg(index)));
    const QString targetIndex = t.dialect().identifier(QStringLiteral("INDEX"));
    // Key 2 exists on both sides with other values and key 1 in the source alone, so the
    // synchronisation has one row to change and one to add.
    QVERIFY(t.exec(QStringLiteral("INSERT INTO sablon (ID, %1, ISIM) VALUES (2, 7, 'eski')").arg(targetIndex)));
    VELT_DBU_sqlaktarim_ayar_kaynakbaglanti(&s);
    VELT_DBU_sqlaktarim_ayar_hedefbaglanti(&t);
    // Reads the target anew on each call, so the same lambda serves after every operation.
    const auto rows = [&] {
        QStringList out;
        const db::Dataset d = t.query(QStringLiteral("SELECT ID, %1, ISIM FROM sablon ORDER BY ID").arg(targetIndex));
        for (const db::Dataset::Row& r : d.allRows())
            out << QStringLiteral("%1:%2:%3").arg(db::Dataset::toInteger(r[0])).arg(db::Dataset::toNumber(r[1])).arg(db::Dataset::toText(r[2]));
        return out;
    };

    QCOMPARE(VELT_DBU_sqlaktarim_senkronet("sablon", "ID", ""), 0);
    QVERIFY2(QString::fromUtf8(VELT_DBU_ver_sonhata()).isEmpty(), VELT_DBU_ver_sonhata());
    QCOMPARE(VELT_DBU_sqlaktarim_ver_eklenen(), 1);
    QCOMPARE(VELT_DBU_sqlaktarim_ver_degistirilen(), 1);
    QCOMPARE(rows(), (QStringList{"1:12.5:Fatura Şablonu", "2:3:İrsaliye"}));

    // Emptied so that the rows found next can only have come from the copy.
    QVERIFY(t.exec(QStringLiteral("DELETE FROM sablon")));
    QCOMPARE(VELT_DBU_sqlaktarim_aktar_idli("sablon", "ID", ""), 2);
    QCOMPARE(rows(), (QStringList{"1:12.5:Fatura Şablonu", "2:3:İrsaliye"}));

    // The copy without keys adds to what is there. The single row that meets the condition arrives
    // a second time under a new key, which makes three rows.
    QCOMPARE(VELT_DBU_sqlaktarim_aktar("sablon", "ID = 1"), 0);
    QCOMPARE(VELT_DBU_sqlaktarim_ver_eklenen(), 1);
    QCOMPARE(rows().size(), 3);
    // The new key is the highest, so the copy is the last row. Its key is left out of the check
    // and just the copied values are compared.
    QVERIFY2(rows().last().endsWith(QStringLiteral(":12.5:Fatura Şablonu")), qPrintable(rows().last()));
}

void TestTableTransfer::copyWithKeysFailingLeavesTarget()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Side target;
    // Same engine, no note column, and KOD required in the target.
    QVERIFY(prepare(*tdb, target, false, false, true));
    // Row 1 could be written, but row 2 has NULL in KOD, which the target's NOT NULL refuses.
    QVERIFY(addRow(tdb->connection(), 1, "A", 1) && addRow(tdb->connection(), 2, QString(), 2));
    QVERIFY(addRow(*target.connection, 3, "kalır", 3));
    // The failure undoes the whole copy: row 1 is not left behind, the target's own row 3 is still
    // there although this copy replaces the content, and the counter stays at 0.
    QCOMPARE(VELT_DBU_sqlaktarim_aktar_idli("stok", "ID", ""), -1);
    QVERIFY(!QString::fromUtf8(VELT_DBU_ver_sonhata()).isEmpty());
    QCOMPARE(VELT_DBU_sqlaktarim_ver_eklenen(), 0);
    QCOMPARE(rowsOf(*target.connection), (QStringList{"3:kalır:3"}));
}

void TestTableTransfer::copyWithoutKeys()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Side target;
    QVERIFY(prepare(*tdb, target, false));
    QVERIFY(addRow(tdb->connection(), 1, "A", 1) && addRow(tdb->connection(), 2, "B", 2));
    // Takes key 1, which the first source row also has.
    QVERIFY(addRow(*target.connection, 1, "var", 1));
    // An empty condition copies every row. The target numbers them itself, so source keys 1 and 2
    // become 2 and 3 and the row "var" is not disturbed.
    QCOMPARE(VELT_DBU_sqlaktarim_aktar("stok", ""), 0);
    QCOMPARE(VELT_DBU_sqlaktarim_ver_eklenen(), 2);
    QCOMPARE(rowsOf(*target.connection), (QStringList{"1:var:1", "2:A:1", "3:B:2"}));
}

// The target gives the copied rows new keys whatever its identity column is called: a slip
// table keyed FISNO took the source's keys, which met the target's own (nothing copied) or,
// on PostgreSQL, left its identity behind them for the next slip a clerk saves.
void TestTableTransfer::copyWithoutKeysAnyIdentityName_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("sqliteTarget");
    // Two key names times two kinds of target give four runs. ID is the usual name; FISNO shows
    // that the identity column is not recognised by that name.
    for (const char* key : {"ID", "FISNO"}) {
        QTest::addRow("%s, same engine", key) << QString::fromLatin1(key) << false;
        QTest::addRow("%s, sqlite target", key) << QString::fromLatin1(key) << true;
    }
}

void TestTableTransfer::copyWithoutKeysAnyIdentityName()
{
    QFETCH(QString, key);
    QFETCH(bool, sqliteTarget);
    VELT_OPEN_TEST_DATABASE(tdb);
    Side target;
    QVERIFY(target.open(*tdb, sqliteTarget, QStringLiteral("hedef_db")));
    VELT_DBU_sqlaktarim_ayar_kaynakbaglanti(&tdb->connection());
    VELT_DBU_sqlaktarim_ayar_hedefbaglanti(target.connection.get());
    // The key column takes its name from the data row; the rest of the table is the same on both
    // sides.
    const auto create = [&](Connection& c) {
        const db::Dialect& d = c.dialect();
        return c.exec(QStringLiteral("CREATE TABLE sevkfis (%1, EVRAKNO %2, TUTAR numeric(18,2))")
                          .arg(d.identityColumn(key), d.columnType(QStringLiteral("nvarchar(20)"))));
    };
    QVERIFY(create(tdb->connection()) && create(*target.connection));
    const QStringList columns{QStringLiteral("EVRAKNO"), QStringLiteral("TUTAR")};
    // No key is given here. The last argument names the identity column whose generated value
    // insert() returns, so both sides number from 1 and their first keys clash.
    QVERIFY(tdb->connection().insert("sevkfis", columns, {"Şişe-1", 12345678.90}, key) == 1);
    QVERIFY(tdb->connection().insert("sevkfis", columns, {"çay-2", 12.5}, key) == 2);
    QVERIFY(target.connection->insert("sevkfis", columns, {"var olan", 1}, key) == 1);

    // The source's 1 and 2 must become 2 and 3 here. The insert below then has to get 4, which
    // shows that the target's own numbering moved along with the copied rows.
    QCOMPARE(VELT_DBU_sqlaktarim_aktar("sevkfis", ""), 0);
    QCOMPARE(VELT_DBU_sqlaktarim_ver_eklenen(), 2);
    // The next slip saved in the target gets a key of its own.
    QVERIFY2(target.connection->insert("sevkfis", columns, {"sonraki", 3}, key) == 4,
             qPrintable(target.connection->lastError()));
    QStringList rows;
    const db::Dataset d = target.connection->query(
        QStringLiteral("SELECT %1, EVRAKNO, TUTAR FROM sevkfis ORDER BY %1").arg(key));
    // Two fixed decimals show the full amount, so a lost kuruş in 12345678.90 would be seen.
    for (const db::Dataset::Row& r : d.allRows())
        rows << QStringLiteral("%1:%2:%3").arg(db::Dataset::toInteger(r[0])).arg(db::Dataset::toText(r[1]))
                    .arg(QString::number(db::Dataset::toNumber(r[2]), 'f', 2));
    QCOMPARE(rows, (QStringList{"1:var olan:1.00", "2:Şişe-1:12345678.90", "3:çay-2:12.50", "4:sonraki:3.00"}));
}

void TestTableTransfer::unreachableSides()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Side target;
    QVERIFY(prepare(*tdb, target, false));
    QVERIFY(addRow(tdb->connection(), 1, "A", 1));
    // The sides share no key, so the first run adds 1 and deletes 4. This leaves counters other
    // than zero, and a later run that reset them would be noticed.
    QVERIFY(addRow(*target.connection, 4, "D", 4));
    QCOMPARE(VELT_DBU_sqlaktarim_senkronet("stok", "ID", ""), 0); // counters 1/0/1 to keep

    // A target that cannot be opened: the opening export fails into the error list.
    const db::ConnectionText server = db::ConnectionText::parse(tdb->connectionText());
    // Server, user and password are those of the reachable test database; the database name alone
    // is wrong.
    VELT_DBU_sqlaktarim_ayar_hedefbaglanti2(server.server().toUtf8().constData(), "olmayan_hedef",
                                           server.user().toUtf8().constData(), server.password().toUtf8().constData());
    VELT_DBU_hatamesajlistesi_sifirla();
    // This opens by the four texts and does not use the connection lent by prepare(), which
    // remains open for the checks at the end.
    QVERIFY(!VELT_DBU_sqlaktarim_hedefebaglan());
    QVERIFY(!QString::fromUtf8(VELT_DBU_ver_sonhata()).isEmpty());

    // No target connection at all: -3 with the box, the counters kept.
    VELT_DBU_sqlaktarim_ayar_hedefbaglanti(nullptr);
    ui::DialogSeam::instance().clear();
    QCOMPARE(VELT_DBU_sqlaktarim_senkronet("stok", "ID", ""), -3);
    const QList<ui::ShownDialog> shown = ui::DialogSeam::instance().shown();
    // The size is checked first because at(1) below needs a second entry. That one is the error
    // box.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(1).kind, QStringLiteral("hata"));
    QVERIFY(shown.at(1).text.startsWith(QStringLiteral("HATA:")));
    QVERIFY(shown.at(1).text.endsWith(QStringLiteral("\rTablo:stok\rID Field:ID")));
    QCOMPARE(VELT_DBU_sqlaktarim_ver_eklenen(), 1);
    QCOMPARE(VELT_DBU_sqlaktarim_ver_silinen(), 1);
    // The progress window is hidden after a failed run as well.
    QVERIFY(!dbu::Taktarimfrm::instance(false)->isVisible());
    QCOMPARE(VELT_DBU_sqlaktarim_aktar_idli("stok", "ID", ""), -3);
    QCOMPARE(VELT_DBU_sqlaktarim_senkronet2("SELECT * FROM stok", "stok", "ID", ""), -3);

    // A source table that does not open: -2, the target untouched.
    VELT_DBU_sqlaktarim_ayar_hedefbaglanti(target.connection.get());
    // With the table missing on both sides, the code for the target is the one returned.
    QCOMPARE(VELT_DBU_sqlaktarim_senkronet("olmayan_tablo", "ID", ""), -3); // neither side has it
    // The target table exists this time and the source query is what fails, hence -2.
    QCOMPARE(VELT_DBU_sqlaktarim_senkronet2("SELECT * FROM olmayan_tablo", "stok", "ID", ""), -2);
    // A condition with an unknown column makes the source query fail, so this is a source failure
    // too.
    QCOMPARE(VELT_DBU_sqlaktarim_aktar("stok", "OLMAYAN_KOLON = 1"), -2);
    VELT_DBU_sqlaktarim_ayar_kaynakbaglanti(nullptr);
    QCOMPARE(VELT_DBU_sqlaktarim_aktar_idli("stok", "ID", ""), -2);
    // Still the single row from the first run, so none of the failing calls added, changed or
    // deleted anything.
    QCOMPARE(rowsOf(*target.connection), (QStringList{"1:A:1"}));
}

// The library opens its own source and target from the four texts and synchronises them.
void TestTableTransfer::openingExports()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Side target;
    QVERIFY(prepare(*tdb, target, false));
    QVERIFY(addRow(tdb->connection(), 1, "A", 1));
    // Splits each full connection text into server, database, user and password and passes them to
    // the setter of its side. Both setters have the same signature, so one loop can serve them.
    for (const auto& [text, setter] : {std::pair{tdb->connectionText(), &VELT_DBU_sqlaktarim_ayar_kaynakbaglanti2},
                                       std::pair{target.text, &VELT_DBU_sqlaktarim_ayar_hedefbaglanti2}}) {
        const db::ConnectionText t = db::ConnectionText::parse(text);
        setter(t.server().toUtf8().constData(), t.database().toUtf8().constData(), t.user().toUtf8().constData(),
               t.password().toUtf8().constData());
    }
    // Takes back the connections lent by prepare(). The run below can then work only on those the
    // library opens itself from the texts.
    VELT_DBU_sqlaktarim_ayar_kaynakbaglanti(nullptr);
    VELT_DBU_sqlaktarim_ayar_hedefbaglanti(nullptr);
    QVERIFY2(VELT_DBU_sqlaktarim_kaynagabaglan(), VELT_DBU_ver_sonhata());
    QVERIFY2(VELT_DBU_sqlaktarim_hedefebaglan(), VELT_DBU_ver_sonhata());
    QCOMPARE(VELT_DBU_sqlaktarim_senkronet("stok", "ID", ""), 0);
    QCOMPARE(VELT_DBU_sqlaktarim_ver_eklenen(), 1);
    // Read through the test's own connection, which shows that the library wrote to the same
    // database.
    QCOMPARE(rowsOf(*target.connection), (QStringList{"1:A:1"}));

    // Another target that cannot be opened: the runs that follow find no target (-3) and leave
    // the one opened before as it was; they ran on it and wrote the new row there.
    const db::ConnectionText t = db::ConnectionText::parse(target.text);
    VELT_DBU_sqlaktarim_ayar_hedefbaglanti2(t.server().toUtf8().constData(), "olmayan_db", t.user().toUtf8().constData(),
                                            t.password().toUtf8().constData());
    QVERIFY(!VELT_DBU_sqlaktarim_hedefebaglan());
    // A row the target lacks. If a run went on using the target opened before, it would appear
    // there as "2:B:2".
    QVERIFY(addRow(tdb->connection(), 2, "B", 2));
    QCOMPARE(VELT_DBU_sqlaktarim_senkronet("stok", "ID", ""), -3);
    QCOMPARE(VELT_DBU_sqlaktarim_aktar_idli("stok", "ID", ""), -3);
    QCOMPARE(rowsOf(*target.connection), (QStringList{"1:A:1"}));
    dbu::TableTransfer::instance().releaseConnections(); // so the databases can be dropped
}

// A QApplication is needed because the progress window is a widget.
QTEST_MAIN(TestTableTransfer)
#include "tst_table_transfer.moc"
