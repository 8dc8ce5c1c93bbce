// Tkilitfrm: the screen lock. A frameless black window on top that covers the screen, with the
// keyboard and the mouse grabbed and the cursor blanked, until the logged-in user types the login
// password (compared by the login values; the client never holds it). Enter checks: a wrong one
// shows "Erişim engellendi"; the field is emptied either way; Esc empties it; F4 (so Alt+F4) and
// every close request are refused. The right password ends it with 13. Cursor and grabs are given
// back whenever the window hides; no other state of the desktop is touched.
#pragma once

#include "yerel_dialog.h"

class QLabel;
class QLineEdit;

namespace core {

class Tkilitfrm : public YerelDialog {
    Q_OBJECT
public:
    static constexpr int kKilitAcildi = 13;

    explicit Tkilitfrm(QWidget* parent = nullptr);
    ~Tkilitfrm() override;
    int kilitle(const QString& surum); // modal: 13 when unlocked

    QLabel* label1 = nullptr;
    QLabel* label2 = nullptr;
    QWidget* Panel5 = nullptr;
    QLineEdit* MaskEdit1 = nullptr;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;
    void reject() override;
    void showEvent(QShowEvent* olay) override;
    void hideEvent(QHideEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;

private:
    void parolaKontrol();
    void yerlestir();
    void tut();   // grabs and the blank cursor
    void birak(); // given back

    bool kilitli_ = false;  // grabs and the blank cursor are in place
    bool aciliyor_ = false; // the right password: the close may go through
};

} // namespace core
