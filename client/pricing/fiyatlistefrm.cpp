// The stock price grid window: binds the platform grid to the in-memory table of
// StockPriceGrid, asks and tells through VELT_SCM, and leaves every rule to the table.
#include "pricing/fiyatlistefrm.h"

#include "pricing/fiyat_satir_modeli.h"
#include "pricing/fiyatkopyala_formu.h"
#include "pricing/price_copy.h"

#include "bind_dbu.h"
#include "field_binding.h"
#include "bind_scm.h"
#include "tablo_islemleri.h"
#include "u_genel_arama.h"
#include "u_sec_cari.h"
#include "u_sec_grup.h"

#include "refused_rows.h"

#include "fiyatkopyala/fiyatkopyalafrm.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "text/turkish_case.h"
#include "ui/dialog_seam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace pricing {

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }

// Index i means the same field here, in kAdlar and in degerAlanlari(). The first three are the
// discounts, which kolonlariKur() relies on when it picks the narrow width for i < 3.
const char* const kBasliklar[] = {"K.İsk1%", "K.İsk2%", "K.İsk3%", "Alış Fiyatı", "Fiyat1", "Fiyat2",
                                  "Fiyat3", "Fiyat4", "Fiyat5", "Per.Fiyat"};
// The names of the ten value fields in the write-all question, in the table's order.
const char* const kAdlar[] = {"Kalem İskonto 1", "Kalem İskonto 2", "Kalem İskonto 3", "Alış Fiyatı", "Fiyat 1",
                              "Fiyat 2", "Fiyat 3", "Fiyat 4", "Fiyat 5", "Perakende Satış Fiyatı"};
// The chooser lists the current values first, then the old ones, then the codes, while the grid
// keeps old and current side by side. secimKolonu() translates between the two orders, so both
// have to change together.
const char* const kSecimler[] = {
    "Stok Kartı Kalem İskonto 1", "Stok Kartı Kalem İskonto 2", "Stok Kartı Kalem İskonto 3", "Stok Kartı Alış Fiyatı",
    "Stok Kartı Fiyat 1", "Stok Kartı Fiyat 2", "Stok Kartı Fiyat 3", "Stok Kartı Fiyat 4", "Stok Kartı Fiyat 5",
    "Stok Kartı Perakende Satış Fiyatı", "Cari Kart 1 Özel Fiyat Listesi", "Cari Kart 2 Özel Fiyat Listesi",
    "Stok Kartı Eski Kalem İskonto 1", "Stok Kartı Eski Kalem İskonto 2", "Stok Kartı Eski Kalem İskonto 3",
    "Stok Kartı Eski Alış Fiyatı", "Stok Kartı Eski Fiyat 1", "Stok Kartı Eski Fiyat 2", "Stok Kartı Eski Fiyat 3",
    "Stok Kartı Eski Fiyat 4", "Stok Kartı Eski Fiyat 5", "Stok Kartı Eski Perakende Satış Fiyatı",
    "Cari Kart 1 Eski Özel Fiyat Listesi", "Cari Kart 2 Eski Özel Fiyat Listesi", "ÖzelKod1", "ÖzelKod2", "ÖzelKod3"};

const QColor kEski(217, 214, 197); // the forms' background 12965593
const QColor kKirmizi(255, 0, 0);

// The chooser's item i as a grid column: twelve value columns, twelve old ones, three codes.
int secimKolonu(int i) { return i < 12 ? 3 + 2 * i : i < 24 ? 2 + 2 * (i - 12) : Tfiyatlistefrm::OzelKod1 + i - 24; }

// From column 2 on, each old value stands at an even number with its current value right after it:
// 10 is old, 11 is current.
bool eskiKolonMu(int k) { return k >= 2 && k <= Tfiyatlistefrm::Cari2Eski && k % 2 == 0; }
// The ten card value columns: 3, 5, ... 21; their field index in degerAlanlari().
int degerIndeksi(int k) { return k >= 3 && k <= 21 && k % 2 == 1 ? (k - 3) / 2 : -1; }

// The dialog seam is asked first and may answer in place of the real file dialog. An empty path
// means no file was chosen, and exceldenDoldur() stops on it.
QString acilacakDosya(QWidget* sahip)
{
    ui::DialogAnswer cevap;
    const ui::ShownDialog d{QStringLiteral("dosyaac"), QStringLiteral("Aç"), u("Microsoft Office Excel Dosyası"), {}};
    if (ui::DialogSeam::instance().intercept(d, &cevap))
        return cevap.value.toString();
    return QFileDialog::getOpenFileName(sahip, QStringLiteral("Aç"), QString(),
                                        u("Microsoft Office Excel Dosyası (*.xls *.xlsx *.csv)"));
}

} // namespace

Tfiyatlistefrm::Tfiyatlistefrm(db::Connection& connection, QWidget* parent)
    : RecordWindow(parent), c_(connection), grid_(connection)
{
    kur();
}

Tfiyatlistefrm::~Tfiyatlistefrm() = default;

