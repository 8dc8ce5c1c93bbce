// The command channel against the real VELTServerSV and against listeners that play other
// programs: results and channel codes, long replies, and the session token of the login.
#include "manager_fixture.h"

#include "admin_channel.h"
#include "library_wrappers.h"
#include "mainfrm.h"
#include "manager_form.h"
#include "manager_settings.h"

#include <QTest>

using namespace manager;
using namespace fixture;

namespace {

// Sends commands through the tray window's channel to the real service, and through a separate
// channel to scripted listeners, then compares the result texts and counts the login dialogs. One
// server and one tray window serve the whole run, while init() empties the dialog script and
// restores the local address before each test. A token may be left over from an earlier test, so
// tests forget it or queue a login answer before a protected command. Tests that stop the service
// start it again for those after them.
const QString kGreeting = QStringLiteral("W0|4|111128|VELTServer|\r\n");
const QVariantMap kPassword{{QStringLiteral("e2"), QStringLiteral("8593")}};

// Counts the login dialogs since the last reset(), so a test that resets midway counts only what
// follows.
int loginDialogs() { return int(shownKinds().count(QStringLiteral("adminlogin"))); }

} // namespace

class TstManagerChannel : public QObject {
    Q_OBJECT
    ServerProcess server_;
    // Created in initTestCase(), because its settings need the ports the server really came up on.
    std::unique_ptr<Tmainfrm> main_;

    AdminChannel& channel() { return main_->channel(); }

private slots:
    void initTestCase()
    {
        QVERIFY(server_.start());
        main_ = std::make_unique<Tmainfrm>(settingsFor(server_));
    }

    void init()
    {
        reset();
        channel().setAddress(channel().localName());
    }

    void openCommandsNeverAskForTheLogin()
    {
        // With no token held and no answer queued, a command that wanted a login would show up in
        // the dialog count.
        channel().forgetToken();
        QCOMPARE(main_->komutGonder(QStringLiteral("KONTROL")), QStringLiteral("OK"));
        QCOMPARE(main_->komutGonder(QStringLiteral("SRM")), QStringLiteral("OK|111128"));
        QCOMPARE(loginDialogs(), 0);
    }

    void protectedCommandLogsInFirstAndKeepsTheToken()
    {
        channel().forgetToken();
        answer(kAccept, kPassword);
        QCOMPARE(main_->komutGonder(QStringLiteral("KULLANICILISTESIVER")),
                 QStringLiteral("1$admin$VELTServerAdmin|"));
        // The one queued answer pays for a single login. The count is still 1 after the later
        // commands, which shows that they reuse the token.
        QCOMPARE(loginDialogs(), 1);
        QVERIFY(channel().hasToken());
        // An unknown word is answered empty; a command's own "X1" is not taken for a lapsed token.
        QCOMPARE(main_->komutGonder(QStringLiteral("BILINMEYENKOMUT")), QString());
        QCOMPARE(main_->komutGonder(QStringLiteral("FIRMAVER|99|")), QStringLiteral("X1"));
        QCOMPARE(loginDialogs(), 1);
        // The password must not reach the service's log, not even through the login command that
        // carries it.
        QVERIFY(!server_.logEvents().join(u'\n').contains(QStringLiteral("8593")));
    }

