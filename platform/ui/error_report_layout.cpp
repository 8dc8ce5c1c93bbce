// One layout for the error windows of the database and report libraries.
#include "ui/error_report_layout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace ui {

void layOutErrorReport(QWidget* window, QWidget* icon, QWidget* title, QWidget* message, QWidget* text,
                       QWidget* closeButton, int margin)
{
    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(message);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    // The stretch of 1 gives the texts the width the icon leaves.
    top->addLayout(texts, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(closeButton);
    // Made with the window as parent, this layout becomes the window's own; the layouts added
    // below pass to it, and their controls become children of the window.
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addLayout(top);
    layout->addWidget(text, 1);
    layout->addLayout(bottom);
}

} // namespace ui
