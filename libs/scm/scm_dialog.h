// Base of the library's modal dialogs: the modal-result convention, keys seen at window level
// before the focused control, and the one place where a dialog meets the dialog seam.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QAbstractButton;
class QLineEdit;

namespace ui { struct DialogAnswer; }

namespace scm {

class ScmDialog : public QDialog {
    Q_OBJECT
public:
    // hazirla: apply the library's window settings (pencere_hazirla).
    explicit ScmDialog(bool hazirla, QWidget* parent = nullptr);

    // Reports the dialog to the seam; shows it modally unless the seam answers for it.
    // Gives the modal result either way. A shown dialog gives the keyboard back to the window
    // that was active before it.
    int calistir(const QString& tur, const QString& metin, const QStringList& ayrintilar = {});

protected:
    // A scripted answer: put its value into the controls as the user would.
    virtual void cevapUygula(const ui::DialogAnswer& cevap);
    // No queued answer: what pressing Enter at once gives.
    virtual int varsayilanSonuc();
    // Keys seen before the control under focus gets them; true consumes the key.
    virtual bool onizlemeTus(QObject* hedef, QKeyEvent* olay);

    // Gives a control the focus once the dialog is up, optionally with its whole text selected.
    void odakla(QWidget* kontrol, bool tumunuSec);
    // The field a key walk (Enter, Esc) moves to: the focus with its whole text selected, as Tab
    // gives it, so what is typed replaces the text instead of going after it.
    static void yuruyusleGec(QLineEdit* alan);

    // Enter presses `enter` and Esc presses `esc` (either may be none); true when it did.
    static bool enterEsc(QKeyEvent* olay, QAbstractButton* enter, QAbstractButton* esc);

    void reject() override;                 // close box and platform escapes: modal result 2
    void keyPressEvent(QKeyEvent* olay) override;
    void showEvent(QShowEvent* olay) override;
    bool eventFilter(QObject* hedef, QEvent* olay) override;
    void childEvent(QChildEvent* olay) override;

private:
    void izle(QObject* nesne);
    // The window the dialog stands over and gives the keyboard back to; none when there is none.
    QWidget* uzerindekiPencere() const;
    static QPointer<QWidget>& sonVerilen(); // the window the last dialog gave it back to
};

} // namespace scm
