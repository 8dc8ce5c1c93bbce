// The price control table's window: the platform grid over PriceControlTable's query, the
// colours of the price in force, the title popup, the context menu with copy, value fill and
// special-code filters, F5 and the cell posts; questions and messages through the client's own
// dialogs, pickers through the core.
#include "pricing/toplufiyatdegisiklikfrm.h"

#include "pricing/fiyat_satir_modeli.h"
#include "pricing/fiyatkopyala_formu.h"

#include "client_context.h"
#include "data.h"
#include "field_binding.h"
#include "formlar.h"
#include "formliste.h"
#include "mesaj2frm.h"
#include "mesajfrm.h"
#include "onayfrm.h"
#include "query.h"
#include "tablo_islemleri.h"
#include "u_sec_cari.h"
#include "u_sec_grup.h"

#include "fiyatkopyala/fiyatkopyalafrm.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pricing {

namespace {

using T = PriceControlTable;

// The legend label in arayuzKur repeats this colour as rgb(0,200,0) in its style sheet; change
// both together or the legend stops matching the cells.
const QColor kYesil(0, 200, 0);
const QColor kGri(192, 192, 192);

// The grid with the guard of an edit start: the window may refuse it before an editor opens.
class KontrolGridi : public grid::GridView {
public:
    explicit KontrolGridi(Ttoplufiyatdegisiklikfrm* w) : grid::GridView(w), w_(w) {}

protected:
    // Qt's view calls this for mouse presses with NoEditTriggers and for plain moves of the
    // current cell with CurrentChanged. Both skip the guard, because duzenlemeBaslar may open a
    // message box, which would then appear while the clerk was only moving about. The index is
    // turned into a source row and a definition column first, since sorting and filtering make the
    // view's row differ from the query's.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override
    {
        if (trigger != NoEditTriggers && trigger != CurrentChanged && index.isValid() && gridModel()
            && !w_->duzenlemeBaslar(gridModel()->sourceRow(index.row()), gridModel()->defColumnOf(index.column())))
            return false;
        return grid::GridView::edit(index, trigger, event);
    }

private:
    Ttoplufiyatdegisiklikfrm* w_;
};

QString u8(const char* t) { return QString::fromUtf8(t); }

// The context object ties the connection to the window's life: once baglam is destroyed the action
// no longer calls f, so the lambdas may capture the window's this.
QAction* oge(QMenu* m, const char* metin, QObject* baglam, std::function<void()> f)
{
    QAction* a = m->addAction(QString::fromUtf8(metin));
    QObject::connect(a, &QAction::triggered, baglam, std::move(f));
    return a;
}

} // namespace

// tablo_ has to exist before arayuzKur runs, because building the columns already asks it for the
// sale price title and the account. No rows are loaded here; tabloAc does that.
Ttoplufiyatdegisiklikfrm::Ttoplufiyatdegisiklikfrm(db::Connection& connection, QWidget* parent)
    : QWidget(parent), c_(connection), tablo_(std::make_unique<PriceControlTable>(connection))
{
    setObjectName(QStringLiteral("toplufiyatdegisiklikfrm"));
    setWindowTitle(u8("Fiyat Kontrol Tablosu"));
    // Closing the window deletes it, so a pointer to it must not be used after close. The
    // destructor takes it off the form list that the constructor puts it on.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 560);
    arayuzKur();
    menuleriKur();
    core::formliste_ekle(this);
}

// The model is a child of the window and is deleted by the base class, after the member tablo_ and
// its query are gone. Detaching the dataset here keeps the model from holding a pointer to a
// destroyed query in between.
Ttoplufiyatdegisiklikfrm::~Ttoplufiyatdegisiklikfrm()
{
    core::formliste_kaldir(this);
    if (model)
        model->setDataset(nullptr);
}

