// The account code/title report's widgets: the information grid, the main grid of 32 columns,
// the footer, the buttons and the popup, the build, the print and the export; the query and
// texts come from AccountReportQuery, the option items from carikodunvanrapor_secenekleri.cpp,
// the changes and statements from carikodunvanrapor_islemleri.cpp.
#include "accounts/carikodunvanraporfrm.h"

#include "bicimliyazdirfrm.h"
#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "form_openers.h"
#include "formlar.h"
#include "formliste.h"
#include "kapatma_tuslari.h"
#include "menu_dugmesi.h"
#include "mesaj2frm.h"
#include "mesajfrm.h"
#include "query.h"
#include "sayfa_baskisi.h"
#include "sorgubeklemefrm.h"
#include "tablo_islemleri.h"
#include "u_dokum.h"
#include "u_sec_fiyat.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace accounts {
namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

core::ClientContext& baglam() { return *core::ClientContext::current(); }

// Counted from raporSutunlari: code, title, five special codes, type, two totals, balance and B/A
// make twelve. Inserting a column among them pushes B/A out of the default view unless this number
// grows too.
constexpr int kGorunenSutun = 12;   // the first twelve columns show on a new window
// Zero-based position of the first special-code column, so code n sits at index n + 1: code 1 at 2
// and code 5 at 6.
constexpr int kOzelKodSutunu = 2;   // grid columns 3 to 7 carry the special-code captions
const char* const kVarsayilanRapor = "Varsayılan Rapor Süzgeci (Tüm hesaplar, cari koduna göre artan sıralı liste)";

// With tutar set, a column gets two decimals and the thousands separator; other columns pass -1 as
// the decimals.
grid::ColumnDef sutun(const char* alan, const char* baslik, int genislik, bool tutar = false)
{
    grid::ColumnDef d = grid::column(alan, baslik, genislik, tutar ? 2 : -1);
    d.thousands = tutar;
    return d;
}

// The order of these definitions matters beyond the screen: the special-code captions, the default
// visibility, the first two print columns and the "Fiyat Kriteri" check in alanlariDuzenle all go
// by position.
QList<grid::ColumnDef> raporSutunlari()
{
    QList<grid::ColumnDef> s{sutun("CHKOD", "Cari Kodu", 90), sutun("CHUNVAN", "Cari Ünvan", 190)};
    for (int n = 1; n <= 5; ++n) {
        grid::ColumnDef d = sutun("OZELKOD1", "", 95);
        // Field and caption are replaced after the call because sutun takes plain literals while
        // these depend on n. The caption is provisional; basliklariUygula puts the real one in its
        // place.
        d.field = QStringLiteral("OZELKOD%1").arg(n);
        d.caption = u8("Özel Kod %1").arg(n);
        s << d;
    }
    s << sutun("CHMUSTERITIP", "C/H Tipi", 80) << sutun("SUMBORC", "Borç Toplam", 95, true)
      << sutun("SUMALACAK", "Alacak Toplam", 95, true) << sutun("BAKIYE", "Bakiye", 95, true)
      << sutun("BORCALACAK", "B/A", 58) << sutun("CHADRESIS", "Adres İş", 160) << sutun("CHADRESEV", "Adres Ev", 160)
      << sutun("CHTEL1", "Telefon1", 90) << sutun("CHTEL2", "Telefon2", 90) << sutun("CHTEL3", "Fax", 90)
      << sutun("CHTEL4", "GSM", 90) << sutun("WEB", "Web Adresi", 120) << sutun("EPOSTA", "E-Posta", 120)
      << sutun("CHADRESFATURA", "Adres Fatura", 160) << sutun("VERGIDAIRESI", "Vergi D.", 100)
      << sutun("VERGINO", "Vergi No", 90) << sutun("ISKONTO1", "İskonto1", 70, true)
      << sutun("ISKONTO2", "İskonto2", 70, true) << sutun("MUAFIYET", "Muaf.", 50)
      << sutun("KREDILIMIT", "Kredi Limit", 90, true) << sutun("RISKLIMIT", "Risk Limit", 90, true)
      << sutun("MAXTARIH", "Son İşl.Tar.", 85) << sutun("MINTARIH", "İlk İşl.Tar.", 85)
      << sutun("ACIKLAMA2", "Terminal Bilgi Alanı", 140) << sutun("FIYATKRITERA", "Fiyat Kriteri", 80);
    // Columns from index 12 on start hidden but stay defined, so the chooser can offer them.
    for (int i = kGorunenSutun; i < s.size(); ++i)
        s[i].visible = false;
    return s;
}

} // namespace

