// The new-database extension on the real VELTServerSV through the manager's callback: the firm
// database made from a firm card, then a workstation's login answers the card's database user
// (on PostgreSQL the firm's own role, never the superuser) and the client saves a record with it.
#include "manager_fixture.h"

#include "VELT_SRVEXT_NewDB/mainfrm.h"
#include "mainfrm.h" // the manager's tray window
#include "protocol_client.h"
#include "srvext_host.h"

#include "db/connection.h"
#include "db/connection_text.h"
#include "firm_role.h"
#include "frame/eklenti_tanimi.h"
#include "frame/firma_tablosu.h"
#include "frame/kutuphaneler.h"
#include "grid/grid_view.h"
#include "testsupport/test_database.h"

#include <QAction>
#include <QHash>
#include <QTest>
#include <QUuid>

using namespace fixture;

// Follows a new firm from card to first saved record: the manager's tray window writes the card to
// a running server process, the extension's window creates the database from it, and a workstation
// login returns the values the client then connects with. The window is built and its action
// triggered directly, without eklenti_baslat, whose modal exec() would hold the test. The steps
// build on each other: the id answered for the card is the one the login asks for.
class TstSrvextNewdbService : public QObject {
    Q_OBJECT
    QStringList created_;

    // The "KEY=value" lines of a workstation's LOGIN for the firm card `id`.
    static QHash<QString, QString> loginValues(quint16 clientPort, const QString& id)
    {
        // Stays empty when the connection or the handshake fails, so the caller's first
        // comparison, of DBDATABASE, fails as well.
        QHash<QString, QString> values;
        testing::ProtocolClient c;
        if (!c.connectTo(clientPort))
            return values;
        // What the server sends first is read off here, so that the read after VELT? gets the
        // answer to that command.
        c.readPlain();
        c.send(QStringLiteral("VELT?$VELTEntegre$00:11:22:33:44:55"));
        if (c.read() != QStringLiteral("EVET"))
            return values;
        c.send(QStringLiteral("LOGIN$") + id + QStringLiteral("$admin$8593$00:11:22:33:44:55$"));
        // Only the first '=' splits a line, so a value may hold more of them: DBPASS=a=b gives the
        // key DBPASS and the value a=b.
        for (const QString& line : c.readUntil(QStringLiteral("/Bitir LOGIN")))
            values.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
        return values;
    }

private slots:
    void init() { reset(); }
    void cleanupTestCase()
    {
        for (const QString& t : created_)
            newdb::dropOwnedDatabase(t);
    }

    void workstationLogsInWithTheCardsDatabaseUser()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        const db::ConnectionText admin = db::ConnectionText::parse(tdb->connectionText());
        const QString database = QStringLiteral("kart_") + QUuid::createUuid().toString(QUuid::Id128).left(10);
        // Noted before anything is created, so cleanupTestCase drops the database even when a
        // later check ends the test early.
        created_ << tdb->connectionTextFor(database);
        ServerProcess server;
        std::unique_ptr<manager::Tmainfrm> tray = adminTray(server);
        QVERIFY(tray);
        const QString id = tray->komutGonder(QStringLiteral("FIRMAYAZ|-1|31|") + admin.server() + u'|' + database + u'|'
                                             + admin.user() + u'|' + admin.password()
                                             + QStringLiteral("|1|K31|Kart Ticaret|2026|0|0000|0|"));
        QVERIFY2(id.toInt() > 0, qPrintable(id));
        // Has to come before the first komut(), which answers W1 while no callback is set.
        srvframe::ayarKomutFunc(&manager::srvext_komut);

        newdb::Tmainfrm w;
        srvframe::firmalariDoldur(w.firmalar, srvframe::komut(QStringLiteral("FIRMALISTESIVER")));
        w.tabloyuGoster();
        w.DBGrid1->setCurrentSourceRow(0);
        w.findChild<QAction*>(QStringLiteral("Olustur"))->trigger();
        // The size is checked before first() is called, which needs a non-empty list; a failing
        // QCOMPARE leaves the test here.
        QCOMPARE(shownTexts(QStringLiteral("bilgi")).size(), 1);
        QVERIFY(shownTexts(QStringLiteral("bilgi")).first().startsWith(QStringLiteral("VeriTabanı Oluşturuldu.")));

        const QHash<QString, QString> login = loginValues(server.clientPort(), id);
        QCOMPARE(login.value(QStringLiteral("DBDATABASE")), database);
        if (tdb->engine() == db::Engine::Postgres) {
            QCOMPARE(login.value(QStringLiteral("DBUSER")), database); // the firm's own role
            QVERIFY(login.value(QStringLiteral("DBPASS")) != admin.password());
        } else {
            QCOMPARE(login.value(QStringLiteral("DBUSER")), admin.user()); // the card keeps what it had
        }
        db::Connection client;
        QVERIFY2(client.open(srvframe::baglantimetniolustur(login.value(QStringLiteral("DBSERVER")),
                                                            login.value(QStringLiteral("DBUSER")),
                                                            login.value(QStringLiteral("DBPASS")), database)),
                 qPrintable(client.lastError()));
        db::Transaction save(client);
        QVERIFY2(client.exec(QStringLiteral("INSERT INTO depotanim (DEPOKOD, DEPOISIM) VALUES (?, ?)"),
                             {QStringLiteral("D2"), QStringLiteral("Çarşı Deposu")}),
                 qPrintable(client.lastError()));
        QVERIFY(save.commit());
        // One row was inserted above, so a count of 2 means the new database already held one.
        QCOMPARE(client.scalar(QStringLiteral("SELECT COUNT(*) FROM depotanim")).toInt(), 2);
    }
};

QTEST_MAIN(TstSrvextNewdbService)
#include "tst_srvext_newdb_service.moc"
