// The journal window's widgets and their binding: the list through JournalQuery on the platform
// grid, the toolbar menus from kasa_menuleri, the rows' actions, search, export and the extra
// columns; every other window is reached through the core's openers. New entries and the keys
// are in kasafrm_girisler.cpp.
#include "finance/kasafrm.h"

#include "finance/journal_locks.h"
#include "finance/journal_refresh.h"
#include "finance/kasa_menuleri.h"

#include "bind_lgn.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "form_openers.h"
#include "formliste.h"
#include "hareket_tipi_rengi.h"
#include "kapatma_tuslari.h"
#include "kayit_dosyasi.h"
#include "kisayol.h"
#include "liste_araclari.h"
#include "opener_table.h"
#include "tarih_girisi.h"
#include "u_genel_bilgi.h"
#include "u_sec_evrak.h"

#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"
#include "ui/date_field.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace finance {
namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }
// The current context is dereferenced without a test, so it must exist before this window is used.
core::ClientContext& baglam() { return *core::ClientContext::current(); }

grid::ColumnDef sutun(const char* alan, const char* baslik, int genislik, bool kalin = false, bool gorunur = true)
{
    grid::ColumnDef c = grid::column(alan, baslik, genislik);
    c.bold = kalin;
    c.visible = gorunur;
    return c;
}

// Column positions in the order kasaSutunlari lists them, so the two must change together. kEkAlan
// is 10, the first extra column; the extra field ekAlanlar()[i] stands at kEkAlan + i.
enum { kTarih, kChKod, kChUnvan, kAciklama, kTipa, kKod, kEvrakNo, kVade, kBorc, kAlacak, kEkAlan };

QList<grid::ColumnDef> kasaSutunlari()
{
    // Widths that keep "Borç" and "Alacak" in sight at the main window's 1024 pixels.
    QList<grid::ColumnDef> s{sutun("TARIH", "Tarih", 75, true),       sutun("CHKOD", "Hesap Kod.", 90),
                             sutun("CHUNVAN", "Hesap İsmi", 150),      sutun("ACIKLAMA", "Açıklama", 140),
                             sutun("TIPA", "İşlem Tipi", 130),        sutun("TIP", "Kod", 35, true),
                             sutun("EVRAKNO", "Evrak No", 80),         sutun("VADETARIH", "Vade Tar.", 75),
                             sutun("BORC", "Borç", 95, true),          sutun("ALACAK", "Alacak", 95, true)};
    // Appended hidden and in the order of ekAlanlar, which the kEkAlan + i arithmetic relies on;
    // ekAlanlariYukle decides later which of them are shown.
    for (const EkAlan& a : ekAlanlar())
        s << sutun(a.alan, a.baslik, a.genislik, false, false);
    for (int i : {kBorc, kAlacak}) {
        s[i].decimals = 2;
        s[i].thousands = true;
    }
    return s;
}

// The system's short date format, the Turkish one.
QString kisa(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace

Tkasafrm::Tkasafrm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("kasafrm"));
    // The window deletes itself when closed, which is why the callbacks handed to others hold it
    // through a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u8("Finansal Döküm"));
    setStyleSheet(QStringLiteral("Tkasafrm { background: rgb(217, 214, 197); }"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(217, 214, 197));
    setPalette(p);
    // Set before ustPanelKur, whose date fields take it as their first value.
    gun_ = QDate::currentDate();
    auto* dikey = new QVBoxLayout(this);
    ustPanelKur();
    dikey->addWidget(gunPaneli->parentWidget());
    aracCubuguKur();
    dikey->addWidget(menuButonlari.first()->parentWidget());
    izgaraKur();
    dikey->addWidget(izgara, 1);
    altCubukKur();
    dikey->addWidget(kapatButon->parentWidget());
    izgaraMenusuKur();
    // Needs the model and the view from izgaraKur, so it cannot move above that call.
    ekAlanlariYukle();
    // The window is not visible yet, so this only sets the panels and the radio buttons; the first
    // read comes from showEvent.
    aralikModu(false);
    // Installed on the application, so the filter receives the events of all its objects and not
    // just those of this window's widgets. Qt drops the filter when the window is destroyed.
    qApp->installEventFilter(this);
    core::formliste_ekle(this);
    QPointer<Tkasafrm> ben(this);
    // There is one slot for the refresh, so a window opened later takes it over. A hidden window
    // is skipped, since showEvent reads the list again when it is shown.
    kasaYenileKaydet([ben] {
        if (ben && ben->isVisible())
            ben->listeYukle();
    });
}

