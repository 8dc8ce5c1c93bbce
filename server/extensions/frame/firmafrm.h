// The base of the server extensions' windows Tmainfrm: caption and heading, the firm table in
// the platform grid (one row per firm, read-only), a button row ending in "Kapat". Every text is
// shown whole: the window widens to its columns, and a long text goes on in more lines.
#pragma once

#include "db/dataset.h"
#include "grid/column_def.h"

#include <QDialog>
#include <QList>

class QHBoxLayout;
class QMenu;
class QPushButton;
class QVBoxLayout;
namespace grid {
class GridModel;
class GridView;
}

namespace srvframe {

class Tfirmafrm : public QDialog {
    Q_OBJECT
public:
    // `extraFields` follow the firm fields in the table; `extraColumns` follow the shown columns.
    Tfirmafrm(const QString& caption, const QStringList& extraFields, const QList<grid::ColumnDef>& extraColumns,
              QWidget* owner);
    ~Tfirmafrm() override;

    // After the table changed: the grid shows it anew, the current row kept.
    void tabloyuGoster();
    // The table row the grid's current row shows (-1 when none).
    int seciliSatir() const;

    db::Dataset firmalar;
    grid::GridModel* model = nullptr;
    grid::GridView* DBGrid1 = nullptr;
    QHBoxLayout* buttons = nullptr; // the plug-in's buttons go before "Kapat"
    QPushButton* Kapat = nullptr;
    QMenu* PopupMenu1 = nullptr; // the grid's popup menu, shown when it holds items

    // The whole text of the cell under `at` (viewport coordinates) when its cell cannot show it
    // whole, else empty: the tool tip shown there.
    QString kesikMetin(const QPoint& at) const;

protected:
    QPushButton* addButton(const QString& caption, const char* name);
    void sutunlariYerlestir();
    static int daralt(QList<int>& widths, const QList<int>& floor, int excess);
    bool eventFilter(QObject* watched, QEvent* event) override;
    QVBoxLayout* layout_ = nullptr;
};

} // namespace srvframe
