#include "shortcut_hint.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace ui {
namespace {

constexpr int kRowHeight = 15;

QLabel* hintRow(const QString& entry, QWidget* parent)
{
    const qsizetype slash = entry.indexOf(u'/');
    const QString key = slash < 0 ? entry : entry.left(slash);
    const QString text = slash < 0 ? QString() : entry.mid(slash + 1);
    auto* row = new QLabel(parent);
    row->setTextFormat(Qt::RichText);
    row->setText(QStringLiteral("<span style=\"color:red; font-weight:bold\">[%1]</span> <span style=\"color:black\">%2</span>")
                     .arg(key.toHtmlEscaped(), text.toHtmlEscaped()));
    row->setFixedHeight(kRowHeight);
    return row;
}

} // namespace

QWidget* kisayol_goster(QPointer<QWidget>& slot, QWidget* control, QWidget* owner, HintPlacement placement,
                        const QString& entries)
{
    delete slot.data();
    auto* panel = new QFrame(owner);
    panel->setObjectName(QStringLiteral("kisayol"));
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0xA6, 0xCA, 0xF0)); // sky blue
    panel->setPalette(palette);
    panel->setFrameShape(QFrame::Box);
    QFont font(QStringLiteral("Arial"), 8);
    panel->setFont(font);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(3, 1, 3, 1);
    layout->setSpacing(0);
    int rows = 0;
    for (const QString& entry : entries.split(u'|', Qt::SkipEmptyParts)) {
        layout->addWidget(hintRow(entry, panel));
        ++rows;
    }
    panel->adjustSize();
    panel->resize(panel->sizeHint().width(), rows * kRowHeight + 4);
    const QPoint topLeft = control->mapTo(owner, QPoint(0, 0));
    QPoint at;
    switch (placement) {
    case HintPlacement::Below: at = topLeft + QPoint(0, control->height()); break;
    case HintPlacement::Above: at = topLeft - QPoint(0, panel->height()); break;
    case HintPlacement::InsideLowerRight:
        at = topLeft + QPoint(control->width() - panel->width() - 2, control->height() - panel->height() - 2);
        break;
    }
    panel->move(at);
    panel->raise();
    panel->show();
    slot = panel;
    return panel;
}

void kisayol_gizle(QPointer<QWidget>& slot)
{
    if (slot)
        slot->hide();
}

} // namespace ui