Tkasafrm::~Tkasafrm()
{
    // Empties the slot, after which kasaYenile does nothing until a window registers again.
    kasaYenileKaydet({});
    core::formliste_kaldir(this);
    // The model is a child object and outlives the members: liste_ is destroyed before QWidget's
    // destructor deletes the children. Detaching it here keeps the model from pointing at a dead
    // dataset.
    model->setDataset(nullptr);
}

void Tkasafrm::ustPanelKur()
{
    auto* ust = new QWidget(this);
    auto* y = new QHBoxLayout(ust);
    y->setContentsMargins(0, 0, 0, 0);
    gunlukRadyo = new QRadioButton(u8("Günlük Kasa Defteri"), ust);
    aralikRadyo = new QRadioButton(u8("İki Tarih Arası"), ust);
    gunlukRadyo->setChecked(true);
    gunPaneli = new QWidget(ust);
    auto* g = new QHBoxLayout(gunPaneli);
    g->setContentsMargins(0, 0, 0, 0);
    geriButon = new QPushButton(QStringLiteral("<"), gunPaneli);
    ileriButon = new QPushButton(QStringLiteral(">"), gunPaneli);
    takvimButon = new QPushButton(QStringLiteral("..."), gunPaneli);
    for (QPushButton* b : {geriButon, ileriButon, takvimButon})
        b->setFixedWidth(28);
    gunEdit = new ui::DateField(gun_, gunPaneli);
    gunEdit->setObjectName(QStringLiteral("gunEdit"));
    // The field only displays the day. sorgu reads gun_, so a typed date would have no effect on
    // the list; changes go through gunTarihiAyarla, which sets both.
    gunEdit->setReadOnly(true);
    gunEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    gunEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    gunEdit->installEventFilter(this);
    g->addWidget(geriButon);
    g->addWidget(gunEdit);
    g->addWidget(takvimButon);
    g->addWidget(ileriButon);
    aralikPaneli = new QWidget(ust);
    auto* a = new QHBoxLayout(aralikPaneli);
    a->setContentsMargins(0, 0, 0, 0);
    ilkEdit = new ui::DateField(gun_, aralikPaneli);
    sonEdit = new ui::DateField(gun_, aralikPaneli);
    for (QDateEdit* e : {ilkEdit, sonEdit}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    getirButon = new QPushButton(QStringLiteral("Getir"), aralikPaneli);
    a->addWidget(new QLabel(u8("Tarih Aralığı"), aralikPaneli));
    a->addWidget(ilkEdit);
    a->addWidget(sonEdit);
    a->addWidget(getirButon);
    yenileButon = new QPushButton(QStringLiteral("Yenile"), ust);
    y->addWidget(gunlukRadyo);
    y->addWidget(aralikRadyo);
    y->addWidget(gunPaneli);
    y->addWidget(aralikPaneli);
    y->addStretch(1);
    y->addWidget(yenileButon);
    connect(geriButon, &QPushButton::clicked, this, [this] { gunDegistir(-1); });
    connect(ileriButon, &QPushButton::clicked, this, [this] { gunDegistir(1); });
    connect(takvimButon, &QPushButton::clicked, this, [this] {
        const QDate d = scm_tarihsecim(u8("Tarih Seçin"), gun_);
        if (d.isValid())
            gunTarihiAyarla(d);
    });
    // Editing the two range dates reads nothing by itself; the list follows only when one of these
    // two buttons is pressed.
    connect(getirButon, &QPushButton::clicked, this, &Tkasafrm::listeYukle);
    connect(yenileButon, &QPushButton::clicked, this, &Tkasafrm::listeYukle);
    // clicked is used and not toggled because setChecked does not emit it: aralikModu sets both
    // buttons itself and would otherwise be called again from within.
    connect(aralikRadyo, &QRadioButton::clicked, this, [this] { aralikModu(true); });
    connect(gunlukRadyo, &QRadioButton::clicked, this, [this] { aralikModu(false); });
}

void Tkasafrm::aracCubuguKur()
{
    auto* cubuk = new QWidget(this);
    auto* y = new QHBoxLayout(cubuk);
    y->setContentsMargins(0, 0, 0, 0);
    for (const KasaMenusu& m : kasaMenuleri()) {
        auto* b = new QToolButton(cubuk);
        b->setText(m.buton);
        auto* menu = new QMenu(b);
        for (const KasaMenuOgesi& o : m.ogeler) {
            if (o.eylem == KasaEylemi::Ayrac) {
                menu->addSeparator();
                continue;
            }
            // The captured reference points into the static table of kasaMenuleri, not at a loop
            // copy, so it is still valid when the item is chosen.
            connect(menu->addAction(o.metin), &QAction::triggered, this, [this, &o] { menuOgesiAc(o); });
        }
        connect(b, &QToolButton::clicked, menu, [menu] { menu->popup(QCursor::pos()); });
        y->addWidget(b);
        // menuButonlari and menuler grow together, so one index gives a button and its menu, in
        // the order of kasaMenuleri.
        menuButonlari << b;
        menuler << menu;
    }
    y->addStretch(1);
}

void Tkasafrm::izgaraKur()
{
    model = new grid::GridModel(this);
    model->setColumns(kasaSutunlari());
    model->setBaseFont(QFont(QStringLiteral("Arial")));
    // Only the code column is coloured, by the row's TIP; for the others an invalid QColor is
    // returned, which stands for no colour of their own.
    model->setRowBackground([this](int, int kaynak, int sutunNo) {
        return sutunNo == kKod ? hareketTipiRengi(model->text(kaynak, QStringLiteral("TIP")), true) : QColor();
    });
    gruplar = new grid::GroupModel(model, this);
    for (int i : {kBorc, kAlacak}) {
        gruplar->setSummary(i, grid::SummaryPosition::Footer, grid::Summary::Sum);
        gruplar->setSummary(i, grid::SummaryPosition::GroupRow, grid::Summary::Sum);
        gruplar->setSummaryFormat(i, QStringLiteral("0.00"));
    }
    izgara = new grid::GroupGrid(this);
    izgara->setModels(model, gruplar);
    izgara->setGroupByBoxVisible(true);
    gorunum = izgara->view();
    gorunum->setObjectName(QStringLiteral("cxGrid1"));
    // A column shown from the header menu may be a detail column: read them then.
    core::kartListesiGorunumu(
        gorunum, [this](const QPoint& yer) { izgaraMenusu->popup(yer); }, [this] { satirAc(); },
        [this] {
            // Runs after the user has changed the columns. Details are read only if one of their
            // columns is now in view; ayrintilariOku itself returns at once when they are already
            // there.
            if (ayrintiGorunur())
                ayrintilariOku();
        });
    gorunum->setLineColour(QColor(192, 192, 192));
    // The rows keep the query's order, TARIH and then ID, and listeYukle relies on it when it goes
    // to the last row as the latest entry.
    gorunum->setSortingEnabled(false);
    // The model is given the address of the member, so whoever replaces liste_ must detach the
    // model first, as listeYukle does.
    model->setDataset(&liste_);
}

void Tkasafrm::izgaraMenusuKur()
{
    izgaraMenusu = new QMenu(this);
    izgaraMenusu->setDefaultAction(
        izgaraMenusu->addAction(u8("Hareket Ayrıntısını Göster"), this, &Tkasafrm::satirAc));
    izgaraMenusu->addAction(u8("Cari Hesap Hareketlerini Göster"), this, &Tkasafrm::kartDetayAc);
    izgaraMenusu->addSeparator();
    izgaraMenusu->addAction(u8("Ara [Ctrl+F]"), this, &Tkasafrm::ara);
    sonrakiOge = izgaraMenusu->addAction(u8("Sonrakini Bul [F3]"), this, [this] { sonrakiBul(true); });
    oncekiOge = izgaraMenusu->addAction(u8("Öncekini Bul [Ctrl+F3]"), this, [this] { sonrakiBul(false); });
    izgaraMenusu->addSeparator();
    izgaraMenusu->addAction(u8("Tüm Evrakları Kilitle"), this, [this] { tumunuKilitle(true); });
    izgaraMenusu->addAction(u8("Tüm Evrak Kilitlerini Kaldır"), this, [this] { tumunuKilitle(false); });
    izgaraMenusu->addSeparator();
    izgaraMenusu->addAction(u8("Ek Alanları Aç/Kapat"), this, &Tkasafrm::ekAlanlariAcKapat);
    izgaraMenusu->addSeparator();
    izgaraMenusu->addAction(u8("Seçili Evrakları Sil"), this, &Tkasafrm::seciliEvraklariSil);
    // The two repeat entries are hidden until a search text exists, and their captions are rebuilt
    // on each opening: for the text abc the first reads "Sonrakini Bul <abc> [F3]".
    connect(izgaraMenusu, &QMenu::aboutToShow, this, [this] {
        const bool var = !arama_.isEmpty();
        sonrakiOge->setVisible(var);
        oncekiOge->setVisible(var);
        sonrakiOge->setText(u8("Sonrakini Bul <") + arama_ + QStringLiteral("> [F3]"));
        oncekiOge->setText(u8("Öncekini Bul <") + arama_ + QStringLiteral("> [Ctrl+F3]"));
    });
}

void Tkasafrm::altCubukKur()
{
    auto* alt = new QWidget(this);
    auto* y = new QHBoxLayout(alt);
    y->setContentsMargins(0, 0, 0, 0);
    const auto buton = [&](const char* metin) {
        auto* b = new QPushButton(u8(metin), alt);
        y->addWidget(b);
        return b;
    };
    raporButon = buton("Raporlama");
    cariDetayButon = buton("Cari Detay");
    bankaDetayButon = buton("Banka Detay");
    kasaDetayButon = buton("Kasa Detay");
    posDetayButon = buton("Pos Detay");
    fisButon = buton("Cari Hareket Fişi");
    excelButon = buton("Excel'e Kaydet");
    y->addStretch(1);
    kapatButon = buton("Kapat");
    connect(raporButon, &QPushButton::clicked, this, [] {
        baglam().openers.sqlraporbul.goster(QCoreApplication::applicationDirPath() + QStringLiteral("/SQLRep/Hazir"));
    });
    connect(cariDetayButon, &QPushButton::clicked, this, [] { core::caridetay_ac(0); });
    connect(bankaDetayButon, &QPushButton::clicked, this, [] { core::caridetay_bankaac(0); });
    connect(kasaDetayButon, &QPushButton::clicked, this, [] { core::caridetay_kasaac(0); });
    connect(posDetayButon, &QPushButton::clicked, this, [] { core::caridetay_posac(0); });
    connect(fisButon, &QPushButton::clicked, this, [this] {
        if (!bugunMu())
            return;
        // The callback may run after this window has been closed and deleted; the QPointer is then
        // null and nothing is reloaded.
        QPointer<Tkasafrm> ben(this);
        core::toplucariislem_ac(
            [ben] {
                if (ben)
                    ben->listeYukle();
            },
            gun_);
    });
    connect(excelButon, &QPushButton::clicked, this, &Tkasafrm::exceleKaydet);
    connect(kapatButon, &QPushButton::clicked, this, &QWidget::close);
    core::kapatmaTuslariBagla(this, kapatButon);
}

void Tkasafrm::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Passing over them keeps the chosen day and spares a read.
    if (olay->spontaneous())
        return;
    gun_ = QDate::currentDate();
    gunEdit->setDate(gun_);
    listeYukle();
    // Must follow listeYukle, which ends by giving the focus to the grid.
    gunEdit->setFocus();
}

