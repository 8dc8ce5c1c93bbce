// The frame of the client's one-value entries (text, number, date): the caller's prompt, a
// small caption over the edit, "Tamam" and "Vazgeç"; Enter in the edit confirms, Esc cancels.
// The entered value stays in the edit after the dialog closes.
#pragma once

#include "yerel_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {

class DegerGirisi : public YerelDialog {
    Q_OBJECT
public:
    // `edit` becomes the dialog's Edit1; `alanBasligi` is the caption over it.
    DegerGirisi(const char* name, const QString& caption, const QString& alanBasligi, QLineEdit* edit,
                QWidget* parent = nullptr);

    QLabel* promptLabel;
    QLabel* alanLabel;
    QLineEdit* Edit1;
    QPushButton* tamamButon;
    QPushButton* vazgecButon;

protected:
    // Prompt and default in; modal; true when confirmed. tumunuSec selects the edit's text.
    bool sor(const char* tur, const QString& prompt, const QString& varsayilan, bool tumunuSec);
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;
};

} // namespace core
