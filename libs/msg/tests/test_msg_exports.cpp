// The messenger's exports: version, the browser window's address check, the windows that send
// nothing, and the callbacks it keeps.
#include "msg/velt_msg.h"

#include "ui/dialog_seam.h"

#include <QApplication>
#include <QTest>

// The tests call the exports as a host would and read the outcome from the dialog seam, which
// records windows instead of showing them. The Messenger behind the exports outlives each test and
// is not reset, so a test must set the lists it depends on.
class TestMsgExports : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row, so counts of recorded dialogs
    // start from zero.
    void init()
    {
        ui::DialogSeam::instance().clear();
        ui::DialogSeam::instance().setScripted(true);
    }

    void version() { QCOMPARE(QByteArray(VELT_MSG_ver_surum()), QByteArray("5.00")); }

    void browserOpensWebPagesOnly_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("opened");
        QTest::newRow("http") << "http://duyuru.example.com/akis?id=3" << 1;
        QTest::newRow("https") << "HTTPS://example.com/" << 1;
        // Non-ASCII host, path and query must pass the strict parse and survive the trip through
        // UTF-8.
        QTest::newRow("Turkish letters") << QString::fromUtf8("https://şükrü.com.tr/duyuru/şubat-kampanyası?ürün=çay") << 1;
        QTest::newRow("file") << "file:///etc/passwd" << 0;
        QTest::newRow("program") << "/usr/bin/xterm" << 0;
        QTest::newRow("script") << "javascript:alert(1)" << 0;
        QTest::newRow("no host") << "http://" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void browserOpensWebPagesOnly()
    {
        QFETCH(QString, address);
        QFETCH(int, opened);
        const QByteArray a = address.toUtf8();
        QCOMPARE(VELT_MSG_ac_gezgin(a.constData(), "Yardım", "Yardım", 0, 1190, 847, 1), opened);
        const QList<ui::ShownDialog> shown = ui::DialogSeam::instance().shown();
        // The expected result doubles as the expected number of records: a refused address leaves
        // none.
        QCOMPARE(shown.size(), opened);
        if (opened)
            QCOMPARE(shown.first().text, address);
    }

    void mailAndSmsAreNotSentAndSayWhy()
    {
        VELT_MSG_ayar_SMTP_tumbilgi("smtp.example.com|25|ali|gizliParola");
        VELT_MSG_ayar_SMTP_alici("a@example.com");
        const QStringList recipients{"b@example.com", "c@example.com"}, files{"/tmp/rapor.pdf"};
        VELT_MSG_ayar_SMTP_alicilist(&recipients);
        VELT_MSG_ayar_SMTP_ekdosyalistesi(&files);
        QCOMPARE(VELT_MSG_ac_mailgonder(), 0);
        ui::ShownDialog d = ui::DialogSeam::instance().last();
        QCOMPARE(d.text, QString::fromUtf8("Bu kurulumda e-posta gönderilmez."));
        QCOMPARE(d.details, recipients + files);
        // The settings text holds a password, which must not reach the window's details.
        QVERIFY(!d.details.join(u' ').contains(QStringLiteral("gizliParola")));
        QCOMPARE(VELT_MSG_ac_SMSgonder("05321234567", "Merhaba"), 0);
        QCOMPARE(ui::DialogSeam::instance().last().text, QString::fromUtf8("Bu kurulumda SMS gönderilmez."));
        VELT_MSG_ac_tcmbdovizkurlari();
        // One record each for mail, SMS and exchange rates; the setters add none.
        QCOMPARE(ui::DialogSeam::instance().shown().size(), 3);
    }

    void nullArgumentsAreEmpty()
    {
        // The null lists also clear what an earlier test left behind, which the empty details
        // below depend on.
        VELT_MSG_ayar_SMTP_alicilist(nullptr);
        VELT_MSG_ayar_SMTP_ekdosyalistesi(nullptr);
        VELT_MSG_ayar_SMTP_tumbilgi(nullptr);
        QCOMPARE(VELT_MSG_ac_gezgin(nullptr, nullptr, nullptr, 0, 0, 0, 0), 0);
        QCOMPARE(VELT_MSG_ac_mailgonder(), 0);
        QVERIFY(ui::DialogSeam::instance().last().details.isEmpty());
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMsgExports)
#include "test_msg_exports.moc"
