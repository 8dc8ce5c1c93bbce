// The plain report window: layout in code, the loaders and the opening of the queries. The rules
// of reading and assembling live in TanimOkuyucu and RaporParametreleri; this file binds them.
#include "sqlraporfrm.h"

#include "kolon_bicimi.h"
#include "rapor_gorunumu.h"
#include "rapor_kutuphanesi.h"
#include "rapor_parcalari.h"
#include "scm_baglari.h"
#include "sqlraporhatafrm.h"
#include "tanim_okuyucu.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace rpr {
namespace {

// Turns a report definition into a window with a main grid, an optional sub-list and the panels
// around them. The constructor only builds the controls; one of the loaders must follow. The
// loaders read lines into tanim_ and meet in ortakAdimlar, which writes the presets into the SQL,
// asks the criteria, runs the queries and shows the window. Errors in between travel as
// TanimHatasi or SorguHatasi and are reported there. The models point at datasets held by the
// window, so these are detached before new rows replace them. Show and resize events lay out the
// parts that depend on real widths.
constexpr int kSatirYuksekligi = 19;

QWidget* panel(QWidget* ust, const char* ad)
{
    auto* p = new QWidget(ust);
    p->setObjectName(QLatin1String(ad));
    return p;
}

QLabel* etiket(QWidget* ust, const QString& metin, const char* ad = nullptr)
{
    auto* e = new QLabel(metin, ust);
    if (ad)
        e->setObjectName(QLatin1String(ad));
    return e;
}

} // namespace

Tsqlraporfrm::Tsqlraporfrm(QWidget* sahip, bool cubugaEkle) : QWidget(sahip, Qt::Window)
{
    setObjectName(QStringLiteral("Tsqlraporfrm"));
    // Closing deletes the object, so it has to be created with new, and a pointer to it must not
    // be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    raporGorunumu(this);
    arayuzKur();
    if (cubugaEkle) {
        // Remembered so that the destructor takes the window off the form list only if it was put
        // there.
        cubugaEklendi_ = true;
        fonk_formlisteekle(this);
    }
}

Tsqlraporfrm::~Tsqlraporfrm()
{
    if (cubugaEklendi_)
        fonk_formlistekaldir(this);
}

