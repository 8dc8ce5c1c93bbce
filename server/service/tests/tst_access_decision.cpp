// The access decision over every kind of rule: firm defaults, user rules, IP masks, network
// addresses, allowing and refusing rules in order, and the peer address as the rules see it.
#include "access_decision.h"
#include "records.h"

#include <QHostAddress>
#include <QTest>

using namespace server;

// Runs a table of cases through decideAccess and compares the number it returns: 0 lets the user
// in, while 1, 2 and 3 refuse on the user, the IP or the network address. The rows start from a
// firm's default flags and add rules in list order, so they pin down both which rules match and
// which match counts. A second table checks the text peerIpText makes of a peer address, and the
// last test feeds that text into the decision. The rule list is declared as a meta type so that a
// QTest column can carry it.
Q_DECLARE_METATYPE(QList<server::AccessRule>)

namespace {

// Each rule gets id 1, so only its place in the list tells two rules of a case apart. User 0 and
// empty texts leave that condition open.
AccessRule rule(int firm, int user, const QString& mask, const QString& mac, bool refuses, bool active = true)
{
    AccessRule r;
    r.id = 1;
    r.firmId = firm;
    r.userId = user;
    r.ipMask = mask;
    r.networkAddress = mac;
    r.refuses = refuses;
    r.active = active;
    return r;
}

const QString kMac = QStringLiteral("00:11:22:33:44:55");
const QString kNoMac = QStringLiteral("00:00:00:00:00:00");

} // namespace

