// The older invoice list window: the filter summary above the list, the legend, count and the
// two total boxes below, the popup of commands and the column title popup. Every command that
// writes goes through the area's plain classes; questions go through the common dialogs.
#include "invoices/faturalistesifrm.h"

#include "invoices/dokumsuzgecfrm.h"
#include "invoices/evraknoatafrm.h"
#include "invoices/faturabirlestirfrm.h"
#include "invoices/invoice_kind_change.h"
#include "invoices/invoice_list.h"

#include "bicimliyazdirfrm.h"
#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "form_openers.h"
#include "formlar.h"
#include "mesaj2frm.h"
#include "mesajfrm.h"
#include "onayfrm.h"
#include "opener_table.h"
#include "sayfa_baskisi.h"
#include "sorgubeklemefrm.h"
#include "tablo_islemleri.h"
#include "tarih_girisi.h"
#include "tarihsecciftlifrm.h"
#include "u_dokum.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace invoices {
namespace {

// Shows invoices and waybills from one in-memory dataset and runs commands on the focused,
// selected or listed rows. The filter lives in liste_; filter commands change it and call listele,
// which detaches the grid model, reloads the data, attaches it again, reapplies the column filter
// and recomputes the totals. Rows are known in two ways, by view position and by dataset row, and
// model_->sourceRow turns the first into the second before a field is read. Commands that need a
// document first ask bosListeUyarisi, which also moves the dataset to the focused row. Those that
// change documents reload afterwards and go back to a row by its ID.
QString s(const char* t) { return QString::fromUtf8(t); }

// Turkish number format with two decimals, so 1234.5 becomes "1.234,50". The total boxes start
// with "0,00" to match it.
QString tutar(double d) { return QLocale(QLocale::Turkish, QLocale::Turkey).toString(d, 'f', 2); }

core::OpenerTable& acicilar() { return core::ClientContext::current()->openers; }

// 16744448 is hex FF8000: the low byte 00 is red, 80 is green (128) and FF is blue (255). Rows and
// legend share this constant, so they cannot drift apart.
const QColor kIrsaliyeRengi(0, 128, 255); // 16744448 read as BGR
// Used twice, for the summary grid's rows and for its fixed height in suzgecOzetiYaz; both must
// agree or the summary is cut off or leaves a gap.
constexpr int kSatirYuksekligi = 19;

// The "Yeni Fatura" items with their kind codes.
const struct {
    const char* metin;
    // Handed unchanged to core::fatura_yeniac. The table's order is also the order of the menu
    // items.
    const char* kod;
} kYeniBelgeler[] = {{"Alış Faturası", "F1"},         {"Satış Faturası", "F2"},        {"Alış İade Faturası", "F3"},
                     {"Satış İade Faturası", "F4"},   {"Alış İrsaliyesi", "I1"},       {"Satış İrsaliyesi", "I2"},
                     {"Alış İade İrsaliyesi", "I3"},  {"Satış İade İrsaliyesi", "I4"}, {"Gelir Faturası", "F5"},
                     {"Gider Faturası", "F6"},        {"Alış Fiyat Farkı Faturası", "F7"},
                     {"Satış Fiyat Farkı Faturası", "F8"}};

// The position carries the meaning: index + 1 is the target number given to tipDegistir, so "Alış
// İrsaliyesine Çevir" at index 4 is target 5. Reordering the texts would make a menu item convert
// to another kind.
const char* const kTipHedefleri[] = {"Alış Faturasına Çevir",      "Satış Faturasına Çevir",
                                     "Alış İade Faturasına Çevir", "Satış İade Faturasına Çevir",
                                     "Alış İrsaliyesine Çevir",    "Satış İrsaliyesine Çevir"};

// An invoice special code (kind 9) from the small code picker; false when none was chosen.
bool faturaOzelKoduSor(QString& kod)
{
    try {
        // The picker writes its choice through the pointer; its return value tells the caller
        // whether to go on.
        return acicilar().ozelkodseckucuk.ozelKodSec(9, &kod);
    } catch (const core::DbError& e) {
        // A database error is reported here and then looks like a cancelled choice, so callers
        // need only one test.
        scm_mesaj_kritikdur(e.message());
        return false;
    }
}

// Amount column: the three money columns share this width and the thousands separator, so they
// stay alike when one is changed here.
grid::ColumnDef para(const char* alan, const char* baslik)
{
    grid::ColumnDef d = grid::column(alan, baslik, 75, 2);
    d.thousands = true;
    return d;
}

} // namespace

