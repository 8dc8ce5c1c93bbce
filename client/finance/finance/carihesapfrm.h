// Tcarihesapfrm, "Cari Hesap": the statement of one account over a date range with the running
// balance, the totals and the first and last dates, the spreadsheet export and new cash and
// bank transactions for the account. Made once at start-up and shown modally for each account.
#pragma once

#include "finance/account_statement.h"
#include "finance/statement_prints.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

namespace core { class OpenerTable; }
namespace grid { class GridModel; class GridView; }

namespace finance {

class Tcarihesapfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tcarihesapfrm(QWidget* parent = nullptr);

    // Asks the range (both today); a confirmed range computes and shows the window modally.
    void hesapAc(qint64 chId);
    // Computes the statement of the window's account and range and shows it.
    void ekstreHesapla();
    // A new transaction of `kod` for the account with amount 0 and today; a saved one recomputes.
    void yeniIslemAc(const QString& kod);
    void excelClick();
    // The statement in one of its printed layouts, in the preview.
    void ekstreOnizle(EkstreBaskisi tur);
    // The entries' prints: the statement of `chId` over the range computed without showing the
    // window and sent straight to the printer in the layout `tur`.
    void ekstreYazdir(qint64 chId, const QDate& ilk, const QDate& son, EkstreBaskisi tur);

    AccountStatement& ekstre() { return ekstre_; }
    grid::GridModel* model() const { return model_; }

    QLabel *kartkodu = nullptr, *kartismi = nullptr;
    QLabel *t1 = nullptr, *t2 = nullptr, *t3 = nullptr, *t4 = nullptr;
    QLabel *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr;
    grid::GridView* DBGrid1 = nullptr;
    QToolButton *nakitButon = nullptr, *bankaButon = nullptr, *cekButon = nullptr;
    QPushButton *kapatButon = nullptr, *excelButon = nullptr;

private:
    QToolButton* islemButonu(const QString& baslik, const QList<QPair<QString, QString>>& kalemler);
    void etiketleriDoldur();
    // The layout's pages of the computed statement; false (the error shown) when the invoice
    // lines of the item-detailed layout cannot be read.
    bool baskiHazirla(EkstreBaskisi tur, core::ListeBaskisi& b);

    AccountStatement ekstre_;
    grid::GridModel* model_ = nullptr;
};

// The kept window (made on first use when start-up has not made it) and its opener entry.
Tcarihesapfrm& carihesapfrm();
void cariHesapAcicisiniKaydet(core::OpenerTable& tablo);

} // namespace finance