void Tsqlraporfrm::arayuzKur()
{
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->setSpacing(0);
    ustPanelKur();
    yerlesim->addWidget(Panel3);

    // The panel's model is given rx_, a member, so later changes to the summary rows need no new
    // model.
    const AciklamaPaneli aciklama = aciklamaPaneliKur(this, "Panel6", "DBGrid2", &rx_);
    Panel6 = aciklama.panel;
    DBGrid2 = aciklama.gorunum;
    aciklamaModel_ = aciklama.model;
    yerlesim->addWidget(Panel6);

    aramaPanelKur();
    yerlesim->addWidget(arama_panel);

    Panel8 = panel(this, "Panel8");
    auto* p8 = new QVBoxLayout(Panel8);
    p8->setContentsMargins(0, 0, 0, 0);
    p8->setSpacing(2);
    // The grid and model come in by reference, so the lambda sets the members themselves. The
    // order of the three calls below is the order of the grids on the screen.
    auto gridKur = [&](grid::GridView*& g, grid::GridModel*& m, const char* ad) {
        g = new grid::GridView(Panel8);
        g->setObjectName(QLatin1String(ad));
        // Cells are regular unless their column is bold ("Kalin", or no font named); titles bold.
        g->setFont(raporYazisi(8, false));
        g->horizontalHeader()->setFont(raporYazisi());
        // A model that already exists is kept and only attached to the new grid.
        if (!m) {
            m = new grid::GridModel(this);
            m->setBaseFont(raporYazisi(8, false));
        }
        g->setGridModel(m);
        p8->addWidget(g);
    };
    gridKur(DBGrid1, anaModel_, "DBGrid1");
    gridKur(DBGrid4, grupluModel_, "DBGrid4");
    gridKur(DBGrid3, altModel_, "DBGrid3");
    for (grid::GridView* g : {DBGrid3, DBGrid4})
        g->verticalHeader()->setDefaultSectionSize(kSatirYuksekligi);
    p8->setStretchFactor(DBGrid1, 1);
    // Both extra grids start hidden; DBGrid3 appears when the definition has a sub-query.
    DBGrid4->hide();
    DBGrid3->hide();
    yerlesim->addWidget(Panel8, 1);
    yerlesim->addSpacing(2);

    alttoplampanel = panel(this, "alttoplampanel");
    alttoplampanel->setFixedHeight(2);
    for (int i = 0; i < kKolonSayisi; ++i) {
        // The labels are named from 1 while the array counts from 0: l[0] is "l1". The temporary
        // text behind qPrintable lives until etiket returns, and the object name is a copy of it.
        l[i] = etiket(alttoplampanel, QString(), qPrintable(QStringLiteral("l%1").arg(i + 1)));
        l[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l[i]->hide();
    }
    yerlesim->addWidget(alttoplampanel);
    yerlesim->addSpacing(2);

    eksecenekpanel = panel(this, "eksecenekpanel");
    auto* ek = new QHBoxLayout(eksecenekpanel);
    ek->setContentsMargins(4, 2, 4, 2);
    // The count matches the ekbuton array; the buttons stay hidden until ekSecenekButonlariKur has
    // seen the definition.
    for (int i = 0; i < 5; ++i) {
        ekbuton[i] = new QPushButton(eksecenekpanel);
        ekbuton[i]->setObjectName(QStringLiteral("ekbuton%1").arg(i + 1));
        ekbuton[i]->hide();
        ek->addWidget(ekbuton[i]);
    }
    grafikbuton = new QPushButton(QStringLiteral("Grafik Döküm"), eksecenekpanel);
    grafikbuton->setObjectName(QStringLiteral("grafikbuton"));
    grafikbuton->hide();
    ek->addWidget(grafikbuton);
    ek->addStretch();
    eksecenekpanel->hide();
    yerlesim->addWidget(eksecenekpanel);
    yerlesim->addSpacing(2);

    altPanelKur();
    yerlesim->addWidget(Panel2);
    menuleriKur();
    komutlariBagla();
    tuslariIzle(this);
}

void Tsqlraporfrm::ustPanelKur()
{
    Panel3 = panel(this, "Panel3");
    Panel3->setFixedHeight(41);
    Label1 = etiket(Panel3, QString(), "Label1");
    Label1->setWordWrap(true);
    Panel4 = panel(Panel3, "Panel4");
    const SayacPaneli sayac = sayacPaneliKur(Panel4);
    Panel4->setLayout(sayac.yerlesim);
    Label4 = sayac.kayit;
    Label5 = sayac.sure;
    RxSpeedButton1 = sayac.yenile;
    RxSpeedButton2 = sayac.kapat;
    connect(RxSpeedButton2, &QToolButton::clicked, this, &Tsqlraporfrm::kapatClick);
    auto* ust = new QHBoxLayout(Panel3);
    ust->setContentsMargins(6, 0, 0, 0);
    ust->addWidget(Label1, 1);
    ust->addWidget(Panel4);
}

void Tsqlraporfrm::altPanelKur()
{
    // The rpr:: prefix is needed: inside the class the plain name finds this method, which takes
    // no argument, and hides the free function.
    const AltPanel a = rpr::altPanelKur(this);
    Panel2 = a.panel;
    Image1 = a.logo;
    ozelaciklamalabel = a.ozelAciklama;
    bicimiyazdir = a.secenekler;
    kapat = a.tamam;
    connect(kapat, &QPushButton::clicked, this, &Tsqlraporfrm::kapatClick);
}

void Tsqlraporfrm::kapatClick() { close(); }

QStringList Tsqlraporfrm::anaSorguSatirlari() const { return anaSorguSatirlari_; }

// The model's caption wins once it has columns; before that the prepared caption is used. slot
// must lie within kKolonSayisi, since the fallback does not check it.
QString Tsqlraporfrm::kolonBasligi(int slot) const
{
    return slot < anaModel_->columns().size() ? anaModel_->columns()[slot].caption : basliklar_[slot];
}

// Loaders

Tsqlraporfrm::Sonuc Tsqlraporfrm::dosyadanAc(const QString& dosya) { return tanimDosyasiniAc(dosya, {}, {}); }

Tsqlraporfrm::Sonuc Tsqlraporfrm::dosyadanAcParametreli(const QString& dosya, const QStringList& onAyarlar)
{
    return tanimDosyasiniAc(dosya, onAyarlar, {});
}

Tsqlraporfrm::Sonuc Tsqlraporfrm::dosyadanAcTekrarlamali(const QString& dosya, const QStringList& tekrarlar)
{
    return tanimDosyasiniAc(dosya, {}, tekrarlar);
}

Tsqlraporfrm::Sonuc Tsqlraporfrm::dosyadanAcTekrarlamaliParametreli(const QString& dosya, const QStringList& onAyarlar)
{
    return tanimDosyasiniAc(dosya, onAyarlar, {});
}

// The path behind all the dosyadanAc loaders; an empty list means no presets or no repeat groups.
// Each failure shows its message and returns before ortakAdimlar, so no query has run by then.
Tsqlraporfrm::Sonuc Tsqlraporfrm::tanimDosyasiniAc(const QString& dosya, const QStringList& onAyarlar,
                                                  const QStringList& tekrarlar)
{
    dosya_ = dosya;
    // The presets are taken first because ortakAdimlar writes them into the SQL before asking the
    // criteria.
    parametreler_.onAyarlariAl(onAyarlar);
    QStringList satirlar;
    QString hata;
    if (!dosyaSatirlari(dosya, &satirlar, &hata)) {
        scm_mesaj_kritikdur(hata);
        return Sonuc::Birakildi;
    }
    // Only the first line decides; value(0) gives an empty text for an empty file instead of
    // failing. This is the one exit here that answers Gizli rather than Birakildi.
    if (!TanimOkuyucu::duzRaporBasligi(satirlar.value(0))) {
        scm_mesaj_kritikdur(QStringLiteral("Dosya içeriği tanınmıyor!!"));
        return Sonuc::Gizli;
    }
    TanimOkuyucu okuyucu;
    // The repeat groups have to be known before the file's lines are taken in.
    okuyucu.tekrarGruplariniOku(tekrarlar);
    // oku runs only if the lines were accepted, so hata holds the message of the step that failed.
    if (!okuyucu.dosyaSatirlariniAl(satirlar, &hata) || !okuyucu.oku(&tanim_, &hata)) {
        scm_mesaj_kritikdur(hata);
        return Sonuc::Birakildi;
    }
    return ortakAdimlar(false);
}

// Like the file path, but without the first-line test and without touching dosya_. The true passed
// on at the end stops sorguHatasi from showing its message box.
Tsqlraporfrm::Sonuc Tsqlraporfrm::bellektenAc(const QStringList& tanimSatirlari, const QStringList& onAyarlar)
{
    parametreler_.onAyarlariAl(onAyarlar);
    TanimOkuyucu okuyucu;
    QString hata;
    if (!okuyucu.bellekSatirlariniAl(tanimSatirlari, &hata) || !okuyucu.oku(&tanim_, &hata)) {
        scm_mesaj_kritikdur(hata);
        return Sonuc::Birakildi;
    }
    return ortakAdimlar(true);
}

// Steps 7 to 13 of a load, shared by the file and memory loaders.
Tsqlraporfrm::Sonuc Tsqlraporfrm::ortakAdimlar(bool bellekten)
{
    // Keeps the definition as it was read; the steps below work on tanim_ itself.
    okunanTanim_ = tanim_;
    try {
        basliklariUygula();
        aciklamalarOku();
        ekSecenekButonlariKur();
        parametreler_.tanimlariOku(tanim_.parametreler);
        // Done before the criteria are asked, in the sub-query as well as the main one.
        parametreler_.onAyarlariSqleYaz(tanim_.anaSorgu);
        if (tanim_.altSorguVar)
            parametreler_.onAyarlariSqleYaz(tanim_.altSorgu);
        // Giving up the criteria ends the load here: no query runs and the window is not shown.
        if (!kriterleriSor())
            return Sonuc::Birakildi;
        if (tanim_.parametrelerVar)
            parametreler_.sqlHazirla(tanim_);
        parametreler_.ozelAlanIsimUygula(tanim_);
        parametreler_.kolonGorunurlukUygula(tanim_);
        altListeYerlestir();
        // The summary was filled once at reading; now that the criteria are answered it is filled
        // again with their texts.
        if (tanim_.parametrelerVar)
            aciklamalariDoldur();
        sorgulariAc();
    } catch (const TanimHatasi& h) {
        // The exception may have left sorgulariAc before its own closing call, so the wait notice
        // is closed here before the message appears.
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(h.mesaj);
        return Sonuc::Birakildi;
    } catch (const SorguHatasi& h) {
        return sorguHatasi(h, !bellekten);
    }
    menuleriAyarla();
    pencereyiGoster();
    return Sonuc::Gosterildi;
}

void Tsqlraporfrm::basliklariUygula()
{
    raporolusturbuton->setVisible(tanim_.kaydedilebilir);
    epostagondermenu->menuAction()->setVisible(kutuphane().epostaGonder.fonksiyon != nullptr);
    yazdir->setEnabled(!tanim_.cikti.isEmpty());
    setWindowTitle(tanim_.formBaslik);
    Label1->setText(tanim_.raporAciklama);
    ozelaciklamalabel->setText(tanim_.ozelAciklama);
    // A two-pixel strip stays when there are no subtotals; 24 makes room for the labels.
    alttoplampanel->setFixedHeight(tanim_.altToplamVar() ? 24 : 2);
    menu_gruplualttoplam->setVisible(tanim_.grupluAltToplamSecenegi);
    menupopup_gruplualttoplam->setVisible(tanim_.grupluAltToplamSecenegi);
    // From here the window works on its own copies of the subtotal and group settings, so they can
    // change without touching the definition.
    bayraklar_ = tanim_.altToplamlar;
    altToplamVar_ = tanim_.altToplamVar();
    grupluVar_ = tanim_.grupluAltToplamVar;
    grupAlanlari_ = grupluVar_ ? tanim_.grupluAlanlar() : QStringList();
    toplananAlanlar_ = grupluVar_ ? tanim_.toplananAlanlar() : QStringList();
    arama_.oku(tanim_.aramaPanel);
    arama_panel->hide();
    renklendirme_.oku(tanim_.satirRenklendirme);
    // A fresh filter, so nothing set for an earlier definition acts on the new rows.
    suzgec_ = RaporSuzgeci{};
    // kolonTanimi takes the display formats from this array, not from the definition.
    for (int i = 0; i < kKolonSayisi; ++i)
        bicimler_[i] = tanim_.kolonlar[i].bicim;
}

void Tsqlraporfrm::aciklamalarOku()
{
    if (tanim_.aciklamaSatirlari.isEmpty())
        return;
    QList<QPair<QString, QString>> satirlar;
    for (const QString& ham : tanim_.aciklamaSatirlari) {
        // The line's content is split at the dollar sign: "Tarih$BUGUN" gives the caption "Tarih"
        // and the raw value "BUGUN".
        const QString metin = icerik(ham);
        satirlar << qMakePair(parcaAl(metin, 1, QLatin1Char('$')), parcaAl(metin, 2, QLatin1Char('$')));
    }
    rx_.clear();
    for (const auto& s : satirlar)
        rx_.append({s.first, s.second, s.second, true, s.first + QLatin1Char('$') + s.second});
    aciklamalariDoldur();
}

// The summary rows: raw tokens at reading, the parameters' display texts once they are known.
void Tsqlraporfrm::aciklamalariDoldur()
{
    // With parameters the rows are rebuilt from the raw lines and the current answers; without
    // them the rows put in by aciklamalarOku stay.
    if (tanim_.parametrelerVar) {
        rx_.clear();
        for (const auto& s : parametreler_.aciklamalar(tanim_.aciklamaSatirlari))
            rx_.append({s.first, s.second, s.second, true, QString()});
    }
    aciklamaModel_->setDataset(&rx_);
    aciklamaKolonlari();
    // Three rows give 3 * 19 + 4 = 61 pixels. With no rows the panel is hidden below.
    Panel6->setFixedHeight(rx_.recordCount() * kSatirYuksekligi + 4);
    Panel6->setVisible(rx_.recordCount() > 0);
}

// The caption column as wide as the widest caption + 50, the value column the rest less 20.
void Tsqlraporfrm::aciklamaKolonlari() { aciklamaKolonlariniKur(*aciklamaModel_, *DBGrid2, rx_); }

// Widths are final only once the window is shown, so the summary columns, search panel and
// subtotal labels are placed again here.
void Tsqlraporfrm::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    if (Panel6->isVisible())
        aciklamaKolonlari();
    if (arama_.panelGosterilir())
        aramaPaneliniKur();
    altToplamEtiketleriniYerlestir();
}

