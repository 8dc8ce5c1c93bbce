// The one-card editor: the card's price columns as rows, written back on "Tamam [F5]".
#include "urunduzeltfrm.h"

#include "calisma_alani.h"
#include "kolon_duzeni.h"

#include "frame/kutuphane_sarmalayicilari.h"
#include "grid/column_values.h"
#include "grid/grid_view.h"
#include "grid/number_format.h"
#include "ui/dialog_seam.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fiyatyonetim {
namespace {
// Lets the user edit the price columns of the work area's current row in a two-column grid and
// writes the changed ones back. The constructor only builds the widgets; duzenle() refills them on
// each call, then takes the answer from the dialog seam or from exec(). Either way a confirmation
// passes through uygula(), which can refuse it. Grid row r, anahtarlar_[r] and, for the
// description, aciklamalar_[r] belong to the same column, so the three are filled together in one
// order.
QString u(const char* t) { return QString::fromUtf8(t); }
} // namespace

// The dialog keeps a reference to the work area, which therefore has to outlive it.
Turunduzeltfrm::Turunduzeltfrm(FiyatCalismaAlani& alan, QWidget* parent) : QDialog(parent), alan_(alan)
{
    setObjectName(QStringLiteral("Turunduzeltfrm"));
    setWindowTitle(u("Ürünü Ayrı Düzelt"));
    resize(565, 637);
    setMinimumWidth(565);
    auto* dikey = new QVBoxLayout(this);
    baslik = new QLabel(this);
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);
    dikey->addWidget(baslik);
    grid = new QTableWidget(0, 2, this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setHorizontalHeaderLabels({u("Liste İsim"), u("Değer")});
    grid->setColumnWidth(0, 427);
    grid->setColumnWidth(1, 95);
    grid->verticalHeader()->hide();
    // Sorting would move the grid rows away from their keys, and uygula() would write values into
    // the wrong columns.
    grid->setSortingEnabled(false);
    dikey->addWidget(grid, 1);
    auto* alt = new QHBoxLayout;
    alt->addWidget(new QLabel(u("Liste Açıklaması"), this));
    aciklama = new QLineEdit(this);
    aciklama->setReadOnly(true);
    alt->addWidget(aciklama, 1);
    dikey->addLayout(alt);
    auto* bar = new QHBoxLayout;
    tamamButon = new QPushButton(u("Tamam [F5]"), this);
    kapatButon = new QPushButton(u("Kapat [F4]"), this);
    bar->addWidget(tamamButon);
    bar->addStretch();
    bar->addWidget(kapatButon);
    dikey->addLayout(bar);
    // A refused text leaves the dialog open with everything typed still in place.
    connect(tamamButon, &QPushButton::clicked, this, [this] {
        if (uygula())
            accept();
    });
    connect(kapatButon, &QPushButton::clicked, this, &QDialog::reject);
    // With no current row the index is -1, for which value() answers an empty text, so the
    // description is simply blanked.
    connect(grid, &QTableWidget::currentCellChanged, this,
            [this](int satir) { aciklama->setText(aciklamalar_.value(satir)); });
}

bool Turunduzeltfrm::duzenle()
{
    const db::Dataset& rx = alan_.rx;
    baslik->setText(rx.eof() ? QString()
                             : u'(' + rx.text(QStringLiteral("STOKKOD")) + QStringLiteral(") ") + rx.text(QStringLiteral("STOKISIM")));
    anahtarlar_ = alan_.kolonlar();
    // Emptied before the grid, so a current-cell change while the rows go finds no old
    // description.
    aciklamalar_.clear();
    grid->setRowCount(0);
    for (const QString& a : anahtarlar_) {
        const FiyatKolonu k = alan_.kolon(a);
        const int r = grid->rowCount();
        grid->insertRow(r);
        auto* isim = new QTableWidgetItem(k.baslik);
        isim->setFlags(isim->flags() & ~Qt::ItemIsEditable);
        grid->setItem(r, 0, isim);
        const QVariant v = rx.eof() ? QVariant() : rx.value(a);
        grid->setItem(r, 1, new QTableWidgetItem(v.isNull() ? QString() : grid::valueText(v)));
        aciklamalar_ << k.aciklama;
    }
    // Selected only after the loop, because the change signal looks up the row's description in
    // aciklamalar_.
    if (grid->rowCount() > 0)
        grid->setCurrentCell(0, 1);
    ui::DialogAnswer cevap;
    if (ui::DialogSeam::instance().intercept({QStringLiteral("urunduzelt"), windowTitle(), baslik->text(), anahtarlar_}, &cevap)) {
        const QVariantMap d = cevap.value.toMap();
        // Keys absent from the answer keep the value loaded from the row.
        for (int r = 0; r < anahtarlar_.size(); ++r)
            if (d.contains(anahtarlar_[r]))
                grid->item(r, 1)->setText(d.value(anahtarlar_[r]).toString());
        // An answer asking for the default, or with a result other than -1, returns false without
        // writing; the window is not shown in this branch.
        return !cevap.useDefault && cevap.result == -1 && uygula();
    }
    return exec() == QDialog::Accepted;
}

// Works in two passes: every text is converted first, and cells are written only when all
// succeeded. If the third of five texts is refused, the first two are not written either.
bool Turunduzeltfrm::uygula()
{
    grid::postEdit(*grid); // F5 while a value is still being typed confirms that value
    QVariantList degerler;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QString t = grid->item(r, 1)->text().trimmed();
        QVariant d;
        QString hata;
        if (!KolonDuzeni::hucreDegeri(t, &d, &hata)) {
            appframe::kutuphaneler::mesaj_kritikdur(hata);
            return false;
        }
        degerler << d;
    }
    // Without a current row there is nowhere to write, yet the confirmation still counts.
    if (alan_.rx.eof())
        return true;
    const int satir = alan_.rx.recNo();
    // Only values that differ from the row are written, so confirming without edits leaves the row
    // as it was.
    for (int r = 0; r < anahtarlar_.size(); ++r)
        if (FiyatCalismaAlani::degerDegisti(alan_.rx.value(anahtarlar_[r]), degerler[r]))
            alan_.hucreYaz(satir, anahtarlar_[r], degerler[r]);
    return true;
}

// F5 goes through the button, so the key and the mouse share the same check. Other keys go to
// QDialog, which closes on Esc.
void Turunduzeltfrm::keyPressEvent(QKeyEvent* olay)
{
    if (olay->key() == Qt::Key_F5) {
        tamamButon->click();
        return;
    }
    if (olay->key() == Qt::Key_F4) {
        reject();
        return;
    }
    QDialog::keyPressEvent(olay);
}

} // namespace fiyatyonetim
