// Tfaturakalemdetayfrm "Kalem Detayları": a read-only, banded copy of a document's lines with
// every field ("Stok Kartı" and "Değerler"). It works on its own copy, so nothing it does reaches
// the document; "Kapat [F4]" and "Tamam [F5]" only close it.
#pragma once

#include "db/dataset.h"

#include <QDialog>

class QPushButton;
namespace grid { class BandHeader; class GridModel; class GridView; }

namespace invoices {

class Tfaturakalemdetayfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tfaturakalemdetayfrm(QWidget* parent = nullptr);

    // Copies every row of `kalemler` field by field (by name) into the window's own table.
    void doldur(const db::Dataset& kalemler);
    int calistir(); // modal (answered by the dialog seam while scripted)

    const db::Dataset& rx() const { return rx_; }
    grid::GridView* cgridview = nullptr;
    grid::BandHeader* bantlar = nullptr;
    QPushButton *kapatButon = nullptr, *tamamButon = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    db::Dataset rx_;
    grid::GridModel* model_ = nullptr;
};

// Shows the lines of `kalemler` in a new window, modally, and frees it; the table's cursor stays.
void faturakalemdetay_goster(const db::Dataset& kalemler, QWidget* sahip);

} // namespace invoices
