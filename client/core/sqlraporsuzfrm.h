// Tsqlraporsuzfrm "Rapor Süzgeci": the value list of the column value filter, one instance for the
// program. One column "Stok İsim" over an in-memory table ISIM, the search box MaskEdit1 above it.
#pragma once

#include "yerel_dialog.h"

#include "db/dataset.h"
#include "grid/grid_model.h"

class QLineEdit;

namespace grid { class GridView; }

namespace core {

class Tsqlraporsuzfrm : public YerelDialog {
    Q_OBJECT
public:
    explicit Tsqlraporsuzfrm(QWidget* parent = nullptr);
    // Shows the values; true when accepted, with the search box's text (a listed value, or
    // whatever the user typed) in `secilen`.
    bool degerSor(const QStringList& degerler, QString* secilen);

    QLineEdit* MaskEdit1;
    grid::GridView* DBGrid1;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;
    bool eventFilter(QObject* hedef, QEvent* olay) override;

private:
    void aramaDegisti(const QString& metin);
    void satiriKutuyaAl();

    db::Dataset tablo_{QStringList{QStringLiteral("ISIM")}};
    grid::GridModel model_;
};

} // namespace core
