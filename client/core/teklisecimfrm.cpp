// Single choice: Enter, a double click or "Tamam" confirms; Esc or "Vazgeç" cancels.
#include "teklisecimfrm.h"

#include "yerel_dialog_sonuclari.h"

#include "ui/scripted_form.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>

namespace core {
namespace {
constexpr int kGenislik = 320;
} // namespace

Tteklisecimfrm::Tteklisecimfrm(QWidget* parent) : YerelDialog("Tteklisecimfrm", QStringLiteral("Seçim"), false, parent)
{
    DBGrid1 = new QTableWidget(0, 2, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("A")});
    // The ID column is hidden and is not read back; the answer comes from the current row.
    DBGrid1->setColumnHidden(0, true);
    DBGrid1->horizontalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->verticalHeader()->hide();
    // This row height is repeated as the 19 in secimSor's window height, so change both together.
    DBGrid1->verticalHeader()->setDefaultSectionSize(19);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tamamButon = new QPushButton(QStringLiteral("Tamam"), this);
    tamamButon->setObjectName(QStringLiteral("tamamButon"));
    vazgecButon = new QPushButton(QStringLiteral("Vazgeç"), this);
    vazgecButon->setObjectName(QStringLiteral("vazgecButon"));
    ui::setButtonResult(tamamButon, kTamam);
    ui::setButtonResult(vazgecButon, kIptal);
    connect(tamamButon, &QPushButton::clicked, this, [this] { done(kTamam); });
    connect(vazgecButon, &QPushButton::clicked, this, [this] { done(kIptal); });
    // A double click goes through the button, so it confirms by the same path as Enter and
    // "Tamam".
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, tamamButon, &QPushButton::click);
}

// The table is refilled on every call, so one dialog object can serve different lists. Row numbers
// equal list positions, which lets the current row be returned as the answer.
int Tteklisecimfrm::secimSor(const QStringList& metinler, int secili)
{
    DBGrid1->clearContents();
    DBGrid1->setRowCount(int(metinler.size()));
    for (int i = 0; i < metinler.size(); ++i) {
        DBGrid1->setItem(i, 0, new QTableWidgetItem(QString::number(i)));
        DBGrid1->setItem(i, 1, new QTableWidgetItem(metinler.at(i)));
    }
    // A `secili` outside the list falls back to the first row: with three texts, both -1 and 5
    // select row 0. An empty list gets no current cell.
    if (!metinler.isEmpty())
        DBGrid1->setCurrentCell(secili >= 0 && secili < metinler.size() ? secili : 0, 1);
    // Five texts give 5 x 19 + 80 = 175: the table is 129 high from y 6, and the buttons stand at
    // y 141.
    const int h = int(metinler.size()) * 19 + 80;
    setFixedSize(kGenislik, h);
    DBGrid1->setGeometry(6, 6, kGenislik - 12, h - 46);
    tamamButon->setGeometry(kGenislik - 184, h - 34, 84, 26);
    vazgecButon->setGeometry(kGenislik - 92, h - 34, 84, 26);
    ekranOrtala(this, true, true);
    odakla(DBGrid1, false);
    const int sonuc = calistir(yerel::teklisecim, metinler.join(u'\n'), metinler);
    // The row test covers "Tamam" on an empty list, which answers -1 like a cancel.
    return sonuc == kTamam && DBGrid1->currentRow() >= 0 ? DBGrid1->currentRow() : -1;
}

// Both keys are taken wherever the focus is; the rest return false, so the arrows can still move
// through the list.
bool Tteklisecimfrm::onizlemeTus(QWidget*, QKeyEvent* olay)
{
    if (enterMi(olay))
        tamamButon->click();
    else if (olay->key() == Qt::Key_Escape)
        vazgecButon->click();
    else
        return false;
    return true;
}

} // namespace core