// A resize restacks the bottom panels: the sub-list and grouped grids take their heights for the
// new width (a scroll bar or not) and the labels follow the columns.
void Tsqlraporfrm::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    altPanelleriYerlestir();
}

void Tsqlraporfrm::altPanelleriYerlestir()
{
    if (tanim_.altSorguVar)
        altListeYuksekligi();
    // isHidden asks about this grid alone; isVisible would also be false while the window itself
    // is not shown.
    if (!DBGrid4->isHidden())
        DBGrid4->setFixedHeight(listeYuksekligi(rxg_.recordCount()));
    if (Panel6->isVisible())
        aciklamaKolonlari();
    if (arama_.panelGosterilir())
        aramaPaneliniKur();
    altToplamEtiketleriniYerlestir();
}

void Tsqlraporfrm::ekSecenekButonlariKur()
{
    const bool gorunen = ekSecenekButonlariniKur(tanim_.ekSecenekler, ekbuton);
    grafikbuton->setVisible(!tanim_.grafikler.isEmpty());
    // The panel is shown for either reason: at least one option button, or a chart in the
    // definition.
    eksecenekpanel->setVisible(gorunen || !tanim_.grafikler.isEmpty());
}

bool Tsqlraporfrm::kriterleriSor()
{
    // Nothing to ask counts as answered, so the load goes on.
    if (parametreler_.tanimlar().isEmpty())
        return true;
    const QStringList sonuc = scm_parametre(QStringLiteral("Rapor Kriterleri"), tanim_.raporIsim, parametreler_.tanimlar(),
                                            parametreler_.degerler(), parametreler_.icMetinler(), 1);
    arkaFormuGuncelle();
    // An empty answer means the criteria were given up; the old values stay and the caller stops.
    if (sonuc.isEmpty())
        return false;
    parametreler_.degerleriAl(sonuc);
    return true;
}

