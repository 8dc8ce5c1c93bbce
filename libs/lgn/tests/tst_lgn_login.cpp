// End-to-end tests of the login exports against a fake login port on loopback: first run,
// login and getters, refusals, choice, remembered login, approval, mail, centres.
#include "fake_login_server.h"
#include "login_fixture.h"

#include "beklemefrm.h"
#include "kapatonayfrm.h"
#include "library.h"
#include "remembered_login.h"
#include "lgn/velt_lgn.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace fixture;

namespace {

const QString kModule = QStringLiteral("VELT_APPEXT_VELTTicari.dll");
// The "=" is there on purpose: a password cut at the first or second "=" on its way would no
// longer match.
const QString kPassword = QStringLiteral("gizli=Parola1");

// The source literals are UTF-8, so Turkish letters must be decoded as such before they are
// compared with what a dialog showed.
QString s(const char* text) { return QString::fromUtf8(text); }

} // namespace

// Each test first queues the answers its dialogs will get, in the order they open, then makes the
// call, and last looks at the dialogs shown and the requests the server received. A dialog that
// finds no answer left counts as cancelled. The server runs through the whole class, so a test
// that changes its behaviour has to set it back.
class TstLgnLogin : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    FakeLoginServer server_;
    quint16 port_ = 0;

    QString path() const { return dir_.filePath(QStringLiteral("lbaglanti.velt")); }
    QString remembered() const { return dir_.filePath(QStringLiteral("lkullanici.velt")); }
    // The call returns only when the whole login is over, so every answer has to be queued before
    // it.
    bool login() { QStringList in = loginInput(path()); return VELT_LGN_logindll(&in); }
    QString lastLoginRequest() const
    {
        // A test may log in several times, so the search runs to the end and keeps the newest
        // match. Without any login request the result is empty.
        QString last;
        for (const QString& r : server_.requests())
            if (r.startsWith(QLatin1String("LOGIN$")))
                last = r;
        return last;
    }
    // A login by ali that the server accepts.
    bool loginAsAli(QVariantMap extra = {})
    {
        // The two credentials are inserted last and so replace entries of the same name in extra.
        // A caller can add other fields but not change the user.
        extra.insert(QStringLiteral("edt_kullanici"), QStringLiteral("ali"));
        extra.insert(QStringLiteral("edt_parola"), kPassword);
        answer(1, extra);
        return login();
    }