// Builds the widgets in dependency order: the model and the grid must both exist before
// kolonlariKur(), which measures text in the grid's font and sets the columns on the model. The
// slots of the buttons and menus only run later, so they may use widgets made further down.
void Tfiyatlistefrm::kur()
{
    setObjectName(QStringLiteral("fiyatlistefrm"));
    setWindowTitle(QStringLiteral("Fiyat Listeleri"));
    auto* kok = new QVBoxLayout(this);
    baslik = new QLabel(u("Temel Fiyat Listeleri / Cari Kartlara Özel Fiyatlandırma"), this);
    QFont kalin = baslik->font();
    kalin.setBold(true);
    kalin.setPointSize(11);
    baslik->setFont(kalin);
    kok->addWidget(baslik);

    auto* ust = new QHBoxLayout;
    // Each call adds its button to the top row at once, so the order of the calls is the order on
    // screen.
    auto dugme = [&](const QString& metin, int en) {
        auto* b = new QPushButton(metin, this);
        b->setFixedWidth(en);
        ust->addWidget(b);
        return b;
    };
    cari1sec = dugme(u("Özel Fiyat Listesi Cari Hesap 1"), 219);
    cari1iptal = dugme(QStringLiteral("X"), 29);
    cari2sec = dugme(u("Özel Fiyat Listesi Cari Hesap 2"), 219);
    cari2iptal = dugme(QStringLiteral("X"), 29);
    ust->addStretch(1);
    eskifiyat = new QCheckBox(u("Eski Fiyatları Göster"), this);
    ust->addWidget(eskifiyat);
    kok->addLayout(ust);
    connect(cari1sec, &QPushButton::clicked, this, [this] { cariSec(1); });
    connect(cari2sec, &QPushButton::clicked, this, [this] { cariSec(2); });
    connect(cari1iptal, &QPushButton::clicked, this, [this] { cariKapat(1); });
    connect(cari2iptal, &QPushButton::clicked, this, [this] { cariKapat(2); });
    // The keyboard goes back to the grid after the box is toggled, so typing continues in the
    // cells.
    connect(eskifiyat, &QCheckBox::toggled, this, [this](bool on) {
        eskiFiyatlariGoster(on);
        cgrid->setFocus();
    });

    model_ = new grid::GridModel(this);
    cgrid = new grid::GridView(this);
    cgrid->setObjectName(QStringLiteral("cgrid"));
    cgrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cgrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    cgrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    cgrid->verticalHeader()->setDefaultSectionSize(20);
    kolonlariKur();
    model_->setDataset(&grid_.rx());
    cgrid->setGridModel(model_);
    // An edited text reaches the table through hucreYaz() only; its false means that nothing was
    // stored.
    model_->setCellEditor([this](int satir, int kolon, const QString& metin) { return hucreYaz(satir, kolon, metin); });
    // Only the code and name cells turn red, as the mark of a changed row; the value cells keep
    // their own background.
    model_->setCellStyler([this](int satir, int kolon, grid::GridModel::CellStyle* s) {
        if (kolon <= StokIsim && grid_.satirDegisti(satir))
            s->background = kKirmizi;
    });
    kok->addWidget(cgrid, 1);
    // The view's column number is turned into the number used in kolonlariKur().
    // degeriTumSatirlaraYaz() later takes its field from kolon_.
    connect(cgrid, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& i) { kolon_ = model_->defColumnOf(i.column()); });
    // A click on one of the four account columns opens the account choice, as both columns of a
    // pair belong to one slot: up to Cari1 it is slot 1, beyond it slot 2. The other headers open
    // the search, filter and sort menu.
    connect(cgrid, &grid::GridView::headerClicked, this, [this](int kolon, const QPoint& yer) {
        kolon_ = model_->defColumnOf(kolon);
        if (kolon_ >= Cari1Eski && kolon_ <= Cari2)
            cariSec(kolon_ <= Cari1 ? 1 : 2);
        else
            baslikMenusu(kolon_, yer);
    });

    popup = new QMenu(this);
    QMenu* kopya = popup->addMenu(u("Fiyat Alanları Arasında Kopyala"));
    // The scope is 0 for the current row, 1 for the rows with a selected cell and 2 for all listed
    // rows.
    connect(kopya->addAction(QStringLiteral("Bu Kart")), &QAction::triggered, this, [this] { kopyala(0); });
    connect(kopya->addAction(u("Seçili Kartlar")), &QAction::triggered, this, [this] { kopyala(1); });
    connect(kopya->addAction(u("Tüm Kartlar")), &QAction::triggered, this, [this] { kopyala(2); });
    connect(popup->addAction(u("Değeri Tüm Satırlara Yaz")), &QAction::triggered, this, [this] { degeriTumSatirlaraYaz(); });
    connect(popup->addAction(u("Excel'den Doldur")), &QAction::triggered, this, [this] { exceldenDoldur(); });
    popup->addSeparator();
    connect(popup->addAction(u("Alan Aç / Kapat")), &QAction::triggered, this, [this] { alanAcKapat(); });
    QMenu* ozel = popup->addMenu(u("Stok Özel Kod Süzgeci"));
    // k is captured by value, because the loop variable is gone by the time an action is
    // triggered.
    for (int k = 1; k <= 3; ++k)
        connect(ozel->addAction(u("Stok Özel Kod %1").arg(k)), &QAction::triggered, this, [this, k] { ozelKodSuz(k); });
    popup->addSeparator();
    connect(popup->addAction(u("Ara [Ctrl+F]")), &QAction::triggered, this, [this] { ara(); });
    // The two entries start without text; popupHazirla() writes it and decides on their visibility
    // before the menu is shown.
    sonrakiniBulMenu = popup->addAction(QString());
    oncekiniBulMenu = popup->addAction(QString());
    connect(sonrakiniBulMenu, &QAction::triggered, this, [this] { sonrakiniBul(true); });
    connect(oncekiniBulMenu, &QAction::triggered, this, [this] { sonrakiniBul(false); });
    popup->addSeparator();
    connect(popup->addAction(u("Excel'e Gönder")), &QAction::triggered, this, [this] { excelegonder(); });
    cgrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The requested position is relative to the viewport, not to the whole grid with its headers,
    // so it is the viewport that maps it to the screen.
    connect(cgrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        popupHazirla();
        popup->exec(cgrid->viewport()->mapToGlobal(p));
    });

    auto* alt = new QHBoxLayout;
    kaydetbuton = new QPushButton(QStringLiteral("Kaydet [F5]"), this);
    kapatbuton = new QPushButton(QStringLiteral("Kapat [F4]"), this);
    auto* not_ = new QLabel(u("* VELTTicari Modüllerinde Cari Kartları için Satış ve Sipariş esnasında öncelikli olarak "
                              "Cari Özel Fiyatlandırma kullanılır. İlgili ürüne bağlı bir fiyat bulunamazsa ek fiyat "
                              "listeleri kullanılır. Cariye bağlı ek fiyat listesi bulunamazsa ya da bağlı ek fiyat "
                              "listesinde ilgili ürün bulunamazsa Carinin Fiyat Kriterinde belirtilen temel fiyat "
                              "listesi (Fiyat 1..5, Alış veya Perakende) değeri kullanılır."),
                            this);
    not_->setWordWrap(true);
    alt->addWidget(not_, 1);
    alt->addWidget(kaydetbuton);
    alt->addWidget(kapatbuton);
    kok->addLayout(alt);
    connect(kaydetbuton, &QPushButton::clicked, this, [this] { kaydet(); });
    // Closing goes through closeEvent(), so unsaved prices are asked about here as with the
    // window's own close button.
    connect(kapatbuton, &QPushButton::clicked, this, &QWidget::close);
    resize(1180, 600);
}

