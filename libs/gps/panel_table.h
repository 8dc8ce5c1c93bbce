// A panel's in-memory table shown in the platform grid: the rows a panel fills, the grid over
// them, and finding a row by a key field to make it current.
#pragma once

#include "db/dataset.h"
#include "grid/column_def.h"

#include <QList>
#include <QStringList>

class QWidget;

namespace grid {
class GridModel;
class GridView;
}

namespace gps {

class PanelTablosu {
public:
    PanelTablosu(QWidget* ebeveyn, const QStringList& alanlar, const QList<grid::ColumnDef>& sutunlar);
    ~PanelTablosu();

    db::Dataset veri;
    grid::GridView* gorunum;

    // Empties the rows, keeping the fields; the grid shows nothing until yenile.
    void bosalt();
    // Shows the rows as they stand now (after filling).
    void yenile();
    // The source row whose field holds the value, or -1.
    int satirBul(const QString& alan, const QVariant& deger) const;
    // Makes the row whose field holds the value current; false when there is none.
    bool satiraGit(const QString& alan, const QVariant& deger);
    // Source row of the grid's current row, -1 when none.
    int seciliSatir() const;
    // One cell changed in place.
    void degerKoy(int satir, const QString& alan, const QVariant& deger);

private:
    grid::GridModel* model_;
};

// Column helper: field, caption, width, decimals (-1: the value as it is), shown or not.
grid::ColumnDef sutun(const char* alan, const char* baslik, int genislik, int ondalik = -1, bool gorunur = true);

} // namespace gps
