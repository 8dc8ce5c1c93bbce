// Dialog base: every child control is watched so the dialog sees its keys first, as the
// original forms did; QDialog's own Enter/Esc handling is replaced by each dialog's keys.
#include "scm_dialog.h"

#include "scm/dialog_sonuclari.h"
#include "pencere.h"
#include "scm_durum.h"
#include "ui/dialog_seam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace scm {
namespace {

// A dialog opened from another modal dialog (a value dialog of the criteria list) belongs to that
// one, so the window system keeps it above its opener and not hidden behind it; any other to the
// application window.
QWidget* sahibi(QWidget* parent)
{
    if (parent)
        return parent;
    if (QWidget* acik = QApplication::activeModalWidget())
        return acik;
    return sahip();
}

} // namespace

ScmDialog::ScmDialog(bool hazirla, QWidget* parent)
    : QDialog(sahibi(parent))
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (hazirla)
        pencere_hazirla(this);
}

int ScmDialog::calistir(const QString& tur, const QString& metin, const QStringList& ayrintilar)
{
    ui::DialogAnswer cevap;
    if (ui::DialogSeam::instance().intercept(ui::ShownDialog{tur, windowTitle(), metin, ayrintilar}, &cevap)) {
        if (cevap.useDefault)
            return varsayilanSonuc();
        cevapUygula(cevap);
        return cevap.result;
    }
    // The keyboard goes back to the window the dialog was shown over. Its owner is the
    // application window, which may be hidden (the tray program's); left to itself the window
    // system hands the keys to that one or to none, and what is typed next is lost. The window
    // system also learns that the dialog stands over that window, so it returns the focus there.
    const QPointer<QWidget> uzerinde = uzerindekiPencere();
    if (uzerinde && uzerinde->windowHandle()) {
        create();
        if (windowHandle())
            windowHandle()->setTransientParent(uzerinde->windowHandle());
    }
    const int sonuc = exec();
    if (uzerinde && uzerinde->isVisible()) {
        uzerinde->activateWindow();
        sonVerilen() = uzerinde.data();
    }
    return sonuc;
}

QPointer<QWidget>& ScmDialog::sonVerilen()
{
    static QPointer<QWidget> pencere;
    return pencere;
}

QWidget* ScmDialog::uzerindekiPencere() const
{
    QWidget* etkin = QApplication::activeWindow();
    if (etkin && etkin != this && etkin->isVisible())
        return etkin;
    // A dialog right after another (a question, then its answer): the window system may not
    // yet have activated the window the first one handed back.
    QWidget* son = sonVerilen().data();
    return son && son != this && son->isVisible() ? son : nullptr;
}

void ScmDialog::cevapUygula(const ui::DialogAnswer&) {}

int ScmDialog::varsayilanSonuc()
{
    return kKabul;
}

bool ScmDialog::onizlemeTus(QObject*, QKeyEvent*)
{
    return false;
}

bool ScmDialog::enterEsc(QKeyEvent* olay, QAbstractButton* enter, QAbstractButton* esc)
{
    const bool enterTusu = olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter;
    QAbstractButton* dugme = enterTusu ? enter : olay->key() == Qt::Key_Escape ? esc : nullptr;
    if (!dugme)
        return false;
    dugme->click();
    return true;
}

void ScmDialog::reject()
{
    done(kSistemKapat);
}

void ScmDialog::keyPressEvent(QKeyEvent* olay)
{
    if (!onizlemeTus(this, olay))
        olay->ignore();
}

void ScmDialog::showEvent(QShowEvent* olay)
{
    for (QObject* c : findChildren<QObject*>())
        izle(c);
    QDialog::showEvent(olay);
    activateWindow();
}

void ScmDialog::odakla(QWidget* kontrol, bool tumunuSec)
{
    auto uygula = [kontrol, tumunuSec] {
        kontrol->setFocus(Qt::OtherFocusReason);
        if (!tumunuSec)
            return;
        if (auto* e = qobject_cast<QLineEdit*>(kontrol))
            e->selectAll();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(kontrol))
            s->selectAll();
    };
    uygula();
    // Once more after the window system has activated the dialog, which may move the focus.
    QTimer::singleShot(0, kontrol, uygula);
}

void ScmDialog::yuruyusleGec(QLineEdit* alan)
{
    alan->setFocus(Qt::TabFocusReason);
    alan->selectAll();
}

void ScmDialog::izle(QObject* nesne)
{
    if (!nesne->isWidgetType())
        return;
    nesne->removeEventFilter(this);
    nesne->installEventFilter(this);
    if (auto* b = qobject_cast<QPushButton*>(nesne)) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

void ScmDialog::childEvent(QChildEvent* olay)
{
    if (olay->added() && isVisible())
        izle(olay->child());
    QDialog::childEvent(olay);
}

bool ScmDialog::eventFilter(QObject* hedef, QEvent* olay)
{
    if (olay->type() == QEvent::KeyPress && hedef->isWidgetType()
        && static_cast<QWidget*>(hedef)->window() == this)
        return onizlemeTus(hedef, static_cast<QKeyEvent*>(olay));
    if (olay->type() == QEvent::ShortcutOverride && hedef->isWidgetType()) {
        // Let Enter, Esc and the like reach the dialog's keys instead of a control's shortcut.
        auto* k = static_cast<QKeyEvent*>(olay);
        if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            k->accept();
    }
    return QDialog::eventFilter(hedef, olay);
}

} // namespace scm
