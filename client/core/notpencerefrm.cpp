// The desktop note's parts; the caption bar moves the note inside its panel.
#include "notpencerefrm.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSizeGrip>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace core {

// Builds a note that is a plain child of its panel and so has to supply its own caption, dragging
// and closing. The constructor makes the note the event filter of its caption bar and label;
// eventFilter then turns a left press, the moves and the release into a drag, with surukleme_ and
// surukleniyor_ carrying the state between events. Text goes in and out as lines through
// satirlariYaz and satirlar.
Tnotpencerefrm::Tnotpencerefrm(QWidget* panel) : QFrame(panel)
{
    setObjectName(QStringLiteral("notpencerefrm"));
    setWindowTitle(QStringLiteral("Masaüstü Notu"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    // The note's own surface is drawn at alpha 100 of 255 over the desktop; the text field stays
    // opaque (an opacity effect over the whole note darkens the field on every platform here).
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(217, 214, 197, 100)); // 12965593
    setPalette(p);

    auto* cubuk = new QWidget(this);
    cubuk->setObjectName(QStringLiteral("baslikcubugu"));
    cubuk->setFixedHeight(18);
    auto* yatay = new QHBoxLayout(cubuk);
    yatay->setContentsMargins(4, 0, 1, 0);
    baslik = new QLabel(windowTitle(), cubuk);
    QFont f = baslik->font();
    f.setPointSize(7);
    baslik->setFont(f);
    kapatButon = new QToolButton(cubuk);
    kapatButon->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    kapatButon->setAutoRaise(true);
    kapatButon->setFixedSize(16, 16);
    yatay->addWidget(baslik, 1);
    yatay->addWidget(kapatButon);
    cubuk->installEventFilter(this);
    // The label covers most of the bar, so it is filtered too; the close button is left out and
    // keeps its clicks.
    baslik->installEventFilter(this);

    list = new QTextEdit(this);
    list->setObjectName(QStringLiteral("list"));
    list->setAcceptRichText(true);
    list->setFrameShape(QFrame::NoFrame);
    QPalette lp = list->palette();
    lp.setColor(QPalette::Base, QColor(255, 255, 128)); // 8454143
    list->setPalette(lp);
    QFont yazi(QStringLiteral("Segoe Print"), 9);
    // Families are tried in order: the second serves where the first is not installed.
    yazi.setFamilies({QStringLiteral("Segoe Print"), QStringLiteral("Liberation Sans")});
    list->setFont(yazi);

    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(1, 1, 1, 1);
    dikey->setSpacing(0);
    dikey->addWidget(cubuk);
    dikey->addWidget(list, 1);
    auto* tutamak = new QSizeGrip(this);
    dikey->addWidget(tutamak, 0, Qt::AlignBottom | Qt::AlignRight);
    resize(200, 160);
    connect(kapatButon, &QToolButton::clicked, this, &QWidget::close);
}

// Formatting is dropped; an empty field gives no lines, so a list of one empty line written by
// satirlariYaz comes back empty.
QStringList Tnotpencerefrm::satirlar() const
{
    const QString metin = list->toPlainText();
    return metin.isEmpty() ? QStringList() : metin.split(u'\n');
}

void Tnotpencerefrm::satirlariYaz(const QStringList& satirlar)
{
    list->setPlainText(satirlar.join(u'\n'));
}

void Tnotpencerefrm::closeEvent(QCloseEvent* olay)
{
    // The frame is deleted later, from the event loop; until then acik() already answers false.
    acik_ = false;
    olay->accept();
}

bool Tnotpencerefrm::eventFilter(QObject* nesne, QEvent* olay)
{
    switch (olay->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(olay);
        // Another button raises the note but starts no drag.
        surukleniyor_ = m->button() == Qt::LeftButton;
        // Taken from the global position because the bar and the label each report positions from
        // their own corner.
        surukleme_ = mapFromGlobal(m->globalPosition().toPoint());
        raise();
        return true;
    }
    case QEvent::MouseMove:
        if (surukleniyor_ && parentWidget()) {
            const QPoint yer = parentWidget()->mapFromGlobal(static_cast<QMouseEvent*>(olay)->globalPosition().toPoint());
            // move() counts from the panel's corner: a press at (30, 8) in the note with the
            // pointer now at (230, 108) in the panel puts the note at (200, 100).
            move(yer - surukleme_);
        }
        return true;
    case QEvent::MouseButtonRelease:
        surukleniyor_ = false;
        return true;
    default:
        return QFrame::eventFilter(nesne, olay);
    }
}

} // namespace core
