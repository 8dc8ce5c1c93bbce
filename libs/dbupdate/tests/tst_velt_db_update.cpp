// VELT_DB_Update as its extension uses it: loaded by path from the manager's PLG folder, exports
// resolved by name, run on a connection; also the one-call firm schema for other modules' tests.
#include "base_script.h"
#include "dbupdate/firm_test_database.h"
#include "schema_definition.h"
#include "dbupdate/velt_db_update.h"

#include "testsupport/test_database.h"

#include <QLibrary>
#include <QTest>

class TestVeltDbUpdate : public QObject {
    Q_OBJECT

private:
    QLibrary library{QStringLiteral(VELT_DB_UPDATE_PATH)};

    template <typename F>
    F resolve(const char* name)
    {
        return reinterpret_cast<F>(library.resolve(name));
    }

    // Every table creator and every numbered step of a run on a current database.
    static int fullRunChecks()
    {
        return int(dbupdate::firmSchema().createdTables.size() + dbupdate::firmSchema().steps.size());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(library.load(), qPrintable(library.errorString()));
    }

    void exportsAsTheExtensionUsesThem()
    {
        auto update = resolve<VELTDBUpdate_updatedatabase_t>("VELTDBUpdate_updatedatabase");
        auto checked = resolve<VELTDBUpdate_ver_sayi_t>("VELTDBUpdate_ver_kontroledilen");
        auto changed = resolve<VELTDBUpdate_ver_sayi_t>("VELTDBUpdate_ver_degistirilen");
        auto version = resolve<VELTDBUpdate_ver_metin_t>("VELTDBUpdate_ver_dbsurum");
        auto error = resolve<VELTDBUpdate_ver_metin_t>("VELTDBUpdate_ver_hata");
        auto failedCount = resolve<VELTDBUpdate_ver_sayi_t>("VELTDBUpdate_ver_hatalisayisi");
        auto connstr = resolve<int (*)(const char*)>("VELTDBUpdate_updatedatabase_connstr");
        auto handle = resolve<void (*)(QWidget*)>("VELTDBUpdate_handle");
        auto removed = resolve<VELTDBUpdate_ver_sayi_t>("VELTDBUpdate_ver_silinen");
        QVERIFY(update && checked && changed && version && error && failedCount && connstr && handle && removed);
        QVERIFY(resolve<VELTDBUpdate_ver_metin_t>("VELTDBUpdate_ver_hatalar"));
        QVERIFY(resolve<VELTDBUpdate_ayar_wssunucu_t>("VELTDBUpdate_ayar_wssunucu"));

        QCOMPARE(checked(), 0);
        QCOMPARE(changed(), 0);
        QCOMPARE(QString::fromUtf8(version()), QStringLiteral("171231"));

        VELT_OPEN_TEST_DATABASE(tdb);
        QString message;
        QVERIFY2(dbupdate::createFirmSchema(tdb->connection(), &message), qPrintable(message));
        QCOMPARE(update(&tdb->connection()), 0);
        QCOMPARE(checked(), fullRunChecks());
        QCOMPARE(changed(), 0);
        QCOMPARE(QString::fromUtf8(error()), QString());
        QCOMPARE(failedCount(), 0);

        // These two do nothing, not even to the counts.
        QCOMPARE(connstr("Provider=QSQLITE;Data Source=sqlite:/tmp"), 0);
        handle(nullptr);
        QCOMPARE(checked(), fullRunChecks());

        tdb->connection().close();
        QCOMPARE(update(&tdb->connection()), -1);
        QCOMPARE(QString::fromUtf8(error()), QStringLiteral("Veritabanı bağlantısı açık değil"));
        QCOMPARE(checked(), 0);
        QCOMPARE(update(nullptr), -1);
    }

    void failedStepsAreReadable()
    {
        auto update = resolve<VELTDBUpdate_updatedatabase_t>("VELTDBUpdate_updatedatabase");
        auto failedCount = resolve<VELTDBUpdate_ver_sayi_t>("VELTDBUpdate_ver_hatalisayisi");
        auto failures = resolve<VELTDBUpdate_ver_metin_t>("VELTDBUpdate_ver_hatalar");
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QString message;
        QVERIFY2(dbupdate::createFirmSchema(c, &message), qPrintable(message));
        // A table that the update expects but cannot alter.
        QVERIFY(c.exec("DROP TABLE perakendetahsilat"));
        QCOMPARE(update(&c), 1);
        QCOMPARE(failedCount(), 1);
        const QString line = QString::fromUtf8(failures());
        QVERIFY2(line.startsWith(QStringLiteral("541|perakendetahsilat|KASANO|")), qPrintable(line));
        QVERIFY(line.size() > QStringLiteral("541|perakendetahsilat|KASANO|").size());
    }

