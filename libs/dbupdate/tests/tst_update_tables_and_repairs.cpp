// The update run's created tables and closing steps on both engines: missing tables, defaults,
// type changes, drops, repairs, the promissory-note table and the once-only movement removal.
#include "base_script.h"
#include "catalogue.h"
#include "ddl.h"
#include "lock_wait.h"
#include "one_time_repairs.h"
#include "schema_checks.h"
#include "schema_update.h"

#include "db/dialect.h"
#include "dbupdate/firm_schema.h"
#include "testsupport/test_database.h"

#include <QTest>
#include <QThread>

#include <memory>

using namespace dbupdate;
using schemachecks::createdTable;
using schemachecks::fullRunChecks;
using schemachecks::makeBase;
using schemachecks::verifyRun;

class TestUpdateTablesAndRepairs : public QObject {
    Q_OBJECT

private:
    const SchemaDefinition& def = firmSchema();

    // A created table as the run leaves it: its columns, then those its steps add.
    TableDef createdWithSteps(const QString& name) const
    {
        TableDef t = *createdTable(def, name);
        for (const AddColumnStep& s : def.steps)
            if (s.table == name && !t.column(s.column.name))
                t.columns.append(s.column);
        return t;
    }

    static QString liveType(db::Connection& c, const QString& table, const QString& column)
    {
        Catalogue catalogue(c);
        QList<LiveColumn> live;
        catalogue.columns(table, &live);
        for (const LiveColumn& l : live)
            if (l.name == column)
                return l.type.toLower().remove(u' ');
        return {};
    }

    static const FailedStep* failureOf(const SchemaUpdate& update, const QString& table, const QString& column)
    {
        for (const FailedStep& f : update.failures())
            if (f.table == table && f.column == column)
                return &f;
        return nullptr;
    }

private slots:
    // A base-only database lacks seven of the created tables; one run makes them with their
    // columns, and barkodhareketdetay gains FATURAID in the same run.
    void baseOnlyRunCreatesTheMissingTables()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        SchemaUpdate update;
        verifyRun(update, c);
        Catalogue catalogue(c);
        for (const char* name : {"stokpaket", "stokpaketdetay", "barkodhareketdetay", "iptal_carihareket",
                                 "iptal_stokhareket", "iptal_fatura", "iptal_gelirgiderkalem"}) {
            const QString difference = schemachecks::compareTable(catalogue, c.dialect(), createdWithSteps(name));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
        QVERIFY(c.columnExists("barkodhareketdetay", "FATURAID"));
        QVERIFY(c.columnExists("iptal_fatura", "SKULLANICI") && c.columnExists("iptal_fatura", "STARIHSAAT"));
        QVERIFY(!c.columnExists("iptal_stokhareket", "SKULLANICI"));
        QVERIFY(!c.columnExists("iptal_gelirgiderkalem", "STARIHSAAT"));
    }

