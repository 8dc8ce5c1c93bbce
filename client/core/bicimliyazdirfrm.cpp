// The column placement of the formatted print follows the grid left to right with a running
// offset; the questions go through the client's own dialogs, the preview through the seam.
#include "bicimliyazdirfrm.h"

#include "formlar.h"
#include "grid_sheet.h"
#include "mesajfrm.h"
#include "onayfrm.h"
#include "sayfa_baskisi.h"

#include "grid/column_values.h"
#include "ui/can_show_windows.h"
#include "ui/dialog_seam.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableView>

namespace core {

// Copies what a grid shows into rapor_ and hands it to a preview. gridYazdir starts a fresh
// report, has the columns placed, then reads the rows, which relies on the column indexes the
// placing recorded. The single form instance keeps the report until the next call, while a preview
// works on its own copy. A refusal at the 19th column stops the run; a column too wide for the
// page just ends the placing.
bool Tbicimliyazdirfrm::sutunlariYerlestir(QTableView* grid)
{
    QAbstractItemModel* model = grid->model();
    int sol = 0;
    for (const int c : dbu::visibleColumns(grid)) {
        if (rapor_.sutunlar.size() == BicimliRapor::kEnFazlaSutun) {
            return onayfrm().onayIste(QStringLiteral("Tabloda 18 sütundan fazla var, biçim yazdırmada fazla olanlar "
                                                     "gösterilmeyecek. Devam edilsin mi?"));
        }
        const int genislik = grid->columnWidth(c);
        // Portrait has 718 units: at offset 600 a column of 112 still fits (717), one of 113 does
        // not. Placing ends there, so narrower columns further right are left out too.
        if (genislik + sol + 5 >= rapor_.detayGenisligi()) {
            mesajfrm().basarisizGoster(QStringLiteral("Rapor kağıt düzeninin dışına taşıyor, taşan alanlar gösterilmeyecek"));
            break;
        }
        const int hiza = int(grid::shownAlignment(*model, c));
        // The box is 3 narrower than the column and starts 2 in, which keeps neighbouring texts
        // apart.
        rapor_.sutunlar.append({model->headerData(c, Qt::Horizontal).toString(), sol + 2, genislik - 3, hiza});
        rapor_.sutunIndeksleri.append(c);
        sol += genislik;
    }
    return true;
}

void Tbicimliyazdirfrm::satirlariOku(QTableView* grid)
{
    QAbstractItemModel* model = grid->model();
    // A model that loads its rows in portions reports just the loaded ones in rowCount(), so the
    // rest is fetched first.
    while (model->canFetchMore({}))
        model->fetchMore({});
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList metinler;
        for (const int c : rapor_.sutunIndeksleri)
            metinler << model->index(r, c).data(Qt::DisplayRole).toString();
        rapor_.satirlar.append(metinler);
    }
}

bool Tbicimliyazdirfrm::gridYazdir(QTableView* grid, bool dikey, const QString& baslik)
{
    // The form is reused, and the placing appends; without the reset the previous grid's columns
    // and rows would stay in.
    rapor_ = BicimliRapor();
    rapor_.dikey = dikey;
    rapor_.baslik = baslik;
    rapor_.duzenlenme = QDateTime::currentDateTime();
    if (!grid || !grid->model() || !sutunlariYerlestir(grid)) {
        rapor_.sutunlar.clear();
        return false;
    }
    satirlariOku(grid);
    onizlemeGoster();
    return true;
}

std::unique_ptr<QPrintPreviewDialog> Tbicimliyazdirfrm::onizleme(QWidget* sahip) const
{
    auto pencere = std::make_unique<QPrintPreviewDialog>(sahip);
    pencere->setWindowTitle(rapor_.baslik.isEmpty() ? QStringLiteral("Baskı Önizleme") : rapor_.baslik);
    pencere->printer()->setPageOrientation(rapor_.dikey ? QPageLayout::Portrait : QPageLayout::Landscape);
    // Captured by value, because the preview may ask for painting repeatedly, and a later
    // gridYazdir replaces rapor_.
    const BicimliRapor rapor = rapor_;
    QObject::connect(pencere.get(), &QPrintPreviewDialog::paintRequested, pencere.get(),
                     [rapor](QPrinter* printer) { rapor.yazdir(*printer); });
    yazdirDugmesiniBagla(*pencere, pencere->windowTitle(), ozet(), [rapor](QPrinter& printer) { rapor.yazdir(printer); });
    return pencere;
}

QString Tbicimliyazdirfrm::ozet() const
{
    return QStringLiteral("%1 sütun, %2 kayıt").arg(rapor_.sutunlar.size()).arg(rapor_.satirlar.size());
}

void Tbicimliyazdirfrm::onizlemeGoster() const
{
    const ui::ShownDialog gosterilen{QStringLiteral("onizleme"), rapor_.baslik, ozet(), {}};
    // The seam is told first, even where no window can be shown; when it answers true, no preview
    // opens.
    if (ui::DialogSeam::instance().note(gosterilen) || !ui::canShowWindows())
        return;
    // The temporary pointer lives until exec() returns, so the dialog is destroyed once the user
    // closes it.
    onizleme(QApplication::activeWindow())->exec();
}

Tbicimliyazdirfrm& bicimliyazdirfrm()
{
    static Tbicimliyazdirfrm form;
    return form;
}

} // namespace core
