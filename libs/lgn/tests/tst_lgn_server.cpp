// End-to-end tests of the login exports against the real server program VELTServerSV, started
// on free loopback ports over a settings folder written with the server's own table writer.
#include "login_fixture.h"

#include "library.h"
#include "netaddress/netaddress.h"
#include "lgn/velt_lgn.h"

#include "server_log.h"
#include "testsupport/server_process.h"
#include "server_tables.h"
#include "service_options.h"

#include "db/connection.h"
#include "text/cp1254.h"
#include "dbupdate/firm_schema.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace fixture;

namespace {

const QString kModule = QStringLiteral("VELT_APPEXT_VELTTicari.dll");

QString s(const char* text) { return QString::fromUtf8(text); }

} // namespace

class TstLgnServer : public QObject {
    Q_OBJECT
    QTemporaryDir serverDir_;
    QTemporaryDir clientDir_;
    QProcess server_;
    quint16 port_ = 0;
    testsupport::ServerPorts ports_;
    int firmA2011_ = 0, firmA2012_ = 0, firmB_ = 0, firmC_ = 0, firmLong_ = 0;
    QString longFolder_; // a SQLite folder of 120 characters

    QString path() const { return clientDir_.filePath(QStringLiteral("lbaglanti.velt")); }
    bool login() { QStringList in = loginInput(path()); return VELT_LGN_logindll(&in); }

    // The firm list orders firms by number and year: ABC Ltd (2011, 2012), XYZ AŞ, C Ltd.
    void writeSettings()
    {
        server::ServiceOptions options;
        QString error;
        const QString folder = serverDir_.path();
        QVERIFY2(server::ServiceOptions::load({QStringLiteral("VELTServerSV"), QStringLiteral("--folder"), folder},
                                              folder, &options, &error), qPrintable(error));
        server::ServerLog log(folder);
        server::ServerTables tables(folder, options.settingsFiles(), options.initialAdminPassword, log);
        tables.fullReload();
        firmA2011_ = tables.saveFirm(s("-1|1|sqlite:DATA|VELTA2011|dbu|d=b;p|1|A|ABC Ltd|2011|0|000|2|"));
        firmA2012_ = tables.saveFirm(s("-1|1|sqlite:DATA|VELTA2012|dbu|x|1|A|ABC Ltd|2012|0|000|2|"));
        firmB_ = tables.saveFirm(s("-1|2|pg.local|VELTB|u|p|1|B|XYZ AŞ|2012|0|000|1|"));
        firmC_ = tables.saveFirm(s("-1|3|pg.local|VELTC|u|p|1|C|C Ltd|2013|0|100|0|"));
        longFolder_ = clientDir_.filePath(QStringLiteral("klasor-"));
        longFolder_ += QString(120 - longFolder_.size(), u'k');
        QVERIFY(QDir().mkpath(longFolder_));
        firmLong_ = tables.saveFirm(QStringLiteral("-1|4|sqlite:") + longFolder_ + s("|VELTD2026|||1|D|Derin Klasör AŞ|2026|0|000|0|"));
        QVERIFY(firmLong_ > 0);
        const int ali = tables.saveUser(s("-1|ali|Parola=1|Ali Veli|1|12|0|"));
        const int chief = tables.saveUser(s("-1|sef|s|Şef Kullanıcı|1|0|0|"));
        QVERIFY(tables.saveUser(s("-1|Ayşe Yılmaz|İnci;/ğ€1|Ayşe Hanım|1|0|0|")) > 0);
        tables.writeCentres(s("SMLISTESIYAZ|0$Genel|1$Bölge|12$Şube|120$Depo|13$Diğer|"));
        tables.writeModuleRights(ali, kModule, s("KISITLAMA_A=2|KISITLAMA_B=X|"));
        tables.writeModuleRights(chief, kModule, s("KISITLAMA_C=1|"));
        tables.writeAccessRules({QStringLiteral("VELTSERVERYETKI|0|%1|%2|127.0.0.1||1|1|").arg(firmB_).arg(ali),
                                 QStringLiteral("VELTSERVERYETKI|0|%1|0||%2|1|1|").arg(firmA2012_).arg(netaddress::macid_bul())});
    }

