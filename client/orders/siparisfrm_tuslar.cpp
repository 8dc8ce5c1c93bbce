// The order window's keys: the header's (the account field's look-ups, the invoice address, the
// warehouse, Ctrl+D/P/F5/F6, F9, F11) and the entry's (F2/F3/F6 in the code and price fields,
// Ctrl+Up/Down, Enter and Esc along the fields, the commit keys, Backspace and Delete in the grid).
#include "orders/siparisfrm.h"

#include "siparisfrm_ortak.h"

#include "alana_gir.h"
#include "bind_scm.h"
#include "u_sec_stok.h"

#include "grid/grid_view.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace orders {

using namespace siparis;

// Key presses of the watched widgets are offered first to girisTusu, then to baslikTusu; a true
// from either ends the event, so the widget never sees the key. A false passes it on: Ctrl+D
// pressed in the quantity field is declined by girisTusu and taken by baslikTusu.
bool Tsiparisfrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* k = static_cast<QKeyEvent*>(event);
        if (w && (girisTusu(w, k) || baslikTusu(w, k)))
            return true;
    }
    return DocumentWindow::eventFilter(watched, event);
}

bool Tsiparisfrm::baslikTusu(QWidget* w, QKeyEvent* k)
{
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Keys of the numeric pad carry KeypadModifier; with it left in, the pad's Enter would fail
    // the NoModifier test below and do nothing here.
    const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
    // The window-wide keys work while the entry area is open. isHidden() asks about a hide() of
    // the area itself, not whether the window is on screen.
    const bool acik = !kalemAlani->isHidden();
    if (m == Qt::ControlModifier && k->key() == Qt::Key_D && acik)
        return depoSec(), true;
    // The keys the captions name: Ctrl+F6 the invoice, Ctrl+F5 the waybill.
    if (m == Qt::ControlModifier && acik && k->key() == Qt::Key_P)
        return yazdir(), true;
    if (m == Qt::ControlModifier && acik && (k->key() == Qt::Key_F6 || k->key() == Qt::Key_F5))
        return donustur(k->key() == Qt::Key_F6), true;
    if (m != Qt::NoModifier)
        return false;
    if (acik && k->key() == Qt::Key_F9)
        return barkodModuDegistir(), true;
    if (acik && k->key() == Qt::Key_F11)
        return genislet(), true;
    if (w == a1) {
        if (enter)
            return cariSec(false), true;
        if (k->key() == Qt::Key_F2)
            return cariSec(true), true;
        if (k->key() == Qt::Key_F7)
            return yeniCariKarti(), true;
        if (k->key() == Qt::Key_F3)
            return siparisBul(), true;
        if (k->key() == Qt::Key_Escape)
            return close(), true;
    }
    if (w == faturaAdresEdit && k->key() == Qt::Key_F2)
        return faturaAdresiSec(), true;
    // The warehouse field is not among the fields kurBaslik binds, so the step to the next field
    // is made here, whatever depoSec came to.
    if (w == depoKodEdit && (enter || k->key() == Qt::Key_F2)) {
        depoSec();
        ozelKodCombo->setFocus();
        return true;
    }
    return false;
}

bool Tsiparisfrm::girisTusu(QWidget* w, QKeyEvent* k)
{
    // The area is found from the widget, not from hizmetAlani_; a null means the key came from
    // outside both entry panels, that is from the grid or the header.
    GirisAlani* a = stok.panel->isAncestorOf(w) ? &stok : hizmet.panel->isAncestorOf(w) ? &hizmet : nullptr;
    const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
    if (!a) {
        if (w != kalemGrid() || m != Qt::NoModifier)
            return false;
        if (k->key() == Qt::Key_Backspace)
            return kalemiDuzeltmeyeTasi(), true;
        if (k->key() == Qt::Key_Delete)
            return satiriSil(), true;
        // Up on the first row leaves the grid for the code field. An empty grid has no current
        // index, its row is -1, and <= 0 covers that too.
        if (k->key() == Qt::Key_Up && kalemGrid()->currentIndex().row() <= 0) {
            (hizmetAlani_ ? hizmet.kod : stok.kod)->setFocus();
            return true;
        }
        return false;
    }
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    const bool stokta = a == &stok;
    // Tested ahead of the modifier check below, which turns away every other combination.
    if (m == Qt::ControlModifier && w == a->fiyat && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down))
        return fiyatKdv(k->key() == Qt::Key_Up), true;
    if (m != Qt::NoModifier)
        return false;
    const QList<QWidget*> sira = a->sira();
    // -1 for a widget outside the Enter order, such as the stock area's read-only name; the yer >
    // 0 test at the end leaves out both that and the code field at 0.
    const int yer = int(sira.indexOf(w));
    if (w == a->kod) {
        switch (k->key()) {
        case Qt::Key_F6: alanDegistir(); return true;
        case Qt::Key_F2: stokta ? stokBul(true) : hizmetSec(); return true;
        case Qt::Key_Down: kalemGrid()->setFocus(); return true;
        case Qt::Key_Escape: iskonto2Edit->setFocus(); return true;
        default: break;
        }
        if (enter) {
            if (stokta && barkodModu_ && !a->kod->text().trimmed().isEmpty())
                barkodOku(a->kod->text());
            else if (stokta)
                stokBul(false);
            else if (giris_.gelirGiderId > 0)
                a->isim->setFocus();
            else
                scm_mesaj2_kritikdur(s("Gelir/Gider/Hizmet Kartı seçili değil"), 1, this);
            return true;
        }
        return false;
    }
    if (w == a->fiyat && (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F3))
        return fiyatSec(k->key() == Qt::Key_F3), true;
    if (stokta && w == a->miktar && k->key() == Qt::Key_F2) {
        if (giris_.stokId > 0)
            sec_stokdepodagilimi(giris_.stokId);
        return true;
    }
    // The amount is the last field, so Enter commits the line instead of moving on. The key is
    // consumed even when the amount is refused, which keeps the focus here.
    if (w == a->tutar && (enter || (stokta && k->key() == Qt::Key_F2))) {
        // A mistyped amount is refused here; the line would take the last valid one.
        if (core::sayiAlaniGirisiniAl(a->tutar))
            stokta ? kalemOnayla(k->key() == Qt::Key_F2) : hizmetKalemiOnayla();
        return true;
    }
    // In the stock area the quantity is at 6: Enter goes to 7, the price, and Esc to 5, the third
    // discount. yer + 1 stays inside the list because Enter on the last field has returned above.
    if (yer > 0 && (enter || k->key() == Qt::Key_Escape)) {
        core::alanaGir(sira.value(enter ? yer + 1 : yer - 1));
        return true;
    }
    return false;
}

} // namespace orders