// Fixes the column numbers the rest of the window counts on: code and name at 0 and 1, then value
// field i as a pair, old at 2 + 2i and current at 3 + 2i. "Fiyat1" is i = 4 and so stands at 10
// and 11. The account pairs and the three codes follow. Inserting or moving a column breaks
// secimKolonu(), eskiKolonMu() and degerIndeksi().
void Tfiyatlistefrm::kolonlariKur()
{
    // A price column holds the largest price whole ("12.345.678,9000") rather than cutting its
    // last digits; the three discount columns (percentages) keep their narrow width.
    const int kenar = 2 * (cgrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cgrid) + 1) + 2;
    const int fiyatEni = cgrid->fontMetrics().horizontalAdvance(QStringLiteral("12.345.678,9000")) + kenar;
    QList<grid::ColumnDef> k{grid::column("STOKKOD", "Stok Kodu", 100), grid::column("STOKISIM", "Stok İsmi", 180)};
    for (int i = 0; i < 10; ++i) {
        const QString alan = StockPriceGrid::degerAlanlari().at(i);
        const int en = i < 3 ? 64 : qMax(64, fiyatEni);
        grid::ColumnDef e{StockPriceGrid::kopyaAlani(alan), u(kBasliklar[i]), en};
        e.background = kEski;
        e.visible = false;
        grid::ColumnDef d{alan, u(kBasliklar[i]), en};
        d.editable = true;
        grid::showAsPrice(e);
        grid::showAsPrice(d);
        k << e << d;
    }
    for (int h = 1; h <= 2; ++h) {
        const int en = qMax(90, fiyatEni);
        // The account columns get no caption here and are not made editable; cariBasliklari() does
        // both once it knows whether the slot has an account.
        grid::ColumnDef e{StockPriceGrid::kopyaAlani(StockPriceGrid::cariAlani(h)), QString(), en};
        e.background = kEski;
        e.visible = false;
        grid::ColumnDef d{StockPriceGrid::cariAlani(h), QString(), en};
        grid::showAsPrice(e);
        grid::showAsPrice(d);
        k << e << d;
    }
    for (int i = 1; i <= 3; ++i) {
        grid::ColumnDef o{QStringLiteral("OZELKOD%1").arg(i), u("ÖzelKod%1").arg(i), 80};
        o.visible = false;
        k << o;
    }
    model_->setColumns(k);
}

