// End to end: the real VELTServerSV and the real VELTEntegre, copied into a temporary client
// folder, on loopback. The client answers its dialogs from a script file and logs them.
#include "loginfile/connection_file.h"
#include "server_log.h"
#include "testsupport/server_process.h"
#include "server_tables.h"
#include "service_options.h"

#include "db/connection.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Decodes UTF-8, so the Turkish letters in the expected texts compare as single characters; read
// as Latin-1 each would become two.
QString s(const char* t) { return QString::fromUtf8(t); }

// One script line that answers the login dialog. The texts go into the JSON unescaped, so they
// must hold no quote or backslash.
QByteArray loginLine(int firm, const char* user, const char* password)
{
    return QStringLiteral("{\"result\":1,\"value\":{\"cb_firma\":%1,\"cb_yil\":0,\"edt_kullanici\":\"%2\","
                          "\"edt_parola\":\"%3\"}}\n")
        .arg(firm)
        .arg(QLatin1String(user), QLatin1String(password))
        .toUtf8();
}

} // namespace

// The slots share one running server and one installed client folder, both made in initTestCase.
// Each slot starts its own client through startClient, which replaces the script and drops the
// previous dialog log, so a slot reads only the dialogs of its own run.
class TestClientProgram : public QObject {
    Q_OBJECT
    QTemporaryDir serverDir_, firmDir_, clientDir_;
    QProcess server_;
    // 0 until startServer fills it; installClient writes it into the client's connection file, so
    // the server has to be up first.
    quint16 port_ = 0;

    QString clientFile(const QString& name) const { return clientDir_.filePath(name); }

    // The demo firm as tools/run makes it (its database in the client's DATA folder), and a
    // second firm whose database is missing.
    void writeServerSettings()
    {
        QProcess setup;
        setup.setProcessChannelMode(QProcess::ForwardedChannels);
        // The demo database goes straight into the folder the client is later installed in, and
        // the settings into the folder the server is started on.
        setup.start(QStringLiteral(VELT_DEMO_SETUP_PROGRAM), {serverDir_.path(), clientFile(QStringLiteral("DATA"))});
        QVERIFY(setup.waitForFinished(60000));
        QCOMPARE(setup.exitCode(), 0);

        server::ServiceOptions options;
        const QString folder = serverDir_.path();
        QString error;
        QVERIFY2(server::ServiceOptions::load({QStringLiteral("VELTServerSV"), QStringLiteral("--folder"), folder},
                                              folder, &options, &error), qPrintable(error));
        // The tables are edited here directly, on the same folder the server gets later; the
        // server starts only afterwards and so finds both firms at once.
        server::ServerLog log(folder);
        server::ServerTables tables(folder, options.settingsFiles(), options.initialAdminPassword, log);
        tables.fullReload();
        // The path is firmDir_, which stays empty, so the firm can be chosen but its database
        // can't be opened. The login scripts reach it as cb_firma 1; the demo firm is 0.
        tables.saveFirm(s("-1|2|sqlite:%1|YOKVERITABANI|||1|EKSIK|Eksik Ltd|2026|0|000|0|").arg(firmDir_.path()));
    }

    void installClient()
    {
        const QDir stage(QStringLiteral(VELT_CLIENT_STAGE));
        // Takes only the files at the top of the stage folder; QDir::Files lists no subfolders.
        for (const QFileInfo& f : stage.entryInfoList(QDir::Files)) {
            // The demo set-up above wrote its connection file here: the test writes its own below.
            QFile::remove(clientFile(f.fileName()));
            QVERIFY(QFile::copy(f.absoluteFilePath(), clientFile(f.fileName())));
            // The copied program needs its execute bit, or startClient could not run it.
            QFile::setPermissions(clientFile(f.fileName()), f.permissions());
        }
        QVERIFY(QFileInfo::exists(clientFile(QStringLiteral("VELTEntegre"))));
        QString error;
        QVERIFY2(lgn::ConnectionFile::writeFirstRun(clientFile(QStringLiteral("lbaglanti.velt")),
                                                    QStringLiteral("127.0.0.1"), port_, 0, QString(), &error),
                 qPrintable(error));
    }

