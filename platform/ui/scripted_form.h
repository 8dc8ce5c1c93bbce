// Driving a form from the dialog seam: a scripted answer fills the form's named fields and
// presses the button registered for its result, so tests drive every window the same way.
#pragma once

#include <QVariantMap>

class QAbstractButton;
class QDialog;
class QWidget;

namespace ui {

struct ShownDialog;

// Marks `button` as the one a scripted answer with `result` presses.
void setButtonResult(QAbstractButton* button, int result);

// Sets the named fields of `form` (object name → text, list index or text, grid row, tick):
// lists first (a choice may refill another list), then texts, grid rows, the items of a check
// list (a text of "1"/"0" per item) and ticks last, since editing a text may untick a box. Names
// without a widget are ignored.
void fillNamedFields(QWidget* form, const QVariantMap& values);

// Presses the button registered for `result` (when it is enabled); a result without a button
// closes the form with that result.
void pressResultButton(QDialog* form, int result);

// Runs `form` modally and answers its result. While the seam is scripted the form is not shown:
// each queued answer (value: the fields as a map) fills the fields and presses its button until
// the form closes; a missing answer closes it as Esc would.
int runForm(QDialog* form, const ShownDialog& shown);

} // namespace ui
