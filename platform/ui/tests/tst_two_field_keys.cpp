// The Enter and Esc rule of two-field entries, one row per key and field.
#include "ui/two_field_keys.h"

#include <QString>
#include <QTest>

// Runs twoFieldKey once per table row with the key and focus given as plain values, then compares
// both its return value and the name of the action it ran.
class TwoFieldKeysTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("inFirst");
        QTest::addColumn<bool>("inSecond");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("done");
        QTest::newRow("Enter in the first moves on") << int(Qt::Key_Return) << true << false << true << "next";
        // Qt gives the keypad's Enter its own code, so a rule testing Key_Return alone would fail
        // here.
        QTest::newRow("keypad Enter in the first") << int(Qt::Key_Enter) << true << false << true << "next";
        QTest::newRow("Esc in the first cancels") << int(Qt::Key_Escape) << true << false << true << "cancel";
        QTest::newRow("Enter in the second confirms") << int(Qt::Key_Return) << false << true << true << "confirm";
        QTest::newRow("Esc in the second goes back") << int(Qt::Key_Escape) << false << true << true << "back";
        // An empty last column means that no action may run.
        QTest::newRow("a letter goes on") << int(Qt::Key_A) << true << false << false << "";
        QTest::newRow("Tab goes on") << int(Qt::Key_Tab) << false << true << false << "";
        // Enter would be taken in either field, so only the two false flags turn it away here.
        QTest::newRow("neither field") << int(Qt::Key_Return) << false << false << false << "";
    }
    void answers()
    {
        QFETCH(int, key);
        QFETCH(bool, inFirst);
        QFETCH(bool, inSecond);
        QFETCH(bool, taken);
        QFETCH(QString, done);
        // The actions append rather than assign, so one run twice gives "nextnext" and fails the
        // comparison.
        QString ran;
        const ui::TwoFieldActions actions{[&] { ran += QStringLiteral("next"); }, [&] { ran += QStringLiteral("back"); },
                                          [&] { ran += QStringLiteral("confirm"); },
                                          [&] { ran += QStringLiteral("cancel"); }};
        QCOMPARE(ui::twoFieldKey(key, inFirst, inSecond, actions), taken);
        QCOMPARE(ran, done);
    }
};

// No application object is created, which suffices as no widget or event loop is used.
QTEST_APPLESS_MAIN(TwoFieldKeysTest)
#include "tst_two_field_keys.moc"
