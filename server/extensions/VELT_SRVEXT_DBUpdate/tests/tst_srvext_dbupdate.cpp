// The schema-update window on the run's engine: a firm database with the base schema brought up
// to date after an unreachable one, the library's counts in its row, no tick no message, the
// library gone after the window; and the start without a usable library.
#include "firm_replies.h"
#include "mainfrm.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_schema.h"
#include "frame/eklenti_tanimi.h"
#include "frame/firma_tablosu.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "testsupport/disk_full.h"
#include "testsupport/test_database.h"
#include "ui/dialog_seam.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <dlfcn.h>

using namespace srvtest;
using dbupdateext::DbUpdateKutuphanesi;

namespace {

bool loaded(const QString& path)
{
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

QStringList aciklamalar(const dbupdateext::Tmainfrm& w)
{
    QStringList out;
    for (int r = 0; r < w.firmalar.recordCount(); ++r)
        out << w.firmalar.valueAt(r, w.firmalar.fieldIndex(QStringLiteral("ACIKLAMA"))).toString();
    return out;
}

// Whether every role may connect to the database (PostgreSQL's right of PUBLIC), as applied.
int publicConnects(db::Connection& c, const QString& database)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database d, aclexplode(COALESCE(d.datacl, "
                                   "acldefault('d', d.datdba))) a WHERE d.datname = ? AND a.grantee = 0 "
                                   "AND a.privilege_type = 'CONNECT'"),
                    {database})
        .toInt();
}

// The window over the served firms, its first row ticked and updated; null when the library
// does not load.
std::unique_ptr<dbupdateext::Tmainfrm> updateFirstFirm()
{
    auto library = std::make_unique<DbUpdateKutuphanesi>();
    if (!library->yukle())
        return nullptr;
    auto w = std::make_unique<dbupdateext::Tmainfrm>(std::move(library));
    srvframe::firmalariDoldur(w->firmalar, srvframe::komut(QStringLiteral("FIRMALISTESIVER")));
    w->tabloyuGoster();
    w->model->setTicked(0, true);
    w->btn_guncelle->click();
    return w;
}

TestFirm unreachableOn(const db::Engine engine, TestFirm firm)
{
    firm.server = engine == db::Engine::Sqlite ? QStringLiteral("sqlite:/var/empty/velt-yok") : QStringLiteral("127.0.0.1:1");
    return firm;
}

} // namespace