void Ttoplufiyatdegisiklikfrm::arayuzKur()
{
    auto* kok = new QVBoxLayout(this);
    kok->setContentsMargins(4, 4, 4, 4);
    kok->setSpacing(3);
    ustMetin1 = new QLabel(u8("Fiyat değişiklik işlemlerini tablo üzerinde yapabilirsiniz. Özel fiyatlandırma cari hesabı "
                              "seçmek için cari hesap sütun başlığına tıklayın."),
                           this);
    ustMetin2 = new QLabel(u8("Fatura,irsaliye ve sipariş modüllerinde, seçili cari için özel fiyat belirtilmiş ise belirtilen "
                              "fiyat, belirtilmemiş ise cari fiyat kriteri olarak belirtilen fiyat değeri seçilir."),
                           this);
    for (QLabel* l : {ustMetin1, ustMetin2}) {
        l->setWordWrap(true);
        kok->addWidget(l);
    }
    suzgecPaneli = new QTableWidget(0, 2, this);
    suzgecPaneli->setObjectName(QStringLiteral("suzgecpaneli"));
    suzgecPaneli->horizontalHeader()->hide();
    suzgecPaneli->verticalHeader()->hide();
    // The 19 pixel row height is used again in suzgecPaneliDoldur to size the panel to its rows.
    suzgecPaneli->verticalHeader()->setDefaultSectionSize(19);
    suzgecPaneli->setColumnWidth(0, 180);
    suzgecPaneli->horizontalHeader()->setStretchLastSection(true);
    suzgecPaneli->setEditTriggers(QAbstractItemView::NoEditTriggers);
    suzgecPaneli->setFocusPolicy(Qt::NoFocus);
    kok->addWidget(suzgecPaneli);

    model = new grid::GridModel(this);
    // The grid does not exist yet, so this first pass measures the price width with the window's
    // font; each yeniden measures again with the grid's.
    kolonlariKur();
    grid = new KontrolGridi(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setGridModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    grid->horizontalHeader()->setSectionsClickable(true);
    kok->addWidget(grid, 1);
    // The header reports a model column, while the T constants, guncelKolon and the handlers count
    // definition columns, hence the conversion.
    connect(grid, &grid::GridView::headerClicked, this,
            [this](int modelColumn, const QPoint& pos) { baslikTiklandi(model->defColumnOf(modelColumn), pos); });
    // A scroll area reports this position in viewport coordinates, so it is mapped through the
    // viewport; mapping through the grid itself would shift the menu by the header's height.
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popup->popup(grid->viewport()->mapToGlobal(p)); });
    // Remembers the clicked column for the commands that work on a column: the value fill, search,
    // filter and sort. A title click sets it too, except on the sale price title.
    connect(grid, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { guncelKolon = model->defColumnOf(i.column()); });
    // Without an account the whole sale price column is grey, as it cannot be edited. With one,
    // the green cell of each row is the column that gecerliKolon names for that row, which may be
    // the special price or a card price.
    model->setCellStyler([this](int kaynak, int kolon, grid::GridModel::CellStyle* st) {
        if (tablo_->cariId() <= 0) {
            if (kolon == T::SatisFiyat)
                st->background = kGri;
        } else if (tablo_->gecerliKolon(kaynak) == kolon) {
            st->background = kYesil;
        }
    });
    // hucreYaz validates and stores the text; its false tells the model that the entry was
    // refused.
    model->setCellEditor([this](int kaynak, int kolon, const QString& metin) { return hucreYaz(kaynak, kolon, metin); });

    auto* alt = new QHBoxLayout;
    auto* lejant = new QLabel(u8("Cari hesap için geçerli satış fiyatı"), this);
    lejant->setStyleSheet(QStringLiteral("QLabel { background: rgb(0,200,0); padding: 2px 6px; }"));
    auto* f5 = new QLabel(QStringLiteral("[F5]"), this);
    f5->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    auto* f5Metni = new QLabel(u8("Cari özel fiyatı belirle/Özel fiyatı iptal et"), this);
    excelButonu = new QPushButton(u8("Excel'e Gönder"), this);
    kapat = new QPushButton(u8("Kapat"), this);
    alt->addWidget(lejant);
    alt->addSpacing(16);
    alt->addWidget(f5);
    alt->addWidget(f5Metni);
    alt->addStretch(1);
    alt->addWidget(excelButonu);
    alt->addWidget(kapat);
    kok->addLayout(alt);
    connect(excelButonu, &QPushButton::clicked, this, &Ttoplufiyatdegisiklikfrm::exceleGonder);
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);
}

