// The wide read-only view of a document's lines.
#include "invoices/faturakalemdetayfrm.h"

#include "invoices/invoice_lines.h"

#include "grid/band_header.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/scripted_form.h"
#include "ui/dialog_seam.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoices {

namespace {

// Copies the lines of a given table into the dialog's own dataset and shows them in a grid that
// takes no edits, its columns split under two bands. The constructor builds the model and the grid
// over the still empty rx_, doldur then fills rx_ by field name, and calistir passes the KOD texts
// on to ui::runForm. faturakalemdetay_goster runs these steps in that order and drops the result,
// so for its callers both buttons only close the window.
QString s(const char* t) { return QString::fromUtf8(t); }

// The columns under their bands; the line kind and the two IDs come last, without captions.
QList<grid::ColumnDef> sutunlar()
{
    struct Tanim {
        const char* alan;
        const char* baslik;
        // ondalik is -1 in the rows that ask for no fixed number of decimals, such as texts and
        // IDs.
        int en, ondalik;
        bool stokKarti;
        int enAzOndalik = -1; // 0: only the decimals the value has
        bool miktar = false;  // a quantity: thousands grouped as in the document's line grid
    };
    static const Tanim tanimlar[] = {
        {"KOD", "Kod", 80, -1, true},
        {"ISIM", "İsim", 150, -1, true},
        {"BIRIM2", "Birim", 45, -1, true},
        {"KDVYUZDE", "Kdv%", 40, 2, false, 0}, // a rate set from a VAT amount has two decimals
        {"KI1", "Ki1", 40, 2, false},
        {"KI2", "Ki2", 40, 2, false},
        {"KI3", "Ki3", 40, 2, false},
        {"MIKTAR2", "Miktar", 80, 3, false, -1, true},
        {"FIYAT2", "Fiyat", 75, 4, false},
        {"TUTAR", "Tutar", 80, 2, false},
        {"BIRIMAMBALAJ", "Amb.Brm", 62, -1, false},
        {"MIKTARAMBALAJ", "Amb.", 40, 3, false, 0}, // a package count may be a part of a box
        {"DEPOISIM", "Depo", 80, -1, false},
        {"EKTANIMSERINO", "Seri No", 70, -1, false},
        {"EKTANIMSONKULLANMA", "Son Kullanma", 80, -1, false},
        {"EKTANIMEKACIKLAMA", "Ek Açıklama", 90, -1, false},
        {"EKTANIMRENK", "Renk", 50, -1, false},
        {"EKTANIMBEDEN", "Beden", 50, -1, false},
        {"EKTANIMDESEN", "Desen", 50, -1, false},
        {"KALEMOZELKOD", "Kalem Özel Kod", 90, -1, false},
        {"BIRIM", "Birim2", 45, -1, false},
        {"MIKTAR", "Miktar2", 80, 3, false, -1, true},
        {"FIYAT", "Fiyat2", 75, 4, false},
        {"KALEMTIP", "", 30, -1, false},
        {"ID", "", 30, -1, false},
        {"STOKID", "", 40, -1, false},
    };
    QList<grid::ColumnDef> out;
    for (const Tanim& t : tanimlar) {
        grid::ColumnDef c = grid::column(t.alan, t.baslik, t.en, t.ondalik);
        // Two and four decimals bring thousands grouping by themselves, three only with miktar:
        // MIKTAR2 is grouped, MIKTARAMBALAJ with its three decimals is not.
        c.thousands = t.ondalik == 2 || t.ondalik == 4 || t.miktar;
        c.minDecimals = t.enAzOndalik;
        // The stokKarti rows stand together at the head of the table, so each band covers one
        // unbroken run of columns.
        c.band = t.stokKarti ? s("Stok Kartı") : s("Değerler");
        out << c;
    }
    return out;
}

} // namespace

