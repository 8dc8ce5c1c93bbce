// Stored password hashes: hashes written by earlier builds and by an independent PBKDF2 (fixed
// salts, other iteration counts, Turkish letters, passwords past the hash's block) still verify;
// fresh ones round-trip, malformed ones refuse.
#include "password_hash.h"

#include <QTest>

using namespace server;

// Checks the stored form of a password, four fields joined by dollar signs: scheme, iteration
// count, salt and key in hexadecimal. Two of the tests are driven by tables: Qt runs the function
// ending in _data first, then the test once per row, and QFETCH picks up the columns by name. The
// fixed rows pin the format against change, while the round trip covers what hashPassword writes
// now.
class TestPasswordHash : public QObject {
    Q_OBJECT

private slots:
    void hashesWrittenBeforeStillVerify_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("password");
        QTest::newRow("initial admin password")
            << "PBKDF2-SHA256$4096$00112233445566778899aabbccddeeff$"
               "a6fe73d8ed7f9af38ed59890c46f612995d82e6e45d63ab1f2f583d01f6a41ec"
            << "8593";
        // The bytes hashed depend on the encoding: these ten characters are 10 bytes in
        // Windows-1254 but 15 in UTF-8, which would derive another key.
        QTest::newRow("Turkish letters, Windows-1254 bytes")
            << "PBKDF2-SHA256$4096$a1b2c3d4e5f60718293a4b5c6d7e8f90$"
               "75c6984fced9b799821d27918ca20816babb1e3e98ba1d0af2dc8017ff858c83"
            << QStringLiteral("Şifre ığüö");
        QTest::newRow("other iteration count")
            << "PBKDF2-SHA256$1000$0f0e0d0c0b0a09080706050403020100$"
               "3830d1e88b6dd2bc0edbcfcb67e633a1975a193b143a748b5a588a759aed8147"
            << "x";
        // Keys longer than the hash's block are hashed first; one of exactly a block is not.
        QTest::newRow("password longer than 64 bytes")
            << "PBKDF2-SHA256$4096$5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a$"
               "0507188dc82ad263028cf50910009543fb5fe8bd0e115067cd9352cf97e08dd9"
            << QStringLiteral("Uzun parola Şİ ").repeated(6);
        // One character more crosses the block limit, which the shared test does by appending a
        // digit: 65 bytes.
        QTest::newRow("password of exactly 64 bytes")
            << "PBKDF2-SHA256$2$01010101010101010101010101010101$"
               "11923694e2d857ff805cba23714220eff898b01b877fe0cd3bac574e23a9ec71"
            << QString(64, u'a');
    }
    void hashesWrittenBeforeStillVerify()
    {
        QFETCH(QString, stored);
        QFETCH(QString, password);
        QVERIFY(isPasswordHash(stored));
        QVERIFY(passwordMatches(stored, password));
        QVERIFY(!passwordMatches(stored, password + u'1'));
        QVERIFY(!passwordMatches(stored, QString()));
    }

    void freshHashesRoundTripWithTheirOwnSalt()
    {
        const QString a = hashPassword(QStringLiteral("Gizli ŞĞİ"));
        const QString b = hashPassword(QStringLiteral("Gizli ŞĞİ"));
        QVERIFY(a.startsWith(QStringLiteral("PBKDF2-SHA256$4096$")));
        // Equal passwords must give different strings, so a stored hash can be checked with
        // passwordMatches but not by comparing two hashes.
        QVERIFY(a != b);
        QVERIFY(passwordMatches(a, QStringLiteral("Gizli ŞĞİ")));
        QVERIFY(passwordMatches(b, QStringLiteral("Gizli ŞĞİ")));
        QVERIFY(!passwordMatches(a, QStringLiteral("Gizli ŞĞI")));
        QVERIFY(passwordMatches(hashPassword(QString()), QString()));
    }

    void malformedHashesRefuse_data()
    {
        QTest::addColumn<QString>("stored");
        // With no key bytes to compare, a plain comparison would find every password equal.
        QTest::newRow("empty key") << "PBKDF2-SHA256$4096$00112233$";
        QTest::newRow("no iteration count") << "PBKDF2-SHA256$$00112233$aa";
        QTest::newRow("zero iterations") << "PBKDF2-SHA256$0$00112233$aa";
        QTest::newRow("too many iterations") << "PBKDF2-SHA256$20000000$00112233$aa";
    }
    void malformedHashesRefuse()
    {
        QFETCH(QString, stored);
        QVERIFY(!passwordMatches(stored, QString()));
        QVERIFY(!passwordMatches(stored, QStringLiteral("8593")));
    }
};

QTEST_GUILESS_MAIN(TestPasswordHash)
#include "tst_password_hash.moc"
