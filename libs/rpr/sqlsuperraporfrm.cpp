// The super report window: layout in code, the load from a definition file to the first show,
// the grid columns from the ALANTANIM lines and the timed open of the report query.
#include "sqlsuperraporfrm.h"

#include "rapor_gorunumu.h"
#include "rapor_kutuphanesi.h"
#include "rapor_parcalari.h"
#include "rapor_parametreleri.h"
#include "scm_baglari.h"
#include "kolon_bicimi.h"
#include "sqlraporhatafrm.h"
#include "supergridayarfrm.h"
#include "super_gruplama.h"
#include "tanim_okuyucu.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace rpr {
namespace {

// Turns a super report definition into a shown window. A load reads the file into r_, builds the
// columns, asks the criteria, prepares the SQL and runs the query; a step that fails ends in
// Birakildi, and the opener then deletes the window. satirlar_ holds the columns and rows,
// gruplar_ groups over it, and kolonlar_ keeps the parsed column definitions; the three are
// matched by column index, so they are reset and extended together. The rows live in veri_, which
// satirlar_ only points to, so the model is detached before veri_ is replaced or destroyed.
constexpr int kSatirYuksekligi = 19;

QLabel* etiket(QWidget* ust, const QString& metin, const char* ad = nullptr)
{
    auto* e = new QLabel(metin, ust);
    if (ad)
        e->setObjectName(QLatin1String(ad));
    return e;
}

// The two tables are parallel and must keep the same order: "Ay" is found at index 3 and gives
// Month. The match is exact and case-sensitive; a word that is not in the list gives Default.
grid::DateGrouping tarihGruplama(const QString& deger)
{
    static const QStringList adlar{QStringLiteral("Tarih"), QStringLiteral("TarihSaat"), QStringLiteral("Saat"),
                                   QStringLiteral("Ay"), QStringLiteral("Yil"), QStringLiteral("BugunGoreceli")};
    static const grid::DateGrouping kipler[] = {grid::DateGrouping::Date,  grid::DateGrouping::DateTime,
                                                grid::DateGrouping::Hour,  grid::DateGrouping::Month,
                                                grid::DateGrouping::Year, grid::DateGrouping::RelativeToToday};
    const qsizetype i = adlar.indexOf(deger);
    return i < 0 ? grid::DateGrouping::Default : kipler[i];
}

} // namespace

Tsqlsuperraporfrm::Tsqlsuperraporfrm(QWidget* sahip, bool cubugaEkle) : QWidget(sahip, Qt::Window)
{
    setObjectName(QStringLiteral("Tsqlsuperraporfrm"));
    setWindowTitle(QStringLiteral("VELT Rapor [Yükleniyor...]"));
    // Closing the window destroys it, so a pointer kept by a caller is no longer valid after the
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    raporGorunumu(this);
    satirlar_ = new grid::GridModel(this);
    satirlar_->setBaseFont(raporYazisi(8, false));
    gruplar_ = new grid::GroupModel(satirlar_, this);
    // The widgets come before gridAyarla, which uses cgrid and dbgrid1, and after the two models
    // that it attaches to them.
    arayuzKur();
    gridAyarla();
    if (cubugaEkle) {
        // Remembered so that the destructor takes the window off the list only if it was put
        // there.
        cubugaEklendi_ = true;
        fonk_formlisteekle(this);
    }
}

Tsqlsuperraporfrm::~Tsqlsuperraporfrm()
{
    // Members are destroyed before the QWidget base deletes its children, so veri_ goes while
    // satirlar_ still exists; detaching keeps the model from pointing at a dead data set.
    satirlar_->setDataset(nullptr);
    if (cubugaEklendi_)
        fonk_formlistekaldir(this);
}

