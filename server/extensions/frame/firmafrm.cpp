// The firm columns the three windows share; the hidden fields (ID, DBUSER, DBPASS) have none.
#include "firmafrm.h"

#include "firma_tablosu.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace srvframe {
namespace {

grid::ColumnDef column(const char* field, const char* caption, int width)
{
    grid::ColumnDef c;
    c.field = QLatin1String(field);
    c.caption = QString::fromUtf8(caption);
    c.width = width;
    return c;
}

// The widest the server and database columns grow to show a long address or name.
constexpr int kVeritabaniEnGenis = 480;

} // namespace

Tfirmafrm::Tfirmafrm(const QString& caption, const QStringList& extraFields, const QList<grid::ColumnDef>& extraColumns,
                     QWidget* owner)
    : QDialog(owner), firmalar(firmaTablosu(extraFields))
{
    setObjectName(QStringLiteral("mainfrm"));
    setWindowTitle(caption);
    layout_ = new QVBoxLayout(this);
    auto* heading = new QLabel(caption, this);
    QFont f(QStringLiteral("Arial"), 12);
    f.setBold(true);
    heading->setFont(f);
    layout_->addWidget(heading);
    model = new grid::GridModel(this);
    model->setColumns(QList<grid::ColumnDef>{column("FIRMAID", "ID", 40), column("FIRMAISIM", "Firma", 180),
                                             column("CALISMAYILI", "Yıl", 50), column("DBSERVER", "Sunucu", 120),
                                             column("DBNAME", "Veritabanı", 120)}
                      + extraColumns);
    model->setDataset(&firmalar);
    DBGrid1 = new grid::GridView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGridModel(model);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setSortingEnabled(false);
    layout_->addWidget(DBGrid1, 1);
    PopupMenu1 = new QMenu(this);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!PopupMenu1->isEmpty())
            PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(at));
    });
    buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Kapat = addButton(QStringLiteral("Kapat"), "Kapat");
    connect(Kapat, &QPushButton::clicked, this, &QDialog::close);
    layout_->addLayout(buttons);
    resize(740, 400);
}

QPushButton* Tfirmafrm::addButton(const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    buttons->insertWidget(buttons->count() - (Kapat ? 1 : 0), button);
    return button;
}

void Tfirmafrm::tabloyuGoster()
{
    const int row = seciliSatir();
    const QList<int> ticked = model->tickedSourceRows();
    model->setDataset(&firmalar);
    for (int r : ticked)
        model->setTicked(r, true);
    // A server address and a database name (a folder and a file on SQLite) are read whole: each
    // column widens to its longest text, never narrower than its own width.
    for (const char* field : {"DBSERVER", "DBNAME"}) {
        const int column = model->modelColumnOf(model->defColumnOfField(QLatin1String(field)));
        const int width = DBGrid1->columnWidth(column);
        DBGrid1->fitColumn(column, kVeritabaniEnGenis);
        if (DBGrid1->columnWidth(column) < width)
            DBGrid1->setColumnWidth(column, width);
    }
    DBGrid1->setCurrentSourceRow(row >= 0 ? row : 0);
}

int Tfirmafrm::seciliSatir() const { return DBGrid1->currentSourceRow(); }

} // namespace srvframe
