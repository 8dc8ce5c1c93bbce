// The update run on a base-only database of the run's engine: every added column with its type and
// default, defaults in existing and new rows, exact counts, a second run, failed steps and a
// connection that closes before or during the run.
#include "base_script.h"
#include "catalogue.h"
#include "dbupdate/firm_schema.h"
#include "schema_checks.h"
#include "schema_update.h"

#include "db/dialect.h"
#include "testsupport/test_database.h"

#include <QSet>
#include <QTest>

#include <stdexcept>

using namespace dbupdate;
using schemachecks::fullRunChecks;
using schemachecks::makeBase;
using schemachecks::verifyRun;

class TestSchemaUpdate : public QObject {
    Q_OBJECT

private:
    const SchemaDefinition& def = firmSchema();

    // The table as a base-only database holds it after the creators: the base table, else the
    // created one.
    const TableDef* tableAfterCreation(const QString& name) const
    {
        const TableDef* base = def.baseTable(name);
        return base ? base : schemachecks::createdTable(def, name);
    }

    // Created tables that a base-only database lacks.
    int tablesMissingFromBase() const
    {
        int missing = 0;
        for (const TableDef& t : def.createdTables)
            missing += def.baseTable(t.name) ? 0 : 1;
        return missing;
    }

    // Columns that the steps add to a base-only database (a column checked twice counts once).
    int columnsMissingFromBase() const
    {
        QSet<QString> added;
        for (const AddColumnStep& s : def.steps) {
            const TableDef* t = tableAfterCreation(s.table);
            if (t && !t->column(s.column.name))
                added.insert(s.table + u'.' + s.column.name);
        }
        return int(added.size());
    }


private slots:
    void baseOnlyDatabaseGetsEveryColumn()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        SchemaUpdate update;
        verifyRun(update, c);
        QCOMPARE(update.checked(), fullRunChecks(def));
        QVERIFY(columnsMissingFromBase() > 100);
        QCOMPARE(tablesMissingFromBase(), 7);
        QCOMPARE(update.changed(), tablesMissingFromBase() + columnsMissingFromBase());

