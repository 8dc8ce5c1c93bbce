// Base of the library's modal windows: owned by the client's window, run through the dialog
// seam, with the Enter/Esc field stepping the library's forms share.
#pragma once

#include "ui/can_show_windows.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class QAbstractButton;
class QBoxLayout;
class QPushButton;
class QTableWidget;

namespace lgn {

// The client's window handed over by VELT_LGN_handle; nullptr before (dialogs without owner).
void setOwnerWindow(QWidget* window);
QWidget* ownerWindow();

class LgnForm : public QDialog {
    Q_OBJECT
public:
    explicit LgnForm(const QString& caption);

    // Runs the window modally and answers its result; while tests script the dialog seam, the
    // queued answers fill its named fields and press its buttons (ui::runForm).
    int runModal();

protected:
    virtual QString seamKind() const { return QStringLiteral("form"); }
    virtual QString seamText() const = 0;

    void setButtonResult(QAbstractButton* button, int result);
    // A push button added to `row`, named for tests and pressed by the seam answer `result`.
    QPushButton* addButton(QBoxLayout* row, const QString& caption, const char* name, int result);
    // Enter presses `button` while a field has the focus, and the focused button while a button
    // has it; called once the form's buttons are all added.
    void setDefaultButton(QPushButton* button);
    // A read-only grid choosing whole rows, one at a time.
    QTableWidget* addGrid(const char* name, int rows, const QStringList& headers);
    // Enter moves along `chain` and presses `enterButton` after the last field; Esc moves back
    // and, on the first field, presses `escButton` (when given).
    void setFieldChain(const QList<QWidget*>& chain, QAbstractButton* enterButton,
                       QAbstractButton* escButton);
    // Lets a form reroute Enter on one widget (answer true when handled).
    virtual bool handleEnter(QWidget* widget) { return false; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* nextInChain(int from, int step) const;

    QList<QPointer<QWidget>> chain_;
    QPointer<QAbstractButton> enterButton_;
    QPointer<QAbstractButton> escButton_;
};

} // namespace lgn
