// The seam loop of the manager's modal windows: one answer per showing.
#include "manager_form.h"

#include "library_wrappers.h"

#include "ui/dialog_seam.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QLineEdit>
#include <QVariantMap>

namespace manager {

// Runs a modal dialog either on screen or from a queued seam answer, and supplies small widget
// helpers for the manager's windows. A derived window registers its buttons with setButtonResult;
// when the seam intercepts runModal, controls are filled by object name and the enabled button
// with the matching result is clicked. Names and results must therefore be set before runModal is
// called.
ManagerForm::ManagerForm(QWidget* parent, const QString& caption) : QDialog(parent)
{
    setWindowTitle(caption);
    setModal(true);
}

void ManagerForm::setButtonResult(QAbstractButton* button, int result)
{
    button->setProperty("seamResult", result);
}

void ManagerForm::fillFields(const QVariantMap& values)
{
    // A key that names no child leaves w null, every cast then fails and the entry is skipped.
    for (auto it = values.begin(); it != values.end(); ++it) {
        QWidget* w = findChild<QWidget*>(it.key());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setText(it.value().toString());
        else if (auto* spin = qobject_cast<QSpinBox*>(w))
            spin->setValue(it.value().toInt());
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->setCurrentIndex(it.value().toInt());
        else if (auto* box = qobject_cast<QAbstractButton*>(w); box && box->isCheckable())
            box->setChecked(it.value().toBool());
    }
}

int ManagerForm::runModal()
{
    if (ui::DialogSeam::instance().scripted())
        beforeScriptedRun();
    ui::DialogAnswer answer;
    if (!ui::DialogSeam::instance().intercept({seamKind(), windowTitle(), seamText(), {}}, &answer))
        return exec();
    // Drops the code of an earlier showing, so a click that leaves the window open answers 0.
    setResult(0);
    if (answer.useDefault) {
        reject();
        return result();
    }
    fillFields(answer.value.toMap());
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        const QVariant r = button->property("seamResult");
        // The isValid test keeps unregistered buttons out: their empty QVariant converts to 0 and
        // would match an answer of 0.
        if (r.isValid() && r.toInt() == answer.result && button->isEnabled()) {
            button->click();
            return result();
        }
    }
    // With no enabled button for the result, the window closes with that code directly and no
    // click handler runs.
    done(answer.result);
    return result();
}

QPushButton* namedButton(const QString& caption, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

bool listEmpty(int rows)
{
    if (rows > 0)
        return false;
    mesaj_kritikdur(QStringLiteral("Giriş Seçilmedi ya da Liste Boş"));
    return true;
}

QLabel* fontLabel(const QString& text, int points, bool bold, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f(QStringLiteral("Arial"), points);
    f.setBold(bold);
    label->setFont(f);
    return label;
}

QVBoxLayout* setUpWindow(QWidget* window, const char* name, const QString& caption, const QString& heading)
{
    // The window must come from new, and pointers to it die when it closes.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QLatin1String(name));
    window->setWindowTitle(caption);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(fontLabel(heading, 12, true, window));
    return layout;
}

} // namespace manager