void Tsqlraporfrm::altListeYerlestir()
{
    // The sub-list's columns are set here before its query has run; sorgulariAc sets them again
    // with the rows at hand, when the number formats can be judged.
    DBGrid3->setVisible(tanim_.altSorguVar);
    if (tanim_.altSorguVar)
        altKolonlariUygula();
}

// The slot's column; its display format only when the field reads as a number in the rows.
grid::ColumnDef Tsqlraporfrm::kolonTanimi(int slot, const db::Dataset& veri) const
{
    const KolonTanimi& k = tanim_.kolonlar[slot];
    grid::ColumnDef c;
    c.field = k.alan;
    c.caption = basliklar_[slot];
    c.width = k.genislik;
    c.bold = k.kalin;
    c.visible = k.gorunur;
    if (k.renk != kBeyaz)
        c.background = renkRengi(k.renk);
    if (c.visible && !bicimler_[slot].isEmpty() && sayisalAlan(veri, c.field))
        bicimUygula(bicimler_[slot], c);
    return c;
}

// Call it after anaVeri_ is filled, because kolonTanimi tests the rows before giving a column its
// number format.
void Tsqlraporfrm::anaKolonlariUygula()
{
    QList<grid::ColumnDef> kolonlar;
    for (int i = 0; i < kKolonSayisi; ++i)
        kolonlar << kolonTanimi(i, anaVeri_);
    anaModel_->setColumns(kolonlar);
    DBGrid1->applyColumns();
}