    // Starts the client with the script; the dialog log and screenshot land in the client folder.
    void startClient(QProcess& client, const QByteArray& script)
    {
        QFile f(clientFile(QStringLiteral("script.jsonl")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(script);
        // Closed before the start, so the whole script is on disk when the client opens it.
        f.close();
        QFile::remove(clientFile(QStringLiteral("dialogs.jsonl")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELT_DIALOG_SCRIPT"), f.fileName());
        env.insert(QStringLiteral("VELT_DIALOG_LOG"), clientFile(QStringLiteral("dialogs.jsonl")));
        env.insert(QStringLiteral("VELT_SCREENSHOT"), clientFile(QStringLiteral("VELTEntegre.png")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        client.setProcessEnvironment(env);
        // Not the client's own folder: the client has to find its connection file and DATA without
        // help from the working directory.
        client.setWorkingDirectory(QDir::tempPath());
        client.start(clientFile(QStringLiteral("VELTEntegre")), {});
        QVERIFY(client.waitForStarted());
    }

    QByteArray dialogLog() const
    {
        QFile f(clientFile(QStringLiteral("dialogs.jsonl")));
        // A client that showed no dialog leaves no log; the empty result then fails the caller's
        // text check.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Reports failure by its result, so initTestCase can stop with a message before installClient
    // writes a port of 0.
    bool startServer()
    {
        server_.setProcessChannelMode(QProcess::ForwardedChannels);
        testsupport::ServerPorts ports;
        if (!testsupport::startServerProgram(server_, QStringLiteral(VELT_SERVER_PROGRAM), serverDir_.path(), ports))
            return false;
        port_ = ports.client;
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(serverDir_.isValid() && firmDir_.isValid() && clientDir_.isValid());
        // The order matters: the server reads the settings, and the client's connection file needs
        // the server's port.
        writeServerSettings();
        QVERIFY2(startServer(), "VELTServerSV did not open its client port");
        installClient();
    }

    void cleanupTestCase()
    {
        server_.terminate();
        // A server that ignores the polite request for five seconds is killed, so it doesn't
        // outlive the test.
        if (!server_.waitForFinished(5000))
            server_.kill();
    }

    void demoLogsInAndStopsOnTerm()
    {
        QProcess client;
        startClient(client, loginLine(0, "demo", "demo"));
        QByteArray err;
        const QByteArray ready = s("VELTEntegre: hazır (Demo Ticaret A.Ş., %1, Demo Kullanıcı)")
                                     .arg(QDate::currentDate().year())
                                     .toUtf8();
        const QByteArray commands = "VELTEntegre: komutlar: ";
        // At most 300 waits of 100 ms, about 30 seconds; a client that exits early ends the loop
        // at once, and the checks below then show what it had printed.
        for (int i = 0; i < 300 && !err.contains(commands) && client.state() == QProcess::Running; ++i) {
            client.waitForReadyRead(100);
            err += client.readAllStandardError();
        }
        QVERIFY2(err.contains(ready), err.constData());
        // The demo user's rights show the card, stock and invoice commands of the tool bars.
        const QByteArray line = err.mid(err.indexOf(commands) + commands.size()).split('\n').first();
        const QStringList shown = s(line.constData()).split(u'|');
        for (const char* command : {"Cari Kart", "Stok", "Fatura", "Depo Yük.", "Finansman"})
            QVERIFY2(shown.contains(s(command)), line.constData());
        // The picture may come after the commands line, so its size is polled instead of checked
        // once.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(clientFile(QStringLiteral("VELTEntegre.png"))).size() > 0, 10000);
        // Kept beside the test program, since the temporary client folder is deleted with the test
        // object.
        const QString kept = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        QDir().mkpath(kept);
        // QFile::copy does not overwrite, so the picture of an earlier run has to go first.
        QFile::remove(kept + QStringLiteral("/VELTEntegre.png"));
        QFile::copy(clientFile(QStringLiteral("VELTEntegre.png")), kept + QStringLiteral("/VELTEntegre.png"));
        ::kill(pid_t(client.processId()), SIGTERM);
        QVERIFY(client.waitForFinished(10000));
        // An unhandled SIGTERM would end the process as CrashExit; NormalExit with code 0 shows
        // that the client caught the signal and closed down itself.
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);
    }

    void refusalThenGivingUpExitsOne()
    {
        QProcess client;
        // Three answers, used in turn: a login with a wrong password, 1 for the dialog that
        // follows, and 0 to give up.
        startClient(client, loginLine(0, "demo", "yanlis") + "{\"result\":1}\n{\"result\":0}\n");
        QVERIFY(client.waitForFinished(30000));
        QCOMPARE(client.exitCode(), 1);
        QVERIFY2(dialogLog().contains(s("Kullanıcı Adı veya Parola yanlış").toUtf8()), dialogLog().constData());
    }

    void firmDatabaseThatCannotBeOpenedExitsTwo()
    {
        QProcess client;
        // User and password are right, so only the firm's missing database can stop this login;
        // code 2 tells it apart from the 1 of giving up.
        startClient(client, loginLine(1, "demo", "demo"));
        QVERIFY(client.waitForFinished(30000));
        QCOMPARE(client.exitCode(), 2);
        QVERIFY2(dialogLog().contains(s("Bağlantı Kurulamıyor").toUtf8()), dialogLog().constData());
    }
};

// The test itself needs no GUI application; the windows belong to the client process.
QTEST_GUILESS_MAIN(TestClientProgram)
#include "test_client_program.moc"