// Loads the stock cards afresh and brings the window back to its starting view: no column filter,
// old prices hidden, code columns hidden, both account slots reloaded.
void Tfiyatlistefrm::stokFiyatlariAc()
{
    suzgec_ = {};
    scm_bekleme_goster2(u("Hazırlanıyor"));
    // A failed load is told, but the method goes on, so the window still opens with what the table
    // then holds.
    if (!grid_.yukle())
        scm_mesaj_kritikdur(grid_.hata());
    // Setting the dataset drops the model's row filter, so suzgecUygula() has to come after it.
    model_->setDataset(&grid_.rx());
    suzgecUygula();
    eskiFiyatlariGoster(false);
    cariFiyatlariYukle(true, true);
    scm_bekleme_kapat();
    for (int k = OzelKod1; k < OzelKod1 + 3; ++k)
        model_->setColumnVisible(k, false);
    cgrid->applyColumns();
    goster();
}

// Captions both columns of the slot with the account's title, or with a text such as "<Cari 1
// Seçili Değil>" when the slot is empty. Only the current price column becomes editable, and only
// with an account, so a special price cannot be typed without an owner.
void Tfiyatlistefrm::cariBasliklari(int hesap)
{
    const qint64 id = grid_.cariId(hesap);
    const QString metin = id > 0 ? grid_.cariUnvan(hesap) : u("<Cari %1 Seçili Değil>").arg(hesap);
    for (int k : {hesap == 1 ? Cari1Eski : Cari2Eski, hesap == 1 ? Cari1 : Cari2}) {
        grid::ColumnDef d = model_->columns().at(k);
        d.caption = metin;
        d.editable = id > 0 && !eskiKolonMu(k);
        model_->setColumnDef(k, d);
    }
}

void Tfiyatlistefrm::cariDugmeleri(int hesap)
{
    // Without an account the 29 wide X button is hidden, and the choice button grows from 219 to
    // 249 to fill its place.
    const bool secili = grid_.cariId(hesap) > 0;
    (hesap == 1 ? cari1sec : cari2sec)->setFixedWidth(secili ? 219 : 249);
    (hesap == 1 ? cari1iptal : cari2iptal)->setVisible(secili);
}

void Tfiyatlistefrm::cariFiyatlariYukle(bool hesap1, bool hesap2)
{
    for (int h = 1; h <= 2; ++h) {
        if (!(h == 1 ? hesap1 : hesap2))
            continue;
        scm_bekleme_goster();
        // The row is remembered by its index in the table, which sorting and filtering do not
        // change, and is put back after the refresh.
        const int satir = cgrid->currentSourceRow();
        // After a failed read the captions, buttons and rows are still refreshed, so they show the
        // slot's state as it is.
        if (!grid_.cariFiyatlariYukle(h))
            scm_mesaj_kritikdur(grid_.hata());
        cariBasliklari(h);
        cariDugmeleri(h);
        yenile();
        cgrid->setCurrentSourceRow(satir);
        scm_bekleme_kapat();
    }
}

void Tfiyatlistefrm::cariSec(int hesap)
{
    // An ID of 0 or below means no account was picked; the slot then stays as it is.
    const qint64 id = sec_cariozelfiyatli();
    if (id > 0)
        cariAta(hesap, id);
}

// The slot's typed and unsaved special prices may go: asked when there are any, the one still
// being typed included.
bool Tfiyatlistefrm::cariDegisiklikleriBirakilsin(int hesap)
{
    grid::postEdit(*cgrid);
    // Without changes the answer is true at once and no question appears; otherwise the clerk's
    // answer decides.
    return !grid_.cariDegisti(hesap)
        || scm_onay(grid_.cariUnvan(hesap) + u(" özel fiyat listesindeki değişiklikler kaydedilmedi. Liste kapatılsın mı?"));
}

// A new account (or the same one again) reloads the slot over its typed prices: asked first,
// as dropping the account is.
void Tfiyatlistefrm::cariAta(int hesap, qint64 chId)
{
    // 3 - hesap is the other slot: 2 for 1 and 1 for 2. If the account already stands there, the
    // question is skipped and cariSec() below gives the answer.
    if (chId != grid_.cariId(3 - hesap) && !cariDegisiklikleriBirakilsin(hesap))
        return;
    const int satir = cgrid->currentSourceRow();
    const QString hata = grid_.cariSec(hesap, chId);
    // A returned text ends the method with captions and rows untouched. An error left in hata() is
    // told as well, but the slot is still redrawn.
    if (!hata.isEmpty()) {
        scm_mesaj_kritikdur(hata);
        return;
    }
    if (!grid_.hata().isEmpty()) // the account's special prices could not be read
        scm_mesaj_kritikdur(grid_.hata());
    cariBasliklari(hesap);
    cariDugmeleri(hesap);
    yenile();
    cgrid->setCurrentSourceRow(satir);
}

void Tfiyatlistefrm::cariKapat(int hesap)
{
    if (!cariDegisiklikleriBirakilsin(hesap))
        return;
    const int satir = cgrid->currentSourceRow();
    // The slot is closed before the captions and buttons are set, because both read the account's
    // ID from the table.
    grid_.cariKapat(hesap);
    cariBasliklari(hesap);
    cariDugmeleri(hesap);
    yenile();
    cgrid->setCurrentSourceRow(satir);
}