// Runs again on each reload because the sale price column's title and editability follow the
// chosen account.
void Ttoplufiyatdegisiklikfrm::kolonlariKur()
{
    // Indexed by the T column numbers, so the order must match them. A column added to T without a
    // width here would get 0, as C++ fills missing initialisers with zero.
    static const int genislik[T::KolonSayisi] = {80, 160, 66, 50, 50, 50, 70, 60, 60, 60, 60, 60, 130};
    // A price column holds the largest price whole ("99.999.999,9999") rather than cutting its
    // last digits; the three discount columns (percentages) keep their narrow width.
    const QWidget* yazi = grid ? static_cast<const QWidget*>(grid) : this;
    // Item text is drawn with the style's focus margin plus one pixel on both sides; two more
    // pixels are spare. With a margin of 2 this gives 2 * (2 + 1) + 2 = 8.
    const int kenar = 2 * (yazi->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, yazi) + 1) + 2;
    const int fiyatEni = yazi->fontMetrics().horizontalAdvance(QStringLiteral("99.999.999,9999")) + kenar;
    QList<grid::ColumnDef> kolonlar;
    for (int k = 0; k < T::KolonSayisi; ++k) {
        grid::ColumnDef d;
        d.field = T::alan(k);
        d.caption = k == T::SatisFiyat ? tablo_->satisBasligi() : T::baslik(k);
        const bool iskonto = k >= T::Iskonto1 && k <= T::Iskonto3;
        // The measured width is a lower bound for price columns: with fiyatEni at 95, a column
        // listed at 60 becomes 95 and one listed at 130 stays 130. Discount columns and those
        // before FiyatAlis keep the listed width.
        d.width = k >= T::FiyatAlis && !iskonto ? qMax(genislik[k], fiyatEni) : genislik[k];
        // The sale price opens for editing only with an account chosen. Whether a single row's
        // special price is open is decided later, in duzenlemeBaslar.
        d.editable = T::degerKolonu(k) || (k == T::SatisFiyat && tablo_->cariId() > 0);
        if (k >= T::FiyatAlis)
            grid::showAsPrice(d);
        kolonlar << d;
    }
    model->setColumns(kolonlar);
}

void Ttoplufiyatdegisiklikfrm::menuleriKur()
{
    baslikMenusu = new QMenu(this);
    oge(baslikMenusu, "Bu Alanda Arama Yap", this, [this] { sutundaAra(); });
    oge(baslikMenusu, "Bu Alanda Süzme Yap / Süzmeyi İptal Et", this, [this] { sutunFiltrele(); });
    oge(baslikMenusu, "Bu Alanda Sıralama Yap", this, [this] { sirala(1); });
    oge(baslikMenusu, "Bu Alanda Ters Sıralama Yap", this, [this] { sirala(-1); });
    oge(baslikMenusu, "Raporun Varsayılan Sıralamasına Dön", this, [this] { sirala(0); });

    popup = new QMenu(this);
    QMenu* kopya = popup->addMenu(u8("Fiyat Alanları Arasında Kopyala"));
    // The number is the scope kopyala works on: 0 the current card, 1 the cards with a selected
    // cell, 2 the cards listed in the grid.
    oge(kopya, "Bu Stok Kartı", this, [this] { kopyala(0); });
    oge(kopya, "Seçili Stok Kartları", this, [this] { kopyala(1); });
    oge(kopya, "Tüm Stok Kartları", this, [this] { kopyala(2); });
    oge(popup, "Değeri Tüm Satırlara Yaz", this, [this] { degeriTumSatirlaraYaz(); });
    QMenu* ozk = popup->addMenu(u8("Stok Özel Kod Süzgeci"));
    // n is captured by value because the action fires long after the loop has ended.
    for (int n = 1; n <= 3; ++n)
        connect(ozk->addAction(u8("Stok Özel Kod %1").arg(n)), &QAction::triggered, this, [this, n] { ozelKodSuzgeci(n); });
}

