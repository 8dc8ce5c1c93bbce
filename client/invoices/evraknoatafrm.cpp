// The number window's widgets over NumberAssignment. A typed cell goes into the grid's row at
// once and waits there; the row is posted on Enter (in the cell or in the grid) and when the
// current row moves away from it, as a data grid posts a row. Closing drops the waiting row.
#include "invoices/evraknoatafrm.h"

#include "bind_scm.h"
#include "client_context.h"
#include "formlar.h"
#include "mesajfrm.h"
#include "tablo_islemleri.h"
#include "tekil_pencere.h"

#include "grid/column_def.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/dialog_seam.h"
#include "ui/scripted_form.h"

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The grid model with the two number columns editable only on rows that may change.
class NumaraModeli : public grid::GridModel {
public:
    NumaraModeli(std::function<bool(int)> duzenlenebilir, QObject* parent)
        : grid::GridModel(parent), duzenlenebilir_(std::move(duzenlenebilir))
    {
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = grid::GridModel::flags(index);
        if ((f & Qt::ItemIsEditable) && !duzenlenebilir_(sourceRow(index.row())))
            f &= ~Qt::ItemIsEditable;
        return f;
    }

private:
    std::function<bool(int)> duzenlenebilir_;
};

grid::ColumnDef duzenlenir(grid::ColumnDef d)
{
    d.editable = true;
    return d;
}

constexpr int kRenkliSutun = 6; // the first six columns carry the row colours

} // namespace

