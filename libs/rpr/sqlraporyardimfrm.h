// Tsqlraporyardimfrm: the help window "Rapor Yardım" with its read-only text and "Tamam"; Enter
// and Esc close it. Modal, through the dialog seam.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace rpr {

class Tsqlraporyardimfrm : public QDialog {
    Q_OBJECT
public:
    Tsqlraporyardimfrm(QWidget* sahip, const QStringList& satirlar);

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* kapat = nullptr;
    QLabel* Image1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* olay) override; // FormKeyDown

private slots:
    void kapatClick();
};

// The help window over the host's window with the lines, or the second list when the first is
// null; the plain report passes its help lines.
void fonk_yardimgoster(const QStringList* satirlar, const QStringList& ikinci = {});
// A report's help lines, or the one line "Rapor için içerik/yardım bilgisi belirtilmemiş".
QStringList raporYardimi(const QStringList& yardim);

} // namespace rpr
