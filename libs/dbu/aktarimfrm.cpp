// Layout of the progress window: pictures and the two database columns at the top, the step
// texts in the middle, the row and table bars at the bottom.
#include "aktarimfrm.h"

#include "library_state.h"
#include "sqlhatafrm.h"

#include "ui/can_show_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace dbu {
namespace {

// Builds a fixed-size, frameless window that displays the progress of a run and takes no input.
// The constructor creates the labels and bars as children and then arranges them in nested
// layouts. Callers get the shared window from instance(), which may be null, and report through
// setStep and setRows. Both change the widgets first and then call repaintNow, so progress shows
// even while the calling code keeps the event loop busy.
QLabel* centred(QWidget* parent, const QString& text, bool wrap)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(wrap);
    return l;
}

QProgressBar* bar(QWidget* parent)
{
    auto* b = new QProgressBar(parent);
    b->setFixedWidth(314);
    b->setTextVisible(false);
    // The range 0 to 1 with value 0 draws an empty bar; a range of 0 to 0 would switch Qt to its
    // busy animation.
    b->setRange(0, 1);
    b->setValue(0);
    return b;
}

} // namespace

Taktarimfrm::Taktarimfrm(QWidget* owner) : QWidget(owner, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("aktarimfrm"));
    setWindowTitle(QStringLiteral("Aktarım"));
    setFixedSize(415, 196);
    // Disabling the window disables its children too, so none of them reacts to mouse or keyboard.
    setEnabled(false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(217, 214, 197));
    setPalette(p);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    f.setBold(true);
    setFont(f);

    Image2 = new QLabel(this);
    Label2 = centred(this, {}, true);
    Label3 = centred(this, QStringLiteral("üzerinde"), false);
    Label5 = centred(this, {}, true);
    Label1 = centred(this, {}, true);
    Label4 = centred(this, QStringLiteral("üzerinde"), false);
    Label6 = centred(this, {}, true);
    lab1 = centred(this, QStringLiteral("Senkronizasyon Uygulanıyor"), false);
    QFont big = f;
    big.setPixelSize(16);
    lab1->setFont(big);
    lab2 = centred(this, QStringLiteral("Lütfen Bekleyin.."), false);
    Image1 = new QLabel(this);
    val = bar(this);
    lab3 = centred(this, {}, false);
    tval = bar(this);
    lab4 = centred(this, {}, false);
    Timer1 = new QTimer(this); // present and disabled, as the window always had it

    auto* columns = new QGridLayout;
    columns->addWidget(Label2, 0, 0);
    columns->addWidget(Label3, 1, 0);
    columns->addWidget(Label5, 2, 0);
    columns->addWidget(Label1, 0, 1);
    columns->addWidget(Label4, 1, 1);
    columns->addWidget(Label6, 2, 1);
    auto* rows = new QGridLayout;
    rows->addWidget(val, 0, 0);
    rows->addWidget(lab3, 0, 1);
    rows->addWidget(tval, 1, 0);
    rows->addWidget(lab4, 1, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(lab2, 1);
    middle->addWidget(Image1);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(6, 4, 6, 4);
    all->setSpacing(2);
    all->addWidget(Image2);
    all->addLayout(columns);
    all->addWidget(lab1);
    all->addLayout(middle);
    all->addLayout(rows);
}

Taktarimfrm* Taktarimfrm::instance(bool create)
{
    // QPointer turns null when the window is destroyed, for instance along with its owner, so a
    // later call can create a new one instead of returning a dangling pointer.
    static QPointer<Taktarimfrm> window;
    if (!window && create && ui::canShowWindows())
        window = new Taktarimfrm(LibraryState::instance().applicationWindow);
    return window;
}

void Taktarimfrm::setStep(const QString& text)
{
    lab2->setText(text);
    steps << text;
    repaintNow();
}

// The label shows the raw numbers while the bar is clamped: 7 of 5 reads "7/5" with the bar full
// at 5, and 0 of 0 gives the range 0 to 1 and an empty bar. The range is set first because
// QProgressBar ignores a value outside its current range.
void Taktarimfrm::setRows(int position, int count)
{
    lab3->setText(QString::number(position) + u'/' + QString::number(count));
    val->setRange(0, qMax(1, count));
    val->setValue(qBound(0, position, qMax(1, count)));
    repaintNow();
}

void Taktarimfrm::repaintNow()
{
    // repaint() draws at once, whereas update() would wait for the event loop.
    if (isVisible())
        repaint();
}

} // namespace dbu
