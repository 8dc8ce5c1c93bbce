// The library's message box and the text-window layout it shares with the wait window
// (label at 75, icon at 35, 120 points wider than the text).
#include "mesajkutusufrm.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace lgn {

// Sizes a text window around its label, centres it on the primary screen, and builds the modal
// message box on top of that layout. The label must be measured first, because both window
// dimensions come from it: a 200 by 16 label with bottomSpace 40 gives a window of 320 by 104.
void layOutTextWindow(QWidget* window, QLabel* icon, QLabel* label, int bottomSpace)
{
    label->adjustSize();
    icon->setGeometry(35, 20, 32, 32);
    label->move(75, 28);
    const int width = label->width() + 120;
    const int height = 28 + label->height() + 20 + bottomSpace;
    window->setFixedSize(width, height);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Adding the area's origin keeps the window centred when a panel takes up the left or top
        // edge.
        window->move(area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
    }
}

Tmesajkutusufrm::Tmesajkutusufrm(const QString& text)
    : LgnForm(QStringLiteral("VELT")), text_(text)
{
    setWindowFlag(Qt::FramelessWindowHint);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    auto* label = new QLabel(text, this);
    auto* ok = new QPushButton(QStringLiteral("Tamam (ENTER)"), this);
    ok->setObjectName(QStringLiteral("btn_tamam"));
    ok->setDefault(true);
    setButtonResult(ok, QDialog::Accepted);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layOutTextWindow(this, icon, label, 40);
    ok->adjustSize();
    // Needs the size fixed by layOutTextWindow. In a window 104 high the button starts at 68,
    // inside the 40 points reserved below the text.
    ok->move((width() - ok->width()) / 2, height() - 36);
}

void showMessage(const QString& text)
{
    Tmesajkutusufrm box(text);
    box.runModal();
}

} // namespace lgn