// Builds both grids, the legend, the total boxes, the buttons and the menus, and loads no
// documents; listeAc does that. The models are bound to the members rx_ and liste_, which the
// destructor has to undo.
Tfaturalistesifrm::Tfaturalistesifrm(db::Connection& baglanti, QWidget* parent)
    : QWidget(parent), c_(baglanti), liste_(baglanti), rx_({s("A"), s("B")})
{
    setObjectName(s("Tfaturalistesifrm"));
    setWindowTitle(s("Fatura Listesi"));
    auto* v = new QVBoxLayout(this);

    ozetModel_ = new grid::GridModel(this);
    ozetModel_->setColumns({grid::column("A", "", 126), grid::column("B", "", 400)});
    // The model works on the member itself, not on a snapshot taken here, which is why
    // suzgecOzetiYaz detaches it before rewriting the rows.
    ozetModel_->setDataset(&rx_);
    DBGrid2 = new grid::GridView(this);
    DBGrid2->setObjectName(s("DBGrid2"));
    DBGrid2->setGridModel(ozetModel_);
    DBGrid2->horizontalHeader()->hide();
    DBGrid2->verticalHeader()->hide();
    DBGrid2->verticalHeader()->setDefaultSectionSize(kSatirYuksekligi);
    DBGrid2->setFocusPolicy(Qt::NoFocus);
    v->addWidget(DBGrid2);

    model_ = new grid::GridModel(this);
    QFont kalin(s("Arial"));
    kalin.setBold(true);
    model_->setBaseFont(kalin);
    model_->setColumns({grid::column("TARIH", "Tarih", 72), grid::column("FATURANO", "Fatura No", 66),
                        grid::column("IRSALIYENO", "İrsaliye No", 72), grid::column("OZELKOD", "Özel Kod", 81),
                        grid::column("CHKOD", "Cari Kod", 59), grid::column("CHUNVAN", "Cari Ünvan", 227),
                        grid::column("ACIKLAMA", "Açıklama", 117), grid::column("ISLEMTIPIA", "Fatura Tipi", 65),
                        para("MATRAHTOPLAM", "Matrah"), para("KDVMIKTAR", "KDV"), para("FATURATOPLAM", "Fatura Top.")});
    // Waybills still to be invoiced in blue, cancelled documents in red.
    model_->setRowBackground([this](int, int satir, int) {
        // satir is a dataset row, so the colour stays with its document when the view is filtered
        // or sorted.
        const db::Dataset& l = liste_.liste();
        const qint64 durum = db::Dataset::toInteger(l.valueAt(satir, l.fieldIndex(s("DURUM"))));
        const qint64 tip = db::Dataset::toInteger(l.valueAt(satir, l.fieldIndex(s("ISLEMTIPI"))));
        // Cancelled is tested first and wins: DURUM -1 with kind 6 is red, not blue. DURUM 1 with
        // kind 6 is blue, while DURUM 1 with kind 2 falls through to the default colour.
        if (durum == -1)
            return QColor(Qt::red);
        // An invalid QColor means no special background.
        return durum == 1 && tip >= 5 && tip <= 8 ? kIrsaliyeRengi : QColor();
    });
    model_->setDataset(&liste_.liste());
    DBGrid1 = new grid::GridView(this);
    DBGrid1->setObjectName(s("DBGrid1"));
    DBGrid1->setGridModel(model_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Without this policy the grid would not send customContextMenuRequested, and the command
    // popup would not open.
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    v->addWidget(DBGrid1, 1);

    auto* Panel4 = new QHBoxLayout;
    auto* lejant = new QVBoxLayout;
    const auto renkli = [this, lejant](const char* metin, const QString& renk) {
        auto* l = new QLabel(s(metin), this);
        l->setStyleSheet(s("color: ") + renk + u';');
        lejant->addWidget(l);
    };
    renkli("Faturalar", s("black"));
    // name() gives "#0080ff", which a style sheet accepts.
    renkli("Faturalaştırılmamış İrsaliyeler", kIrsaliyeRengi.name());
    renkli("İptal Faturalar/İrsaliyeler", s("red"));
    auto* sayi = new QHBoxLayout;
    sayi->addWidget(new QLabel(s("Listelenen Hareket Sayısı"), this));
    Label15 = new QLabel(s("0"), this);
    Label15->setObjectName(s("Label15"));
    sayi->addWidget(Label15);
    lejant->addLayout(sayi);
    Panel4->addLayout(lejant);
    // Builds one total box and stores its three labels through the addresses passed in, so
    // toplamlariHesapla can later write to the members. The order of the addresses must follow
    // basliklar: base, KDV, total.
    const auto kutu = [this, Panel4](const char* baslik, std::array<QLabel**, 3> etiketler, std::array<const char*, 3> adlar) {
        auto* g = new QGroupBox(s(baslik), this);
        auto* izgara = new QGridLayout(g);
        const char* basliklar[] = {"Matrah Toplamı", "KDV Toplamı", "Hareket Toplamı"};
        for (int i = 0; i < 3; ++i) {
            izgara->addWidget(new QLabel(s(basliklar[i]), g), i, 0);
            auto* l = new QLabel(s("0,00"), g);
            l->setObjectName(QLatin1String(adlar[i]));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setMinimumWidth(110);
            izgara->addWidget(l, i, 1);
            *etiketler[i] = l;
        }
        Panel4->addWidget(g);
    };
    Panel4->addStretch(1);
    kutu("Çıkan Yekün", {&Label3, &Label5, &Label8}, {"Label3", "Label5", "Label8"});
    kutu("Giren Yekün", {&Label10, &Label11, &Label14}, {"Label10", "Label11", "Label14"});
    v->addLayout(Panel4);

    auto* dugmeler = new QHBoxLayout;
    // The text name is set as object name as well, so a button can be found by it.
    const auto dugme = [this, dugmeler](const char* ad, const char* metin) {
        auto* b = new QPushButton(s(metin), this);
        b->setObjectName(QLatin1String(ad));
        dugmeler->addWidget(b);
        return b;
    };
    SpeedButton3 = dugme("SpeedButton3", "Excel'e Gönder");
    yazdir = dugme("yazdir", "Biçimi Yazdır");
    auto* bicim = new QMenu(yazdir);
    connect(bicim->addAction(s("A4 Kağıdına Dikey")), &QAction::triggered, this,
            [this] { core::bicimliyazdirfrm().gridYazdir(DBGrid1, true, s("Fatura Listesi")); });
    connect(bicim->addAction(s("A4 Kağıdına Yatay")), &QAction::triggered, this,
            [this] { core::bicimliyazdirfrm().gridYazdir(DBGrid1, false, s("Fatura Listesi")); });
    yazdir->setMenu(bicim);
    duzelt_yazdir = dugme("duzelt_yazdir", "Yazdır");
    dugmeler->addStretch(1);
    kapat = dugme("kapat", "Tamam");
    v->addLayout(dugmeler);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tfaturalistesifrm::SpeedButton3Click);
    connect(duzelt_yazdir, &QPushButton::clicked, this, &Tfaturalistesifrm::duzelt_yazdirClick);
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);

    PopupMenu1 = komutlariKur();
    baslikMenusunuKur();
    // The kind submenu depends on the focused document, so it is set up again just before each
    // opening. The point comes in viewport coordinates, hence the mapping through viewport() and
    // not through the grid.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        tipMenusunuAyarla();
        PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(p));
    });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &Tfaturalistesifrm::FaturayiGosterClick);
    connect(DBGrid1, &QAbstractItemView::activated, this, &Tfaturalistesifrm::FaturayiGosterClick);
    // popup() returns at once, so the clicked column is kept in a member for the command chosen
    // later. It is kept as a definition column, which stays right when the shown position of the
    // column differs.
    connect(DBGrid1, &grid::GridView::headerClicked, this, [this](int sutun, const QPoint& yer) {
        baslikSutunu_ = model_->defColumnOf(sutun);
        titlepopup->popup(yer);
    });
    resize(1000, 600);
}

