// Tsqlraporhatafrm: the report's SQL error window "VELT-SQL Hata Raporu" with the heading
// "Rapor Hatası", the message, the SQL lines and "Kapat"; modal, through the dialog seam.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace rpr {

class Tsqlraporhatafrm : public QDialog {
    Q_OBJECT
public:
    Tsqlraporhatafrm(QWidget* sahip, const QString& mesaj, const QStringList& sqlSatirlari);

    QLabel* Label1 = nullptr;        // "Rapor Hatası"
    QLabel* Label2 = nullptr;        // the message, word-wrapped
    QLabel* Image1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr; // the SQL lines
    QPushButton* kapat = nullptr;    // "Kapat"

private slots:
    void kapatClick();
};

// Creates the window over the host's window, fills it and shows it modally in normal state.
void fonk_sqlhatagoster(const QString& mesaj, const QStringList& sqlSatirlari);

} // namespace rpr