    // The server's daily log files so far, decoded.
    QString serverLog() const
    {
        QString log;
        const QDir logDir(QDir(serverDir_.path()).filePath(QStringLiteral("LOG")));
        for (const QString& name : logDir.entryList({QStringLiteral("*.LOG")}, QDir::Files, QDir::Name)) {
            QFile file(logDir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                log += text::fromCp1254(file.readAll());
        }
        return log;
    }

    // Chooses firm and year on the login form and types user and password.
    static QVariantMap entry(int firm, int year, const QString& user, const QString& password)
    {
        return {{"cb_firma", firm}, {"cb_yil", year}, {"edt_kullanici", user}, {"edt_parola", password}};
    }

private slots:
    void initTestCase()
    {
        writeSettings();
        server_.setProcessChannelMode(QProcess::ForwardedChannels);
        QVERIFY2(testsupport::startServerProgram(server_, QStringLiteral(VELT_SERVER_PROGRAM), serverDir_.path(), ports_),
                 "VELTServerSV did not open its ports");
        port_ = ports_.client;
    }

    void cleanupTestCase()
    {
        server_.terminate();
        if (!server_.waitForFinished(5000))
            server_.kill();
    }

    void init()
    {
        reset();
        writeParameterFile(path(), QStringLiteral("127.0.0.1"), port_);
    }

    void loginWithTheRightPasswordServesTheServersValues()
    {
        answer(1, entry(0, 0, QStringLiteral("ali"), s("Parola=1")));
        QVERIFY(login());
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_kullanici()), s("Ali Veli"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_kullaniciparola()), s("Parola=1"));
        QVERIFY(VELT_LGN_ver_kullaniciid() > 0);
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_firmaisim()), s("ABC Ltd"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_calismayili()), s("2011"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_yetki()), s("W"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_firmaadres()), QString());
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_firmatelefon()), QString());
        QCOMPARE(VELT_LGN_ver_sorumlulukmerkezi(), 12);
        QCOMPARE(VELT_LGN_ver_sorumlulukmerkezicalismasekli(), 2);
        QCOMPARE(VELT_LGN_ver_maxsorumlulukmerkezi(), 0);
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_cserver()), s("sqlite:DATA"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_cdatabase()), s("VELTA2011"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_cuser()), s("dbu"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_cpass()), s("d=b;p"));
        QVERIFY(QString::fromUtf16(VELT_LGN_ver_connstr())
                    .startsWith(s("Provider=QSQLITE;Password=\"d=b;p\";Persist Security Info=True;User ID=dbu;"
                                  "Initial Catalog=VELTA2011;Data Source=sqlite:DATA;")));
        QCOMPARE(QByteArray(VELT_LGN_ver_modulyetki(kModule.toUtf8(), "KISITLAMA_A")), QByteArray("2"));
        QCOMPARE(QByteArray(VELT_LGN_ver_modulyetki(kModule.toUtf8(), "KISITLAMA_YOK")), QByteArray("X"));
        QCOMPARE(VELT_LGN_ver_sorumlulukmerkezilistesi()->size(), 5);
        QVERIFY(VELT_LGN_smyazmayetkivarmi(120));
        QVERIFY(!VELT_LGN_smyazmayetkivarmi(13));
        QStringList sql;
        VELT_LGN_smokumayetki_sql_ekle(&sql, "", "");
        QCOMPARE(sql, (QStringList{"and ((COALESCE(SM,0)=-1)", "or (COALESCE(SM,0)=0)", "or (COALESCE(SM,0)=1)",
                                   "or (COALESCE(SM,0)=12)", "or (COALESCE(SM,0)=120)", ")"}));
        QVERIFY(!VELT_LGN_kullanici_smtp_guncelle("smtp|25")); // the server answers "P1"
    }

    // The database server value holds the whole folder: the login hands it out whole, and the
    // client's connection from it opens the firm database, which takes an invoice.
    void aLongSqliteFolderReachesTheClientWhole()
    {
        QCOMPARE(longFolder_.size(), 120);
        answer(1, entry(3, 0, QStringLiteral("ali"), s("Parola=1")));
        QVERIFY(login());
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_firmaisim()), s("Derin Klasör AŞ"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_cserver()), QStringLiteral("sqlite:") + longFolder_);
        const QString connectionText = QString::fromUtf16(VELT_LGN_ver_connstr());
        QString error;
        QVERIFY2(db::Connection::createDatabase(connectionText, &error), qPrintable(error)); // as the new-database extension does
        db::Connection firm;
        QVERIFY2(firm.open(connectionText), qPrintable(firm.lastError()));
        QVERIFY2(dbupdate::createFirmSchema(firm, &error), qPrintable(error));
        const qint64 invoice = firm.insert(QStringLiteral("fatura"), {QStringLiteral("FATURANO"), QStringLiteral("ISLEMTIPI")},
                                           {QStringLiteral("SAT-120"), 2});
        QVERIFY2(invoice > 0, qPrintable(firm.lastError()));
        QCOMPARE(firm.scalar(QStringLiteral("SELECT FATURANO FROM fatura WHERE ID=?"), {invoice}).toString(), QStringLiteral("SAT-120"));
    }

    void refusalsShowTheirTextAndClearUserAndPassword_data()
    {
        QTest::addColumn<int>("firm");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("text");
        QTest::newRow("T1") << 0 << 0 << "yanlis" << s("Kullanıcı Adı veya Parola yanlış");
        QTest::newRow("T3") << 2 << 0 << "Parola=1" << s("Seçili Firmaya Giriş Yetkiniz Yok");
        QTest::newRow("T4") << 1 << 0 << "Parola=1" << s("Ağ Adresiniz (127.0.0.1) Sisteme Giriş İçin Yetkili Değil");
        QTest::newRow("T5") << 0 << 1 << "Parola=1"
                            << s("Bilgisayarınız (%1) Sisteme Giriş İçin Yetkili Değil").arg(netaddress::macid_bul());
    }
    void refusalsShowTheirTextAndClearUserAndPassword()
    {
        QFETCH(int, firm);
        QFETCH(int, year);
        QFETCH(QString, password);
        answer(1, entry(firm, year, QStringLiteral("ali"), password));
        acknowledge();
        answer(1); // Tamam again: user and password were cleared, so the server refuses with T1
        acknowledge();
        answer(0);
        QVERIFY(!login());
        const QStringList texts = shownTexts(QStringLiteral("hata"));
        QCOMPARE(texts.size(), 2);
        QTEST(texts.at(0), "text");
        QCOMPARE(texts.at(1), s("Kullanıcı Adı veya Parola yanlış"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_kullanici()), QString());
    }

    // Names and passwords travel as typed: Turkish letters, spaces, ";" and "/" reach the
    // server whole, and the password kept is the one typed.
    void turkishNameAndPasswordLogInAsTyped()
    {
        answer(1, entry(0, 0, s("Ayşe Yılmaz"), s("İnci;/ğ€1")));
        QVERIFY(login());
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_kullanici()), s("Ayşe Hanım"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_kullaniciparola()), s("İnci;/ğ€1"));
    }

    // The LOGIN line ends its fields at "$", which no stored name or password holds: a typed
    // name or password with it never logs in, even when the text before it is right.
    void separatorInNameOrPasswordIsRefused_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::newRow("slip after the right password") << "ali" << s("Parola=1$");
        QTest::newRow("more after the right password") << "ali" << s("Parola=1$00:11:22:33:44:55");
        QTest::newRow("password typed into the name") << s("ali$Parola=1") << "x";
    }
    void separatorInNameOrPasswordIsRefused()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        answer(1, entry(0, 0, user, password));
        acknowledge();
        answer(0);
        QVERIFY(!login());
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{s("Kullanıcı Adı veya Parola yanlış")});
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_kullanici()), QString());
        QCOMPARE(QString::fromUtf16(VELT_LGN_ver_connstr()), QString());
    }

    // The approval line ends its fields at "|": a password holding it is refused, and what
    // follows it never picks another right than the one asked for.
    void separatorInApproverPasswordIsRefused()
    {
        answer(1, entry(0, 0, QStringLiteral("ali"), s("Parola=1")));
        QVERIFY(login());
        const QByteArray module = kModule.toUtf8();
        const QString password = s("s|x|") + kModule + s("|KISITLAMA_C");
        answer(1, {{"rb_yetkiliyim", true}, {"edt_kullanici", "sef"}, {"edt_parola", password}});
        acknowledge();
        QCOMPARE(QByteArray(VELT_LGN_modulyetki_baskakullanici("Onay", module, "KISITLAMA_A")), QByteArray("E2"));
        QCOMPARE(ui::DialogSeam::instance().last().text, s("Kullanıcı Girişi Reddedildi"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_modulyetki_baskakullanici_aciklama()), QString());
    }

    void supervisorApproval()
    {
        answer(1, entry(0, 0, QStringLiteral("ali"), s("Parola=1")));
        QVERIFY(login());
        const QByteArray module = kModule.toUtf8();
        const QVariantMap chief{{"rb_yetkiliyim", true}, {"edt_kullanici", "sef"}, {"edt_parola", "s"}};
        answer(1, chief);
        QCOMPARE(QByteArray(VELT_LGN_modulyetki_baskakullanici("Onay", module, "KISITLAMA_C")), QByteArray("1"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_modulyetki_baskakullanici_aciklama()), s("Şef Kullanıcı"));
        answer(1, {{"rb_yetkiliyim", true}, {"edt_kullanici", "kimse"}, {"edt_parola", "s"}});
        acknowledge();
        QCOMPARE(QByteArray(VELT_LGN_modulyetki_baskakullanici("Onay", module, "KISITLAMA_C")), QByteArray("E2"));
        QCOMPARE(ui::DialogSeam::instance().last().text, s("Kullanıcı Girişi Reddedildi"));
        answer(1, chief);
        acknowledge();
        QCOMPARE(QByteArray(VELT_LGN_modulyetki_baskakullanici("Onay", module, "KISITLAMA_A")), QByteArray("E2"));
        QCOMPARE(ui::DialogSeam::instance().last().text, s("Kullanicı Girişi Reddedildi"));
    }

    // The server keeps nothing of a connection, so one it closed since the login (a restart of
    // the service, its client port stopped and started) is opened again for an approval: it
    // answered "VELT Sunucusuna Ulaşılamıyor" to every approval until the program was restarted.
    void approvalAfterTheServerRestarted_data()
    {
        QTest::addColumn<bool>("closeNoticed"); // the closed connection's events were handled
        QTest::newRow("closed connection noticed") << true;
        QTest::newRow("closed connection not yet noticed") << false;
    }
    void approvalAfterTheServerRestarted()
    {
        QFETCH(bool, closeNoticed);
        answer(1, entry(0, 0, QStringLiteral("ali"), s("Parola=1")));
        QVERIFY(login());
        server_.terminate();
        QVERIFY(server_.waitForFinished(5000));
        QVERIFY2(testsupport::startServerProgram(server_, QStringLiteral(VELT_SERVER_PROGRAM), serverDir_.path(), ports_),
                 "VELTServerSV did not start again on its ports");
        if (closeNoticed)
            QTest::qWait(200);
        answer(1, {{"rb_yetkiliyim", true}, {"edt_kullanici", "sef"}, {"edt_parola", "s"}});
        QCOMPARE(QByteArray(VELT_LGN_modulyetki_baskakullanici("Onay", kModule.toUtf8(), "KISITLAMA_C")), QByteArray("1"));
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList());
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_modulyetki_baskakullanici_aciklama()), s("Şef Kullanıcı"));
    }

    // Mail settings are not kept by the server: both updates answer false, also for a text that
    // names the "LOGIN" authentication, which the server took for a refused login of that text,
    // writing it, mail password included, into its log.
    void mailSettingsAreNotTakenForALogin()
    {
        answer(1, entry(0, 0, QStringLiteral("ali"), s("Parola=1")));
        QVERIFY(login());
        const qsizetype before = serverLog().size();
        const QByteArray smtp = s("smtp.firma.com.tr|587|ali@firma.com.tr|Posta.Şifre7|LOGIN|TLS").toUtf8();
        const QByteArray pop = s("pop.firma.com.tr|995|ali|Posta.Şifre7|LOGIN").toUtf8();
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!VELT_LGN_kullanici_smtp_guncelle(smtp.constData()));
            QVERIFY(!VELT_LGN_kullanici_pop_guncelle(pop.constData()));
        }
        const QString written = serverLog().mid(before);
        QVERIFY2(!written.contains(s("Posta.Şifre7")), qPrintable(written));
        QVERIFY2(!written.contains(QStringLiteral("|LG1|")), qPrintable(written)); // no refused login
    }

    // After many wrong passwords the server makes each try wait; the wait stays within the
    // library's read time-out, so the right password still logs in on the same form and
    // connection. (Runs last against the running server: its failures slow later logins.)
    void rightPasswordLogsInAfterManyWrongOnes()
    {
        const int wrongTries = 8;
        for (int i = 0; i < wrongTries; ++i) {
            answer(1, entry(0, 0, QStringLiteral("ali"), QStringLiteral("tahmin%1").arg(i)));
            acknowledge();
        }
        answer(1, entry(0, 0, QStringLiteral("ali"), s("Parola=1")));
        QVERIFY(login());
        const QStringList texts = shownTexts(QStringLiteral("hata"));
        QCOMPARE(texts.size(), wrongTries);
        QCOMPARE(texts.count(s("Kullanıcı Adı veya Parola yanlış")), wrongTries);
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_kullanici()), s("Ali Veli"));
    }

    void serverThatIsDown()
    {
        server_.terminate();
        QVERIFY(server_.waitForFinished(5000));
        QVERIFY(!login());
        const QStringList shown = shownTexts(QStringLiteral("hata"));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().section(u'\n', 0, 0), s("Sunucuya Erişilemiyor"));
        QVERIFY2(shown.first().section(u'\n', 1).contains(QStringLiteral("refused"), Qt::CaseInsensitive), qPrintable(shown.first()));
    }
};

QTEST_MAIN(TstLgnServer)
#include "tst_lgn_server.moc"