void Tfiyatlistefrm::eskiFiyatlariGoster(bool gorunur)
{
    // Steps over the even columns, which hold the old values, up to the old price of account 2.
    for (int k = 2; k <= Cari2Eski; k += 2)
        model_->setColumnVisible(k, gorunur);
    cgrid->applyColumns();
    // Keeps the box in step when the call did not come from it. setChecked() fires toggled and
    // enters this method once more; the states are then equal, so it ends there.
    if (eskifiyat->isChecked() != gorunur)
        eskifiyat->setChecked(gorunur);
}

// Rows changed in place: shown afresh, filter and order kept.
void Tfiyatlistefrm::yenile()
{
    model_->repaintRows();
    // Counts the rows of the table, not those of the view, so rows hidden by a filter are
    // announced too.
    for (int r = 0; r < grid_.satirSayisi(); ++r)
        model_->sourceRowChanged(r);
}

// Turns the typed text into a value, checks its limits, rounds it and only then writes it to the
// table. A refusal is told to the clerk, returns false and leaves the stored value untouched.
bool Tfiyatlistefrm::hucreYaz(int satir, int kolon, const QString& metin)
{
    const QString alan = model_->columns().value(kolon).field;
    const QString t = metin.trimmed();
    const bool cari = kolon == Cari1 || kolon == Cari2;
    QVariant v;
    if (t.isEmpty()) {
        // An emptied card field becomes 0, while an emptied special price becomes a null double,
        // which keeps "no special price" apart from a price of 0.
        v = cari ? QVariant(QMetaType::fromType<double>()) : QVariant(0.0);
    } else {
        std::optional<double> sayi;
        // The text is not empty here, so a successful reading always fills sayi; the 0 of
        // value_or() only stands in when the reading failed, and neden is then set by that
        // failure.
        const bool ok = FiyatSatirModeli::degerOku(t, sayi);
        const double d = sayi.value_or(0);
        // A card discount is taken by documents: over 100 % it would turn their lines negative;
        // so would a negative card or special price.
        const bool iskonto = alan.startsWith(QLatin1String("ISKONTO"));
        // Being a number is tested first, then the limit for the kind of field: a discount goes by
        // the shared discount limit, any other field must not be negative. An empty neden means
        // the value is accepted.
        const QString neden = !ok ? u("\"%1\" geçerli bir sayı değil").arg(metin)
            : iskonto             ? (core::iskontoSinirda(d) ? QString() : u(core::kIskontoSiniri))
                                  : FiyatSatirModeli::eksiFiyatNedeni(d, metin);
        if (!neden.isEmpty()) {
            // The count is how bekleyenHucreyiYaz() learns that a posted text was refused, so a
            // new way to refuse a text has to raise it too.
            ++reddedilen_;
            scm_mesaj_kritikdur(neden);
            // The refused cell's editor closes while the box has the keyboard; the keys typed
            // next belong to the grid, not to the first button of the window.
            cgrid->setFocus(Qt::OtherFocusReason);
            return false;
        }
        // Kept to the column's decimals, so the cell shows what is stored.
        const int ondalik = cari ? core::kolonOndaligi(QStringLiteral("fiyat"), QStringLiteral("SATISFIYAT"))
                                 : core::kolonOndaligi(QStringLiteral("stoktanim"), alan);
        // yuvarla() takes the decimals negated, so two decimals are passed as -2. A negative count
        // from kolonOndaligi() leaves the number as typed.
        v = ondalik >= 0 ? yuvarla(d, -ondalik) : d;
    }
    grid_.degerYaz(satir, alan, v);
    model_->sourceRowChanged(satir);
    return true;
}

// Gives the table indexes of the shown rows in the order of the view. It is a snapshot: a caller
// that writes while going through it still covers the rows that were listed at the start.
QList<int> Tfiyatlistefrm::listelenenler() const
{
    QList<int> out;
    for (int v = 0; v < model_->rowCount(); ++v)
        out << model_->sourceRow(v);
    return out;
}

// Joins the column filter and the three special code filters into one row filter, since the model
// is given a single one. A row is shown only when it passes all of them.
void Tfiyatlistefrm::suzgecUygula()
{
    bekleyenHucreyiYaz(); // the new filter's refresh would close the editor unposted
    auto kolon = suzgec_.kayitSuzgeci(*model_);
    // The codes are copied into the filter, so a later change of ozelKodlar_ has no effect until
    // this method runs again, as ozelKodSuzgeci() makes it do.
    const QString kodlar[3] = {ozelKodlar_[0], ozelKodlar_[1], ozelKodlar_[2]};
    model_->setRowFilter([this, kolon, kodlar](int r) {
        if (kolon && !kolon(r))
            return false;
        // An empty code sets no condition. The others must equal the row's code under Turkish case
        // rules, where i pairs with İ and ı with I.
        for (int k = 0; k < 3; ++k)
            if (!kodlar[k].isEmpty()
                && !text::turkishEqualsIgnoreCase(model_->text(r, QStringLiteral("OZELKOD%1").arg(k + 1)), kodlar[k]))
                return false;
        return true;
    });
}

void Tfiyatlistefrm::ozelKodSuzgeci(int kod, const QString& deger)
{
    // Codes are numbered from 1 to 3, the array from 0 to 2.
    ozelKodlar_[kod - 1] = deger;
    suzgecUygula();
}