// Both the day and the range are filled in whatever the mode; JournalQuery picks by aralik. The
// centre narrows the list only when the working mode is 1 and the centre is above 0.
JournalQuery Tkasafrm::sorgu() const
{
    JournalQuery q;
    q.aralik = aralikta();
    q.gun = gun_;
    q.ilk = ilkEdit->date();
    q.son = sonEdit->date();
    q.merkezCalismaSekli = lgn_ver_sorumlulukmerkezicalismasekli();
    q.merkez = lgn_ver_sorumlulukmerkezi();
    return q;
}

bool Tkasafrm::aralikta() const { return aralikRadyo->isChecked(); }

// The ID of the current row's leg, or 0 when no row is current; callers take 0 as "nothing
// selected".
qint64 Tkasafrm::seciliId() const
{
    const int satir = gorunum->currentSourceRow();
    return satir < 0 ? 0 : model->value(satir, QStringLiteral("ID")).toLongLong();
}

// Looks through the rows of the list one by one and brings the match into view. An ID of 0, a list
// without an ID column and an ID that is not listed all give false and leave the view alone.
bool Tkasafrm::idyeGit(qint64 id)
{
    const int sutun = liste_.fieldIndex(QStringLiteral("ID"));
    const QVector<db::Dataset::Row>& satirlar = liste_.allRows();
    for (int r = 0; id != 0 && sutun >= 0 && r < satirlar.size(); ++r)
        if (db::Dataset::toInteger(satirlar[r].value(sutun)) == id)
            return gorunum->revealSourceRow(r);
    return false;
}

