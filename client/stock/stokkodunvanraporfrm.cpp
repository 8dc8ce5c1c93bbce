// The stock code/title report's window: its widgets and menus, the options and their check
// marks, the list over stok_kod_unvan_raporu's query, opening a card, the column search and the
// export and formatted print. The bulk changes are in stokkodunvanrapor_toplu.cpp, the fixed
// page in stokkodunvanrapor_sayfasi.cpp.
#include "stock/stokkodunvanraporfrm.h"

#include "bicimliyazdirfrm.h"
#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "form_openers.h"
#include "formlar.h"
#include "formliste.h"
#include "mesaj2frm.h"
#include "kapatma_tuslari.h"
#include "ozelkodseckucukfrm.h"
#include "query.h"
#include "tablo_islemleri.h"
#include "tekil_pencere.h"
#include "textgirteklifrm.h"

#include "db/connection.h"
#include "grid/column_def.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QShowEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

namespace {

// Runs the stock code/title report as one long-lived window that is hidden on close and filled
// again by raporAc. The options live in durum_: the menu handlers change it and call listeYenile,
// which sets the check marks and column visibility from it, builds the query, binds the result and
// returns to the remembered card. Column positions are shared by the report's column table, the
// grid model, the column flags and the field menu, so they have to stay in step.
QString s(const char* t) { return QString::fromUtf8(t); }

core::ClientContext& baglam() { return *core::ClientContext::current(); }

const char* const kVarsayilanRapor = "Varsayılan Rapor Süzgeci (stok koduna göre alfabetik artan sıralı liste)";

} // namespace

Tstokkodunvanraporfrm& stokkodunvanraporfrm() { return core::tekilPencere<Tstokkodunvanraporfrm>(); }

// Uses the accessor for its side effect alone: the window is created without being shown.
void stokkodunvanraporfrmOlustur() { core::tekilPencere<Tstokkodunvanraporfrm>(); }

// menuKur must run before topluMenuKur, which adds its submenus to the popup created there.
Tstokkodunvanraporfrm::Tstokkodunvanraporfrm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("stokkodunvanraporfrm"));
    setWindowTitle(QStringLiteral("Stok Kod Unvan Raporu"));
    // The export is called through this member, so SpeedButton3Click does not depend on one
    // particular function.
    excelegonder = &dbu_transfer_excelegonder;
    arayuzKur();
    menuKur();
    topluMenuKur();
    // F7, F8 and Ctrl+Tab should work wherever the focus is, so the filter goes on all child
    // widgets. The loop comes last because it reaches only those that already exist.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

Tstokkodunvanraporfrm::~Tstokkodunvanraporfrm()
{
    core::formliste_kaldir(this);
    // The model is a child widget's data source that outlives the members, so it must let go of
    // the query before liste_ is destroyed.
    model->setDataset(nullptr);
}