// liste_ and rx_ are destroyed before the child models, which QWidget's base destructor deletes
// later. Detaching here keeps the models from pointing at datasets that are already gone.
Tfaturalistesifrm::~Tfaturalistesifrm()
{
    model_->setDataset(nullptr);
    ozetModel_->setDataset(nullptr);
}

// Builds the command popup and returns it; along the way it sets tipMenusu, which
// tipMenusunuAyarla needs before the popup is first shown.
QMenu* Tfaturalistesifrm::komutlariKur()
{
    auto* m = new QMenu(this);
    // Adds an item, connects it and records it in komutlar_, where komut() looks it up. Submenu
    // titles come from addMenu and are therefore not found by komut().
    const auto ekle = [this](QMenu* ust, const char* metin, auto yuva) {
        QAction* a = ust->addAction(s(metin));
        connect(a, &QAction::triggered, this, yuva);
        komutlar_ << a;
        return a;
    };
    m->setDefaultAction(ekle(m, "Faturayı Göster", &Tfaturalistesifrm::FaturayiGosterClick));
    ekle(m, "Cari Hesap Ayrıntısını Göster", [this] {
        // The check also moves the dataset to the focused row; without it integer("CHID") would
        // read whatever row the dataset last stood on.
        if (!bosListeUyarisi())
            core::caridetay_ac(liste_.liste().integer(s("CHID")));
    });
    QMenu* yeni = m->addMenu(s("Yeni Fatura"));
    for (const auto& b : kYeniBelgeler) {
        // Copied into the lambda by value, because the action runs long after this loop has ended.
        const QString kod = QLatin1String(b.kod);
        ekle(yeni, b.metin, [kod] { core::fatura_yeniac(kod, false, 0, {}, QDate::currentDate()); });
    }
    QMenu* ek = m->addMenu(s("Ek İşlemler"));
    ekle(ek, "Toplu Evrakno Atama", &Tfaturalistesifrm::TopluEvraknoAtamaClick);
    ekle(ek, "Seçili Faturaları Birleştir", &Tfaturalistesifrm::FaturalarBirletir1Click);
    QMenu* ozel = ek->addMenu(s("Fatura Özel Kodunu Değiştir"));
    const char* kapsamlar[] = {"Bu Kartın", "Seçili Kartların", "Listelenen Tüm Kartların"};
    // k is the scope read by ozelKodDegistir: 0 the focused document, 1 the selected ones, 2 the
    // listed ones. The texts above must keep that order.
    for (int k = 0; k < 3; ++k)
        ekle(ozel, kapsamlar[k], [this, k] { ozelKodDegistir(k); });
    tipMenusu = ek->addMenu(s("Fatura Tipini Değiştir"));
    // Targets count from 1 while the text table counts from 0, hence h - 1. tipMenusunuAyarla
    // relies on this menu holding just these items in this order.
    for (int h = 1; h <= 6; ++h)
        ekle(tipMenusu, kTipHedefleri[h - 1], [this, h] {
            if (!bosListeUyarisi("Giriş Seçilmedi ya da Liste Boş"))
                tipDegistir(odakId(), h);
        });
    ekle(ek, "Toplu İrsaliye Faturalaştırma", [] { acicilar().toplufaturala.irsaliyeSecimiAc(); });
    QMenu* matbu = m->addMenu(s("Faturayı Yazdır (Matbu Evrak)"));
    ekle(matbu, "Bu Faturayı Yazdır", [this] {
        if (!bosListeUyarisi())
            acicilar().faturayazdir.evrakYazdirSecimli(odakId());
    });
    ekle(matbu, "Seçili Faturaları Yazdır", &Tfaturalistesifrm::seciliFaturalariYazdirClick);
    ekle(m, "Fatura Yazdır (Fatura Dökümü)", &Tfaturalistesifrm::faturaDokumuYazdirClick);
    m->addSeparator();
    QAction* tarih = ekle(m, "Tarih Süzgeci", &Tfaturalistesifrm::tarihSuzgeciClick);
    tarih->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // Limits Ctrl+T to the time when the focus is in this window or one of its children, so other
    // windows can use the same keys.
    tarih->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // An action that sits only in a closed popup does not react to its shortcut; adding it to the
    // window as well makes Ctrl+T work without opening the menu.
    addAction(tarih);
    ekle(m, "Fatura Tipi Süzgeci", &Tfaturalistesifrm::faturaTipiSuzgeciClick);
    ekle(m, "Fatura Özel Kod Süzgeci", &Tfaturalistesifrm::ozelKodSuzgeciClick);
    ekle(m, "Cari Hesap Süzgeci", &Tfaturalistesifrm::cariSuzgeciClick);
    ekle(m, "Alanları Düzenle", [this] { dokum_sutunsec(DBGrid1); });
    ekle(m, "Tüm Süzgeçler İptal", &Tfaturalistesifrm::tumSuzgeclerIptalClick);
    return m;
}

