// The stacked-discount calculator of the line editor.
#include "invoices/fazlaiskontofrm.h"

#include "invoices/iskonto_alani.h"
#include "invoices/line_popups.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "field_binding.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/dialog_seam.h"
#include "ui/scripted_form.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoices {

namespace {

// Collects a list of discount rates in a small grid and reduces them to one rate, the line's third
// discount. hazirla must run before calistir: it fills the first row and remembers the given rate
// for a cancel. Typing, adding and deleting rows all end in hesapla, which refreshes sonuc_ and
// the result box. fazlaiskonto_hesapla wraps these steps in one call.
QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

Tfazlaiskontofrm::Tfazlaiskontofrm(QWidget* parent) : QDialog(parent), rx_(QStringList{s("DEGER")})
{
    setObjectName(s("Tfazlaiskontofrm"));
    setWindowTitle(s("Daha Fazla İskonto"));
    auto* kok = new QVBoxLayout(this);
    auto* ust = new QGridLayout;
    Label3 = new QLabel(this);
    Label5 = new QLabel(this);
    ust->addWidget(new QLabel(s("Kalem İskonto 1 (%)"), this), 0, 0);
    ust->addWidget(Label3, 0, 1);
    ust->addWidget(new QLabel(s("Kalem İskonto 2 (%)"), this), 1, 0);
    ust->addWidget(Label5, 1, 1);
    for (QLabel* l : {Label3, Label5}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setStyleSheet(s("font-weight: bold;"));
    }
    kok->addLayout(ust);

    model_ = new grid::GridModel(this);
    model_->setDataset(&rx_);
    grid::ColumnDef deger = grid::column("DEGER", "İskonto (%)", 150, 2);
    deger.editable = true;
    model_->setColumns({deger});
    // Edits go through degerYaz, so a text that is not a valid discount never reaches the dataset.
    model_->setCellEditor([this](int satir, int, const QString& metin) { return degerYaz(satir, metin); });
    grid = new grid::GridView(this);
    grid->setObjectName(s("grid"));
    grid->setGridModel(model_);
    grid->applyColumns();
    grid->horizontalHeader()->setStretchLastSection(true);
    // The filter sees keys before the grid does, which lets Enter, Escape, Insert and Down get
    // their own meaning.
    grid->installEventFilter(this);
    kok->addWidget(grid, 1);

    auto* sonucSatiri = new QHBoxLayout;
    sonucSatiri->addWidget(new QLabel(s("Kalem İskonto 3 (%)"), this));
    res = new QLineEdit(this);
    res->setObjectName(s("res"));
    res->setReadOnly(true);
    res->setFocusPolicy(Qt::NoFocus);
    res->setAlignment(Qt::AlignRight);
    sonucSatiri->addWidget(res, 1);
    kok->addLayout(sonucSatiri);

    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    butonkaydet = new QPushButton(s("Tamam"), this);
    butonkapat = new QPushButton(s("Kapat"), this);
    butonkaydet->setObjectName(s("butonkaydet"));
    butonkapat->setObjectName(s("butonkapat"));
    for (QPushButton* b : {butonkaydet, butonkapat}) {
        // Without this, Enter could press a button on its own, and a focused button would take the
        // keys away from the grid.
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        alt->addWidget(b);
    }
    ui::setButtonResult(butonkaydet, QDialog::Accepted);
    ui::setButtonResult(butonkapat, QDialog::Rejected);
    connect(butonkaydet, &QPushButton::clicked, this, &QDialog::accept);
    connect(butonkapat, &QPushButton::clicked, this, &QDialog::reject);
    kok->addLayout(alt);
    resize(280, 300);
}

// Starts a calculation. The arguments run from the third discount to the first; the first two are
// only displayed, and the third becomes the first row.
void Tfazlaiskontofrm::hazirla(double isk3, double isk2, double isk1)
{
    // Returned unchanged by calistir when the user does not confirm.
    verilen_ = isk3;
    Label3->setText(core::FieldBindings::tutarMetni(isk1));
    Label5->setText(core::FieldBindings::tutarMetni(isk2));
    rx_.clear();
    rx_.append({isk3});
    model_->setDataset(&rx_);
    hesapla();
}

// Stores one typed rate and recalculates. False rejects the text and leaves both data and result
// alone. A row number at or past the end adds a row instead of changing one.
bool Tfazlaiskontofrm::degerYaz(int satir, const QString& metin)
{
    double d = 0;
    if (!iskontoMetniGecerli(metin, d))
        return false; // the cell keeps its value
    // A typed cell reaches here from the model, which repaints its row itself.
    if (satir >= rx_.recordCount()) {
        rx_.append({d});
        // The model must be told about the added row, or the grid would go on with the old row
        // count.
        model_->rowsAppended();
    } else if (rx_.moveTo(satir)) {
        rx_.setValue(0, d);
    }
    hesapla();
    return true;
}

// Deletes one row; a row number the dataset cannot move to is ignored. The last remaining row may
// be deleted too, leaving an empty list.
void Tfazlaiskontofrm::satirSil(int satir)
{
    if (!rx_.moveTo(satir))
        return;
    rx_.deleteRow();
    // Setting the dataset again makes the model read it afresh, now with one row fewer.
    model_->setDataset(&rx_);
    hesapla();
}

// Passes the rates on in row order and keeps the unformatted result in sonuc_; the box shows only
// its text form.
void Tfazlaiskontofrm::hesapla()
{
    QList<double> oranlar;
    for (int r = 0; r < rx_.recordCount(); ++r)
        oranlar << db::Dataset::toNumber(rx_.valueAt(r, 0));
    sonuc_ = fazlaIskontoSonucu(oranlar);
    res->setText(core::FieldBindings::tutarMetni(sonuc_));
}

bool Tfazlaiskontofrm::eventFilter(QObject* watched, QEvent* event)
{
    // While a cell is typed into, the editor has the focus; a key it leaves (Enter) reaches the
    // view too and must only post the row.
    if (watched == grid && event->type() == QEvent::KeyPress && grid->hasFocus()) {
        auto* k = static_cast<QKeyEvent*>(event);
        const int satir = grid->currentSourceRow();
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: accept(); return true;
        case Qt::Key_Escape: reject(); return true;
        case Qt::Key_Insert:
        case Qt::Key_Down:
            // Insert, or Down on the last row: a new row at the end, typed into at once.
            if (k->key() == Qt::Key_Down && satir < rx_.recordCount() - 1)
                return false;
            // With 3 rows, Down on row 1 was already left to the grid above (1 < 2), while on row
            // 2 it gets here and adds row 3. An empty list also gets here, so Down can start it.
            rx_.append({0.0});
            model_->rowsAppended();
            // The new row counts at once with 0, before anything is typed.
            hesapla();
            grid->setCurrentSourceRow(rx_.recordCount() - 1);
            grid->edit(grid->currentIndex());
            return true;
        case Qt::Key_Delete:
            // The modifier must be exactly Ctrl, so a plain Delete does not remove a row by
            // accident.
            if (k->modifiers() == Qt::ControlModifier && satir >= 0) {
                satirSil(satir);
                return true;
            }
            return false;
        default: return false;
        }
    }
    return QDialog::eventFilter(watched, event);
}

double Tfazlaiskontofrm::calistir()
{
    // eventFilter handles keys only while the grid has the focus, so it gets it before the dialog
    // runs.
    grid->setFocus();
    const int sonuc = ui::runForm(this, ui::ShownDialog{s("yerel_fazlaiskonto"), windowTitle(), res->text(), {}});
    // Only "Tamam" or Enter takes the calculated rate. Escape, "Kapat" and the close box give back
    // the rate the caller passed in, so cancelling changes nothing.
    return sonuc == QDialog::Accepted ? yuvarla(sonuc_, -2) : verilen_;
}

// Entry point for callers: the window lives only for this call, and the returned rate is meant to
// replace the third discount.
double fazlaiskonto_hesapla(double isk3, double isk2, double isk1, QWidget* sahip)
{
    Tfazlaiskontofrm pencere(sahip);
    pencere.hazirla(isk3, isk2, isk1);
    return pencere.calistir();
}

} // namespace invoices
