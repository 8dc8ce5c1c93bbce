// Common frame of the value-entry and picker dialogs: the caller's caption as a bold wrapped
// label at the top, the dialog's own controls, and a bottom strip with the logo and the two
// picture buttons `tamam` ("Tamam", modal result -1) and `kapat` ("Vazgeç", 1).
#pragma once

#include "scm_dialog.h"

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace scm {

class DegerDialog : public ScmDialog {
    Q_OBJECT
public:
    explicit DegerDialog(const QString& pencereBasligi, QWidget* parent = nullptr);

    QLabel* Label1;        // the caller's caption
    QVBoxLayout* govde;    // the dialog's own controls go here
    QToolButton* tamam;
    QToolButton* kapat;

protected:
    // The dialog's input control: it takes the focus on showing (with its text selected when
    // metniSec), and Enter in it presses `tamam`, Esc presses `kapat`.
    void girisKontrolu(QWidget* kontrol, bool metniSec);
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    QWidget* giris_ = nullptr;
    bool metniSec_ = false;
};

} // namespace scm
