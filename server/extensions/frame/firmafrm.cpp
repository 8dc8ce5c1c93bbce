// The firm columns the three windows share; the hidden fields (ID, DBUSER, DBPASS) have none.
#include "firmafrm.h"

#include "firma_tablosu.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolTip>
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
    // A folder's start and its last names tell firms apart: a text too wide loses its middle.
    DBGrid1->setTextElideMode(Qt::ElideMiddle);
    DBGrid1->viewport()->installEventFilter(this);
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
    // A caption is read whole whatever the desktop's font: no column narrower than its header
    // needs ("DB Var/Yok" was cut at its fixed width).
    const QHeaderView* header = DBGrid1->horizontalHeader();
    for (int column = 0; column < header->count(); ++column)
        if (!header->isSectionHidden(column) && DBGrid1->columnWidth(column) < header->sectionSizeHint(column))
            DBGrid1->setColumnWidth(column, header->sectionSizeHint(column));
    DBGrid1->setCurrentSourceRow(row >= 0 ? row : 0);
}

int Tfirmafrm::seciliSatir() const { return DBGrid1->currentSourceRow(); }

QString Tfirmafrm::kesikMetin(const QPoint& at) const
{
    const QModelIndex index = DBGrid1->indexAt(at);
    const QString text = index.data().toString();
    // An item view keeps this margin on each side of a cell's text.
    const int margin = 2 * (DBGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, DBGrid1) + 1);
    const bool cut = index.isValid() && DBGrid1->fontMetrics().horizontalAdvance(text) > DBGrid1->columnWidth(index.column()) - margin;
    return cut ? text : QString();
}

bool Tfirmafrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1->viewport() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = kesikMetin(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, DBGrid1->viewport(), DBGrid1->visualRect(DBGrid1->indexAt(help->pos())));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace srvframe