bool Tkasafrm::ayrintiGorunur() const
{
    for (const grid::ColumnDef& c : model->columns())
        if (c.visible && ayrintiAlanlari().contains(c.field, Qt::CaseInsensitive))
            return true;
    return false;
}

// Reads into a local dataset and puts it in the list's place at the end, with the model detached
// in between. The detail columns cost a second query, so they are read here only if one is
// visible, and otherwise by ayrintilariOku on demand.
void Tkasafrm::listeYukle()
{
    if (aralikta() && ilkEdit->date() > sonEdit->date()) {
        scm_mesaj_kritikdur(QString::fromUtf8(core::kTersTarihAraligi));
        ilkEdit->setFocus();
        return;
    }
    scm_bekleme_goster();
    // Taken before the model is detached, while the current row can still be read.
    const qint64 hatirlanan = seciliId();
    model->setDataset(nullptr);
    // Freeing thousands of rows of values would hold up the new list's first paint: the old
    // list is kept until the event loop has painted (one still pending is freed here).
    oncekiListe_ = std::move(liste_);
    // A moved-from object has no state to count on, so the member is set to an empty dataset.
    liste_ = db::Dataset();
    db::Dataset okunan;
    // The query is kept as it was run: a later detail read must cover the same dates as the list,
    // even if the date fields have been edited since.
    okunan_ = sorgu();
    // Set before the reads, so that an error in either leaves the details marked as still to be
    // read.
    ayrintilarEksik_ = true;
    QString hata;
    try {
        okunan_.ilkYukle(baglam().data.FirmaConnection, okunan);
        if (ayrintiGorunur()) {
            okunan_.ayrintilariYukle(baglam().data.FirmaConnection, okunan);
            ayrintilarEksik_ = false;
        }
    } catch (const core::DbError& e) {
        // The message is only stored here, as the wait display is still up; it is shown after the
        // list has been attached and that display closed. If only the detail read fails, the basic
        // list is still shown.
        hata = e.message();
    }
    liste_ = std::move(okunan);
    model->setDataset(&liste_);
    // Queued behind the paint that the new list asked for.
    QMetaObject::invokeMethod(this, [this] { oncekiListe_ = db::Dataset(); }, Qt::QueuedConnection);
    // Returns to the entry that was current before; if it is not in the new list, as after a
    // change of day, the last row is shown.
    if (model->sourceRowCount() > 0 && !idyeGit(hatirlanan))
        gorunum->revealSourceRow(model->sourceRowCount() - 1);
    scm_bekleme_kapat();
    if (!hata.isEmpty())
        scm_mesaj_kritikdur(hata);
    gorunum->setFocus();
}