Tcarikodunvanraporfrm::Tcarikodunvanraporfrm(QWidget* parent) : QWidget(parent, Qt::Window), bilgi_({"A", "B"})
{
    setObjectName(QStringLiteral("carikodunvanraporfrm"));
    setWindowTitle(u8("Cari Kod Ünvan Raporu"));
    // Kept as a replaceable function, which ozelFiyatListesiBelirle calls when it needs a price
    // list.
    fiyatListesiSecici = [] { return sec_fiyatlistesi(QString(), false, false); };
    arayuzKur();
    menuKur();
    // The filter comes last because arayuzKur has to create the grid first. It lets the window see
    // Enter and Ctrl+Tab before the grid does.
    izgara->installEventFilter(this);
}

Tcarikodunvanraporfrm::~Tcarikodunvanraporfrm()
{
    core::formliste_kaldir(this);
    // The datasets are members and are destroyed before the QWidget base deletes the child models.
    // Without letting go here, the models would still point at datasets that no longer exist.
    model->setDataset(nullptr);
    bilgiModel->setDataset(nullptr);
}

void Tcarikodunvanraporfrm::arayuzKur()
{
    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(u8("Rapor Niteliği"), this));
    raporNiteligi = new QComboBox(this);
    raporNiteligi->setObjectName(QStringLiteral("raporNiteligi"));
    raporNiteligi->addItem(u8(kVarsayilanRapor));
    ust->addWidget(raporNiteligi, 1);
    ust->addWidget(new QPushButton(u8("Raporlarıma Ekle"), this));
    ust->addWidget(new QPushButton(u8("Raporu Sil"), this));
    dikey->addLayout(ust);

    // The information grid: the active options, without titles, 19 pixels a row.
    bilgiModel = new grid::GridModel(this);
    // The fields A and B match the two fields bilgi_ is constructed with; dokum_satirekle fills
    // them with the heading and the text of each option.
    bilgiModel->setColumns({sutun("A", "", 170), sutun("B", "", 400)});
    bilgiIzgara = new grid::GridView(this);
    bilgiIzgara->setObjectName(QStringLiteral("bilgiIzgara"));
    bilgiIzgara->setGridModel(bilgiModel);
    bilgiIzgara->horizontalHeader()->hide();
    bilgiIzgara->verticalHeader()->setDefaultSectionSize(19);
    bilgiIzgara->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bilgiIzgara->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps the keyboard in the main grid, where Enter and F6 act on the current card.
    bilgiIzgara->setFocusPolicy(Qt::NoFocus);
    dikey->addWidget(bilgiIzgara);

    model = new grid::GridModel(this);
    model->setColumns(raporSutunlari());
    izgara = new grid::GridView(this);
    izgara->setObjectName(QStringLiteral("cgrid"));
    izgara->setGridModel(model);
    izgara->setSelectionBehavior(QAbstractItemView::SelectRows);
    izgara->setSelectionMode(QAbstractItemView::ExtendedSelection);
    izgara->setEditTriggers(QAbstractItemView::NoEditTriggers);
    izgara->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal needs the custom policy set above. For a scrolling view the position is relative
    // to the viewport, so it is mapped from there; mapping from the grid would shift the menu by
    // the height of the titles.
    connect(izgara, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& yer) { menu->popup(izgara->viewport()->mapToGlobal(yer)); });
    connect(izgara, &QAbstractItemView::doubleClicked, this, [this] { kartiGoster(); });
    // A click on a title finds in that column.
    connect(izgara, &grid::GridView::headerClicked, this,
            [this](int kolon, const QPoint&) { core::tablo_sutundaara(izgara, model->defColumnOf(kolon)); });
    dikey->addWidget(izgara, 1);

    auto* alt = new QHBoxLayout;
    auto* sayi = new QFormLayout;
    kartSayisi = new QLabel(QStringLiteral("0"), this);
    sayi->addRow(u8("Listelenen Kart Sayısı"), kartSayisi);
    alt->addLayout(sayi);
    alt->addStretch(1);
    auto* yekun = new QGroupBox(u8("Yekün"), this);
    auto* tutarlar = new QFormLayout(yekun);
    // Makes one right-aligned amount row and returns its label, so that toplamlariYaz can fill it
    // after each build.
    auto tutarEtiketi = [this, tutarlar](const char* baslik) {
        auto* l = new QLabel(QStringLiteral("0,00"), this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(130);
        tutarlar->addRow(u8(baslik), l);
        return l;
    };
    borcToplam = tutarEtiketi("Borç Toplam");
    alacakToplam = tutarEtiketi("Alacak Topl.");
    borcBakiye = tutarEtiketi("Borç Bakiye");
    alacakBakiye = tutarEtiketi("Alacak Bakiye");
    alt->addWidget(yekun);
    dikey->addLayout(alt);

    auto* dugmeler = new QHBoxLayout;
    tamamButon = new QPushButton(QStringLiteral("Tamam"), this);
    yazdirButon = new QPushButton(u8("Yazdır"), this);
    bicimButon = new core::MenuDugmesi(u8("Biçimi Yazdır"), this);
    QMenu* bicim = bicimButon->menu();
    connect(bicim->addAction(u8("A4 Kağıdına Dikey")), &QAction::triggered, this, [this] { bicimiYazdir(true); });
    connect(bicim->addAction(u8("A4 Kağıdına Yatay")), &QAction::triggered, this, [this] { bicimiYazdir(false); });
    excelButon = new QPushButton(u8("Excel'e Gönder"), this);
    dugmeler->addWidget(tamamButon);
    dugmeler->addStretch(1);
    dugmeler->addWidget(yazdirButon);
    dugmeler->addWidget(bicimButon);
    dugmeler->addWidget(excelButon);
    dikey->addLayout(dugmeler);
    // Tamam closes the window through close(), so it runs the same closeEvent clean-up as the
    // title bar.
    connect(tamamButon, &QPushButton::clicked, this, &QWidget::close);
    core::kapatmaTuslariBagla(this, tamamButon);
    connect(yazdirButon, &QPushButton::clicked, this, &Tcarikodunvanraporfrm::yazdir);
    connect(excelButon, &QPushButton::clicked, this, &Tcarikodunvanraporfrm::exceleGonder);
    resize(1240, 640);
}