    void cancelledOrRefusedLoginGivesX_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("boxes");
        // This row holds the right password, so the pressed button alone causes the result, and no
        // message box is expected. The next row presses accept with a wrong password and expects
        // one box.
        QTest::newRow("cancelled") << int(kRefuse) << QStringLiteral("8593") << QStringList{};
        QTest::newRow("refused") << int(kAccept) << QStringLiteral("yanlis")
                                 << QStringList{QStringLiteral("Sunucu Yönetim Konsoluna Erişilemiyor (Kullanıcı Adı veya Parola Reddedildi)")};
    }
    void cancelledOrRefusedLoginGivesX()
    {
        QFETCH(int, button);
        QFETCH(QString, password);
        channel().forgetToken();
        answer(button, QVariantMap{{QStringLiteral("e2"), password}});
        // Both rows give the same "X", so the box texts are what tells a cancelled login from a
        // refused one.
        QCOMPARE(main_->komutGonder(QStringLiteral("SMLISTESIVER")), QStringLiteral("X"));
        QTEST(shownTexts(QStringLiteral("bilgi")), "boxes");
        QVERIFY(!channel().hasToken());
    }

    void tokenBelongsToOneAddress()
    {
        answer(kAccept, kPassword);
        QVERIFY(!main_->komutGonder(QStringLiteral("KULLANICILISTESIVER")).isEmpty());
        // Drops the dialog count and an answer left unused when a token was already held, so the
        // single login counted below belongs to the new address.
        reset();
        channel().setAddress(QStringLiteral("127.0.0.1")); // the same service under another name
        answer(kAccept, kPassword);
        QCOMPARE(main_->komutGonder(QStringLiteral("KULLANICILISTESIVER")), QStringLiteral("1$admin$VELTServerAdmin|"));
        QCOMPARE(loginDialogs(), 1);
        channel().setAddress(QStringLiteral("127.0.0.9")); // nobody listens there
        // KONTROL needs no login, so W1 here comes from the failed connection alone.
        QCOMPARE(main_->komutGonder(QStringLiteral("KONTROL")), QStringLiteral("W1"));
    }

    void largeSaveFitsTheLineAndTooLargeIsEmpty()
    {
        answer(kAccept, kPassword);
        QString groups;
        // Both %1 marks take the same number, so an entry has 25 fixed characters plus twice its
        // digits. The 2000 entries make 50000 + 2 * 6893 = 63786 characters.
        for (int i = 1; i <= 2000; ++i)
            groups += QStringLiteral("%1$Grup açıklaması numara %1|").arg(i);
        QCOMPARE(main_->komutGonder(QStringLiteral("KULLANICIGRUPLISTESIYAZ|") + groups), QStringLiteral("OK"));
        // Only the length is compared: the list must come back with as many characters as were
        // sent.
        QCOMPARE(main_->komutGonder(QStringLiteral("KULLANICIGRUPLISTESIVER")).size(), groups.size());
        QCOMPARE(main_->komutGonder(QStringLiteral("KULLANICIGRUPLISTESIYAZ|") + QString(400000, u'a')), QString());
        // Empties the stored list, so later tests do not meet the 2000 groups, and shows that the
        // channel still works after the refused save.
        QCOMPARE(main_->komutGonder(QStringLiteral("KULLANICIGRUPLISTESIYAZ|")), QStringLiteral("OK"));
    }

    void restartedServiceAsksForTheLoginOnceMore()
    {
        answer(kAccept, kPassword);
        QVERIFY(!main_->komutGonder(QStringLiteral("KULLANICILISTESIVER")).isEmpty());
        server_.stop();
        // The restart keeps the ports, so the same channel reaches the new process, but the token
        // it holds came from the old one and a new login is needed.
        QVERIFY(server_.start());
        reset();
        answer(kAccept, kPassword);
        QCOMPARE(main_->komutGonder(QStringLiteral("KULLANICILISTESIVER")), QStringLiteral("1$admin$VELTServerAdmin|"));
        QCOMPARE(loginDialogs(), 1);
    }

    void stoppedServiceGivesW1WithoutAsking()
    {
        server_.stop();
        // Without a token the protected command in the list would need a login, so the empty
        // dialog list below proves that the failed connection is reported first.
        channel().forgetToken();
        for (const char* command : {"KONTROL", "SRM", "ADMINLOGIN|admin|8593|", "SYNC", "KULLANICILISTESIVER"})
            QCOMPARE(main_->komutGonder(QLatin1String(command)), QStringLiteral("W1"));
        QCOMPARE(shownKinds(), QStringList{});
        // The following tests share this server, so it has to be running again.
        QVERIFY(server_.start());
    }

    // Listeners that are not the service, or a service that misbehaves.
    void otherPrograms_data()
    {
        QTest::addColumn<QByteArray>("greeting");
        QTest::addColumn<QString>("reply"); // plain, scrambled by the listener; null: none
        QTest::addColumn<QString>("result");
        const QString prefix = QStringLiteral("VELTSERVER#");
        QTest::newRow("greeting HELLO") << QByteArray("HELLO\r\n") << QString() << QStringLiteral("W2HELLO");
        // The listener sends nothing and waits for a request line, so this row lasts until the
        // channel's time limit. The code then stands without a text behind it.
        QTest::newRow("no greeting") << QByteArray() << QString() << QStringLiteral("W2");
        QTest::newRow("5451 characters") << kGreeting.toLatin1() << prefix + QString(5451, u'ç') << QString(5451, u'ç');
        // The prefix has 11 characters, so the plain reply is exactly 1048576 long and still
        // accepted. The "too long" row has one character more, 1048577, and gives an empty result.
        QTest::newRow("1 MiB") << kGreeting.toLatin1() << prefix + QString(1048576 - 11, u'a') << QString(1048576 - 11, u'a');
        // The result ends at the next "#" after the prefix, so "AB#CD" yields "AB".
        QTest::newRow("cut at #") << kGreeting.toLatin1() << prefix + QStringLiteral("AB#CD") << QStringLiteral("AB");
        // The greeting was the right one, so a missing reply gives an empty result and not a W
        // code.
        QTest::newRow("closed before the reply") << kGreeting.toLatin1() << QString() << QString();
        QTest::newRow("too long") << kGreeting.toLatin1() << prefix + QString(1048576 - 10, u'a') << QString();
    }
    void otherPrograms()
    {
        QFETCH(QByteArray, greeting);
        QFETCH(QString, reply);
        FakeListener listener(greeting, {reply});
        // A channel of its own leaves the address and token of the shared one untouched.
        AdminChannel other(listener.port(), bilgisayaradi());
        ExchangeLimits quick;
        // One second keeps the row without a greeting short.
        quick.timeoutMs = 1000;
        other.setLimits(quick);
        const QString got = other.komutGonder(QStringLiteral("KONTROL"));
        QTEST(got, "result");
        // The request is checked only for the service's own greeting; the other rows end with W2.
        if (greeting == kGreeting.toLatin1())
            QCOMPARE(listener.request(), QStringLiteral("VELTSERVER#KONTROL"));
    }
};

QTEST_MAIN(TstManagerChannel)
#include "tst_manager_channel.moc"
