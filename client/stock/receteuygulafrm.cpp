// The recipe dialog: the recipe's lines in two grids whose "Miktar" column takes the targets,
// the two scaling buttons and the Enter/Esc answers outside the grids' editing.
#include "stock/receteuygulafrm.h"

#include "stock/recipe_application.h"

#include "client_context.h"
#include "field_binding.h"
#include "bind_scm.h"
#include "yerel_dialog_sonuclari.h"

#include "db/connection.h"
#include "grid/number_format.h"
#include "ui/scripted_form.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace stock {

namespace {
// Shows a stored recipe's input and output lines in two grids, takes targets in the last column
// and scales one side from the other. receteSor loads the recipe into recete_, fills both grids
// and runs the dialog, answering true for the Tamam result. Typed targets live as text in the
// cells; tarafOku joins them by row number with the lines in recete_, so grid rows must keep that
// order. olcekle posts pending edits, reads both sides, lets hedefleriOlcekle compute and writes
// back the side that was not driving. Side 0 is the inputs, side 1 the outputs.
constexpr int kHedefSutunu = 4;

// A grid that tells whether a cell is being edited and posts a pending edit.
class HedefTablosu : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    // state() is protected in QAbstractItemView, so it takes a subclass to expose it.
    bool duzenleniyor() const { return state() == EditingState; }
    void duzenlemeyiBitir()
    {
        if (!duzenleniyor())
            return;
        const QModelIndex i = currentIndex();
        setCurrentIndex(QModelIndex()); // leaving the cell commits and closes its editor
        setCurrentIndex(i);
    }
};

// The cast is unchecked; it holds because the constructor puts nothing but HedefTablosu objects
// into tablolar_.
HedefTablosu* hedef(QTableWidget* t) { return static_cast<HedefTablosu*>(t); }

// Quantities the Turkish way, as the clerk reads and types them ("1.250,000"; "1.500" is fifteen
// hundred, "12,5" twelve and a half); a text that is not a number counts 0.
QString miktarMetni(double v) { return grid::formatNumber(v, 3, true); }
double miktarOku(const QString& metin) { return core::sayiCoz(metin).value_or(0); }

// The target cells take a number only: a text typed wrong ("2,5x") leaves the cell with the
// target it had; a number is shown back the way the column shows targets.
class HedefHucresi : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const auto* e = qobject_cast<const QLineEdit*>(editor);
        // An editor that is not a line edit goes through Qt's default path, without the number
        // check.
        if (!e) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        // The model gets formatted text, not the double, so a target keeps three decimals: "2,5"
        // is stored as "2,500" and read back from that text.
        if (const std::optional<double> v = core::sayiCoz(e->text()))
            model->setData(index, miktarMetni(*v));
    }
};

} // namespace

Treceteuygulafrm::Treceteuygulafrm(QWidget* parent)
    : YerelDialog("receteuygulafrm", QStringLiteral("Reçete Uygula"), false, parent)
{
    auto* kok = new QVBoxLayout(this);
    auto* ust = new QGroupBox(QStringLiteral("Reçete Kodu / İsmi"), this);
    auto* ustSatir = new QHBoxLayout(ust);
    kod_ = new QLineEdit(ust);
    isim_ = new QLineEdit(ust);
    for (QLineEdit* e : {kod_, isim_})
        e->setReadOnly(true);
    kod_->setFixedWidth(120);
    ustSatir->addWidget(kod_);
    ustSatir->addWidget(isim_, 1);
    kok->addWidget(ust);
    const QString basliklar[2] = {QStringLiteral("İmalat Ürünleri (Giren Ürünler)"), QStringLiteral("Mamul Ürünleri (Çıkan Ürünler)")};
    const QString dugmeler[2] = {QStringLiteral("Girişe Göre Çıkış Belirle"), QStringLiteral("Çıkışa Göre Giriş Belirle")};
    for (int i = 0; i < 2; ++i) {
        auto* kutu = new QGroupBox(basliklar[i], this);
        auto* d = new QVBoxLayout(kutu);
        auto* t = new HedefTablosu(0, 5, kutu);
        t->setObjectName(QStringLiteral("tablo%1").arg(i));
        t->setHorizontalHeaderLabels({QStringLiteral("Stok Kod"), QStringLiteral("Stok İsim"), QStringLiteral("Birim"),
                                      QStringLiteral("Tml.Miktar"), QStringLiteral("Miktar")});
        t->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        t->verticalHeader()->hide();
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Editing may start by any trigger, but the item flags set in tarafYaz confine it to the
        // target column.
        t->setEditTriggers(QAbstractItemView::AllEditTriggers);
        // A view takes no ownership of a column delegate, so the grid is made its parent to free
        // it.
        t->setItemDelegateForColumn(kHedefSutunu, new HedefHucresi(t));
        tablolar_[i] = t;
        d->addWidget(t);
        auto* b = new QPushButton(dugmeler[i], kutu);
        // A click moves no focus here, so an open cell editor stays open; olcekle therefore has to
        // post the edit itself.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, i] { olcekle(i); });
        d->addWidget(b, 0, Qt::AlignLeft);
        kok->addWidget(kutu, 1);
    }
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    tamam_ = new QPushButton(QStringLiteral("Tamam [Enter]"), this);
    vazgec_ = new QPushButton(QStringLiteral("Vazgeç [ESC]"), this);
    for (QPushButton* b : {tamam_, vazgec_}) {
        b->setFocusPolicy(Qt::NoFocus);
        alt->addWidget(b);
    }
    ui::setButtonResult(tamam_, core::kTamam);
    ui::setButtonResult(vazgec_, core::kIptal);
    connect(tamam_, &QPushButton::clicked, this, [this] { done(core::kTamam); });
    connect(vazgec_, &QPushButton::clicked, this, [this] { done(core::kIptal); });
    kok->addLayout(alt);
    resize(640, 520);
}

