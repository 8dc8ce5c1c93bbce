// The detail line of a failed connection: reason, address and setting on one line, with the
// password masked wherever the reason carries it.
#include "db/connection_failure.h"

#include <QTest>

// Checks the text shown for a failed connection in its three stages. failureDetail joins the parts
// of a ConnectionFailure into one line, firmConnectionFailure fills those parts from a connection
// text and an engine message, and withDetail sets such a line under a heading. The first stage is
// table driven: each row of detailLine_data runs detailLine once, with the exact line expected. No
// database is opened, since the engine messages are literals.
class TstDbConnectionFailure : public QObject {
    Q_OBJECT
private slots:
    void detailLine_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("expected");
        const QString file = QStringLiteral("lbaglanti.velt HOST=/PORT=");
        QTest::newRow("all parts") << QStringLiteral("Connection refused") << QStringLiteral("127.0.0.1:7391") << file
                                   << QString() << QStringLiteral("Connection refused (adres: 127.0.0.1:7391; ayar: lbaglanti.velt HOST=/PORT=)");
        QTest::newRow("engine lines joined")
            << QStringLiteral("connection failed:\nFATAL: no such database\n") << QStringLiteral("db:5432/F") << QString()
            << QString() << QStringLiteral("connection failed: FATAL: no such database (adres: db:5432/F)");
        // This row and the one above both have a second line. The one that starts with a tab is
        // dropped, while the unindented FATAL line is joined on with a space.
        QTest::newRow("engine's indented hint left out")
            << QStringLiteral("connection to server at \"db\", port 5432 failed: Connection refused\n\tIs the server "
                              "running on that host and accepting TCP/IP connections?\n")
            << QStringLiteral("db:5432/F") << QString() << QString()
            << QStringLiteral("connection to server at \"db\", port 5432 failed: Connection refused (adres: db:5432/F)");
        // With an empty reason the bracket opens the line without a leading space, and an empty
        // setting takes its label and the semicolon with it.
        QTest::newRow("no reason") << QString() << QStringLiteral("h:1") << QString() << QString()
                                   << QStringLiteral("(adres: h:1)");
        QTest::newRow("nothing known") << QString() << QString() << QString() << QString() << QString();
        // The secret 1234 is also the start of the port 12345, so a plain text replacement would
        // turn the port into ***5.
        QTest::newRow("secret masked, not inside a number")
            << QStringLiteral("user ali password 1234 rejected on port 12345") << QStringLiteral("h:12345") << QString()
            << QStringLiteral("1234") << QStringLiteral("user ali password *** rejected on port 12345 (adres: h:12345)");
        // No secret is passed here, so the masking rests on the password= key alone. It has to run
        // to the closing quote, past the semicolon, and leave user=ali readable.
        QTest::newRow("password= value masked")
            << QStringLiteral("bad option: host=h password='Şifre;9' user=ali") << QString() << QString() << QString()
            << QStringLiteral("bad option: host=h password=*** user=ali");
        QTest::newRow("address the reason names is not repeated, Turkish letters kept")
            << QStringLiteral("Veritabanı bulunamadı: /veri/İşçi/F.sqlite") << QStringLiteral("/veri/İşçi/F.sqlite")
            << QStringLiteral("firma kartı") << QStringLiteral("x")
            << QStringLiteral("Veritabanı bulunamadı: /veri/İşçi/F.sqlite (ayar: firma kartı)");
    }
    void detailLine()
    {
        QFETCH(QString, reason);
        QFETCH(QString, address);
        QFETCH(QString, setting);
        QFETCH(QString, secret);
        QFETCH(QString, expected);
        // The three parts are given by position and are all strings, so a swapped order would
        // still compile and show only in the text.
        QCOMPARE(db::failureDetail({reason, address, setting}, secret), expected);
    }

    void firmTextGivesAddressAndMasksItsPassword()
    {
        const db::ConnectionFailure pg = db::firmConnectionFailure(
            QStringLiteral("Provider=QPSQL;Data Source=10.0.0.5:5433;Initial Catalog=FIRMA1;User ID=velt;Password=\"Gizli;9\""),
            QStringLiteral("FATAL: password authentication failed for user \"velt\" (Gizli;9)"));
        QCOMPARE(pg.address, QStringLiteral("10.0.0.5:5433/FIRMA1"));
        QVERIFY2(!pg.reason.contains(QStringLiteral("Gizli")), qPrintable(pg.reason));
        QVERIFY(pg.setting.contains(QStringLiteral("\"SQLServer İsmi\"")));

        // The sqlite: prefix goes and the catalog becomes a file name in the folder: /tmp/yok/veri
        // and FİRMA give /tmp/yok/veri/FİRMA.sqlite.
        const db::ConnectionFailure lite = db::firmConnectionFailure(
            QStringLiteral("Provider=QSQLITE;Data Source=sqlite:/tmp/yok/veri;Initial Catalog=FİRMA"), QStringLiteral("x"));
        QCOMPARE(lite.address, QStringLiteral("/tmp/yok/veri/FİRMA.sqlite"));
    }

    void secondLineOnlyWhenThereIsADetail()
    {
        // An empty detail must not add the line break either.
        QCOMPARE(db::withDetail(QStringLiteral("Bağlantı Kurulamıyor"), QString()), QStringLiteral("Bağlantı Kurulamıyor"));
        QCOMPARE(db::withDetail(QStringLiteral("Bağlantı Kurulamıyor"), QStringLiteral("neden")),
                 QStringLiteral("Bağlantı Kurulamıyor\nneden"));
    }
};

QTEST_GUILESS_MAIN(TstDbConnectionFailure)
#include "tst_db_connection_failure.moc"
