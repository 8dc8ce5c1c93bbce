// Fields of a parameter definition line: quoted values and texts keep their commas and the
// fields after them keep their places; a text written as a field reads back as it was.
#include "delimited/quoted_fields.h"

#include "text/cp1254.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestQuotedFields : public QObject {
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void roundTrip();
    void roundTripBeforeQuotedFields_data();
    void roundTripBeforeQuotedFields();
};

void TestQuotedFields::split_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    const auto row = [](const char* name, const QString& line, const QStringList& fields) {
        QTest::newRow(name) << line << fields;
    };
    row("plain", "SQL_A,Tutar,Sayi,12.5,12,,Gosterme", {"SQL_A", "Tutar", "Sayi", "12.5", "12", "", "Gosterme"});
    row("quoted value", "SQL_U,Ünvan,Metin,'Zeynep, Ltd.',x,,Gosterme",
        {"SQL_U", "Ünvan", "Metin", "'Zeynep, Ltd.'", "x", "", "Gosterme"});
    row("doubled quote", "A,'O''Neil, Ltd.',b", {"A", "'O''Neil, Ltd.'", "b"});
    row("empty text", "SQL_U,Ünvan,Metin,'',Hepsi", {"SQL_U", "Ünvan", "Metin", "''", "Hepsi"});
    row("quote mid text", "A,'Özel' kod, iki", {"A", "'Özel' kod", " iki"});
    row("unclosed quote", "A,'açık,b", {"A", "'açık", "b"});
    row("quote not first", "A,b'c,d',e", {"A", "b'c", "d'", "e"});
    row("trailing comma", "A,b,", {"A", "b", ""});
    row("empty line", "", {""});
}

void TestQuotedFields::split()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(delimited::quotedFields(line), fields);
}

void TestQuotedFields::roundTrip()
{
    const QStringList texts{"12,5", "1.234,50", "12.345.678,90", "Zeynep, Ltd.", "O'Neil, Şişli", "Çay",
                            "'çay'", "''", "", "'a", "İĞÜŞÖÇ ığüşöç, ı", ",", "'a,b'"};
    for (const QString& t : texts) {
        const QString line = QStringLiteral("SQL_X,Başlık,Metin,") + delimited::textField(t) + QStringLiteral(",son");
        const QStringList f = delimited::quotedFields(line);
        QCOMPARE(f.size(), 5);
        QCOMPARE(delimited::fieldText(f[3]), t);
        QCOMPARE(f[4], QStringLiteral("son"));
    }
    // Fields that were not written quoted read as they stand.
    QCOMPARE(delimited::fieldText("'Ahmet'"), QStringLiteral("'Ahmet'"));
    QCOMPARE(delimited::fieldText("''"), QStringLiteral("''"));
    QCOMPARE(delimited::fieldText("'a'b"), QStringLiteral("'a'b"));
}

void TestQuotedFields::roundTripBeforeQuotedFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("opening quote only") << QStringLiteral("'açık");
    QTest::newRow("lone quote") << QStringLiteral("'");
    QTest::newRow("doubled quote at the end") << QStringLiteral("'Şişli''");
    QTest::newRow("three quotes") << QStringLiteral("'''");
    QTest::newRow("closed mid text") << QStringLiteral("'Özel' kod");
    QTest::newRow("closed") << QStringLiteral("'Ahmet'");
    QTest::newRow("comma inside") << QStringLiteral("'Zeynep, Ltd.");
    QTest::newRow("amount") << QStringLiteral("12.345.678,90");
}

// A text written as one field of a definition line, with later fields that hold quotes (an SQL
// value, a name with an apostrophe, an empty literal), stored in the Turkish code page: each
// field reads back from the file as it was written, in its place.
void TestQuotedFields::roundTripBeforeQuotedFields()
{
    QFETCH(QString, text);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("parametreler.txt"));
    const QStringList later{QStringLiteral("'ÇAY'"), QStringLiteral("O'Neil"), QStringLiteral("''"),
                            QStringLiteral("SELECT ID FROM cari WHERE KOD='M1'")};
    const QStringList lines{QStringLiteral("SQL_U,Ünvan,Metin,") + delimited::textField(text) + u',' + later.join(u','),
                            QStringLiteral("SQL_V,Not,Metin,") + delimited::textField(text)};
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text::toCp1254(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList read = text::fromCp1254(f.readAll()).split(QStringLiteral("\r\n"));
    QCOMPARE(read.size(), 3);
    const QStringList first = delimited::quotedFields(read[0]);
    QCOMPARE(first.size(), 8);
    QCOMPARE(delimited::fieldText(first[3]), text);
    QCOMPARE(first.mid(4), later);
    const QStringList second = delimited::quotedFields(read[1]);
    QCOMPARE(second.size(), 4);
    QCOMPARE(delimited::fieldText(second[3]), text);
}

QTEST_GUILESS_MAIN(TestQuotedFields)
#include "tst_quoted_fields.moc"
