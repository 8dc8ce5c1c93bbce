// Helpers for tests of the client's windows on the offscreen platform: act on the next modal
// window once it is up (a person at the keyboard), press keys where the focus is, write a
// screenshot, and run a stretch of a test with the dialog seam letting windows show.
#pragma once

#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"
#include "testsupport/screenshot_dir.h"
#include "ui/dialog_seam.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace pencere {

// Runs `eylem` on the next active modal window other than `haric`. A window still open 5 s later
// is closed with the result 99, so a fault shows as a wrong result instead of a hung test.
inline void modaldaYap(std::function<void(QWidget*)> eylem, const QWidget* haric = nullptr)
{
    auto* zamanlayici = new QTimer;
    zamanlayici->setInterval(5);
    QObject::connect(zamanlayici, &QTimer::timeout, [zamanlayici, eylem, haric] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == haric || !w->isVisible() || QApplication::activeWindow() != w)
            return;
        zamanlayici->stop();
        zamanlayici->deleteLater();
        // The watchdog belongs to this showing of the window: it goes when the window closes.
        if (auto* d = qobject_cast<QDialog*>(w)) {
            auto* bekci = new QTimer(d);
            bekci->setSingleShot(true);
            QObject::connect(bekci, &QTimer::timeout, d, [d] { d->done(99); });
            QObject::connect(d, &QDialog::finished, bekci, &QObject::deleteLater);
            bekci->start(5000);
        }
        QCoreApplication::processEvents();
        eylem(w);
    });
    zamanlayici->start();
}

// A key on the focused widget (the active window when none has the focus).
inline void tus(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QWidget* hedef = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClick(hedef, k, m);
}

inline void yaz(const QString& metin)
{
    QWidget* hedef = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QTest::keyClicks(hedef, metin);
}

// Typed into the focused control letter by letter as a keyboard sends them, Turkish letters
// included (yaz takes ASCII only).
inline void harfleriYaz(const QString& metin)
{
    for (const QChar harf : metin)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(harf), Qt::NoModifier);
}

// Shows the window (when it is not up yet) and writes it to client_screenshots/<ad>.png (in the
// engine's subfolder for a run on one engine).
inline bool ekranGoruntusu(QWidget& w, const char* ad)
{
    const QString klasor = testsupport::screenshotDir(QStringLiteral("client_screenshots"));
    const bool acikti = w.isVisible();
    if (!acikti)
        w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return false;
    const bool ok = w.grab().save(klasor + u'/' + QLatin1String(ad) + QStringLiteral(".png"));
    if (!acikti)
        w.hide();
    return ok;
}

// The field's texts of the rows a grid shows, in its order.
inline QStringList gosterilen(const grid::GridModel& m, const QString& alan)
{
    QStringList out;
    for (int v = 0; v < m.rowCount(); ++v)
        out << m.text(m.sourceRow(v), alan);
    return out;
}

// The shown top-level window of type W (a kept list window opened through its entry), else null.
template <class W>
W* acikPencere()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<W*>(w); p && p->isVisible())
            return p;
    return nullptr;
}

// The source row whose field `alan` reads `metin`; -1 when none does.
inline int kaynakSatiri(const grid::GridModel& m, const QString& alan, const QString& metin)
{
    for (int r = 0; r < m.sourceRowCount(); ++r)
        if (m.text(r, alan) == metin)
            return r;
    return -1;
}

// Selects the rows whose field `alan` reads each of `metinler`, in this order; the first one
// becomes current.
inline void satirlariSec(grid::GroupTableView* g, const grid::GroupModel& gm, const grid::GridModel& m,
                         const QString& alan, const QStringList& metinler)
{
    g->clearSelection();
    bool ilk = true;
    for (const QString& metin : metinler) {
        const QModelIndex i = gm.index(gm.rowOfSource(kaynakSatiri(m, alan, metin)), 0);
        if (ilk)
            g->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        else
            g->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        ilk = false;
    }
}

// The dialogs of kind `tur` the seam has seen, in order, and their texts.
inline QList<ui::ShownDialog> gorulen(const QString& tur)
{
    QList<ui::ShownDialog> out;
    for (const ui::ShownDialog& d : ui::DialogSeam::instance().shown())
        if (d.kind == tur)
            out << d;
    return out;
}
inline QStringList metinler(const QString& tur)
{
    QStringList out;
    for (const ui::ShownDialog& d : gorulen(tur))
        out << d.text;
    return out;
}

// The kinds of the dialogs the seam has seen, in order.
inline QStringList gorulenTurler()
{
    QStringList out;
    for (const ui::ShownDialog& d : ui::DialogSeam::instance().shown())
        out << d.kind;
    return out;
}

// The dialogs answer for themselves while scripted; a stretch with real windows turns that off.
struct Betiksiz {
    Betiksiz() { ui::DialogSeam::instance().setScripted(false); }
    ~Betiksiz() { ui::DialogSeam::instance().setScripted(true); }
};

// Shows `w` active, presses `tus` on `odak` (a control of it) and tells whether the window
// went away (hidden or freed) within a second.
inline bool tusKapatir(QWidget* w, QWidget* odak, Qt::Key tus)
{
    QPointer<QWidget> p(w);
    p->show();
    p->activateWindow();
    if (!QTest::qWaitForWindowActive(p))
        return false;
    odak->setFocus();
    QTest::keyClick(odak, tus);
    for (int i = 0; i < 100 && p && p->isVisible(); ++i)
        QTest::qWait(10);
    return !p || !p->isVisible();
}

} // namespace pencere
