// Tsqlraporalanackapatfrm: "Alan Aç/Kapat", a check list of the report's columns; both buttons
// close it with a positive result and the caller applies the ticks either way.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace rpr {

class Tsqlraporalanackapatfrm : public QDialog {
    Q_OBJECT
public:
    Tsqlraporalanackapatfrm(QWidget* sahip, const QStringList& basliklar, const QList<bool>& gorunur);

    QListWidget* CheckListBox1 = nullptr;
    QPushButton* kapat = nullptr;
    QPushButton* SpeedButton1 = nullptr;

private slots:
    void kapatClick();
    void SpeedButton1Click();
};

// Shows the dialog (or takes the scripted ticks) and writes the tick of every listed column.
void alanAcKapatSor(const QStringList& basliklar, QList<bool>* gorunur);

} // namespace rpr
