// Single choice: sized from the widest item and the item count, centred on the screen; Enter
// or a double click takes the current row, Esc refuses.
#include "teklisecimfrm.h"

#include "pencere.h"
#include "ui/dialog_seam.h"

#include <QVBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

namespace scm {
namespace {

constexpr int kEnDar = 220;

} // namespace

Tteklisecimfrm::Tteklisecimfrm(QWidget* parent)
    : DegerDialog(QStringLiteral("Seçim"), parent)
{
    setObjectName(QStringLiteral("Tteklisecimfrm"));
    Label1->hide();
    DBGrid1 = new QTableWidget(0, 1, this);
    girisKontrolu(DBGrid1, false);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->horizontalHeader()->hide();
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(19);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    govde->addWidget(DBGrid1);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { tamam->click(); });
}

void Tteklisecimfrm::hazirla(const QStringList& ogeler, int secili)
{
    DBGrid1->setRowCount(int(ogeler.size()));
    int enGenis = 50;
    for (int i = 0; i < ogeler.size(); ++i) {
        auto* h = new QTableWidgetItem(ogeler.at(i).left(255));
        h->setData(Qt::UserRole, i);
        DBGrid1->setItem(i, 0, h);
        enGenis = std::max(enGenis, metin_genislik(ogeler.at(i)));
    }
    if (!ogeler.isEmpty())
        DBGrid1->setCurrentCell(secili >= 0 && secili < ogeler.size() ? secili : 0, 0);
    DBGrid1->setColumnWidth(0, enGenis + 50);
    // At least as wide as the title bar needs for "Seçim" beside its buttons (short items cut it to "S...").
    setFixedSize(std::max(enGenis + 88, kEnDar), int(ogeler.size()) * 19 + 80);
    ekranOrtala(this);
}

int Tteklisecimfrm::seciliIndeks() const
{
    return DBGrid1->rowCount() > 0 ? DBGrid1->currentRow() : -1;
}


void Tteklisecimfrm::cevapUygula(const ui::DialogAnswer& cevap)
{
    int satir = cevap.rows.isEmpty() ? (cevap.value.isValid() ? cevap.value.toInt() : -1) : cevap.rows.first();
    if (satir >= 0 && satir < DBGrid1->rowCount())
        DBGrid1->setCurrentCell(satir, 0);
}

} // namespace scm
