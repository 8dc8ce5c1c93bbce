// The progress window "Aktarım" of table copy and synchronisation: the two databases, the
// current step, the rows of the current table and the tables of the run. It takes no input.
#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

namespace dbu {

class Taktarimfrm : public QWidget {
    Q_OBJECT
public:
    explicit Taktarimfrm(QWidget* owner);

    // The window of the library, created on first use; null when this thread shows no windows.
    static Taktarimfrm* instance(bool create = true);

    QLabel* Image2 = nullptr;
    QLabel* Label1 = nullptr; // target server
    QLabel* Label2 = nullptr; // source server
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr; // source database
    QLabel* Label6 = nullptr; // target database
    QLabel* lab1 = nullptr;
    QLabel* lab2 = nullptr;   // the current step
    QLabel* Image1 = nullptr;
    QProgressBar* val = nullptr;  // rows of the current table
    QLabel* lab3 = nullptr;
    QProgressBar* tval = nullptr; // tables of the run
    QLabel* lab4 = nullptr;
    QTimer* Timer1 = nullptr;

    // Every step text lab2 showed since the window was last shown, in order.
    QStringList steps;

    void setStep(const QString& text);
    void setRows(int position, int count);
    void repaintNow();
};

} // namespace dbu