void Tsqlsuperraporfrm::arayuzKur()
{
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->setSpacing(0);
    yerlesim->addWidget(ustPanelKur());

    const AciklamaPaneli a = aciklamaPaneliKur(this, "aciklamapanel", "aciklamagrid", &rx_);
    aciklamapanel = a.panel;
    aciklamagrid = a.gorunum;
    aciklamaModel_ = a.model;
    yerlesim->addWidget(aciklamapanel);

    yerlesim->addWidget(gruplamaPaneliKur());
    yerlesim->addWidget(aramaPaneliKur());

    cgrid = new grid::GroupGrid(this);
    cgrid->setObjectName(QStringLiteral("cgrid"));
    dbgrid1 = cgrid->view();
    dbgrid1->setObjectName(QStringLiteral("dbgrid1"));
    // The grid is the only row with a stretch factor, so it takes the height the panels leave
    // over.
    yerlesim->addWidget(cgrid, 1);

    eksecenekpanel = new QWidget(this);
    eksecenekpanel->setObjectName(QStringLiteral("eksecenekpanel"));
    auto* ek = new QHBoxLayout(eksecenekpanel);
    ek->setContentsMargins(4, 2, 4, 2);
    // The buttons are named from 1 but indexed from 0. They stay hidden until a loaded definition
    // supplies its extra options.
    for (int i = 0; i < 5; ++i) {
        ekbuton[i] = new QPushButton(eksecenekpanel);
        ekbuton[i]->setObjectName(QStringLiteral("ekbuton%1").arg(i + 1));
        ekbuton[i]->hide();
        ek->addWidget(ekbuton[i]);
    }
    ek->addStretch();
    eksecenekpanel->hide();
    yerlesim->addWidget(eksecenekpanel);
    yerlesim->addWidget(altPanelKur());
    menuleriKur();
    komutlariBagla();
}

QWidget* Tsqlsuperraporfrm::ustPanelKur()
{
    auto* ust = new QWidget(this);
    ust->setObjectName(QStringLiteral("Panel3"));
    ust->setFixedHeight(41);
    Label1 = etiket(ust, QString(), "Label1");
    Label1->setWordWrap(true);
    const SayacPaneli sayac = sayacPaneliKur(ust);
    Label4 = sayac.kayit;
    Label5 = sayac.sure;
    RxSpeedButton1 = sayac.yenile;
    RxSpeedButton2 = sayac.kapat;
    auto* y = new QHBoxLayout(ust);
    y->setContentsMargins(6, 0, 2, 0);
    y->addWidget(Label1, 1);
    y->addLayout(sayac.yerlesim);
    return ust;
}

QWidget* Tsqlsuperraporfrm::altPanelKur()
{
    // The rpr:: prefix is needed because the member of the same name hides the free function;
    // without it the call would resolve to the member, which takes no argument.
    const AltPanel a = rpr::altPanelKur(this);
    Image1 = a.logo;
    ozelaciklamalabel = a.ozelAciklama;
    bicimiyazdir = a.secenekler;
    kapat = a.tamam;
    return a.panel;
}

// The grid's settings of the form: empty text, line colour 10001571, four content styles and
// four bold group-row colours; the group-by box hidden until GRUPLAMA=Evet.
void Tsqlsuperraporfrm::gridAyarla()
{
    dbgrid1->setFont(raporYazisi(8, false));
    gruplar_->setBaseFont(raporYazisi(8, false));
    cgrid->setModels(satirlar_, gruplar_);
    dbgrid1->setEmptyText(QStringLiteral("<Liste Boş>"));
    dbgrid1->setLineColour(renkRengi(10001571));
    dbgrid1->setBoldHeaders(true);
    dbgrid1->setRowIndicator(true);
    dbgrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gruplar_->setGroupRowColours({renkRengi(12965593), renkRengi(10923974), renkRengi(10804139), renkRengi(14796486)});
    cgrid->setGroupByBoxVisible(false);
    // The computed summaries are worked out again each time the group model reports that its own
    // summaries were recomputed.
    connect(gruplar_, &grid::GroupModel::summariesRecomputed, this, &Tsqlsuperraporfrm::hesapliOzetleriHesapla);
}

// The presets come first, followed by the definition's parameters with their current values. The
// list is built anew on each call, so it reflects the criteria entered last.
QList<SuperParametre> Tsqlsuperraporfrm::parametreler() const
{
    return superOnAyarlar(r_.onAyarlar) + superTanimlar(r_.tanimlar, r_.degerler);
}

