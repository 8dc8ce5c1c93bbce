// The login protocol's replies built from real tables: product check, firm list groups, LOGIN
// with its reply block and refusals, module rights of users and groups, supervisor approval.
#include "login_protocol.h"
#include "test_folder.h"

using namespace server;

// Checks the protocol's answers without a network. Each test builds its own Fixture, which writes
// a firm file, loads it and adds users, groups and rights, so no test or data row sees the changes
// of another. Requests mostly go in as plain text through ask() and come back as a list of lines,
// while the scrambled form is tested through handleLine. Refusals are checked in two places, in
// the reply and in the log kept in the fixture's folder. Expected ids depend on the order in which
// the fixture saves its users.
class TestLoginProtocol : public QObject {
    Q_OBJECT

    struct Fixture : testing::TablesFixture {
        // Built from the base class's tables and log before the constructor body fills them. Tests
        // also change the tables between two requests and expect the next answer to follow.
        LoginProtocol protocol{tables, log, QStringLiteral("111128"), LineScramble{}};

        Fixture()
        {
            // Written before fullReload(), which reads it. The number after the year is the one
            // the firm list selects by: 0 for firms 7 and 8, 1 for firm 9, 2 for 10 and 3 for 11.
            folder.write(QStringLiteral("Firma.VELTSYS"),
                         {QStringLiteral("VELTSERVERFIRMA|7|3|dbhost|ABC2010|sa|gizli|1|ABC|ABC Ltd|2010|0|000|1|"),
                          QStringLiteral("VELTSERVERFIRMA|8|3|dbhost|ABC2011|sa|gizli|1|ABC|ABC Ltd|2011|0|000|1|"),
                          QStringLiteral("VELTSERVERFIRMA|9|4|h2|DEF2011|u|p|1|DEF|DEF AŞ|2011|1|100|0|"),
                          QStringLiteral("VELTSERVERFIRMA|10|5|h3|GHI2011|u|p|1|GHI|GHI|2011|2|000|2|"),
                          // set "Pasif" on the firm card
                          QStringLiteral("VELTSERVERFIRMA|11|6|h4|JKL2011|u|p|0|JKL|JKL Eski|2011|3|000|0|")});
            tables.fullReload(); // creates the admin user
            // Ids are given out in order after the admin user, and the rights below refer to them,
            // so a user added in between would shift them. The last three values of ali, 1|12|0,
            // make him active, in centre 12 and in no group.
            tables.saveUser(QStringLiteral("0|ali|Parola1|Ali Bey|1|12|0|"));  // id 2
            tables.saveUser(QStringLiteral("0|ayse|pw|Ayşe Hanım|1|0|3|"));    // id 3, group 3
            tables.saveUser(QStringLiteral("0|eski|pw|Eski Çalışan|0|0|0|"));  // id 4, "Pasif"
            tables.writeCentres(QStringLiteral("SMLISTESIYAZ|1$Merkez|12$Şube|"));
            tables.writeGroups(QStringLiteral("KULLANICIGRUPLISTESIYAZ|3$Muhasebe|"));
            // A positive number is a user's id and a negative one a group's: 3 is ayse herself, -3
            // is group 3, of which she is a member. Both hold different rights so that a test can
            // tell which were used. The inactive user 4 holds B, so an approval refused to him is
            // not due to a missing right.
            tables.writeModuleRights(2, QStringLiteral("VELT_APPEXT_VELTTicari.dll"), QStringLiteral("KISITLAMA_A=1|B=2|"));
            tables.writeModuleRights(3, QStringLiteral("VELT_APPEXT_VELTTicari.dll"), QStringLiteral("OWN=1|"));
            tables.writeModuleRights(-3, QStringLiteral("VELT_APPEXT_VELTTicari.dll"), QStringLiteral("GRUP=X|"));
            tables.writeModuleRights(4, QStringLiteral("VELT_APPEXT_VELTTicari.dll"), QStringLiteral("B=2|"));
        }
        // Goes past the scrambling straight to the plain answer. The default address is the one
        // that the greeting and the refused-IP reply are expected to repeat.
        QStringList ask(const QString& request, const QString& ip = QStringLiteral("192.168.1.20"))
        {
            return protocol.answer(request, ip);
        }
    };

private slots:
    void greetingAndProductCheck()
    {
        Fixture f;
        QCOMPARE(f.protocol.greeting(QStringLiteral("192.168.1.20")), QByteArray("W0|5|111128|192.168.1.20|"));
        QCOMPARE(f.ask(QStringLiteral("VELT?$VELTEntegre$00:11:22:33:44:55")), QStringList{"EVET"});
        QCOMPARE(f.ask(QStringLiteral("VELT?")), QStringList{"EVET"});
    }

