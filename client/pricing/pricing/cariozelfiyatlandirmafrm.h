// Tcariozelfiyatlandirmafrm "Cari Özel Fiyatlandırma Tablosu": both special prices of one stock
// card for every account, edited one account at a time in the entry row and stored at once by
// Enter on the sale price. Made once at start-up and shown modally; the entry row keeps its
// account and values from one opening to the next unless a store cleared them; a code typed
// over the chosen account's forgets the account.
#pragma once

#include "yerel_dialog.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace pricing {

class Tcariozelfiyatlandirmafrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Tcariozelfiyatlandirmafrm(QWidget* parent = nullptr);

    // Shows the special prices of the stock card modally; returns when the view is closed.
    void stokIcinAc(qint64 stokId);

    // The commands of the keys and the menu, for the window and for tests.
    void cariSec();        // F2 in the code box
    void girisiSakla();    // Enter on the sale price
    void duzeltmeyeTasi(); // "Düzeltme Alanlarına Taşı", double click
    void sil();            // "Sil"
    bool yenile();

    qint64 stokId() const { return stokId_; }
    qint64 cariId() const { return cariId_; }

    QLabel* baslik = nullptr;
    QLineEdit* carikod = nullptr;
    QLineEdit* cariunvan = nullptr;
    QLineEdit* alisfiyat = nullptr;
    QLineEdit* satisfiyat = nullptr;
    QTableWidget* grid = nullptr;
    QMenu* popup = nullptr;
    QPushButton* kapat = nullptr;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;
    bool eventFilter(QObject* hedef, QEvent* olay) override;

private:
    void cariyiYukle(qint64 chId);
    qint64 satirCarisi() const;

    qint64 stokId_ = 0;
    qint64 cariId_ = 0;
    QPointer<QWidget> ipucu_;
};

// The program's one view, made at start-up (or on first use).
Tcariozelfiyatlandirmafrm& cariozelfiyatlandirmafrm();
void cariozelfiyatlandirmafrmOlustur();

} // namespace pricing