void Tstokkodunvanraporfrm::arayuzKur()
{
    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(s("Rapor Niteliği"), this));
    raporNiteligi = new QComboBox(this);
    raporNiteligi->setObjectName(QStringLiteral("raporniteligi"));
    raporNiteligi->addItem(s(kVarsayilanRapor));
    ust->addWidget(raporNiteligi, 1);
    ust->addSpacing(20);
    ust->addWidget(new QLabel(s("Listelenen Kart Sayısı"), this));
    kartSayisiLabel = new QLabel(QStringLiteral("0"), this);
    kartSayisiLabel->setObjectName(QStringLiteral("kartsayisi"));
    kartSayisiLabel->setMinimumWidth(60);
    ust->addWidget(kartSayisiLabel);
    dikey->addLayout(ust);

    model = new grid::GridModel(this);
    QList<grid::ColumnDef> sutunlar;
    // The order of this table fixes the column index used by alanClick, isaretleriAyarla and
    // basliklariAyarla.
    for (const RaporSutunu& r : stokRaporSutunlari()) {
        grid::ColumnDef c = grid::column(r.alan, r.baslik, r.genislik, r.ondalik);
        // A column with a decimals setting of 0 or more counts as a number and gets the thousands
        // flag; a negative one is left plain.
        c.thousands = r.ondalik >= 0;
        c.minDecimals = r.enAzOndalik;
        sutunlar << c;
    }
    model->setColumns(sutunlar);
    model->setBaseFont(QFont(QStringLiteral("Arial")));
    grid = new grid::GridView(this);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setGridModel(model);
    // Several rows can be selected for the bulk changes on the selected cards.
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont baslik(QStringLiteral("Arial"));
    baslik.setBold(true);
    grid->horizontalHeader()->setFont(baslik);
    dikey->addWidget(grid, 1);

    auto* alt = new QHBoxLayout;
    auto* tuslar = new QLabel(s("[F7] Barkod1 Düzelt    [F8] Barkod 2 Düzelt"), this);
    tuslar->setObjectName(QStringLiteral("tuslar"));
    alt->addWidget(tuslar);
    alt->addStretch(1);
    excelButon = new QPushButton(s("Excel'e Gönder"), this);
    excelButon->setObjectName(QStringLiteral("SpeedButton3"));
    bicimButon = new QPushButton(s("Biçimi Yazdır"), this);
    bicimButon->setObjectName(QStringLiteral("bicimyazdir"));
    auto* bicimMenu = new QMenu(bicimButon);
    bicimMenu->addAction(s("A4 Kağıdına Dikey"), this, [this] { bicimliYazdir(true); });
    bicimMenu->addAction(s("A4 Kağıdına Yatay"), this, [this] { bicimliYazdir(false); });
    bicimButon->setMenu(bicimMenu);
    yazdirButon = new QPushButton(s("Yazdır"), this);
    yazdirButon->setObjectName(QStringLiteral("duzelt_yazdir"));
    tamamButon = new QPushButton(QStringLiteral("Tamam"), this);
    tamamButon->setObjectName(QStringLiteral("kapat"));
    for (QPushButton* b : {excelButon, bicimButon, yazdirButon, tamamButon})
        alt->addWidget(b);
    dikey->addLayout(alt);

    connect(excelButon, &QPushButton::clicked, this, &Tstokkodunvanraporfrm::SpeedButton3Click);
    connect(yazdirButon, &QPushButton::clicked, this, &Tstokkodunvanraporfrm::duzelt_yazdirClick);
    connect(tamamButon, &QPushButton::clicked, this, &QWidget::close);
    core::kapatmaTuslariBagla(this, tamamButon);
    connect(grid, &QAbstractItemView::doubleClicked, this, &Tstokkodunvanraporfrm::menu_kartacClick);
    // The header reports the column as displayed; it is turned into the index of the column
    // definition, which is what DBGrid1TitleClick checks and looks up.
    connect(grid, &grid::GridView::headerClicked, this,
            [this](int sutun, const QPoint&) { DBGrid1TitleClick(model->defColumnOf(sutun)); });
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { popup->popup(grid->viewport()->mapToGlobal(p)); });
    resize(1000, 600);
}

void Tstokkodunvanraporfrm::menuKur()
{
    popup = new QMenu(this);
    popup->setDefaultAction(popup->addAction(s("Kartı Görüntüle"), this, &Tstokkodunvanraporfrm::menu_kartacClick));
    popup->addSeparator();

    alanlarMenu = popup->addMenu(QStringLiteral("Alanlar"));
    tumuOgesi = alanlarMenu->addAction(s("Tümü"), this, &Tstokkodunvanraporfrm::a0Click);
    tumuOgesi->setCheckable(true);
    alanlarMenu->addAction(s("Tüm Alanları Kapat"), this, &Tstokkodunvanraporfrm::akapatClick);
    alanlarMenu->addSeparator();
    // Item i switches column i, and alanOgeleri keeps the items in that order for the check marks.
    for (int i = 0; i < kRaporSutunSayisi; ++i) {
        QAction* a = alanlarMenu->addAction(s(stokRaporSutunlari()[i].menu), this, [this, i] { alanClick(i); });
        a->setCheckable(true);
        alanOgeleri << a;
    }

    QMenu* sirala = popup->addMenu(s("Sıralama"));
    const char* const gruplar[] = {"Stok Koduna Göre Alfabetik", "Stok İsmine Göre Alfabetik"};
    for (int g = 0; g < 2; ++g) {
        QMenu* m = sirala->addMenu(s(gruplar[g]));
        for (int yon = 0; yon < 2; ++yon) {
            // Numbers the sort orders 1 to 4: code ascending 0 * 2 + 0 + 1 = 1, code descending 2,
            // title ascending 3, title descending 1 * 2 + 1 + 1 = 4. The items are stored in the
            // same order, so item i stands for order i + 1.
            const int siralama = g * 2 + yon + 1;
            QAction* a = m->addAction(yon == 0 ? QStringLiteral("Artan") : QStringLiteral("Azalan"), this,
                                      [this, siralama] { siralaClick(siralama); });
            a->setCheckable(true);
            siralamaOgeleri << a;
        }
    }

    QMenu* suzgec = popup->addMenu(s("Süzgeç"));
    ozelKodSuzgeciMenu = suzgec->addMenu(s("Özel Kod Süzgeci"));
    // The submenu's own entry carries a mark too, set by isaretleriAyarla when a filter is on.
    ozelKodSuzgeciMenu->menuAction()->setCheckable(true);
    for (int n = 1; n <= kRaporOzelKodSayisi; ++n) {
        // Created with the plain list name; basliklariAyarla puts in the stored caption later.
        QAction* a = ozelKodSuzgeciMenu->addAction(ozelKodListeAdi(n, {}), this, [this, n] { ozelKodSuzgeciClick(n); });
        a->setCheckable(true);
        suzgecOgeleri << a;
    }
    suzgec->addAction(s("Tüm Süzgeçler İptal"), this, &Tstokkodunvanraporfrm::mSzgelerptal1Click);
    popup->addAction(s("İlk Haline Dön (Stok koduna göre artan sıralı liste)"), this, &Tstokkodunvanraporfrm::ilkHalineDon);
    popup->addSeparator();
}

