// Folding, the value forms of table streams and database scripts, and the literal list of an
// insert line.
#include "senkron_degerleri.h"
#include "senkron_katalog.h"

#include <QDateTime>
#include <QTest>

// Pins the exact results of five conversion functions: letter folding, the text of a stream field,
// the text of a script value, the reading of a number for a column type, and the splitting of a
// literal list. Qt Test runs each private slot, and a slot with a "_data" partner once per row of
// its table, with QFETCH finding the cells by column name. The slots share no state, so rows and
// tests can be added in any order.
class TestSenkronDegerleri : public QObject {
    Q_OBJECT

    static senkron::Sutun column(const char* type)
    {
        // Only the type name and the code derived from it are set, so the two agree.
        senkron::Sutun s;
        s.tip = QString::fromLatin1(type);
        s.tipKodu = senkron::tipKodu(s.tip);
        return s;
    }

private slots:
    void folding()
    {
        // The six Turkish letter pairs lose their marks and keep their case; "Â" must come
        // through, so this is no general stripping of accents.
        QCOMPARE(senkron::turkce_sadelestir(QStringLiteral("ÇĞİÖŞÜ çğıöşü Âx")), QStringLiteral("CGIOSU cgiosu Âx"));
    }

    void streamText_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("decimal") << QVariant(12.5) << "numeric" << "12.5";
        // Text in a numeric column is read as a number, so its trailing zero goes.
        QTest::newRow("decimal as text") << QVariant(QStringLiteral("12.50")) << "numeric" << "12.5";
        QTest::newRow("float") << QVariant(0.1) << "float" << "0.1";
        QTest::newRow("text folded, comma made point") << QVariant(QStringLiteral("Çiçek, bahçe")) << "nvarchar" << "Cicek. bahce";
        // Above 2147483647, so a conversion through 32 bits would show up here.
        QTest::newRow("whole") << QVariant(qint64(3000000000)) << "bigint" << "3000000000";
        // The stream writes words for a bit; the script form below writes 1 and 0.
        QTest::newRow("bit") << QVariant(1) << "bit" << "True";
        QTest::newRow("bit off") << QVariant(0) << "bit" << "False";
        // A time of midnight is left out, so only the day remains; any other time follows with two
        // digits per part.
        QTest::newRow("day") << QVariant(QStringLiteral("2026-12-15 00:00:00")) << "datetime" << "15.12.2026";
        QTest::newRow("day and time") << QVariant(QStringLiteral("2026-12-15 09:05:07")) << "datetime" << "15.12.2026 09:05:07";
        QTest::newRow("null") << QVariant() << "nvarchar" << "";
        // What would end the line, the row or a field early; a tab is no separator of the stream.
        QTest::newRow("line breaks") << QVariant(QStringLiteral("Çay\r\nşeker\nbal\rkek")) << "nvarchar" << "Cay seker bal kek";
        QTest::newRow("field separator") << QVariant(QStringLiteral("A|B")) << "nvarchar" << "A¦B";
        QTest::newRow("row end byte") << QVariant(QStringLiteral("5µg")) << "nvarchar" << "5ug";
        // NUL becomes one space, and so does a CR LF pair as a whole: "Çay\r\nşeker" gives one
        // space, not two.
        QTest::newRow("NUL") << QVariant(QStringLiteral("A") + QChar(0) + QStringLiteral("B")) << "nvarchar" << "A B";
        QTest::newRow("tab kept") << QVariant(QStringLiteral("A\tB")) << "nvarchar" << "A\tB";
    }
    void streamText()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, type);
        QFETCH(QString, text);
        // The Latin-1 temporary lives until the end of the full expression, so the pointer stays
        // valid while column() reads it.
        QCOMPARE(senkron::akisMetni(value, column(type.toLatin1().constData())), text);
    }

    void scriptValue_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("int") << QVariant(42) << "int" << "42";
        // Unreadable text becomes 0 here, whereas sayiDegeri refuses a word for an int.
        QTest::newRow("int not a number") << QVariant(QStringLiteral("x")) << "int" << "0";
        QTest::newRow("bigint") << QVariant(qint64(3000000000)) << "bigint" << "3000000000";
        QTest::newRow("smallint") << QVariant(7) << "smallint" << "7";
        // Month first, quoted, and the time dropped; the stream puts the day first. Day 15 cannot
        // be a month, so swapped parts would be noticed.
        QTest::newRow("datetime") << QVariant(QStringLiteral("2026-12-15 10:11:12")) << "datetime" << "'12.15.2026'";
        QTest::newRow("smalldatetime") << QVariant(QStringLiteral("2026-12-15 00:00:00")) << "smalldatetime" << "'12.15.2026'";
        QTest::newRow("empty date") << QVariant() << "datetime" << "''";
        QTest::newRow("bit") << QVariant(1) << "bit" << "1";
        QTest::newRow("bit null") << QVariant() << "bit" << "0";
        QTest::newRow("numeric") << QVariant(12.5) << "numeric" << "12.5";
        QTest::newRow("numeric null") << QVariant() << "numeric" << "0";
        QTest::newRow("float") << QVariant(1.25) << "float" << "1.25";
        // The inner quote is doubled, or it would end the SQL text after the O.
        QTest::newRow("text quoted") << QVariant(QStringLiteral("O'Neil")) << "nvarchar" << "'O''Neil'";
        // One statement per line: a line break or NUL in a text becomes a space, the rest stays.
        QTest::newRow("text over lines") << QVariant(QStringLiteral("Çay\r\nşeker\nbal\rkek")) << "nvarchar" << "'Çay şeker bal kek'";
        QTest::newRow("text with NUL") << QVariant(QStringLiteral("A") + QChar(0) + QStringLiteral("B")) << "nvarchar" << "'A B'";
        // The characters replaced in the stream stay as they are in a script, and letters are not
        // folded.
        QTest::newRow("separators in a text") << QVariant(QStringLiteral("A|5µg\tB")) << "nvarchar" << "'A|5µg\tB'";
        // A type with no script form gives empty text, without even quotes.
        QTest::newRow("unknown type") << QVariant(QStringLiteral("x")) << "image" << "";
    }
    void scriptValue()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, type);
        QFETCH(QString, text);
        QCOMPARE(senkron::betikDegeri(value, senkron::tipKodu(type)), text);
    }

    void numberValue_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QVariant>("stored");
        // An invalid QVariant stands for null; in the rows with ok false it only fills the cell
        // and is not compared.
        const QVariant none;
        QTest::newRow("bit True") << "bit" << QVariant(QStringLiteral("True")) << true << QVariant(qint64(1));
        QTest::newRow("bit FALSE") << "bit" << QVariant(QStringLiteral(" FALSE ")) << true << QVariant(qint64(0));
        QTest::newRow("bit quoted 1") << "bit" << QVariant(QStringLiteral("1")) << true << QVariant(qint64(1));
        // Any nonzero number counts as set, so 5 is stored as 1.
        QTest::newRow("bit 5") << "bit" << QVariant(qint64(5)) << true << QVariant(qint64(1));
        QTest::newRow("bit word") << "bit" << QVariant(QStringLiteral("Evet")) << false << none;
        QTest::newRow("int quoted") << "int" << QVariant(QStringLiteral(" 12 ")) << true << QVariant(qint64(12));
        // Fractions are cut towards zero, not rounded: 12345.6 gives 12345, and -2.7 below gives
        // -2, not -3.
        QTest::newRow("int fraction cut") << "int" << QVariant(12345.6) << true << QVariant(qint64(12345));
        QTest::newRow("int negative fraction cut") << "bigint" << QVariant(-2.7) << true << QVariant(qint64(-2));
        QTest::newRow("int quoted fraction") << "int" << QVariant(QStringLiteral("7.9")) << true << QVariant(qint64(7));
        // 1e19 lies above the qint64 limit of about 9.22e18, so it is refused rather than wrapped
        // or clipped.
        QTest::newRow("int beyond 64 bits") << "bigint" << QVariant(1e19) << false << none;
        QTest::newRow("int word") << "int" << QVariant(QStringLiteral("on iki")) << false << none;
        // Empty text is accepted and turns into null, not 0.
        QTest::newRow("int empty") << "int" << QVariant(QStringLiteral("")) << true << none;
        QTest::newRow("numeric quoted") << "numeric" << QVariant(QStringLiteral("12.5")) << true << QVariant(12.5);
        QTest::newRow("numeric decimal comma") << "numeric" << QVariant(QStringLiteral("12,5")) << false << none;
        QTest::newRow("numeric whole") << "numeric" << QVariant(qint64(3)) << true << QVariant(qint64(3));
        QTest::newRow("null") << "int" << none << true << none;
        QTest::newRow("text column") << "nvarchar" << QVariant(QStringLiteral("True")) << true << QVariant(QStringLiteral("True"));
    }
    void numberValue()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, value);
        QFETCH(bool, ok);
        QFETCH(QVariant, stored);
        // The value is rewritten in place; it is the local copy made by QFETCH, so the row keeps
        // its input.
        QCOMPARE(senkron::sayiDegeri(&value, senkron::tipKodu(type)), ok);
        if (ok)
            QCOMPARE(value, stored);
    }

    void literals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QVariantList>("values");
        // Covers each kind at once: blanks around commas are skipped, NULL becomes an invalid
        // QVariant, and a doubled quote becomes one.
        QTest::newRow("mixed") << "'a', 12, -1.5, NULL,'O''Neil'" << true
                               << QVariantList{QStringLiteral("a"), qint64(12), -1.5, QVariant(), QStringLiteral("O'Neil")};
        QTest::newRow("comma in a text") << "'x,y'" << true << QVariantList{QStringLiteral("x,y")};
        QTest::newRow("empty") << "" << false << QVariantList{};
        QTest::newRow("trailing comma") << "1," << false << QVariantList{};
        QTest::newRow("open quote") << "'abc" << false << QVariantList{};
        // The leading 1 is a good literal, but what follows is not, so the whole list is refused.
        QTest::newRow("expression") << "1); DROP TABLE grup; --" << false << QVariantList{};
        QTest::newRow("bare word") << "abc" << false << QVariantList{};
        // The lowest value is written as a subtraction because C++ reads the digits before the
        // minus sign, and 9223372036854775808 does not fit a signed 64-bit literal.
        QTest::newRow("64-bit limits") << "9223372036854775807,-9223372036854775808" << true
                                       << QVariantList{qint64(9223372036854775807LL), qint64(-9223372036854775807LL - 1)};
        // A whole number too large is refused, not turned into a rounded double, even after a good
        // first value.
        QTest::newRow("whole number beyond 64 bits") << "5,99999999999999999999" << false << QVariantList{};
        QTest::newRow("decimal beyond a double") << "1e400" << false << QVariantList{};
        QTest::newRow("four decimals, exponent") << "1234.5678,2.5E3" << true << QVariantList{1234.5678, 2500.0};
    }
    void literals()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QVariantList, values);
        QVariantList got;
        QCOMPARE(senkron::sqlLiteralleri(text, &got), ok);
        // After a refusal the content of the list is left unchecked, so callers get no promise
        // about it from this test.
        if (ok)
            QCOMPARE(got, values);
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include must follow because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSenkronDegerleri)
#include "tst_senkron_degerleri.moc"