Tevraknoatafrm::Tevraknoatafrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("evraknoatafrm"));
    setWindowTitle(s("Evrak Numarası Atama"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(792, 636);

    model = new NumaraModeli([this](int satir) { return atama_ && atama_->duzenlenebilir(satir); }, this);
    grid::ColumnDef toplam = grid::column("FATURATOPLAM", "Fatura Toplamı", 87, 2);
    toplam.thousands = true;
    model->setColumns({grid::column("TARIH", "Tarih", 65), grid::column("OZELKOD", "Özel Kod", 91),
                       grid::column("CHKOD", "Cari Kod", 59), grid::column("CHUNVAN", "Cari Ünvan", 201),
                       grid::column("ISLEMTIPIA", "Fatura Tipi", 89), toplam,
                       duzenlenir(grid::column("FATURANO", "Fatura No", 78)),
                       duzenlenir(grid::column("IRSALIYENO", "İrsaliye No", 78))});
    model->setCellEditor([this](int satir, int sutun, const QString& metin) { return hucreYaz(satir, sutun, metin); });
    model->setRowBackground([this](int, int satir, int sutun) -> QColor {
        if (sutun >= kRenkliSutun)
            return {};
        const db::Dataset& d = atama_->veri();
        const auto& row = d.allRows().at(satir);
        if (db::Dataset::toInteger(row.at(d.fieldIndex(QStringLiteral("DURUM")))) == -1)
            return QColor(Qt::red);
        const qint64 tip = db::Dataset::toInteger(row.at(d.fieldIndex(QStringLiteral("ISLEMTIPI"))));
        return tip == 8 || tip == 9 ? QColor(0, 128, 128) : QColor();
    });

    DBGrid1 = new grid::GridView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGridModel(model);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    DBGrid1->installEventFilter(this);
    connect(DBGrid1->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint ipucu) {
                // Enter in the cell: the row is posted and the next row becomes current, once
                // the view has put the cell's text into the row.
                if (ipucu == QAbstractItemDelegate::SubmitModelCache)
                    QTimer::singleShot(0, this, [this] {
                        if (satiriKaydet())
                            sonrakiSatir();
                    });
            });
    connect(DBGrid1, &grid::GridView::headerClicked, this, &Tevraknoatafrm::DBGrid1TitleClick);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& yeni, const QModelIndex&) {
                // Leaving a changed row posts it.
                if (bekleyen_ >= 0 && model->sourceRow(yeni.row()) != bekleyen_)
                    satiriKaydet();
            });

    baslikMenusu = new QMenu(this);
    baslikMenusu->addAction(s("Bu Alanda Arama Yap"), this, [this] { core::tablo_sutundaara(DBGrid1, baslikSutunu_); });
    baslikMenusu->addSeparator();
    baslikMenusu->addAction(s("Bu Alanda Sıralama Yap"), this, [this] { core::tablo_artansirala(DBGrid1, baslikSutunu_); });
    baslikMenusu->addAction(s("Bu Alanda Ters Sıralama Yap"), this,
                            [this] { core::tablo_azalansirala(DBGrid1, baslikSutunu_); });

    kapat = new QPushButton(QStringLiteral("Tamam"), this);
    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setAutoDefault(false);
    connect(kapat, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    ui::setButtonResult(kapat, QDialog::Accepted);

    auto* dikey = new QVBoxLayout(this);
    dikey->addWidget(DBGrid1, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(kapat);
    dikey->addLayout(alt);
}

Tevraknoatafrm::~Tevraknoatafrm() { model->setDataset(nullptr); }

void Tevraknoatafrm::sorguAta(const QString& sql, const QVariantList& degerler)
{
    sql_ = sql;
    degerler_ = degerler;
}

void Tevraknoatafrm::numaraAtamaAc(qint64 id)
{
    // Over the firm connection of the moment: the window outlives a change of firm.
    atama_ = std::make_unique<NumberAssignment>(core::ClientContext::current()->data.FirmaConnection);
    QString hata;
    const bool ok = atama_->ac(sql_, degerler_, &hata);
    bekleyen_ = -1;
    if (!ok || atama_->veri().isEmpty()) {
        kapanisId_ = id;
        atama_->veri() = db::Dataset();
        if (!ok)
            scm_mesaj_kritikdur(hata);
        core::mesajfrm().basarisizGoster(s("Giriş Seçilmedi ya da Liste Boş"));
        return;
    }
    model->setDataset(&atama_->veri());
    int satir = 0;
    for (int r = 0; r < model->sourceRowCount(); ++r)
        if (db::Dataset::toInteger(model->value(r, QStringLiteral("ID"))) == id)
            satir = r;
    DBGrid1->setCurrentIndex(model->index(model->viewRow(satir), model->defColumnOfField(QStringLiteral("FATURANO"))));
    ui::runForm(this, ui::ShownDialog{QStringLiteral("evraknoata"), windowTitle(), QString::number(model->rowCount())});
    model->setDataset(nullptr);
    atama_->veri() = db::Dataset();
}

qint64 Tevraknoatafrm::mevcutId() const
{
    const int satir = DBGrid1->currentSourceRow();
    return satir < 0 ? 0 : db::Dataset::toInteger(model->value(satir, QStringLiteral("ID")));
}

bool Tevraknoatafrm::hucreYaz(int satir, int sutun, const QString& metin)
{
    if (!atama_ || !atama_->duzenlenebilir(satir))
        return false;
    if (bekleyen_ >= 0 && bekleyen_ != satir && !satiriKaydet())
        return false;
    db::Dataset& d = atama_->veri();
    d.moveTo(satir);
    if (bekleyen_ < 0) {
        bekleyen_ = satir;
        eskiFatura_ = d.text(QStringLiteral("FATURANO"));
        eskiIrsaliye_ = d.text(QStringLiteral("IRSALIYENO"));
    }
    d.setValue(model->columns().at(sutun).field, metin);
    model->sourceRowChanged(satir);
    return true;
}

bool Tevraknoatafrm::satiriKaydet()
{
    if (bekleyen_ < 0)
        return true;
    const int satir = bekleyen_;
    db::Dataset& d = atama_->veri();
    d.moveTo(satir);
    const QString fatura = d.text(QStringLiteral("FATURANO"));
    const QString irsaliye = d.text(QStringLiteral("IRSALIYENO"));
    QString hata;
    if (!atama_->satirKaydet(satir, fatura, irsaliye, &hata)) {
        bekleyeniBirak();
        scm_mesaj_kritikdur(hata);
        return false;
    }
    bekleyen_ = -1;
    query1AfterPost();
    return true;
}

// The row's numbers reached the lines and the movement in the same transaction as the header.
void Tevraknoatafrm::query1AfterPost() { model->repaintRows(); }

void Tevraknoatafrm::bekleyeniBirak()
{
    if (bekleyen_ < 0 || !atama_)
        return;
    db::Dataset& d = atama_->veri();
    d.moveTo(bekleyen_);
    d.setValue(QStringLiteral("FATURANO"), eskiFatura_);
    d.setValue(QStringLiteral("IRSALIYENO"), eskiIrsaliye_);
    model->sourceRowChanged(bekleyen_);
    bekleyen_ = -1;
}

void Tevraknoatafrm::sonrakiSatir()
{
    const QModelIndex i = DBGrid1->currentIndex();
    if (i.row() + 1 < model->rowCount())
        DBGrid1->setCurrentIndex(model->index(i.row() + 1, i.column()));
}

void Tevraknoatafrm::DBGrid1TitleClick(int sutun, const QPoint& yer)
{
    baslikSutunu_ = model->defColumnOf(sutun);
    baslikMenusu->popup(yer);
}

bool Tevraknoatafrm::eventFilter(QObject* nesne, QEvent* olay)
{
    // Enter in the grid itself; an open cell (it holds the focus) passes its Enter on to the grid
    // too, and that one is the cell's: its commit posts the row and goes on, so going on here as
    // well skipped a row.
    if (nesne == DBGrid1 && olay->type() == QEvent::KeyPress && DBGrid1->hasFocus()) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            if (satiriKaydet())
                sonrakiSatir();
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void Tevraknoatafrm::done(int r)
{
    // The cell's own commit, queued by the editor as it lost the focus to "Tamam", runs now while
    // its editor exists; the row still waiting is then not posted by closing.
    QCoreApplication::sendPostedEvents(DBGrid1->itemDelegate(), QEvent::MetaCall);
    bekleyeniBirak();
    kapanisId_ = mevcutId();
    QDialog::done(r);
}

Tevraknoatafrm& evraknoatafrm() { return core::tekilPencere<Tevraknoatafrm>(); }

} // namespace invoices