// Loading

Tsqlsuperraporfrm::Sonuc Tsqlsuperraporfrm::dosyadanAc(const QString& dosya) { return dosyadanParametreliAc(dosya, {}); }

Tsqlsuperraporfrm::Sonuc Tsqlsuperraporfrm::dosyadanParametreliAc(const QString& dosya, const QStringList& onAyarlar)
{
    // Stored before the load because tanimYukle takes the presets from r_. Opening through
    // dosyadanAc passes an empty list and so drops earlier presets.
    r_.onAyarlar = onAyarlar;
    return tanimYukle(dosya);
}

Tsqlsuperraporfrm::Sonuc Tsqlsuperraporfrm::tanimYukle(const QString& dosya)
{
    scm_bekleme_goster();
    dosya_ = dosya;
    QStringList satirlar;
    QString hata;
    if (!dosyaSatirlari(dosya, &satirlar, &hata)) {
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(hata);
        return Sonuc::Birakildi;
    }
    // The presets are passed as a copy because the same call fills r_, which holds them; a
    // reference could change while it is being read.
    if (!superTanimYukle(satirlar, QStringList(r_.onAyarlar), &r_))
        return Sonuc::Birakildi;
    // A reference, not a copy: what the criteria step and the SQL preparation change in r_.tanim
    // is seen through t.
    const RaporTanimi& t = r_.tanim;
    setWindowTitle(t.formBaslik);
    Label1->setText(t.raporAciklama);
    ozelaciklamalabel->setText(t.ozelAciklama);
    gruplar_->setDateGrouping(tarihGruplama(t.super.tarihSaatGruplama));
    gruplar_->setLongDates(t.super.uzunTarih);
    cgrid->setGroupByBoxVisible(t.super.gruplama);
    for (const QString& sablon : std::as_const(t.super.kirilimlar))
        kirilimSablonuEkle(kirilimAlanlari(sablon), kirilimAciklamasi(sablon));
    // The columns must exist before captions, visibility and grouping are applied to them further
    // down.
    kolonlariKur();
    ekSecenekButonlariKur();
    if (r_.parametreVar()) {
        // A cancelled criteria window ends the load without a message; the query has not run yet.
        if (!kriterSor()) {
            scm_bekleme_kapat();
            return Sonuc::Birakildi;
        }
        arkaFormuGuncelle();
    }
    // No message is needed here, since sqlHazirla has already closed the waiting notice and shown
    // the error.
    if (t.parametrelerVar && !sqlHazirla())
        return Sonuc::Birakildi;
    ozelAlanIsimleriniUygula();
    // Runs after the criteria are answered, because the visibility rules of the columns are tested
    // against the parameter values.
    gorunurlukVeGruplariUygula();
    if (t.parametrelerVar)
        aciklamalariDoldur();
    if (!sorguyuAc(&hata)) {
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(QStringLiteral("Sorgu Hatası! (") + hata + QLatin1Char(')'));
        // sorguSatirlari_ was filled by sorguyuAc, so the error window gets the query lines just
        // prepared for this open.
        fonk_sqlhatagoster(hata, sorguSatirlari_);
        kriterdegistir->setEnabled(t.parametrelerVar);
        return Sonuc::Birakildi;
    }
    menuleriAyarla();
    grupkapattimer->stop(); // a fresh grouping shows collapsed already
    scm_bekleme_kapat();
    pencereGoster();
    return Sonuc::Gosterildi;
}

// The prefix selects the free function; a bare name would make the member call itself.
bool Tsqlsuperraporfrm::kriterSor() { return rpr::kriterSor(r_); }

bool Tsqlsuperraporfrm::sqlHazirla()
{
    QString hata;
    if (rpr::sqlHazirla(r_, &hata))
        return true;
    scm_bekleme_kapat();
    scm_mesaj_kritikdur(hata);
    return false;
}

void Tsqlsuperraporfrm::ekSecenekButonlariKur()
{
    // The helper sets up the buttons, and its result decides whether the panel is shown.
    eksecenekpanel->setVisible(ekSecenekButonlariniKur(r_.tanim.ekSecenekler, ekbuton));
}