// Completes the loaded list in place with its detail columns. It does nothing when they are
// already there or the list is empty, and after a failed read the flag stays set, so the next call
// tries again.
void Tkasafrm::ayrintilariOku()
{
    if (!ayrintilarEksik_ || liste_.allRows().isEmpty())
        return;
    try {
        okunan_.ayrintilariYukle(baglam().data.FirmaConnection, liste_);
        ayrintilarEksik_ = false;
        // The read has added columns to the dataset while the model was attached to it, so the
        // model has to be told.
        model->fieldsAdded();
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    }
}

// Gives the list with its details, reading them first if needed. The reference is to the member,
// whose contents the next listeYukle replaces.
const db::Dataset& Tkasafrm::liste()
{
    ayrintilariOku();
    return liste_;
}

// The jump comes after the reload because a new entry is not in the old list. If it lies outside
// the loaded period, the row chosen by listeYukle stays.
void Tkasafrm::sonrasindaGit(qint64 id)
{
    listeYukle();
    idyeGit(id);
}

void Tkasafrm::gunTarihiAyarla(const QDate& gun)
{
    core::kisayol_gizle(ipucu_);
    gun_ = gun;
    gunEdit->setDate(gun);
    listeYukle();
}

// Only fills the two fields; reading the list is left to the caller.
void Tkasafrm::aralikAyarla(const QDate& ilk, const QDate& son)
{
    ilkEdit->setDate(ilk);
    sonEdit->setDate(son);
}

