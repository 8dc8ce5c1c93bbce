// The base script on a fresh database of the run's engine: the exact tables and columns, the
// index, the seed rows, defaults on insert, tables without identity, a second run, round trips.
#include "base_script.h"
#include "catalogue.h"
#include "schema_checks.h"

#include "db/dialect.h"
#include "dbupdate/firm_schema.h"
#include "testsupport/test_database.h"

#include <QTest>

using namespace dbupdate;

// Exercises the base script by running it on a test database that each case opens for itself, then
// reading the outcome back through the catalogue or plain SQL. Most cases go through the run
// helper, which logs the error text; those that expect a failure or need the message call the
// library directly. The cases share no state through the class, so none depends on another having
// run. Where the engines differ, the case picks its SQL or expected text by the connection's
// engine or dialect.
class TestBaseScript : public QObject {
    Q_OBJECT

private:
    // A null result is passed on for cases that need no counts. The error is logged here because a
    // caller's QVERIFY sees only the bool.
    static bool run(db::Connection& c, BaseScriptResult* result = nullptr)
    {
        QString error;
        const bool ok = runBaseScript(c, result, &error);
        if (!ok)
            qWarning("%s", qPrintable(error));
        return ok;
    }

private slots:
    void createsExactlyTheBaseTables()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        BaseScriptResult result;
        QVERIFY(run(c, &result));
        // A fixed number, not the size of the definition, so a table lost from or added to the
        // definition itself is noticed too.
        QCOMPARE(result.tablesCreated, 59);
        Catalogue catalogue(c);
        QStringList tables;
        QVERIFY(catalogue.tables(&tables));
        QStringList expected;
        for (const TableDef& t : firmSchema().baseTables)
            expected << t.name;
        // QCOMPARE on lists also compares the order, so the names are sorted to match the order of
        // the catalogue's list. Comparing whole lists catches an extra table as well as a missing
        // one.
        expected.sort();
        QCOMPARE(tables, expected);
        for (const TableDef& t : firmSchema().baseTables) {
            const QString difference = schemachecks::compareTable(catalogue, c.dialect(), t);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
    }