bool Treceteuygulafrm::receteSor(qint64 receteId)
{
    // The former recipe and its rows go first, so a failed load leaves no earlier lines to read or
    // scale.
    recete_ = Recipe();
    tarafYaz(0, {});
    tarafYaz(1, {});
    Recipe r;
    if (!r.yukle(core::ClientContext::current()->data.FirmaConnection, receteId)) {
        // A recipe deleted since it was picked is told as the recipe card tells it.
        scm_mesaj_kritikdur(r.hata().isEmpty() ? QStringLiteral("Kart bulunamadı!") : r.hata());
        return false;
    }
    recete_ = r;
    kod_->setText(r.kod);
    isim_->setText(r.isim);
    tarafYaz(0, r.girenler);
    tarafYaz(1, r.cikanlar);
    odakla(tablolar_[1], false);
    return calistir("yerel_receteuygula", r.kod + u' ' + r.isim) == core::kTamam;
}

// Rebuilds one grid from the lines, one row per line in list order, which tarafOku relies on. An
// empty list leaves the grid without rows.
void Treceteuygulafrm::tarafYaz(int taraf, const QList<ReceteSatiri>& satirlar)
{
    QTableWidget* t = tablolar_[taraf];
    t->clearContents();
    t->setRowCount(int(satirlar.size()));
    for (int r = 0; r < satirlar.size(); ++r) {
        const ReceteSatiri& s = satirlar.at(r);
        const QStringList metinler{s.stokKod, s.stokIsim, s.birim, miktarMetni(s.miktar), miktarMetni(s.hedefMiktar)};
        for (int c = 0; c < metinler.size(); ++c) {
            auto* h = new QTableWidgetItem(metinler.at(c));
            // Items are editable by default, so the flag is taken off the columns other than the
            // target.
            if (c != kHedefSutunu)
                h->setFlags(h->flags() & ~Qt::ItemIsEditable);
            if (c >= 3)
                h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(r, c, h);
        }
    }
}

// Fills a copy of the loaded lines: stock IDs and recipe quantities come unrounded from recete_,
// only the target comes from the cell. A missing cell or unreadable text gives 0, and recete_
// itself stays unchanged.
QList<ReceteSatiri> Treceteuygulafrm::tarafOku(int taraf) const
{
    QList<ReceteSatiri> satirlar = taraf == 0 ? recete_.girenler : recete_.cikanlar;
    const QTableWidget* t = tablolar_[taraf];
    for (int r = 0; r < satirlar.size() && r < t->rowCount(); ++r) {
        const QTableWidgetItem* h = t->item(r, kHedefSutunu);
        satirlar[r].hedefMiktar = h ? miktarOku(h->text()) : 0;
    }
    return satirlar;
}

void Treceteuygulafrm::hedefAyarla(int taraf, int satir, double hedef)
{
    if (QTableWidgetItem* h = tablolar_[taraf]->item(satir, kHedefSutunu))
        h->setText(miktarMetni(hedef));
}

// With inputs driving (0), an input of 10 with target 25 gives the ratio 2.5, so an output of 4
// gets the target 10.
void Treceteuygulafrm::olcekle(int surucu)
{
    // tarafOku sees cell text only, so a number still in an open editor would be left out of the
    // ratio.
    for (QTableWidget* t : tablolar_) // a pending edit is posted first
        hedef(t)->duzenlemeyiBitir();
    const int diger = 1 - surucu;
    // currentRow() is -1 for a grid without a current cell; such a grid is left alone below.
    const int secili[2] = {tablolar_[0]->currentRow(), tablolar_[1]->currentRow()};
    QList<ReceteSatiri> hedefler = tarafOku(diger);
    hedefleriOlcekle(tarafOku(surucu), hedefler);
    // Only the target column changes; the driving side keeps its typed targets.
    for (int r = 0; r < hedefler.size(); ++r)
        hedefAyarla(diger, r, hedefler.at(r).hedefMiktar);
    for (int i = 0; i < 2; ++i)
        if (secili[i] >= 0)
            tablolar_[i]->setCurrentCell(secili[i], tablolar_[i]->currentColumn());
}

bool Treceteuygulafrm::onizlemeTus(QWidget*, QKeyEvent* olay)
{
    // During an edit Enter and Esc belong to the cell's editor, to commit or drop the text; taking
    // them here would close the dialog instead.
    for (QTableWidget* t : tablolar_)
        if (hedef(t)->duzenleniyor())
            return false;
    if (enterMi(olay)) {
        tamam_->click();
        return true;
    }
    if (olay->key() == Qt::Key_Escape) {
        vazgec_->click();
        return true;
    }
    return false;
}

Treceteuygulafrm& treceteuygulafrm()
{
    // The dialog has no parent and is reused by later calls. QPointer turns null if the dialog is
    // destroyed, so the next call makes a new one.
    static QPointer<Treceteuygulafrm> tek;
    if (!tek)
        tek = new Treceteuygulafrm;
    return *tek;
}

} // namespace stock