    // The message of a run that a database error ended is one line, as the firm's grid row shows
    // it: PostgreSQL's own lines (the statement, the caret under it) join it with single spaces.
    void endedRunMessageIsOneLine()
    {
        auto update = resolve<VELTDBUpdate_updatedatabase_t>("VELTDBUpdate_updatedatabase");
        auto error = resolve<VELTDBUpdate_ver_metin_t>("VELTDBUpdate_ver_hata");
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QString message;
        QVERIFY2(dbupdate::runBaseScript(c, nullptr, &message), qPrintable(message));
        // The mark of the account-1 repair cannot be written: the run ends there.
        QVERIFY2(c.exec("ALTER TABLE ayar DROP COLUMN DEGISIMTARIHSAAT"), qPrintable(c.lastError()));
        QCOMPARE(update(&c), -1);
        const QString text = QString::fromUtf8(error());
        QVERIFY2(text.contains(QStringLiteral("DEGISIMTARIHSAAT"), Qt::CaseInsensitive), qPrintable(text));
        QVERIFY2(!text.contains(u'\n') && !text.contains(u'\r') && !text.contains(QStringLiteral("  ")), qPrintable(text));
        QCOMPARE(text, text.trimmed());
    }

    // The removed movements of vanished invoices are counted in the run's report.
    void removedMovementsAreReadable()
    {
        auto update = resolve<VELTDBUpdate_updatedatabase_t>("VELTDBUpdate_updatedatabase");
        auto removed = resolve<VELTDBUpdate_ver_sayi_t>("VELTDBUpdate_ver_silinen");
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QString message;
        QVERIFY2(dbupdate::runBaseScript(c, nullptr, &message), qPrintable(message));
        QVERIFY(c.exec("INSERT INTO carihareket (TIP, BORC) VALUES ('F2', 5)"));
        QCOMPARE(update(&c), 0);
        QCOMPARE(removed(), 1);
        QCOMPARE(c.scalar("SELECT COUNT(*) FROM iptal_carihareket").toInt(), 1);
        QCOMPARE(update(&c), 0);
        QCOMPARE(removed(), 0);
    }

    void mobileSyncHostSetting()
    {
        auto setHost = resolve<VELTDBUpdate_ayar_wssunucu_t>("VELTDBUpdate_ayar_wssunucu");
        auto update = resolve<VELTDBUpdate_updatedatabase_t>("VELTDBUpdate_updatedatabase");
        QCOMPARE(setHost("x'; DROP TABLE terminal; --"), -1);
        QCOMPARE(setHost("sync.firma.com.tr"), 0);
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QString message;
        QVERIFY2(dbupdate::createFirmSchema(c, &message), qPrintable(message));
        QVERIFY(c.exec("INSERT INTO terminal (KOD) VALUES ('T1')"));
        QVERIFY(c.exec("UPDATE terminal SET WSURL = NULL"));
        QCOMPARE(update(&c), 0);
        QCOMPARE(c.scalar("SELECT WSURL FROM terminal").toString(),
                 QStringLiteral("http://sync.firma.com.tr:5663/veltmobilsync/service.asmx"));
        QCOMPARE(setHost("localhost"), 0);
    }

    // The one line that later modules' tests use for a firm database; a second call adds nothing.
    void firmDatabaseInOneLine()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        QString message;
        QVERIFY2(dbupdate::createFirmSchema(tdb->connection(), &message), qPrintable(message));
        QCOMPARE(tdb->connection().scalar("SELECT COUNT(*) FROM bankatanim").toInt(), 27);
        QVERIFY(tdb->connection().columnExists("terminal", "WSURL"));
    }
};

QTEST_GUILESS_MAIN(TestVeltDbUpdate)
#include "tst_velt_db_update.moc"