void Tcarikodunvanraporfrm::menuKur()
{
    menu = new QMenu(this);
    QAction* kart = menu->addAction(u8("Cari Kartı Göster"));
    connect(kart, &QAction::triggered, this, [this] { kartiGoster(); });
    // The default item matches the double click and Enter, which both open the card too.
    menu->setDefaultAction(kart);
    connect(menu->addAction(u8("Cari Hareketlerini Göster")), &QAction::triggered, this,
            [this] { cariHareketleriniGoster(); });
    menu->addSeparator();
    // The sections are added in the order they appear, so moving one of these calls moves its part
    // of the menu.
    secenekMenusuKur();
    menu->addSeparator();
    ekIslemlerKur(menu->addMenu(u8("Ek İşlemler")));
    ekstreMenusuKur(menu->addMenu(u8("Ekstre Yazdır")));
}

void Tcarikodunvanraporfrm::secenekMenusuKur()
{
    // The handlers change options and do not look at the tick. menuleriAyarla sets the ticks from
    // the options during the rebuild, which keeps the menu in step with the report.
    auto isaretli = [this](QMenu* m, const QString& metin, auto islev) {
        QAction* a = m->addAction(metin);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, islev);
        return a;
    };
    // A sub-menu whose own item carries a tick too.
    auto ustMenu = [this](QMenu* m, const QString& metin) {
        QMenu* alt = m->addMenu(metin);
        alt->menuAction()->setCheckable(true);
        return alt;
    };
    oge.tarih = isaretli(menu, u8("Bakiyeler İçin Tarih Süzgeci"), [this] { tarihSuzgeci(); });
    QMenu* ozel = menu->addMenu(u8("Özel Kod Süzgeci"));
    for (int n = 1; n <= 5; ++n)
        oge.ozelKodlar << isaretli(ozel, u8("Özel Kod%1").arg(n), [this, n] { ozelKodSuzgeci(n); });
    QMenu* bakiye = ustMenu(menu, u8("Bakiye Süzgeci"));
    oge.bakiye = bakiye->menuAction();
    oge.borc = isaretli(bakiye, u8("Borç bakiyesi"), [this] { borcBakiyeSuzgeci(); });
    oge.alacak = isaretli(bakiye, u8("Alacak bakiyesi"), [this] { alacakBakiyeSuzgeci(); });
    QMenu* kara = ustMenu(menu, u8("Kara Liste Süzgeci"));
    oge.karaListe = kara->menuAction();
    oge.kredi = isaretli(kara, u8("Borç Bakiyesi Kredi Limitini Aşanlar"), [this] { krediLimitSuzgeci(); });
    oge.risk = isaretli(kara, u8("Borç Bakiyesi Risk Limitini Aşanlar"), [this] { riskLimitSuzgeci(); });
    QMenu* tip = ustMenu(menu, u8("Cari Hesap Tipi Süzgeci"));
    oge.tip = tip->menuAction();
    const char* tipler[] = {"Tümü", "Alıcılar", "Satıcılar", "Alıcı+Satıcılar"};
    for (int t = 1; t <= 4; ++t)
        oge.tipler << isaretli(tip, u8(tipler[t - 1]), [this, t] { tipSuzgeci(t); });
    oge.altHesaplar = isaretli(menu, u8("Alt Hesapları Ana Hesapta Toplayarak Göster"), [this] { altHesaplariBirlestir(); });
    oge.sifirBakiye = isaretli(menu, u8("Bakiyesi Sıfır Olanları Göster"), [this] { sifirBakiyeleriGoster(); });
    QMenu* sira = menu->addMenu(u8("Sıralama"));
    const QList<SiralamaTanimi>& siralar = AccountReportQuery::siralamalar();
    // The orders are taken in pairs, each pair sharing the sub-menu named by its first entry.
    // Entries 0 and 1 become orders 1 and 2, entries 2 and 3 become 3 and 4. The list has to hold
    // an even number, since the inner loop reads i + 1 without a check.
    for (int i = 0; i < siralar.size(); i += 2) {
        QMenu* ust = ustMenu(sira, u8(siralar[i].ustMenu));
        oge.siraUstleri << ust->menuAction();
        for (int j = i; j < i + 2; ++j)
            oge.siralar << isaretli(ust, u8(siralar[j].altMenu), [this, j] { siralamaSec(j + 1); });
    }
    connect(menu->addAction(u8("Alanları Düzenle")), &QAction::triggered, this, [this] { alanlariDuzenle(); });
    connect(menu->addAction(u8("İlk Haline Dön")), &QAction::triggered, this, [this] { ilkHalineDon(); });
}

