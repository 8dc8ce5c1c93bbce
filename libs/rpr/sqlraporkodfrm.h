// Tsqlraporkodfrm: the SQL text window; the caller gives the caption, the memo shows the lines in
// Courier New 8 with both scroll bars, "Kapat" closes it. Modal, through the dialog seam.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace rpr {

class Tsqlraporkodfrm : public QDialog {
    Q_OBJECT
public:
    Tsqlraporkodfrm(QWidget* sahip, const QString& baslik, const QStringList& satirlar);

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* kapat = nullptr;
    QLabel* Image1 = nullptr;

private slots:
    void kapatClick();
};

// The SQL text window with the lines, or the second list when the first is null.
void fonk_sqlkodgoster(const QString& baslik, const QStringList* satirlar, const QStringList& ikinci = {});

} // namespace rpr