// Handled keys return true and go no further. Enter counts only on the grid, so elsewhere it keeps
// its usual effect, while F7 and F8 start the barcode change from any child.
bool Tstokkodunvanraporfrm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() != QEvent::KeyPress)
        return QWidget::eventFilter(nesne, olay);
    auto* k = static_cast<QKeyEvent*>(olay);
    if (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ControlModifier))
        core::formliste_sec();
    else if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && nesne == grid)
        menu_kartacClick();
    else if (k->key() == Qt::Key_F7 || k->key() == Qt::Key_F8)
        barkodDegistir(k->key() == Qt::Key_F7 ? 1 : 2);
    else
        return QWidget::eventFilter(nesne, olay);
    return true;
}

// The window lives for the whole program but sits in the open-window bar only while shown.
void Tstokkodunvanraporfrm::showEvent(QShowEvent* olay)
{
    // A spontaneous show comes from the window system, for instance on restoring a minimized
    // window, and leaves the open-window list alone.
    if (!olay->spontaneous()) {
        core::formliste_kaldir(this); // once, however often it is shown
        core::formliste_ekle(this);
    }
    basliklariAyarla();
    QWidget::showEvent(olay);
}

void Tstokkodunvanraporfrm::closeEvent(QCloseEvent* olay)
{
    // The model is detached before the query closes, so the grid never holds a closed result.
    // liste_ is still null if no list was loaded.
    model->setDataset(nullptr);
    if (liste_)
        liste_->close();
    core::formliste_kaldir(this);
    olay->accept(); // the window is only hidden: it lives as long as the program
}

// The names of special-code lists 1-3 on grid columns 5-7 and the menus' special-code items.
void Tstokkodunvanraporfrm::basliklariAyarla()
{
    core::TableQuery& basliklar = baglam().data.stokozelkodaciklama;
    try {
        // Opened only when not yet active, so later calls reuse the captions row already read.
        if (!basliklar.active())
            basliklar.open();
    } catch (const core::DbError&) {
        // Without the captions row the lists keep their plain names.
    }
    for (int n = 1; n <= kRaporOzelKodSayisi; ++n) {
        // A missing or empty captions row gives an empty text, and ozelKodListeAdi then has only
        // the number to go by.
        const QString b = basliklar.active() && !basliklar.isEmpty() ? basliklar.text(QStringLiteral("OZELKOD%1").arg(n))
                                                                     : QString();
        ozelKodAdlari_[n - 1] = ozelKodListeAdi(n, b);
        // Indexes count from 0: code 1 is column 3 + 1 = 4, the fifth, and code 3 is column 6. The
        // definition is copied, given its caption and written back, so its other settings stay.
        grid::ColumnDef c = model->columns()[3 + n];
        c.caption = ozelKodAdlari_[n - 1];
        model->setColumnDef(3 + n, c);
        alanOgeleri[3 + n]->setText(ozelKodAdlari_[n - 1]);
        suzgecOgeleri[n - 1]->setText(ozelKodAdlari_[n - 1]);
        ozelKodDegistirMenuleri[n - 1]->setTitle(ozelKodAdlari_[n - 1]);
    }
}