bool Tcarikodunvanraporfrm::eventFilter(QObject* nesne, QEvent* olay)
{
    // Handles just key presses on the main grid. Returning true keeps the key from the grid, which
    // would otherwise act on Tab and Enter in its own way; everything else goes on to the base
    // class.
    if (nesne == izgara && olay->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(olay);
        const int tus = k->key();
        if (tus == Qt::Key_Tab && (k->modifiers() & Qt::ControlModifier)) {
            core::formliste_sec();
            return true;
        }
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            kartiGoster();
            return true;
        }
    }
    return QWidget::eventFilter(nesne, olay);
}

// The kept window sits in the open-window bar only while shown, once however often it is shown.
void Tcarikodunvanraporfrm::showEvent(QShowEvent* olay)
{
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // leaves the bar entry alone. Otherwise the entry is removed before it is added, so showing
    // the window again does not double it.
    if (!olay->spontaneous()) {
        core::formliste_kaldir(this);
        core::formliste_ekle(this);
    }
    basliklariOku();
    QWidget::showEvent(olay);
    izgara->setFocus();
}

// Closing only hides the kept window; the list goes with it.
void Tcarikodunvanraporfrm::closeEvent(QCloseEvent* olay)
{
    // The model lets go of the dataset before the query is closed, so the grid cannot read rows
    // from a closed list. liste_ is tested because the window may be closed before a first build.
    // The object itself stays, and raporuOlustur sees it as inactive and looks for no earlier
    // card.
    model->setDataset(nullptr);
    if (liste_)
        liste_->close();
    core::formliste_kaldir(this);
    QWidget::closeEvent(olay);
}