class TestAccessDecision : public QObject {
    Q_OBJECT
private slots:
    void decision_data()
    {
        QTest::addColumn<QString>("defaults");
        QTest::addColumn<QList<AccessRule>>("rules");
        QTest::addColumn<int>("user");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mac");
        // The refusal number follows what decided: a flag's position in the defaults, or the
        // narrowest condition the refusing rule names, with address before mask before user.
        QTest::addColumn<int>("expected");
        using L = QList<AccessRule>;
        const QString lan = QStringLiteral("192.168.4.20");
        QTest::newRow("no rules, open defaults") << "000" << L{} << 5 << lan << kMac << 0;
        // An empty text must act as "000"; the decision may not depend on three flags being
        // stored.
        QTest::newRow("empty defaults are padded") << "" << L{} << 5 << lan << kMac << 0;
        // Characters after the third flag do not disturb the result.
        QTest::newRow("defaults refuse users") << "1000" << L{} << 5 << lan << kMac << 1;
        QTest::newRow("defaults refuse IPs") << "0100" << L{} << 5 << lan << kMac << 2;
        QTest::newRow("defaults refuse addresses") << "001" << L{} << 5 << lan << kMac << 3;
        // Both the IP and the address flag refuse here; the IP flag stands further left, so the
        // answer is 2 and not 3.
        QTest::newRow("leftmost default wins") << "011" << L{} << 5 << lan << kMac << 2;
        QTest::newRow("allowing mask lets the LAN in")
            << "100" << L{rule(3, 0, "192.168.0.0", "", false)} << 5 << lan << kMac << 0;
        QTest::newRow("allowing mask misses another net")
            << "100" << L{rule(3, 0, "192.168.0.0", "", false)} << 5 << "10.1.1.1" << kMac << 1;
        QTest::newRow("rule of another firm") << "100" << L{rule(4, 0, "", "", false)} << 5 << lan << kMac << 1;
        QTest::newRow("refusing user rule") << "000" << L{rule(3, 5, "", "", true)} << 5 << lan << kMac << 1;
        QTest::newRow("user rule for someone else") << "000" << L{rule(3, 6, "", "", true)} << 5 << lan << kMac << 0;
        QTest::newRow("negative user means everyone") << "000" << L{rule(3, -1, "", "", true)} << 5 << lan << kMac
                                                      << 1;
        // Both rules match user 5. The last match decides, even though the earlier one names the
        // user and the later one is for everyone.
        QTest::newRow("later allowing rule wins")
            << "000" << L{rule(3, 5, "", "", true), rule(3, 0, "", "", false)} << 5 << lan << kMac << 0;
        QTest::newRow("later refusing rule wins")
            << "000" << L{rule(3, 0, "", "", false), rule(3, 5, "", "", true)} << 5 << lan << kMac << 1;
        QTest::newRow("refusing IP rule") << "000" << L{rule(3, 0, "192.168.4.20", "", true)} << 5 << lan << kMac
                                          << 2;
        // Unlike an empty mask, which refuses with 1, a mask of zeros counts as an IP condition
        // and gives 2.
        QTest::newRow("mask 0.0.0.0 matches every IP and refuses on IP")
            << "000" << L{rule(3, 0, "0.0.0.0", "", true)} << 5 << "8.8.8.8" << kMac << 2;
        QTest::newRow("short mask never matches") << "000" << L{rule(3, 0, "192.168", "", true)} << 5 << lan << kMac
                                                  << 0;
        // With both conditions met the refusal is reported on the address, 3, rather than on the
        // IP.
        QTest::newRow("mask and address both needed")
            << "000" << L{rule(3, 0, "10.0.0.0", kMac, true)} << 5 << "10.2.3.4" << kMac << 3;
        QTest::newRow("mask matches, address differs")
            << "000" << L{rule(3, 0, "10.0.0.0", kMac, true)} << 5 << "10.2.3.4" << "00:11:22:33:44:56" << 0;
        QTest::newRow("address matches, mask differs")
            << "000" << L{rule(3, 0, "10.0.0.0", kMac, true)} << 5 << lan << kMac << 0;
        // The zero address is compared like any other, so a rule can refuse peers that report it.
        QTest::newRow("refusing the missing address")
            << "000" << L{rule(3, 0, "", kNoMac, true)} << 5 << lan << kNoMac << 3;
        QTest::newRow("allowing address rule over address defaults")
            << "001" << L{rule(3, 0, "", kMac, false)} << 5 << lan << kMac << 0;
        // Rules stored before the rule dialog wrote addresses in the login library's form: the
        // hexadecimal digits in either case and "-" between the pairs name the same address.
        QTest::newRow("stored in small letters")
            << "000" << L{rule(3, 0, "", "aa:bb:cc:0d:ee:ff", true)} << 5 << lan << "AA:BB:CC:0D:EE:FF" << 3;
        QTest::newRow("stored with dashes")
            << "000" << L{rule(3, 0, "", "AA-BB-CC-0D-EE-FF", true)} << 5 << lan << "AA:BB:CC:0D:EE:FF" << 3;
        QTest::newRow("stored small, allowing over address defaults")
            << "001" << L{rule(3, 0, "", "aa-bb-cc-0d-ee-ff", false)} << 5 << lan << "AA:BB:CC:0D:EE:FF" << 0;
        // Ignoring case must not loosen the comparison: the last pair differs, fe against FF.
        QTest::newRow("small letters, another address")
            << "000" << L{rule(3, 0, "", "aa:bb:cc:0d:ee:fe", true)} << 5 << lan << "AA:BB:CC:0D:EE:FF" << 0;
        // A rule set "Pasif" is switched off: it neither refuses nor allows.
        QTest::newRow("passive refusing user rule")
            << "000" << L{rule(3, 5, "", "", true, false)} << 5 << lan << kMac << 0;
        QTest::newRow("passive refusing IP rule")
            << "000" << L{rule(3, 0, "192.168.0.0", "", true, false)} << 5 << lan << kMac << 0;
        QTest::newRow("passive refusing address rule")
            << "000" << L{rule(3, 0, "", kMac, true, false)} << 5 << lan << kMac << 0;
        QTest::newRow("passive allowing rule over refusing defaults")
            << "100" << L{rule(3, 0, "192.168.0.0", "", false, false)} << 5 << lan << kMac << 1;
        // Were the passive rule still counted, it would be the last match and turn this 1 into 0.
        QTest::newRow("passive allowing rule after a refusing one")
            << "000" << L{rule(3, 5, "", "", true), rule(3, 0, "", "", false, false)} << 5 << lan << kMac << 1;
        // Five pairs do not match as the beginning of a six-pair address.
        QTest::newRow("shorter stored address")
            << "000" << L{rule(3, 0, "", "aa:bb:cc:0d:ee", true)} << 5 << lan << "AA:BB:CC:0D:EE:FF" << 0;
    }
    void decision()
    {
        QFETCH(QString, defaults);
        QFETCH(QList<AccessRule>, rules);
        QFETCH(int, user);
        QFETCH(QString, ip);
        QFETCH(QString, mac);
        QFETCH(int, expected);
        // The firm is always 3 here, which is why rules made for firm 4 must have no effect. The
        // cast lets the result be compared with the table's plain numbers.
        QCOMPARE(int(decideAccess(defaults, rules, 3, user, ip, mac)), expected);
    }

    void peerAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("IPv4") << "192.168.1.20" << "192.168.1.20";
        // A dual-stack socket reports IPv4 peers in this form; masks are written in IPv4, so the
        // prefix has to go.
        QTest::newRow("IPv4-mapped IPv6") << "::ffff:192.168.1.20" << "192.168.1.20";
        QTest::newRow("loopback mapped") << "::ffff:127.0.0.1" << "127.0.0.1";
        QTest::newRow("plain IPv6") << "fe80::1" << "fe80::1";
    }
    void peerAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        const QString ip = peerIpText(QHostAddress(address));
        QCOMPARE(ip, expected);
    }

    void mappedPeerIsJudgedByItsIPv4()
    {
        const QString ip = peerIpText(QHostAddress(QStringLiteral("::ffff:192.168.7.9")));
        // The defaults refuse users, so 0 can only come from the allowing mask matching the
        // shortened address.
        QCOMPARE(int(decideAccess(QStringLiteral("100"), {rule(3, 0, "192.168.0.0", "", false)}, 3, 5, ip, kMac)),
                 0);
        // A genuine IPv6 address has no IPv4 parts to compare, so an IPv4 mask does not match it.
        QVERIFY(!ipMaskMatches(QStringLiteral("192.168.0.0"), QStringLiteral("fe80::1")));
    }
};

QTEST_GUILESS_MAIN(TestAccessDecision)
#include "tst_access_decision.moc"