// Builds the column title popup. Its commands work on baslikSutunu_, which the header click sets
// before the popup opens.
void Tfaturalistesifrm::baslikMenusunuKur()
{
    titlepopup = new QMenu(this);
    const auto ekle = [this](const char* metin, auto islem) {
        QAction* a = titlepopup->addAction(s(metin));
        connect(a, &QAction::triggered, this, islem);
        komutlar_ << a;
    };
    ekle("Bu Alanda Arama Yap", [this] { core::tablo_sutundaara(DBGrid1, baslikSutunu_); });
    ekle("Bu Alanda Süzme Yap / Süzmeyi İptal Et", [this] {
        // A changed column filter changes which rows are visible, so the totals are recomputed; on
        // false nothing is touched.
        if (core::tablo_sutunfiltrele(sutunSuzgeci_, DBGrid1, baslikSutunu_))
            toplamlariHesapla();
    });
    ekle("Bu Alanda Sıralama Yap", [this] { core::tablo_artansirala(DBGrid1, baslikSutunu_); });
    ekle("Bu Alanda Ters Sıralama Yap", [this] { core::tablo_azalansirala(DBGrid1, baslikSutunu_); });
    ekle("Raporun Varsayılan Sıralamasına Dön", [this] { core::tablo_siralamakaldir(DBGrid1); });
    ekle("Alan İsmini Değiştir", [this] { core::tablo_sutunadidegistir(DBGrid1, baslikSutunu_); });
}

// Finds a command by its exact menu text and returns the first match, or nullptr when no text is
// equal. Changing a menu text therefore also changes the key to look it up by.
QAction* Tfaturalistesifrm::komut(const QString& metin) const
{
    for (QAction* a : komutlar_)
        if (a->text() == metin)
            return a;
    return nullptr;
}

// Opens the list for a date range with every document type let through. Other filters in liste_,
// such as the special code and the customer, are not reset here.
void Tfaturalistesifrm::listeAc(const QDate& ilk, const QDate& son)
{
    liste_.suzgec().ilkTarih = ilk;
    liste_.suzgec().sonTarih = son;
    liste_.suzgec().tipMaskesi = FaturaListesi::tumTipler();
    // Shown before loading: showEvent drops the old column filter, so the fresh list is not
    // narrowed by it.
    show();
    listele();
}

// Reloads the documents with the current filter and tries to keep the focus. Filter commands call
// it after changing liste_.suzgec(), and writing commands after their work.
void Tfaturalistesifrm::listele()
{
    core::sorgubeklemefrm().goster();
    // Must be read before the model is detached, since the focused row is looked up through the
    // grid.
    const qint64 id = odakId();
    // Detached while the dataset is refilled, so the view cannot ask for rows that are being
    // replaced.
    model_->setDataset(nullptr);
    suzgecOzetiYaz();
    // A failed query is reported but does not end the method: the model is attached again and the
    // wait window closed in either case.
    if (!liste_.listele())
        scm_mesaj_kritikdur(liste_.hata());
    model_->setDataset(&liste_.liste());
    // Comes before the focus and the totals, because both depend on the rows that remain visible.
    sutunSuzgeciniUygula();
    if (id > 0)
        odakla(id);
    else if (model_->rowCount() > 0)
        DBGrid1->setCurrentViewRow(0);
    toplamlariHesapla();
    core::sorgubeklemefrm().kapat();
}

