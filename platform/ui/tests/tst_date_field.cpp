// The date field: Tab and Shift+Tab leave it with the date kept, so what the clerk types next goes
// to the next field; a date typed with or without its dots is the date typed; Left and Right
// select the neighbouring section so typed digits replace it.
#include "ui/date_field.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// A code field, the date and an amount field, in this tab order.
struct Form {
    QWidget window;
    QLineEdit* before = new QLineEdit;
    ui::DateField* date = new ui::DateField(QDate(2026, 12, 25));
    QLineEdit* after = new QLineEdit;

    Form()
    {
        date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(date), static_cast<QWidget*>(after)})
            layout->addWidget(w);
        window.show();
        window.activateWindow();
    }
};

// Keys go where the keyboard's would: to the application's focus widget.
void type(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

class TestDateField : public QObject {
    Q_OBJECT
private Q_SLOTS:

    // Tabbed into the date, on from the day, the month and the year section: every Tab leaves.
    void tabLeaves_data()
    {
        QTest::addColumn<int>("section");
        QTest::newRow("day") << 0;
        QTest::newRow("month") << 1;
        QTest::newRow("year") << 2;
    }
    void tabLeaves()
    {
        QFETCH(int, section);
        Form f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.before->setFocus();
        press(Qt::Key_Tab);
        QVERIFY(f.date->hasFocus());
        f.date->setCurrentSectionIndex(section);
        press(Qt::Key_Tab);
        type(QStringLiteral("D002"));
        QCOMPARE(f.after->text(), QStringLiteral("D002"));
        QCOMPARE(f.date->date(), QDate(2026, 12, 25));
    }

    // A date typed as a clerk types it, then Tab: the date is the one typed and the next field
    // takes the next entry.
    void typedThenTab_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        QTest::newRow("day alone") << QStringLiteral("24") << QDate(2026, 12, 24);
        QTest::newRow("day and month") << QStringLiteral("0501") << QDate(2026, 1, 5);
        QTest::newRow("dotted") << QStringLiteral("05.01.2027") << QDate(2027, 1, 5);
        QTest::newRow("digits") << QStringLiteral("05012027") << QDate(2027, 1, 5);
        QTest::newRow("short dotted") << QStringLiteral("5.1.2027") << QDate(2027, 1, 5);
        QTest::newRow("month in part") << QStringLiteral("31.1") << QDate(2026, 1, 31);
        QTest::newRow("two-digit year, next year") << QStringLiteral("5.1.27") << QDate(2027, 1, 5);
        QTest::newRow("two-digit year, digits") << QStringLiteral("150327") << QDate(2027, 3, 15);
        QTest::newRow("two-digit year, leap day") << QStringLiteral("29.2.28") << QDate(2028, 2, 29);
        QTest::newRow("two-digit year, last year") << QStringLiteral("01.12.25") << QDate(2025, 12, 1);
        QTest::newRow("nothing") << QString() << QDate(2026, 12, 25);
    }
    void typedThenTab()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        Form f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.before->setFocus();
        press(Qt::Key_Tab);
        QVERIFY(f.date->hasFocus());
        type(typed);
        press(Qt::Key_Tab);
        QVERIFY(f.after->hasFocus());
        type(QStringLiteral("12,5"));
        QCOMPARE(f.after->text(), QStringLiteral("12,5"));
        QCOMPARE(f.date->date(), date);
    }

    // Shift+Tab goes back to the field before, also from the year.
    void backtabLeaves()
    {
        Form f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.after->setFocus();
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(f.date->hasFocus());
        QCOMPARE(f.date->currentSection(), QDateTimeEdit::YearSection);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        type(QStringLiteral("120,01"));
        QCOMPARE(f.before->text(), QStringLiteral("120,01"));
        QCOMPARE(f.date->date(), QDate(2026, 12, 25));
    }

    // A date typed whole after Home, over the whole text selected, or tabbed in, from a field
    // showing 10.03.2026: the date is the one typed, also where the day shown before or the month
    // passed through cannot hold the typed day.
    void typedFromTheStart_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        const QDate christmas(2026, 12, 25);
        for (const char* start : {"home", "all", "tab"}) {
            const QString s = QLatin1String(start);
            QTest::addRow("%s digits", start) << s << QStringLiteral("25122026") << christmas;
            QTest::addRow("%s dotted", start) << s << QStringLiteral("25.12.2026") << christmas;
            QTest::addRow("%s short year", start) << s << QStringLiteral("1.1.26") << QDate(2026, 1, 1);
            QTest::addRow("%s leap day", start) << s << QStringLiteral("29.02.2028") << QDate(2028, 2, 29);
            QTest::addRow("%s leap day, short day and month", start) << s << QStringLiteral("29.2.2028") << QDate(2028, 2, 29);
            QTest::addRow("%s 31st of May", start) << s << QStringLiteral("31.05.2026") << QDate(2026, 5, 31);
        }
        QTest::newRow("home then a second Home") << QStringLiteral("home2") << QStringLiteral("07.08.2027")
                                                  << QDate(2027, 8, 7);
    }
    void typedFromTheStart()
    {
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        Form f;
        f.date->setDate(QDate(2026, 3, 10));
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.before->setFocus();
        press(Qt::Key_Tab);
        QVERIFY(f.date->hasFocus());
        press(Qt::Key_Right); // the cursor somewhere else first
        if (start.startsWith(QLatin1String("home")))
            press(Qt::Key_Home);
        if (start == QLatin1String("home2"))
            press(Qt::Key_Home);
        if (start == QLatin1String("all"))
            press(Qt::Key_A, Qt::ControlModifier);
        if (start == QLatin1String("tab")) {
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            press(Qt::Key_Tab);
        }
        type(typed);
        press(Qt::Key_Tab);
        QVERIFY(f.after->hasFocus());
        QCOMPARE(f.date->date(), date);
        QCOMPARE(f.date->text(), date.toString(QStringLiteral("dd.MM.yyyy")));
    }

    // A date no calendar has, typed whole and left by Tab or Enter: refused with a message naming
    // it, the date from before the entry kept, the focus back in the field with its text selected,
    // and the date typed next over it taken.
    void impossibleDateRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("leaveKey");
        QTest::addColumn<QString>("named");
        QTest::newRow("31 February, Tab") << QStringLiteral("31.02.2026") << int(Qt::Key_Tab) << QStringLiteral("31.02.2026");
        QTest::newRow("29 February of 2027, Enter") << QStringLiteral("29022027") << int(Qt::Key_Return)
                                                     << QStringLiteral("29.02.2027");
        QTest::newRow("31 April, Tab") << QStringLiteral("31.4.2026") << int(Qt::Key_Tab) << QStringLiteral("31.04.2026");
        QTest::newRow("31 February, short year") << QStringLiteral("31.2.26") << int(Qt::Key_Tab) << QStringLiteral("31.02.2026");
        QTest::newRow("day 00, Tab") << QStringLiteral("00.05.2026") << int(Qt::Key_Tab) << QStringLiteral("00.05.2026");
    }
    void impossibleDateRefused()
    {
        QFETCH(QString, typed);
        QFETCH(int, leaveKey);
        QFETCH(QString, named);
        auto& seam = ui::DialogSeam::instance();
        seam.clear();
        seam.setScripted(true);
        Form f;
        f.date->setDate(QDate(2026, 3, 10));
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.before->setFocus();
        press(Qt::Key_Tab);
        type(typed);
        press(Qt::Key(leaveKey));
        QTRY_COMPARE(seam.shown().size(), 1);
        QCOMPARE(seam.last().kind, QStringLiteral("hata"));
        QVERIFY2(seam.last().text.contains(named), qPrintable(seam.last().text));
        QCOMPARE(f.date->date(), QDate(2026, 3, 10));
        QTRY_VERIFY(f.date->hasFocus());
        QCOMPARE(f.after->text(), QString());
        type(QStringLiteral("28.02.2026"));
        press(Qt::Key_Tab);
        QVERIFY(f.after->hasFocus());
        QCOMPARE(f.date->date(), QDate(2026, 2, 28));
        QCOMPARE(seam.shown().size(), 1);
        seam.setScripted(false);
        seam.clear();
    }

    // An impossible date typed and F5 (the window's save) pressed in the field: refused, the save
    // not run; once corrected, F5 saves the date typed.
    void commandKeyAfterImpossibleDate()
    {
        auto& seam = ui::DialogSeam::instance();
        seam.clear();
        seam.setScripted(true);
        Form f;
        f.date->setDate(QDate(2026, 3, 10));
        QList<QDate> saved;
        auto* save = new QShortcut(QKeySequence(Qt::Key_F5), &f.window);
        QObject::connect(save, &QShortcut::activated, [&] { saved << f.date->date(); });
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.before->setFocus();
        press(Qt::Key_Tab);
        type(QStringLiteral("31.02.2026"));
        press(Qt::Key_F5);
        QTRY_COMPARE(seam.shown().size(), 1);
        QCOMPARE(saved, QList<QDate>());
        QCOMPARE(f.date->date(), QDate(2026, 3, 10));
        QTRY_VERIFY(f.date->hasFocus());
        type(QStringLiteral("27.02.2026"));
        press(Qt::Key_F5);
        QCOMPARE(saved, QList<QDate>{QDate(2026, 2, 27)});
        QCOMPARE(seam.shown().size(), 1);
        seam.setScripted(false);
        seam.clear();
    }

    // The day typed, then the month stepped by the arrow keys: Qt's own stepping stays, nothing
    // is refused.
    void steppedDateNotRefused()
    {
        auto& seam = ui::DialogSeam::instance();
        seam.clear();
        seam.setScripted(true);
        Form f;
        f.date->setDate(QDate(2026, 3, 10));
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.before->setFocus();
        press(Qt::Key_Tab);
        type(QStringLiteral("31."));
        press(Qt::Key_Down);
        press(Qt::Key_Tab);
        QVERIFY(f.after->hasFocus());
        QCOMPARE(f.date->date(), QDate(2026, 2, 28));
        QCOMPARE(seam.shown().size(), 0);
        seam.setScripted(false);
    }

    // From the day, Right to the month, Right to the year, Left back to the month, each typed
    // over whole; Right at the year and Left at the day stay where they are.
    void arrowsMoveSections()
    {
        Form f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.before->setFocus();
        press(Qt::Key_Tab);
        press(Qt::Key_Right);
        QCOMPARE(f.date->currentSection(), QDateTimeEdit::MonthSection);
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        QCOMPARE(f.date->currentSection(), QDateTimeEdit::YearSection);
        type(QStringLiteral("2027"));
        press(Qt::Key_Left);
        type(QStringLiteral("01"));
        press(Qt::Key_Left);
        press(Qt::Key_Left);
        press(Qt::Key_Left);
        QCOMPARE(f.date->currentSection(), QDateTimeEdit::DaySection);
        type(QStringLiteral("03"));
        QCOMPARE(f.date->date(), QDate(2027, 1, 3));
        QCOMPARE(f.after->text(), QString());
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestDateField t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_date_field.moc"