// Options and the list

void Tstokkodunvanraporfrm::raporAc()
{
    // Opening starts from the default options, even if the window was left with filters or hidden
    // columns.
    durum_ = StokRaporDurumu::varsayilan();
    raporNiteligi->setCurrentIndex(0);
    raporNiteligi->setEnabled(true);
    // Called here as well as in showEvent, because show() on a window that is already visible
    // raises no show event.
    basliklariAyarla();
    listeYenile();
    show();
    raise();
    activateWindow();
}

// Carries durum_ over to the menus and the grid. A checkable action flips its own mark when
// clicked, so the marks are set again from the state; setChecked does not emit triggered, so no
// handler runs again.
void Tstokkodunvanraporfrm::isaretleriAyarla()
{
    for (int i = 0; i < kRaporSutunSayisi; ++i) {
        alanOgeleri[i]->setChecked(durum_.sutunlar[i]);
        model->setColumnVisible(i, durum_.sutunlar[i]);
    }
    tumuOgesi->setChecked(durum_.tumSutunlarAcik());
    for (int n = 0; n < kRaporOzelKodSayisi; ++n)
        suzgecOgeleri[n]->setChecked(durum_.suzgecAcik[n]);
    ozelKodSuzgeciMenu->menuAction()->setChecked(durum_.suzgecVar());
    // The sort items act as a radio group: siralama is one number, so a single item at most
    // matches i + 1.
    for (int i = 0; i < siralamaOgeleri.size(); ++i)
        siralamaOgeleri[i]->setChecked(durum_.siralama == i + 1);
    // Comes after the visibility flags, so the view picks them all up at once.
    grid->applyColumns();
}

// Reloads the list for the present options. After a failed open the message is shown and the steps
// below still run on the query as it stands.
void Tstokkodunvanraporfrm::listeYenile()
{
    // Has to be read first, while the old rows are still bound.
    const qint64 hatirlanan = mevcutId();
    isaretleriAyarla();
    sorgu_ = stokKodUnvanRaporSorgusu(durum_);
    // The next line destroys the previous query, so the model must not point to it any more.
    model->setDataset(nullptr);
    liste_ = std::make_unique<core::Query>(baglam().data.FirmaConnection);
    liste_->SQL = sorgu_.satirlar;
    liste_->params = sorgu_.degerler;
    try {
        liste_->open();
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    }
    model->setDataset(liste_.get());
    // The remembered card may be filtered out by the new options; the first row then becomes
    // current.
    if (hatirlanan == 0 || !satiraGit(hatirlanan))
        grid->setCurrentViewRow(0);
    kartSayisiLabel->setText(QString::number(kartSayisi()));
}

int Tstokkodunvanraporfrm::kartSayisi() const { return model->sourceRowCount(); }

// 0 stands for no current row, and the callers treat it as no card.
qint64 Tstokkodunvanraporfrm::mevcutId() const
{
    const int k = grid->currentSourceRow();
    return k < 0 ? 0 : db::Dataset::toInteger(model->value(k, QStringLiteral("ID")));
}

// Searches the rows one by one and stops at the first match; the result is then whether the grid
// accepted that row.
bool Tstokkodunvanraporfrm::satiraGit(qint64 id)
{
    for (int k = 0; k < model->sourceRowCount(); ++k)
        if (db::Dataset::toInteger(model->value(k, QStringLiteral("ID"))) == id)
            return grid->setCurrentSourceRow(k);
    return false;
}

void Tstokkodunvanraporfrm::basarisiz(const QString& metin) { core::mesaj2frm().basarisizGoster(metin, 2, this); }
void Tstokkodunvanraporfrm::basarili(const QString& metin) { core::mesaj2frm().basariliGoster(metin, 2, this); }

// Guard for the actions that need a card: besides answering, it tells the user why nothing
// happens.
bool Tstokkodunvanraporfrm::listeDolu()
{
    if (mevcutId() != 0)
        return true;
    basarisiz(s("Giriş seçilmedi ya da liste boş"));
    return false;
}