    // Tables that an older database lacks are created as the update defines them and get their
    // added columns in the same run; a second run changes nothing.
    void tablesMissingFromAnOlderDatabase()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        const QStringList dropped{"perakendeprofil", "grup", "log", "hatirlatma", "gpshareket", "fiyatliste"};
        for (const QString& table : dropped)
            QVERIFY(c.exec("DROP TABLE " + table));
        SchemaUpdate update;
        verifyRun(update, c);
        Catalogue catalogue(c);
        for (const QString& table : dropped) {
            const QString difference = schemachecks::compareTable(catalogue, c.dialect(), createdWithSteps(table));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
        }
        QList<LiveColumn> profile;
        QVERIFY(catalogue.columns("perakendeprofil", &profile));
        QCOMPARE(profile.size(), 46);
        QCOMPARE(int(std::count_if(profile.begin(), profile.end(), [](const LiveColumn& l) { return !l.defaultValue.isEmpty(); })), 19);
        // The created grup already holds the audit columns: steps 575 and 576 add nothing.
        QCOMPARE(liveType(c, "grup", "KKULLANICI"), schemachecks::expectedType(c.dialect(), "nvarchar(30)"));
        verifyRun(update, c);
        QCOMPARE(update.changed(), 0);
    }

    // Rows inserted without the defaulted columns get the defaults, in a created table and in
    // the same table made by the base script.
    void defaultsOfCreatedTables_data()
    {
        QTest::addColumn<bool>("dropBaseTable");
        QTest::newRow("base table") << false;
        QTest::newRow("created by the update") << true;
    }
    void defaultsOfCreatedTables()
    {
        QFETCH(bool, dropBaseTable);
        VELT_OPEN_BASE_DATABASE(tdb, c);
        if (dropBaseTable)
            QVERIFY(c.exec("DROP TABLE fiyatliste") && c.exec("DROP TABLE hatirlatma"));
        SchemaUpdate update;
        verifyRun(update, c);
        const qint64 list = c.insert("fiyatliste", {"KOD"}, {"L1"});
        db::Dataset l = c.query("SELECT KILITLI, AKTIF, SM FROM fiyatliste WHERE ID = ?", {list});
        QCOMPARE(l.integer("KILITLI"), 0);
        QCOMPARE(l.integer("AKTIF"), 1);
        QCOMPARE(l.integer("SM"), 0);
        const qint64 note = c.insert("hatirlatma", {"ACIKLAMA"}, {"Ödeme"});
        db::Dataset h = c.query("SELECT TAMAMLANDI, GOSTER FROM hatirlatma WHERE ID = ?", {note});
        QCOMPARE(h.integer("TAMAMLANDI"), 0);
        QCOMPARE(h.integer("GOSTER"), 1);
    }

    // Rows stored before the run with NULL in the steps' defaulted columns get the defaults.
    void rowsBeforeTheRunGetTheStepDefaults()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        const qint64 line = c.insert("kampanyatanimkalem", {"STOKID", "MINTUTAR", "CHISKONTO2", "ISKONTO3EK", "STOKID2"},
                                     {1, QVariant(), QVariant(), QVariant(), QVariant()});
        const qint64 position = c.insert("gpshareket", {"GPSID", "KONTAK", "PORT2", "YUKSEKLIK"}, {1, QVariant(), QVariant(), QVariant()});
        const qint64 profile = c.insert("perakendeprofil", {"KOD", "VERESIYEOZELKOD1", "YAZARKASATIP"}, {"P1", QVariant(), QVariant()});
        SchemaUpdate update;
        verifyRun(update, c);
        db::Dataset k = c.query("SELECT * FROM kampanyatanimkalem WHERE ID = ?", {line});
        QCOMPARE(k.number("MINTUTAR"), -1.0);
        QCOMPARE(k.number("CHISKONTO2"), -1.0);
        QCOMPARE(k.integer("ISKONTO3EK"), 0);
        QCOMPARE(k.integer("STOKID2"), 0);
        QCOMPARE(k.integer("STOKOZELKODNO"), 0);
        QVERIFY(k.isNull("OZELKOD"));
        db::Dataset g = c.query("SELECT * FROM gpshareket WHERE ID = ?", {position});
        for (const char* column : {"KONTAK", "KAYNAKNO", "PORT1", "PORT2", "YUKSEKLIK"})
            QVERIFY2(!g.isNull(column) && g.number(column) == 0.0, column);
        db::Dataset p = c.query("SELECT * FROM perakendeprofil WHERE ID = ?", {profile});
        QCOMPARE(p.text("VERESIYEOZELKOD1"), QStringLiteral("0"));
        QCOMPARE(p.integer("YAZARKASATIP"), 0);
        QCOMPARE(p.integer("FIYATLISTEID2"), 0);
        QVERIFY(p.isNull("KISAYOLBARKODKAYIT"));
    }

    // A copy row holds 0 in the eight defaulted columns and NULL elsewhere; its ID is the
    // copied row's, and a second copy with the same ID is refused.
    void cancelledDocumentCopies()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        SchemaUpdate update;
        verifyRun(update, c);
        QCOMPARE(c.insert("iptal_carihareket", {"ID"}, {4711}), 4711);
        db::Dataset r = c.query("SELECT * FROM iptal_carihareket WHERE ID = 4711");
        for (const char* column : {"CHID", "BORC", "ALACAK", "PORTFOYID", "GELIRGIDERID", "CEKID", "KILITLI", "FATURAID"})
            QVERIFY2(r.number(column) == 0.0 && !r.isNull(column), column);
        for (const char* column : {"ACIKLAMA", "TIP", "SENETID", "TERMINALID", "ZIYARETID", "SKULLANICI", "STARIHSAAT"})
            QVERIFY2(r.isNull(column), column);
        QVERIFY(!c.exec("INSERT INTO iptal_carihareket (ID) VALUES (4711)"));
        QVERIFY(!c.exec("INSERT INTO iptal_fatura (CHID) VALUES (1)")); // no identity: the ID is given
        QCOMPARE(c.insert("iptal_fatura", {"ID", "FATURANO"}, {12, "A-12"}), 12);
        QCOMPARE(c.scalar("SELECT TOPLUFATURA FROM iptal_fatura WHERE ID = 12").toInt(), 0);
    }

    // An object of another kind under a created table's name counts as the table.
    void viewWithATablesNameCountsAsTheTable()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        QVERIFY(c.exec("CREATE VIEW stokpaket AS SELECT ID, DEPOKOD AS KOD FROM depotanim"));
        SchemaUpdate update;
        verifyRun(update, c);
        SchemaUpdate fresh;
        VELT_OPEN_TEST_DATABASE(other);
        makeBase(other->connection());
        verifyRun(fresh, other->connection());
        QCOMPARE(update.changed(), fresh.changed() - 1);
        QStringList tables;
        QVERIFY(Catalogue(c).tables(&tables));
        QVERIFY(!tables.contains("stokpaket"));
        QVERIFY(tables.contains("stokpaketdetay"));
    }

    // Return warehouses: a terminal without a sales-return warehouse uses its own warehouse, one
    // without a purchase-return warehouse its sales-return warehouse; settings left NULL take
    // their working values, stored values stay.
    void terminalRepairs()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        const QStringList columns{"KOD", "DEPOID", "IADEDEPOID", "ALISIADEDEPOID", "EVRAKKAPATUYARI", "KDVCALISMASEKLI",
                                  "ARACYUKLEMEMERKEZDEPOID"};
        const qint64 none = c.insert("terminal", columns, {"T1", 3, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
        const qint64 sales = c.insert("terminal", columns, {"T2", 3, 4, 0, 0, 2, 9});
        const qint64 both = c.insert("terminal", columns, {"T3", 3, 4, 6, 1, 1, 1});
        SchemaUpdate update;
        verifyRun(update, c);
        auto row = [&](qint64 id) { return c.query("SELECT * FROM terminal WHERE ID = ?", {id}); };
        db::Dataset t = row(none);
        QCOMPARE(t.integer("IADEDEPOID"), 3);
        QCOMPARE(t.integer("ALISIADEDEPOID"), 3);
        QCOMPARE(t.integer("EVRAKKAPATUYARI"), 1);
        QCOMPARE(t.integer("KDVCALISMASEKLI"), 0);
        QCOMPARE(t.integer("ARACYUKLEMEMERKEZDEPOID"), 1);
        QCOMPARE(t.integer("YAZDIRMASOR"), 1);
        t = row(sales);
        QCOMPARE(t.integer("IADEDEPOID"), 4);
        QCOMPARE(t.integer("ALISIADEDEPOID"), 4);
        QCOMPARE(t.integer("EVRAKKAPATUYARI"), 0);
        QCOMPARE(t.integer("KDVCALISMASEKLI"), 2);
        QCOMPARE(t.integer("ARACYUKLEMEMERKEZDEPOID"), 9);
        t = row(both);
        QCOMPARE(t.integer("IADEDEPOID"), 4);
        QCOMPARE(t.integer("ALISIADEDEPOID"), 6);
    }

    // Only the run that adds the cash-desk column sets it to 1; later runs leave its values.
    void cashDeskColumnOnlyInTheRunThatAddsIt()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        QVERIFY(c.exec("ALTER TABLE terminal DROP COLUMN NAKITKASAID"));
        const qint64 first = c.insert("terminal", {"KOD"}, {"T1"});
        c.insert("terminal", {"KOD"}, {"T2"});
        SchemaUpdate update;
        verifyRun(update, c);
        QCOMPARE(update.checked(), fullRunChecks(def) + 1);
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM terminal WHERE NAKITKASAID = 1").toInt(), 2);
        QVERIFY(c.exec("UPDATE terminal SET NAKITKASAID = 7 WHERE ID = ?", {first}));
        const qint64 later = c.insert("terminal", {"KOD"}, {"T3"});
        verifyRun(update, c);
        QCOMPARE(update.checked(), fullRunChecks(def));
        QCOMPARE(update.changed(), 0);
        QCOMPARE(c.scalar("SELECT NAKITKASAID FROM terminal WHERE ID = ?", {first}).toInt(), 7);
        QVERIFY(c.scalar("SELECT NAKITKASAID FROM terminal WHERE ID = ?", {later}).isNull());
    }

    // A run stopped between adding the cash-desk column and setting it (here: the terminal table
    // refuses updates) leaves no column behind, so the next run adds it and sets every terminal
    // to cash desk 1 instead of finding the column and leaving it empty.
    void cashDeskColumnIsAddedWithItsValue()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        QVERIFY(c.exec("ALTER TABLE terminal DROP COLUMN NAKITKASAID"));
        const qint64 terminal = c.insert("terminal", {"KOD", "ISIM", "DEPOID", "IADEDEPOID", "ALISIADEDEPOID"},
                                         {"T1", "Şube Kasası", 2, 2, 2});
        QVERIFY2(terminal > 0, qPrintable(c.lastError()));
        const bool postgres = c.engine() == db::Engine::Postgres;
        if (postgres)
            QVERIFY(c.exec("CREATE FUNCTION terminal_kilitli() RETURNS trigger LANGUAGE plpgsql AS "
                           "$$ BEGIN RAISE EXCEPTION 'terminal kilitli'; END $$")
                    && c.exec("CREATE TRIGGER terminal_kilitli BEFORE UPDATE ON terminal FOR EACH ROW "
                              "EXECUTE FUNCTION terminal_kilitli()"));
        else
            QVERIFY(c.exec("CREATE TRIGGER terminal_kilitli BEFORE UPDATE ON terminal "
                           "BEGIN SELECT RAISE(ABORT, 'terminal kilitli'); END"));
        SchemaUpdate update;
        QVERIFY2(update.run(c), qPrintable(update.error()));
        const FailedStep* failure = failureOf(update, "terminal", "NAKITKASAID");
        QVERIFY(failure);
        QVERIFY2(failure->message.contains("terminal kilitli"), qPrintable(failure->message));
        QVERIFY(!c.columnExists("terminal", "NAKITKASAID"));

        QVERIFY(c.exec("DROP TRIGGER terminal_kilitli" + QString(postgres ? " ON terminal" : "")));
        verifyRun(update, c);
        QCOMPARE(update.checked(), fullRunChecks(def) + 1);
        QCOMPARE(update.changed(), 1);
        QCOMPARE(c.scalar("SELECT NAKITKASAID FROM terminal WHERE ID = ?", {terminal}).toInt(), 1);
        QCOMPARE(c.scalar("SELECT ISIM FROM terminal WHERE ID = ?", {terminal}).toString(), QStringLiteral("Şube Kasası"));
    }

    // Scale-barcode positions: NULL or 0 takes the working value, others stay.
    void stockBarcodeDefaults()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        const qint64 stock = c.insert("stoktanim", {"STOKKOD", "BARKOD1KODBASLANGIC", "BARKOD1KODBOY", "BARKOD2MIKTARBOY"},
                                      {"S1", 3, 0, QVariant()});
        SchemaUpdate update;
        verifyRun(update, c);
        db::Dataset s = c.query("SELECT * FROM stoktanim WHERE ID = ?", {stock});
        QCOMPARE(s.integer("BARKOD1KODBASLANGIC"), 3);
        QCOMPARE(s.integer("BARKOD1KODBOY"), 7);
        QCOMPARE(s.integer("BARKOD1MIKTARBASLANGIC"), 8);
        QCOMPARE(s.integer("BARKOD2MIKTARBOY"), 5);
        QCOMPARE(s.integer("BARKOD2KODBASLANGIC"), 1);
    }

    // An up-to-date database skips its repairs by probes over partial indexes (no table scan);
    // rows written later with NULL or 0 are still found and repaired by the next run, and the
    // counts stay those of every up-to-date run.
    void repairsAfterAnUpToDateRunStillFindNewRows()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        SchemaUpdate update;
        verifyRun(update, c);
        verifyRun(update, c);
        QCOMPARE(update.changed(), 0);
        const QString indexes = c.engine() == db::Engine::Sqlite
            ? "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'ix_onarim_%'"
            : "SELECT COUNT(*) FROM pg_indexes WHERE indexname LIKE 'ix_onarim_%'";
        const int made = c.scalar(indexes).toInt();
        QVERIFY(made > 0);
        const qint64 stock = c.insert("stoktanim", {"STOKKOD", "BARKOD1KODBOY", "BARKOD2KODBASLANGIC"}, {"S9", 0, QVariant()});
        QVERIFY(c.exec("UPDATE stoktanim SET STOKSIRA = NULL WHERE ID = ?", {stock})); // a defaulted column
        const qint64 account = c.insert("chtanim", {"CHKOD"}, {"C9"});
        QVERIFY(c.exec("UPDATE chtanim SET KDVDAHIL = NULL WHERE ID = ?", {account}));
        const int checked = update.checked();
        verifyRun(update, c);
        QCOMPARE(update.checked(), checked);
        QCOMPARE(update.changed(), 0);
        db::Dataset s = c.query("SELECT * FROM stoktanim WHERE ID = ?", {stock});
        QCOMPARE(s.integer("BARKOD1KODBOY"), 7);
        QCOMPARE(s.integer("BARKOD2KODBASLANGIC"), 1);
        QVERIFY(!s.isNull("STOKSIRA"));
        QCOMPARE(c.scalar("SELECT KDVDAHIL FROM chtanim WHERE ID = ?", {account}).toInt(), 0);
        QCOMPARE(c.scalar(indexes).toInt(), made); // the same indexes, none added or lost
    }

    // Account 1 becomes the cash desk only when its kind is empty, and only in the first run.
    void accountOneBecomesTheCashDesk_data()
    {
        QTest::addColumn<QVariant>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no kind") << QVariant() << "Kasa";
        QTest::newRow("blank kind") << QVariant("  ") << "Kasa";
        QTest::newRow("cash desk") << QVariant("Kasa") << "Kasa";
        QTest::newRow("customer") << QVariant("Müşteri") << "Müşteri";
    }
    void accountOneBecomesTheCashDesk()
    {
        QFETCH(QVariant, kind);
        QFETCH(QString, expected);
        VELT_OPEN_BASE_DATABASE(tdb, c);
        QVERIFY(c.exec("UPDATE chtanim SET CHMUSTERITIP = ? WHERE ID = 1", {kind}));
        const qint64 other = c.insert("chtanim", {"CHKOD"}, {"C2"});
        SchemaUpdate update;
        verifyRun(update, c);
        QCOMPARE(c.scalar("SELECT CHMUSTERITIP FROM chtanim WHERE ID = 1").toString(), expected);
        QVERIFY(c.scalar("SELECT CHMUSTERITIP FROM chtanim WHERE ID = ?", {other}).isNull());
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM ayar WHERE SAHIP = ? AND KATAGORI = ? AND AYAR = ?",
                          {kRepairOwner, kRepairCategory, kCashDeskRepair}).toInt(), 1);
        // Done once: a kind the user clears later stays cleared.
        QVERIFY(c.exec("UPDATE chtanim SET CHMUSTERITIP = NULL WHERE ID = 1"));
        verifyRun(update, c);
        QVERIFY(c.scalar("SELECT CHMUSTERITIP FROM chtanim WHERE ID = 1").isNull());
    }

    // Invoice movements F1 to FB without a header are copied to iptal_carihareket and removed,
    // in the first run only; FC, other kinds, movements with a header (by the header's
    // CHISLEMID or the movement's FATURAID) and movements whose ID has a copy already stay.
    void movementsOfVanishedInvoices()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        auto movement = [&](const char* kind, double debit) {
            return c.insert("carihareket", {"CHID", "TIP", "BORC", "ACIKLAMA"}, {1, kind, debit, QStringLiteral("Fatura %1").arg(kind)});
        };
        const qint64 headed = movement("F1", 10);
        const qint64 orphanF1 = movement("F1", 11.5);
        const qint64 orphanFB = movement("FB", 12.25);
        const qint64 orphanFC = movement("FC", 13);
        const qint64 cash = movement("N2", 14);
        const qint64 linked = movement("F3", 15);
        const qint64 copied = movement("F2", 16);
        c.insert("fatura", {"FATURANO", "CHISLEMID"}, {"A-1", headed});
        const qint64 invoice = c.insert("fatura", {"FATURANO", "CHISLEMID"}, {"A-2", 0});
        QVERIFY(c.exec("UPDATE carihareket SET FATURAID = ? WHERE ID = ?", {invoice, linked}));
        // An earlier copy under the same ID (the copy table made ahead of the run).
        QVERIFY(c.exec(createTableSql(c.dialect(), *createdTable(def, "iptal_carihareket"))));
        QVERIFY(c.exec("INSERT INTO iptal_carihareket (ID, ACIKLAMA) VALUES (?, 'önceki kopya')", {copied}));

        SchemaUpdate update;
        verifyRun(update, c);
        QCOMPARE(update.removedMovements(), 2);
        QStringList left;
        for (db::Dataset d = c.query("SELECT ID FROM carihareket ORDER BY ID"); !d.eof(); d.next())
            left << QString::number(d.integer("ID"));
        QCOMPARE(left, (QStringList{QString::number(headed), QString::number(orphanFC), QString::number(cash),
                                    QString::number(linked), QString::number(copied)}));
        db::Dataset copy = c.query("SELECT * FROM iptal_carihareket WHERE ID = ?", {orphanFB});
        QCOMPARE(copy.number("BORC"), 12.25);
        QCOMPARE(copy.text("TIP"), QStringLiteral("FB"));
        QCOMPARE(copy.text("ACIKLAMA"), QStringLiteral("Fatura FB"));
        QCOMPARE(copy.integer("CHID"), 1);
        QCOMPARE(copy.text("SKULLANICI"), QString::fromLatin1(kRepairUser));
        QVERIFY(!copy.isNull("STARIHSAAT"));
        QCOMPARE(c.scalar("SELECT BORC FROM iptal_carihareket WHERE ID = ?", {orphanF1}).toDouble(), 11.5);
        QCOMPARE(c.scalar("SELECT ACIKLAMA FROM iptal_carihareket WHERE ID = ?", {copied}).toString(), QStringLiteral("önceki kopya"));

        // Done once: a later orphan stays.
        const qint64 later = movement("F5", 17);
        verifyRun(update, c);
        QCOMPARE(update.removedMovements(), 0);
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM carihareket WHERE ID = ?", {later}).toInt(), 1);
    }

    // Without a copy table that takes the stamped copies nothing is removed, and it is reported.
    void noCopyTableRemovesNothing()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        const qint64 orphan = c.insert("carihareket", {"TIP"}, {"F1"});
        QVERIFY(c.exec("CREATE TABLE iptal_carihareket (ID bigint NOT NULL PRIMARY KEY, ACIKLAMA varchar(100))"));
        SchemaDefinition withoutCopySteps = def;
        withoutCopySteps.steps.erase(std::remove_if(withoutCopySteps.steps.begin(), withoutCopySteps.steps.end(),
                                                    [](const AddColumnStep& s) { return s.table == u"iptal_carihareket"; }),
                                     withoutCopySteps.steps.end());
        SchemaUpdate update(withoutCopySteps);
        QVERIFY2(update.run(c), qPrintable(update.error()));
        QVERIFY(failureOf(update, "iptal_carihareket", "SKULLANICI"));
        QCOMPARE(update.removedMovements(), 0);
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM carihareket WHERE ID = ?", {orphan}).toInt(), 1);
    }

    // Stock-movement prices end as numeric(18,4) once their values have at most four decimals;
    // on SQLite declared types stay as they are. A column of another type is changed on
    // PostgreSQL when no stored value loses a digit; a price or a discount rate typed with more
    // decimals than the new scale holds keeps its column and its value, and the step is reported.
    void pricesEndWithFourDecimals_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("oldType");
        QTest::addColumn<QString>("newType");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("fitting");
        QTest::newRow("price of six decimals") << "stokhareket" << "FIYAT" << "numeric(18,6)" << "numeric(18,4)" << 1.234567 << 1.2346;
        QTest::newRow("big price of six decimals") << "stokhareket" << "FIYAT" << "numeric(18,6)" << "numeric(18,4)"
                                                    << 12345678.901234 << 12345678.9012;
        QTest::newRow("float discount rate") << "fatura" << "ISKONTO1ORAN" << "float" << "numeric(18,2)" << 12.345 << 12.5;
        QTest::newRow("float quantity") << "gelirgiderkalem" << "MIKTAR" << "float" << "numeric(18,3)" << 2.0005 << 0.3;
        QTest::newRow("fraction in a flag") << "terminal" << "AYNITERAZIBARKODDAUYAR" << "numeric(18,2)" << "int" << 1.5 << 2.0;
    }
    void pricesEndWithFourDecimals()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, oldType);
        QFETCH(QString, newType);
        QFETCH(double, typed);
        QFETCH(double, fitting);
        VELT_OPEN_BASE_DATABASE(tdb, c);
        const bool postgres = c.engine() == db::Engine::Postgres;
        if (postgres)
            QVERIFY(c.exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3").arg(table, column, c.dialect().columnType(oldType))));
        const QString before = liveType(c, table, column);
        const qint64 row = c.insert(table, {column}, {typed});
        const qint64 other = c.insert(table, {column}, {fitting});
        const QString read = QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?").arg(column, table);
        SchemaUpdate update;
        QVERIFY2(update.run(c), qPrintable(update.error()));
        QCOMPARE(c.scalar(read, {row}).toDouble(), typed);
        QCOMPARE(c.scalar(read, {other}).toDouble(), fitting);
        if (postgres) {
            const FailedStep* failure = failureOf(update, table, column);
            QVERIFY(failure);
            QCOMPARE(update.failures().size(), 1);
            QVERIFY2(failure->message.startsWith(QStringLiteral("1 değer %1 tipine sığmıyor").arg(newType)), qPrintable(failure->message));
            QCOMPARE(liveType(c, table, column), before);
        } else {
            QVERIFY(update.failures().isEmpty());
        }

        QVERIFY(c.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = ?").arg(table, column), {fitting, row}));
        verifyRun(update, c);
        QCOMPARE(liveType(c, table, column), postgres ? schemachecks::expectedType(c.dialect(), newType) : before);
        QCOMPARE(c.scalar(read, {row}).toDouble(), fitting);
        QCOMPARE(c.scalar(read, {other}).toDouble(), fitting);
        verifyRun(update, c);
        QCOMPARE(update.changed(), 0);
    }

    // A narrowing change that stored values do not fit leaves the column and its values as they
    // are and is reported; once the values fit, PostgreSQL takes the change.
    void narrowingChangeThatDoesNotFit()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        // CHKOD widened to 200 characters, as an older database may have it.
        QVERIFY(c.exec("ALTER TABLE chtanim ADD CHKODX varchar(200)") && c.exec("UPDATE chtanim SET CHKODX = CHKOD")
                && c.exec("ALTER TABLE chtanim DROP COLUMN CHKOD") && c.exec("ALTER TABLE chtanim RENAME COLUMN CHKODX TO CHKOD"));
        const QString longCode(160, u'Ş');
        const qint64 account = c.insert("chtanim", {"CHKOD"}, {longCode});
        SchemaUpdate update;
        QVERIFY2(update.run(c), qPrintable(update.error()));
        const FailedStep* failure = failureOf(update, "chtanim", "CHKOD");
        QVERIFY(failure);
        QCOMPARE(update.failures().size(), 1);
        QVERIFY2(failure->message.contains(QStringLiteral("nvarchar(150) tipine sığmıyor")), qPrintable(failure->message));
        QCOMPARE(c.scalar("SELECT CHKOD FROM chtanim WHERE ID = ?", {account}).toString(), longCode);
        const QString wide = schemachecks::expectedType(c.dialect(), "nvarchar(200)");
        QCOMPARE(liveType(c, "chtanim", "CHKOD"), wide);

        QVERIFY(c.exec("UPDATE chtanim SET CHKOD = 'C-UZUN' WHERE ID = ?", {account}));
        verifyRun(update, c);
        const bool postgres = c.engine() == db::Engine::Postgres;
        QCOMPARE(liveType(c, "chtanim", "CHKOD"), postgres ? schemachecks::expectedType(c.dialect(), "nvarchar(150)") : wide);
        QCOMPARE(c.scalar("SELECT CHKOD FROM chtanim WHERE ID = ?", {account}).toString(), QStringLiteral("C-UZUN"));
    }

    // A change that stored values do not fit names the first rows that hold one, so that the
    // administrator can shorten them before the next run; more rows than it names end in dots.
    void unfitValuesNamedByTheirRows_data()
    {
        QTest::addColumn<int>("longRows");
        QTest::newRow("one") << 1;
        QTest::newRow("more than named") << 7;
    }
    void unfitValuesNamedByTheirRows()
    {
        QFETCH(int, longRows);
        VELT_OPEN_BASE_DATABASE(tdb, c);
        QVERIFY(c.exec("ALTER TABLE chtanim ADD CHKODX varchar(200)") && c.exec("UPDATE chtanim SET CHKODX = CHKOD")
                && c.exec("ALTER TABLE chtanim DROP COLUMN CHKOD") && c.exec("ALTER TABLE chtanim RENAME COLUMN CHKODX TO CHKOD"));
        QVERIFY(c.insert("chtanim", {"CHKOD"}, {QStringLiteral("120.01 Çağrı Işık")}) > 0); // fits: not named
        QStringList ids;
        for (int i = 0; i < longRows; ++i) {
            const qint64 id = c.insert("chtanim", {"CHKOD"}, {QString(151, u'ı') + QString::number(i)});
            QVERIFY(id > 0);
            if (ids.size() < 5)
                ids << QString::number(id);
        }
        if (longRows > 5)
            ids << QStringLiteral("...");
        SchemaUpdate update;
        QVERIFY2(update.run(c), qPrintable(update.error()));
        const FailedStep* failure = failureOf(update, "chtanim", "CHKOD");
        QVERIFY(failure);
        QCOMPARE(failure->message, QStringLiteral("%1 değer nvarchar(150) tipine sığmıyor (ID %2); sütun %3 olarak kaldı")
                                       .arg(longRows)
                                       .arg(ids.join(QStringLiteral(", ")), schemachecks::expectedType(c.dialect(), "nvarchar(200)")));
    }

    // A step while a clerk's transaction holds its table gives up after the run's lock wait
    // instead of waiting for ever: the step is reported with the table's name, the columns and
    // their values stay, the rest of the run completes, and a run after the clerk is done makes
    // the step. SQLite alters no column type; its run's writes wait for the file's lock within
    // the busy limit, so the clerk giving up lets the run complete.
    void stepOnATableInUse_data()
    {
        QTest::addColumn<QString>("column");
        QTest::newRow("type change") << "CHKOD";
        QTest::newRow("added column") << "";
    }
    void stepOnATableInUse()
    {
        QFETCH(QString, column);
        VELT_OPEN_BASE_DATABASE(tdb, c);
        SchemaUpdate update;
        verifyRun(update, c);
        const bool typeChange = !column.isEmpty();
        if (typeChange) {
            QVERIFY(c.exec("ALTER TABLE chtanim ADD CHKODX varchar(200)") && c.exec("UPDATE chtanim SET CHKODX = CHKOD")
                    && c.exec("ALTER TABLE chtanim DROP COLUMN CHKOD") && c.exec("ALTER TABLE chtanim RENAME COLUMN CHKODX TO CHKOD"));
        } else {
            // A column that a step adds to the accounts, as an older database lacks it.
            for (const AddColumnStep& s : def.steps)
                if (s.table == u"chtanim" && !def.baseTable("chtanim")->column(s.column.name) && column.isEmpty())
                    column = s.column.name;
            QVERIFY(!column.isEmpty());
            QVERIFY2(c.exec(QStringLiteral("ALTER TABLE chtanim DROP COLUMN %1").arg(column)), qPrintable(c.lastError()));
        }
        const qint64 account = c.insert("chtanim", {"CHKOD"}, {QStringLiteral("120.01 Şişeci Gıda")});
        const QString wide = schemachecks::expectedType(c.dialect(), "nvarchar(200)");
        db::Connection clerk;
        QVERIFY2(clerk.open(tdb->connectionText()), qPrintable(clerk.lastError()));
        auto saving = std::make_unique<db::Transaction>(clerk);
        QVERIFY(saving->started());
        QVERIFY(clerk.insert("chtanim", {"CHKOD"}, {QStringLiteral("120.02 Çağlayan")}) > 0);

        UpdateOptions options;
        options.lockWait = std::chrono::milliseconds(500);
        bool completed = false;
        std::unique_ptr<QThread> run(QThread::create([&] { completed = update.run(c, options); }));
        run->start();
        const bool ended = run->wait(20000);
        saving.reset(); // the clerk gives up the save, which frees a run still waiting
        QVERIFY(run->wait(120000));
        const bool postgres = c.engine() == db::Engine::Postgres;
        QVERIFY2(ended || !postgres, "the run waited for the clerk's transaction");
        QVERIFY2(completed, qPrintable(update.error()));
        QCOMPARE(c.scalar("SELECT CHKOD FROM chtanim WHERE ID = ?", {account}).toString(), QStringLiteral("120.01 Şişeci Gıda"));
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM chtanim WHERE CHKOD = '120.02 Çağlayan'").toInt(), 0);
        if (postgres) {
            QCOMPARE(update.failures().size(), 1);
            const FailedStep* failure = failureOf(update, "chtanim", column);
            QVERIFY(failure);
            QCOMPARE(failure->message, QStringLiteral("chtanim tablosu başka bir bağlantı tarafından kullanılıyor; "
                                                      "istemciler kapatıldıktan sonra güncellemeyi tekrarlayın"));
            QCOMPARE(liveType(c, "chtanim", "CHKOD"), typeChange ? wide : schemachecks::expectedType(c.dialect(), "nvarchar(150)"));
            QCOMPARE(c.columnExists("chtanim", column), typeChange);
            // The session's own lock wait is back as it was before the run.
            QCOMPARE(c.scalar("SHOW lock_timeout").toString(), QStringLiteral("0"));
        } else {
            QVERIFY(update.failures().isEmpty());
        }

        verifyRun(update, c, options);
        QVERIFY(c.columnExists("chtanim", column));
        QCOMPARE(liveType(c, "chtanim", "CHKOD"),
                 postgres || !typeChange ? schemachecks::expectedType(c.dialect(), "nvarchar(150)") : wide);
        QCOMPARE(c.scalar("SELECT CHKOD FROM chtanim WHERE ID = ?", {account}).toString(), QStringLiteral("120.01 Şişeci Gıda"));
    }

    // A step that fails for its own reason while a clerk merely reads the table (his open
    // transaction holds it, but the step did not wait for it) is reported with the database's
    // message: naming the table as in use would send the administrator to close clients for
    // nothing.
    void stepFailingWhileATableIsRead()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        if (c.engine() != db::Engine::Postgres)
            QSKIP("SQLite holds no table for a reader");
        SchemaUpdate update;
        verifyRun(update, c);
        const qint64 terminal = c.insert("terminal", {"KOD", "ISIM"}, {"T1", "Şube Kasası"});
        QVERIFY2(terminal > 0, qPrintable(c.lastError()));
        QVERIFY(c.exec("UPDATE terminal SET AKTARIMPORT = NULL WHERE ID = ?", {terminal}));
        QVERIFY2(c.exec("ALTER TABLE terminal ADD CONSTRAINT port_kucuk CHECK (AKTARIMPORT < 1000)"), qPrintable(c.lastError()));
        db::Connection clerk;
        QVERIFY2(clerk.open(tdb->connectionText()), qPrintable(clerk.lastError()));
        db::Transaction reading(clerk);
        QVERIFY(reading.started());
        QVERIFY(clerk.scalar("SELECT COUNT(*) FROM terminal").toInt() > 0);

        UpdateOptions options;
        options.lockWait = std::chrono::milliseconds(500);
        QVERIFY2(update.run(c, options), qPrintable(update.error()));
        const FailedStep* failure = failureOf(update, "terminal", "AKTARIMPORT");
        QVERIFY(failure);
        QVERIFY2(failure->message.contains(QStringLiteral("port_kucuk")), qPrintable(failure->message));
        QVERIFY(failure->message != tableInUseMessage("terminal"));
        QVERIFY(c.scalar("SELECT AKTARIMPORT FROM terminal WHERE ID = ?", {terminal}).isNull());
    }

    // A repair or a default fill that meets a row a clerk's open transaction holds gives up
    // after the lock wait like the other steps: it is reported with the table's name instead of
    // the engine's text, the clerk's row keeps what he saved, and the run after him makes it.
    void repairOfARowInUse_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column"); // left empty (NULL or 0) for the run to fill
        QTest::addColumn<QString>("typed");  // what the clerk changes in the row
        QTest::addColumn<int>("filled");
        QTest::newRow("scale-barcode repair") << "stoktanim" << "BARKOD1KODBOY" << "STOKISIM" << 7;
        QTest::newRow("default fill") << "depotanim" << "FIYATKRITER" << "DEPOISIM" << 0;
    }
    void repairOfARowInUse()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(int, filled);
        VELT_OPEN_BASE_DATABASE(tdb, c);
        if (c.engine() != db::Engine::Postgres)
            QSKIP("SQLite locks the file, not rows: its run waits for the writer within the busy limit");
        SchemaUpdate update;
        verifyRun(update, c);
        const qint64 row = c.insert(table, {typed, column}, {QStringLiteral("Çaykur Rize çay 1.000 gr"), QVariant()}); // NULL
        QVERIFY2(row > 0, qPrintable(c.lastError()));
        db::Connection clerk;
        QVERIFY2(clerk.open(tdb->connectionText()), qPrintable(clerk.lastError()));
        auto saving = std::make_unique<db::Transaction>(clerk);
        QVERIFY(saving->started());
        QVERIFY(clerk.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = ?").arg(table, typed),
                           {QStringLiteral("Çaykur Rize çay 1.000 gr İkram"), row}));

        UpdateOptions options;
        options.lockWait = std::chrono::milliseconds(500);
        bool completed = false;
        std::unique_ptr<QThread> run(QThread::create([&] { completed = update.run(c, options); }));
        run->start();
        const bool ended = run->wait(20000);
        QVERIFY(saving->commit());
        QVERIFY(run->wait(120000));
        QVERIFY2(ended, "the run waited for the clerk's transaction");
        QVERIFY2(completed, qPrintable(update.error()));
        QCOMPARE(update.failures().size(), 1);
        QCOMPARE(update.failures().first().table, table);
        QCOMPARE(update.failures().first().message, tableInUseMessage(table));
        QVERIFY(c.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?").arg(column, table), {row}).isNull());

        verifyRun(update, c, options);
        QCOMPARE(c.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?").arg(column, table), {row}).toInt(), filled);
        QCOMPARE(c.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?").arg(typed, table), {row}).toString(),
                 QStringLiteral("Çaykur Rize çay 1.000 gr İkram"));
    }

    // A column of another kind in an older database (a date, a number) becomes the text column
    // it is now when its stored values fit, each value kept in its text form; a number whose
    // text is longer than the new width keeps its column and is reported. On
    // SQLite declared types stay, and so do the values.
    void columnOfAnotherKindBecomesText_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("oldType");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QString>("asText"); // empty: the value does not fit
        const QDateTime transfer(QDate(2024, 1, 5), QTime(10, 30, 15));
        QTest::newRow("transfer date and time") << "terminal" << "SONAKTARIMTARIH" << "datetime" << QVariant(transfer)
                                                << "2024-01-05 10:30:15";
        QTest::newRow("date with milliseconds") << "terminal" << "SONGERIALTARIH" << "datetime"
                                                << QVariant(transfer.addMSecs(123)) << "2024-01-05 10:30:15.123";
        QTest::newRow("account number") << "cektanim" << "HESAPNO" << "bigint" << QVariant(qint64(12345678901)) << "12345678901";
        QTest::newRow("number longer than the width") << "terminal" << "VERITABANI" << "float"
                                                      << QVariant(1.2345678901234567e300) << QString();
        QTest::newRow("Turkish title at a narrower width") << "chtanim" << "CHUNVAN" << "nvarchar(60)"
                                                           << QVariant(QStringLiteral("Çağdaş İnşaat Şişli Ürün Gıda Öğütücü Ltd. Şti. ığüşöçİĞÜŞÖÇ"))
                                                           << "Çağdaş İnşaat Şişli Ürün Gıda Öğütücü Ltd. Şti. ığüşöçİĞÜŞÖÇ";
    }
    void columnOfAnotherKindBecomesText()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, oldType);
        QFETCH(QVariant, typed);
        QFETCH(QString, asText);
        VELT_OPEN_BASE_DATABASE(tdb, c);
        const QString old = column + QStringLiteral("_ESKI");
        QVERIFY(c.exec(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(table, old, c.dialect().columnType(oldType)))
                && c.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column))
                && c.exec(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(table, old, column)));
        const QString before = liveType(c, table, column);
        const qint64 row = c.insert(table, {column}, {typed});
        const qint64 empty = c.insert(table, {column}, {QVariant()});
        QVERIFY(row > 0 && empty > 0);
        const QString read = QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?").arg(column, table);
        SchemaUpdate update;
        QVERIFY2(update.run(c), qPrintable(update.error()));
        const bool postgres = c.engine() == db::Engine::Postgres;
        const FailedStep* failure = failureOf(update, table, column);
        QVERIFY(c.scalar(read, {empty}).isNull());
        if (!postgres || asText.isEmpty()) {
            QCOMPARE(liveType(c, table, column), before);
            const QVariant kept = c.scalar(read, {row});
            if (typed.typeId() == QMetaType::QDateTime)
                QCOMPARE(kept.toDateTime(), typed.toDateTime());
            else
                QCOMPARE(kept.toString(), typed.toString());
            // A value whose text is too long is reported on both engines, as a long text is.
            if (asText.isEmpty())
                QVERIFY(failure && failure->message.startsWith(QStringLiteral("1 değer")));
            else
                QVERIFY2(!failure, failure ? qPrintable(failure->message) : "");
            return;
        }
        QVERIFY2(!failure, failure ? qPrintable(failure->message) : "");
        QCOMPARE(liveType(c, table, column), schemachecks::expectedType(c.dialect(), currentFirmColumnType(table, column)));
        QCOMPARE(c.scalar(read, {row}).toString(), asText);
        verifyRun(update, c);
        QCOMPARE(update.changed(), 0);
    }

    // An older firm whose columns have their old types and hold a clerk's values: one run
    // brings every column to its current type on PostgreSQL (declared types stay on SQLite),
    // and every value reads back as typed, NULLs as NULL; a second run changes nothing.
    void olderFirmKeepsEveryValue()
    {
        struct Value {
            const char* table;
            const char* column;
            const char* oldType;
            QVariant typed;
            QVariant read; // as the current type gives it back on PostgreSQL
        };
        const QString longText = QStringLiteral("Şubat ayı çay ve şeker siparişi; İzmir Öğretmenler Çarşısı ığüşöç") + QString(35, u'İ');
        const QDateTime transfer(QDate(2024, 1, 5), QTime(10, 30, 15));
        const QList<Value> values{
            {"chtanim", "CHUNVAN", "nvarchar(100)", QStringLiteral("Çağdaş İnşaat Şişli Ürün Gıda Öğütücü Ltd. Şti."), {}},
            {"chtanim", "CHTEL1", "nvarchar(30)", QStringLiteral("0 (232) 444 55 66 dahili 12"), {}},
            {"fatura", "FATURANO", "nvarchar(20)", QStringLiteral("ĞŞ-2024/000123"), {}},
            {"fatura", "ACIKLAMA", "nvarchar(100)", longText, {}},
            {"fatura", "ISKONTO1ORAN", "float", 12.5, {}},
            {"stokhareket", "FIYAT", "float", 12345678.9012, {}},
            {"stokhareket", "TUTAR", "numeric(18,2)", 1234.5, {}},
            {"stokhareket", "ACIKLAMA1", "nvarchar(50)", QStringLiteral("Çay 1.234,50 kg"), {}},
            {"carihareket", "EVRAKNO", "nvarchar(30)", QStringLiteral("İRS-001"), {}},
            {"carihareket", "ACIKLAMA", "nvarchar(100)", QStringLiteral("Ödeme; Şubat ayı"), {}},
            {"gelirgiderkalem", "MIKTAR", "float", 12.5, {}},
            {"terminal", "SONAKTARIMTARIH", "datetime", transfer, QStringLiteral("2024-01-05 10:30:15")},
        };
        QCOMPARE(longText.size(), 100);
        VELT_OPEN_BASE_DATABASE(tdb, c);
        const bool postgres = c.engine() == db::Engine::Postgres;
        QHash<QString, QStringList> columns;
        QHash<QString, QVariantList> typed;
        for (const Value& v : values) {
            if (postgres)
                QVERIFY2(c.exec(c.dialect().alterColumnTypeSql(v.table, v.column, c.dialect().columnType(v.oldType))),
                         qPrintable(c.lastError()));
            columns[v.table] << v.column;
            typed[v.table] << v.typed;
        }
        QHash<QString, qint64> rows, empty;
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            rows[it.key()] = c.insert(it.key(), it.value(), typed[it.key()]);
            empty[it.key()] = c.insert(it.key(), {it.value().first()}, {QVariant()});
            QVERIFY(rows[it.key()] > 0 && empty[it.key()] > 0);
        }
        SchemaUpdate update;
        for (int run = 1; run <= 2; ++run) {
            verifyRun(update, c);
            for (const Value& v : values) {
                const QString read = QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?").arg(v.column, v.table);
                const QVariant kept = c.scalar(read, {rows[v.table]});
                const QString where = QStringLiteral("%1.%2, run %3").arg(v.table, v.column).arg(run);
                if (postgres) {
                    const QString current = schemachecks::expectedType(c.dialect(), currentFirmColumnType(v.table, v.column));
                    QVERIFY2(liveType(c, v.table, v.column) == current, qPrintable(where));
                }
                const QVariant want = postgres && v.read.isValid() ? v.read : v.typed;
                if (want.typeId() == QMetaType::Double)
                    QVERIFY2(kept.toDouble() == want.toDouble(), qPrintable(where + u' ' + kept.toString()));
                else if (want.typeId() == QMetaType::QDateTime)
                    QVERIFY2(kept.toDateTime() == want.toDateTime(), qPrintable(where + u' ' + kept.toString()));
                else
                    QVERIFY2(kept.toString() == want.toString(), qPrintable(where + u' ' + kept.toString()));
                QVERIFY2(c.scalar(read, {empty[v.table]}).isNull(), qPrintable(where));
            }
        }
        QCOMPARE(update.changed(), 0);
    }

    void oldTerminalColumnsAreDropped()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        QVERIFY(c.exec("ALTER TABLE terminal ADD SIFREKLASOR varchar(255)") && c.exec("ALTER TABLE terminal ADD CONNSTR varchar(255)"));
        SchemaUpdate update;
        verifyRun(update, c);
        QVERIFY(!c.columnExists("terminal", "SIFREKLASOR"));
        QVERIFY(!c.columnExists("terminal", "CONNSTR"));
        verifyRun(update, c); // nothing left to drop, nothing fails
    }

    // An empty promissory-note table of an older layout is made anew in the current one; one
    // with rows keeps them and gets the four current columns it lacks, counted as steps. Rows
    // of an older table whose ID is a plain column that they left empty are rows all the same.
    void promissoryNoteTable_data()
    {
        QTest::addColumn<bool>("withRows");
        QTest::addColumn<QString>("oldLayout");
        const QString keyed = QStringLiteral("table senettanim 3 key ID\n    ID bigint identity, SENETNO nvarchar(20), TUTAR numeric(19,2)\n");
        QTest::newRow("empty") << false << keyed;
        QTest::newRow("with rows") << true << keyed;
        QTest::newRow("rows without an ID") << true
                                            << QStringLiteral("table senettanim 3 key none\n    ID bigint, SENETNO nvarchar(20), TUTAR numeric(19,2)\n");
    }
    void promissoryNoteTable()
    {
        QFETCH(bool, withRows);
        QFETCH(QString, oldLayout);
        VELT_OPEN_BASE_DATABASE(tdb, c);
        SchemaDefinition old;
        QString error;
        QVERIFY2(parseTableFile(oldLayout, &old, false, &error), qPrintable(error));
        QVERIFY(c.exec("DROP TABLE senettanim") && c.exec(createTableSql(c.dialect(), old.baseTables.first())));
        if (withRows)
            QVERIFY2(c.exec("INSERT INTO senettanim (SENETNO, TUTAR) VALUES ('S-1', 250.5)"), qPrintable(c.lastError()));
        SchemaUpdate update;
        verifyRun(update, c);
        Catalogue catalogue(c);
        if (!withRows) {
            QCOMPARE(update.checked(), fullRunChecks(def));
            const QString difference = schemachecks::compareTable(catalogue, c.dialect(), *def.baseTable("senettanim"));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            return;
        }
        QCOMPARE(update.checked(), fullRunChecks(def) + 4);
        QList<LiveColumn> live;
        QVERIFY(catalogue.columns("senettanim", &live));
        QStringList names;
        for (const LiveColumn& l : live)
            names << l.name;
        QCOMPARE(names, (QStringList{"ID", "SENETNO", "TUTAR", "TARIH", "KAYITNO", "DURUM", "CIROLU"}));
        QCOMPARE(c.scalar("SELECT TUTAR FROM senettanim WHERE SENETNO = 'S-1'").toDouble(), 250.5);
        verifyRun(update, c);
        QCOMPARE(update.checked(), fullRunChecks(def) + 4);
        QCOMPARE(update.changed(), 0);
    }

    // A promissory note that a clerk saves while the update finds the older table empty is not
    // dropped with the table: the emptiness holds only under the table's lock. On SQLite the
    // write lock that every writer takes at BEGIN already orders the two.
    void promissoryNoteSavedDuringTheUpdate()
    {
        VELT_OPEN_BASE_DATABASE(tdb, c);
        if (c.engine() != db::Engine::Postgres)
            QSKIP("SQLite's write lock keeps the two apart");
        SchemaDefinition old;
        QString error;
        QVERIFY(parseTableFile("table senettanim 3 key ID\n    ID bigint identity, SENETNO nvarchar(20), TUTAR numeric(19,2)\n",
                               &old, false, &error));
        QVERIFY(c.exec("DROP TABLE senettanim") && c.exec(createTableSql(c.dialect(), old.baseTables.first())));
        db::Connection clerk;
        QVERIFY2(clerk.open(tdb->connectionText()), qPrintable(clerk.lastError()));
        const qint64 updatePid = c.scalar("SELECT pg_backend_pid()").toLongLong();
        db::Transaction saving(clerk);
        QVERIFY(saving.started());
        QVERIFY(clerk.insert("senettanim", {"SENETNO", "TUTAR"}, {"S-2", 1234.5}) > 0);

        SchemaUpdate update;
        bool completed = false;
        std::unique_ptr<QThread> run(QThread::create([&] { completed = update.run(c); }));
        run->start();
        // The update waits for the clerk's transaction on the promissory-note table; then the
        // clerk's save goes through.
        bool waiting = false;
        for (int i = 0; i < 600 && !waiting && !run->isFinished(); ++i) {
            QTest::qWait(50);
            waiting = clerk.scalar("SELECT COUNT(*) FROM pg_locks l JOIN pg_class t ON t.oid = l.relation"
                                   " WHERE l.pid = ? AND NOT l.granted AND t.relname = 'senettanim'",
                                   {updatePid}).toInt() > 0;
        }
        QVERIFY(saving.commit());
        QVERIFY(run->wait(120000));
        QVERIFY2(completed, qPrintable(update.error()));
        QVERIFY(waiting);
        QCOMPARE(c.scalar("SELECT TUTAR FROM senettanim WHERE SENETNO = 'S-2'").toDouble(), 1234.5);
        QVERIFY(c.columnExists("senettanim", "KAYITNO"));
    }
};

QTEST_GUILESS_MAIN(TestUpdateTablesAndRepairs)
#include "tst_update_tables_and_repairs.moc"
