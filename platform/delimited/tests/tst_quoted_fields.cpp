// Fields of a parameter definition line: quoted values and texts keep their commas and the
// fields after them keep their places; a text written as a field reads back as it was.
#include "delimited/quoted_fields.h"

#include <QTest>

class TestQuotedFields : public QObject {
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void roundTrip();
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

QTEST_GUILESS_MAIN(TestQuotedFields)
#include "tst_quoted_fields.moc"