void Tcarikodunvanraporfrm::resizeEvent(QResizeEvent* olay)
{
    // The base class goes first; the second column of the information grid is then stretched to
    // the new width.
    QWidget::resizeEvent(olay);
    dokum_ikincisutunugenislet(bilgiIzgara);
}

// The special-code captions, read afresh.
void Tcarikodunvanraporfrm::basliklariOku()
{
    db::Dataset satir;
    db::Connection& c = baglam().data.FirmaConnection;
    // A failed read is treated like an empty table, and a missing field like an empty caption. All
    // five entries are written each time, so no caption from an earlier read stays behind.
    if (!c.query(QStringLiteral("SELECT * FROM stokozelkodaciklama"), satir))
        satir = db::Dataset();
    for (int n = 1; n <= 5; ++n) {
        const QString alan = QStringLiteral("CHOZELKOD%1").arg(n);
        rapor_.ozelKodBasliklari[n - 1] = satir.isEmpty() || !satir.hasField(alan) ? QString() : satir.text(alan);
    }
    basliklariUygula();
}

// The captions on grid columns 3 to 7 and the "Özel Kodunu Değiştir" items.
void Tcarikodunvanraporfrm::basliklariUygula()
{
    for (int n = 1; n <= 5; ++n) {
        const QString baslik = rapor_.ozelKodBasligi(n);
        // The definition is copied, given the new caption and put back, so the width and
        // visibility of the column survive. For n = 1 this is index 2, for n = 5 index 6.
        grid::ColumnDef d = model->columns().at(kOzelKodSutunu + n - 1);
        d.caption = baslik;
        model->setColumnDef(kOzelKodSutunu + n - 1, d);
        // The size test lets the captions be applied to the columns even when the change menus
        // have not been built.
        if (n <= oge.ozelKodDegistir.size())
            oge.ozelKodDegistir[n - 1]->setTitle(baslik);
    }
}

// The columns as on a new window: the first twelve, at their widths.
void Tcarikodunvanraporfrm::sutunlariSifirla()
{
    model->setColumns(raporSutunlari());
    // The grid takes over the new definitions first. The captions follow because raporSutunlari
    // brings back the general "Özel Kod 1" to "Özel Kod 5".
    izgara->applyColumns();
    basliklariUygula();
}

void Tcarikodunvanraporfrm::raporAc()
{
    // Assigning a new query destroys the old one, so the model has to release it first.
    model->setDataset(nullptr);
    liste_ = std::make_unique<core::Query>(baglam().data.FirmaConnection);
    rapor_.sifirla(false);
    sutunlariSifirla();
    basliklariOku();
    raporNiteligi->clear();
    raporNiteligi->addItem(u8(kVarsayilanRapor));
    raporNiteligi->setCurrentIndex(0);
    raporNiteligi->setEnabled(true);
    // Builds before show(), so the window appears with its rows. The new query is not yet active,
    // hence no earlier card is looked for and the first row becomes current.
    raporuOlustur();
    show();
    raise();
    activateWindow();
}

QString Tcarikodunvanraporfrm::raporBasligi() const
{
    // Entry 0 is the default report and gives the general title; a later entry lends its own name
    // to the print.
    return raporNiteligi->currentIndex() > 0 ? raporNiteligi->currentText() : u8("Cari Kod Ünvan Raporu");
}

