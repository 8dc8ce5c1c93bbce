// Tsqlraporsuzfrm: "Rapor Süzgeci", the value list of a column's value filter: an edit over a
// list of the column's values. Typing moves the list to the first value that begins with the
// text (Turkish case rules); Enter or a double click accepts the edit's text, Esc cancels.
#pragma once

#include "db/dataset.h"

#include <QDialog>

class QLineEdit;
namespace grid { class GridModel; class GridView; }

namespace rpr {

class Tsqlraporsuzfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tsqlraporsuzfrm(const QStringList& degerler);

    QLineEdit* MaskEdit1 = nullptr;
    grid::GridView* DBGrid2 = nullptr;
    const db::Dataset& r() const { return r_; }

protected:
    void showEvent(QShowEvent* olay) override;   // FormShow
    void keyPressEvent(QKeyEvent* olay) override; // FormKeyDown
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private slots:
    void MaskEdit1Change(const QString& metin);
    void DBGrid2CellClick();
    void DBGrid2DblClick();

private:
    void satirAdimi(int adim);
    QString secili() const;

    db::Dataset r_{QStringList{QStringLiteral("ISIM")}};
    grid::GridModel* model_ = nullptr;
};

// The value list over the values; true with the edit's text when the user accepted.
bool suzgecSor(const QStringList& degerler, QString* metin);

} // namespace rpr
