// Every child widget is watched while the dialog is up, so the window's keys (Enter, Esc and
// the field moves) come before the control's own; QDialog's Enter/Esc defaults are not used.
#include "yerel_dialog.h"

#include "yerel_dialog_sonuclari.h"

#include "ui/dialog_seam.h"
#include "ui/scripted_form.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace core {

YerelDialog::YerelDialog(const char* name, const QString& caption, bool cercevesiz, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    // Qt::CustomizeWindowHint drops the default title bar hints, so in the bordered case just the
    // two named after it remain, the caption and the close box.
    if (cercevesiz)
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    else
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void YerelDialog::ekranOrtala(QWidget* window, bool yatay, bool dikey)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The whole screen counts, not the part left free by task bars, and its own offset is added.
    // On a 1920 wide screen starting at x 0, a 400 wide window goes to (1920 - 400) / 2 = 760. The
    // window must have its final size before the call.
    const QRect s = screen->geometry();
    window->move(yatay ? s.x() + (s.width() - window->width()) / 2 : window->x(),
                 dikey ? s.y() + (s.height() - window->height()) / 2 : window->y());
}

int YerelDialog::calistir(const char* tur, const QString& metin, const QStringList& ayrintilar)
{
    return ui::runForm(this, ui::ShownDialog{QLatin1String(tur), windowTitle(), metin, ayrintilar});
}

bool YerelDialog::onizlemeTus(QWidget*, QKeyEvent*) { return false; }

QPushButton* YerelDialog::sonucDugmesi(const QString& metin, const char* ad, int sonuc)
{
    auto* b = new QPushButton(metin, this);
    b->setObjectName(QLatin1String(ad));
    ui::setButtonResult(b, sonuc);
    connect(b, &QPushButton::clicked, this, [this, sonuc] { done(sonuc); });
    return b;
}

QHBoxLayout* YerelDialog::sagdakiDugmeler(std::initializer_list<QPushButton*> dugmeler)
{
    auto* sira = new QHBoxLayout;
    // The stretch takes the spare width and pushes the buttons to the right. The row has no parent
    // yet, so the caller must add it to a layout, which then owns it.
    sira->addStretch(1);
    for (QPushButton* b : dugmeler)
        sira->addWidget(b);
    return sira;
}

QLabel* YerelDialog::kalinSoru(int genislik)
{
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("promptLabel"));
    l->setWordWrap(true);
    l->setGeometry(12, 10, genislik, 32);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

bool YerelDialog::enterMi(const QKeyEvent* olay)
{
    return olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter;
}

void YerelDialog::odakla(QWidget* kontrol, bool tumunuSec)
{
    // Used twice, at once and again from the event loop. The control is also the timer's context
    // object, so the second run is dropped if the control has been destroyed by then.
    const auto uygula = [kontrol, tumunuSec] {
        kontrol->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(kontrol); edit && tumunuSec)
            edit->selectAll();
    };
    uygula();
    QTimer::singleShot(0, kontrol, uygula); // again once the window system has activated the dialog
}

// QDialog's own reject() would end with 0; the close box comes through here too, so callers get
// kIptal instead.
void YerelDialog::reject()
{
    done(kIptal);
}

// An unused key is ignored rather than given to QDialog, whose handler would turn Esc into
// reject() and Enter into a button press.
void YerelDialog::keyPressEvent(QKeyEvent* olay)
{
    if (!onizlemeTus(this, olay))
        olay->ignore();
}

void YerelDialog::showEvent(QShowEvent* olay)
{
    // Done at each show, so controls added since the last one are watched too; one created while
    // the dialog is up is not watched until the next show.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->removeEventFilter(this);
        child->installEventFilter(this);
        if (auto* button = qobject_cast<QPushButton*>(child)) {
            button->setAutoDefault(false);
            button->setDefault(false);
        }
    }
    QDialog::showEvent(olay);
    activateWindow();
}

bool YerelDialog::eventFilter(QObject* hedef, QEvent* olay)
{
    // A popup such as a combo box's list is a window of its own and keeps its keys. A key that
    // onizlemeTus() leaves and the control ignores climbs to the parents, so onizlemeTus() can see
    // it again from keyPressEvent(), with the dialog as target.
    if (olay->type() == QEvent::KeyPress && hedef->isWidgetType() && static_cast<QWidget*>(hedef)->window() == this)
        return onizlemeTus(static_cast<QWidget*>(hedef), static_cast<QKeyEvent*>(olay));
    if (olay->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(olay);
        if (k->key() == Qt::Key_Escape || enterMi(k))
            k->accept(); // Enter and Esc reach the dialog's keys, not a control's shortcut
    }
    return QDialog::eventFilter(hedef, olay);
}

} // namespace core