// Loading

void Ttoplufiyatdegisiklikfrm::tabloAc()
{
    // Account and code filters are reset before yeniden, which runs the query and rebuilds the
    // columns from them.
    tablo_->cariAyarla(0);
    tablo_->suzgecleriKapat();
    siralamaKolonu_ = -1;
    sutunSuzgeci_ = core::SutunSuzgeci();
    yeniden(0);
    // yeniden sets a row filter only when a column filter is active and does not clear an old one,
    // so it is cleared here.
    model->setRowFilter({});
    core::Tdata::gridBaslikRenkle(grid, 0);
    show();
    raise();
    grid->setFocus();
}

// Callers treat a result of 0 or less as no current card.
qint64 Ttoplufiyatdegisiklikfrm::guncelKart() const { return tablo_->satirId(grid->currentSourceRow()); }

// Makes the card's row current and puts the cursor in the last used column, clamped to the
// existing ones, so -1 becomes 0. False means the card is not among the loaded rows or its row
// could not be made current; yeniden then falls back to the first row.
bool Ttoplufiyatdegisiklikfrm::kartaGit(qint64 stokId)
{
    const int r = tablo_->satirBul(stokId);
    if (r < 0 || !grid->setCurrentSourceRow(r))
        return false;
    const QModelIndex i = grid->currentIndex();
    grid->setCurrentIndex(model->index(i.row(), model->modelColumnOf(qBound(0, guncelKolon, T::KolonSayisi - 1))));
    return true;
}

// The current card is looked up while the dataset is still attached, since yeniden detaches it.
void Ttoplufiyatdegisiklikfrm::tabloYukle() { yeniden(guncelKart()); }