void Tkasafrm::gunDegistir(int gun) { gunTarihiAyarla(gun_.addDays(gun)); }

void Tkasafrm::tarihSec()
{
    const QDate d = sec_kasatarihi();
    if (d.isValid())
        gunTarihiAyarla(d);
}

void Tkasafrm::aralikModu(bool aralik)
{
    aralikRadyo->setChecked(aralik);
    gunlukRadyo->setChecked(!aralik);
    gunPaneli->setVisible(!aralik);
    aralikPaneli->setVisible(aralik);
    // The range opens as the single day shown so far, so switching over starts with the same
    // entries.
    if (aralik)
        aralikAyarla(gun_, gun_);
    if (isVisible())
        listeYukle();
}

void Tkasafrm::satirAc()
{
    const qint64 id = seciliId();
    if (id == 0) {
        scm_mesaj_kritikdur(u8("Giriş Seçilmedi ya da Liste Boş"));
        return;
    }
    const qint64 sonuc = core::carihareket_ac(id, {});
    if (sonuc == 0)
        return;
    // Comes before the reload because listeYukle goes back to the row that is current when it
    // starts.
    idyeGit(sonuc);
    listeYukle();
}

void Tkasafrm::kartDetayAc()
{
    // Without a selection nothing happens, and unlike satirAc no message is shown.
    if (const qint64 id = seciliId())
        core::carihareket_kartdetayac(id);
}

void Tkasafrm::ara()
{
    // A cancelled prompt leaves the earlier search text in place for the repeat searches.
    if (!scm_metinsecim(u8("Arama Metni Girin"), arama_))
        return;
    arama_ = scm_ver_metinsecim_sonuc();
    // 0 starts a new search; sonrakiBul passes 1 for the next match and 2 for the previous one.
    bul(0);
}

void Tkasafrm::sonrakiBul(bool ileri) { bul(ileri ? 1 : 2); }

// The search looks in every field, the detail columns included.
void Tkasafrm::bul(int yon)
{
    if (arama_.isEmpty())
        return;
    ayrintilariOku();
    core::listedeBul(liste_, gorunum, arama_, yon, this, [] {});
}

QString Tkasafrm::exceleOnerilenAd() const
{
    // Range mode joins the two dates with a hyphen, day mode gives one. The dotted format keeps
    // slashes, which a file name cannot hold, out of the suggestion.
    const QString tarih = aralikta() ? kisa(ilkEdit->date()) + u'-' + kisa(sonEdit->date()) : kisa(gun_);
    return u8("VELT Finansal Döküm (") + tarih + u')';
}