void Tfiyatlistefrm::ozelKodSuz(int kod)
{
    QString deger;
    // Leaving the choice without an answer keeps the present filter.
    if (!sec_ozelkod(kod, ozelKodlar_[kod - 1], deger))
        return;
    ozelKodSuzgeci(kod, deger);
}

// Works on the current row; stokId is only a cross-check that this row is the card the caller
// means. A caller must therefore make the row current first, and on a mismatch nothing is written.
void Tfiyatlistefrm::fiyatKopyala(qint64 stokId)
{
    const int satir = cgrid->currentSourceRow();
    if (stokId == 0 || satir < 0 || db::Dataset::toInteger(grid_.deger(satir, QStringLiteral("ID"))) != stokId)
        return;
    // The options are read from the shared copy dialog, where kopyala() had them chosen
    // beforehand. With several rows the same choice serves each of them.
    Tfiyatkopyalafrm& f = fiyatkopyalafrm();
    grid_.fiyatKopyala(satir, f.liste1->currentIndex(), f.liste2->currentIndex(), f.yuzdeOrani(),
                       kopyaOndalik(f.ondalik->currentIndex()));
    model_->sourceRowChanged(satir);
}

// The steps are posting the open cell, testing that there is something to copy to, asking the
// options, and for more than one card a confirmation. Prices change only after all of these.
void Tfiyatlistefrm::kopyala(int kapsam)
{
    if (!bekleyenHucreyiYaz())
        return;
    const int satir = cgrid->currentSourceRow();
    const qint64 id = satir >= 0 ? db::Dataset::toInteger(grid_.deger(satir, QStringLiteral("ID"))) : 0;
    // The single card needs a current row with a nonzero ID; the other scopes need at least one
    // listed row.
    if (kapsam == 0 ? id == 0 : model_->rowCount() == 0) {
        scm_mesaj_kritikdur(kapsam == 0 ? u("Giriş Seçilmedi ya da Liste Boş") : u("Giriş seçilmedi ya da liste boş"));
        return;
    }
    if (!fiyatkopyalafrm().secenekSor(1))
        return;
    if (kapsam == 0) {
        scm_bekleme_goster();
        fiyatKopyala(id);
        scm_bekleme_kapat();
        scm_mesaj2_kritikdur(u("Seçili Üründe Fiyat Kopyalama Tamamlandı"), 1, this);
        return;
    }
    if (!scm_onay(kapsam == 1 ? u("Seçili kartlarda toplu olarak fiyat güncellemesi yapılacak, onaylıyor musunuz?")
                              : u("Listelenen tüm kartlarda toplu olarak fiyat güncellenecek, onaylıyor musunuz?")))
        return;
    QList<int> satirlar;
    if (kapsam == 1) {
        // The selection counts cells, not rows: three selected cells in one row give three
        // indexes, and the contains() test keeps that row once.
        for (const QModelIndex& i : cgrid->selectionModel()->selectedIndexes())
            if (const int r = model_->sourceRow(i.row()); r >= 0 && !satirlar.contains(r))
                satirlar << r;
    } else {
        satirlar = listelenenler();
        // The wait sign is put up for scope 2 alone, so the closing call after the loop has the
        // same condition.
        scm_bekleme_goster();
    }
    for (int r : satirlar) {
        // fiyatKopyala() writes to the current row, so each row is made current before its call.
        cgrid->setCurrentSourceRow(r);
        fiyatKopyala(db::Dataset::toInteger(grid_.deger(r, QStringLiteral("ID"))));
    }
    // The loop moved the current row, so the clerk's own row is put back.
    cgrid->setCurrentSourceRow(satir);
    if (kapsam == 2)
        scm_bekleme_kapat();
    scm_mesaj2_tamam(kapsam == 1 ? u("Seçili kartlar için fiyat bilgileri güncellendi")
                                 : u("Listelenen tüm kartlarda fiyat güncellemesi yapıldı"),
                     2, this);
}

void Tfiyatlistefrm::degeriTumSatirlaraYaz()
{
    grid::postEdit(*cgrid); // the value is the cell as the clerk left it (a refusal is told)
    // kolon_ is the column last pressed or whose header was clicked. Only the ten current card
    // values count: column 11 gives (11 - 3) / 2 = 4, "Fiyat 1", while the old value in column 10
    // gives -1 and ends in the message below.
    const int i = degerIndeksi(kolon_);
    const int satir = cgrid->currentSourceRow();
    if (i < 0 || satir < 0) {
        scm_mesaj_kritikdur(u("Önce bir değere tıklayın"));
        return;
    }
    const QString alan = StockPriceGrid::degerAlanlari().at(i);
    const double v = db::Dataset::toNumber(grid_.deger(satir, alan));
    // Up to 15 significant digits are shown, without padding zeros, so the clerk confirms the
    // value itself and not a rounded form of it.
    if (!scm_onay(QLocale(QLocale::Turkish, QLocale::Turkey).toString(v, 'g', 15)
                  + u(" değeri listelenen tüm stok kartlarının ") + u(kAdlar[i]) + u(" alanına kopyalanacak. Onaylıyor musunuz?")))
        return;
    // The list is taken before the first write, and the values go straight to the table without
    // redrawing; the one yenile() after the loop shows them all.
    const QList<int> satirlar = listelenenler();
    for (int r : satirlar)
        grid_.degerYaz(r, alan, v);
    yenile();
    if (!satirlar.isEmpty())
        cgrid->setCurrentSourceRow(satirlar.last());
    scm_mesaj2_tamam(u("Değer listelenen tüm stok kartlarına kopyalandı"), 2, this);
}

