// Tnotdefterifrm: "VELT Not Defteri", a free-standing note window with a tray icon; the note
// is not stored anywhere and is gone when the window closes.
#pragma once

#include <QWidget>

class QSystemTrayIcon;
class QTabWidget;
class QTextEdit;
class QPushButton;

namespace scm {

class Tnotdefterifrm : public QWidget {
    Q_OBJECT
public:
    Tnotdefterifrm();
    QTabWidget* sayfalar;
    QTextEdit* RichEdit1;
    QPushButton* kaydet;
    QPushButton* notuSil;
    QPushButton* kapat;
    QSystemTrayIcon* RxTrayIcon1;

protected:
    void keyPressEvent(QKeyEvent* olay) override;
};

// Opens a new notepad without waiting and returns it (it frees itself when closed).
QWidget* notdefteri();

} // namespace scm
