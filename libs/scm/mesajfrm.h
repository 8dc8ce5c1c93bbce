// Tmesajfrm: the information and critical-stop box with its one button "Tamam (ENTER)".
// Laid out around its one-line message; neither Esc nor a close box closes it, unless the
// caller lets Esc close it (`escKapatir`).
#pragma once

#include "scm_dialog.h"

class QLabel;
class QPushButton;
class QFrame;

namespace scm {

class Tmesajfrm : public ScmDialog {
    Q_OBJECT
public:
    explicit Tmesajfrm(QWidget* parent = nullptr);
    // Sets the message and lays the box out around it; kritik picks the critical-stop picture.
    void hazirla(const QString& mesaj, bool kritik);

    QLabel* Label1;
    QLabel* Image1;   // critical stop
    QLabel* Image2;   // information
    QPushButton* Kaydet;
    QFrame* Panel3;
    bool escKapatir = false; // Esc presses "Tamam (ENTER)" too

protected:
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
    void reject() override;  // neither Esc nor a close box closes this box
};

} // namespace scm
