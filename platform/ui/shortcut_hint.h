// The shortcut hint of a control: a small sky-blue panel listing keys and what they do, one row
// per entry, the key in red bold between square brackets and its text in black, Arial 8. The
// server manager shows it while a control that has shortcuts holds the focus; the client core
// lays out its own rows (core/kisayol.h) on the same shell and placement.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

class QWidget;

namespace ui {

// The side of its control the panel prefers: below it, above it, or beside it (the value 2 once
// meant the control's lower right corner, which hid what the user was typing).
enum class HintPlacement { Below = 0, Above = 1, InsideLowerRight = 2 };

// Frees the panel already in `slot`, builds one for `entries` ("key/description|" each) owned by
// `owner` and placed beside `control` inside `owner`, never over the control, the next control of
// the tab order or a button when a free place exists; shows it on top and keeps it in `slot`.
QWidget* kisayol_goster(QPointer<QWidget>& slot, QWidget* control, QWidget* owner, HintPlacement placement,
                        const QString& entries);
// Makes `panel` a hint panel: filled sky blue and letting clicks through to the field it lies over
// (the click was lost on it, the focus stayed in the field left and the typing went there).
void prepareHintPanel(QWidget* panel);
// Places a sized `panel` beside `control` inside `owner` (as hintPosition), brings it to the
// front, shows it and keeps it in `slot`.
void showHintPanel(QPointer<QWidget>& slot, QWidget* panel, QWidget* control, QWidget* owner, HintPlacement placement);
// Where a panel of `size` goes beside `control`, in `owner`'s coordinates and inside it: the
// preferred side when it leaves the control, the next control of the tab order and every button
// free, else the first side that does, else the side covering least.
QPoint hintPosition(QWidget* control, QWidget* owner, const QSize& size, HintPlacement placement);
// Hides the panel in `slot`; an empty slot is ignored.
void kisayol_gizle(QPointer<QWidget>& slot);

} // namespace ui