// The query reopened with the sort, the column filter and the card kept. A cell still being
// typed in is posted to its card first, as Enter posts it (the commands that write post it
// before they act); the reload would drop it.
void Ttoplufiyatdegisiklikfrm::yeniden(qint64 kart)
{
    grid::postEdit(*grid);
    // The sort is taken from the model because the title menu changes it there. On the first load
    // there is no dataset, and the member values stand.
    if (model->dataset()) {
        siralamaKolonu_ = model->sortDefColumn();
        siralamaYonu_ = model->sortOrder() == Qt::DescendingOrder ? -1 : 1;
    }
    // The model lets go of the query while yukle reopens it, so it cannot read rows that are being
    // replaced. Columns are rebuilt before it is attached again.
    model->setDataset(nullptr);
    const bool ok = tablo_->yukle();
    kolonlariKur();
    model->setDataset(&tablo_->sorgu());
    grid->applyColumns();
    // Sort and filter come before kartaGit, because both change which view row the card is on.
    if (siralamaKolonu_ >= 0)
        model->sortByDefColumn(siralamaKolonu_, siralamaYonu_ < 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (sutunSuzgeci_.filtreKolonu > 0)
        model->setRowFilter(sutunSuzgeci_.kayitSuzgeci(*model));
    if (!kartaGit(kart) && model->rowCount() > 0)
        grid->setCurrentIndex(model->index(0, model->modelColumnOf(qBound(0, guncelKolon, T::KolonSayisi - 1))));
    suzgecPaneliDoldur();
    // Reported last, when the grid, cursor and filter panel are already consistent, as the message
    // may wait for the clerk.
    if (!ok)
        hataGoster();
}

void Ttoplufiyatdegisiklikfrm::suzgecPaneliDoldur()
{
    suzgecPaneli->setRowCount(0);
    for (int i = 0; i < 3; ++i) {
        const PriceControlTable::Suzgec& s = tablo_->suzgecler[i];
        if (!s.acik)
            continue;
        const int r = suzgecPaneli->rowCount();
        suzgecPaneli->insertRow(r);
        suzgecPaneli->setItem(r, 0, new QTableWidgetItem(u8("Stok Özel Kod %1 Süzgeci").arg(i + 1)));
        suzgecPaneli->setItem(r, 1, new QTableWidgetItem(s.kod.left(100)));
    }
    // Fits the panel to the open filters: two give 19 * 2 + 4 = 42 pixels, none leaves a strip of
    // 4.
    suzgecPaneli->setFixedHeight(19 * suzgecPaneli->rowCount() + 4);
}

void Ttoplufiyatdegisiklikfrm::hataGoster() { core::mesajfrm().basarisizGoster(tablo_->hata()); }

// Titles

void Ttoplufiyatdegisiklikfrm::baslikTiklandi(int kolon, const QPoint& konum)
{
    // This title opens the account picker in place of the column menu and leaves guncelKolon as it
    // was.
    if (kolon == T::SatisFiyat) {
        cariSec();
        return;
    }
    if (kolon < 0)
        return;
    guncelKolon = kolon;
    baslikMenusu->popup(konum);
}

void Ttoplufiyatdegisiklikfrm::cariSec()
{
    grid::postEdit(*grid); // a special price being typed belongs to the account it was typed for
    const qint64 id = sec_cari(3, QString(), false, tablo_->cariId());
    // No account picked: the current one and its prices stay.
    if (id <= 0)
        return;
    // On a refusal the table is not reloaded, and a message appears only if the table gives a
    // reason.
    if (!tablo_->cariAyarla(id)) {
        if (!tablo_->hata().isEmpty())
            hataGoster();
        return;
    }
    tabloYukle();
}

void Ttoplufiyatdegisiklikfrm::sutundaAra() { core::tablo_sutundaara(grid, guncelKolon); }

void Ttoplufiyatdegisiklikfrm::sutunFiltrele()
{
    // The filter is kept in the window as well as in the grid, so that yeniden can build it again
    // over the reloaded rows.
    core::tablo_sutunfiltrele(sutunSuzgeci_, grid, guncelKolon);
}

// 1 sorts ascending, -1 descending, and 0 removes the sort. Nothing is stored here; yeniden reads
// the result back from the model before a reload.
void Ttoplufiyatdegisiklikfrm::sirala(int yon)
{
    if (yon > 0)
        core::tablo_artansirala(grid, guncelKolon);
    else if (yon < 0)
        core::tablo_azalansirala(grid, guncelKolon);
    else
        core::tablo_siralamakaldir(grid);
}

// F5 and the cells

void Ttoplufiyatdegisiklikfrm::keyPressEvent(QKeyEvent* e)
{
    // Focus is normally in the grid; the key arrives here because Qt passes a key event the
    // focused widget ignores on to its parent.
    if (e->key() == Qt::Key_F5) {
        ozelFiyatAcKapat();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Ttoplufiyatdegisiklikfrm::ozelFiyatAcKapat()
{
    grid::postEdit(*grid);
    if (tablo_->cariId() <= 0) {
        core::mesaj2frm().basarisizGosterBekle(u8("Cari hesap seçili değil"), 1, this);
        return;
    }
    const qint64 kart = guncelKart();
    if (kart <= 0)
        return;
    // Three outcomes: negative is a failed lookup, positive means the card has a special price for
    // the account, which is cancelled after a question, and 0 means there is none, so one is
    // opened.
    const qint64 satir = tablo_->ozelFiyatSatiri(kart);
    if (satir < 0) {
        hataGoster();
        return;
    }
    if (satir > 0) {
        if (!core::onayfrm().onayIste(u8("Özel fiyat değeri iptal edilecek, emin misiniz?")))
            return;
        const bool ok = tablo_->ozelFiyatIptal(kart);
        // Reloaded whether or not the cancel worked, so the grid shows what is stored before the
        // message appears.
        tabloYukle();
        if (ok)
            core::mesaj2frm().basariliGoster(u8("Özel fiyat değeri iptal edildi"), 1, this);
        else if (!tablo_->hata().isEmpty())
            hataGoster();
        return;
    }
    const bool ok = tablo_->ozelFiyatAc(kart);
    tabloYukle();
    if (ok)
        core::mesaj2frm().basariliGoster(u8("Özel fiyat değeri açıldı"), 1, this);
    else if (!tablo_->hata().isEmpty())
        hataGoster();
}

// Asked twice for one entry: by the grid before an editor opens, and by hucreYaz before writing,
// which also covers entries that do not come through the editor. Only the sale price is
// restricted. Without an account it is refused silently; with one, a NULL SATISFIYAT means the
// special price is closed and the clerk is pointed to F5.
bool Ttoplufiyatdegisiklikfrm::duzenlemeBaslar(int kaynakSatir, int kolon)
{
    if (kolon != T::SatisFiyat)
        return true;
    if (tablo_->cariId() <= 0)
        return false;
    const int k = tablo_->sorgu().fieldIndex(QStringLiteral("SATISFIYAT"));
    if (kaynakSatir >= 0 && k >= 0 && tablo_->sorgu().valueAt(kaynakSatir, k).isNull()) {
        core::mesajfrm().basarisizGoster(u8("Özel fiyat alanı kapalı, ilk önce F5 kısayolu ile özel fiyat alanı açın"));
        return false;
    }
    return true;
}

bool Ttoplufiyatdegisiklikfrm::hucreYaz(int kaynakSatir, int kolon, const QString& metin)
{
    const qint64 kart = tablo_->satirId(kaynakSatir);
    // The card is looked up from the source row; without a valid id there is nothing to store to.
    if (kart <= 0 || !duzenlemeBaslar(kaynakSatir, kolon))
        return false;
    // An empty cell stores NULL; a text that is no number is refused, never stored as 0; a number
    // is kept to its column's decimals, so the cell shows what is stored. An open special price
    // cannot be emptied: documents would take 0 for it while the cell looked closed; F5 cancels it.
    QVariant deger(QMetaType::fromType<double>());
    // Text of only blanks counts as empty.
    if (metin.trimmed().isEmpty() && kolon == T::SatisFiyat) {
        core::mesajfrm().basarisizGoster(
            u8("Özel fiyat boş bırakılamaz, özel fiyatı iptal etmek için F5 kısayolunu kullanın"));
        return false;
    }
    if (!metin.trimmed().isEmpty()) {
        // The sale price takes its decimals from the fiyat table, the card columns from stoktanim.
        const QString tablo = kolon == T::SatisFiyat ? QStringLiteral("fiyat") : QStringLiteral("stoktanim");
        const std::optional<double> v = core::sayiCoz(metin, core::kolonOndaligi(tablo, T::alan(kolon)));
        if (!v) {
            core::mesajfrm().basarisizGoster(QString::fromUtf8(core::kGecersizSayi));
            return false;
        }
        // A card discount is written at once and taken by documents: over 100 % it would turn
        // their lines negative.
        const bool iskonto = kolon >= T::Iskonto1 && kolon <= T::Iskonto3;
        if (iskonto && !core::iskontoSinirda(*v)) {
            core::mesajfrm().basarisizGoster(QString::fromUtf8(core::kIskontoSiniri));
            return false;
        }
        // So would a negative card price or special price.
        if (const QString neden = iskonto ? QString() : FiyatSatirModeli::eksiFiyatNedeni(*v, metin); !neden.isEmpty()) {
            core::mesajfrm().basarisizGoster(neden);
            return false;
        }
        deger = *v;
    }
    // The sale price goes in the last argument with no card fields; a card column goes in the
    // field map with nullopt for the special price. nullopt is not the same as a null deger, which
    // is a value to be written.
    const bool ok = kolon == T::SatisFiyat ? tablo_->satirKaydet(kart, {}, deger)
                                           : tablo_->satirKaydet(kart, {{T::alan(kolon), deger}}, std::nullopt);
    if (!ok) {
        if (!tablo_->hata().isEmpty())
            hataGoster();
        return false;
    }
    // After a successful store the same value is put into the loaded row, so the cell shows it
    // without reopening the query. kaynakSatir is a query row, so sorting does not matter here.
    core::Query& q = tablo_->sorgu();
    if (q.moveTo(kaynakSatir))
        q.setValue(T::alan(kolon), deger);
    return true;
}

// Copying and the value fill

bool Ttoplufiyatdegisiklikfrm::kopyaSecimiSor(PriceControlTable::KopyaSecimi& secim)
{
    Tfiyatkopyalafrm& d = fiyatkopyalafrm();
    // On cancel secim is left untouched, and the callers stop before anything is written.
    if (!d.secenekSor(1))
        return false;
    secim.kaynak = d.liste1->currentIndex();
    secim.hedef = d.liste2->currentIndex();
    secim.yuzde = d.yuzdeOrani();
    secim.ondalikIndex = d.ondalik->currentIndex();
    return true;
}

// Copies for one card with no question beyond the options dialog, and does not reload; kopyala
// does that afterwards.
void Ttoplufiyatdegisiklikfrm::fiyatKopyala(qint64 stokId)
{
    PriceControlTable::KopyaSecimi k;
    if (!kopyaSecimiSor(k))
        return;
    if (!tablo_->fiyatKopyala({stokId}, k) && !tablo_->hata().isEmpty())
        hataGoster();
}

QList<qint64> Ttoplufiyatdegisiklikfrm::seciliKartlar() const
{
    QList<qint64> out;
    // The selection lists cells, not rows: three selected cells in one row give the same card
    // three times, and the contains check keeps it once.
    for (const QModelIndex& i : grid->selectionModel()->selectedIndexes()) {
        const qint64 id = tablo_->satirId(model->sourceRow(i.row()));
        if (id > 0 && !out.contains(id))
            out << id;
    }
    return out;
}

// nullopt and an empty list differ: nullopt means the grid hides nothing, an empty list that it
// shows no card. With 500 rows loaded and 500 shown the result is nullopt; with a column filter
// leaving 12, it is those 12 ids.
std::optional<QList<qint64>> Ttoplufiyatdegisiklikfrm::gorunenKartlar() const
{
    if (model->rowCount() == model->sourceRowCount())
        return std::nullopt; // every loaded card is listed: the load's conditions say it
    QList<qint64> out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << tablo_->satirId(model->sourceRow(r));
    return out;
}

void Ttoplufiyatdegisiklikfrm::kopyala(int kapsam)
{
    grid::postEdit(*grid); // the copy reads the stored prices
    // Noted before the dialogs and the reload, so that yeniden can return to the same card.
    const qint64 guncel = guncelKart();
    if (kapsam == 0) {
        if (guncel <= 0) {
            core::mesajfrm().basarisizGoster(u8("Giriş Seçilmedi ya da Liste Boş"));
            return;
        }
        fiyatKopyala(guncel);
        tabloYukle();
        return;
    }
    if (model->rowCount() == 0) {
        core::mesajfrm().basarisizGoster(u8("Giriş seçilmedi ya da liste boş"));
        return;
    }
    PriceControlTable::KopyaSecimi k;
    if (!kopyaSecimiSor(k))
        return;
    if (kapsam == 1) {
        // The selection is read before the reload, which resets the grid's rows and cursor.
        const QList<qint64> kartlar = seciliKartlar();
        if (!core::onayfrm().onayIste(u8("Seçili kartlarda toplu olarak fiyat güncellemesi yapılacak, onaylıyor musunuz?")))
            return;
        const bool ok = tablo_->fiyatKopyala(kartlar, k);
        yeniden(guncel);
        if (ok)
            core::mesaj2frm().basariliGoster(u8("Seçili kartlar için fiyat bilgileri güncellendi"), 2, this);
        else if (!tablo_->hata().isEmpty())
            hataGoster();
        return;
    }
    if (!core::onayfrm().onayIste(u8("Listelenen tüm kartlarda toplu olarak fiyat güncellenecek, onaylıyor musunuz?")))
        return;
    // The listed cards are collected at this point, so a column filter set in the grid limits the
    // copy as well.
    const bool ok = tablo_->fiyatKopyalaListelenen(k, gorunenKartlar());
    yeniden(guncel);
    if (ok)
        core::mesajfrm().basariliGoster(u8("Listelenen tüm kartlarda fiyat güncellemesi yapıldı"));
    else if (!tablo_->hata().isEmpty())
        hataGoster();
}

void Ttoplufiyatdegisiklikfrm::degeriTumSatirlaraYaz()
{
    grid::postEdit(*grid); // the value is the cell as the clerk left it
    // Only the columns that degerKolonu accepts can be filled; the sale price also needs an
    // account, so kolonlariKur treats it separately.
    if (!T::degerKolonu(guncelKolon)) {
        core::mesajfrm().basariliGoster(u8("Önce bir değere tıklayın"));
        return;
    }
    const int satir = grid->currentSourceRow();
    if (satir < 0)
        return;
    // Taken from the query rather than from the cell's text, so display formatting does not alter
    // it. The question shows the same value that degerYaz then writes.
    const QVariant deger = tablo_->sorgu().valueAt(satir, tablo_->sorgu().fieldIndex(T::alan(guncelKolon)));
    if (!core::onayfrm().onayIste(PriceControlTable::degerSorusu(guncelKolon, deger)))
        return;
    const qint64 guncel = guncelKart();
    const bool ok = tablo_->degerYaz(guncelKolon, deger, gorunenKartlar());
    yeniden(guncel);
    if (ok)
        core::mesajfrm().basariliGoster(u8("Değer listelenen tüm stok kartlarına kopyalandı"));
    else if (!tablo_->hata().isEmpty())
        hataGoster();
}

// Filters and export

void Ttoplufiyatdegisiklikfrm::ozelKodSuzgeci(int no)
{
    // Checked before no - 1 is used as an index: 1 to 3 map to suzgecler[0] to suzgecler[2].
    if (no < 1 || no > 3)
        return;
    // A reference into the table's own filters: changing s changes what the next tabloYukle loads.
    PriceControlTable::Suzgec& s = tablo_->suzgecler[no - 1];
    const QString n = QString::number(no);
    // The menu entry is a toggle: an open filter is reset and closed without asking for a code.
    if (s.acik) {
        s = PriceControlTable::Suzgec();
        tabloYukle();
        core::mesaj2frm().basariliGoster(u8("Stok Özel Kod ") + n + u8(" Süzgeci Kapatıldı"), 1, this);
        return;
    }
    QString kod;
    // Cancelling the picker leaves the filter closed and the table as it is.
    if (!sec_ozelkod(no, QString(), kod))
        return;
    s.acik = true;
    // Cut to 100 characters, the same limit the filter panel shows.
    s.kod = kod.left(100);
    tabloYukle();
    core::mesaj2frm().basariliGoster(u8("Stok Özel Kod ") + n + u8(" Süzgeci Açıldı, Stok Özel Kod ") + n + u8(" : ") + s.kod,
                                     1, this);
}

void Ttoplufiyatdegisiklikfrm::exceleGonder()
{
    QString hata;
    // A false result without a text is passed over silently; only a failure that gives a reason is
    // shown.
    if (!core::ClientContext::current()->loginfrm.exceleAktar(grid, &hata) && !hata.isEmpty())
        core::mesajfrm().basarisizGoster(hata);
}

} // namespace pricing
