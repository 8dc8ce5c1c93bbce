// Wait window, notepad and about box: one wait window however often it is shown, harmless
// closing, a fresh notepad on every call.
#include "beklemefrm.h"
#include "notdefterifrm.h"
#include "scm_test_yardim.h"
#include "scm/velt_scm.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTextEdit>
#include <QtTest>

using namespace scm;

namespace {

// Counts the wait windows among the top-level widgets, hidden ones included, so a result of 0
// shows that the window was destroyed and not just hidden.
int beklemeSayisi()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Tbeklemefrm*>(w))
            ++n;
    return n;
}

} // namespace

class TestScmPencereler : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { scmtest::ayarKlasoru(); }

    void beklemePenceresi()
    {
        VELT_SCM_bekleme_goster2("Açılıyor");
        Tbeklemefrm* f = bekleme_penceresi();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QCOMPARE(f->Label1->text(), QStringLiteral("Açılıyor"));
        QCOMPARE(f->size(), QSize(240, 61));
        QVERIFY(f->windowFlags() & Qt::WindowStaysOnTopHint);
        // The last pixel of a 240 by 61 window is (239, 60), so the first two samples hit opposite
        // corners of the frame and (4, 4) already lies on the panel.
        const QImage resim = f->grab().toImage(); // the light panel in its dark frame
        QCOMPARE(resim.pixelColor(0, 0), QColor(0x40, 0x40, 0x40));
        QCOMPARE(resim.pixelColor(239, 60), QColor(0x40, 0x40, 0x40));
        QCOMPARE(resim.pixelColor(4, 4), QColor(0xf4, 0xf4, 0xf4));
        QCOMPARE(ui::DialogSeam::instance().last().kind, QStringLiteral("bekleme"));
        QCOMPARE(ui::DialogSeam::instance().last().text, QStringLiteral("Açılıyor"));
        // Showing again while the window is up must reuse it: the pointer stays the same, only the
        // label changes to the default text, and the count stays at 1.
        QCOMPARE(VELT_SCM_bekleme_goster(), 0);
        QCOMPARE(bekleme_penceresi(), f);
        QCOMPARE(f->Label1->text(), QStringLiteral("Lütfen Bekleyin"));
        QCOMPARE(beklemeSayisi(), 1);
        VELT_SCM_bekleme_kapat();
        QVERIFY(!bekleme_penceresi());
        // No event loop runs between the close and this check, so closing has to delete the window
        // at once; a deferred delete would still count 1.
        QCOMPARE(beklemeSayisi(), 0);
        VELT_SCM_bekleme_kapat();  // the second close does nothing
        QCOMPARE(beklemeSayisi(), 0);
        VELT_SCM_bekleme_goster2("Hazırlanıyor");
        QVERIFY(bekleme_penceresi());
        VELT_SCM_bekleme_kapat();
    }

    void notDefteri()
    {
        // QPointer turns null when the widget is deleted, which lets the test see the window free
        // itself after closing.
        QPointer<QWidget> ilk = VELT_SCM_notdefteri();
        QVERIFY(ilk);
        QVERIFY(ilk->isVisible());
        QCOMPARE(ilk->windowTitle(), QStringLiteral("VELT Not Defteri"));
        QCOMPARE(ilk->parentWidget(), nullptr);
        auto* not1 = ilk->findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
        not1->setPlainText(QStringLiteral("Yarın bankaya git"));
        QTest::keyClick(ilk, Qt::Key_Escape);
        QTRY_VERIFY(ilk.isNull());  // closed and freed

        QPointer<QWidget> ikinci = VELT_SCM_notdefteri();
        QVERIFY(ikinci);
        // The text typed into the first notepad must not turn up in the second.
        QCOMPARE(ikinci->findChild<QTextEdit*>(QStringLiteral("RichEdit1"))->toPlainText(), QString());
        auto* f = qobject_cast<Tnotdefterifrm*>(ikinci.data());
        QCOMPARE(f->RxTrayIcon1->toolTip(), QStringLiteral("VELT Not Defteri"));
        f->RichEdit1->setPlainText(QStringLiteral("x"));
        f->notuSil->click();
        QCOMPARE(f->RichEdit1->toPlainText(), QString());
        f->kapat->click();
        // The retrying check keeps events running until the window is gone; the raw pointer f
        // dangles from then on.
        QTRY_VERIFY(ikinci.isNull());
    }
};

QTEST_MAIN(TestScmPencereler)
#include "test_scm_pencereler.moc"