// The criteria summary: the ACIKLAMALAR lines that stay, their texts with the display values,
// 19 pixels a row plus 4, the caption column 50 pixels wider than its widest caption.
void Tsqlsuperraporfrm::aciklamalariDoldur()
{
    RaporParametreleri p;
    p.onAyarlariAl(r_.onAyarlar);
    p.tanimlariOku(r_.tanim.parametreler);
    QStringList degerler;
    for (const ParametreDegeri& d : std::as_const(r_.degerler))
        degerler << d.deger + QLatin1Char(',') + d.gosterim;
    p.degerleriAl(degerler);
    rx_.clear();
    for (const auto& s : p.aciklamalar(r_.tanim.aciklamaSatirlari))
        rx_.append({s.first, s.second});
    aciklamaModel_->setDataset(&rx_);
    aciklamaKolonlari();
    // Three rows give 3 * 19 + 4 = 61 pixels.
    aciklamapanel->setFixedHeight(rx_.recordCount() * kSatirYuksekligi + 4);
    // With no remaining line the panel is hidden rather than left as an empty strip.
    aciklamapanel->setVisible(rx_.recordCount() > 0);
    setWindowTitle(r_.tanim.formBaslik);
    Label1->setText(r_.tanim.raporAciklama);
}

void Tsqlsuperraporfrm::aciklamaKolonlari() { aciklamaKolonlariniKur(*aciklamaModel_, *aciklamagrid, rx_); }

void Tsqlsuperraporfrm::menuleriAyarla()
{
    for (int i = 0; i < 5; ++i) {
        const Secenek& s = r_.tanim.secenekler[i];
        secenek[i]->setVisible(s.aktif);
        secenek[i]->setText(s.aciklama);
    }
    kriterdegistir->setEnabled(r_.tanim.parametrelerVar);
}

// Grid columns

void Tsqlsuperraporfrm::kolonlariKur()
{
    dbgrid1->setValueFilter(-1, {}); // a header's value filter goes with its column
    // Grouping and summaries refer to columns by number; left in place, they would apply to
    // whichever new column took that number.
    satirlar_->setColumns({});
    gruplar_->setGrouping({});
    gruplar_->clearSummaries();
    hesapli_.temizle();
    // Emptied together with the model's columns, since later steps pair entry i here with column i
    // there.
    kolonlar_.clear();
    for (const QString& satir : std::as_const(r_.tanim.super.kolonSatirlari))
        alanTanimiUygula(satir);
}

void Tsqlsuperraporfrm::alanTanimiUygula(const QString& satir)
{
    dbgrid1->setFooterVisible(true);
    kolonEkle(superKolonOku(satir));
}

// Appends one column to the model and its definition to kolonlar_ in the same call, which keeps
// the two lists in step. The summaries, style and format are then set by the new column's index.
void Tsqlsuperraporfrm::kolonEkle(const SuperKolon& k)
{
    grid::ColumnDef c;
    c.field = k.alan;
    c.caption = k.baslik;
    c.width = k.genislik;
    QList<grid::ColumnDef> tanimlar = satirlar_->columns();
    tanimlar << c;
    satirlar_->setColumns(tanimlar);
    kolonlar_ << k;
    const int no = int(tanimlar.size()) - 1;
    // A computed token is no kind; the kind saved beside it (fields 12, 13) stands in its place.
    const QString yok;
    const std::tuple<const QString*, const QString*, grid::SummaryPosition> ozetler[] = {
        {&k.grupAltOzet, &yok, grid::SummaryPosition::GroupFooter},
        {&k.grupOzet, &k.grupOzetTuru, grid::SummaryPosition::GroupRow},
        {&k.altOzet, &k.altOzetTuru, grid::SummaryPosition::Footer}};
    // Each of the three positions is tried with its own word first and the saved kind second; a
    // position for which neither is known is meant to stay at None.
    for (const auto& [kelime, altindaki, yer] : ozetler) {
        grid::Summary tur = grid::Summary::None;
        if (!ozetTuru(*kelime, &tur))
            ozetTuru(*altindaki, &tur);
        gruplar_->setSummary(no, yer, tur);
    }
    gruplar_->setContentStyle(no, icerikStili(k.stil));
    // This format also decides later how the column's cells look, see gosterimBicimleriniUygula.
    gruplar_->setSummaryFormat(no, ozetBicimi(k.bicim));
    hesapliOzetTanimla(hesapli_, k.alan, k.bicim, k.altOzet, k.grupOzet, k.grupAltOzet);
}