void Tcarikodunvanraporfrm::raporuOlustur()
{
    if (!liste_)
        liste_ = std::make_unique<core::Query>(baglam().data.FirmaConnection);
    core::sorgubeklemefrm().goster();
    repaint();
    // The current card is remembered before the model loses its rows, and by ID, because the
    // rebuilt list may hold it in another row. An inactive query has no rows to ask.
    const qint64 id = liste_->active() ? mevcutId() : 0;
    model->setDataset(nullptr);
    bilgiModel->setDataset(nullptr);
    bilgiPaneliDoldur();
    menuleriAyarla();
    liste_->close();
    // The engine is set before satirlar() and degerler() are asked, so both are produced for the
    // connected database. The text and the values come from the same options and must be taken
    // together.
    rapor_.motor = baglam().data.FirmaConnection.engine();
    liste_->SQL = rapor_.satirlar();
    liste_->params = rapor_.degerler();
    try {
        liste_->open();
        // The first and last movement dates: an aggregate of a date column comes back as its
        // stored text on SQLite.
        liste_->convertToDateTime({QStringLiteral("MINTARIH"), QStringLiteral("MAXTARIH")});
    } catch (const core::DbError& e) {
        // An error is shown but does not leave the method: the remaining steps still run, so the
        // waiting window is closed at the end.
        scm_mesaj_kritikdur(e.message());
    }
    kartSayisi->setText(QString::number(liste_->recordCount()));
    toplamlariYaz();
    model->setDataset(liste_.get());
    bilgiModel->setDataset(&bilgi_);
    // The height follows the number of option rows at 19 pixels each plus 4: three rows give 61.
    // The panel has no scroll bars, so a fixed height would cut off rows when more options are
    // active.
    bilgiIzgara->setFixedHeight(19 * bilgi_.recordCount() + 4);
    dokum_ikincisutunugenislet(bilgiIzgara);
    // Goes back to the remembered card. When there was none, or the new filter no longer lists it,
    // the first row becomes current.
    if (id == 0 || !mevcutSatiraGit(id))
        izgara->setCurrentViewRow(0);
    core::sorgubeklemefrm().kapat();
}

void Tcarikodunvanraporfrm::bilgiPaneliDoldur()
{
    // Cleared first, as the rows are appended; a rebuild would otherwise repeat the earlier
    // options.
    bilgi_.clear();
    for (const BilgiSatiri& b : rapor_.bilgiSatirlari())
        dokum_satirekle(bilgi_, b.baslik, b.metin);
}

void Tcarikodunvanraporfrm::menuleriAyarla()
{
    // setChecked does not send triggered, the signal the items are connected to, so setting the
    // ticks here cannot start an option change and another rebuild.
    const MenuIsaretleri m = rapor_.menuIsaretleri();
    const AccountReportOptions& s = rapor_.secenekler;
    oge.tarih->setChecked(s.tarihSuzgeci);
    for (int n = 0; n < 5; ++n)
        oge.ozelKodlar[n]->setChecked(s.ozelKodSuzgeci[n]);
    oge.borc->setChecked(m.borcBakiyesi);
    oge.borc->setText(m.borcBakiyesiBasligi);
    oge.alacak->setChecked(m.alacakBakiyesi);
    oge.alacak->setText(m.alacakBakiyesiBasligi);
    oge.bakiye->setChecked(m.bakiyeSuzgeci);
    oge.kredi->setChecked(m.krediLimiti);
    oge.risk->setChecked(m.riskLimiti);
    oge.karaListe->setChecked(m.karaListe);
    for (int t = 0; t < oge.tipler.size(); ++t)
        oge.tipler[t]->setChecked(t + 1 == m.tip);
    oge.tip->setChecked(m.tipSuzgeci);
    oge.altHesaplar->setChecked(m.altHesaplar);
    oge.sifirBakiye->setChecked(m.sifirBakiye);
    for (int i = 0; i < oge.siralar.size(); ++i)
        oge.siralar[i]->setChecked(i + 1 == m.siralama);
    for (int i = 0; i < oge.siraUstleri.size(); ++i)
        oge.siraUstleri[i]->setChecked(i == (m.siralama - 1) / 2);
}

void Tcarikodunvanraporfrm::toplamlariYaz()
{
    // The sums are taken from the query itself, not from the grid, so hidden columns do not
    // matter. The print later reuses these label texts.
    const RaporToplamlari t = AccountReportQuery::toplamlar(*liste_);
    borcToplam->setText(raporTutari(t.borc));
    alacakToplam->setText(raporTutari(t.alacak));
    borcBakiye->setText(raporTutari(t.borcBakiye));
    alacakBakiye->setText(raporTutari(t.alacakBakiye));
}

