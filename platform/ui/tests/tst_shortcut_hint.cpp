// The shortcut hint panel on a real window offscreen: a click on a field the panel lies over
// reaches that field, so the typing that follows goes there and not into the field left.
#include "ui/shortcut_hint.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <QtTest>

class TstShortcutHint : public QObject {
    Q_OBJECT
private slots:
    void clickReachesTheFieldUnderThePanel()
    {
        QWidget w;
        w.resize(400, 200);
        auto* kod = new QLineEdit(&w);
        kod->setGeometry(10, 10, 100, 22);
        auto* ad = new QLineEdit(&w);
        ad->setGeometry(10, 60, 300, 22);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        kod->setFocus();
        QPointer<QWidget> slot;
        QWidget* panel =
            ui::kisayol_goster(slot, kod, &w, ui::HintPlacement::Below, QStringLiteral("Enter/Kodu Bul|F2/Listeden Seç"));
        QVERIFY(panel && panel->isVisible());
        panel->move(ad->pos()); // over the other field, as in a crowded window
        const QRect ortak = panel->geometry().intersected(ad->geometry());
        QVERIFY(!ortak.isEmpty());
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, ortak.center());
        QCOMPARE(QApplication::focusWidget(), ad);
        QTest::keyClicks(ad, QStringLiteral("ali"));
        QCOMPARE(ad->text(), QStringLiteral("ali"));
        QCOMPARE(kod->text(), QString());
    }
};

QTEST_MAIN(TstShortcutHint)
#include "tst_shortcut_hint.moc"