void Tsqlsuperraporfrm::gorunurlukVeGruplariUygula()
{
    const QList<SuperParametre> hepsi = parametreler();
    // Both lengths are checked, so a column without a stored definition keeps its visibility.
    for (int i = 0; i < kolonlar_.size() && i < satirlar_->columns().size(); ++i)
        satirlar_->setColumnVisible(i, superKolonGorunur(hepsi, kolonlar_[i].gorunurluk));
    gruplar_->setGrouping(ilkGruplama(kolonlar_));
    dbgrid1->reapplyColumns();
}

void Tsqlsuperraporfrm::kolonBasliklariniHazirla()
{
    const QList<SuperParametre> onAyarlar = superOnAyarlar(r_.onAyarlar);
    const QList<SuperParametre> tanimlar = superTanimlar(r_.tanimlar, r_.degerler);
    // Captures this and looks the list up in r_ when called, so it must not outlive the window;
    // here it is used only during the loop.
    const SecimListesi secim = [this](const QString& isim) { return r_.secimListesi(isim); };
    QList<grid::ColumnDef> c = satirlar_->columns();
    for (int i = 0; i < kolonlar_.size() && i < c.size(); ++i) {
        // The caption is computed from the stored text, not from the one now in the grid, so
        // running this again after a criteria change starts from the unreplaced caption. A column
        // with an empty stored caption is left alone.
        if (!kolonlar_[i].baslik.isEmpty())
            c[i].caption = superKolonBasligi(kolonlar_[i].baslik, onAyarlar, tanimlar, secim);
    }
    satirlar_->setColumns(c);
}

// Has to follow kolonBasliklariniHazirla, which would overwrite these captions; sorguyuAc
// therefore applies them again after each caption pass.
void Tsqlsuperraporfrm::ozelAlanIsimleriniUygula()
{
    QList<grid::ColumnDef> c = satirlar_->columns();
    for (const auto& [kolon, baslik] : ozelAlanIsimleri(r_.tanim.ozelAlanIsim, parametreler())) {
        // An override for a column number past the last column is ignored.
        if (kolon < c.size())
            c[kolon].caption = baslik;
    }
    satirlar_->setColumns(c);
}

void Tsqlsuperraporfrm::hesapliOzetleriHesapla()
{
    // The lambda shows messages from the calculation in the message box; the calculation itself is
    // the free function.
    rpr::hesapliOzetleriHesapla(*gruplar_, hesapli_, [](const QString& m) { scm_mesaj_tamam(m); });
}

// Opening

// Empty lines are dropped, the captions computed and overridden, the query run; the counters
// show the record count and the seconds of the run. The grid keeps its rows until the new
// ones are complete, so a failing open leaves it as it was.
bool Tsqlsuperraporfrm::sorguyuAc(QString* hata)
{
    // Kept as a member, so the lines are still available after a failed open.
    sorguSatirlari_ = doluSatirlar(r_.tanim.anaSorgu.sql);
    scm_bekleme_goster();
    kolonBasliklariniHazirla();
    ozelAlanIsimleriniUygula();
    if (!baglanti_ || !baglanti_->isOpen()) {
        *hata = QStringLiteral("Veritabanı bağlantısı yok");
        return false;
    }
    // The query fills a local data set; the early return on failure leaves veri_ and the grid's
    // rows untouched.
    db::Dataset sonuc;
    QElapsedTimer sure;
    // Started just before the query, so the shown seconds leave out the caption work and the grid
    // update.
    sure.start();
    if (!raporSorgusu(*baglanti_, sorguSatirlari_.join(QLatin1Char('\n')), sonuc)) {
        *hata = baglanti_->lastError();
        return false;
    }
    // 1,500,000,000 ns gives 1.5 seconds.
    const double saniye = double(sure.nsecsElapsed()) / 1e9;
    sonuc.convertStoredDateTextColumns();
    // The model points at veri_, so it is detached before the move replaces the contents
    // underneath it.
    satirlar_->setDataset(nullptr);
    veri_ = std::move(sonuc);
    // Needs the new veri_ in place, because it looks up whether a field is numeric there, and runs
    // before the model gets the rows.
    gosterimBicimleriniUygula();
    satirlar_->setDataset(&veri_);
    dbgrid1->reapplyFilters(); // a new data set comes without the row filters
    dbgrid1->reapplyColumns();
    Label4->setText(QString::number(veri_.recordCount()));
    Label5->setText(sureMetni(saniye));
    return true;
}