// Applies the column filter again after a reload. It is built anew from the model because the rows
// have changed; an empty function removes the row filter.
void Tfaturalistesifrm::sutunSuzgeciniUygula()
{
    if (sutunSuzgeci_.filtreKolonu > 0)
        model_->setRowFilter(sutunSuzgeci_.kayitSuzgeci(*model_));
    else
        model_->setRowFilter({});
}

// Rewrites the summary lines in rx_ with the model detached, then sizes the grid to fit them.
void Tfaturalistesifrm::suzgecOzetiYaz()
{
    ozetModel_->setDataset(nullptr);
    liste_.ozetYaz(rx_);
    ozetModel_->setDataset(&rx_);
    // Height follows the number of lines: 3 lines give 19 * 3 + 4 = 61 pixels, and no lines leave
    // 4.
    DBGrid2->setFixedHeight(kSatirYuksekligi * rx_.recordCount() + 4);
}

// Dataset row numbers of the visible rows, in view order. Rows hidden by the column filter are
// missing, which keeps totals, page report and "listed" commands in step with the screen.
QList<int> Tfaturalistesifrm::gorunenSatirlar() const
{
    QList<int> r;
    for (int i = 0; i < model_->rowCount(); ++i)
        r << model_->sourceRow(i);
    return r;
}

// Sums the visible rows only. The page report prints the texts of these labels, so this has to run
// after each change of the visible rows or the paper would show old totals.
void Tfaturalistesifrm::toplamlariHesapla()
{
    const FaturaListesiToplamlari t = FaturaListesi::toplamlariHesapla(liste_.liste(), gorunenSatirlar());
    Label3->setText(tutar(t.cikanMatrah));
    Label5->setText(tutar(t.cikanKdv));
    Label8->setText(tutar(t.cikanToplam));
    Label10->setText(tutar(t.girenMatrah));
    Label11->setText(tutar(t.girenKdv));
    Label14->setText(tutar(t.girenToplam));
    Label15->setText(QString::number(t.sayi));
}

// ID of the focused document, or 0 when no row is focused. Callers therefore test for > 0.
qint64 Tfaturalistesifrm::odakId() const
{
    const int satir = DBGrid1->currentSourceRow();
    if (satir < 0)
        return 0;
    const db::Dataset& l = liste_.liste();
    return db::Dataset::toInteger(l.valueAt(satir, l.fieldIndex(s("ID"))));
}

QList<qint64> Tfaturalistesifrm::seciliIdler() const
{
    QList<qint64> r;
    const db::Dataset& l = liste_.liste();
    // The selection gives view rows; sourceRow turns them into dataset rows. Using i.row()
    // directly would pick wrong documents once the list is filtered or sorted.
    for (const QModelIndex& i : DBGrid1->selectionModel()->selectedRows())
        r << db::Dataset::toInteger(l.valueAt(model_->sourceRow(i.row()), l.fieldIndex(s("ID"))));
    return r;
}

// IDs of the visible documents in screen order, for commands that work on the whole list.
QList<qint64> Tfaturalistesifrm::listelenenIdler() const
{
    QList<qint64> r;
    const db::Dataset& l = liste_.liste();
    for (int satir : gorunenSatirlar())
        r << db::Dataset::toInteger(l.valueAt(satir, l.fieldIndex(s("ID"))));
    return r;
}

// Focuses the document with this ID and tells whether that worked. It searches the whole dataset,
// including rows the column filter hides, and returns false when the ID is not loaded.
bool Tfaturalistesifrm::odakla(qint64 id)
{
    const db::Dataset& l = liste_.liste();
    const int alan = l.fieldIndex(s("ID"));
    for (int r = 0; r < l.recordCount(); ++r)
        if (db::Dataset::toInteger(l.valueAt(r, alan)) == id)
            return DBGrid1->setCurrentSourceRow(r);
    return false;
}

// Guard at the start of commands: true means "stop", after a message has been shown. With a
// focused document it returns false silently.
bool Tfaturalistesifrm::bosListeUyarisi(const char* metin)
{
    if (odakId() > 0) {
        // A side effect callers rely on: the dataset's current row now matches the grid, so fields
        // can be read without a row number.
        liste_.liste().moveTo(DBGrid1->currentSourceRow());
        return false;
    }
    core::mesaj2frm().basarisizGoster(s(metin), 2, this);
    return true;
}

void Tfaturalistesifrm::FaturayiGosterClick()
{
    if (bosListeUyarisi())
        return;
    // The callback may come after this window was destroyed; QPointer then turns null and the
    // reload is skipped. A raw this would be left dangling.
    QPointer<Tfaturalistesifrm> ben(this);
    core::fatura_evrakac(odakId(), false, 0, [ben] {
        // A window that was closed but still exists is not reloaded, so no query or wait window
        // appears for a list nobody sees.
        if (ben && ben->isVisible())
            ben->listele();
    });
}

