// Tmdiform, the client's main window: here the shell of the start-up, the desktop area with
// the version, firm and user labels and the status bar. Menus and the window bar come later.
#pragma once

#include <QMainWindow>

class QLabel;

namespace core {

class Tmdiform : public QMainWindow {
    Q_OBJECT
public:
    explicit Tmdiform(QWidget* parent = nullptr);

    // Keeps the login's values and writes the labels and the title.
    void basliklariYaz(const QString& version, const QString& firm, const QString& year, const QString& user);

    QLabel* surumlabel = nullptr;
    QLabel* firmalabel = nullptr;
    QLabel* kullanicilabel = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeLabels();
    QWidget* Panel5 = nullptr;
};

} // namespace core
