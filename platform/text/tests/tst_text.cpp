// Windows-1254 codec and Turkish case rules.
#include "text/cp1254.h"
#include "text/turkish_case.h"

#include <QSet>
#include <QTest>

// Most slots come in pairs: the one ending in _data fills a table, and its partner runs once per
// row. The functions under test are free functions, so the slots share no state and can run in any
// order.
class TstText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString decoded = text::fromCp1254(all);
        QCOMPARE(decoded.size(), 256);
        QCOMPARE(text::toCp1254(decoded), all);
        // A set drops duplicates, so 256 entries prove that no two bytes share a character. If two
        // did, the way back from character to byte could keep only one of them.
        QSet<QChar> distinct(decoded.begin(), decoded.end());
        QCOMPARE(distinct.size(), 256);
    }

    // The rows take in each way a byte is mapped: through the table (0x80, 0x81), through the six
    // Turkish letters, and unchanged as in Latin-1 (0xE6, 0xB5, 0xAE, 0xFC, 0xE7).
    void codePageLetters_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("character");
        QTest::newRow("ae") << 0xE6 << QStringLiteral("æ");
        QTest::newRow("G breve") << 0xD0 << QStringLiteral("Ğ");
        QTest::newRow("g breve") << 0xF0 << QStringLiteral("ğ");
        QTest::newRow("dotless i") << 0xFD << QStringLiteral("ı");
        QTest::newRow("dotted I") << 0xDD << QStringLiteral("İ");
        QTest::newRow("S cedilla") << 0xDE << QStringLiteral("Ş");
        QTest::newRow("s cedilla") << 0xFE << QStringLiteral("ş");
        QTest::newRow("micro") << 0xB5 << QStringLiteral("µ");
        QTest::newRow("registered") << 0xAE << QStringLiteral("®");
        QTest::newRow("euro") << 0x80 << QStringLiteral("€");
        QTest::newRow("u umlaut") << 0xFC << QStringLiteral("ü");
        QTest::newRow("c cedilla") << 0xE7 << QStringLiteral("ç");
        // An unassigned byte becomes the control character of the same value, U+0081, and must
        // come back as 0x81 and not as '?'.
        QTest::newRow("unassigned 0x81") << 0x81 << QString(QChar(0x81));
    }
    void codePageLetters()
    {
        QFETCH(int, byte);
        QFETCH(QString, character);
        QCOMPARE(text::fromCp1254(QByteArray(1, char(byte))), character);
        QCOMPARE(text::toCp1254(character), QByteArray(1, char(byte)));
    }

    void outsideCharactersBecomeQuestionMarks()
    {
        // "Ω" and "中" are one UTF-16 unit each, so each gives its own '?'.
        QCOMPARE(text::toCp1254(QStringLiteral("aΩ中b")), QByteArray("a??b"));
        QCOMPARE(text::toCp1254(QStringLiteral("x😀y")), QByteArray("x?y")); // one '?' for a surrogate pair
        QCOMPARE(text::toCp1254(QString()), QByteArray());
    }

    // What a writer of typed text asks before saving: the first character the code page lacks.
    void firstOutside_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("outside");
        QTest::newRow("empty") << QString() << QString();
        // The real "?" at the end must count as fitting. A check that merely looked for '?' in the
        // converted bytes would refuse this text.
        QTest::newRow("turkish letters") << QStringLiteral("İıŞşĞğÜüÖöÇç 1.234,50 ?") << QString();
        QTest::newRow("euro fits") << QStringLiteral("12,5 €") << QString();
        // Covers both ends of the table (0x80, 0x9F), an unassigned byte (0x81), a Turkish letter
        // (0xFD) and the last byte of all (0xFF).
        QTest::newRow("every byte fits") << text::fromCp1254(QByteArray("\x80\x81\x9f\xfd\xff", 5)) << QString();
        QTest::newRow("lira sign") << QStringLiteral("Tutar 12,5 ₺") << QStringLiteral("₺");
        // Two characters are outside here, "ə" and "₺"; the earlier one is the answer.
        QTest::newRow("schwa among letters") << QStringLiteral("Şəki ₺") << QStringLiteral("ə");
        QTest::newRow("emoji whole") << QStringLiteral("çay 😀 ₺") << QStringLiteral("😀");
        // A high surrogate followed by "a" is no pair, so it is returned alone and the "a" is not
        // taken with it.
        QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) + u'a' << QString(QChar(0xD83D));
    }
    void firstOutside()
    {
        QFETCH(QString, typed);
        QFETCH(QString, outside);
        QCOMPARE(text::firstOutsideCp1254(typed), outside);
        // It answers exactly when the bytes would not read back as typed.
        QCOMPARE(outside.isEmpty(), text::fromCp1254(text::toCp1254(typed)) == typed);
    }

    void turkishCase_data()
    {
        QTest::addColumn<QString>("mixed");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("istanbul") << QStringLiteral("istanbul") << QStringLiteral("İSTANBUL") << QStringLiteral("istanbul");
        QTest::newRow("ışık") << QStringLiteral("ışık") << QStringLiteral("IŞIK") << QStringLiteral("ışık");
        // Upper-casing leaves the text alone, while lower-casing must give the dotless "ı" for
        // each "I", where Unicode's default rule would give "i".
        QTest::newRow("IĞDIR") << QStringLiteral("IĞDIR") << QStringLiteral("IĞDIR") << QStringLiteral("ığdır");
        QTest::newRow("İzmir") << QStringLiteral("İzmir") << QStringLiteral("İZMİR") << QStringLiteral("izmir");
        QTest::newRow("çöğüş") << QStringLiteral("çöğüş") << QStringLiteral("ÇÖĞÜŞ") << QStringLiteral("çöğüş");
    }
    void turkishCase()
    {
        QFETCH(QString, mixed);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QCOMPARE(text::turkishUpper(mixed), upper);
        QCOMPARE(text::turkishLower(mixed), lower);
    }

    // Upper-cased text goes out in the Turkish code page: a letter it holds only in lower case
    // stays as typed instead of going out as '?'; every other letter is upper-cased as before.
    void upperCaseKeepsCodePage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("upper");
        QTest::newRow("micro sign alone") << QStringLiteral("µ") << QStringLiteral("µ");
        // The kept "µ" splits the text: "filtre 10 " and "m, çift" are upper-cased apart and
        // joined again around it.
        QTest::newRow("micro sign inside") << QStringLiteral("filtre 10 µm, çift") << QStringLiteral("FİLTRE 10 µM, ÇİFT");
        // With a kept character at either end, the piece before the first one and the piece after
        // the last one are empty, and nothing may be lost or doubled there.
        QTest::newRow("florin first and last") << QStringLiteral("ƒiyat ƒ") << QStringLiteral("ƒİYAT ƒ");
        // The i letters are replaced before the text is split, so they come out right on both
        // sides; the piece between "µ" and "ƒ" is empty.
        QTest::newRow("both, next to each other") << QStringLiteral("ıµƒi") << QStringLiteral("Iµƒİ");
        // "ÿ" is byte 0xFF and its capital "Ÿ" is byte 0x9F, so the code page holds both and the
        // letter is upper-cased normally.
        QTest::newRow("y with diaeresis") << QStringLiteral("ÿ") << QStringLiteral("Ÿ");
        // "ß" turns into two letters, so the result is longer than the input and could not be
        // written back in place, one character for one.
        QTest::newRow("sharp s grows") << QStringLiteral("straße µ") << QStringLiteral("STRASSE µ");
        // Only characters of the code page are kept. "ω" is not one of them, so it is upper-cased
        // even though "Ω" does not fit either.
        QTest::newRow("outside the code page") << QStringLiteral("ωµ") << QStringLiteral("Ωµ");
    }
    void upperCaseKeepsCodePage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, upper);
        QCOMPARE(text::turkishUpper(typed), upper);
        // "Ω" would go out as '?' and not read back, so that row is left out of the round trip.
        if (!upper.contains(QChar(u'Ω')))
            QCOMPARE(text::fromCp1254(text::toCp1254(text::turkishUpper(typed))), upper);
    }

    void caseInsensitiveEquality()
    {
        QVERIFY(text::turkishEqualsIgnoreCase(QStringLiteral("istanbul"), QStringLiteral("İSTANBUL")));
        QVERIFY(text::turkishEqualsIgnoreCase(QStringLiteral("ışık"), QStringLiteral("IŞIK")));
        // "i" upper-cases to "İ" while "I" stays "I", so in Turkish these are different letters
        // and must not match.
        QVERIFY(!text::turkishEqualsIgnoreCase(QStringLiteral("i"), QStringLiteral("I")));
        QVERIFY(!text::turkishEqualsIgnoreCase(QStringLiteral("ı"), QStringLiteral("İ")));
    }

    void containsIgnoreCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<bool>("found");
        QTest::newRow("ç finds Ç") << QStringLiteral("Çay 1 kg") << QStringLiteral("çay") << true;
        QTest::newRow("ş and i find Ş and İ") << QStringLiteral("ÇAY ŞEKERLİ") << QStringLiteral("şekerli") << true;
        QTest::newRow("İ finds i") << QStringLiteral("devir bakiyesi") << QStringLiteral("DEVİR") << true;
        // The Turkish rule turns "ist" into "İST", which "ISTANBUL" does not hold. The second
        // comparison, which upper-cases only a-z, turns it into "IST" and finds it.
        QTest::newRow("a-z fold: ist finds ISTANBUL") << QStringLiteral("ISTANBUL") << QStringLiteral("ist") << true;
        QTest::newRow("ı finds I") << QStringLiteral("KIRMIZI") << QStringLiteral("kırmızı") << true;
        // Both comparisons must fail: the Turkish one looks for "IZM", and the a-z one leaves "ı"
        // as it is and looks for "ıZM". "İZMİR" holds neither.
        QTest::newRow("ı does not find İ") << QStringLiteral("İZMİR") << QStringLiteral("ızm") << false;
        QTest::newRow("not held") << QStringLiteral("Şeker") << QStringLiteral("çay") << false;
        // An empty text is contained in every text, so an empty search matches everything.
        QTest::newRow("empty search") << QStringLiteral("Şeker") << QString() << true;
    }
    void containsIgnoreCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, searched);
        QFETCH(bool, found);
        // The local variable `text` does not get in the way of the namespace: before "::" the
        // compiler looks only for namespaces and types.
        QCOMPARE(text::turkishContainsIgnoreCase(text, searched), found);
    }

    void letterFolding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("Şişe") << QStringLiteral("Şişe") << QStringLiteral("Sise");
        // Folding keeps the case: "İ" becomes a capital "I", and in the next row "ı" becomes a
        // small "i".
        QTest::newRow("İĞNE") << QStringLiteral("İĞNE") << QStringLiteral("IGNE");
        QTest::newRow("ıı") << QStringLiteral("ıı") << QStringLiteral("ii");
        // One of each letter, in the order of the folding table, so a pair of entries out of step
        // would show here.
        QTest::newRow("all twelve") << QStringLiteral("ÇçĞğİıÖöŞşÜü") << QStringLiteral("CcGgIiOoSsUu");
        QTest::newRow("no Turkish letters") << QStringLiteral("KOLI 12,5 kg") << QStringLiteral("KOLI 12,5 kg");
        // Only the twelve Turkish letters are replaced; other accented letters and signs pass
        // through unchanged.
        QTest::newRow("other accents stay") << QStringLiteral("éâ€") << QStringLiteral("éâ€");
        QTest::newRow("empty") << QString() << QString();
    }
    void letterFolding()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(text::foldTurkishLetters(text), folded);
    }
};

QTEST_GUILESS_MAIN(TstText)
#include "tst_text.moc"
