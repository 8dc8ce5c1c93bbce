// Tnotpencerefrm "Masaüstü Notu": a sticky note inside the main window's desktop panel: a small
// caption bar with only a close box (drag it to move), a size grip, and the rich-text field `list`.
// It is a child of the panel (top-level windows cannot be placed inside another window on every
// platform), its surface drawn at alpha 100 of 255. Closing frees it.
#pragma once

#include <QFrame>

class QLabel;
class QTextEdit;
class QToolButton;

namespace core {

class Tnotpencerefrm : public QFrame {
    Q_OBJECT
public:
    explicit Tnotpencerefrm(QWidget* panel);

    QStringList satirlar() const;
    void satirlariYaz(const QStringList& satirlar);
    bool acik() const { return acik_; } // true from creation until closed

    QTextEdit* list = nullptr;
    QToolButton* kapatButon = nullptr;
    QLabel* baslik = nullptr;

protected:
    void closeEvent(QCloseEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    bool acik_ = true;
    QPoint surukleme_; // the press point inside the caption bar, while dragging
    bool surukleniyor_ = false;
};

} // namespace core
