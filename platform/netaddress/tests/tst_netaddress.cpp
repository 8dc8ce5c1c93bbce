// The network-address rule over a table of adapters, and this computer's answer: one of the
// three forms, the same on every call.
#include "netaddress/netaddress.h"

#include <QRegularExpression>
#include <QTest>

class TestNetAddress : public QObject {
    Q_OBJECT
private slots:
    void firstAdapterRule();
    void thisComputer();
};

void TestNetAddress::firstAdapterRule()
{
    using netaddress::Adapter;
    const Adapter lo{1, QStringLiteral("lo"), QStringLiteral("00:00:00:00:00:00"), true, false};
    // Neither flag is set here, so only the name can rule this adapter out.
    const Adapter docker{3, QStringLiteral("docker0"), QStringLiteral("02:42:AC:11:00:01"), false, false};
    const Adapter eth1{5, QStringLiteral("eth1"), QStringLiteral("00:1a:2b:3c:4d:5f"), false, false};
    const Adapter eth0{4, QStringLiteral("eth0"), QStringLiteral("00:1a:2b:3c:4d:5e"), false, false};
    // Index 2 puts it ahead of both eth adapters once lo is dropped.
    const Adapter broken{2, QStringLiteral("wlan0"), QString(), false, false};
    // eth1 comes first in the list, but index 4 goes before 5, and the lower-case letters come
    // back in upper case.
    QCOMPARE(netaddress::firstAdapterAddress({lo, docker, eth1, eth0}), QStringLiteral("00:1A:2B:3C:4D:5E"));
    // The empty address of the first adapter is not skipped in favour of eth0.
    QCOMPARE(netaddress::firstAdapterAddress({eth1, broken, eth0}), QStringLiteral("00:00:00:00:00:00"));
    QCOMPARE(netaddress::firstAdapterAddress({lo, docker}), QStringLiteral("-1"));
    QCOMPARE(netaddress::firstAdapterAddress({}), QStringLiteral("-1"));
}

void TestNetAddress::thisComputer()
{
    const QString mine = netaddress::macid_bul();
    // The zero address also fits this pattern, so the check holds on machines with any adapters or
    // none.
    QVERIFY(mine == QStringLiteral("-1")
            || QRegularExpression(QStringLiteral("^([0-9A-F]{2}:){5}[0-9A-F]{2}$")).match(mine).hasMatch());
    QCOMPARE(netaddress::macid_bul(), mine);
}

QTEST_GUILESS_MAIN(TestNetAddress)
#include "tst_netaddress.moc"