void Tsqlraporfrm::altKolonlariUygula()
{
    QList<grid::ColumnDef> kolonlar;
    for (int i = 0; i < kKolonSayisi; ++i) {
        grid::ColumnDef c = kolonTanimi(i, altVeri_);
        // With kolonlariKopyala the sub-list takes the main grid's column as built above.
        // Otherwise that column is thrown away and built from the sub-list's own slot: the field
        // name serves as the caption and the text is bold.
        if (!tanim_.kolonlariKopyala) {
            const AltKolonTanimi& a = tanim_.altKolonlar[i];
            c = grid::ColumnDef{};
            c.field = a.alan;
            c.caption = a.alan;
            c.width = a.genislik;
            c.visible = a.gorunur;
            c.bold = true;
            if (a.gorunur && sayisalAlan(altVeri_, a.alan))
                bicimUygula(a.bicim, c);
        }
        kolonlar << c;
    }
    altModel_->setColumns(kolonlar);
    DBGrid3->applyColumns();
}

void Tsqlraporfrm::kolonBasliklariniHazirla()
{
    bool hata = false;
    for (int i = 0; i < kKolonSayisi; ++i) {
        const KolonTanimi& k = tanim_.kolonlar[i];
        basliklar_[i] = k.baslik;
        // Only a slot with both a definition line and a caption is resolved; the others keep the
        // caption as written. The lambda lets a caption take its text from a query, so this step
        // needs the open connection and may throw SorguHatasi.
        if (!k.hamSatir.isEmpty() && !k.baslik.isEmpty())
            basliklar_[i] = parametreler_.kolonBasligi(k.baslik, [this](const QString& sql) { return ilkDeger(sql); }, &hata);
    }
    // Failures are gathered in one flag, so several bad captions give a single message.
    if (hata)
        scm_mesaj_kritikdur(QStringLiteral("HATA"));
}

