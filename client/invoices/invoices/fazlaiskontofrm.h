// Tfazlaiskontofrm "Daha Fazla İskonto": stacks any number of discount rates into the line's third
// discount. One row per rate in the editable table `rx` (field DEGER); after every post or delete
// `res` shows 100 - 100 x the product of (1 - rate / 100). "Tamam" (or Enter outside an edit)
// answers that result, `butonkapat` (or Esc outside an edit) the third discount it was given.
#pragma once

#include "db/dataset.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
namespace grid { class GridModel; class GridView; }

namespace invoices {

class Tfazlaiskontofrm : public QDialog {
    Q_OBJECT
public:
    explicit Tfazlaiskontofrm(QWidget* parent = nullptr);

    // Discounts 1 and 2 shown, the table started with one row of discount 3.
    void hazirla(double isk3, double isk2, double isk1);
    // A typed rate into row `satir` (a new row at the end when `satir` is the row count); a text
    // that is not a number is refused with the message and changes nothing.
    bool degerYaz(int satir, const QString& metin);
    void satirSil(int satir);
    double sonuc() const { return sonuc_; }
    // Modal; the result of "Tamam" rounded to 2, else the given discount 3.
    double calistir();

    const db::Dataset& rx() const { return rx_; }
    grid::GridView* grid = nullptr;
    QLabel *Label3 = nullptr, *Label5 = nullptr;
    QLineEdit* res = nullptr;
    QPushButton *butonkaydet = nullptr, *butonkapat = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hesapla();
    db::Dataset rx_;
    grid::GridModel* model_ = nullptr;
    double verilen_ = 0, sonuc_ = 0;
};

// The third discount of a line after the window: the stacked result, or `isk3` when left.
double fazlaiskonto_hesapla(double isk3, double isk2, double isk1, QWidget* sahip);

} // namespace invoices
