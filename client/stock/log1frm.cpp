// The entry history window of a slip.
#include "stock/log1frm.h"

#include "db/dataset.h"
#include "ui/dialog_seam.h"
#include "ui/scripted_form.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace stock {

// Builds an empty read-only table whose name column takes the spare width. The rows come later
// through doldur(), which has to run before calistir() for there to be anything to show.
Tlog1frm::Tlog1frm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("İşlem Geçmişi"));
    auto* kok = new QVBoxLayout(this);
    grid_ = new QTableWidget(0, 4, this);
    grid_->setHorizontalHeaderLabels({QStringLiteral("Stok Kod"), QString::fromUtf8("Stok İsim"), QStringLiteral("Miktar"),
                                      QStringLiteral("Birim")});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    kok->addWidget(grid_);
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    ui::setButtonResult(kapat, QDialog::Rejected);
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    kok->addWidget(kapat, 0, Qt::AlignRight);
    resize(560, 360);
}

// Replaces whatever was shown before. Besides the grid it fills satirlar_, a text copy of each row
// with its cells joined by "|", which calistir() passes on.
void Tlog1frm::doldur(const QList<DepoFisGecmisi>& gecmis)
{
    grid_->setRowCount(0);
    satirlar_.clear();
    // An empty history shows a placeholder in the name column; satirlar_ stays empty, so the
    // placeholder is not passed on as a row.
    if (gecmis.isEmpty()) {
        grid_->setRowCount(1);
        grid_->setItem(0, 1, new QTableWidgetItem(QStringLiteral("<Liste Boş>")));
        return;
    }
    const QLocale tr(QLocale::Turkish);
    for (const DepoFisGecmisi& g : gecmis) {
        const int r = grid_->rowCount();
        grid_->insertRow(r);
        // The quantity is written with only the decimals it needs: 2.5 gives "2,5" and 3 gives
        // "3".
        const QStringList hucreler{g.stokKod, g.stokIsim, tr.toString(g.miktar, 'f', QLocale::FloatingPointShortest), g.birim};
        for (int c = 0; c < hucreler.size(); ++c) {
            auto* h = new QTableWidgetItem(hucreler[c]);
            // A row with quantity zero is red in all its cells.
            if (g.miktar == 0)
                h->setForeground(Qt::red);
            grid_->setItem(r, c, h);
        }
        satirlar_ << hucreler.join(u'|');
    }
    // Rows follow the order of the list, so this selects its last entry.
    grid_->selectRow(grid_->rowCount() - 1);
}

// Turns the rows into the list form and leaves the display to the other overload.
void Tlog1frm::doldur(const db::Dataset& satirlar)
{
    const auto kolon = [&satirlar](const char* ad) { return satirlar.fieldIndex(QLatin1String(ad)); };
    const int id = kolon("STOKID"), kod = kolon("STOKKOD"), isim = kolon("STOKISIM"), miktar = kolon("MIKTAR"),
              birim = kolon("BIRIM");
    // A column the result lacks has index -1 and yields an empty value instead of a read at a bad
    // position.
    const auto deger = [&satirlar](int satir, int k) { return k < 0 ? QVariant() : satirlar.valueAt(satir, k); };
    QList<DepoFisGecmisi> gecmis;
    for (int r = 0; r < satirlar.recordCount(); ++r)
        gecmis.append({db::Dataset::toInteger(deger(r, id)), db::Dataset::toText(deger(r, kod)),
                       db::Dataset::toText(deger(r, isim)), db::Dataset::toNumber(deger(r, miktar)),
                       db::Dataset::toText(deger(r, birim))});
    doldur(gecmis);
}

int Tlog1frm::calistir()
{
    grid_->setFocus();
    return ui::runForm(this, ui::ShownDialog{QStringLiteral("yerel_islemgecmisi"), windowTitle(), QString(), satirlar_});
}

} // namespace stock
