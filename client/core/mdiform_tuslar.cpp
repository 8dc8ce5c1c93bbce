// The main window's keys, seen before any of its widgets while it is the active window (an
// application event filter that leaves every other window's typing alone), the barcode line
// `Edit1` and the clicks on the desktop and its two tiny labels.
#include "mdiform.h"

#include "bind_scm.h"
#include "client_context.h"
#include "formliste.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace core {
namespace {

bool tiklandi(QEvent* event)
{
    return event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

// A text field of the window other than the barcode line has the focus (a desktop note): the
// clerk is writing there, and a "Q" is a letter of the text.
bool yaziAlanindaOdak(const QWidget* barkodSatiri)
{
    const QWidget* odak = QApplication::focusWidget();
    return odak && odak != barkodSatiri
           && (qobject_cast<const QLineEdit*>(odak) || qobject_cast<const QTextEdit*>(odak)
               || qobject_cast<const QPlainTextEdit*>(odak));
}

} // namespace

bool Tmdiform::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && QApplication::activeWindow() == this)
        return tusIsle(static_cast<QKeyEvent*>(event));
    if (watched == Image1) {
        if (tiklandi(event)) {
            formListe_->sec();
            return true;
        }
        if (event->type() == QEvent::ContextMenu) {
            PopupMenu1->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
    } else if ((watched == Label1 || watched == Label6) && tiklandi(event)) {
        if (kancalar.gizliKrediler)
            kancalar.gizliKrediler();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Tmdiform::tusIsle(QKeyEvent* event)
{
    const Qt::KeyboardModifiers tuslar =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const auto tikla = [this](const char* dugme) {
        if (QAction* a = komut(QString::fromUtf8(dugme)))
            a->trigger();
        return true;
    };
    if (tuslar == Qt::ControlModifier && event->key() == Qt::Key_Tab) {
        formListe_->sec();
        return true;
    }
    if (tuslar == Qt::ControlModifier && event->key() == Qt::Key_H) {
        scm_hesapmakinesi(0, 0); // the calculator alone: its result goes nowhere
        return true;
    }
    if (tuslar == Qt::AltModifier) {
        switch (event->key()) {
        case Qt::Key_L: return tikla("Kilitle (Alt+L)");
        case Qt::Key_Q: return tikla("Kullanıcı Değiştir (Alt+Q)");
        case Qt::Key_X: return tikla("Kapat (Alt+X)");
        default: return false;
        }
    }
    if (event->key() == Qt::Key_Q && !yaziAlanindaOdak(Edit1))
        return barkodTusu(event);
    return false;
}

// A scanner's command begins with "Q": the line takes the focus with "Q" in it, and the rest of
// the scan arrives there. Already in the line, a "Q" starts it afresh and types itself.
bool Tmdiform::barkodTusu(QKeyEvent*)
{
    if (!Edit1->isVisible())
        return false;
    if (QApplication::focusWidget() == Edit1) {
        Edit1->clear();
        return false;
    }
    Edit1->setText(QStringLiteral("Q"));
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->setCursorPosition(1);
    Edit1->deselect();
    return true;
}

void Tmdiform::barkodKomutu()
{
    const QString metin = Edit1->text();
    if (metin.isEmpty())
        return;
    if (metin.startsWith(u'Q'))
        context_.openers.barkodkomut.komutCalistir(metin.mid(1));
    Edit1->clear();
}

} // namespace core