class TstSrvextDbupdate : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        resetSeam();
        DbUpdateKutuphanesi::setYol(QStringLiteral(VELT_DB_UPDATE_PATH));
    }

    void updateTickedFirms()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        QString error;
        QVERIFY2(dbupdate::createBaseSchema(tdb->connection(), &error), qPrintable(error));
        const QString database = tdb->connection().databaseName();
        serveFirms({unreachableOn(tdb->engine(), firmOn(tdb->connectionText(), database, QStringLiteral("Uzak"))),
                    firmOn(tdb->connectionText(), database, QStringLiteral("Yerel")),
                    firmOn(tdb->connectionText(), database, QStringLiteral("Seçilmeyen"))});

        auto library = std::make_unique<DbUpdateKutuphanesi>();
        QVERIFY(library->yukle());
        auto* w = new dbupdateext::Tmainfrm(std::move(library));
        srvframe::firmalariDoldur(w->firmalar, srvframe::komut(QStringLiteral("FIRMALISTESIVER")));
        w->tabloyuGoster();
        QCOMPARE(w->lbl_surum->text(), QStringLiteral("VELT_DB_Update.dll Belirtilen Veritabanı Sürümü :171231"));

        w->btn_guncelle->click(); // nothing ticked
        QVERIFY(ui::DialogSeam::instance().shown().isEmpty());
        QCOMPARE(aciklamalar(*w), (QStringList{{}, {}, {}}));

        w->model->setTicked(0, true);
        w->model->setTicked(1, true);
        w->btn_guncelle->click();
        const DbUpdateKutuphanesi& counts = w->kutuphane(); // its counts of the last run
        QVERIFY(counts.degistirilen() > 0); // the base schema lacks what the update adds
        QString done = QStringLiteral("Tamamlandı, ") + QString::number(counts.kontroledilen())
                       + QStringLiteral(" şema kontrol edildi, ") + QString::number(counts.degistirilen())
                       + QStringLiteral(" düzenleme yapıldı");
        if (tdb->engine() == db::Engine::Postgres) // a new test database is open to every role
            done += QStringLiteral(", diğer kullanıcılara kapatıldı");
        QCOMPARE(aciklamalar(*w), (QStringList{QStringLiteral("Bağlantı Kurulamadı"), done, {}}));
        QCOMPARE(shown(QStringLiteral("bilgi")), QStringList{QStringLiteral("Güncelleme Tamamlandı")});
        // Why the first firm could not be reached is its row's tooltip (the engine's own text).
        const QString why = w->satirIpucu(0);
        if (tdb->engine() == db::Engine::Sqlite)
            QCOMPARE(why, QStringLiteral("Veritabanı klasörü bulunamadı: /var/empty/velt-yok"));
        else
            QVERIFY2(why.contains(QStringLiteral("127.0.0.1")), qPrintable(why));
        QVERIFY(w->satirIpucu(1).isEmpty());
        QVERIFY(w->DBGrid1->isEnabled() && w->btn_guncelle->isEnabled());
        QVERIFY(tdb->connection().scalar(QStringLiteral("SELECT COUNT(*) FROM depotanim")).toInt() == 1); // data kept
        if (tdb->engine() == db::Engine::Postgres) {
            // A firm database made while every role could connect to it is closed to them now.
            QCOMPARE(publicConnects(tdb->connection(), database), 0);
        }
        screenshot(w, QStringLiteral("dbupdate_mainfrm"));

        QVERIFY(loaded(QStringLiteral(VELT_DB_UPDATE_PATH)));
        delete w;
        QVERIFY(!loaded(QStringLiteral(VELT_DB_UPDATE_PATH)));
    }

    // An update that runs out of disk half-way does not read as done: its row names the failure,
    // and the next run with room finishes the schema.
    void fullDiskUpdateNotDone()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        if (tdb->engine() != db::Engine::Sqlite)
            QSKIP("the database server writes the schema, and its disk cannot be filled from here");
        QString error;
        QVERIFY2(dbupdate::createBaseSchema(tdb->connection(), &error), qPrintable(error));
        serveFirms({firmOn(tdb->connectionText(), tdb->connection().databaseName(), QStringLiteral("Dolu Disk"))});
        std::unique_ptr<dbupdateext::Tmainfrm> w;
        {
            testsupport::FileSizeLimit full(64 * 1024);
            QVERIFY(full.active());
            w = updateFirstFirm();
        }
        QVERIFY(w);
        const QString row = aciklamalar(*w).value(0);
        QVERIFY2(row.startsWith(QStringLiteral("Güncelleme Hatası (ERR:")) || row.endsWith(QStringLiteral("adım uygulanamadı")),
                 qPrintable(row));
        QVERIFY(dbupdate::firmSchemaOutdated(tdb->connection()));
        w.reset();

        resetSeam();
        w = updateFirstFirm();
        QVERIFY(w);
        QVERIFY2(aciklamalar(*w).value(0).startsWith(QStringLiteral("Tamamlandı, ")), qPrintable(aciklamalar(*w).value(0)));
        QVERIFY(!aciklamalar(*w).value(0).contains(QStringLiteral("uygulanamadı")));
        QVERIFY(!dbupdate::firmSchemaOutdated(tdb->connection()));
    }

    // A firm database every role may connect to, as older ones were made: the update closes it
    // to all but the card's user when that user may (the owner), and says so in the row; a
    // card's user that may not leaves it open, and the row counts it among the refused steps
    // with the statement its owner must run, in the tooltip.
    void openDatabaseClosedOrReported_data()
    {
        QTest::addColumn<bool>("owner");
        QTest::addColumn<int>("publicAfter");
        QTest::newRow("card's user owns the database") << true << 0;
        QTest::newRow("card's user is only allowed in") << false << 1;
    }
    void openDatabaseClosedOrReported()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        if (tdb->engine() != db::Engine::Postgres)
            QSKIP("SQLite files have no roles to close them to");
        db::Connection& admin = tdb->connection();
        QString error;
        QVERIFY2(dbupdate::createBaseSchema(admin, &error), qPrintable(error));
        const QString database = admin.databaseName();
        { // up to date, then open to every role again as a database made before the closing
            DbUpdateKutuphanesi first;
            QVERIFY(first.yukle());
            QVERIFY(first.updatedatabase(&admin) >= 0);
            first.bosalt();
        }
        QVERIFY(admin.exec(QStringLiteral("GRANT CONNECT, TEMPORARY ON DATABASE %1 TO PUBLIC").arg(database)));
        QCOMPARE(publicConnects(admin, database), 1);
        QFETCH(bool, owner);
        db::ConnectionText card = db::ConnectionText::parse(tdb->connectionText());
        const QString role = QStringLiteral("kart_") + database.right(8).toLower();
        if (!owner) { // a login role that reaches the tables through grants, as one made by hand
            QVERIFY(admin.exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'kart;pw'").arg(role)));
            QVERIFY(admin.exec(QStringLiteral("GRANT ALL ON ALL TABLES IN SCHEMA public TO %1").arg(role)));
            card.setValue(QStringLiteral("User ID"), role);
            card.setValue(QStringLiteral("Password"), QStringLiteral("kart;pw"));
        }
        serveFirms({firmOn(card.toString(), database)});
        const std::unique_ptr<dbupdateext::Tmainfrm> updated = updateFirstFirm();
        QVERIFY(updated);
        dbupdateext::Tmainfrm& w = *updated;
        const QString row = aciklamalar(w).value(0);
        const QString leftOpen = QStringLiteral("Veritabanı tüm kullanıcıların bağlantısına açık kaldı (kartın kullanıcısı "
                                                "veritabanının sahibi ya da yöneticisi değil); veritabanının sahibi: REVOKE "
                                                "CONNECT, TEMPORARY ON DATABASE %1 FROM PUBLIC")
                                     .arg(db::quoteIdentifier(database));
        if (owner) {
            QVERIFY2(row.endsWith(QStringLiteral(" düzenleme yapıldı, diğer kullanıcılara kapatıldı")),
                     qPrintable(row));
            QVERIFY(!w.satirIpucu(0).contains(leftOpen));
        } else {
            QVERIFY2(row.endsWith(QStringLiteral(" adım uygulanamadı")), qPrintable(row));
            QVERIFY2(w.satirIpucu(0).contains(QStringLiteral("0|||") + leftOpen), qPrintable(w.satirIpucu(0)));
        }
        QFETCH(int, publicAfter);
        QCOMPARE(publicConnects(admin, database), publicAfter);
        if (!owner) {
            admin.exec(QStringLiteral("DROP OWNED BY %1").arg(role));
            admin.exec(QStringLiteral("DROP ROLE %1").arg(role));
        }
    }

    // A card that names an empty database (not made by the new-database window yet): its row
    // says it is no firm database and nothing was changed, and no table was made in it.
    void emptyDatabaseNotUpdated()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        serveFirms({firmOn(tdb->connectionText(), tdb->connection().databaseName(), QStringLiteral("Boş"))});
        const std::unique_ptr<dbupdateext::Tmainfrm> w = updateFirstFirm();
        QVERIFY(w);
        QCOMPARE(aciklamalar(*w).value(0), QStringLiteral("Güncelleme Hatası (ERR:Veritabanı bir firma veritabanı değil "
                                                          "(chtanim tablosu yok); hiçbir değişiklik yapılmadı)"));
        QCOMPARE(shown(QStringLiteral("bilgi")), QStringList{QStringLiteral("Güncelleme Tamamlandı")});
        QVERIFY(!tdb->connection().tableExists(QStringLiteral("log")));
        QVERIFY(!tdb->connection().tableExists(QStringLiteral("iptal_carihareket")));
    }

    // Steps the database refuses: the row says how many, its tooltip lists them.
    void refusedSteps()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        QString error;
        QVERIFY2(dbupdate::createBaseSchema(tdb->connection(), &error), qPrintable(error));
        QVERIFY(tdb->connection().exec(QStringLiteral("DROP TABLE perakendetahsilat"))); // expected, cannot be altered
        serveFirms({firmOn(tdb->connectionText(), tdb->connection().databaseName())});
        const std::unique_ptr<dbupdateext::Tmainfrm> updated = updateFirstFirm();
        QVERIFY(updated);
        dbupdateext::Tmainfrm& w = *updated;
        const int refused = w.kutuphane().hatalisayisi();
        QVERIFY(refused >= 1);
        const QString row = aciklamalar(w).value(0);
        QVERIFY2(row.startsWith(QStringLiteral("Tamamlandı, ")) && row.contains(QStringLiteral(" düzenleme yapıldı, "))
                     && row.endsWith(QStringLiteral(", ") + QString::number(refused) + QStringLiteral(" adım uygulanamadı")),
                 qPrintable(row));
        QCOMPARE(w.satirIpucu(0), w.kutuphane().hatalar());
        QVERIFY2(w.satirIpucu(0).contains(QStringLiteral("|perakendetahsilat|KASANO|")), qPrintable(w.satirIpucu(0)));
    }

    // Invoice movements whose invoice is gone change the accounts' balances when the update
    // removes them: the row names how many and where their copies are; a second run removes
    // nothing and says nothing of it.
    void removedMovementsNamed()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QString error;
        QVERIFY2(dbupdate::createBaseSchema(c, &error), qPrintable(error));
        const qint64 orphan = c.insert(QStringLiteral("carihareket"), {"CHID", "TIP", "BORC", "ACIKLAMA"},
                                       {1, "F1", 1234.5, QStringLiteral("Silinmiş fatura: Çağrı Işık")});
        const qint64 kept = c.insert(QStringLiteral("carihareket"), {"CHID", "TIP", "BORC"}, {1, "N2", 12.5});
        QVERIFY(orphan > 0 && kept > 0);
        serveFirms({firmOn(tdb->connectionText(), c.databaseName())});
        const QString removed = QStringLiteral("1 faturasız cari hareket iptal_carihareket'e taşındı");

        std::unique_ptr<dbupdateext::Tmainfrm> w = updateFirstFirm();
        QVERIFY(w);
        QCOMPARE(w->kutuphane().silinen(), 1);
        const QString row = aciklamalar(*w).value(0);
        QVERIFY2(row.startsWith(QStringLiteral("Tamamlandı, ")) && row.contains(QStringLiteral(", ") + removed), qPrintable(row));
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM carihareket WHERE ID = ?"), {orphan}).toInt(), 0);
        QCOMPARE(c.scalar(QStringLiteral("SELECT BORC FROM iptal_carihareket WHERE ID = ?"), {orphan}).toDouble(), 1234.5);
        QCOMPARE(c.scalar(QStringLiteral("SELECT ACIKLAMA FROM iptal_carihareket WHERE ID = ?"), {orphan}).toString(),
                 QStringLiteral("Silinmiş fatura: Çağrı Işık"));
        QCOMPARE(c.scalar(QStringLiteral("SELECT BORC FROM carihareket WHERE ID = ?"), {kept}).toDouble(), 12.5);
        screenshot(w.get(), QStringLiteral("dbupdate_silinen"));
        QCOMPARE(gorunmeyenler(*w), QStringList{}); // the outcome was cut at the window's edge
        w.reset();

        w = updateFirstFirm();
        QVERIFY(w);
        QVERIFY2(!aciklamalar(*w).value(0).contains(QStringLiteral("taşındı")), qPrintable(aciklamalar(*w).value(0)));
    }

    // A library that cannot be loaded or lacks the exports: the plain box and no window, the
    // firm list not even asked for.
    void startWithoutLibrary_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << QStringLiteral("/var/empty/yok/VELT_DB_Update.so");
        QTest::newRow("not a library") << QStringLiteral(VELT_NOT_A_LIBRARY);
        QTest::newRow("other exports") << QStringLiteral(VELT_OTHER_LIBRARY);
    }
    void startWithoutLibrary()
    {
        QFETCH(QString, path);
        serveFirms({});
        DbUpdateKutuphanesi::setYol(path);
        dbupdateext::eklenti_calistir();
        QCOMPARE(shown(QStringLiteral("mesaj")), QStringList{QStringLiteral("VELT_DB_Update.dll Kütüphanesi Bulunamadı")});
        QVERIFY(receivedCommands().isEmpty());
    }

    // A channel code instead of the firm list: no window, and the library is not kept loaded.
    void startWithServiceStopped()
    {
        serveFirms({});
        srvframe::ayarKomutFunc(nullptr); // "W1" for every command
        dbupdateext::eklenti_calistir();
        QCOMPARE(shown(QStringLiteral("hata")), QStringList{QStringLiteral("Servise Ulaşılamıyor")});
        QVERIFY(!loaded(QStringLiteral(VELT_DB_UPDATE_PATH)));
    }
};

QTEST_MAIN(TstSrvextDbupdate)
#include "tst_srvext_dbupdate.moc"