qint64 Tcarikodunvanraporfrm::mevcutId() const
{
    // The current row is already a dataset row number, so it needs no mapping. Without a current
    // row the result is 0, which the callers take as "no card".
    const int k = izgara->currentSourceRow();
    return k < 0 ? 0 : db::Dataset::toInteger(model->value(k, QStringLiteral("ID")));
}

QList<qint64> Tcarikodunvanraporfrm::seciliIdler() const { return kapsamIdleri(Kapsam::Secili); }

bool Tcarikodunvanraporfrm::mevcutSatiraGit(qint64 id)
{
    for (int r = 0; r < model->sourceRowCount(); ++r)
        if (db::Dataset::toInteger(model->value(r, QStringLiteral("ID"))) == id) {
            // The dataset and the grid are moved together so that both stand on the same card. If
            // the ID is not in the list, neither moves and the result is false.
            liste_->moveTo(r);
            return izgara->setCurrentSourceRow(r);
        }
    return false;
}

void Tcarikodunvanraporfrm::notBasarili(const QString& metin) { core::mesaj2frm().basariliGoster(metin, 2, this); }
void Tcarikodunvanraporfrm::notBasarisiz(const QString& metin) { core::mesaj2frm().basarisizGoster(metin, 2, this); }

// Card

void Tcarikodunvanraporfrm::kartiGoster()
{
    const qint64 id = mevcutId();
    if (id == 0)
        core::mesajfrm().basarisizGoster(u8("Giriş Seçilmedi ya da Liste Boş"));
    else
        core::caritanim_kartac(id);
}

// Print and export

core::ListeBaskisi Tcarikodunvanraporfrm::baski() const
{
    core::ListeBaskisi b;
    b.baslik = raporBasligi();
    b.firma = baglam().login().firmaIsim();
    b.duzenlenme = QDateTime::currentDateTime();
    b.bilgiSatirlari << u8("Rapor Düzenlenme Tarih ve Saati : ") + b.duzenlenme.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    b.sutunlar = {{QStringLiteral("Cari Kodu"), 80}, {u8("Cari Ünvan"), 198}, {u8("Borç Toplam"), 100, true},
                  {QStringLiteral("Alacak Toplam"), 100, true}, {QStringLiteral("Bakiye"), 100, true},
                  {QStringLiteral("B/A"), 90}};
    // These positions have to follow the order of b.sutunlar above, cell by cell. The amounts are
    // looked up by field, while code and title rely on being the first two definitions.
    // Definitions are used, so a column hidden on the screen is still printed.
    const QList<int> tanimlar{0, 1, model->defColumnOfField(QStringLiteral("SUMBORC")),
                              model->defColumnOfField(QStringLiteral("SUMALACAK")),
                              model->defColumnOfField(QStringLiteral("BAKIYE")),
                              model->defColumnOfField(QStringLiteral("BORCALACAK"))};
    // Goes through the visible rows in grid order and takes the displayed text, so the print shows
    // the same rows, order and number format as the screen.
    for (int v = 0; v < model->rowCount(); ++v) {
        QStringList satir;
        for (int d : tanimlar)
            satir << model->displayText(model->sourceRow(v), d);
        b.satirlar << satir;
    }
    // Each heading of the summary band above its value.
    b.ozetSatirlari << QStringList{QString(), u8("Listelenen Hareket Sayısı"), u8("Borç Top."), QStringLiteral("Alacak Top."),
                                   u8("Borç Bak."), QStringLiteral("Alacak Bak.")}
                    << QStringList{QString(), kartSayisi->text(), borcToplam->text(), alacakToplam->text(),
                                   borcBakiye->text(), alacakBakiye->text()};
    return b;
}

void Tcarikodunvanraporfrm::yazdir() { core::listeOnizle(baski(), this); }

void Tcarikodunvanraporfrm::bicimiYazdir(bool dikey) { core::bicimliyazdirfrm().gridYazdir(izgara, dikey, raporBasligi()); }

void Tcarikodunvanraporfrm::exceleGonder()
{
    // A false result is reported to the user as a failed exchange with Excel.
    if (!dbu_transfer_excelegonder(izgara, QString()))
        scm_mesaj_kritikdur(u8("Excel ile haberleşme hatası"));
}

} // namespace accounts
