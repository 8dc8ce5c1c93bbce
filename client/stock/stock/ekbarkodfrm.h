// Tekbarkodfrm "Alternatif Barkod Tanımları": the extra barcodes of one stock card (table
// `barkod`), listed, added (Enter in "Barkod2"), moved back into the fields or deleted, all
// through the record writer Tdata2. One dialog made at start-up and reused.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QMenu;
class QTableWidget;

namespace stock {

class Tekbarkodfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tekbarkodfrm(QWidget* parent = nullptr);

    // Shows the card's extra barcodes modally; the card's STOKISIM is the title line.
    void ekBarkodlariAc(qint64 stokId);
    void listeyiYenile();
    void alanlariTemizle();

    // The actions of the keys and the pop-up menu, for the dialog and the tests. A pair moved
    // into the fields ("Düzeltme Alanlarına Taşı") stays until the corrected pair is saved,
    // which replaces it in one transaction; closing the dialog in between loses nothing.
    bool ekle();               // Enter in "Barkod2"; true when a row was written
    void duzeltmeAlanlarinaTasi();
    void sil();

    qint64 stokId() const { return stokId_; }
    QLineEdit* barkod1() const { return barkod1_; }
    QLineEdit* barkod2() const { return barkod2_; }
    QTableWidget* liste() const { return liste_; }
    QMenu* menu() const { return menu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qint64 seciliId() const;
    bool listeBos();

    qint64 stokId_ = 0;
    qint64 duzeltilen_ = 0; // the row moved into the fields, replaced by the next save
    QLabel* baslik_ = nullptr;
    QLineEdit* barkod1_ = nullptr;
    QLineEdit* barkod2_ = nullptr;
    QTableWidget* liste_ = nullptr;
    QMenu* menu_ = nullptr;
};

// The program's one dialog (made on first use when start-up did not make it).
Tekbarkodfrm& ekbarkodfrm();
// Made by registerOpeners at start-up; freed when the application quits.
void ekbarkodfrmOlustur();

} // namespace stock
