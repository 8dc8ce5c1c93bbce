// The seam loop of scripted forms and the field filling it does for each answer.
#include "ui/scripted_form.h"

#include "ui/dialog_seam.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

namespace ui {
namespace {

constexpr const char* kResultProperty = "seamResult";
// A script that never closes the form ends here instead of looping for ever.
constexpr int kMaxScriptedRounds = 1000;

// Keys are the object names of the form's widgets; a key that no child bears is skipped.
template <typename Apply>
void each(QWidget* form, const QVariantMap& values, Apply apply)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        if (auto* w = form->findChild<QWidget*>(it.key()))
            apply(w, it.value());
}

} // namespace

void setButtonResult(QAbstractButton* button, int result)
{
    button->setProperty(kResultProperty, result);
}

// Fills by kind of widget, not in the order of the map: combos first, then edits, table rows, list
// ticks and check boxes. A value set by a later pass therefore stands over whatever a combo's
// change handler put into that field.
void fillNamedFields(QWidget* form, const QVariantMap& values)
{
    each(form, values, [](QWidget* w, const QVariant& v) {
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // An int is an index and other values are text; in a fixed list, a text not found
            // gives -1, which clears the choice.
            if (v.typeId() == QMetaType::Int)
                combo->setCurrentIndex(v.toInt());
            else if (combo->isEditable())
                combo->setEditText(v.toString());
            else
                combo->setCurrentIndex(combo->findText(v.toString()));
        }
    });
    each(form, values, [](QWidget* w, const QVariant& v) {
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setText(v.toString());
    });
    each(form, values, [](QWidget* w, const QVariant& v) {
        if (auto* table = qobject_cast<QTableWidget*>(w))
            table->selectRow(v.toInt());
    });
    each(form, values, [](QWidget* w, const QVariant& v) {
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            // One character per row: "101" ticks rows 0 and 2 and unticks the others, also those
            // past its end. A row that cannot be ticked still uses up its character.
            const QString ticks = v.toString();
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->flags() & Qt::ItemIsUserCheckable)
                    list->item(i)->setCheckState(i < ticks.size() && ticks.at(i) == u'1' ? Qt::Checked : Qt::Unchecked);
        }
    });
    each(form, values, [](QWidget* w, const QVariant& v) {
        if (auto* box = qobject_cast<QAbstractButton*>(w); box && box->isCheckable())
            box->setChecked(v.toBool());
    });
}

void pressResultButton(QDialog* form, int result)
{
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        const QVariant r = button->property(kResultProperty);
        // Without isValid, a button that was given no result would read as 0 and match an answer
        // of 0.
        if (r.isValid() && r.toInt() == result) {
            // A disabled button is not clicked and the form stays open, so runForm goes on to the
            // next answer.
            if (button->isEnabled())
                button->click();
            return;
        }
    }
    form->done(result);
}

int runForm(QDialog* form, const ShownDialog& shown)
{
    bool closed = false;
    // Tells the loop whether the answer closed the form. The lambda refers to a local variable, so
    // finish disconnects it before runForm returns.
    const auto connection = QObject::connect(form, &QDialog::finished, form, [&closed] { closed = true; });
    const auto finish = [&](int result) {
        QObject::disconnect(connection);
        return result;
    };
    // A button's handler may keep the form open, for example after refusing an entry; the form is
    // then recorded again and takes the next answer. Once the queue is empty, the default answer
    // rejects it.
    for (int round = 0; round < kMaxScriptedRounds; ++round) {
        DialogAnswer answer;
        if (!DialogSeam::instance().intercept(shown, &answer))
            return finish(form->exec());
        if (answer.useDefault) {
            form->reject();
        } else {
            fillNamedFields(form, answer.value.toMap());
            pressResultButton(form, answer.result);
        }
        if (closed)
            return finish(form->result());
    }
    form->reject();
    return finish(form->result());
}

} // namespace ui
