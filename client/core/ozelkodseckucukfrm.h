// Tozelkodseckucukfrm "Özel Kod Seç": the small picker of one special-code list (kinds 1-9: stock
// codes 1-3, account codes 1-5, the invoice code), made once at start and shown for every choice.
// The chosen or typed text is left in MaskEdit1.
#pragma once

#include "yerel_dialog.h"

#include "grid/grid_model.h"

#include <memory>

class QLabel;
class QLineEdit;

namespace grid { class GridView; }

namespace core {

class Query;

class Tozelkodseckucukfrm : public YerelDialog {
    Q_OBJECT
public:
    explicit Tozelkodseckucukfrm(QWidget* parent = nullptr);
    ~Tozelkodseckucukfrm() override;

    // Reads the lists afresh and shows the one of `tur`; true when the user chose or confirmed a
    // text (MaskEdit1 holds it), false after Esc or the close box. A failing read throws DbError.
    bool ozelKodSec(int tur);

    // The caption column of a kind in stokozelkodaciklama ("OZELKOD1" ... "FTOZELKOD"); empty
    // outside 1-9.
    static QString baslikAlani(int tur);

    QLabel* Label1 = nullptr; // "Kriter" and the list's caption
    grid::GridView* DBGrid1 = nullptr;
    QLineEdit* MaskEdit1 = nullptr;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    void satiriAl();
    void sec();

    std::unique_ptr<Query> sorgu_;
    grid::GridModel model_;
};

} // namespace core
