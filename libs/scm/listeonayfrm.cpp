// List confirmation: read-only whole-row grid of the lines; Enter presses "Evet", Esc "Hayır".
// Lines longer than 255 characters are cut in the grid, as the list column holds no more.
#include "listeonayfrm.h"

#include "scm/dialog_sonuclari.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace scm {

// Builds a modal question window whose widgets are created once here and filled later by hazirla,
// so hazirla has to run before the dialog is shown or the grid and labels stay empty. Either
// button ends the dialog through done(), with kKabul (-1) or kRed (1) as the modal result. Keys
// lead to the same two results, because onizlemeTus hands both buttons to enterEsc instead of
// closing the window on its own.
Tlisteonayfrm::Tlisteonayfrm(QWidget* parent)
    : ScmDialog(false, parent)
{
    setObjectName(QStringLiteral("Tlisteonayfrm"));
    setWindowTitle(QStringLiteral("Liste Onay"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto* lay = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setFixedWidth(486);
    Label1->setMinimumHeight(2 * fontMetrics().height());
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    RxDBGrid1 = new QTableWidget(0, 2, this);
    RxDBGrid1->setObjectName(QStringLiteral("RxDBGrid1"));
    RxDBGrid1->setHorizontalHeaderLabels({QStringLiteral("NO"), QStringLiteral("ACIKLAMA")});
    RxDBGrid1->setColumnWidth(0, 40);
    RxDBGrid1->setColumnWidth(1, 470);
    RxDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    RxDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxDBGrid1->verticalHeader()->hide();
    Kaydet = new QPushButton(QStringLiteral("Evet [ENTER]"), this);
    Kaydet->setObjectName(QStringLiteral("Kaydet"));
    Kapat = new QPushButton(QStringLiteral("Hayır [ESC]"), this);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    auto* butonlar = new QHBoxLayout;
    butonlar->addStretch();
    butonlar->addWidget(Kaydet);
    butonlar->addWidget(Kapat);
    lay->addWidget(Label1);
    lay->addWidget(Label2);
    lay->addWidget(RxDBGrid1);
    lay->addLayout(butonlar);
    resize(540, 420);
    connect(Kaydet, &QPushButton::clicked, this, [this] { done(kKabul); });
    connect(Kapat, &QPushButton::clicked, this, [this] { done(kRed); });
}

void Tlisteonayfrm::hazirla(const QString& mesaj, const QStringList& satirlar)
{
    // The rows must exist before the loop, since setItem on a row outside the table has no effect.
    // A second call with fewer lines also drops the surplus rows here.
    RxDBGrid1->setRowCount(int(satirlar.size()));
    for (int i = 0; i < satirlar.size(); ++i) {
        RxDBGrid1->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        // Only the shown text is shortened: a line of 300 characters keeps its first 255, and the
        // caller's list stays as it was.
        RxDBGrid1->setItem(i, 1, new QTableWidgetItem(satirlar.at(i).left(255)));
    }
    // An empty list has no first cell to select; its count label then reads "(0 Seçim)".
    if (!satirlar.isEmpty())
        RxDBGrid1->setCurrentCell(0, 0);
    Label2->setText(QStringLiteral("(%1 Seçim)").arg(satirlar.size()));
    Label1->setText(mesaj);
}

bool Tlisteonayfrm::onizlemeTus(QObject*, QKeyEvent* olay)
{
    return enterEsc(olay, Kaydet, Kapat);
}

} // namespace scm