void Tkasafrm::tumunuKilitle(bool kilitle)
{
    // The whole loaded list is passed on, not the selected rows, and the reload is handed over as
    // a callback.
    JournalLocks(baglam().data.FirmaConnection).tumunuIsle(JournalLocks::satirlar(liste_), kilitle,
                                                           [this] { listeYukle(); });
}

// Bulk cancellation is not offered: the selected documents are listed, then refused; a single
// document is deleted from its own window.
void Tkasafrm::seciliEvraklariSil()
{
    QStringList satirlar;
    for (int r : gorunum->selectedSourceRows())
        satirlar << model->text(r, QStringLiteral("CHKOD")) + u8(" hesabının, ") + model->text(r, QStringLiteral("EVRAKNO"))
                        + u8(" numaralı ") + model->text(r, QStringLiteral("TIPA")) + u8(" evrağı");
    if (scm_listeonay(u8("Seçili Evraklar İptal Edilecek. Onaylıyor musunuz?"), satirlar))
        scm_mesaj_kritikdur(u8("Toplu Evrak İptali Desteklenmiyor"));
}

// One character for each extra column in the order of ekAlanlar, 1 for shown and 0 for hidden:
// with the first and third of four shown it is "1010". ekAlanlariAcKapat reads the answer in the
// same form.
QString Tkasafrm::ekAlanMaskesi() const
{
    QString maske;
    for (int i = 0; i < int(ekAlanlar().size()); ++i)
        maske += model->columns().at(kEkAlan + i).visible ? u'1' : u'0';
    return maske;
}

void Tkasafrm::ekAlanlariAcKapat()
{
    const QString maske = scm_coklusecim(ekAlanOgeleri(), ekAlanMaskesi());
    // An empty answer changes nothing; hiding all the extra columns takes a mask of zeros.
    if (maske.isEmpty())
        return;
    // A mask shorter than the list hides the columns it does not reach.
    for (int i = 0; i < int(ekAlanlar().size()); ++i)
        model->setColumnVisible(kEkAlan + i, i < maske.size() && maske.at(i) == u'1');
    // Must follow the loop, since ayrintiGorunur judges by the visibility just set in the model.
    if (ayrintiGorunur())
        ayrintilariOku();
    gorunum->reapplyColumns();
    ekAlanlariKaydet();
}

void Tkasafrm::ekAlanlariKaydet()
{
    QList<QPair<QString, int>> gosterilenler;
    for (int i = 0; i < int(ekAlanlar().size()); ++i) {
        const grid::ColumnDef& c = model->columns().at(kEkAlan + i);
        if (c.visible)
            gosterilenler.append({QLatin1String(ekAlanlar()[i].alan), c.width});
    }
    // The qualification is needed: inside the class the plain name finds this member function,
    // which hides the free one.
    finance::ekAlanlariKaydet(ekAlanDosyasi(), gosterilenler);
}

// The columns the layout file names are shown at their designed widths; the rest stay hidden.
void Tkasafrm::ekAlanlariYukle()
{
    const QStringList gosterilenler = finance::ekAlanlariYukle(ekAlanDosyasi());
    for (int i = 0; i < int(ekAlanlar().size()); ++i)
        model->setColumnVisible(kEkAlan + i, gosterilenler.contains(QLatin1String(ekAlanlar()[i].alan)));
    // No details are read here, as this runs from the constructor before there is a list; the
    // first listeYukle finds the restored columns visible and reads them with it.
    gorunum->reapplyColumns();
}

void Tkasafrm::exceleKaydet()
{
    // Read first, so that the detail fields are filled when the rows are written out. If the read
    // fails, its message is shown and the export still goes on.
    ayrintilariOku();
    core::gridExceleKaydet(this, gorunum, exceleOnerilenAd());
}

void kasaAcicisiniKaydet(core::OpenerTable& tablo)
{
    tablo.kasa.goster = []() -> QWidget* {
        // Created without a parent and deleted by its own close, so the caller must not delete it
        // or keep the plain pointer beyond that. showMaximized triggers showEvent, which reads the
        // first list.
        auto* w = new Tkasafrm;
        w->showMaximized();
        return w;
    };
}

} // namespace finance