// Copies one document into a plain record. It takes a dataset row, not a view row, and needs
// fields the grid has no column for, such as CHID and the two discount rates, so the list query
// must keep supplying them.
BirlestirilecekFatura Tfaturalistesifrm::satirOku(int kaynakSatir) const
{
    const db::Dataset& l = liste_.liste();
    const auto v = [&](const char* alan) { return l.valueAt(kaynakSatir, l.fieldIndex(QLatin1String(alan))); };
    BirlestirilecekFatura f;
    f.id = db::Dataset::toInteger(v("ID"));
    f.chid = db::Dataset::toInteger(v("CHID"));
    f.islemTipi = int(db::Dataset::toInteger(v("ISLEMTIPI")));
    f.islemTipiA = db::Dataset::toText(v("ISLEMTIPIA"));
    f.iskonto1Oran = db::Dataset::toNumber(v("ISKONTO1ORAN"));
    f.iskonto2Oran = db::Dataset::toNumber(v("ISKONTO2ORAN"));
    f.kdvDahil = db::Dataset::toBoolean(v("KDVDAHIL"));
    // Only the day is kept; a time part in TARIH is dropped.
    f.tarih = db::Dataset::toDateTime(v("TARIH")).date();
    f.faturaNo = db::Dataset::toText(v("FATURANO"));
    f.irsaliyeNo = db::Dataset::toText(v("IRSALIYENO"));
    f.ozelKod = db::Dataset::toText(v("OZELKOD"));
    f.aciklama = db::Dataset::toText(v("ACIKLAMA"));
    f.faturaToplam = db::Dataset::toNumber(v("FATURATOPLAM"));
    return f;
}

void Tfaturalistesifrm::FaturalarBirletir1Click()
{
    if (bosListeUyarisi())
        return;
    // The focused document is passed apart from the selection, because both the check and the
    // merge take it as their own argument.
    const BirlestirilecekFatura odak = satirOku(DBGrid1->currentSourceRow());
    QList<BirlestirilecekFatura> secili;
    for (const QModelIndex& i : DBGrid1->selectionModel()->selectedRows())
        secili << satirOku(model_->sourceRow(i.row()));
    // An empty text means the merge may go on; otherwise the text is the reason shown to the user,
    // and the merge window is not opened.
    const QString hata = InvoiceMerge::denetle(odak, secili);
    if (!hata.isEmpty()) {
        core::mesajfrm().basarisizGoster(hata);
        return;
    }
    Tfaturabirlestirfrm pencere(c_, this);
    pencere.birlestirme().hazirla(odak, secili);
    const qint64 yeni = pencere.birlestirAc();
    // Zero or less means there is no new document, so the list stays as it is.
    if (yeni <= 0)
        return;
    listele();
    // listele goes back to the row focused before; this second step moves the focus to the merged
    // document.
    odakla(yeni);
}

void Tfaturalistesifrm::TopluEvraknoAtamaClick()
{
    if (bosListeUyarisi())
        return;
    // The number window over the listed documents, opened on the focused one; the list then
    // shows the window's closing document again.
    QVariantList degerler;
    // Only the listed documents take part, in screen order. The values for the query come back in
    // degerler and must be passed on together with the text.
    const QString sql = InvoiceList::numaraAtamaSorgusu(listelenenIdler(), &degerler);
    Tevraknoatafrm& w = evraknoatafrm();
    w.sorguAta(sql, degerler);
    w.numaraAtamaAc(odakId());
    const qint64 kapanis = w.kapanisId();
    listele();
    // Run after the reload, since listele would otherwise leave the focus on the earlier document.
    odakla(kapanis);
}

// Converts one document to another kind. The steps are ordered so that reading, checking and
// asking come before degistir, and each way out before it leaves the document unwritten.
void Tfaturalistesifrm::tipDegistir(qint64 faturaId, int hedef)
{
    InvoiceKindChange d(c_, faturaId);
    if (!d.oku()) {
        scm_mesaj_kritikdur(d.hata());
        return;
    }
    const QString hata = d.denetle(hedef);
    if (!hata.isEmpty()) {
        core::mesajfrm().basarisizGoster(hata);
        return;
    }
    // A pair of kinds without a conversion ends quietly, before any question is asked.
    if (!InvoiceKindChange::ciftVar(d.islemTipi(), hedef))
        return;
    // When no confirmation is needed, both questions are skipped and the change runs at once.
    if (d.onaySorulur()) {
        if (!core::onayfrm().onayIste(s("Fatura tipi değiştirilecek. Emin misiniz?")))
            return;
        // Turning an invoice into a waybill asks a second time, because the matching customer
        // account entry will be deleted. Both answers must be yes.
        if (InvoiceKindChange::irsaliyeyeCevirir(hedef) &&
            !core::onayfrm().onayIste(s("Dikkat faturayı irsaliyeye çeviriyorsunuz. Cari Hesaptaki fatura karşılığı "
                                        "hareket silinecek. Devam Edilsin mi?")))
            return;
    }
    if (!d.degistir(hedef)) {
        // degistir can also return false without a text; then the command ends with no message and
        // no reload.
        if (!d.hata().isEmpty())
            core::mesajfrm().basarisizGoster(d.hata());
        return;
    }
    core::mesaj2frm().basariliGoster(s("Fatura tipi başarıyla değiştirildi"), 2, this);
    listele();
}

