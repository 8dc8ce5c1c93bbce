// The access-rule list Terisimyetkifrm ("Erişim Yetkileri"): the service's rule list
// ("YETKILISTESIVER") as a table in memory, shown in the platform grid, changed through the rule
// dialog and sent back whole with "YETKILISTESIYAZ". A new window per opening.
#pragma once

#include "db/dataset.h"

#include <QWidget>

#include <optional>

class QMenu;
class QPushButton;
namespace grid {
class GridModel;
class GridView;
}

namespace manager {

class Terisimyetkikuralfrm;

class Terisimyetkifrm : public QWidget {
    Q_OBJECT
public:
    explicit Terisimyetkifrm(QWidget* parent = nullptr);

    // Shows and loads the window; a failed load shows its message, frees the window and answers false.
    bool listeAc();
    // Fills row `row` (appended when -1) from an accepted dialog.
    void satirYaz(int row, const Terisimyetkikuralfrm& dialog);
    // The command "YETKILISTESIYAZ$" with the rules of the table, numbered 1 to n.
    QString yetkiListesiMetni() const;

    db::Dataset table;
    grid::GridView* DBGrid1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* mi_duzelt = nullptr;
    QAction* mi_ayrac = nullptr;
    QAction* mi_sil = nullptr;
    QPushButton* btn_kaydet = nullptr;
    QPushButton* btn_kapat = nullptr;

public slots:
    void kuralEkleClick();
    void kuralDuzeltClick();
    void kuralSilClick();
    void kaydetClick();
    void siraNoYaz();
    void menuHazirla();

private:
    void showTable(int currentRow);

    grid::GridModel* model_ = nullptr;
    std::optional<QString> asRead_; // the rule list as the service last answered it
};

} // namespace manager
