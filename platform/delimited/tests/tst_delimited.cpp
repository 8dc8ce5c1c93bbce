// Delimited fields on texts and on bytes: field n and the count of leading non-empty fields,
// with the system's rules for positions out of range, empty fields and longer separators.
#include "delimited/delimited.h"

#include "text/cp1254.h"

#include <QStringList>
#include <QTest>

// Qt Test runs each private slot and pairs field and count with the slot of the same name plus
// _data, whose rows it feeds in one at a time; renaming one of a pair breaks the link.
class TestDelimited : public QObject {
    Q_OBJECT
private slots:
    void field_data();
    void field();
    void count_data();
    void count();
};

void TestDelimited::field_data()
{
    // Column names and types must match the QFETCH calls in field(). The plain literals below fit
    // the QString columns because Qt Test stores a const char* as a QString.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    const QString bar = QStringLiteral("|");
    QTest::newRow("a|b|c #0 is the first") << "a|b|c" << bar << 0 << "a";
    QTest::newRow("a|b|c #-3 is the first") << "a|b|c" << bar << -3 << "a";
    QTest::newRow("a|b|c #1") << "a|b|c" << bar << 1 << "a";
    QTest::newRow("a|b|c #2") << "a|b|c" << bar << 2 << "b";
    QTest::newRow("a|b|c #3") << "a|b|c" << bar << 3 << "c";
    QTest::newRow("a|b|c #4 past the end") << "a|b|c" << bar << 4 << "";
    // The walk reaches the end of "a|b|c|" after three steps and stops there, so a large n costs
    // no further searching.
    QTest::newRow("a|b|c #1000 past the end") << "a|b|c" << bar << 1000 << "";
    QTest::newRow("a||c #2 empty in place") << "a||c" << bar << 2 << "";
    QTest::newRow("a||c #3") << "a||c" << bar << 3 << "c";
    QTest::newRow("|a #1") << "|a" << bar << 1 << "";
    QTest::newRow("|a #2") << "|a" << bar << 2 << "a";
    QTest::newRow("a|b| #3 trailing") << "a|b|" << bar << 3 << "";
    QTest::newRow("empty #1") << "" << bar << 1 << "";
    QTest::newRow("empty #2") << "" << bar << 2 << "";
    QTest::newRow("abc #1") << "abc" << bar << 1 << "abc";
    QTest::newRow("abc #2") << "abc" << bar << 2 << "";
    // Each step moves one character past the start of the separator, so the rest of a longer
    // separator opens every later field.
    QTest::newRow("multi #1") << "a::b::c" << "::" << 1 << "a";
    QTest::newRow("multi #2") << "a::b::c" << "::" << 2 << ":b";
    QTest::newRow("multi #3") << "a::b::c" << "::" << 3 << ":c";
    // The walked line is "a::b::c::" and the steps put the cursor at 2, 5 and 8. From 8 a single
    // colon is left, which no longer matches "::" and is returned as the rest.
    QTest::newRow("multi #4 keeps the last colon") << "a::b::c" << "::" << 4 << ":";
    QTest::newRow("multi #5") << "a::b::c" << "::" << 5 << "";
    QTest::newRow("empty separator #1") << "abc" << "" << 1 << "abc";
    QTest::newRow("empty separator #2") << "abc" << "" << 2 << "";
    // U+00AE is one byte in Windows-1254, so a step of one byte clears the whole separator; in
    // UTF-8 it takes two bytes and the second would open field 2.
    QTest::newRow("registered sign") << QStringLiteral("x\u00AEy\u00AEz") << QStringLiteral("\u00AE") << 2 << "y";
    QTest::newRow("turkish letters") << QStringLiteral("Şişli#İğdır#Çorum") << "#" << 2
                                     << QStringLiteral("İğdır");
    QTest::newRow("protocol line") << "LOGIN#FIRMA1#ali#gizli#00:1A:2B:3C:4D:5E" << "#" << 5
                                   << "00:1A:2B:3C:4D:5E";
}

void TestDelimited::field()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(int, n);
    QFETCH(QString, expected);

    QCOMPARE(delimited::field(text, n, separator), expected);
    // The byte form on the Windows-1254 line gives the same field.
    const QByteArray field = delimited::field(text::toCp1254(text), n, text::toCp1254(separator));
    // Comparing after decoding relies on every letter in the rows having a place in Windows-1254.
    QCOMPARE(text::fromCp1254(field), expected);
}

void TestDelimited::count_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("expected");

    QTest::newRow("a|b|c") << "a|b|c" << "|" << 3;
    QTest::newRow("a||c stops at the empty field") << "a||c" << "|" << 1;
    QTest::newRow("a|b| trailing adds nothing") << "a|b|" << "|" << 2;
    QTest::newRow("|a leading empty") << "|a" << "|" << 0;
    QTest::newRow("empty text") << "" << "|" << 0;
    QTest::newRow("abc") << "abc" << "|" << 1;
    // The fields are "a", ":b", ":c" and ":", none of them empty, so three letters count as four
    // fields.
    QTest::newRow("multi-character counts the lone colon") << "a::b::c" << "::" << 4;
    QTest::newRow("empty separator") << "abc" << "" << 1;
    QTest::newRow("empty separator, empty text") << "" << "" << 0;
    QTest::newRow("only separators") << "|||" << "|" << 0;
}

void TestDelimited::count()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(int, expected);

    // The count is taken on the byte form; the text form runs the same leadingFields template.
    QCOMPARE(delimited::fieldCount(text::toCp1254(text), text::toCp1254(separator)), expected);
}

QTEST_GUILESS_MAIN(TestDelimited)
#include "tst_delimited.moc"