        Catalogue catalogue(c);
        for (const AddColumnStep& s : def.steps) {
            QList<LiveColumn> live;
            QVERIFY(catalogue.columns(s.table, &live));
            auto found = std::find_if(live.begin(), live.end(), [&](const LiveColumn& l) { return l.name == s.column.name; });
            QVERIFY2(found != live.end(), qPrintable(s.column.name));
            // A column of the base script or of the created table keeps its own definition.
            const ColumnDef* base = tableAfterCreation(s.table)->column(s.column.name);
            ColumnDef want = base ? *base : s.column;
            if (want.defaultValue == QLatin1String(kMobileSyncUrlToken))
                want.defaultValue = mobileSyncUrl("localhost");
            const QString difference = schemachecks::compareColumn(c.dialect(), *found, want);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("step %1 %2.%3").arg(s.number).arg(s.table, difference)));
        }
    }

    void secondRunChangesNothing()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        SchemaUpdate update;
        verifyRun(update, c);
        verifyRun(update, c);
        QCOMPARE(update.changed(), 0);
        QCOMPARE(update.checked(), fullRunChecks(def));
        QCOMPARE(update.removedMovements(), 0);
        // One catalogue read per table, not per column (the closing steps add stoktanim's
        // neighbours cektanim and the promissory-note table, the firm check the settings table).
        QSet<QString> tables;
        for (const TableDef& t : def.createdTables)
            tables.insert(t.name);
        for (const AddColumnStep& s : def.steps)
            tables.insert(s.table);
        tables << "cektanim" << "senettanim" << "ayar";
        QCOMPARE(update.catalogueQueries(), int(tables.size()));
    }

    // Rows stored before the run get the defaults of the columns that the run adds or fills.
    void existingRowsGetTheDefaults()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        const qint64 terminal = c.insert("terminal", {"KOD", "ISIM", "AKTARIMPORT", "SERVERPORT", "PR1"},
                                         {"T01", "Saha", QVariant(), QVariant(), QVariant()});
        const qint64 stock = c.insert("stoktanim", {"STOKKOD", "PERKDVYUZDE", "BIRIM2CARPAN"}, {"S1", QVariant(), QVariant()});
        const qint64 invoice = c.insert("fatura", {"FATURANO"}, {"A-1"});
        QVERIFY(c.exec(QStringLiteral("INSERT INTO faturatanim (%1) VALUES (1)").arg(c.dialect().identifier("INDEX"))));
        QVERIFY(terminal > 0 && stock > 0 && invoice > 0);
        SchemaUpdate update;
        UpdateOptions options;
        options.mobileSyncHost = "mobil.firma.local";
        verifyRun(update, c, options);

        db::Dataset t = c.query("SELECT * FROM terminal WHERE ID = ?", {terminal});
        QCOMPARE(t.integer("AKTARIMPORT"), 5618);
        QCOMPARE(t.integer("SERVERPORT"), 5616);
        QCOMPARE(t.integer("PR1"), 1);
        QCOMPARE(t.integer("HAROZELKODCALISMASEKLI"), 1);
        for (const char* column : {"KALEMISKONTO1DEGISTIR", "KALEMISKONTO2DEGISTIR", "KALEMISKONTO3DEGISTIR"})
            QCOMPARE(t.integer(column), 1);
        QCOMPARE(t.integer("GPSVAR"), 0);
        QCOMPARE(t.integer("ARACYUKLEMEDEPOGRUPID"), 0);
        QCOMPARE(t.text("STOKOZELKODSECIM"), QStringLiteral("00000"));
        QCOMPARE(t.text("ISKONTOFIYATYANSITMA"), QStringLiteral("00000"));
        QCOMPARE(t.text("CARISECIMALANLAR"), QStringLiteral("11"));
        QCOMPARE(t.text("MAXMINFIYATISKONTOAYAR"), QStringLiteral("0"));
        QCOMPARE(t.text("WSURL"), QStringLiteral("http://mobil.firma.local:5663/veltmobilsync/service.asmx"));
        QCOMPARE(t.number("FIYATLIMITYUZDEKONTROL"), 0.0);
        QCOMPARE(t.dateTime("CALISMASAATISONU"), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
        QVERIFY(t.isNull("WSKULLANICI"));
        QVERIFY(t.isNull("DIL"));

        db::Dataset s = c.query("SELECT * FROM stoktanim WHERE ID = ?", {stock});
        QCOMPARE(s.integer("PERKDVYUZDE"), -1);
        QCOMPARE(s.number("BIRIM2CARPAN"), 0.0);
        QCOMPARE(s.integer("BARKOD1AMBALAJBIRIM"), 0);
        QCOMPARE(s.integer("BARKOD2AMBALAJBIRIM"), 1);
        QCOMPARE(s.number("KDVYUZDE2"), 0.0);
        QVERIFY(s.isNull("BIRIM2"));
        QVERIFY(s.isNull("STOKISIM_ENG"));

        db::Dataset f = c.query("SELECT TERMINALID, KILITLI, ZIYARETID, TIP, EFATURAID FROM fatura WHERE ID = ?", {invoice});
        QCOMPARE(f.integer("TERMINALID"), 0);
        QCOMPARE(f.integer("KILITLI"), 0);
        QCOMPARE(f.integer("ZIYARETID"), 0);
        QVERIFY(f.isNull("TIP"));
        QVERIFY(f.isNull("EFATURAID"));
        db::Dataset l = c.query("SELECT IRSALIYEICERIK_GOSTER, IRSALIYEICERIK_TARIHLERIYAZ, A72, CI1FIYATAYANSIT FROM faturatanim");
        QCOMPARE(l.integer("IRSALIYEICERIK_GOSTER"), 0);
        QCOMPARE(l.integer("IRSALIYEICERIK_TARIHLERIYAZ"), 0);
        QVERIFY(l.isNull("A72"));
        QVERIFY(l.isNull("CI1FIYATAYANSIT"));
    }

    void rowsInsertedAfterTheRunGetTheDefaults()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        SchemaUpdate update;
        verifyRun(update, c);
        const qint64 terminal = c.insert("terminal", {"KOD", "ISIM"}, {"T02", "Yeni"});
        db::Dataset t = c.query("SELECT * FROM terminal WHERE ID = ?", {terminal});
        QCOMPARE(t.text("STOKOZELKODSECIM"), QStringLiteral("00000"));
        QCOMPARE(t.integer("KALEMISKONTO3DEGISTIR"), 1);
        QCOMPARE(t.integer("AKTARIMPORT"), 5618);
        QCOMPARE(t.text("WSURL"), mobileSyncUrl("localhost"));
        const qint64 account = c.insert("chtanim", {"CHKOD"}, {"C2"});
        db::Dataset a = c.query("SELECT EFATURA_KULLANIYOR, CARIHESAPBAKIYETIP, FIYATDEGISTIR, SATISYAPMA FROM chtanim WHERE ID = ?", {account});
        QCOMPARE(a.integer("EFATURA_KULLANIYOR"), 0);
        QCOMPARE(a.integer("FIYATDEGISTIR"), 0);
        QVERIFY(a.isNull("SATISYAPMA"));
    }

    // A step that the database refuses is kept with its message; the run goes on.
    void failedStepIsKept()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QString message;
        QVERIFY2(createFirmSchema(c, &message), qPrintable(message)); // the closing steps find their tables
        SchemaDefinition fixture;
        QString error;
        QVERIFY(parseStepFile("1 yoktablo YENI Int default 0\n2 depotanim YENIALAN nvarchar(10) default 'x'\n",
                              &fixture.steps, &error));
        SchemaUpdate update(fixture);
        QVERIFY2(update.run(c), qPrintable(update.error()));
        QCOMPARE(update.checked(), 2);
        QCOMPARE(update.changed(), 1);
        QCOMPARE(update.failures().size(), 1);
        QCOMPARE(update.failures().first().number, 1);
        QCOMPARE(update.failures().first().table, QStringLiteral("yoktablo"));
        QVERIFY(!update.failures().first().message.isEmpty());
        QCOMPARE(c.scalar("SELECT YENIALAN FROM depotanim").toString(), QStringLiteral("x"));
    }

    // A database without the firm's own tables (a card naming an empty database, or another
    // program's) is not touched: no table is created in it, the run ends with a message that
    // names the first missing table, and the base script can still make it a firm database.
    void databaseWithoutTheFirmTablesIsLeftAlone_data()
    {
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("missing");
        QTest::newRow("empty") << QString() << "chtanim";
        QTest::newRow("another program's") << "CREATE TABLE musteri (ID bigint, UNVAN varchar(100))" << "chtanim";
        QTest::newRow("accounts only") << "CREATE TABLE chtanim (ID bigint, CHKOD varchar(50))" << "carihareket";
    }
    void databaseWithoutTheFirmTablesIsLeftAlone()
    {
        QFETCH(QString, present);
        QFETCH(QString, missing);
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        if (!present.isEmpty())
            QVERIFY2(c.exec(present), qPrintable(c.lastError()));
        Catalogue catalogue(c);
        QStringList before;
        QVERIFY(catalogue.tables(&before));

        SchemaUpdate update;
        QVERIFY(!update.run(c));
        QCOMPARE(update.error(), notAFirmDatabaseMessage(missing));
        QCOMPARE(update.error(), QStringLiteral("Veritabanı bir firma veritabanı değil (%1 tablosu yok); hiçbir değişiklik "
                                                "yapılmadı").arg(missing));
        QCOMPARE(update.checked(), 0);
        QCOMPARE(update.changed(), 0);
        QStringList after;
        QVERIFY(catalogue.tables(&after));
        QCOMPARE(after, before);

        if (!present.isEmpty())
            return;
        makeBase(c); // the new-database step still finds an empty database
        verifyRun(update, c);
        QCOMPARE(update.checked(), fullRunChecks(def));
    }

    void closedConnectionEndsTheRun()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        c.close();
        SchemaUpdate update;
        QVERIFY(!update.run(c));
        QCOMPARE(update.error(), QStringLiteral("Veritabanı bağlantısı açık değil"));
        QCOMPARE(update.checked(), 0);
        QCOMPARE(update.changed(), 0);
        QVERIFY(!update.run(nullptr));
    }

    // A connection closed, or cut by the server, during the run ends it at the next statement;
    // the counts keep what they reached and no step after it is reported as failed. A run on a
    // new connection then finishes the work: every column, and the defaults in stored rows.
    void connectionLostDuringTheRun_data()
    {
        QTest::addColumn<bool>("cutByServer");
        QTest::newRow("closed") << false;
        QTest::newRow("cut by the server") << true;
    }
    void connectionLostDuringTheRun()
    {
        QFETCH(bool, cutByServer);
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        if (cutByServer && c.engine() != db::Engine::Postgres)
            QSKIP("only a database server cuts connections");
        makeBase(c);
        const qint64 terminal = c.insert("terminal", {"KOD", "ISIM", "DEPOID"}, {"T1", "Şube Kasası", 2});
        QVERIFY2(terminal > 0, qPrintable(c.lastError()));
        const QVariant backend = cutByServer ? c.scalar("SELECT pg_backend_pid()") : QVariant();
        db::Connection other;
        if (cutByServer)
            QVERIFY(other.open(tdb->connectionText()));
        SchemaUpdate update;
        UpdateOptions options;
        options.afterStep = [&](int step) {
            if (step != 100)
                return;
            if (cutByServer)
                other.exec("SELECT pg_terminate_backend(?)", {backend});
            else
                c.close();
        };
        QVERIFY(!update.run(c, options));
        QVERIFY(!update.error().isEmpty());
        // The 28 creators and the steps up to step 101; steps whose column the catalogue already
        // showed need no statement, so the run may get a little further.
        QVERIFY2(update.checked() >= 28 + 101 && update.checked() < 28 + 200, qPrintable(QString::number(update.checked())));
        QVERIFY(update.changed() > 0);
        QVERIFY(update.failures().isEmpty());

        db::Connection again;
        QVERIFY2(again.open(tdb->connectionText()), qPrintable(again.lastError()));
        const int before = update.changed();
        verifyRun(update, again);
        QCOMPARE(update.changed(), tablesMissingFromBase() + columnsMissingFromBase() - before);
        for (const AddColumnStep& s : def.steps)
            QVERIFY2(again.columnExists(s.table, s.column.name), qPrintable(s.table + u'.' + s.column.name));
        db::Dataset t = again.query("SELECT * FROM terminal WHERE ID = ?", {terminal});
        QCOMPARE(t.integer("AKTARIMPORT"), 5618);
        QCOMPARE(t.text("STOKOZELKODSECIM"), QStringLiteral("00000"));
        QCOMPARE(t.integer("IADEDEPOID"), 2);
        QCOMPARE(t.integer("EVRAKKAPATUYARI"), 1);
        QCOMPARE(t.text("ISIM"), QStringLiteral("Şube Kasası"));
        verifyRun(update, again);
        QCOMPARE(update.changed(), 0);
    }

    // A run that an exception ends returns false with the exception's text as its error, which
    // the firm's row shows; one without a text is named as unexpected.
    void exceptionEndsTheRunWithItsText_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QString>("error");
        QTest::newRow("std::exception") << true << QStringLiteral("Sunucuda yer kalmadı");
        QTest::newRow("other") << false << QStringLiteral("Beklenmeyen hata");
    }
    void exceptionEndsTheRunWithItsText()
    {
        QFETCH(bool, standard);
        QFETCH(QString, error);
        VELT_OPEN_BASE_DATABASE(tdb, c);
        SchemaUpdate update;
        UpdateOptions options;
        options.afterStep = [&](int step) {
            if (step != 50)
                return;
            if (standard)
                throw std::runtime_error("Sunucuda yer kalmadı");
            throw 50;
        };
        bool finished = true;
        try {
            finished = update.run(c, options);
        } catch (...) {
            QFAIL("the exception left the run");
        }
        QVERIFY(!finished);
        QCOMPARE(update.error(), error);
        QVERIFY(update.checked() > 0);

        // A run after it finishes the work.
        verifyRun(update, c);
        for (const AddColumnStep& s : def.steps)
            QVERIFY2(c.columnExists(s.table, s.column.name), qPrintable(s.table + u'.' + s.column.name));
    }

    // Texts, amounts and dates in added columns read back as written.
    void addedColumnsRoundTrip()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        SchemaUpdate update;
        verifyRun(update, c);
        const QString title = QStringLiteral("İĞDE ŞİRKETİ çöğüşı");
        const QDateTime start(QDate(2026, 12, 31), QTime(8, 30, 0));
        const qint64 id = c.insert("chtanim", {"CHKOD", "CHUNVAN_ENG", "DEGER1", "EFATURA_BASLAMATARIH"},
                                   {"C3", title, 98765432.1, start});
        db::Dataset d = c.query("SELECT CHUNVAN_ENG, DEGER1, EFATURA_BASLAMATARIH FROM chtanim WHERE ID = ?", {id});
        QCOMPARE(d.text("CHUNVAN_ENG"), title);
        QCOMPARE(d.number("DEGER1"), 98765432.1);
        QCOMPARE(d.dateTime("EFATURA_BASLAMATARIH"), start);
        const qint64 stock = c.insert("stoktanim", {"STOKKOD", "KDVYUZDE2", "BIRIMEKNITELIKBOLEN"}, {"S2", 8.25, 0.125});
        d = c.query("SELECT KDVYUZDE2, BIRIMEKNITELIKBOLEN FROM stoktanim WHERE ID = ?", {stock});
        QCOMPARE(d.number("KDVYUZDE2"), 8.25);
        QCOMPARE(d.number("BIRIMEKNITELIKBOLEN"), 0.125);
    }
};

QTEST_GUILESS_MAIN(TestSchemaUpdate)
#include "tst_schema_update.moc"