// A price still being typed is posted before a command that reads or fills the grid, so the
// command sees it and no later post of the editor writes over what the command put in its cell;
// false when the text was refused as no number (the command then stops).
bool Tfiyatlistefrm::bekleyenHucreyiYaz()
{
    // postEdit() runs the editor's text through hucreYaz(). If the count is the same afterwards,
    // either nothing was open or the text was accepted.
    const int reddedilen = reddedilen_;
    grid::postEdit(*cgrid);
    return reddedilen_ == reddedilen;
}

void Tfiyatlistefrm::exceldenDoldur()
{
    if (!bekleyenHucreyiYaz())
        return;
    // The order must match the seven choices below, because the chosen number picks the field from
    // this array.
    static const char* const hedefler[] = {"FIYAT1", "FIYAT2", "FIYAT3", "FIYAT4", "FIYAT5", "FIYATALIS", "FIYATPERAKENDE"};
    const int hedef = scm_teklisecim({QStringLiteral("Fiyat 1"), QStringLiteral("Fiyat 2"), QStringLiteral("Fiyat 3"),
                                      QStringLiteral("Fiyat 4"), QStringLiteral("Fiyat 5"), u("Alış Fiyatı"),
                                      QStringLiteral("Perakende Fiyatı")},
                                     0);
    // A number outside the list ends the command with nothing read; the file and format questions
    // below can end it in the same way.
    if (hedef < 0 || hedef > 6)
        return;
    const QString dosya = acilacakDosya(this);
    if (dosya.isEmpty())
        return;
    const int bicim = scm_teklisecim({u("Biçim : 0.00"), u("Biçim : 0.000"), u("Biçim : 0.0000")}, 0);
    if (bicim < 0 || bicim > 2)
        return;
    scm_bekleme_goster();
    // The format choice starts at 0 for two decimals, so bicim + 2 is the number of decimals: the
    // third choice gives 4. Rows are matched to cards by STOKKOD.
    const int sayi = grid_.exceldenFiyatAl(dosya, bicim + 2, QLatin1String(hedefler[hedef]), QStringLiteral("STOKKOD"));
    yenile();
    scm_bekleme_kapat();
    const QString alinmayanlar = dbu::refusedRowsSummary(sayi, grid_.alinmayanlar());
    // A negative count is a failure explained by hata(), 0 means no card was changed, and a
    // positive number is the count of updated cards. The rows not taken are added to the last two
    // messages.
    if (sayi < 0)
        scm_mesaj_kritikdur(grid_.hata());
    else if (sayi > 0)
        scm_mesaj_tamam(QString::number(sayi) + u(" Stok Kartında Fiyat Güncellemesi Yapıldı") + alinmayanlar);
    else
        scm_mesaj_kritikdur(u("Hiçbir Stok Kartında Fiyat Güncellemesi Yapılmadı") + alinmayanlar);
}

// The chooser's state is a text with one digit for each item, 1 for shown and 0 for hidden. Item
// 11 maps to column 25, item 12 to column 2.
void Tfiyatlistefrm::alanAcKapat()
{
    QStringList ogeler;
    QString durum;
    for (int i = 0; i < 27; ++i) {
        ogeler << u(kSecimler[i]);
        durum += model_->columns().at(secimKolonu(i)).visible ? u'1' : u'0';
    }
    const QString cevap = scm_coklusecim(ogeler, durum);
    // An empty answer leaves the columns as they are.
    if (cevap.isEmpty())
        return;
    // If the answer is shorter than 27 digits, mid() gives an empty text for the rest and those
    // columns are hidden.
    for (int i = 0; i < 27; ++i)
        model_->setColumnVisible(secimKolonu(i), cevap.mid(i, 1) == QStringLiteral("1"));
    cgrid->applyColumns();
}

void Tfiyatlistefrm::ara()
{
    if (!scm_metinsecim(u("Arama Metni Girin"), aramaMetni_))
        return;
    const QString metin = scm_ver_metinsecim_sonuc();
    if (metin.isEmpty())
        return;
    // Kept for sonrakiniBul(), for the menu texts and as the proposal of the next search.
    aramaMetni_ = metin;
    // The search moves the dataset's own record position, and the grid then follows to that row.
    if (core::arama_ilk(grid_.rx(), nullptr, aramaMetni_, this))
        cgrid->setCurrentSourceRow(grid_.rx().recNo());
}

void Tfiyatlistefrm::sonrakiniBul(bool ileri)
{
    if (aramaMetni_.isEmpty())
        return;
    // The search has to start from the row the clerk stands on, not from the last hit. Without a
    // current row the index is -1, which is raised to 0.
    grid_.rx().moveTo(qMax(0, cgrid->currentSourceRow()));
    if (ileri ? core::arama_sonraki(grid_.rx(), nullptr, aramaMetni_, this)
              : core::arama_onceki(grid_.rx(), nullptr, aramaMetni_, this))
        cgrid->setCurrentSourceRow(grid_.rx().recNo());
}

