// Base of the client's own dialogs: the dialog sees keys before its controls, results keep the
// system's numbers (the close box cancels), and a modal run goes through the dialog seam.
#pragma once

#include <QDialog>
#include <QStringList>

#include <initializer_list>

class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace core {

class YerelDialog : public QDialog {
    Q_OBJECT
public:
    // cercevesiz: no border or caption bar; otherwise a fixed window with only the close button.
    YerelDialog(const char* name, const QString& caption, bool cercevesiz, QWidget* parent = nullptr);

    // Centres the window on the primary screen, horizontally and/or vertically.
    static void ekranOrtala(QWidget* window, bool yatay, bool dikey);

protected:
    // Reports the dialog to the seam and runs it modally (or answers from the script).
    int calistir(const char* tur, const QString& metin, const QStringList& ayrintilar = {});
    // Keys seen before the focused control; true consumes the key.
    virtual bool onizlemeTus(QWidget* hedef, QKeyEvent* olay);
    static bool enterMi(const QKeyEvent* olay);
    // Gives the control the focus once the dialog is up, its whole text selected when asked.
    void odakla(QWidget* kontrol, bool tumunuSec);
    // A button named `ad` that closes the dialog with `sonuc`; the seam presses it for that result.
    QPushButton* sonucDugmesi(const QString& metin, const char* ad, int sonuc);
    // The buttons in a row on the right.
    static QHBoxLayout* sagdakiDugmeler(std::initializer_list<QPushButton*> dugmeler);
    // The bold, wrapped prompt "promptLabel" at the top of an entry dialog, `genislik` wide.
    QLabel* kalinSoru(int genislik);

    void reject() override;
    void keyPressEvent(QKeyEvent* olay) override;
    void showEvent(QShowEvent* olay) override;
    bool eventFilter(QObject* hedef, QEvent* olay) override;
};

} // namespace core
