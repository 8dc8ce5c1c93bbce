// The firm columns the three windows share; the hidden fields (ID, DBUSER, DBPASS) have none.
#include "firmafrm.h"

#include "firma_tablosu.h"
#include "sarili_hucre.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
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

// The columns of long texts (a firm's name, a SQLite folder, a database, an outcome): they
// narrow first when the screen is too narrow for every column, down to this width.
const QStringList kUzunMetinler{QStringLiteral("FIRMAISIM"), QStringLiteral("DBSERVER"), QStringLiteral("DBNAME"),
                                QStringLiteral("ACIKLAMA")};
constexpr int kSarilanEnDar = 90;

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
    // A text wider than its column goes on in the next line of a higher row: nothing is cut.
    DBGrid1->setItemDelegate(new SariliHucre(DBGrid1));
    DBGrid1->setWordWrap(true);
    DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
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

// The firm table goes before the grid: rows measured while the window hides must not read it.
Tfirmafrm::~Tfirmafrm() { model->setDataset(nullptr); }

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
    sutunlariYerlestir();
    DBGrid1->setCurrentSourceRow(row >= 0 ? row : 0);
}

// Every text whole without scrolling: each column as wide as its longest text and its caption,
// never narrower than its own width, and the window as wide as its columns. Where the screen is
// narrower, the columns first give up the room their texts leave, then the long-text columns
// give up width in step and their texts go on in more lines.
void Tfirmafrm::sutunlariYerlestir()
{
    const QHeaderView* header = DBGrid1->horizontalHeader();
    const int margin = 2 * SariliHucre::kenar(DBGrid1) + 1;
    const int count = header->count();
    QList<int> natural(count, 0), content(count, 0), least(count, 0);
    for (int column = 0; column < count; ++column) {
        if (header->isSectionHidden(column))
            continue;
        const int def = model->defColumnOf(column);
        int width = header->sectionSizeHint(column);
        for (int r = 0; r < model->rowCount(); ++r)
            width = qMax(width, SariliHucre::metinEni(DBGrid1->font(), model->index(r, column).data().toString()) + margin);
        content[column] = width;
        natural[column] = qMax(width, def >= 0 ? model->columns().at(def).width : DBGrid1->columnWidth(column));
        const bool wraps = def >= 0 && kUzunMetinler.contains(model->columns().at(def).field);
        least[column] = wraps ? qMin(width, qMax(header->sectionSizeHint(column), kSarilanEnDar)) : width;
    }
    // The room beside the columns: the layout's margins, the grid's frame and its scroll bar.
    const QMargins m = layout_->contentsMargins();
    const int chrome = m.left() + m.right() + 2 * DBGrid1->frameWidth()
                       + DBGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, DBGrid1) + 2;
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    int total = 0;
    for (int w : natural)
        total += w;
    const int room = (shown ? shown->availableGeometry().width() : total + chrome) - chrome;
    QList<int> widths = natural;
    int excess = total - room;
    excess -= daralt(widths, content, excess);
    daralt(widths, least, excess);
    int used = 0;
    for (int column = 0; column < count; ++column)
        if (!header->isSectionHidden(column)) {
            DBGrid1->setColumnWidth(column, widths[column]);
            used += widths[column];
        }
    if (used + chrome > width())
        resize(qMin(used + chrome, room + chrome), height());
}

// Takes up to `excess` pixels off `widths`, each column in step with what it has above its
// `floor`; answers what was taken.
int Tfirmafrm::daralt(QList<int>& widths, const QList<int>& floor, int excess)
{
    int give = 0;
    for (int c = 0; c < widths.size(); ++c)
        give += qMax(0, widths[c] - floor[c]);
    if (excess <= 0 || give <= 0)
        return 0;
    const int take = qMin(excess, give);
    int taken = 0;
    for (int c = 0; c < widths.size(); ++c) {
        const int part = int(qint64(take) * qMax(0, widths[c] - floor[c]) / give);
        widths[c] -= part;
        taken += part;
    }
    return taken;
}

int Tfirmafrm::seciliSatir() const { return DBGrid1->currentSourceRow(); }

QString Tfirmafrm::kesikMetin(const QPoint& at) const
{
    const QModelIndex index = DBGrid1->indexAt(at);
    if (!index.isValid())
        return {};
    const QString text = index.data().toString();
    const QRect cell = DBGrid1->visualRect(index);
    const int width = cell.width() - 2 * SariliHucre::kenar(DBGrid1);
    const bool cut = width <= 0 || SariliHucre::sariliYukseklik(DBGrid1->font(), text, width) > cell.height();
    return cut && !text.isEmpty() ? text : QString();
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
