// The library's delimited-field exports: the same fields and counts as the platform core (whose
// own table holds the rules), the wide forms, and string lists built from fields.
#include "dbu/velt_dbu.h"

#include "delimited/delimited.h"

#include <QStringList>
#include <QTest>

#include <memory>

class TestStrparam : public QObject {
    Q_OBJECT
private slots:
    void sameAsCore_data();
    void sameAsCore();
    void wideForms();
    void stringLists();
};

void TestStrparam::sameAsCore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");

    QTest::newRow("plain") << "a|b|c" << "|";
    QTest::newRow("empty in place") << "a||c" << "|";
    QTest::newRow("leading and trailing") << "|a|" << "|";
    QTest::newRow("longer separator") << "a::b::c" << "::";
    QTest::newRow("empty separator") << "abc" << "";
    QTest::newRow("empty text") << "" << "|";
    QTest::newRow("turkish letters") << QStringLiteral("Şişli#İğdır#Çorum") << "#";
    QTest::newRow("registered sign") << QStringLiteral("x\u00AEy\u00AEz") << QStringLiteral("\u00AE");
}

void TestStrparam::sameAsCore()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);

    const QByteArray t = text.toUtf8(), s = separator.toUtf8();
    for (int n = -1; n <= 6; ++n)
        QCOMPARE(QString::fromUtf8(VELT_DBU_strparam(t.constData(), n, s.constData())),
                 delimited::field(text, n, separator));
    QCOMPARE(VELT_DBU_strparam_count(t.constData(), s.constData()),
             delimited::fieldCount(text, separator));
    QCOMPARE(VELT_DBU_strparam_count(nullptr, "|"), 0);
}

void TestStrparam::wideForms()
{
    const std::u16string line = u"Şişli|İğdır||x";
    QCOMPARE(QString::fromUtf8(VELT_DBU_strparam2(line.c_str(), 2, "|")), QStringLiteral("İğdır"));
    QCOMPARE(VELT_DBU_strparam2(line.c_str(), 3, "|"), nullptr); // empty field: null pointer
    QCOMPARE(VELT_DBU_strparam2_count(line.c_str(), "|"), 2);
    // A character that the system code page lacks comes back as "?".
    QCOMPARE(QString::fromUtf8(VELT_DBU_strparam2(u"a|\u4E2D", 2, "|")), QStringLiteral("?"));
}

void TestStrparam::stringLists()
{
    std::unique_ptr<QStringList> list(VELT_DBU_StringToStringlist2("x,y,,z", ","));
    QCOMPARE(*list, (QStringList{"x", "y"}));
    list.reset(VELT_DBU_StringToStringlist2("abc", nullptr)); // no separator: the whole text
    QCOMPARE(*list, (QStringList{"abc"}));
    const QByteArray registered = QStringLiteral("bir\u00AEiki\u00AE\u00AEüç").toUtf8();
    list.reset(VELT_DBU_StringToStringlist(registered.constData()));
    QCOMPARE(*list, (QStringList{"bir", "iki"}));
}

QTEST_GUILESS_MAIN(TestStrparam)
#include "tst_strparam.moc"