void Tfaturalistesifrm::tipMenusunuAyarla()
{
    const int satir = DBGrid1->currentSourceRow();
    // With no focused row an empty record stands in, so no field is read from row -1.
    const BirlestirilecekFatura f = satir < 0 ? BirlestirilecekFatura{} : satirOku(satir);
    const int tip = f.islemTipi;
    // A merged waybills' invoice keeps its kind (the list rows do not carry the mark: it is read).
    InvoiceKindChange belge(c_, f.id);
    // The tests run from left to right: the database is read only for kinds 1 to 4, so
    // right-clicking a waybill costs no query. A failed read hides the submenu instead of showing
    // an error.
    const bool degisebilir = tip >= 1 && tip <= 4 && belge.oku() && belge.tipiDegisebilir();
    tipMenusu->menuAction()->setVisible(degisebilir);
    const QList<QAction*> ogeler = tipMenusu->actions();
    // The target number is worked out from the item's place in the menu, just as komutlariKur
    // assigned it; an extra item or separator would shift the numbers after it.
    for (int h = 1; h <= ogeler.size(); ++h)
        ogeler[h - 1]->setVisible(InvoiceKindChange::hedefGosterilir(tip, h));
}

// Moves documents to another special code. The code is asked for first because the confirmation
// names it; the single document of scope 0 is changed without a confirmation.
void Tfaturalistesifrm::ozelKodDegistir(int kapsam)
{
    if (bosListeUyarisi())
        return;
    // Kept now, because the reload at the end may lose the focus.
    const qint64 odak = odakId();
    QString kod;
    if (!faturaOzelKoduSor(kod))
        return;
    QList<qint64> idler;
    QString bitti;
    if (kapsam == 0) {
        idler << odak;
        bitti = s("Seçili fatura ") + kod + s(" grubuna taşındı");
    } else if (kapsam == 1) {
        if (!core::onayfrm().onayIste(s("Seçili faturalar toplu olarak ") + kod + s(" grubuna taşınacak, onaylıyor musunuz?")))
            return;
        idler = seciliIdler();
        bitti = s("Seçili faturalar ") + kod + s(" grubuna taşındı");
    } else {
        if (!core::onayfrm().onayIste(s("Listelenen tüm faturalar toplu olarak ") + kod +
                                      s(" grubuna taşınacak, onaylıyor musunuz?")))
            return;
        // "All" means the rows visible at this moment; documents hidden by the column filter keep
        // their code.
        idler = listelenenIdler();
        bitti = s("Listelenen tüm faturalar ") + kod + s(" grubuna taşındı");
    }
    const bool tamam = liste_.ozelKodYaz(core::ClientContext::current()->data2, idler, kod);
    if (!tamam)
        scm_mesaj_kritikdur(liste_.hata());
    else
        core::mesaj2frm().basariliGoster(bitti, 2, this);
    // Also done after a failed write, so the list shows what is really stored.
    listele();
    odakla(odak);
}

void Tfaturalistesifrm::faturaDokumuYazdirClick()
{
    if (bosListeUyarisi())
        return;
    // The kind is needed only to choose the title of the printout.
    const int tip = satirOku(DBGrid1->currentSourceRow()).islemTipi;
    acicilar().faturayazdir.faturaDokumuYazdir(odakId(), FaturaListesi::dokumBasligi(tip));
}

void Tfaturalistesifrm::seciliFaturalariYazdirClick()
{
    if (bosListeUyarisi())
        return;
    if (!core::onayfrm().onayIste(s("Seçili faturalar toplu olarak yazdırılacak, emin misiniz?")))
        return;
    const qint64 odak = odakId();
    // Documents are sent to print one by one, in the order the selection reports them, which need
    // not be the order on screen.
    for (qint64 id : seciliIdler())
        acicilar().faturayazdirdos.evrakYazdirDogrudan(id);
    listele();
    odakla(odak);
}

void Tfaturalistesifrm::tarihSuzgeciClick()
{
    core::Ttarihsecciftlifrm aralik(this);
    FaturaListesiSuzgeci& f = liste_.suzgec();
    // Both dates must be valid as well as confirmed; otherwise the old range stays and nothing is
    // reloaded.
    if (!aralik.tarihAraligiSor(s("Süzgeç için tarih aralığı seçin"), f.ilkTarih, f.sonTarih) ||
        !aralik.Edit1->tarih().isValid() || !aralik.Edit2->tarih().isValid())
        return;
    f.ilkTarih = aralik.Edit1->tarih();
    f.sonTarih = aralik.Edit2->tarih();
    listele();
}