    void indexOnAyar()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QVERIFY(run(c));
        // PostgreSQL folds unquoted names to lower case, hence ix_ayar there and IX_ayar in
        // SQLite. Only the PostgreSQL query also checks the indexed columns and their order; the
        // SQLite one checks the index name and its table.
        const QString sql = c.engine() == db::Engine::Sqlite
            ? "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = 'IX_ayar' AND tbl_name = 'ayar'"
            : "SELECT COUNT(*) FROM pg_indexes WHERE indexname = 'ix_ayar' AND tablename = 'ayar'"
              " AND indexdef LIKE '%(sahip, katagori, ayar)%'";
        QCOMPARE(c.scalar(sql).toInt(), 1);
    }

    void seedRows()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        BaseScriptResult result;
        QVERIFY(run(c, &result));
        // The sum of the rows checked below: 1 depot, 1 account, 2 portfolios and 27 banks make
        // 31.
        QCOMPARE(result.seedRowsAdded, 31);
        db::Dataset d = c.query("SELECT ID, DEPOKOD, DEPOISIM, DEPOTIP, AKTIF FROM depotanim");
        QCOMPARE(d.recordCount(), 1);
        QCOMPARE(d.integer("ID"), 1);
        QCOMPARE(d.text("DEPOKOD"), QStringLiteral("D001"));
        QCOMPARE(d.text("DEPOISIM"), QStringLiteral("MERKEZ DEPO"));
        QCOMPARE(d.integer("DEPOTIP"), 0);
        QCOMPARE(d.integer("AKTIF"), 1);
        d = c.query("SELECT ID, CHKOD, CHUNVAN, CHMUSTERITIP, AKTIF FROM chtanim");
        QCOMPARE(d.recordCount(), 1);
        QCOMPARE(d.integer("ID"), 1);
        QCOMPARE(d.text("CHUNVAN"), QStringLiteral("MERKEZ NAKİT KASASI"));
        QCOMPARE(d.text("CHMUSTERITIP"), QStringLiteral("Kasa"));
        QCOMPARE(d.integer("AKTIF"), 1);
        d = c.query("SELECT ID, PORTFOYKOD, PORTFOYISIM FROM portfoytanim ORDER BY ID");
        QCOMPARE(d.recordCount(), 2);
        QCOMPARE(d.text("PORTFOYKOD"), QStringLiteral("M001"));
        QCOMPARE(d.text("PORTFOYISIM"), QStringLiteral("MÜŞTERİ ÇEK SENET PORTFÖYÜ"));
        // The dataset stands on its first row after the query, so one step reaches the row with ID
        // 2.
        d.next();
        QCOMPARE(d.integer("ID"), 2);
        QCOMPARE(d.text("PORTFOYKOD"), QStringLiteral("F001"));
        d = c.query("SELECT BANKAKOD, BANKAISIM FROM bankatanim ORDER BY ID");
        QCOMPARE(d.recordCount(), 27);
        QCOMPARE(d.text("BANKAKOD"), QStringLiteral("88"));
        d.last();
        QCOMPARE(d.text("BANKAISIM"), QStringLiteral("MNG BANK A.Ş."));
        // Bank codes are texts: '99' sorts after '208'.
        QCOMPARE(c.scalar("SELECT MAX(BANKAKOD) FROM bankatanim").toString(), QStringLiteral("99"));
        // The code is bound as text, so only a row spelled with the leading zero would count; a
        // '59' would not match.
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM bankatanim WHERE BANKAKOD = ?", {"059"}).toInt(), 0);
    }

    // A second run creates only what is missing and adds no second seed row.
    void secondRunAddsOnlyWhatIsMissing()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QVERIFY(run(c));
        // The extra row and the dropped table set up both sides of the check: the second run has
        // to keep the row and put back just the table.
        QVERIFY(c.exec("INSERT INTO depotanim (DEPOKOD, DEPOISIM) VALUES ('D002', 'ŞUBE')"));
        QVERIFY(c.exec("DROP TABLE barkod"));
        BaseScriptResult result;
        QVERIFY(run(c, &result));
        QCOMPARE(result.tablesCreated, 1);
        QCOMPARE(result.seedRowsAdded, 0);
        QVERIFY(c.tableExists("barkod"));
        // The seeded depot and the added D002; a repeated seed would make it 3.
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM depotanim").toInt(), 2);
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM chtanim").toInt(), 1);
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM portfoytanim").toInt(), 2);
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM bankatanim").toInt(), 27);
    }

    void defaultsApplyOnInsert()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QVERIFY(run(c));
        // Only the code is given, so the values read back next can come only from the column
        // defaults. The insert answers the new row's ID, which is why a result above zero counts
        // as success.
        QVERIFY(c.insert("chtanim", {"CHKOD"}, {"C100"}) > 0);
        QCOMPARE(c.scalar("SELECT AKTIF FROM chtanim WHERE CHKOD = 'C100'").toInt(), 1);
        QCOMPARE(c.scalar("SELECT SM FROM chtanim WHERE CHKOD = 'C100'").toInt(), 0);
        const qint64 move = c.insert("carihareket", {"ACIKLAMA"}, {"Açılış"});
        QVERIFY(move > 0);
        db::Dataset d = c.query("SELECT BORC, ALACAK, CHID, KILITLI, FATURAID FROM carihareket WHERE ID = ?", {move});
        QCOMPARE(d.number("BORC"), 0.0);
        QCOMPARE(d.number("ALACAK"), 0.0);
        // Only the absence of NULL is required here; the values themselves are left open.
        QVERIFY(!d.isNull("CHID") && !d.isNull("KILITLI") && !d.isNull("FATURAID"));
        const qint64 terminal = c.insert("terminal", {"KOD", "ISIM"}, {"T01", "El terminali"});
        d = c.query("SELECT AKTARIMPORT, SERVERPORT, STOKOZELKODSECIM, EVRAKKAPATUYARI, CALISMASAATIBASI,"
                    " TERMINALTURU FROM terminal WHERE ID = ?", {terminal});
        QCOMPARE(d.integer("AKTARIMPORT"), 5618);
        QCOMPARE(d.integer("SERVERPORT"), 5616);
        QCOMPARE(d.text("STOKOZELKODSECIM"), QStringLiteral("00000"));
        QCOMPARE(d.integer("EVRAKKAPATUYARI"), 1);
        // The default is a full date and time, midnight of 1 January 1900, and must read back as
        // such rather than as NULL.
        QCOMPARE(d.dateTime("CALISMASAATIBASI"), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
        // The counterpart to the checks above: a column without a default stays NULL when the
        // insert leaves it out.
        QVERIFY(d.isNull("TERMINALTURU"));
    }

    void tablesWithoutIdentityTakeRows()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QVERIFY(run(c));
        QVERIFY(c.exec("INSERT INTO rapor (I1, A1, F1) VALUES (?, ?, ?)", {7, "satır", 1.5}));
        QVERIFY(c.exec("INSERT INTO refresh (ENTEGRERID, GPSRID) VALUES (1, 2)"));
        QVERIFY(c.exec("INSERT INTO stokozelkod (OZELKODNO, KISAISIM) VALUES (1, 'Renk')"));
        QVERIFY(c.exec("INSERT INTO stokozelkodaciklama (OZELKOD1) VALUES ('Grup')"));
        // INDEX is an SQL keyword, so the column name has to go through the dialect to be usable
        // in a statement.
        const QString index = c.dialect().identifier("INDEX");
        QVERIFY(c.exec(QStringLiteral("INSERT INTO faturatanim (%1, ACIKLAMA) VALUES (3, 'Fatura')").arg(index)));
        QCOMPARE(c.scalar(QStringLiteral("SELECT %1 FROM faturatanim").arg(index)).toDouble(), 3.0);
        for (const char* table : {"rapor", "refresh", "stokozelkod", "stokozelkodaciklama"})
            QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(), 1);
        // Transfer slips number themselves in FISNO.
        QCOMPARE(c.insert("depolararasihareket", {"EVRAKNO"}, {"A1"}, "FISNO"), 1);
        // The last argument names the column whose generated value is returned. The second slip
        // gets 2, which shows that the numbering goes on from the first.
        QCOMPARE(c.insert("depolararasihareket", {"EVRAKNO"}, {"A2"}, "FISNO"), 2);
        // Retail lines and sub-lists have an identity but no key.
        QCOMPARE(c.insert("perakende", {"FISNO"}, {1}), 1);
        QCOMPARE(c.scalar("SELECT IPTAL FROM perakende").toInt(), 0);
    }

    void valuesRoundTrip()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QVERIFY(run(c));
        // Holds the dotted and dotless Turkish i in both cases and single quotes, so a wrong text
        // encoding or a value pasted unescaped into the SQL would show.
        const QString title = QStringLiteral("ÇAĞRI İĞNECİ ŞÜKRÜ ÖZ ığüşöçİ 'tırnak'");
        // Whole seconds only, so the comparison does not depend on how finely an engine stores
        // fractions of a second.
        const QDateTime when(QDate(2026, 2, 28), QTime(23, 59, 58));
        // The credit limit is beyond the 32-bit integer range and needs more digits than a
        // single-precision float holds, so a column that is too narrow would change it.
        const qint64 id = c.insert("chtanim", {"CHKOD", "CHUNVAN", "KREDILIMIT", "KAYITTARIH"},
                                   {"Ç-001", title, 12345678901.25, when});
        QVERIFY(id > 0);
        db::Dataset d = c.query("SELECT CHKOD, CHUNVAN, KREDILIMIT, KAYITTARIH FROM chtanim WHERE ID = ?", {id});
        QCOMPARE(d.text("CHKOD"), QStringLiteral("Ç-001"));
        QCOMPARE(d.text("CHUNVAN"), title);
        QCOMPARE(d.number("KREDILIMIT"), 12345678901.25);
        QCOMPARE(d.dateTime("KAYITTARIH"), when);
        const qint64 stock = c.insert("stoktanim", {"STOKKOD", "FIYAT1", "ISKONTO1", "BAGLIURUNFIYAT"},
                                      {"S1", 1234.5678, 12.5, 0.1234});
        d = c.query("SELECT FIYAT1, ISKONTO1, BAGLIURUNFIYAT FROM stoktanim WHERE ID = ?", {stock});
        // QCOMPARE allows doubles a tiny relative difference, so a decimal such as 1234.5678 need
        // not come back bit for bit.
        QCOMPARE(d.number("FIYAT1"), 1234.5678);
        QCOMPARE(d.number("ISKONTO1"), 12.5);
        QCOMPARE(d.number("BAGLIURUNFIYAT"), 0.1234);
        // Finds the row by the same title, so the text must also match as a bound parameter in a
        // comparison, not just read back well.
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM chtanim WHERE CHUNVAN = ?", {title}).toInt(), 1);
    }

    // The script is one transaction: a failure part-way leaves no table behind.
    void failureLeavesNothing()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        SchemaDefinition broken;
        QString error;
        // The text parses, but the second table is named after a reserved word, so the run fails
        // only in the database, after ilkdeneme has been created.
        QVERIFY(parseTableFile("table ilkdeneme 1 key none\n    A int\ntable select 1 key none\n    A int\n",
                               &broken, false, &error));
        BaseScriptResult result;
        QVERIFY(!runBaseScript(c, &result, &error, broken));
        QVERIFY(!error.isEmpty());
        // The count must not include ilkdeneme, whose creation was undone with the rest.
        QCOMPARE(result.tablesCreated, 0);
        QVERIFY(!c.tableExists("ilkdeneme"));
    }

    // The statements that find movements by transaction, cheque or note card and invoice seek
    // through an index on both engines (PostgreSQL told to avoid a full scan wherever it can, as
    // its planner would on a filled table).
    void movementLookupsUseTheirIndexes_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("index");
        const QString islem = "IX_carihareket_ISLEMID", cek = "IX_carihareket_CEKID";
        QTest::newRow("legs of a transaction") << "SELECT * FROM carihareket WHERE ISLEMID=7 ORDER BY SIRA, ID" << islem;
        QTest::newRow("transaction deleted") << "DELETE FROM carihareket WHERE ISLEMID=7" << islem;
        // Both sides of the OR need an index of their own; if one had none, the whole table would
        // have to be read.
        QTest::newRow("journal lock") << "UPDATE carihareket SET KILITLI=1 WHERE ISLEMID=7 OR ID=7" << islem;
        QTest::newRow("payment linked") << "UPDATE carihareket SET FATURAID=3 WHERE ISLEMID=7" << islem;
        QTest::newRow("cheque history")
            << "SELECT ch.ID FROM carihareket ch WHERE (ch.CEKID=7) ORDER BY ch.TARIH ASC, ch.ID ASC" << cek;
        // The ID range could be served by the primary key instead; the case requires the cheque
        // index to be chosen.
        QTest::newRow("cheque moved since") << "SELECT COUNT(ID) FROM carihareket WHERE ID>7 AND CEKID=7" << cek;
        QTest::newRow("note moves") << "SELECT COUNT(*) FROM carihareket WHERE SENETID=7" << "IX_carihareket_SENETID";
        // The index is expected for the inner SELECT, which looks up by CEKID; the outer DELETE
        // looks up by ISLEMID.
        QTest::newRow("cheque card deleted")
            << "DELETE FROM carihareket WHERE ISLEMID IN (SELECT ISLEMID FROM carihareket WHERE CEKID=7)" << cek;
        QTest::newRow("payments of an invoice") << "SELECT ID FROM carihareket WHERE FATURAID=3" << "IX_carihareket_FATURAID";
    }

    void movementLookupsUseTheirIndexes()
    {
        QFETCH(QString, sql);
        QFETCH(QString, index);
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QVERIFY(run(c));
        const bool sqlite = c.engine() == db::Engine::Sqlite;
        // The setting belongs to the session, so it has to be made on the same connection that
        // asks for the plan.
        if (!sqlite)
            QVERIFY(c.exec("SET enable_seqscan = off"));
        db::Dataset plan;
        // Both forms of EXPLAIN only plan the statement, so the DELETE and UPDATE rows change
        // nothing.
        QVERIFY2(c.query((sqlite ? "EXPLAIN QUERY PLAN " : "EXPLAIN ") + sql, plan), qPrintable(c.lastError()));
        QStringList lines;
        // The plan text is in the last column on both engines: SQLite puts id and parent columns
        // before it, while PostgreSQL returns a single column.
        for (int i = 0; i < plan.recordCount(); ++i)
            lines << plan.valueAt(i, plan.fieldCount() - 1).toString();
        // Case is ignored because PostgreSQL reports the index name folded to lower case.
        QVERIFY2(lines.join('\n').contains(index, Qt::CaseInsensitive), qPrintable(lines.join('\n')));
    }

    // The script and the update run unbounded whatever the connection's command time-out (an
    // index over a large table takes long), and leave the connection's own in place.
    void runsPastTheConnectionsTimeOut()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        // One millisecond is far too short for creating the whole schema, so success shows that
        // the limit was lifted during the run.
        c.setCommandTimeout(std::chrono::milliseconds(1));
        QString error;
        QVERIFY2(dbupdate::createFirmSchema(c, &error), qPrintable(error));
        // The caller's own limit has to be back afterwards, not the default or none.
        QCOMPARE(c.commandTimeout(), std::chrono::milliseconds(1));
        // Keeps whatever still uses this connection from being held to one millisecond.
        c.setCommandTimeout(db::Connection::kDefaultCommandTimeout);
    }

    // A closed connection has to give a plain false with its own message, even when no result is
    // asked for.
    void closedConnection()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        c.close();
        QString error;
        QVERIFY(!runBaseScript(c, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Veritabanı bağlantısı açık değil"));
    }
};

// The guiless main starts a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestBaseScript)
#include "tst_base_script.moc"
