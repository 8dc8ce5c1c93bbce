// The new-database window on the run's engine: connection and existence per firm, creation of
// a missing database with the base schema only, an existing one left untouched, and names the
// engines take or refuse.
#include "firm_replies.h"
#include "mainfrm.h"

#include "db/connection.h"
#include "db/connection_text.h"
#include "frame/firma_tablosu.h"
#include "frame/eklenti_tanimi.h"
#include "grid/grid_view.h"
#include "testsupport/test_database.h"

#include <QAbstractItemModel>
#include <QTest>
#include <QUuid>

using namespace srvtest;

namespace {

QString unique(const QString& prefix) { return prefix + QUuid::createUuid().toString(QUuid::Id128).left(10); }

int tableCount(db::Connection& c)
{
    return c.scalar(c.engine() == db::Engine::Sqlite
                        ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")
                        : QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = 'public'"))
        .toInt();
}

// The CONN and DURUM cells of every row as the grid shows them.
QStringList states(newdb::Tmainfrm& w)
{
    QStringList out;
    QAbstractItemModel* m = w.DBGrid1->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, 5).data().toString() + u'/' + m->index(r, 6).data().toString();
    return out;
}

} // namespace

class TstSrvextNewdb : public QObject {
    Q_OBJECT
    QStringList created_; // connection texts to drop at the end

    void fill(newdb::Tmainfrm& w)
    {
        srvframe::firmalariDoldur(w.firmalar, srvframe::komut(QStringLiteral("FIRMALISTESIVER")));
        w.tabloyuGoster();
    }

private slots:
    void init() { resetSeam(); }
    void cleanupTestCase()
    {
        for (const QString& t : created_)
            db::Connection::dropDatabase(t);
    }

    void checkCreateAndRefuse()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        QVERIFY(tdb->connection().exec(QStringLiteral("CREATE TABLE isaret (ID integer)")));
        QVERIFY(tdb->connection().exec(QStringLiteral("INSERT INTO isaret (ID) VALUES (7)")));
        const QString existing = tdb->connection().databaseName();
        const QString missing = unique(QStringLiteral("yeni_"));
        created_ << tdb->connectionTextFor(missing);
        TestFirm unreachable = firmOn(tdb->connectionText(), QStringLiteral("yok"));
        unreachable.server = tdb->engine() == db::Engine::Sqlite ? QStringLiteral("sqlite:/var/empty/velt-yok")
                                                                  : QStringLiteral("127.0.0.1:1");
        serveFirms({firmOn(tdb->connectionText(), existing, QStringLiteral("Var Olan")),
                    firmOn(tdb->connectionText(), missing, QStringLiteral("Yeni")), unreachable});

        newdb::Tmainfrm w;
        fill(w);
        w.db_kontrol();
        QCOMPARE(states(w), (QStringList{QStringLiteral("Başarılı/Var"), QStringLiteral("Başarılı/Yok"),
                                         QStringLiteral("Başarısız/Yok")}));
        screenshot(&w, QStringLiteral("newdb_mainfrm"));

        w.DBGrid1->setCurrentSourceRow(1);
        w.findChild<QAction*>(QStringLiteral("Olustur"))->trigger();
        QCOMPARE(shown(QStringLiteral("bilgi")), QStringList{QStringLiteral("VeriTabanı Oluşturuldu.")});
        {
            db::Connection made;
            QVERIFY2(made.open(tdb->connectionTextFor(missing)), qPrintable(made.lastError()));
            QCOMPARE(tableCount(made), 59); // the base tables only: the update adds its own later
            for (const auto& [table, rows] : {std::pair{"depotanim", 1}, {"chtanim", 1}, {"portfoytanim", 2}, {"bankatanim", 27}})
                QCOMPARE(made.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)).toInt(), rows);
        }
        w.findChild<QAction*>(QStringLiteral("Kontrol"))->trigger();
        QCOMPARE(states(w).at(1), QStringLiteral("Başarılı/Var"));

        resetSeam();
        w.DBGrid1->setCurrentSourceRow(0);
        w.findChild<QAction*>(QStringLiteral("Olustur"))->trigger();
        const QStringList refused = shown(QStringLiteral("hata"));
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused.first().startsWith(QStringLiteral("Veritabanı Oluşturulamadı.(Hata:")), qPrintable(refused.first()));
        QCOMPARE(tdb->connection().scalar(QStringLiteral("SELECT COUNT(*) FROM isaret")).toInt(), 1);
        QCOMPARE(tableCount(tdb->connection()), 1);
    }

    // PostgreSQL creates exactly the name, quoted; SQLite takes only a file name in its folder.
    void namesFromTheService()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        const bool sqlite = tdb->engine() == db::Engine::Sqlite;
        const QString name = sqlite ? QStringLiteral("../kacak") : unique(QStringLiteral("Ad]\"; DROP "));
        if (!sqlite)
            created_ << tdb->connectionTextFor(name);
        serveFirms({firmOn(tdb->connectionText(), name)});
        newdb::Tmainfrm w;
        fill(w);
        w.dbcreate(w.firmalar.text(QStringLiteral("DBSERVER")), w.firmalar.text(QStringLiteral("DBUSER")),
                   w.firmalar.text(QStringLiteral("DBNAME")), w.firmalar.text(QStringLiteral("DBPASS")));
        if (sqlite) {
            QCOMPARE(shown(QStringLiteral("bilgi")), QStringList{});
            QCOMPARE(shown(QStringLiteral("hata")).size(), 1);
            QVERIFY(shown(QStringLiteral("hata")).first().startsWith(QStringLiteral("Veritabanı Oluşturulamadı.(Hata:")));
        } else {
            QCOMPARE(shown(QStringLiteral("bilgi")), QStringList{QStringLiteral("VeriTabanı Oluşturuldu.")});
            QVERIFY(db::Connection::databaseExists(tdb->connectionTextFor(name)));
        }
    }
};

QTEST_MAIN(TstSrvextNewdb)
#include "tst_srvext_newdb.moc"
