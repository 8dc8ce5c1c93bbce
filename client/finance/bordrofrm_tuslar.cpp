// The slip window's keys: Enter and Esc walk the date, the number, the target and the document
// fields, F2 and Enter open the pickers, F9 proposes the next number, Ctrl+P prints and Ctrl+H
// opens the calculator; the number and document fields show their hints.
#include "finance/bordrofrm.h"

#include "finance/cheque_slip.h"

#include "form_openers.h"
#include "kisayol.h"
#include "tarih_girisi.h"
#include "u_genel_bilgi.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace finance {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

bool enter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

} // namespace

// Field keys: Enter and Esc walk the heading, the target and the document fields (Esc in the
// date closes); F2 and Enter open the pickers; F9 proposes the number of a new slip.
bool Tbordrofrm::alanTusu(QObject* alan, QKeyEvent* k)
{
    if (k->modifiers() != Qt::NoModifier && k->modifiers() != Qt::KeypadModifier)
        return false;
    QLineEdit* hedefKod = slip_->tur().tevdi ? portfoyKod_ : cariKod_;
    const bool esc = k->key() == Qt::Key_Escape, f2 = k->key() == Qt::Key_F2;
    if (alan == tarih_ && (esc || enter(k))) {
        // Esc in the first field leaves the window, as in the other entry windows and cards,
        // through the close and its question for a changed slip.
        if (esc)
            close();
        else
            no_->setFocus();
    } else if (alan == no_ && (esc || enter(k) || k->key() == Qt::Key_F9)) {
        if (esc)
            tarih_->setFocus();
        else if (enter(k))
            hedefKod->setFocus();
        else if (slip_->yeni())
            noYaz(slip_->sonrakiBordroNo());
    } else if (alan == hedefKod && (esc || enter(k) || f2)) {
        if (esc)
            no_->setFocus();
        else
            hedefAra(f2);
    } else if (alan == evrakNo_ && (esc || enter(k) || f2)) {
        if (esc)
            hedefKod->setFocus();
        else if (f2)
            cokluEvrakSec();
        else
            tekEvrakSec();
    } else if (alan == evrakTutar_ && (esc || enter(k))) {
        if (esc)
            evrakNo_->setFocus();
        else
            seciliEvrakEkle();
    } else {
        return false;
    }
    return true;
}

// The hints of the number (a new slip only) and of the document number: shown on entering the
// edit, gone on leaving it and on any key in it.
void Tbordrofrm::ipucu(QObject* alan, QEvent::Type tur)
{
    if (alan != no_ && alan != evrakNo_)
        return;
    if (tur == QEvent::FocusIn && (alan == evrakNo_ || slip_->yeni()))
        core::kisayol_goster(kisayol_, static_cast<QWidget*>(alan), this, alan == no_ ? 0 : 1,
                             alan == no_ ? s("F9/Takip Eden Bordro Numarasını Getir") : s("Enter/Evrak Seç|F2/Çoklu Evrak Seç"),
                             this);
    else if (tur == QEvent::FocusOut || tur == QEvent::KeyPress)
        core::kisayol_gizle(kisayol_);
}

bool Tbordrofrm::eventFilter(QObject* watched, QEvent* event)
{
    ipucu(watched, event->type());
    if (event->type() == QEvent::KeyPress && alanTusu(watched, static_cast<QKeyEvent*>(event)))
        return true;
    return core::RecordWindow::eventFilter(watched, event);
}

void Tbordrofrm::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::ControlModifier && (event->key() == Qt::Key_P || event->key() == Qt::Key_H)) {
        event->accept();
        if (event->key() == Qt::Key_P)
            butonyazdirClick();
        else
            core::hesapmakinesi_ac(false, nullptr); // the calculator on its own: the slip has no number to give it
        return;
    }
    core::RecordWindow::keyPressEvent(event);
}

} // namespace finance