// Reduces a query to one text: the first field of the first row, or an empty text when there is no
// row or no field. A closed connection or a failed query throws with the SQL attached, so an empty
// result stays distinct from an error.
QString Tsqlraporfrm::ilkDeger(const QString& sql)
{
    db::Dataset sonuc;
    if (!baglanti_ || !baglanti_->isOpen())
        throw SorguHatasi{QStringLiteral("Veritabanı bağlantısı yok"), {sql}};
    if (!baglanti_->query(sql, sonuc))
        throw SorguHatasi{baglanti_->lastError(), {sql}};
    return sonuc.fieldCount() > 0 && !sonuc.isEmpty() ? db::Dataset::toText(sonuc.valueAt(0, 0)) : QString();
}

namespace {

// Throws instead of returning a status, so the callers need no checks of their own; the exception
// carries the lines that were run for the error window.
void sorguCalistir(db::Connection* baglanti, const QStringList& satirlar, db::Dataset& hedef)
{
    if (!baglanti || !baglanti->isOpen())
        throw SorguHatasi{QStringLiteral("Veritabanı bağlantısı yok"), satirlar};
    if (!raporSorgusu(*baglanti, satirlar.join(QLatin1Char('\n')), hedef))
        throw SorguHatasi{baglanti->lastError(), satirlar};
    // Date columns as dates on both engines (SQLite hands back their stored text).
    hedef.convertStoredDateTextColumns();
}

} // namespace

// Runs the main query and the sub-query into the given datasets; the time is the main query's
// run alone. The grid keeps showing its rows until the new ones are complete.
void Tsqlraporfrm::sorgulariCalistir(db::Dataset* ana, db::Dataset* alt, double* saniye)
{
    // Kept in a member, since anaSorguSatirlari hands these lines out later and a sub-query error
    // reports them too.
    anaSorguSatirlari_ = doluSatirlar(tanim_.anaSorgu.sql);
    QElapsedTimer sure;
    sure.start();
    sorguCalistir(baglanti_, anaSorguSatirlari_, *ana);
    *saniye = double(sure.nsecsElapsed()) / 1e9;
    if (tanim_.altSorguVar) {
        try {
            sorguCalistir(baglanti_, doluSatirlar(tanim_.altSorgu.sql), *alt);
        } catch (SorguHatasi& h) {
            // The message stays that of the sub-query, but the lines shown with it are the main
            // query's. The exception is caught by reference, so the plain throw passes on the
            // changed object.
            h.sql = anaSorguSatirlari_;
            throw;
        }
    }
}

void Tsqlraporfrm::sorgulariAc()
{
    // The models point at anaVeri_ and altVeri_, which are replaced below; they are detached so
    // that they do not read rows while these are exchanged.
    anaModel_->setDataset(nullptr);
    altModel_->setDataset(nullptr);
    scm_bekleme_goster();
    try {
        // Captions may run queries of their own. If one fails, the exception is given the main
        // query's lines, which are what the error window then shows.
        kolonBasliklariniHazirla();
    } catch (SorguHatasi& h) {
        h.sql = doluSatirlar(tanim_.anaSorgu.sql);
        throw;
    }
    // Local datasets first: if either query throws, the members keep their earlier rows and
    // sorguHatasi can attach anaVeri_ again.
    db::Dataset ana, alt;
    double saniye = 0;
    sorgulariCalistir(&ana, &alt, &saniye);
    anaVeri_ = std::move(ana);
    altVeri_ = std::move(alt);
    Label4->setText(QString::number(anaVeri_.recordCount()));
    Label5->setText(sureMetni(saniye));
    // The order matters: the columns look at the new rows for their formats, so they are set after
    // the move and before the rows are bound.
    anaKolonlariUygula();
    renklendirmeyiKur();
    veriyiBagla();
    if (tanim_.altSorguVar) {
        altKolonlariUygula();
        altModel_->setDataset(&altVeri_);
        DBGrid3->applyColumns();
        altListeYuksekligi();
    }
    if (altToplamVar_ || grupluVar_)
        altToplamlariHesapla();
    // Reached on success only; when a step throws, the handlers in ortakAdimlar or sorguHatasi
    // close the notice.
    scm_bekleme_kapat();
}

