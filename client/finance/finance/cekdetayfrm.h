// Tcekdetayfrm, "Çek Kartı Hareket Detayı": one cheque card's data rows by its state and every
// movement carrying the card, oldest first, credit rows on money green. A double-click opens the
// movement in its own window and re-reads the list keeping the row. Modal, one per use.
#pragma once

#include "db/dataset.h"

#include <QDialog>
#include <QList>
#include <QPair>

class QTableWidget;
namespace core { class OpenerTable; }
namespace grid { class GridModel; class GridView; }

namespace finance {

class Tcekdetayfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tcekdetayfrm(QWidget* parent = nullptr);
    ~Tcekdetayfrm() override;

    void cekDetayGoster(qint64 cekId); // fills and shows modally
    void doldur(qint64 cekId);         // fills without showing (the entry and tests)
    void hareketleriAc();              // (re)reads the movements, keeping the current one
    void hareketAc(int sourceRow);     // the double-click on a movement

    // The label/value rows of a card (a row of cektanim).
    static QList<QPair<QString, QString>> bilgiSatirlari(const db::Dataset& kart);
    static QString hareketSql();

    QTableWidget* bilgi() const { return bilgi_; }
    grid::GridView* hareketler() const { return grid_; }
    const db::Dataset& hareketVerisi() const { return query1_; }

private:
    qint64 cekId_ = 0;
    QTableWidget* bilgi_ = nullptr;
    grid::GridView* grid_ = nullptr;
    grid::GridModel* model_ = nullptr;
    db::Dataset query1_;
};

// Fills the opener table's cheque-detail entry with this window.
void cekDetayAcicisiniKaydet(core::OpenerTable& tablo);

} // namespace finance