// After every open: a numeric field of a column with a summary format shows in that format.
void Tsqlsuperraporfrm::gosterimBicimleriniUygula()
{
    QList<grid::ColumnDef> c = satirlar_->columns();
    for (int i = 0; i < c.size(); ++i) {
        // A negative number means there are no decimals to apply, and the column keeps its present
        // display; zero is valid and shows whole numbers.
        const int ondalik = grid::summaryFormatDecimals(gruplar_->summaryFormat(i));
        if (ondalik >= 0 && sayisalAlan(veri_, c[i].field)) {
            c[i].decimals = ondalik;
            c[i].thousands = true;
        }
    }
    satirlar_->setColumns(c);
}

void Tsqlsuperraporfrm::pencereGoster()
{
    // Cleared first so that the size below belongs to the normal state, which is also what the
    // window returns to after being maximised.
    setWindowState(Qt::WindowNoState);
    const QRect ekran = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
    // A 1920 x 1080 screen gives a window of 1820 x 930, moved to (50, 75).
    const int yukseklik = ekran.height() - 150, genislik = ekran.width() - 100;
    resize(genislik, yukseklik);
    move((ekran.width() - genislik) / 2, (ekran.height() - yukseklik) / 2);
    if (r_.tanim.tamEkran())
        showMaximized();
    else
        show();
}

void Tsqlsuperraporfrm::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    // isVisible is true only once the window itself is shown, so the column widths are set here,
    // when the panel has its real width; resizes before that are skipped by the same test.
    if (aciklamapanel->isVisible())
        aciklamaKolonlari();
    dbgrid1->setFocus();
}

void Tsqlsuperraporfrm::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    if (aciklamapanel->isVisible())
        aciklamaKolonlari();
}

// Opener

QWidget* fonk_superraporac(const QString& dosya, const QStringList& onAyarlar)
{
    Kutuphane& k = kutuphane();
    auto* pencere = new Tsqlsuperraporfrm(k.anaPencere, k.cubugaEkle);
    // Entered in the list before the load, so the window is already there while the criteria are
    // asked.
    k.superRaporlar.ekle(pencere);
    scm_ayar_adoconn(k.baglanti);
    pencere->baglantiAyarla(k.baglanti);
    Tsqlsuperraporfrm::Sonuc sonuc = Tsqlsuperraporfrm::Sonuc::Birakildi;
    try {
        sonuc = pencere->dosyadanParametreliAc(dosya, onAyarlar);
    } catch (...) {
        // An exception would otherwise leave the waiting notice up and the unshown window alive;
        // both are dealt with before it travels on to the caller.
        scm_bekleme_kapat();
        delete pencere;
        throw;
    }
    // Needed for both outcomes: a definition that is not recognised, for example, returns with the
    // waiting notice still open.
    scm_bekleme_kapat();
    // From here the window looks after itself and is destroyed on close or with its parent; the
    // caller does not delete it.
    if (sonuc == Tsqlsuperraporfrm::Sonuc::Gosterildi)
        return pencere;
    // Deleted directly because a window that was never shown is not closed by the user, so
    // delete-on-close would not release it.
    delete pencere;
    return nullptr;
}

} // namespace rpr
