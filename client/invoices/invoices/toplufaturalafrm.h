// Ttoplufaturalafrm "Toplu İrsaliye Faturalaştırma": an account's active waybills of one kind in
// a date range, ticked by double click or all at once; "Faturalaştır" hands two or more ticked
// waybills of one kind, with the number and date of the prompt, to a new merged invoice window.
// The list and its rules are a WaybillMerge; the window only shows and ticks it.
#pragma once

#include "yerel_dialog.h"

#include "invoices/waybill_merge.h"

#include <QDate>
#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;

namespace db { class Connection; }
namespace grid { class GridModel; class GridView; }

namespace invoices {

class Tfaturafrm;

class Ttoplufaturalafrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Ttoplufaturalafrm(db::Connection& baglanti, QWidget* parent = nullptr);
    ~Ttoplufaturalafrm() override;

    // The right, the account (group 3), the date range, the list, then the window modally.
    void irsaliyeSecimiAc();
    // The list again for the kept account, range and the kind of cmb_tip.
    void irsaliyeleriListele();
    int seciliSayisi() const { return birlestirme_.seciliSayisi(); }
    int faturaTipiBul() const { return birlestirme_.faturaTipiBul(); }
    WaybillMerge& birlestirme() { return birlestirme_; }

    qint64 cariId = 0;
    QDate ilkTarih, sonTarih;

    QComboBox* cmb_tip;
    grid::GridView* DBGrid1;
    QLabel* seciliSayac;
    QPushButton *SpeedButton3, *SpeedButton2, *SpeedButton1, *kapat;
    // The merged invoice window the last hand-over opened.
    QPointer<Tfaturafrm> acilanFatura;

public slots:
    void DBGrid1DblClick();
    void SpeedButton3Click(); // "Tümünü İşaretle"
    void SpeedButton2Click(); // "Tüm İşaretleri Kaldır"
    bool SpeedButton1Click(); // "Faturalaştır": true when the invoice window was opened
    void kapatClick();        // "İptal"
    void cmb_tipChange();

private:
    void sayaciGoster();

    db::Connection& baglanti_;
    WaybillMerge birlestirme_;
    grid::GridModel* model_;
};

} // namespace invoices
