// Tlog1frm "İşlem Geçmişi": the entry history of one slip window, read-only, rows of unmatched
// barcodes (quantity 0) in red, "<Liste Boş>" when empty. Each slip window keeps its own list
// (WarehouseSlip::gecmis), so two open slips never store each other's entries.
#pragma once

#include "stock/warehouse_slip.h"

#include <QDialog>

class QTableWidget;
namespace db { class Dataset; }

namespace stock {

class Tlog1frm : public QDialog {
    Q_OBJECT
public:
    explicit Tlog1frm(QWidget* parent = nullptr);
    void doldur(const QList<DepoFisGecmisi>& gecmis);
    // Rows of another window (STOKID, STOKKOD, STOKISIM, MIKTAR and, when it has one, BIRIM).
    void doldur(const db::Dataset& satirlar);
    // Shown modally (answered by the dialog seam while scripted), the last row selected.
    int calistir();
    QTableWidget* grid() const { return grid_; }

private:
    QTableWidget* grid_;
    QStringList satirlar_;
};

} // namespace stock
