/*
 * Builds a hint panel from an entry string and finds the place in the owner window where it hides
 * least. kisayol_goster frees the old panel, stacks one label per entry, fixes the size and only
 * then calls showHintPanel, because the placement is computed from the final size. hintPosition
 * tries candidate places against rectangles gathered from the owner's widgets, all in the owner's
 * coordinates, so the control has to lie inside the owner. The caller's slot tracks the current
 * panel between calls and turns null when the owner destroys it.
 */
#include "shortcut_hint.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace ui {
namespace {

constexpr int kRowHeight = 15;

// Only the first slash divides: "F5/Save/close" gives the key "F5" and the text "Save/close". An
// entry without a slash is all key. Both parts are escaped because the label renders rich text.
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

// What a place of the panel would cover, weighed: the control, the next control of the tab
// order and every visible button count heavily (they must stay free), any other entry field of
// the window lightly (better left in sight too).
struct Covered {
    QList<QRect> kept, fields;
    int cost(const QRect& r) const
    {
        const auto area = [&r](const QList<QRect>& rects) {
            int a = 0;
            for (const QRect& k : rects) {
                const QRect i = r.intersected(k);
                a += i.isEmpty() ? 0 : i.width() * i.height();
            }
            return a;
        };
        // One covered pixel of a kept widget weighs as much as 1000 of another field: 5 kept
        // pixels cost 5000, more than 4000 field pixels.
        return area(kept) * 1000 + area(fields);
    }
};

Covered covered(QWidget* control, QWidget* owner)
{
    Covered c;
    const auto rect = [owner](QWidget* w) { return QRect(w->mapTo(owner, QPoint(0, 0)), w->size()); };
    const auto shown = [owner](QWidget* w) { return w && w->isVisible() && w != owner && owner->isAncestorOf(w); };
    // The focus chain is a ring, so the search for a widget reachable by Tab ends at the control
    // itself when there is no other.
    QWidget* next = control->nextInFocusChain();
    while (next && next != control && (next->focusPolicy() & Qt::TabFocus) == 0)
        next = next->nextInFocusChain();
    for (QWidget* w : {control, next})
        if (shown(w))
            c.kept << rect(w);
    for (QAbstractButton* b : owner->findChildren<QAbstractButton*>())
        if (shown(b))
            c.kept << rect(b);
    // The line edit inside a combo box or spin box is left out, since its area is already counted
    // with its parent.
    for (QWidget* w : owner->findChildren<QWidget*>())
        if (shown(w) && w != control && w != next
            && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
                || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)
                || qobject_cast<QAbstractItemView*>(w))
            && !qobject_cast<QLineEdit*>(w->parentWidget()) && !qobject_cast<QComboBox*>(w->parentWidget())
            && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            c.fields << rect(w);
    return c;
}

} // namespace

// The preferred side first, then right, below, above and left; the first place that covers
// nothing wins, else the one covering least (a field kept free counting far more).
QPoint hintPosition(QWidget* control, QWidget* owner, const QSize& size, HintPlacement placement)
{
    const QRect c(control->mapTo(owner, QPoint(0, 0)), control->size());
    const int gap = 2; // between the control and the panel
    const QPoint right(c.left() + c.width() + 2 * gap, c.top()), left(c.left() - size.width() - 2 * gap, c.top());
    const QPoint below(c.left(), c.top() + c.height() + gap), above(c.left(), c.top() - size.height() - gap);
    QList<QPoint> places;
    // The preferred side is listed twice; the repeat scores the same and changes nothing.
    places << (placement == HintPlacement::Below ? below : placement == HintPlacement::Above ? above : right) << right
           << below << above << left;
    const QRect window = owner->rect();
    const Covered free = covered(control, owner);
    QPoint best;
    int bestCost = -1;
    for (QPoint p : places) {
        // Pulled inside the window, so a field at its edge still shows the whole panel.
        p.setX(qBound(0, p.x(), qMax(0, window.width() - size.width())));
        // The qMax keeps the bound valid for a panel larger than the window, which then starts at
        // 0. The cost is taken after this pull, as it may push the panel back over the control.
        p.setY(qBound(0, p.y(), qMax(0, window.height() - size.height())));
        const int cost = free.cost(QRect(p, size));
        if (cost == 0)
            return p;
        // Strictly less, so on a tie the earlier place stays.
        if (bestCost < 0 || cost < bestCost) {
            best = p;
            bestCost = cost;
        }
    }
    return best;
}

void prepareHintPanel(QWidget* panel)
{
    // A child widget paints no background of its own by default; without this the palette colour
    // below would not show.
    panel->setAutoFillBackground(true);
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(0xA6, 0xCA, 0xF0)); // sky blue
    panel->setPalette(palette);
}

void showHintPanel(QPointer<QWidget>& slot, QWidget* panel, QWidget* control, QWidget* owner, HintPlacement placement)
{
    panel->move(hintPosition(control, owner, panel->size(), placement));
    panel->raise();
    panel->show();
    slot = panel;
}

QWidget* kisayol_goster(QPointer<QWidget>& slot, QWidget* control, QWidget* owner, HintPlacement placement,
                        const QString& entries)
{
    // Deleting clears the QPointer, and an empty slot makes this a harmless delete of null.
    delete slot.data();
    auto* panel = new QFrame(owner);
    panel->setObjectName(QStringLiteral("kisayol"));
    prepareHintPanel(panel);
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
    // Three rows give 3 * 15 + 4 = 49 pixels; the extra 4 leave room for the layout's top and
    // bottom margins and the frame.
    panel->resize(panel->sizeHint().width(), rows * kRowHeight + 4);
    showHintPanel(slot, panel, control, owner, placement);
    return panel;
}

// Only hides: the panel stays allocated until the next kisayol_goster on this slot or the end of
// its owner.
void kisayol_gizle(QPointer<QWidget>& slot)
{
    if (slot)
        slot->hide();
}

} // namespace ui
