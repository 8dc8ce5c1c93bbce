// Teklefrm "Kişi Ekle": the name and description of a directory person, both upper case. Enter
// in the name moves to the description, Esc there closes; Enter in the description saves, Esc
// there returns to the name. Shown modally through the dialog seam.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace rehber {

class Teklefrm : public QDialog {
    Q_OBJECT
public:
    explicit Teklefrm(QWidget* parent = nullptr);

    // Opens the dialog with the given texts; true with the entered ones when saved. A scripted
    // seam answer "kisiekle" gives QDialog::Accepted and the texts as a list {name, description}.
    static bool kisiSor(QWidget* parent, QString& isim, QString& aciklama);

    void kaydetClick(); // an empty name is refused with "Girdi İsmi Belirtmelisiniz"

    QLineEdit *e1 = nullptr, *e2 = nullptr;
    QPushButton *kaydetButon = nullptr, *kapatButon = nullptr;

protected:
    bool eventFilter(QObject* hedef, QEvent* olay) override;
};

// The text in Turkish upper case ("çay" → "ÇAY", "i" → "İ").
QString buyukHarf(const QString& metin);
// Keeps a line edit in Turkish upper case as the user types.
void buyukHarfYaz(QLineEdit* kutu);

} // namespace rehber
