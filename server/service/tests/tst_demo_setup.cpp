// The demo setup program: a firm database with schema and cards, the firm and a demo user in
// the server's settings, a login that leads to that database, the client's connection file on
// this computer's server with the demo firm first; a second run changes nothing.
#include "db/connection.h"
#include "loginfile/connection_file.h"
#include "login_protocol.h"
#include "server_log.h"
#include "server_tables.h"
#include "test_folder.h"

#include <QDate>
#include <QProcess>

using namespace server;

class TestDemoSetup : public QObject {
    Q_OBJECT

    static bool runSetup(const QString& serverFolder, const QString& dataFolder)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(VELT_DEMO_SETUP_PROGRAM), {serverFolder, dataFolder});
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private slots:
    void demoFirmLogsInAndHoldsCards()
    {
        testing::ServerFolder folder;
        const QString data = folder.path(QStringLiteral("client/DATA"));
        QVERIFY(runSetup(folder.dir.path(), data));
        QVERIFY(runSetup(folder.dir.path(), data)); // idempotent

        ServerLog log(folder.dir.path());
        ServerTables tables(folder.dir.path(), testing::kSettingsScramble, QStringLiteral("8593"), log);
        QVERIFY(tables.fullReload());
        const Tables t = tables.snapshot();
        QCOMPARE(t.firms.size(), 1);
        QCOMPARE(t.users.size(), 2);
        const QString year = QString::number(QDate::currentDate().year());
        const QStringList reply = LoginProtocol(tables, log, QStringLiteral("111128"), LineScramble{})
                                      .answer(QStringLiteral("LOGIN$1$demo$demo$$"), QStringLiteral("127.0.0.1"));
        QCOMPARE(reply.mid(0, 3), (QStringList{QStringLiteral("T0"), QStringLiteral("DBSERVER=sqlite:DATA"),
                                               QStringLiteral("DBDATABASE=VELTDEMO") + year}));

        db::Connection connection;
        QVERIFY(connection.open(QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=VELTDEMO%2")
                                    .arg(data, year)));
        QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM chtanim WHERE CHMUSTERITIP = ?"),
                                   {QStringLiteral("Alıcı")}).toInt(), 2);
        QCOMPARE(connection.scalar(QStringLiteral("SELECT COUNT(*) FROM stoktanim")).toInt(), 3);

        lgn::ConnectionFile file;
        QCOMPARE(file.read(folder.path(QStringLiteral("client/lbaglanti.velt"))), lgn::ConnectionFile::ReadResult::Ok);
        QCOMPARE(file.host, QStringLiteral("127.0.0.1"));
        QCOMPARE(file.port, 5614);
        QCOMPARE(file.kind, 0);
        QCOMPARE(file.defaultFirm, 1);
    }
};

QTEST_GUILESS_MAIN(TestDemoSetup)
#include "tst_demo_setup.moc"