Tfaturakalemdetayfrm::Tfaturakalemdetayfrm(QWidget* parent) : QDialog(parent), rx_(yeniRx())
{
    setObjectName(s("Tfaturakalemdetayfrm"));
    setWindowTitle(s("Kalem Detayları"));
    auto* kok = new QVBoxLayout(this);
    kok->setSpacing(0);
    model_ = new grid::GridModel(this);
    model_->setDataset(&rx_);
    model_->setColumns(sutunlar());
    cgridview = new grid::GridView(this);
    cgridview->setObjectName(s("cgridview"));
    cgridview->setGridModel(model_);
    cgridview->applyColumns();
    cgridview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cgridview->setSelectionBehavior(QAbstractItemView::SelectRows);
    bantlar = new grid::BandHeader(cgridview, this);
    kok->addWidget(bantlar);
    kok->addWidget(cgridview, 1);
    auto* alt = new QHBoxLayout;
    alt->setContentsMargins(0, 6, 0, 0);
    alt->addStretch(1);
    kapatButon = new QPushButton(s("Kapat [F4]"), this);
    tamamButon = new QPushButton(s("Tamam [F5]"), this);
    for (QPushButton* b : {kapatButon, tamamButon}) {
        // Without focus the buttons leave the keyboard to the grid, so the arrow keys go on moving
        // through the lines after a click.
        b->setFocusPolicy(Qt::NoFocus);
        alt->addWidget(b);
    }
    ui::setButtonResult(kapatButon, QDialog::Rejected);
    ui::setButtonResult(tamamButon, QDialog::Accepted);
    connect(kapatButon, &QPushButton::clicked, this, &QDialog::reject);
    connect(tamamButon, &QPushButton::clicked, this, &QDialog::accept);
    kok->addLayout(alt);
    resize(900, 380);
}

// Replaces all rows with a copy of kalemler, so the window does not depend on the caller's table
// afterwards and a second call starts afresh.
void Tfaturakalemdetayfrm::doldur(const db::Dataset& kalemler)
{
    rx_.clear();
    QList<int> kaynak; // the given table's column of each field of ours, -1 when it has none
    // kaynak follows the order of rx_.fieldNames(), so the values appended below fall into the
    // right fields even when kalemler orders its own differently.
    for (const QString& alan : rx_.fieldNames())
        kaynak << kalemler.fieldIndex(alan);
    for (int r = 0; r < kalemler.recordCount(); ++r) {
        db::Dataset::Row satir;
        // A field the given table lacks still gets an empty value; leaving it out would shift
        // every later value one field to the left.
        for (int k : kaynak)
            satir << (k < 0 ? QVariant() : kalemler.valueAt(r, k));
        rx_.append(satir);
    }
    rx_.first();
    // The rows went into rx_ without passing through the model, so the dataset is handed over
    // again before a row is selected.
    model_->setDataset(&rx_);
    if (rx_.recordCount() > 0)
        cgridview->setCurrentSourceRow(0);
}

// Only the bare keys count: Alt+F4 or Shift+F5 goes on to QDialog, as does Esc, which rejects.
void Tfaturakalemdetayfrm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F4 && e->modifiers() == Qt::NoModifier)
        reject();
    else if (e->key() == Qt::Key_F5 && e->modifiers() == Qt::NoModifier)
        accept();
    else
        QDialog::keyPressEvent(e);
}

int Tfaturakalemdetayfrm::calistir()
{
    QStringList satirlar;
    for (int r = 0; r < rx_.recordCount(); ++r)
        satirlar << db::Dataset::toText(rx_.valueAt(r, rx_.fieldIndex(s("KOD"))));
    return ui::runForm(this, ui::ShownDialog{s("yerel_kalemdetay"), windowTitle(), QString(), satirlar});
}

// The window lives on the stack, so it exists only until calistir returns.
void faturakalemdetay_goster(const db::Dataset& kalemler, QWidget* sahip)
{
    Tfaturakalemdetayfrm pencere(sahip);
    pencere.doldur(kalemler);
    pencere.calistir();
}

} // namespace invoices
