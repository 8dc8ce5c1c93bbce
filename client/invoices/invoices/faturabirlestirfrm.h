// Tfaturabirlestirfrm "Faturaları Birleştir": the number and date of the merged document over the
// grid of the documents it replaces, with their total in red; "Birleştir" writes the merge.
#pragma once

#include "invoices/invoice_merge.h"

#include "yerel_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace core { class TarihGirisi; }
namespace grid { class GridModel; class GridView; }

namespace invoices {

class Tfaturabirlestirfrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Tfaturabirlestirfrm(db::Connection& baglanti, QWidget* parent = nullptr);
    ~Tfaturabirlestirfrm() override;

    InvoiceMerge& birlestirme() { return birlestirme_; }
    // The new document's ID, or 0 when nothing was merged.
    qint64 birlestirAc();

    QLineEdit* f1;
    core::TarihGirisi* f2;
    QLabel *chkodlabel, *chunvanlabel, *ftoplam;
    grid::GridView* DBGrid1;
    QPushButton *SpeedButton1, *kapat;

public slots:
    void SpeedButton1Click();
    void kapatClick();

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    InvoiceMerge birlestirme_;
    grid::GridModel* model_;
    qint64 sonuc_ = 0;
};

} // namespace invoices