void Tfaturalistesifrm::faturaTipiSuzgeciClick()
{
    QString maske = liste_.suzgec().tipMaskesi;
    // The current mask goes in and the new one comes back in maske. An unchanged choice counts as
    // a cancel, which saves a query.
    if (!acicilar().coklusecim.faturaTipiSec(liste_.suzgec().tipMaskesi, maske) || maske == liste_.suzgec().tipMaskesi)
        return;
    liste_.suzgec().tipMaskesi = maske;
    listele();
}

void Tfaturalistesifrm::ozelKodSuzgeciClick()
{
    FaturaListesiSuzgeci& f = liste_.suzgec();
    // The command is a switch: with a special code filter active it removes the filter without
    // asking, and the next call opens the picker.
    if (f.ozelKodVar) {
        f.ozelKodVar = false;
        f.ozelKod.clear();
        listele();
        return;
    }
    QString kod;
    if (!faturaOzelKoduSor(kod))
        return;
    f.ozelKodVar = true;
    f.ozelKod = kod;
    listele();
}

void Tfaturalistesifrm::cariSuzgeciClick()
{
    Tdokumsuzgecfrm& d = dokumsuzgecfrm();
    liste_.suzgec().cari = d.suzgecSor(liste_.suzgec().cari);
    // The answer is stored in either case, but only a negative result reloads the list.
    if (d.sonuc() < 0)
        listele();
}

void Tfaturalistesifrm::tumSuzgeclerIptalClick()
{
    liste_.suzgecleriIptal();
    // sutunSuzgeci_ is cleared before listele, so sutunSuzgeciniUygula finds no filter and removes
    // the one on the rows.
    sutunSuzgeci_ = core::SutunSuzgeci();
    core::tablo_basliklarirenklendir(0, DBGrid1);
    core::mesaj2frm().basariliGoster(s("Tüm süzgeçler iptal edildi"), 2, this);
    listele();
}

void Tfaturalistesifrm::SpeedButton3Click()
{
    if (!dbu_transfer_excelegonder(DBGrid1, s("Fatura Listesi")))
        scm_mesaj_kritikdur(s("Excel ile haberleşme hatası"));
}

// The page report: one line per document, then the count and the six totals.
void Tfaturalistesifrm::duzelt_yazdirClick()
{
    core::ListeBaskisi b;
    b.baslik = s("Fatura Listesi");
    b.duzenlenme = QDateTime::currentDateTime();
    // Fixed columns of the report, independent of how the grid's columns were arranged. The flag
    // is true for the three amounts.
    for (const auto& [baslik, genislik, sag] : std::initializer_list<std::tuple<const char*, int, bool>>{
             {"Tarih", 70, false}, {"Fatura No", 80, false}, {"Cari Ünvan", 200, false}, {"İrsaliye No", 80, false},
             {"Fatura Tipi", 80, false}, {"Matrah", 80, true}, {"KDV", 70, true}, {"Fatura Top.", 80, true}})
        b.sutunlar << core::ListeSutunu{s(baslik), genislik, sag};
    const db::Dataset& l = liste_.liste();
    const auto metin = [&](int r, const char* alan) { return db::Dataset::toText(l.valueAt(r, l.fieldIndex(QLatin1String(alan)))); };
    const auto sayi = [&](int r, const char* alan) {
        return tutar(db::Dataset::toNumber(l.valueAt(r, l.fieldIndex(QLatin1String(alan)))));
    };
    // The values must follow the headings above; unlike in the grid, the customer name comes
    // before the waybill number.
    for (int r : gorunenSatirlar())
        b.satirlar << QStringList{db::Dataset::toDateTime(l.valueAt(r, l.fieldIndex(s("TARIH")))).toString(s("dd.MM.yyyy")),
                                  metin(r, "FATURANO"), metin(r, "CHUNVAN"), metin(r, "IRSALIYENO"), metin(r, "ISLEMTIPIA"),
                                  sayi(r, "MATRAHTOPLAM"), sayi(r, "KDVMIKTAR"), sayi(r, "FATURATOPLAM")};
    // The four empty cells push the totals to cells 6 to 8, under "Matrah", "KDV" and "Fatura
    // Top.". Another report column before them needs another empty cell here. The texts are taken
    // from the labels, so paper and screen agree.
    b.ozetSatirlari << QStringList{s("Listelenen Hareket Sayısı"), Label15->text()}
                    << QStringList{s("Çıkan Yekün"), {}, {}, {}, {}, Label3->text(), Label5->text(), Label8->text()}
                    << QStringList{s("Giren Yekün"), {}, {}, {}, {}, Label10->text(), Label11->text(), Label14->text()};
    core::listeOnizle(b, this);
}

void Tfaturalistesifrm::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    // Refits the second summary column, which holds the longer text, to the new width.
    dokum_ikincisutunugenislet(DBGrid2);
}

// Each time the window is shown it starts without a column filter; the filters inside liste_ stay.
void Tfaturalistesifrm::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    sutunSuzgeci_ = core::SutunSuzgeci();
    model_->setRowFilter({});
    // Takes the filter mark off the titles, since the filter itself was just dropped.
    core::tablo_basliklarirenklendir(0, DBGrid1);
    toplamlariHesapla(); // over the rows shown again: the totals and the print follow the grid
    DBGrid1->setFocus();
}

} // namespace invoices
