// Tkartgruplarifrm "Bağlı Gruplar": the account groups that hold one account, with the popup
// items "Gruba Ekle" and "Gruptan Çıkar" over CardMemberships; both need the right to change
// groups (GRUPTANIM). Modal; "Kapat [Esc]" or Esc closes it. The group picker is reached
// through `grupSecici`, which holds the real one (active account groups).
#pragma once

#include "yerel_dialog.h"

#include "db/dataset.h"

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
namespace grid { class GridModel; class GridView; }

namespace accounts {

class Tkartgruplarifrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Tkartgruplarifrm(QWidget* parent = nullptr);

    // Reads the account and its groups (hazirla), then shows the window modally.
    void gruplariGoster(int tur, qint64 kartId);
    void hazirla(int tur, qint64 kartId);
    void grubaEkle();
    void gruptanCikar();

    const db::Dataset& gruplar() const { return gruplar_; }

    std::function<qint64()> grupSecici;

    QLabel *kartLabel = nullptr, *bosLabel = nullptr;
    grid::GridView* grid = nullptr;
    QMenu* popup = nullptr;
    QAction *ekleAction = nullptr, *cikarAction = nullptr;
    QPushButton* kapatButon = nullptr;

private:
    void listele(qint64 guncelGrup);

    qint64 kartId_ = 0;
    db::Dataset gruplar_;
    grid::GridModel* model_ = nullptr;
};

} // namespace accounts
