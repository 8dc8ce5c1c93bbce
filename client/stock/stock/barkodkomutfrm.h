// Tbarkodkomutfrm "Barkod Komut Girişi": runs the barcode commands that a scanner types into the
// main window's command field (or a person into this dialog's one field): "DC"/"DG" open a new
// warehouse exit or entry slip of today, "AI" a new purchase-return invoice, and the account and
// warehouse commands check the barcodes they carry. One dialog made at start-up.
#pragma once

#include <QDialog>

class QLineEdit;

namespace stock {

class Tbarkodkomutfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tbarkodkomutfrm(QWidget* parent = nullptr);

    // Runs one command as its two-letter prefix tells; the messages go over the main window.
    void komutCalistir(const QString& komut);
    // The text after the first two characters.
    static QString komutDegeri(const QString& komut);
    // Empties "Barkod Komutu" and shows the dialog modally with the field focused.
    void komutGirisiAc();

    QLineEdit* komutEdit = nullptr;

protected:
    void keyPressEvent(QKeyEvent* olay) override;

private:
    void hata(); // the error sound and "Barkod komudu hatalı!"
    bool cariVar(const QString& barkod);
    bool depoVar(const QString& barkod);
};

// The start-up dialog (made on first use when the program has not).
void barkodkomutfrmOlustur();
Tbarkodkomutfrm& barkodkomutfrm();

} // namespace stock