private slots:
    void initTestCase()
    {
        // The newest year of firm 1 is 2011 with id 8, and that of firm 2 is 2013 with id 11.
        // These ids are what the login requests below are checked for.
        server_.setFirmLines({s("0$1$0$ABC Ltd"), s("1$1$7$2010"), s("2$1$8$2011"), s("0$2$0$XYZ AŞ"),
                              s("1$2$9$2012"), s("2$2$11$2013")});
        FakeLoginServer::User ali;
        ali.password = kPassword;
        // The block is the reply to an accepted login. DBPASS holds both "=" and ";", KISITLAMA_A
        // comes twice with different rights, and the address and telephone are empty, so the
        // getters are tried with each of these.
        ali.block = QStringList{s("DBSERVER=sqlite:DATA"), s("DBDATABASE=F8"), s("DBUSER=veltuser"), s("DBPASS=p=w;1"),
                                s("KULLANICI=Ali Veli"), s("FIRMAISIM=ABC Ltd"), s("CALISMAYILI=2011"), s("YETKI=W"),
                                s("SM=0"), s("SMCALISMASEKLI=2"), s("FIRMAADRES="), s("FIRMATELEFON="), s("USERID=7"),
                                s("MODULYETKI=VELT_APPEXT_VELTTicari.dll|KISITLAMA_A|2|"),
                                s("MODULYETKI=VELT_APPEXT_VELTTicari.dll|KISITLAMA_A|1|"),
                                s("SMACIKLAMA=1|Merkez"), s("SMACIKLAMA=2|Şube")};
        server_.addUser(QStringLiteral("ali"), ali);
        for (const char* refusal : {"T2", "T3", "T4$10.1.2.3$", "T5$AA:BB:CC:DD:EE:FF$"}) {
            FakeLoginServer::User u;
            u.password = QStringLiteral("p");
            u.reply = QString::fromLatin1(refusal);
            server_.addUser(QString::fromLatin1(refusal).left(2).toLower(), u);
        }
        FakeLoginServer::User chief;
        chief.password = QStringLiteral("s");
        chief.description = s("Şef Kullanıcı");
        // The chief holds a right for KISITLAMA_B only, which lets the approval test also ask for
        // one that is not held.
        chief.rights.insert(kModule + QStringLiteral("|KISITLAMA_B"), QStringLiteral("1"));
        server_.addUser(QStringLiteral("sef"), chief);
        // The port is known only once the server listens, so the tests take it from port_ and
        // never write a fixed number.
        port_ = server_.start();
        QVERIFY(port_ > 0);
    }

    void init()
    {
        // With the state reset and both files removed, every test and every data row begins like a
        // first start. A test that needs a parameter file writes it itself.
        reset();
        server_.clearRequests();
        QFile::remove(path());
        QFile::remove(remembered());
    }

    // Qt Test runs the slots in the order they are declared, so this one sees the getters before
    // any login was made in the process.
    void versionOwnerAndCloseConfirmation()
    {
        QCOMPARE(QByteArray(VELT_LGN_ver_surum()), QByteArray("5.07"));
        // Before any login the getters answer empty texts, 0 and empty lists.
        QCOMPARE(QByteArray(VELT_LGN_ver_kullanici()), QByteArray());
        QCOMPARE(QString::fromUtf16(VELT_LGN_ver_connstr()), QString());
        QCOMPARE(VELT_LGN_ver_kullaniciid(), 0);
        QVERIFY(VELT_LGN_ver_sorumlulukmerkezilistesi()->isEmpty());
        QCOMPARE(QByteArray(VELT_LGN_ver_modulyetki("M", "K")), QByteArray("X"));
        {
            // The form lives in its own block and is gone before the owner changes.
            lgn::Tkapatonayfrm form;
            QVERIFY(!form.parentWidget()); // no owner before VELT_LGN_handle
        }
        QWidget mainWindow;
        VELT_LGN_handle(&mainWindow);
        {
            // The owner is taken when a form is made, so a new form is needed after
            // VELT_LGN_handle to see it.
            lgn::Tkapatonayfrm form;
            QCOMPARE(form.parentWidget(), &mainWindow);
        }
        // mainWindow is destroyed at the end of this test. Clearing the owner first keeps later
        // dialogs from being given a parent that no longer exists.
        VELT_LGN_handle(nullptr);
        QVERIFY(!VELT_LGN_kapatonay()); // no answer: closed with Esc
        answer(1);
        QVERIFY(VELT_LGN_kapatonay());
        QCOMPARE(shownTexts(QStringLiteral("onay")).value(0), s("Uygulama Kapatılacak. Emin misiniz?"));
        QVERIFY(VELT_LGN_iletiservisibaslat());
        QVERIFY(VELT_LGN_iletiservisidurdur());
    }

    void firstRunDialogChecksAndWritesTheFile()
    {
        answer(1, {{"edt_host", ""}});
        acknowledge();
        answer(1, {{"edt_host", "127.0.0.1"}, {"edt_port", "abc"}});
        acknowledge();
        answer(1, {{"edt_port", QString::number(port_)}, {"edt_yetkino", "1,2"}});
        answer(0); // login form: Kapat
        // Closing the login form makes the call fail, but the parameter file has been written by
        // then and stays for the next start.
        QVERIFY(!login());
        QCOMPARE(shownTexts(QStringLiteral("hata")),
                 (QStringList{s("VELTTicari Sunucusu Belirtmelisiniz"),
                              s("VELTTicari Sunucusu için Port numarası belirtmelisiniz (VELTTicari varsayılan değer "
                                "olarak 5614 numaralı TCP portunu kullanır")}));
        QCOMPARE(ui::DialogSeam::instance().shown().first().caption, s("Sunucu Girişi"));
        QVERIFY(ui::DialogSeam::instance().shown().first().text.startsWith(
            s("VELTEntegre 5.0.0 Sisteminizde ilk defa çalışmak üzere ayarlanacak.")));
        // No kind was chosen in this dialog, so there is no BAGLANTISEKLI line between PORT and
        // YETKINO.
        QCOMPARE(fileBytes(path()), QByteArray("<VELT Ba\xF0lant\xFD Parametre Dosyas\xFD>\r\nHOST=127.0.0.1\r\nPORT=")
                                        + QByteArray::number(port_) + "\r\nYETKINO=1,2\r\nBitir DOSYA\r\n");
        // The numbers typed in the dialog are used for the firm list at once, without a new start.
        QVERIFY(server_.requests().contains(QStringLiteral("Firma Listesi?|1,2")));

        // The second start reads the file: no first-run dialog, straight to the login form.
        reset();
        answer(0);
        QVERIFY(!login());
        QList<ui::ShownDialog> asked = ui::DialogSeam::instance().shown();
        // The wait window is recorded among the shown dialogs as well. It is taken out so that the
        // count covers only the dialogs that ask something.
        asked.removeIf([](const ui::ShownDialog& d) { return d.kind == QStringLiteral("bekleme"); });
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().caption, s("VELT Ticari"));
    }

    // A port no server can listen on is no port: both dialogs ask for one again, and the
    // first-run dialog writes no file that could never connect.
    void portsNoServerCanHaveAreAskedAgain_data()
    {
        QTest::addColumn<QString>("typed");
        // Cut to 16 bits, 70000 would become 4464 and pass as a port, and 65536 would become 0.
        // The typed number has to be checked before it is narrowed.
        QTest::newRow("above the range") << "70000";
        QTest::newRow("just above") << "65536";
        QTest::newRow("negative") << "-5614";
        QTest::newRow("thousands dot") << "5.614";
    }
    void portsNoServerCanHaveAreAskedAgain()
    {
        QFETCH(QString, typed);
        const QString firstRunText = s("VELTTicari Sunucusu için Port numarası belirtmelisiniz (VELTTicari varsayılan "
                                       "değer olarak 5614 numaralı TCP portunu kullanır");
        // Only one answer is queued, so the dialog that opens again after the message is
        // cancelled.
        answer(1, {{"edt_host", "127.0.0.1"}, {"edt_port", typed}});
        acknowledge();
        QVERIFY(!login()); // then cancelled
        // The second message follows from the cancelling: without a file the login cannot go on.
        QCOMPARE(shownTexts(QStringLiteral("hata")), (QStringList{firstRunText, s("Parametre Dosyasına Ulaşılamıyor")}));
        QVERIFY(!QFile::exists(path()));

        reset();
        // Kind 2 leads straight to the dialog for another server, so the same typed values are
        // tried there too.
        writeParameterFile(path(), QStringLiteral("tanimli.example"), 1, {QStringLiteral("BAGLANTISEKLI=2")});
        answer(1, {{"cb_sunucu", "127.0.0.1"}, {"edt_port", typed}});
        acknowledge();
        QVERIFY(!login());
        // Cancelling adds no second message this time, because the parameter file exists and only
        // the choice was given up.
        QCOMPARE(shownTexts(QStringLiteral("hata")),
                 QStringList{s("Sunucu Port numarası belirtin (VELTTicari, varsayılan olarak 5614 numaralı portu kullanır)")});
    }

    void firstRunCancelledOrWrongHeaderEndsTheLogin()
    {
        QVERIFY(!login()); // no answer: the first-run dialog is cancelled
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{s("Parametre Dosyasına Ulaşılamıyor")});
        QVERIFY(!QFile::exists(path()));
        // A file that is there but has another first line is not taken for a first run. The login
        // ends with the same message as a cancelled dialog, and the file is not offered for
        // rewriting.
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<Baska>\r\nHOST=127.0.0.1\r\n");
        f.close();
        reset();
        QVERIFY(!login());
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{s("Parametre Dosyasına Ulaşılamıyor")});
    }

    void acceptedLoginServesTheServersValues()
    {
        writeParameterFile(path(), QStringLiteral("127.0.0.1"), port_, {QStringLiteral("YETKINO=1,2")});
        QVERIFY(loginAsAli());
        // Only the first two wait texts are compared, which fixes their order and leaves later
        // ones free.
        QCOMPARE(shownTexts(QStringLiteral("bekleme")).mid(0, 2),
                 (QStringList{s("Sunucuya Bağlanılıyor"), s("Sunucu Doğrulanıyor")}));
        QVERIFY(!lgn::Tbeklemefrm::instance().isVisible());
        const QString mac = lgn::library().networkAddress;
        // value() gives an empty text when there are too few requests, so a missing one fails the
        // comparison instead of ending the process. The expected order is greeting, firm list,
        // login.
        QCOMPARE(server_.requests().value(0), QStringLiteral("VELT?$VELTEntegre$") + mac);
        QCOMPARE(server_.requests().value(1), QStringLiteral("Firma Listesi?|1,2"));
        QCOMPARE(lastLoginRequest(), QStringLiteral("LOGIN$8$ali$%1$%2$").arg(kPassword, mac)); // newest year of firm 1
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_kullanici()), s("Ali Veli"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_kullaniciparola()), kPassword);
        QCOMPARE(VELT_LGN_ver_kullaniciid(), 7);
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_firmaisim()), s("ABC Ltd"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_calismayili()), s("2011"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_yetki()), s("W"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_firmaadres()), QString());
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_smtp()), QString());
        QCOMPARE(VELT_LGN_ver_sorumlulukmerkezi(), 0);
        QCOMPARE(VELT_LGN_ver_sorumlulukmerkezicalismasekli(), 2);
        QCOMPARE(VELT_LGN_ver_maxsorumlulukmerkezi(), 0);
        // The database server comes from the DBSERVER line of the reply, while the local server on
        // the next line is the HOST of the parameter file.
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_cserver()), s("sqlite:DATA"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_clocalserver()), s("127.0.0.1"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_cdatabase()), s("F8"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_cuser()), s("veltuser"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_cpass()), s("p=w;1")); // a value holding "=" comes through whole
        const QString connstr = QString::fromUtf16(VELT_LGN_ver_connstr());
        // The password is put in quotes because it holds a ";", which would otherwise end the part
        // early. The "sqlite:" start of the server selects the QSQLITE provider.
        QVERIFY2(connstr.startsWith(s("Provider=QSQLITE;Password=\"p=w;1\";Persist Security Info=True;User ID=veltuser;"
                                      "Initial Catalog=F8;Data Source=sqlite:DATA;")), qPrintable(connstr));
        QCOMPARE(*VELT_LGN_ver_sorumlulukmerkezilistesi(), (QStringList{s("1|Merkez"), s("2|Şube")}));
        QCOMPARE(*VELT_LGN_ver_sorumlulukmerkeziaciklamalari(), (QStringList{s("1|Merkez"), s("2|Şube")}));
        QCOMPARE(QByteArray(VELT_LGN_ver_modulyetki(kModule.toUtf8(), "KISITLAMA_A")), QByteArray("2")); // first wins
        QCOMPARE(QByteArray(VELT_LGN_ver_modulyetki(kModule.toUtf8(), "KISITLAMA_YOK")), QByteArray("X"));
        // Null names are answered like an unknown right.
        QCOMPARE(QByteArray(VELT_LGN_ver_modulyetki(nullptr, nullptr)), QByteArray("X"));

        // The typed password lives in memory only: no file of the folder holds it.
        QDirIterator files(dir_.path(), QDir::Files);
        while (files.hasNext())
            QVERIFY(!fileBytes(files.next()).contains(kPassword.toUtf8()));

        // The centre exports work on this login: mode 2, U=0, two centres.
        QVERIFY(VELT_LGN_smyazmayetkivarmi(2));
        // Centre 5 is not among the two centres of the reply, so writing to it is refused.
        QVERIFY(!VELT_LGN_smyazmayetkivarmi(5));
        // The grid row counts from 0, so row 1 is "2|Şube" and the call returns that centre's
        // number, 2.
        answer(1, {{"grid_sm", 1}});
        QCOMPARE(VELT_LGN_smyazma_sor_getir(-1), 2);
        QCOMPARE(ui::DialogSeam::instance().last().caption, s("Sorumluluk Merkezi Bağlantısı"));
        QCOMPARE(VELT_LGN_smyazma_sor_getir(-1), -1); // picker closed
        QStringList sql{QStringLiteral("SELECT * FROM chtanim WHERE 1=1")};
        // The caller gets back the very list it passed in, so the pointers are compared and not
        // the contents.
        QCOMPARE(VELT_LGN_smokumayetki_sql_ekle(&sql, "c", ""), &sql);
        QCOMPARE(sql.size(), 1); // U=0 reads everything
    }

    void refusalsShowTheirTextAndClearUserAndPassword_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("text");
        // This refusal comes from a real user with a wrong password. The other rows use the users
        // that initTestCase gave a fixed reply.
        QTest::newRow("T1") << "ali" << "yanlis" << s("Kullanıcı Adı veya Parola yanlış");
        QTest::newRow("T2") << "t2" << "p" << s("Sisteme Giriş Yetkiniz Yok");
        QTest::newRow("T3") << "t3" << "p" << s("Seçili Firmaya Giriş Yetkiniz Yok");
        QTest::newRow("T4") << "t4" << "p" << s("Ağ Adresiniz (10.1.2.3) Sisteme Giriş İçin Yetkili Değil");
        QTest::newRow("T5") << "t5" << "p" << s("Bilgisayarınız (AA:BB:CC:DD:EE:FF) Sisteme Giriş İçin Yetkili Değil");
    }
    void refusalsShowTheirTextAndClearUserAndPassword()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        writeParameterFile(path(), QStringLiteral("127.0.0.1"), port_, {QStringLiteral("VARSAYILANFIRMA=2")});
        // Firm 2 is preselected with its newest year, id 11. Choosing year row 0 moves it to 2012
        // with id 9, so the second request can show that the chosen year was kept and not selected
        // anew.
        answer(1, {{"cb_yil", 0}, {"edt_kullanici", user}, {"edt_parola", password}});
        acknowledge();
        answer(1); // Tamam again without typing: the fields were cleared, the firm and year kept
        acknowledge();
        answer(0);
        QVERIFY(!login());
        QTEST(shownTexts(QStringLiteral("hata")).value(0), "text");
        const QString mac = lgn::library().networkAddress;
        QStringList logins;
        for (const QString& r : server_.requests())
            if (r.startsWith(QLatin1String("LOGIN")))
                logins << r;
        // The second request still carries id 9 but has nothing between the "$" signs for user and
        // password, which shows that both fields were emptied after the refusal.
        QCOMPARE(logins, (QStringList{QStringLiteral("LOGIN$9$%1$%2$%3$").arg(user, password, mac),
                                      QStringLiteral("LOGIN$9$$$%1$").arg(mac)}));
        // A refused login must leave no user name behind in the getters.
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_kullanici()), QString());
    }

    void defaultFirmPreselectsItsNewestYear()
    {
        writeParameterFile(path(), QStringLiteral("127.0.0.1"), port_, {QStringLiteral("VARSAYILANFIRMA=2")});
        // No year is chosen here, so the id in the request is the preselected one: firm 2, year
        // 2013, id 11. The password is wrong on purpose, since only the request matters.
        answer(1, {{"edt_kullanici", "ali"}, {"edt_parola", "x"}});
        acknowledge();
        answer(0);
        QVERIFY(!login());
        QVERIFY(lastLoginRequest().startsWith(QStringLiteral("LOGIN$11$ali$")));
    }

    void unreachableServer_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("nobody listens") << false;
        QTest::newRow("greeting not W0") << true;
    }
    void unreachableServer()
    {
        QFETCH(bool, listening);
        if (listening)
            server_.setGreeting(QStringLiteral("X9|5|"));
        // In one row the connection itself fails. In the other it is made, and the greeting is
        // then not accepted.
        const quint16 port = listening ? port_ : closedPort();
        writeParameterFile(path(), QStringLiteral("127.0.0.1"), port);
        QVERIFY(!login());
        // The normal greeting is set back before the checks. A failed check leaves the test at
        // once, and the shared server would keep the wrong greeting for the tests after it.
        server_.setGreeting(QStringLiteral("W0|5|111128|127.0.0.1|"));
        const QStringList shown = shownTexts(QStringLiteral("hata"));
        QCOMPARE(shown.size(), 1);
        // The message has two lines: a fixed text, then a detail with the address tried and the
        // setting it came from.
        const QStringList lines = shown.first().split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), s("Sunucuya Erişilemiyor"));
        QVERIFY2(lines.at(1).contains(QStringLiteral("127.0.0.1:%1").arg(port)), qPrintable(lines.at(1)));
        QVERIFY2(lines.at(1).contains(QStringLiteral("HOST=/PORT=")), qPrintable(lines.at(1)));
        // The cause differs by row: a server that gives no proper greeting, or the socket's own
        // text for a refused connection, whose letter case is left open.
        QVERIFY2(lines.at(1).contains(listening ? s("yanıt vermiyor") : QStringLiteral("refused"), Qt::CaseInsensitive),
                 qPrintable(lines.at(1)));
        QVERIFY(!lgn::Tbeklemefrm::instance().isVisible());
        // The client must be closed in both rows, also where the connection had been made before
        // the greeting was turned down.
        QVERIFY(!lgn::library().client.isConnected());
    }

    // A server not reached through the connection choice names the setting the address came from.
    void unreachableChosenServerNamesItsSetting_data()
    {
        QTest::addColumn<bool>("other");
        QTest::addColumn<QString>("setting");
        QTest::newRow("defined server") << false << QStringLiteral("HOST=/PORT=");
        QTest::newRow("other server") << true << s("bağlantı seçiminde girilen sunucu");
    }
    void unreachableChosenServerNamesItsSetting()
    {
        QFETCH(bool, other);
        QFETCH(QString, setting);
        const quint16 port = closedPort();
        // For the other server the file names the port that works, so the failure can only come
        // from the port typed in the dialog. For the defined server the file itself holds the
        // closed port.
        writeParameterFile(path(), QStringLiteral("127.0.0.1"), other ? port_ : port,
                           {QStringLiteral("BAGLANTISEKLI=1"), QStringLiteral("SUNUCU=127.0.0.1||1|2")});
        answer(1, {{"rb_baska", other}, {"edt_port", QString::number(port)}});
        QVERIFY(!login());
        const QStringList shown = shownTexts(QStringLiteral("hata"));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().section(u'\n', 0, 0), s("Sunucuya Erişilemiyor"));
        const QString detail = shown.first().section(u'\n', 1);
        QVERIFY2(detail.contains(QStringLiteral("127.0.0.1:%1").arg(port)), qPrintable(detail));
        QVERIFY2(detail.contains(setting), qPrintable(detail));
    }

    void portOutOfRangeIsUnreachable()
    {
        // Cut to 16 bits, 65536 + port_ is port_ again, where the test server does listen. The
        // login would then get through, so this value shows that the range is checked on the full
        // number.
        writeParameterFile(path(), QStringLiteral("127.0.0.1"), 65536 + port_);
        QVERIFY(!login());
        QCOMPARE(shownTexts(QStringLiteral("hata")),
                 QStringList{s("Sunucuya Erişilemiyor\nGeçersiz port numarası: %1 (adres: 127.0.0.1:%1; ayar: %2 HOST=/PORT=)")
                                 .arg(65536 + port_)
                                 .arg(QFileInfo(path()).fileName())});
    }

    void rememberMeWritesUsesAndForgets()
    {
        writeParameterFile(path(), QStringLiteral("127.0.0.1"), port_);
        // The file is written with the name that was typed, "ali", not with the display name "Ali
        // Veli" from the reply.
        QVERIFY(loginAsAli({{"chk_benihatirla", true}}));
        QCOMPARE(lgn::remembered_login::readUser(remembered()), QStringLiteral("ali"));

        // Next start on the open connection: the user comes from the file.
        reset(); // drops the connection too, as a new process would have none
        // Only the password is answered, so the "ali" in the next request can have come only from
        // the remembered file.
        answer(1, {{"edt_parola", kPassword}});
        QVERIFY(login());
        QVERIFY(lastLoginRequest().startsWith(QStringLiteral("LOGIN$8$ali$")));
        QVERIFY(QFile::exists(remembered()));

        ui::DialogSeam::instance().clear();
        // Taking the mark away deletes the file, although this login succeeds and the user was
        // still filled in from it.
        answer(1, {{"chk_benihatirla", false}, {"edt_parola", kPassword}});
        QVERIFY(login()); // second call in the process: the connection stays open
        QVERIFY(!QFile::exists(remembered()));
    }

    void connectionChoiceOfAnotherServer()
    {
        // The file's own numbers are 1 and the listed server's are 2, so the firm list request
        // tells which of the two was used. The defined host is only a name to show here, as the
        // login never needs to reach it.
        writeParameterFile(path(), QStringLiteral("tanimli.example"), 1,
                           {QStringLiteral("BAGLANTISEKLI=1"), QStringLiteral("YETKINO=1"), QStringLiteral("SUNUCU=127.0.0.1||1|2")});
        // No host is given in the answer, so the default entry of the server list is used. That
        // entry has no port field, so the port is typed.
        answer(1, {{"rb_baska", true}, {"edt_port", QString::number(port_)}});
        QVERIFY(loginAsAli());
        const ui::ShownDialog choice = ui::DialogSeam::instance().shown().first();
        QCOMPARE(choice.caption, s("VELTTicari Bağlantı Seçimi"));
        QVERIFY(choice.text.startsWith(s("Tanımlı VELT Sunucusuna Bağlan (tanimli.example)")));
        QVERIFY(server_.requests().contains(QStringLiteral("Firma Listesi?|2")));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_cserver()), s("127.0.0.1")); // the remote flag wins over DBSERVER
        QVERIFY(QString::fromUtf16(VELT_LGN_ver_connstr()).contains(s(";Data Source=127.0.0.1;")));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_clocalserver()), s("tanimli.example"));

        // A second login on the open connection (the client's change of user) lists the firms
        // of the chosen server again, not those of the file's own numbers.
        server_.clearRequests();
        ui::DialogSeam::instance().clear();
        answer(1, {{"edt_kullanici", "ali"}, {"edt_parola", kPassword}});
        QVERIFY(login());
        // The firm list is the first request after clearing, so no new greeting was sent and the
        // connection was used again.
        QCOMPARE(server_.requests().value(0), QStringLiteral("Firma Listesi?|2"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_cserver()), s("127.0.0.1"));

        // Kind 2: no choice, always another server, starting from an empty host.
        reset();
        writeParameterFile(path(), QStringLiteral("tanimli.example"), 1, {QStringLiteral("BAGLANTISEKLI=2")});
        answer(1, {{"cb_sunucu", "127.0.0.1"}, {"edt_port", QString::number(port_)}});
        QVERIFY(loginAsAli());
        QCOMPARE(ui::DialogSeam::instance().shown().first().text, s("Bağlantı için VELT Sunucusu Belirleyin"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_cserver()), s("127.0.0.1"));

        reset();
        QVERIFY(!login()); // choice cancelled: false without a message
        QVERIFY(shownTexts(QStringLiteral("hata")).isEmpty());

        reset();
        // The parameter file of kind 2 is still in place. The host is checked first, then the
        // port, where 0 is refused like a missing one. The third dialog finds no answer and is
        // cancelled.
        answer(1, {{"rb_baska", true}, {"cb_sunucu", ""}});
        acknowledge();
        answer(1, {{"cb_sunucu", "127.0.0.1"}, {"edt_port", "0"}});
        acknowledge();
        QVERIFY(!login());
        QCOMPARE(shownTexts(QStringLiteral("hata")),
                 (QStringList{s("Sunucu IP numarası ya da Host İsmi belirtin"),
                              s("Sunucu Port numarası belirtin (VELTTicari, varsayılan olarak 5614 numaralı portu kullanır)")}));
    }

    void supervisorApproval()
    {
        writeParameterFile(path(), QStringLiteral("127.0.0.1"), port_);
        QVERIFY(loginAsAli());
        const QByteArray module = kModule.toUtf8();
        // The requests of the login are cleared, so the counts and positions below concern the
        // approvals alone.
        server_.clearRequests();
        ui::DialogSeam::instance().clear();

        // A dialog closed without an answer gives "E0", the same as the choice to leave that
        // follows.
        QCOMPARE(QByteArray(VELT_LGN_modulyetki_baskakullanici("Onay gerekli", module, "KISITLAMA_B")), QByteArray("E0"));
        QCOMPARE(ui::DialogSeam::instance().last().text, s("Onay gerekli"));
        answer(1, {{"rb_ayril", true}});
        QCOMPARE(QByteArray(VELT_LGN_modulyetki_baskakullanici("x", module, "KISITLAMA_B")), QByteArray("E0"));
        QVERIFY(server_.requests().isEmpty()); // giving up never asks the server
        QCOMPARE(QByteArray(VELT_LGN_ver_modulyetki_baskakullanici_aciklama()), QByteArray());

        // The same answer is used several times below, with only the requested right or the state
        // of the connection changing.
        const QVariantMap chief{{"rb_yetkiliyim", true}, {"edt_kullanici", "sef"}, {"edt_parola", "s"}};
        answer(1, chief);
        // The return value is the right the server reports for the chief, and the chief's
        // description can be fetched afterwards.
        QCOMPARE(QByteArray(VELT_LGN_modulyetki_baskakullanici("x", module, "KISITLAMA_B")), QByteArray("1"));
        QCOMPARE(QString::fromUtf8(VELT_LGN_ver_modulyetki_baskakullanici_aciklama()), s("Şef Kullanıcı"));
        QCOMPARE(shownTexts(QStringLiteral("bekleme")).last(), s("Sunucu Doğrulanıyor"));
        QCOMPARE(server_.requests().value(0),
                 QStringLiteral("BKMODULYETKI|0|sef|s|%1|%2|KISITLAMA_B|").arg(lgn::library().networkAddress, kModule));

        // The server knows no such user. The refusal is shown in a message first, so it has to be
        // acknowledged before the call returns "E2".
        answer(1, {{"rb_yetkiliyim", true}, {"edt_kullanici", "kimse"}, {"edt_parola", "s"}});
        acknowledge();
        QCOMPARE(QByteArray(VELT_LGN_modulyetki_baskakullanici("x", module, "KISITLAMA_B")), QByteArray("E2"));
        QCOMPARE(ui::DialogSeam::instance().last().text, s("Kullanıcı Girişi Reddedildi"));

        answer(1, chief);
        acknowledge();
        // The user and password are right this time, but the chief has no right for KISITLAMA_C.
        // The code is again "E2", and the text differs from the one above in a single letter,
        // which the exact comparison tells apart.
        QCOMPARE(QByteArray(VELT_LGN_modulyetki_baskakullanici("x", module, "KISITLAMA_C")), QByteArray("E2"));
        QCOMPARE(ui::DialogSeam::instance().last().text, s("Kullanicı Girişi Reddedildi"));

        // Mail settings: the server answers "P1", so nothing is stored.
        QVERIFY(!VELT_LGN_kullanici_smtp_guncelle("smtp.example|25"));
        // The request carries the id 7 from the USERID line of the login, not the user name.
        QVERIFY(server_.requests().contains(QStringLiteral("KullaniciSmtpYaz$7$smtp.example|25$")));
        VELT_LGN_Method record{};
        VELT_LGN_Method* own = VELT_LGN_al_pop_updatefunction(&record);
        // The record holds a function and the object to call it with. It is used the way a caller
        // would use it, by passing the object as the first argument.
        QVERIFY(own && own->code == record.code && own->object == record.object);
        QVERIFY(!record.code(record.object, "pop.example"));
        QVERIFY(server_.requests().contains(QStringLiteral("KullaniciPopYaz$7$pop.example$")));

        // A closed connection is opened again to the login's server; one that does not answer
        // there is unreachable.
        lgn::library().client.disconnect();
        server_.clearRequests();
        answer(1, chief);
        QCOMPARE(QByteArray(VELT_LGN_modulyetki_baskakullanici("x", module, "KISITLAMA_B")), QByteArray("1"));
        // The greeting is sent again before the approval, so this was a new connection, made
        // without asking for a server.
        QCOMPARE(server_.requests().value(0), QStringLiteral("VELT?$VELTEntegre$") + lgn::library().networkAddress);
        lgn::library().client.disconnect();
        server_.setGreeting(QStringLiteral("X9|5|"));
        // The approval dialog comes before the connection is tried, so an answer is needed even
        // though the server will be turned down.
        answer(1, chief);
        acknowledge();
        QCOMPARE(QByteArray(VELT_LGN_modulyetki_baskakullanici("x", module, "KISITLAMA_B")), QByteArray("E1"));
        server_.setGreeting(QStringLiteral("W0|5|111128|127.0.0.1|"));
        QCOMPARE(ui::DialogSeam::instance().last().text, s("VELT Sunucusuna Ulaşılamıyor"));
        QVERIFY(!lgn::library().client.isConnected());
        // With no usable connection the mail setting is refused by a plain false.
        QVERIFY(!VELT_LGN_kullanici_pop_guncelle("p"));
    }

    void lostConnectionBeforeTamamKeepsTheFormOpen()
    {
        writeParameterFile(path(), QStringLiteral("127.0.0.1"), port_);
        // The server hangs up after sending the firm list. The login form can therefore open with
        // its firms, while the login request finds no connection.
        server_.setDropAfterFirmList(true);
        answer(1, {{"edt_kullanici", "ali"}, {"edt_parola", kPassword}});
        acknowledge();
        // The user and password are given again for the second attempt, which must fail in the
        // same way as the first.
        answer(1, {{"edt_kullanici", "ali"}, {"edt_parola", kPassword}});
        acknowledge();
        answer(0);
        QVERIFY(!login());
        server_.setDropAfterFirmList(false);
        QCOMPARE(shownTexts(QStringLiteral("hata")), (QStringList{s("Bağlantı Kurulamadı"), s("Bağlantı Kurulamadı")}));
        QCOMPARE(shownTexts(QStringLiteral("form")).size(), 3); // the form stayed open for both attempts
    }
};

// The dialogs and the owner window here are real widgets, so this program needs the full
// application object, unlike the tests of the plain rules.
QTEST_MAIN(TstLgnLogin)
#include "tst_lgn_login.moc"