    void firmList_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QStringList>("expected");
        // A line holds the position in the group, the group's number, the firm id and a text.
        // Position 0 is the heading with the firm's name, and its years follow: "2$1$8$2011" is
        // the second year of group 1, firm id 8.
        QTest::newRow("no numbers lists authorisation 0")
            << "Firma Listesi?"
            << QStringList{"0$1$0$ABC Ltd", "1$1$7$2010", "2$1$8$2011", "/Bitir LISTE"};
        QTest::newRow("empty number list") << "Firma Listesi?|"
                                           << QStringList{"0$1$0$ABC Ltd", "1$1$7$2010", "2$1$8$2011", "/Bitir LISTE"};
        QTest::newRow("numbers 1,2") << "Firma Listesi?|1,2"
                                     << QStringList{"0$1$0$DEF AŞ", "1$1$9$2011", "0$2$0$GHI", "1$2$10$2011",
                                                    "/Bitir LISTE"};
        // Only the 2 before the gap is read, so DEF with number 1 is missing. GHI is now group 1,
        // though it was group 2 in the row above: groups are numbered as they are listed.
        QTest::newRow("reading stops at the first empty item")
            << "Firma Listesi?|2,,1" << QStringList{"0$1$0$GHI", "1$1$10$2011", "/Bitir LISTE"};
        // The end line comes even with nothing to list, so a client that reads up to it does not
        // hang.
        QTest::newRow("no firm matches") << "Firma Listesi?|9" << QStringList{"/Bitir LISTE"};
    }
    void firmList()
    {
        QFETCH(QString, request);
        QFETCH(QStringList, expected);
        Fixture f;
        QCOMPARE(f.ask(request), expected);
    }

    void loginReplyBlock()
    {
        Fixture f;
        // The whole list is compared, so the order of the lines counts as well, and empty values
        // such as FIRMAADRES are still sent. One stored rights text becomes a line for each right:
        // "KISITLAMA_A=1|B=2|" gives two MODULYETKI lines.
        QCOMPARE(f.ask(QStringLiteral("LOGIN$8$ali$Parola1$00:11:22:33:44:55$")),
                 (QStringList{"T0", "DBSERVER=dbhost", "DBDATABASE=ABC2011", "DBUSER=sa", "DBPASS=gizli",
                              "KULLANICI=Ali Bey", "FIRMAISIM=ABC Ltd", "CALISMAYILI=2011", "YETKI=W", "SM=12",
                              "SMCALISMASEKLI=1", "FIRMAADRES=", "FIRMATELEFON=", "USERID=2",
                              "MODULYETKI=VELT_APPEXT_VELTTicari.dll|KISITLAMA_A|1|",
                              "MODULYETKI=VELT_APPEXT_VELTTicari.dll|B|2|", "SMACIKLAMA=1|Merkez",
                              "SMACIKLAMA=12|Şube", "/Bitir LOGIN"}));
    }

    void groupMembersGetTheGroupsRightsOnly()
    {
        Fixture f;
        const QStringList reply = f.ask(QStringLiteral("LOGIN$7$ayse$pw$$"));
        QCOMPARE(reply.first(), QStringLiteral("T0"));
        // ayse has a right of her own, OWN, which must not be added to those of the group. Her id
        // and her group's number are both 3, so mixing up the sign of the key would show here.
        QVERIFY(reply.contains(QStringLiteral("MODULYETKI=VELT_APPEXT_VELTTicari.dll|GRUP|X|")));
        QVERIFY(!reply.contains(QStringLiteral("MODULYETKI=VELT_APPEXT_VELTTicari.dll|OWN|1|")));
    }

    // A group removed from the list takes its rights along: its members are refused rather than
    // let in with no right at all (every restriction key reads a missing right as "go on").
    void memberOfARemovedGroupIsRefused()
    {
        Fixture f;
        const QString login = QStringLiteral("LOGIN$7$ayse$pw$$");
        QCOMPARE(f.ask(login).value(0), QStringLiteral("T0"));
        // The text replaces the whole group list, so naming only group 5 removes group 3.
        f.tables.writeGroups(QStringLiteral("KULLANICIGRUPLISTESIYAZ|5$Satış|"));
        QCOMPARE(f.ask(login), QStringList{QStringLiteral("T2")});
        QVERIFY(f.folder.logEvents().contains(QStringLiteral("TEST|TEST|KULLANICI GRUBU BULUNAMADI, YETKI VERILMEDI")));
        QCOMPARE(f.ask(QStringLiteral("LOGIN$7$ali$Parola1$$")).value(0), QStringLiteral("T0")); // no group
        // The group returns under the same number and its member can log in again, but without
        // GRUP. Removing a group therefore deletes its stored rights, and a new group that reuses
        // the number does not inherit them.
        f.tables.writeGroups(QStringLiteral("KULLANICIGRUPLISTESIYAZ|3$Muhasebe|5$Satış|"));
        const QStringList back = f.ask(login);
        QCOMPARE(back.value(0), QStringLiteral("T0"));
        QVERIFY(!back.contains(QStringLiteral("MODULYETKI=VELT_APPEXT_VELTTicari.dll|GRUP|X|"))); // gone with the group
    }

    void refusals_data()
    {
        // An empty logged value means the log is not checked for that row. The rows with a wrong
        // password expect T1 even for an inactive user or firm or an unknown firm: the password is
        // checked first, so the other refusals are seen only by someone who knows it.
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("logged");
        QTest::newRow("wrong password") << "LOGIN$8$ali$parola1$$" << "T1" << "";
        QTest::newRow("name case counts") << "LOGIN$8$Ali$Parola1$$" << "T1" << "";
        // No access rule below names firm 9, so this refusal comes from the firm's own defaults in
        // the file.
        QTest::newRow("defaults refuse users") << "LOGIN$9$ali$Parola1$$" << "T3"
                                               << "TEST|TEST|KULLANICIDAN DOLAYI YETKI VERILMEDI";
        QTest::newRow("refused IP") << "LOGIN$8$admin$8593$$" << "T4$192.168.1.20$"
                                    << "TEST|TEST|IPDEN DOLAYI YETKI VERILMEDI";
        // A request without a computer address is treated as 00:00:00:00:00:00, which rule 2
        // refuses for firm 10. Leaving the field out is no way past a rule on addresses.
        QTest::newRow("refused address, none sent") << "LOGIN$10$ali$Parola1" << "T5$00:00:00:00:00:00$"
                                                    << "TEST|TEST|MACDEN DOLAYI YETKI VERILMEDI";
        // A user set "Pasif" on the user card no longer logs in, whatever the rules allow.
        QTest::newRow("inactive user") << "LOGIN$8$eski$pw$$" << "T2" << "TEST|TEST|PASIF KULLANICI, YETKI VERILMEDI";
        QTest::newRow("inactive user, wrong password") << "LOGIN$8$eski$yanlis$$" << "T1" << "";
        // Nor does anyone log in to a firm set "Pasif", not even through an allowing rule of it.
        QTest::newRow("inactive firm") << "LOGIN$11$ali$Parola1$$" << "T3" << "TEST|TEST|PASIF FIRMA, YETKI VERILMEDI";
        QTest::newRow("inactive firm, allowing rule") << "LOGIN$11$admin$8593$$" << "T3"
                                                      << "TEST|TEST|PASIF FIRMA, YETKI VERILMEDI";
        QTest::newRow("inactive firm, wrong password") << "LOGIN$11$ali$yanlis$$" << "T1" << "";
        // A firm deleted after the client read the list, or an id no firm has, has no database to
        // open: refused at login, where it answered "T0" with empty database values.
        QTest::newRow("unknown firm") << "LOGIN$99$ali$Parola1$$" << "T3" << "TEST|TEST|FIRMA BULUNAMADI, YETKI VERILMEDI";
        QTest::newRow("unknown firm, allowing rule") << "LOGIN$99$admin$8593$$" << "T3"
                                                     << "TEST|TEST|FIRMA BULUNAMADI, YETKI VERILMEDI";
        QTest::newRow("firm 0") << "LOGIN$0$ali$Parola1$$" << "T3" << "TEST|TEST|FIRMA BULUNAMADI, YETKI VERILMEDI";
        QTest::newRow("unknown firm, wrong password") << "LOGIN$99$ali$yanlis$$" << "T1" << "";
        // A rule stored with its address in small letters refuses the computer the login library
        // names in capitals.
        QTest::newRow("address rule in small letters") << "LOGIN$7$ali$Parola1$AA:BB:CC:0D:EE:FF$"
                                                       << "T5$AA:BB:CC:0D:EE:FF$"
                                                       << "TEST|TEST|MACDEN DOLAYI YETKI VERILMEDI";
    }
    void refusals()
    {
        QFETCH(QString, request);
        QFETCH(QString, expected);
        QFETCH(QString, logged);
        Fixture f;
        // After the rule's number come the firm, the user, the IP and the computer address, then 1
        // to refuse or 0 to allow. User 0 covers everyone: rule 4 stops ali, whose id is 2. Rules
        // 3 and 5 allow access to the inactive firm 11 and the unknown firm 99, to show that an
        // allowing rule does not open either.
        f.tables.writeAccessRules({QStringLiteral("VELTSERVERYETKI|1|8|1|192.168.0.0||1|1|"),
                                   QStringLiteral("VELTSERVERYETKI|2|10|0||00:00:00:00:00:00|1|1|"),
                                   QStringLiteral("VELTSERVERYETKI|3|11|1|||0|1|"),
                                   QStringLiteral("VELTSERVERYETKI|4|7|0||aa:bb:cc:0d:ee:ff|1|1|"),
                                   QStringLiteral("VELTSERVERYETKI|5|99|0|||0|1|")});
        // The reply must be this one line, so no database value goes out with a refusal.
        QCOMPARE(f.ask(request), QStringList{expected});
        if (!logged.isEmpty())
            QVERIFY(f.folder.logEvents().contains(logged));
    }

    void firmIdThatIsNotANumberEndsTheConnection()
    {
        Fixture f;
        // handleLine expects scrambled text, so the request is scrambled first. With "x" as the
        // firm id it throws instead of answering, and whoever calls it has to be ready for a
        // std::exception.
        const QByteArray line = scramble::scramble("LOGIN$x$ali$Parola1$$", scramble::kDefaultProtocolKey);
        QVERIFY_THROWS_EXCEPTION(std::exception, f.protocol.handleLine(line, QStringLiteral("1.2.3.4")));
    }

    void supervisorApproval_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("expected");
        // The approval carries the value of the right and the user's name: B=2 held by Ali Bey
        // gives "OK|2|Ali Bey|". A right that is not held gives "X" alone.
        QTest::newRow("granted") << "BKMODULYETKI|0|ali|Parola1|mac|VELT_APPEXT_VELTTicari.dll|B|" << "OK|2|Ali Bey|";
        QTest::newRow("not held") << "BKMODULYETKI|0|ali|Parola1|mac|VELT_APPEXT_VELTTicari.dll|C|" << "X";
        QTest::newRow("module compared exactly") << "BKMODULYETKI|0|ali|Parola1|mac|velt_appext_veltticari.dll|B|"
                                                 << "X";
        // The X behind "OK" is the value stored for GRUP, not the refusal. As at login, a member
        // is judged by the group's rights, so OWN in the next row is refused.
        QTest::newRow("group rights") << "BKMODULYETKI|0|ayse|pw|mac|VELT_APPEXT_VELTTicari.dll|GRUP|"
                                      << "OK|X|Ayşe Hanım|";
        QTest::newRow("own rights of a group member") << "BKMODULYETKI|0|ayse|pw|mac|VELT_APPEXT_VELTTicari.dll|OWN|"
                                                      << "X";
        QTest::newRow("unknown user") << "BKMODULYETKI|0|veli|pw|mac|VELT_APPEXT_VELTTicari.dll|B|" << "T1";
        // The right password of an inactive user gets the same T1 as an unknown name, where LOGIN
        // would answer T2.
        QTest::newRow("inactive user") << "BKMODULYETKI|0|eski|pw|mac|VELT_APPEXT_VELTTicari.dll|B|" << "T1";
    }
    void supervisorApproval()
    {
        QFETCH(QString, request);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(f.ask(request), QStringList{expected});
    }

    // The mail-settings requests of the login library are answered "P1" whatever their settings
    // text holds: an SMTP text naming its "LOGIN" authentication was taken for a login, refused,
    // counted as a failed login of the address and logged with the text, password included.
    void otherRequestsAnswerP1_data()
    {
        QTest::addColumn<QString>("request");
        QTest::newRow("smtp settings") << "KullaniciSmtpYaz$2$smtp$";
        QTest::newRow("smtp settings naming LOGIN")
            << "KullaniciSmtpYaz$2$smtp.firma.com.tr|587|ali@firma.com.tr|Gizli.Şifre9|LOGIN|TLS$";
        QTest::newRow("pop settings naming LOGIN") << "KullaniciPopYaz$2$pop.firma.com.tr|995|ali|Gizli.Şifre9|LOGIN$";
        QTest::newRow("anything else") << "merhaba";
    }
    void otherRequestsAnswerP1()
    {
        QFETCH(QString, request);
        Fixture f;
        for (int i = 0; i < 6; ++i) // past the failures that cost nothing
            QCOMPARE(f.ask(request), QStringList{"P1"});
        // The log is searched as one text after all six requests. Both passwords in the rows begin
        // with "Gizli", and LG1 marks the entry of a refused login on the client port.
        const QString log = f.folder.logLines().join(u'\n');
        QVERIFY2(!log.contains(QStringLiteral("Gizli")), qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("|LG1|")), qPrintable(log));
    }

    void scrambledLines()
    {
        Fixture f;
        const QString ip = QStringLiteral("1.2.3.4");
        // The answer is scrambled with the same key as the request, so it has to be restored
        // before it is compared. The size is checked first because lines[0] must exist.
        LineReply r = f.protocol.handleLine(scramble::scramble("VELT?$x$y", scramble::kDefaultProtocolKey), ip);
        QCOMPARE(r.lines.size(), 1);
        QCOMPARE(scramble::restore(r.lines[0], scramble::kDefaultProtocolKey), QByteArray("EVET"));
        QVERIFY(!r.close);
        // Text that was never scrambled still gets a scrambled P1, and the connection is to be
        // closed after it. An empty line, tested next, gets no answer and leaves the connection
        // open.
        r = f.protocol.handleLine("12a456", ip);
        QCOMPARE(scramble::restore(r.lines.value(0), scramble::kDefaultProtocolKey), QByteArray("P1"));
        QVERIFY(r.close);
        r = f.protocol.handleLine(QByteArray(), ip);
        QVERIFY(r.lines.isEmpty() && !r.close);
    }
};

// Runs the tests with an event loop but no GUI. The moc file has to be included because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLoginProtocol)
#include "tst_login_protocol.moc"
