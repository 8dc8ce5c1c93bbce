// The alternative invoice addresses of an account (`faturaadres`): the maintenance window
// Tcarifaturaadresfrm "Alternatif Cari Adresleri" and the picker Tcarifaturaadressecfrm "Cari
// Alternatif Fatura Adresi Seç", one instance each for the program, both modal. Rows are only
// inserted and deleted (an edit is a delete and a new insert) through the record writer, at once.
#pragma once

#include "field_binding.h"
#include "yerel_dialog.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace accounts {

inline constexpr const char* kFaturaAdresTuru = "yerel_faturaadres";       // the kinds the dialog seam sees
inline constexpr const char* kFaturaAdresSecTuru = "yerel_faturaadressec";

// The account's title in the heading and its addresses in the grid (ID hidden; "Fatura Adresi",
// "İli", "İlçesi"), ordered by ID.
void faturaAdresleriniGoster(qint64 chId, QLabel* baslik, QTableWidget* tablo);
// The grid every window of addresses shows, whole rows selected.
QTableWidget* faturaAdresTablosu(QWidget* sahip);

class Tcarifaturaadresfrm : public core::YerelDialog {
    Q_OBJECT
public:
    // Scripted answers press these: Enter in the district saves, "Kapat" closes.
    static constexpr int kKaydet = 100, kKapat = 2;
    explicit Tcarifaturaadresfrm(QWidget* parent = nullptr);

    // Keeps the account, shows its title and addresses with empty fields, runs modally.
    void adresleriAc(qint64 chId);
    // Enter in the district: the address must not be empty nor any text longer than its column;
    // a new row, the list again. An address moved into the fields for correction is replaced by
    // it in the same transaction.
    bool kaydet();
    // "Düzeltme Alanlarına Taşı": the selected row into the fields for correction; the row stays
    // until the corrected address is saved, so closing the window without a save loses nothing.
    bool duzeltmeAlanlarinaTasi();
    // "Sil": the selected row after the question.
    bool sil();
    void listeyiYenile();
    void alanlariTemizle();

    QLabel* baslikEtiketi;
    QLineEdit* adresEdit;
    QLineEdit* ilEdit;
    QLineEdit* ilceEdit;
    QTableWidget* tablo;
    QMenu* menu;
    QPushButton* kapatButon;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    qint64 seciliId() const; // 0 when the list is empty or nothing is selected
    qint64 chId_ = 0;
    qint64 duzeltilen_ = 0; // the row moved into the fields, replaced by the next save
    core::FieldBindings baglar_; // the three fields and their columns, for the width limits
};

class Tcarifaturaadressecfrm : public core::YerelDialog {
    Q_OBJECT
public:
    // A scripted answer with this result takes the grid's current row (as Enter does).
    static constexpr int kSec = 0;
    explicit Tcarifaturaadressecfrm(QWidget* parent = nullptr);
    // The chosen address ID, 0 when closed without a choice.
    qint64 sec(qint64 chId);
    // Enter or a double click: the current row ends the run with minus its ID; an empty list
    // shows the notice and stays.
    void secimYap();

    QLabel* baslikEtiketi;
    QTableWidget* tablo;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;
};

} // namespace accounts
