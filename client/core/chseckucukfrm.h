// Tchseckucukfrm "Cari Kart Seç": the small account picker over main accounts with balances, made
// once at start. A typed code or title may pick at once (the quick path); otherwise the list
// filters while the user types, Ctrl+Left/Right change the criterion, and the grid's pop-up
// menu opens the account's statement or its detail window. A choice ends the window with the
// account's ID as the negative modal result.
#pragma once

#include "cari_listesi.h"
#include "yerel_dialog.h"

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace grid { class GridView; }

namespace core {

class Tchseckucukfrm : public YerelDialog {
    Q_OBJECT
public:
    explicit Tchseckucukfrm(QWidget* parent = nullptr);
    ~Tchseckucukfrm() override;

    // The chosen account's ID, or 0 when nothing was chosen. `tur`: kind group 1-6 (0: every
    // kind); `sol` not 0 places the window at `sol`, `ust`. A failing statement throws DbError.
    qint64 cariSec(int ust, int sol, int tur, const QString& metin, bool hizli);

    CariListesi& liste() { return liste_; }
    int kriter() const { return liste_.kriter(); }

    QLabel* kriterLabel = nullptr;
    QLineEdit* e1 = nullptr;
    QPushButton* oncekiButon = nullptr;
    QPushButton* sonrakiButon = nullptr;
    grid::GridView* DBGrid1 = nullptr;
    QMenu* PopupMenu1 = nullptr;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    void listeyiAc(int kriter);
    void kriterDegistir(int adim);
    void sec();
    qint64 seciliHesap() const; // 0 when the list shows no row
    void hareketAyrintisi();
    void kartDetayi();
    bool bosListeUyarisi();

    CariListesi liste_;
    int tur_ = 0;
};

} // namespace core
