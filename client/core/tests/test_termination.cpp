// A termination asked before the event loop runs still ends it, with the first code asked.
#include "termination.h"

#include <QCoreApplication>
#include <QTest>

class TestTermination : public QObject {
    Q_OBJECT
private slots:
    void askedBeforeTheLoopEndsIt()
    {
        QVERIFY(!core::terminationRequested());
        core::requestTermination(2);
        core::requestTermination(1); // a later failure does not change the code
        QVERIFY(core::terminationRequested());
        QCOMPARE(core::terminationCode(), 2);
        QCOMPARE(QCoreApplication::exec(), 2);
    }
};

QTEST_MAIN(TestTermination)
#include "test_termination.moc"
