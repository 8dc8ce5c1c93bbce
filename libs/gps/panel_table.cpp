// The panel table: a dataset of the panel's own rows under a grid model and view that the
// panel owns; rows change in place so the grid keeps its current row.
#include "panel_table.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QHeaderView>

namespace gps {

PanelTablosu::PanelTablosu(QWidget* ebeveyn, const QStringList& alanlar, const QList<grid::ColumnDef>& sutunlar)
    : veri(alanlar)
    , gorunum(new grid::GridView(ebeveyn))
    , model_(new grid::GridModel(gorunum))
{
    model_->setColumns(sutunlar);
    model_->setDataset(&veri);
    gorunum->setGridModel(model_);
    gorunum->setSelectionBehavior(QAbstractItemView::SelectRows);
    gorunum->setSelectionMode(QAbstractItemView::SingleSelection);
    gorunum->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gorunum->verticalHeader()->hide();
    gorunum->verticalHeader()->setDefaultSectionSize(18);
}

PanelTablosu::~PanelTablosu()
{
    // The view (a child of the panel) may outlive this table by a moment; it must not read
    // the dataset that goes with it.
    model_->setDataset(nullptr);
}

void PanelTablosu::bosalt()
{
    model_->setDataset(nullptr);
    veri.clear();
}

void PanelTablosu::yenile()
{
    model_->setDataset(&veri);
}

int PanelTablosu::satirBul(const QString& alan, const QVariant& deger) const
{
    const int sutunNo = veri.fieldIndex(alan);
    const auto& satirlar = veri.allRows();
    for (int i = 0; sutunNo >= 0 && i < satirlar.size(); ++i)
        if (satirlar[i].value(sutunNo) == deger)
            return i;
    return -1;
}

bool PanelTablosu::satiraGit(const QString& alan, const QVariant& deger)
{
    const int satir = satirBul(alan, deger);
    return satir >= 0 && gorunum->setCurrentSourceRow(satir);
}

int PanelTablosu::seciliSatir() const
{
    return gorunum->currentSourceRow();
}

void PanelTablosu::degerKoy(int satir, const QString& alan, const QVariant& deger)
{
    if (!veri.moveTo(satir))
        return;
    veri.setValue(alan, deger);
    model_->sourceRowChanged(satir);
}

grid::ColumnDef sutun(const char* alan, const char* baslik, int genislik, int ondalik, bool gorunur)
{
    grid::ColumnDef c;
    c.field = QLatin1String(alan);
    c.caption = QString::fromUtf8(baslik);
    c.width = genislik;
    c.decimals = ondalik;
    c.thousands = ondalik >= 0;
    c.visible = gorunur;
    return c;
}

} // namespace gps
