// Base of the manager's modal windows: run through the dialog seam, so a test answers them by
// filling named text fields and pressing the button registered for a result.
#pragma once

#include <QDialog>
#include <QVariantMap>

class QAbstractButton;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace manager {

// Modal results the seam answers with: the accepting button -1, the refusing one 1.
inline constexpr int kAccept = -1;
inline constexpr int kRefuse = 1;

class ManagerForm : public QDialog {
    Q_OBJECT
public:
    ManagerForm(QWidget* parent, const QString& caption);

    // Runs the window modally and answers its result. While the seam is scripted the window is
    // not shown: the queued answer's value (object name -> text, number, index or tick) fills
    // the named controls and its result presses the matching button; no answer closes it as
    // Esc would.
    int runModal();

protected:
    virtual QString seamKind() const { return QStringLiteral("form"); }
    virtual QString seamText() const { return windowTitle(); }
    // Called before the seam records the window, so what it reports is what a person would see.
    virtual void beforeScriptedRun() {}
    void setButtonResult(QAbstractButton* button, int result);

private:
    void fillFields(const QVariantMap& values);
};

// A window of its own that frees itself when closed, with its name and caption; answers its
// main layout with the heading `heading` in bold Arial 12 on top.
QVBoxLayout* setUpWindow(QWidget* window, const char* name, const QString& caption, const QString& heading);
// A label in Arial of `points`, bold when asked.
QLabel* fontLabel(const QString& text, int points, bool bold, QWidget* parent);
// A push button with its object name that Enter does not press by default.
QPushButton* namedButton(const QString& caption, const char* name, QWidget* parent);
// A list command on an empty table: the critical stop "Giriş Seçilmedi ya da Liste Boş" and true.
bool listEmpty(int rows);

} // namespace manager