// kod is written only when true is returned; a cancelled choice or a database error leaves it
// untouched.
bool Tstokkodunvanraporfrm::ozelKodSor(int n, QString& kod)
{
    core::Tozelkodseckucukfrm& secici = core::ozelkodseckucukfrm();
    try {
        if (!secici.ozelKodSec(n))
            return false;
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return false;
    }
    kod = secici.MaskEdit1->text();
    if (kod.isNull())
        kod = QStringLiteral(""); // an empty code is a text: bound as NULL it would match nothing
    return true;
}

// Flips one column flag and reloads; the visibility itself is set by isaretleriAyarla inside
// listeYenile.
void Tstokkodunvanraporfrm::alanClick(int sutun)
{
    if (sutun < 0 || sutun >= kRaporSutunSayisi)
        return;
    durum_.sutunlar[sutun] = !durum_.sutunlar[sutun];
    listeYenile();
}

void Tstokkodunvanraporfrm::a0Click()
{
    durum_.sutunlar.fill(true);
    basarili(s("Tüm alanlar açıldı"));
    listeYenile();
}

void Tstokkodunvanraporfrm::akapatClick()
{
    durum_.sutunlar.fill(false);
    basarili(s("Tüm alanlar kapatıldı"));
    listeYenile();
}

void Tstokkodunvanraporfrm::siralaClick(int siralama)
{
    // A number outside 1 to 4 falls back to 1, code ascending, so 0 and 7 both give the default
    // order.
    durum_.siralama = siralama < 1 || siralama > 4 ? 1 : siralama;
    listeYenile();
}

// Works as a switch: an open filter is closed without a question, a closed one asks for its code
// first. The filters are independent, so several can be on together.
void Tstokkodunvanraporfrm::ozelKodSuzgeciClick(int n)
{
    if (n < 1 || n > kRaporOzelKodSayisi)
        return;
    if (durum_.suzgecAcik[n - 1]) {
        durum_.suzgecAcik[n - 1] = false;
        basarili(s("Özelkod süzgeci kapatıldı"));
        listeYenile();
        return;
    }
    QString kod;
    if (!ozelKodSor(n, kod))
        return;
    durum_.suzgecAcik[n - 1] = true;
    durum_.suzgecKodu[n - 1] = kod;
    basarili(s("Özelkod süzgeci açıldı"));
    listeYenile();
}

// "Tüm Süzgeçler İptal" turns every special-code filter off, as its text says.
void Tstokkodunvanraporfrm::mSzgelerptal1Click()
{
    // Only the flags are cleared; suzgecKodu keeps its texts until a filter is turned on again
    // with a new code.
    durum_.suzgecAcik.fill(false);
    listeYenile();
}

// Resets columns, sorting and filters together, as raporAc does, but reloads the window in place.
void Tstokkodunvanraporfrm::ilkHalineDon()
{
    durum_ = StokRaporDurumu::varsayilan();
    raporNiteligi->setCurrentIndex(0);
    listeYenile();
}

// Single actions

void Tstokkodunvanraporfrm::menu_kartacClick()
{
    if (listeDolu())
        core::stoktanim_kartac(mevcutId());
}

void Tstokkodunvanraporfrm::DBGrid1TitleClick(int sutun)
{
    if (sutun < 0 || sutun >= model->columns().size())
        return;
    core::Ttextgirteklifrm& giris = core::textgirteklifrm();
    if (!giris.metinSor(model->columns()[sutun].caption + QStringLiteral(" sütununda aramak için metin girin"), QString()))
        return;
    QString hata;
    // The result is a view row, so it goes to setCurrentViewRow; a negative one means no match or
    // an error, told apart by whether hata has a text.
    const int satir = core::tablo_sutundabul(grid, sutun, giris.Edit1->text(), &hata);
    if (satir >= 0)
        grid->setCurrentViewRow(satir);
    else
        basarisiz(hata.isEmpty() ? s("Sütunda istenen bilgi bulunamadı") : hata);
}

void Tstokkodunvanraporfrm::SpeedButton3Click()
{
    if (!excelegonder(grid, QString()))
        scm_mesaj_kritikdur(s("Excel ile haberleşme hatası"));
}

void Tstokkodunvanraporfrm::bicimliYazdir(bool dikey)
{
    // Index 0 is the long default entry added in arayuzKur, so the short report title is printed
    // for it; a later entry would print its own text.
    const QString baslik = raporNiteligi->currentIndex() > 0 ? raporNiteligi->currentText() : s("Stok Kod Ünvan Raporu");
    core::bicimliyazdirfrm().gridYazdir(grid, dikey, baslik);
}

} // namespace stock
