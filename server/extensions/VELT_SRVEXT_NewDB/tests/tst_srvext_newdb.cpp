// The new-database window on the run's engine: connection and existence per firm, creation of
// a missing database with the current schema (an account card saves in it at once), an existing
// one left untouched, and names the engines take or refuse.
#include "firm_replies.h"
#include "firm_role.h"
#include "mainfrm.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "db/connection_text.h"
#include "frame/firma_tablosu.h"
#include "frame/kutuphaneler.h"
#include "frame/eklenti_tanimi.h"
#include "grid/grid_view.h"
#include "testsupport/disk_full.h"
#include "testsupport/test_database.h"

#include "accounts/account_card.h"
#include "dbupdate/firm_schema.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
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

// The first line of each text: on PostgreSQL the creation's box goes on with the new role.
QStringList headlines(const QStringList& texts)
{
    QStringList out;
    for (const QString& t : texts)
        out << t.section(u'\n', 0, 0);
    return out;
}

// The client's account card, saved in the new database as a clerk types it, read back.
void savesAnAccountCard(db::Connection& c)
{
    QVERIFY(!dbupdate::firmSchemaOutdated(c));
    accounts::AccountCard card(c);
    card.yeniKart();
    card.setDeger(QStringLiteral("CHKOD"), QStringLiteral("120.01"));
    card.setDeger(QStringLiteral("CHUNVAN"), QStringLiteral("çay ocağı ltd."));
    card.setDeger(QStringLiteral("BARKOD"), QStringLiteral("8690001"));
    QVERIFY2(card.kaydet(QStringLiteral("yonetici")), qPrintable(card.hata()));
    QCOMPARE(c.scalar(QStringLiteral("SELECT CHUNVAN FROM chtanim WHERE CHKOD = ?"), {QStringLiteral("120.01")}).toString(),
             QStringLiteral("çay ocağı ltd."));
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
            newdb::dropOwnedDatabase(t); // and the role of the same name on PostgreSQL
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
        QCOMPARE(headlines(shown(QStringLiteral("bilgi"))), QStringList{QStringLiteral("VeriTabanı Oluşturuldu.")});
        {
            db::Connection made;
            QVERIFY2(made.open(tdb->connectionTextFor(missing)), qPrintable(made.lastError()));
            QCOMPARE(tableCount(made), 66); // the 59 base tables and the 7 that only the update makes
            QCOMPARE(states(w).at(1), QStringLiteral("Başarılı/Var")); // the row is checked again at once
            QCOMPARE(w.lbl_sonuc->text(), missing + QStringLiteral(": VeriTabanı Oluşturuldu."));
            for (const auto& [table, rows] : {std::pair{"depotanim", 1}, {"chtanim", 1}, {"portfoytanim", 2}, {"bankatanim", 27}})
                QCOMPARE(made.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)).toInt(), rows);
            savesAnAccountCard(made);
        }
        w.findChild<QAction*>(QStringLiteral("Kontrol"))->trigger();
        QCOMPARE(states(w).at(1), QStringLiteral("Başarılı/Var"));

        resetSeam();
        w.DBGrid1->setCurrentSourceRow(0);
        w.findChild<QAction*>(QStringLiteral("Olustur"))->trigger();
        const QStringList refused = shown(QStringLiteral("hata"));
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused.first().startsWith(QStringLiteral("Veritabanı Oluşturulamadı.(Hata:")), qPrintable(refused.first()));
        QCOMPARE(w.lbl_sonuc->text(), existing + QStringLiteral(": ") + refused.first()); // the database's own message
        QVERIFY(refused.first().size() > QStringLiteral("Veritabanı Oluşturulamadı.(Hata:)").size());
        QCOMPARE(tdb->connection().scalar(QStringLiteral("SELECT COUNT(*) FROM isaret")).toInt(), 1);
        QCOMPARE(tableCount(tdb->connection()), 1);

        // A SQLite folder that is not there: the message names it and the step that makes it.
        if (tdb->engine() == db::Engine::Sqlite) {
            resetSeam();
            w.DBGrid1->setCurrentSourceRow(2);
            w.findChild<QAction*>(QStringLiteral("Olustur"))->trigger();
            const QStringList noFolder = shown(QStringLiteral("hata"));
            QCOMPARE(noFolder.size(), 1);
            QVERIFY2(noFolder.first().contains(QStringLiteral("Klasör yok: /var/empty/velt-yok. Klasörü oluşturun")),
                     qPrintable(noFolder.first()));
            QVERIFY(!QFileInfo::exists(QStringLiteral("/var/empty/velt-yok")));
        }
    }

    // Every column's caption shown whole, on a desktop whose font is larger too: "Bağlantı" and
    // "DB Var/Yok" were cut at a fixed 80 pixels.
    void captionsShownWhole()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        serveFirms({firmOn(tdb->connectionText(), tdb->connection().databaseName(), QStringLiteral("Var Olan"))});
        const QFont before = QApplication::font();
        QFont larger = before;
        larger.setPointSize(before.pointSize() + 3);
        QApplication::setFont(larger);
        {
            newdb::Tmainfrm w;
            fill(w);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            const QHeaderView* header = w.DBGrid1->horizontalHeader();
            QStringList cut;
            for (int c = 0; c < header->count(); ++c)
                if (!header->isSectionHidden(c) && header->sectionSize(c) < header->sectionSizeHint(c))
                    cut << w.DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
            w.DBGrid1->horizontalScrollBar()->setValue(w.DBGrid1->horizontalScrollBar()->maximum());
            screenshot(&w, QStringLiteral("newdb_buyuk_yazi"));
            QApplication::setFont(before);
            QCOMPARE(cut.join(u','), QString());
        }
        QApplication::setFont(before);
    }

    // Every text whole without scrolling: a long SQLite folder was cut in its middle, and
    // "Bağlantı" and "DB Var/Yok" lay beyond the window's edge.
    void everyTextWholeInView()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        TestFirm far = firmOn(tdb->connectionText(), QStringLiteral("muhasebe_2026"), QStringLiteral("Çağrı Işık Gıda"));
        far.server = QStringLiteral("sqlite:/srv/velt/Kurulumlar/Demo Ticaret Anonim Şirketi Merkez Şube Bilgisayarı/"
                                    "Muhasebe Bölümü Ortak Klasörü/firmalar/2026 çalışma yılı");
        serveFirms({firmOn(tdb->connectionText(), tdb->connection().databaseName(), QStringLiteral("Var Olan")), far});
        newdb::Tmainfrm w;
        fill(w);
        w.db_kontrol();
        QCOMPARE(states(w), (QStringList{QStringLiteral("Başarılı/Var"), QStringLiteral("Başarısız/Yok")}));
        const QStringList notWhole = gorunmeyenler(w);
        screenshot(&w, QStringLiteral("newdb_uzun_klasor"));
        QCOMPARE(notWhole, QStringList{});
    }

    // On PostgreSQL a superuser on the card makes each firm database with a role of its own: the
    // role owns it, connects to it alone and replaces the superuser on the card; the row shows
    // "Var" at once, and a second try is refused with the server's message under the grid.
    void ownRoleOnPostgres()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        if (tdb->engine() != db::Engine::Postgres)
            QSKIP("roles are PostgreSQL's");
        const QString first = unique(QStringLiteral("rol_a_"));
        const QString second = unique(QStringLiteral("rol_b_"));
        created_ << tdb->connectionTextFor(first) << tdb->connectionTextFor(second);
        serveFirms({firmOn(tdb->connectionText(), first, QStringLiteral("Birinci")),
                    firmOn(tdb->connectionText(), second, QStringLiteral("İkinci"))});
        const QString superuser = servedFirms().at(0).user;
        newdb::Tmainfrm w;
        fill(w);
        w.db_kontrol();
        for (int row : {0, 1}) {
            resetSeam();
            w.DBGrid1->setCurrentSourceRow(row);
            w.findChild<QAction*>(QStringLiteral("Olustur"))->trigger();
            const QStringList info = shown(QStringLiteral("bilgi"));
            QCOMPARE(info.size(), 1);
            const TestFirm card = servedFirms().at(row);
            QCOMPARE(card.user, row == 0 ? first : second);
            QCOMPARE(card.password.size(), 24);
            QVERIFY2(info.first().startsWith(QStringLiteral("VeriTabanı Oluşturuldu.")), qPrintable(info.first()));
            QVERIFY(info.first().contains(QStringLiteral("Kullanıcı: ") + card.user));
            QVERIFY(info.first().contains(QStringLiteral("Parola: ") + card.password));
            QVERIFY(info.first().contains(QStringLiteral("firma kartına kaydedildi")));
            QVERIFY(info.first().endsWith(QStringLiteral("host sameuser +velt_firmalar 0.0.0.0/0 scram-sha-256\n"
                                                         "host sameuser +velt_firmalar ::/0 scram-sha-256\n"
                                                         "host all +velt_firmalar 0.0.0.0/0 reject\n"
                                                         "host all +velt_firmalar ::/0 reject")));
            QCOMPARE(states(w).at(row), QStringLiteral("Başarılı/Var"));
        }
        screenshot(&w, QStringLiteral("newdb_rol"));
        const TestFirm a = servedFirms().at(0);
        const TestFirm b = servedFirms().at(1);
        QCOMPARE(tdb->connection().scalar(QStringLiteral("SELECT pg_get_userbyid(datdba) FROM pg_database WHERE datname = ?"),
                                          {first}).toString(), first);
        QCOMPARE(tdb->connection().scalar(QStringLiteral("SELECT COUNT(*) FROM pg_roles WHERE rolname = ? AND NOT rolsuper "
                                                         "AND NOT rolcreatedb AND NOT rolcreaterole"), {first}).toInt(), 1);
        QCOMPARE(tdb->connection().scalar(QStringLiteral("SELECT COUNT(*) FROM pg_auth_members m JOIN pg_roles g ON g.oid = m.roleid "
                                                         "JOIN pg_roles r ON r.oid = m.member WHERE g.rolname = ? AND r.rolname = ?"),
                                          {QString::fromLatin1(newdb::kFirmGroup), first}).toInt(), 1);
        const QString asRole = srvframe::baglantimetniolustur(a.server, a.user, a.password, a.database);
        {
            // The client, logged in with the card's user, saves a record in its own firm database.
            db::Connection client;
            QVERIFY2(client.open(asRole), qPrintable(client.lastError()));
            savesAnAccountCard(client);
            QVERIFY(!client.scalar(QStringLiteral("SELECT rolsuper FROM pg_roles WHERE rolname = current_user")).toBool());
            db::Transaction save(client);
            QVERIFY2(client.exec(QStringLiteral("INSERT INTO depotanim (DEPOKOD, DEPOISIM) VALUES (?, ?)"),
                                 {QStringLiteral("D2"), QStringLiteral("Şube Deposu")}), qPrintable(client.lastError()));
            QVERIFY(save.commit());
            QCOMPARE(client.scalar(QStringLiteral("SELECT COUNT(*) FROM depotanim")).toInt(), 2);
        }
        db::Connection intoSecond;
        QVERIFY(!intoSecond.open(srvframe::baglantimetniolustur(a.server, a.user, a.password, b.database)));
        QVERIFY2(intoSecond.lastError().contains(QStringLiteral("permission denied"), Qt::CaseInsensitive),
                 qPrintable(intoSecond.lastError()));
        db::Connection intoMaintenance; // nor the server's own database
        QVERIFY(!intoMaintenance.open(srvframe::baglantimetniolustur(a.server, a.user, a.password, QStringLiteral("postgres"))));
        QVERIFY2(intoMaintenance.lastError().contains(QStringLiteral("permission denied"), Qt::CaseInsensitive),
                 qPrintable(intoMaintenance.lastError()));
        db::Connection asServer; // the card's superuser still reaches both
        QVERIFY(asServer.open(tdb->connectionTextFor(QStringLiteral("postgres"))));

        // Again on the first firm, now with its role on the card: refused, nothing touched.
        resetSeam();
        w.DBGrid1->setCurrentSourceRow(0);
        w.findChild<QAction*>(QStringLiteral("Olustur"))->trigger();
        QCOMPARE(shown(QStringLiteral("hata")).size(), 1);
        QVERIFY(w.lbl_sonuc->text().contains(QStringLiteral("Veritabanı Oluşturulamadı.(Hata:")));
        QVERIFY(w.lbl_sonuc->text().size() > QStringLiteral("Veritabanı Oluşturulamadı.(Hata:)").size() + first.size() + 2);
        QCOMPARE(servedFirms().at(0).password, a.password);
        db::Connection still;
        QVERIFY2(still.open(asRole), qPrintable(still.lastError()));
        QCOMPARE(still.scalar(QStringLiteral("SELECT COUNT(*) FROM depotanim")).toInt(), 2);
        QVERIFY(superuser != a.user);
    }

    // A creation that fails half-way (the disk full under the new database's schema) leaves no
    // database behind: it stayed listed "Var" with half its tables, and every new try met it.
    void failedCreationLeavesNoDatabase()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        if (tdb->engine() != db::Engine::Sqlite)
            QSKIP("the database server's disk cannot be filled from here; the own-role creation drops its database too");
        const QString name = unique(QStringLiteral("yarım_"));
        created_ << tdb->connectionTextFor(name);
        serveFirms({firmOn(tdb->connectionText(), name, QStringLiteral("Şişe Çay'cı"))});
        newdb::Tmainfrm w;
        fill(w);
        const auto create = [&] {
            w.dbcreate(w.firmalar.text(QStringLiteral("DBSERVER")), w.firmalar.text(QStringLiteral("DBUSER")),
                       w.firmalar.text(QStringLiteral("DBNAME")), w.firmalar.text(QStringLiteral("DBPASS")));
        };
        {
            testsupport::FileSizeLimit full(64 * 1024);
            QVERIFY(full.active());
            create();
        }
        const QStringList refused = shown(QStringLiteral("hata"));
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused.first().startsWith(QStringLiteral("Veritabanı Oluşturulamadı.(Hata:")), qPrintable(refused.first()));
        QCOMPARE(shown(QStringLiteral("bilgi")), QStringList{});
        QVERIFY(!db::Connection::databaseExists(tdb->connectionTextFor(name)));
        QCOMPARE(states(w), QStringList{QStringLiteral("Başarılı/Yok")});
        QCOMPARE(w.lbl_sonuc->text(), name + QStringLiteral(": ") + refused.first());
        screenshot(&w, QStringLiteral("newdb_failed_creation"));

        resetSeam();
        create(); // with room on the disk the next try makes it whole
        QCOMPARE(headlines(shown(QStringLiteral("bilgi"))), QStringList{QStringLiteral("VeriTabanı Oluşturuldu.")});
        db::Connection made;
        QVERIFY2(made.open(tdb->connectionTextFor(name)), qPrintable(made.lastError()));
        QCOMPARE(tableCount(made), 66);
        savesAnAccountCard(made);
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
            QCOMPARE(headlines(shown(QStringLiteral("bilgi"))), QStringList{QStringLiteral("VeriTabanı Oluşturuldu.")});
            QVERIFY(db::Connection::databaseExists(tdb->connectionTextFor(name)));
        }
    }
};

QTEST_MAIN(TstSrvextNewdb)
#include "tst_srvext_newdb.moc"
