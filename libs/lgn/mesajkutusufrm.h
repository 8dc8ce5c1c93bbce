// Tmesajkutusufrm: the library's critical message box (caption "VELT", one text, "Tamam (ENTER)"),
// and the wait window's shared layout.
#pragma once

#include "lgn_form.h"

class QLabel;

namespace lgn {

class Tmesajkutusufrm : public LgnForm {
    Q_OBJECT
public:
    explicit Tmesajkutusufrm(const QString& text);

protected:
    QString seamKind() const override { return QStringLiteral("hata"); }
    QString seamText() const override { return text_; }

private:
    QString text_;
};

// Shows `text` in the message box and waits for "Tamam (ENTER)".
void showMessage(const QString& text);

// Label at 75 points, icon at 35, the window 120 points wider than the text, centred across the
// screen: the layout of the message box and the wait window.
void layOutTextWindow(QWidget* window, QLabel* icon, QLabel* label, int bottomSpace);

} // namespace lgn