int Tsqlraporfrm::gorunurGenislik() const
{
    // Adds up the widths the grid has now, not those of the definition, so columns the user
    // resized or hid are counted as they stand.
    int genislik = 0;
    for (int i = 0; i < anaModel_->columns().size(); ++i) {
        if (!DBGrid1->isColumnHidden(anaModel_->modelColumnOf(i)))
            genislik += DBGrid1->columnWidth(anaModel_->modelColumnOf(i));
    }
    return genislik;
}

// Height of the sub-list and grouped grids: 19 pixels per row up to 10 rows and the title row,
// plus 4 or, when the columns are wider than the window, 23 for the scroll bar; else 194.
int Tsqlraporfrm::listeYuksekligi(int satir) const
{
    if (satir > 10)
        return 194;
    // The ten pixels are a margin. In a window 800 wide, columns of 780 give 790 and the small
    // allowance of 4; columns of 795 give 805 and the 23 for a scroll bar.
    const int ek = gorunurGenislik() + 10 < width() ? 4 : 23;
    // Three rows without a scroll bar take 57 + 4 = 61 pixels plus the title row.
    return satir * kSatirYuksekligi + ek + DBGrid1->horizontalHeader()->sizeHint().height();
}

void Tsqlraporfrm::altListeYuksekligi()
{
    DBGrid3->setFixedHeight(listeYuksekligi(altVeri_.recordCount()));
}

Tsqlraporfrm::Sonuc Tsqlraporfrm::sorguHatasi(const SorguHatasi& hata, bool kutuGoster)
{
    scm_bekleme_kapat();
    // The box is left out for a report opened from memory; the error window below appears in both
    // cases.
    if (kutuGoster)
        scm_mesaj_kritikdur(QStringLiteral("Sorgu Hatası! (") + hata.mesaj + QLatin1Char(')'));
    // sorgulariAc had detached the model; it gets back the rows held before the failed run, which
    // are empty on a first load.
    anaModel_->setDataset(&anaVeri_);
    fonk_sqlhatagoster(hata.mesaj, hata.sql);
    if (!tanim_.parametrelerVar)
        kriterdegistir->setEnabled(false);
    return Sonuc::Birakildi;
}

void Tsqlraporfrm::menuleriAyarla()
{
    for (int i = 0; i < 5; ++i) {
        const Secenek& s = tanim_.secenekler[i];
        // The menu entry follows the option at the same index, so an inactive option in the middle
        // leaves the others at their numbers.
        secenek[i]->setVisible(s.aktif);
        secenek[i]->setText(s.aciklama);
    }
    const bool grafikVar = !tanim_.grafikler.isEmpty();
    grafik1->setVisible(grafikVar);
    grafik2->setVisible(grafikVar);
    grafikbuton->setVisible(grafikVar);
    kriterdegistir->setEnabled(tanim_.parametrelerVar);
}

void Tsqlraporfrm::pencereyiGoster()
{
    // A maximised state is cleared first, so that the size and place set below take effect.
    setWindowState(Qt::WindowNoState);
    // Columns of 100 and 150 give 37 + 101 + 151 = 289. Hidden columns add nothing.
    int genislik = 37;
    for (const KolonTanimi& k : tanim_.kolonlar) {
        if (k.gorunur)
            genislik += k.genislik + 1;
    }
    const QRect ekran = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
    // formEni is used as the window's height, here and in the centring; the width comes from the
    // columns alone.
    resize(genislik, tanim_.formEni);
    move((ekran.width() - genislik) / 2, (ekran.height() - tanim_.formEni) / 2);
    // The normal size is set even for a full-screen report, so there is one to return to when the
    // user restores the window.
    if (tanim_.tamEkran())
        showMaximized();
    else
        show();
}

} // namespace rpr
