// The split of a "VALUE,REST" line with a possibly quoted value: quoted commas and doubled
// quotes stay in the value, and the rest without a comma is empty or the whole line.
#include "delimited/quoted_value.h"

#include <QTest>

using delimited::RestWithoutComma;

class TestQuotedValue : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with split() by the "_data" suffix, so renaming one without the
    // other leaves split() without its rows.
    void split_data();
    void split();
};

void TestQuotedValue::split_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("wholeLine");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("rest");
    const auto row = [](const char* name, const QString& line, bool whole, const QString& value, const QString& rest) {
        QTest::newRow(name) << line << whole << value << rest;
    };
    // Only the first comma separates: "12" is the value and the second comma stays in "5,on iki".
    row("plain", QStringLiteral("12,5,on iki"), false, QStringLiteral("12"), QStringLiteral("5,on iki"));
    row("quoted comma", QStringLiteral("'a,''b',gösterim, iki"), false, QStringLiteral("'a,''b'"),
        QStringLiteral("gösterim, iki"));
    // wholeLine is true here, yet the rest is still "Çay": the choice matters only when no
    // separating comma is found.
    row("quoted comma whole", QStringLiteral("'çay, şeker',Çay"), true, QStringLiteral("'çay, şeker'"), QStringLiteral("Çay"));
    row("no comma empty", QStringLiteral("'a,b'"), false, QStringLiteral("'a,b'"), QString());
    row("no comma whole", QStringLiteral("'a,b'"), true, QStringLiteral("'a,b'"), QStringLiteral("'a,b'"));
    // The open quote runs to the end of the line, so its comma does not separate and the line
    // counts as one without a comma.
    row("unclosed quote", QStringLiteral("'a,b"), true, QStringLiteral("'a,b"), QStringLiteral("'a,b"));
    // QCOMPARE treats null and empty strings as equal, so this row accepts either.
    row("empty line", QString(), true, QString(), QString());
    row("empty value", QStringLiteral(",x"), false, QString(), QStringLiteral("x"));
}

void TestQuotedValue::split()
{
    QFETCH(QString, line);
    QFETCH(bool, wholeLine);
    QFETCH(QString, value);
    QFETCH(QString, rest);
    QString v, r;
    delimited::splitQuotedValue(line, &v, &r, wholeLine ? RestWithoutComma::WholeLine : RestWithoutComma::Empty);
    // A failed comparison leaves the function, so the rest is compared only once the value
    // matches.
    QCOMPARE(v, value);
    QCOMPARE(r, rest);
}

QTEST_GUILESS_MAIN(TestQuotedValue)
#include "tst_quoted_value.moc"
