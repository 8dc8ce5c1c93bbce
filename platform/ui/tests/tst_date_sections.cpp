// A click into a date field selects the section under the pointer, so typed digits replace it.
#include "ui/date_sections.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

class TestDateSections : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Clicked on the day, the month or the year and typed as a clerk types; the read-only field
    // and a click that drags a selection keep Qt's own behaviour.
    void typedAfterClick_data()
    {
        QTest::addColumn<int>("bolum"); // 0 day, 1 month, 2 year
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<bool>("salt");
        QTest::addColumn<QDate>("beklenen");
        QTest::newRow("day") << 0 << "05" << false << QDate(2026, 12, 5);
        QTest::newRow("month") << 1 << "3" << false << QDate(2026, 3, 19);
        QTest::newRow("year") << 2 << "2025" << false << QDate(2025, 12, 19);
        QTest::newRow("read-only") << 0 << "05" << true << QDate(2026, 12, 19);
    }
    void typedAfterClick()
    {
        QFETCH(int, bolum);
        QFETCH(QString, yazilan);
        QFETCH(bool, salt);
        QFETCH(QDate, beklenen);
        QDateEdit e(QDate(2026, 12, 19));
        e.setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        e.setReadOnly(salt);
        e.resize(140, 24);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QLineEdit* line = e.findChild<QLineEdit*>();
        QVERIFY(line);
        // The middle of the section's characters: "19.12.2026", day 0-1, month 3-4, year 6-9.
        const int ortasi[] = {1, 4, 8};
        line->setCursorPosition(ortasi[bolum]);
        const QPoint yer = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        line->setCursorPosition(0);
        QTest::mouseClick(line, Qt::LeftButton, {}, yer);
        QTest::keyClicks(line, yazilan);
        QCOMPARE(e.date(), beklenen);
    }

    void dragSelectionKept()
    {
        QDateEdit e(QDate(2026, 12, 19));
        e.setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QLineEdit* line = e.findChild<QLineEdit*>();
        line->setSelection(0, 5);
        QMouseEvent birak(QEvent::MouseButtonRelease, QPointF(5, 5), line->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(line, &birak);
        QCOMPARE(line->selectedText(), QStringLiteral("19.12"));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::selectDateSectionsOnClick(app);
    TestDateSections t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_date_sections.moc"
