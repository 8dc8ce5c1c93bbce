// Tozelkodayarfrm "Özel Kod Ayarları": the values of one special-code kind in a grid with the
// popup items "Duzelt" and "Sil", the fields "Kısa Adı" and "Açıklama", and a save that adds a
// value or, after "Duzelt", renames it (asking first when records carry it; SpecialCodes does
// the writes). Modal; every opening starts on kind 1 with empty fields.
#pragma once

#include "yerel_dialog.h"

#include "db/dataset.h"

class QAction;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
namespace grid { class GridModel; class GridView; }

namespace accounts {

class Tozelkodayarfrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Tozelkodayarfrm(QWidget* parent = nullptr);

    // Prepares kind 1 with empty fields (hazirla), then shows the dialog modally.
    void ayarAc();
    void hazirla();
    void turSec(int tur); // 1..15: clears the old values, lists the kind
    void duzelt();        // the current row's values become the old values and the fields
    void yeni();          // back to adding
    void sil();           // every value of the kind with the current row's short name
    void ozelKodEkle();   // the save: add, or rename when old values are held

    int tur() const { return tur_; }
    const QString& eskiKisaIsim() const { return eskiKisa_; }
    const db::Dataset& degerler() const { return degerler_; }

    QListWidget* turListesi = nullptr; // "Özel Kod"
    grid::GridView* grid = nullptr;
    QMenu* popup = nullptr;
    QAction *duzeltAction = nullptr, *silAction = nullptr;
    QLineEdit *kisaAdiEdit = nullptr, *aciklamaEdit = nullptr;
    QPushButton *kaydetButon = nullptr, *yeniButon = nullptr, *kapatButon = nullptr;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    void listele();
    void alanlariTemizle();
    void ozelKodDuzelt();
    void kisaIsimIste();
    bool alanlarSigiyor();
    void kaydedildi(const QString& bildiri);

    int tur_ = 1;
    QString eskiKisa_, eskiAciklama_;
    db::Dataset degerler_;
    grid::GridModel* model_ = nullptr;
};

} // namespace accounts
