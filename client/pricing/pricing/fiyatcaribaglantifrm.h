// Tfiyatcaribaglantifrm "Fiyat Listesi Cari Bağlantıları [name]": the accounts whose sales price
// list is the open list, with a new link (moving an account from another list after a
// question) and the removal of a link. Writes only chtanim.FIYATLISTEID, and only with the
// change right of price lists.
#pragma once

#include "yerel_dialog.h"

class QMenu;
class QPushButton;
class QTableWidget;

namespace pricing {

class Tfiyatcaribaglantifrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Tfiyatcaribaglantifrm(QWidget* parent = nullptr);

    // Shows the links of the list modally; a missing list gives "Fiyat listesi bulunamadı!".
    void baglantilariAc(qint64 listeId);

    // The commands of the menu and the buttons, for the window and for tests.
    void yeniBaglanti();  // "Yeni Cari Hesap Bağlantısı"
    void baglantiSil();   // "Cari Bağlantısını Sil"
    void yenile(qint64 odakCari = 0);

    qint64 listeId() const { return listeId_; }
    QTableWidget* grid = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* duzelt_kaydet = nullptr;
    QPushButton* kapat = nullptr;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    qint64 seciliCari() const;

    qint64 listeId_ = 0;
    QMenu* menu_ = nullptr;
};

// The program's one dialog, made at start-up (or on first use).
Tfiyatcaribaglantifrm& fiyatcaribaglantifrm();
void fiyatcaribaglantifrmOlustur();

} // namespace pricing