void Tfiyatlistefrm::popupHazirla()
{
    // Until a search text has been accepted, the find next and find previous entries stay hidden.
    const bool var = !aramaMetni_.isEmpty();
    sonrakiniBulMenu->setVisible(var);
    oncekiniBulMenu->setVisible(var);
    sonrakiniBulMenu->setText(u("Sonrakini Bul <") + aramaMetni_ + QStringLiteral("> [F3]"));
    oncekiniBulMenu->setText(u("Öncekini Bul <") + aramaMetni_ + QStringLiteral("> [Shift+F3]"));
}

void Tfiyatlistefrm::baslikMenusu(int kolon, const QPoint& yer)
{
    QMenu m(this);
    QAction* ara = m.addAction(QStringLiteral("Bu Alanda Arama Yap"));
    QAction* suz = m.addAction(u("Bu Alanda Süzme Yap / Süzmeyi İptal Et"));
    QAction* artan = m.addAction(u("Bu Alanda Sıralama Yap"));
    QAction* azalan = m.addAction(u("Bu Alanda Ters Sıralama Yap"));
    QAction* varsayilan = m.addAction(u("Raporun Varsayılan Sıralamasına Dön"));
    // exec() gives null when the menu is closed without a choice, and no branch below matches
    // that. The filter branch hands over suzgecUygula(), so a column filter is joined with the
    // code filters, and column -1 in the last branch returns to the unsorted order.
    QAction* secilen = m.exec(yer);
    if (secilen == ara)
        core::tablo_sutundaara(cgrid, kolon);
    else if (secilen == suz)
        core::tablo_sutunfiltrele(suzgec_, cgrid, kolon, [this] { suzgecUygula(); });
    else if (secilen == artan)
        core::tablo_artansiralamem(cgrid, kolon);
    else if (secilen == azalan)
        core::tablo_azalansiralamem(cgrid, kolon);
    else if (secilen == varsayilan)
        model_->sortByDefColumn(-1, Qt::AscendingOrder);
}

void Tfiyatlistefrm::excelegonder()
{
    if (!dbu_transfer_excelegonder(cgrid, windowTitle()))
        scm_mesaj_kritikdur(u("Excel ile haberleşme hatası"));
}

// Answers true when the changes were saved or there were none, and false when a text was refused,
// the clerk declined or the table could not save.
bool Tfiyatlistefrm::kaydet()
{
    // A cell still being typed in is the clerk's last change: posted first, and a text refused
    // as no number stops the save with the cell as it was.
    if (!bekleyenHucreyiYaz())
        return false;
    // With nothing to save the window is told so and closed.
    if (!grid_.degisiklikVarmi()) {
        scm_mesaj_tamam(u("Fiyat/İskonto Bilgileri Değiştirilen Ürün Yok"));
        close();
        return true;
    }
    if (!scm_onay(u("Fiyat/İskonto Değişiklikleri Kaydedilecek. Devam Edilsin mi?")))
        return false;
    scm_bekleme_goster();
    // The row is remembered before the save, because yenile() redraws the rows. The redraw happens
    // after a failure too, so the red marks follow what the table then reports as changed.
    const int satir = cgrid->currentSourceRow();
    const bool ok = grid_.kaydet();
    yenile();
    cgrid->setCurrentSourceRow(satir);
    scm_bekleme_kapat();
    if (ok)
        scm_mesaj2_tamam(u("Fiyat/İskonto Bilgileri Kaydedildi"), 2, this);
    else if (!grid_.hata().isEmpty())
        scm_mesaj_kritikdur(grid_.hata());
    return ok;
}

QString Tfiyatlistefrm::kapatmaSorusu() const
{
    // Empty while the table has no changes, so there is nothing to ask.
    return grid_.degisiklikVarmi() ? u("Bazı Ürünlerdeki Fiyat/İskonto Değişimleri Kaydedilmedi. Yine de Çıkılsın mı?")
                                   : QString();
}

// The change mark follows the table, every row included, so the question covers hidden edits.
// A cell still being typed in is posted first, so its price is asked about rather than dropped
// with the window; a text refused as no number keeps the window open with the cell as it was.
void Tfiyatlistefrm::closeEvent(QCloseEvent* event)
{
    if (!bekleyenHucreyiYaz()) {
        event->ignore();
        return;
    }
    // The flag is brought up to date before the base class handles the event.
    setDegisiklikVar(grid_.degisiklikVarmi());
    RecordWindow::closeEvent(event);
}

void Tfiyatlistefrm::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is removed first, so it cannot make a key with no other modifier fail the
    // comparisons. F3 searches forward, Shift+F3 backward, and keys not handled here go to the
    // base class.
    const auto m = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F && m == Qt::ControlModifier)
        ara();
    else if (event->key() == Qt::Key_F3 && (m == Qt::NoModifier || m == Qt::ShiftModifier))
        sonrakiniBul(m == Qt::NoModifier);
    else if (event->key() == Qt::Key_F4 && m == Qt::NoModifier)
        close();
    else
        RecordWindow::keyPressEvent(event);
}

} // namespace pricing
