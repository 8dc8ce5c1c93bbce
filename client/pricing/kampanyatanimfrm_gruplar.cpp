// The campaign card's kind 4 page: condition and result groups ("Koşullar", "Sonuçlar") with their
// group lists, totals and product grids, and the product-conversion rules ("Ürün Dönüşümleri").
#include "pricing/kampanyatanimfrm.h"

#include "bind_scm.h"
#include "field_binding.h"
#include "u_sec_stok.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace pricing {
namespace {

// Source literals hold Turkish letters in UTF-8, so they are decoded as such; field names, being
// plain ASCII, go through QLatin1String instead.
QString s(const char* t) { return QString::fromUtf8(t); }
// Editability also fixes the column kind: an editable column is made a number column (Sayi), a
// read-only one plain text (Metin). An editable text column cannot be made with this helper.
KampanyaSutunu sutun(const char* alan, const char* baslik, bool duzenlenir, int genislik)
{
    return KampanyaSutunu{QLatin1String(alan), QString::fromUtf8(baslik),
                          duzenlenir ? KampanyaSutunu::Sayi : KampanyaSutunu::Metin, duzenlenir, genislik};
}

// The grid filter of a group side: the product rows of the selected group.
class GrupSuzgeci : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    // Compared with KOSULNO, which counts groups from 1. Setting it does not refilter by itself;
    // yenile() has to follow.
    int grup = 0;
    void yenile() { invalidateFilter(); }

protected:
    // Uses the source row as a direct index into allRows(), so the model's rows must stand in the
    // same order as the dataset's. With grup = 2, a row with KOSULNO 2 and STOKID 15 is shown,
    // while one with KOSULNO 2 and STOKID 0 is left out because it names no product.
    bool filterAcceptsRow(int satir, const QModelIndex&) const override
    {
        // The cast is unchecked: this filter may only be placed over a KampanyaTabloModeli.
        auto* m = static_cast<KampanyaTabloModeli*>(sourceModel());
        const db::Dataset& t = m->tablo();
        const db::Dataset::Row& r = t.allRows()[satir];
        return db::Dataset::toInteger(r.value(t.fieldIndex(QStringLiteral("KOSULNO")))) == grup
            && db::Dataset::toInteger(r.value(t.fieldIndex(QStringLiteral("STOKID")))) > 0;
    }
};

// The first index is the side (0 conditions, 1 results), the second the quantity type (0 group
// total, 1 separate quantities). miktarTipiGoster() picks the text by both, so the order of the
// entries matters.
const char* const kNotlar[2][2] = {
    {"* Koşul, Koşul grubunun toplam miktarına ulaşılması durumunda geçerli olur",
     "* Koşul, Koşul grubundaki ürünlerin belirtilen miktarlarına ulaşılması durumunda geçerli olur"},
    {"* Sonuç Listesinde promosyon edilebilecek ürünler toplam miktar kadar olabilir",
     "* Sonuç listesinde her bir ürünün ne kadar promosyon edilebileceği ayrı ayrı belirtilir."}};

const char* const kDonusumSaklanmaz = "Ürün dönüşüm kuralları kampanya kartıyla birlikte kaydedilmez; yalnızca bu pencere açıkken tutulur.";

} // namespace

// Speaks up only for a kind 4 card that holds at least one conversion rule. The argument is
// ignored, so the message is the same for either value.
void Tkampanyatanimfrm::kaydedildi(bool)
{
    if (kart().baslik.tip == 4 && kart().rx11().recordCount() > 0)
        scm_mesaj_tamam(s("Ürün dönüşüm kuralları kaydedilmedi: kampanya kartı bu kuralları saklamaz."));
}

// Returns a reference into the card itself, so what the group methods change through it is changed
// in the card at once and needs no later copying. 0 means conditions; any other value gives the
// results.
CampaignGroups& Tkampanyatanimfrm::gruplar(int taraf) { return taraf == 0 ? kart().kosullar : kart().sonuclar; }

// Builds one side's page and leaves its widgets in grupSayfasi[taraf], where the slots and the
// other group methods find them. The slots capture the side number and look the entry up again
// when they run.
QWidget* Tkampanyatanimfrm::grupSayfasiKur(int taraf, QWidget* ebeveyn)
{
    GrupSayfasi& g = grupSayfasi[taraf];
    auto* sayfa = new QWidget(ebeveyn);
    auto* d = new QVBoxLayout(sayfa);
    auto* kutu = new QGroupBox(s(taraf == 0 ? "Koşul Grupları" : "Sonuç Grupları"), sayfa);
    auto* y = new QHBoxLayout(kutu);
    auto* sol = new QVBoxLayout;
    g.liste = new QListWidget(kutu);
    g.liste->setObjectName(taraf == 0 ? QStringLiteral("kosulListe") : QStringLiteral("sonucListe"));
    g.liste->setFixedWidth(120);
    sol->addWidget(g.liste, 1);
    auto* ekle = new QPushButton(s("Ekle"), kutu);
    auto* cikar = new QPushButton(s("Çıkar"), kutu);
    sol->addWidget(ekle);
    sol->addWidget(cikar);
    y->addLayout(sol);
    connect(ekle, &QPushButton::clicked, this, [this, taraf] { grupEkle(taraf); });
    connect(cikar, &QPushButton::clicked, this, [this, taraf] { grupCikar(taraf); });
    // Covers a row change made by the user. Methods that rebuild the list block this signal and
    // call grupGoster() themselves once the list is complete.
    connect(g.liste, &QListWidget::currentRowChanged, this, [this, taraf] { grupGoster(taraf); });

    g.sag = new QWidget(kutu);
    auto* sd = new QVBoxLayout(g.sag);
    sd->setContentsMargins(0, 0, 0, 0);
    auto* radyolar = new QHBoxLayout;
    g.toplamli = new QRadioButton(s("Toplam Miktarlı"), g.sag);
    g.ayrik = new QRadioButton(s("Ayrık Miktarlı"), g.sag);
    radyolar->addWidget(g.toplamli);
    radyolar->addWidget(g.ayrik);
    radyolar->addStretch(1);
    sd->addLayout(radyolar);
    g.not_ = new QLabel(g.sag);
    sd->addWidget(g.not_);
    // One connection serves both buttons: radio buttons under the same parent exclude each other,
    // so choosing "Ayrık Miktarlı" unchecks this one and fires its toggled signal too.
    connect(g.toplamli, &QRadioButton::toggled, this, [this, taraf] { miktarTipiGoster(taraf); degisti(); });
    // The model works on the card's own rx9 or rx10, not on a private list. Column positions
    // count: miktarTipiGoster() hides the quantity as column 3 and resizes the name as column 1.
    g.model = new KampanyaTabloModeli(taraf == 0 ? kart().rx9() : kart().rx10(),
                                      {sutun("STOKKOD", "Stok Kodu", false, 100), sutun("STOKISIM", "Stok İsmi", false, 498),
                                       sutun("BIRIM", "Birim", false, 60), sutun("MIKTAR", "Miktar", true, 90)},
                                      this);
    connect(g.model, &KampanyaTabloModeli::duzenlendi, this, [this] { degisti(); });
    // One model holds the products of every group on this side; the filter narrows the grid to the
    // selected one. grupGoster() casts g.suzgec back to this type without a check, so another
    // proxy class cannot simply be put here.
    auto* suzgec = new GrupSuzgeci(this);
    suzgec->setSourceModel(g.model);
    g.suzgec = suzgec;
    g.grid = new QTableView(g.sag);
    g.grid->setObjectName(taraf == 0 ? QStringLiteral("grid9") : QStringLiteral("grid10"));
    g.grid->setModel(suzgec);
    g.grid->verticalHeader()->hide();
    g.grid->verticalHeader()->setDefaultSectionSize(20);
    g.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int i = 0; i < 4; ++i)
        g.grid->setColumnWidth(i, g.model->sutunlar()[i].genislik);
    g.grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g.grid, &QWidget::customContextMenuRequested, this, [this, taraf](const QPoint& p) {
        QMenu m;
        connect(m.addAction(s("Ürün Ekle")), &QAction::triggered, this, [this, taraf] { grupUrunEkle(taraf); });
        m.addSeparator();
        connect(m.addAction(s("Ürün Çıkar")), &QAction::triggered, this, [this, taraf] { grupUrunCikar(taraf); });
        // The requested position is in viewport coordinates for a table view, hence the mapping
        // through viewport(). exec() blocks until the menu closes, so the menu can live on the
        // stack while its actions run.
        m.exec(grupSayfasi[taraf].grid->viewport()->mapToGlobal(p));
    });
    sd->addWidget(g.grid, 1);
    auto* alt = new QHBoxLayout;
    g.toplamEtiket = new QLabel(s("Toplam Miktar"), g.sag);
    g.toplamMiktar = new QLineEdit(g.sag);
    g.toplamMiktar->setMaximumWidth(100);
    core::tamSayiAlani(g.toplamMiktar); // whole numbers: a fraction is refused, not rounded unseen
    // textEdited fires for typing but not for text set by code, so showing another group's total
    // does not write it back. List row 0 is group 1. With no group the whole right panel is
    // hidden, so nothing can be typed for group 0.
    connect(g.toplamMiktar, &QLineEdit::textEdited, this, [this, taraf] {
        GrupSayfasi& gs = grupSayfasi[taraf];
        gruplar(taraf).toplamMiktarYaz(gs.liste->currentRow() + 1, core::sayiAlaniDegeri(gs.toplamMiktar));
        degisti();
    });
    auto* urunEkle = new QPushButton(s("Ürün ekle"), g.sag);
    connect(urunEkle, &QPushButton::clicked, this, [this, taraf] { grupUrunEkle(taraf); });
    alt->addWidget(g.toplamEtiket);
    alt->addWidget(g.toplamMiktar);
    alt->addStretch(1);
    alt->addWidget(urunEkle);
    sd->addLayout(alt);
    // The combo exists once and belongs to the result side. Its index is stored as kdmfPromosyon,
    // so the order of the items is part of the saved data: moving one would change what existing
    // cards mean.
    if (taraf == 1) {
        auto* pd = new QHBoxLayout;
        pd->addWidget(new QLabel(s("Promosyon Uygulama Şekli"), g.sag));
        promosyonSekli = new QComboBox(g.sag);
        promosyonSekli->addItems({s("0 (Sıfır) Fiyat Uygula"), s("%100 Kalem İskonto 1 Uygula"), s("%100 Kalem İskonto 2 Uygula"),
                                  s("%100 Kalem İskonto 3 Uygula")});
        connect(promosyonSekli, &QComboBox::activated, this, [this] { degisti(); });
        pd->addWidget(promosyonSekli);
        pd->addStretch(1);
        sd->addLayout(pd);
    }
    y->addWidget(g.sag, 1);
    d->addWidget(kutu, 1);
    if (taraf == 0)
        d->addWidget(new QLabel(s("Koşul gruplarından birinin sağlanması durumunda kampanya geçerli kabul edilir."), sayfa));
    // The button starts unchecked, so this fires toggled and runs miktarTipiGoster() and
    // degisti(). The note, the total field and the grid must therefore exist by now.
    g.toplamli->setChecked(true);
    miktarTipiGoster(taraf);
    return sayfa;
}

// Builds the rules page over the card's rx11. No filter lies between model and grid, so a grid row
// is also the dataset row, and kuralCikar() relies on that. All four columns are read-only: a rule
// is added or removed, not edited.
QWidget* Tkampanyatanimfrm::donusumSayfasiKur(QWidget* ebeveyn)
{
    auto* sayfa = new QWidget(ebeveyn);
    auto* d = new QVBoxLayout(sayfa);
    auto* kutu = new QGroupBox(s("Ürün Dönüşümleri"), sayfa);
    auto* kd = new QVBoxLayout(kutu);
    kd->addWidget(new QLabel(s("Ürün Dönüşümleri Tek Yönlü Çalışır"), kutu));
    // The card stores no conversion rule: the page says so rather than let a save look as if it kept them.
    auto* saklanmaz = new QLabel(s(kDonusumSaklanmaz), kutu);
    saklanmaz->setObjectName(QStringLiteral("donusumNotu"));
    saklanmaz->setStyleSheet(QStringLiteral("color: #b00000;"));
    kd->addWidget(saklanmaz);
    auto* basliklar = new QHBoxLayout;
    basliklar->addWidget(new QLabel(s("Dönüştürülebilecek Ürün"), kutu), 1);
    basliklar->addWidget(new QLabel(s("Dönüştürülebileceği Ürün"), kutu), 1);
    kd->addLayout(basliklar);
    donusumModeli = new KampanyaTabloModeli(kart().rx11(),
                                            {sutun("STOKKOD", "Stok Kodu", false, 100), sutun("STOKISIM", "Stok İsmi", false, 220),
                                             sutun("STOKKOD2", "Stok Kodu", false, 100), sutun("STOKISIM2", "Stok İsmi", false, 220)},
                                            this);
    donusumGrid = new QTableView(kutu);
    donusumGrid->setObjectName(QStringLiteral("grid11"));
    donusumGrid->setModel(donusumModeli);
    donusumGrid->verticalHeader()->hide();
    donusumGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int i = 0; i < 4; ++i)
        donusumGrid->setColumnWidth(i, donusumModeli->sutunlar()[i].genislik);
    donusumGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(donusumGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m;
        connect(m.addAction(s("Kural Ekle")), &QAction::triggered, this, [this] { kuralEkle(); });
        m.addSeparator();
        connect(m.addAction(s("Kural Çıkar")), &QAction::triggered, this, [this] { kuralCikar(); });
        m.exec(donusumGrid->viewport()->mapToGlobal(p));
    });
    kd->addWidget(donusumGrid, 1);
    auto* ekle = new QPushButton(s("Ürün Dönüşüm Kuralı Ekle"), kutu);
    connect(ekle, &QPushButton::clicked, this, [this] { kuralEkle(); });
    kd->addWidget(ekle, 0, Qt::AlignRight);
    d->addWidget(kutu, 1);
    return sayfa;
}

void Tkampanyatanimfrm::detayliSayfasi(QWidget* sayfa, QVBoxLayout* d)
{
    icSayfalar = new QTabWidget(sayfa);
    icSayfalar->setObjectName(QStringLiteral("icSayfalar"));
    icSayfalar->addTab(grupSayfasiKur(0, icSayfalar), s("Koşullar"));
    icSayfalar->addTab(grupSayfasiKur(1, icSayfalar), s("Sonuçlar"));
    icSayfalar->addTab(donusumSayfasiKur(icSayfalar), s("Ürün Dönüşümleri"));
    d->addWidget(icSayfalar, 1);
    // Comes last because it fills the lists and grids of both sides, so both pages must already be
    // built.
    grupListeleriniKur();
}

// Brings the right panel in line with the selected group: its total, the model's rows and the
// filter. The methods that add or remove groups or products all end their work through here.
void Tkampanyatanimfrm::grupGoster(int taraf)
{
    GrupSayfasi& g = grupSayfasi[taraf];
    g.sag->setVisible(g.liste->count() > 0);
    // List rows count from 0 and groups from 1, so row 2 is group 3. With nothing selected the row
    // is -1 and the group number 0.
    const int grup = g.liste->currentRow() + 1;
    core::sayiAlaniYaz(g.toplamMiktar, gruplar(taraf).toplamMiktar(grup));
    g.model->yenile();
    // The number must be set before yenile(), since the filter is evaluated again with whatever
    // grup holds at that moment.
    static_cast<GrupSuzgeci*>(g.suzgec)->grup = grup;
    static_cast<GrupSuzgeci*>(g.suzgec)->yenile();
}

// Changes only what is visible: quantities entered per product stay in the dataset while their
// column is hidden, and the group total stays in the card while its field is.
void Tkampanyatanimfrm::miktarTipiGoster(int taraf)
{
    GrupSayfasi& g = grupSayfasi[taraf];
    const bool toplamli = g.toplamli->isChecked();
    g.not_->setText(s(kNotlar[taraf][toplamli ? 0 : 1]));
    g.toplamEtiket->setVisible(toplamli);
    g.toplamMiktar->setVisible(toplamli);
    g.grid->setColumnHidden(3, toplamli);
    // The name column gives way to the quantity column. Without it the widths are 100 + 498 + 60 =
    // 658; with it they are 100 + 393 + 60 + 90 = 643.
    g.grid->setColumnWidth(1, toplamli ? 498 : 393);
}

// Refills both group lists from the card and selects the first group of each.
void Tkampanyatanimfrm::grupListeleriniKur()
{
    for (int taraf = 0; taraf < 2; ++taraf) {
        GrupSayfasi& g = grupSayfasi[taraf];
        // Clearing and filling would otherwise emit currentRowChanged and run grupGoster() on a
        // half-built list. It is called for both sides after the loop instead, which also covers a
        // side left without groups.
        const QSignalBlocker b(g.liste);
        g.liste->clear();
        g.liste->addItems(gruplar(taraf).grupAdlari());
        if (g.liste->count() > 0)
            g.liste->setCurrentRow(0);
    }
    grupGoster(0);
    grupGoster(1);
}

void Tkampanyatanimfrm::grupEkle(int taraf)
{
    GrupSayfasi& g = grupSayfasi[taraf];
    // The returned number counts from 1: for n = 3 the name is taken from index 2 and row 2 is
    // selected.
    const int n = gruplar(taraf).grupEkle();
    const QSignalBlocker b(g.liste);
    g.liste->addItem(gruplar(taraf).grupAdlari().value(n - 1));
    g.liste->setCurrentRow(n - 1);
    grupGoster(taraf);
    degisti();
}

void Tkampanyatanimfrm::grupCikar(int taraf)
{
    GrupSayfasi& g = grupSayfasi[taraf];
    const int secili = g.liste->currentRow();
    // If the card refuses the removal, the list and the changed state are left as they were.
    if (!gruplar(taraf).grupCikar(secili + 1))
        return;
    const QSignalBlocker b(g.liste);
    g.liste->clear();
    // All names are read again rather than one row taken out, so the list matches the card's
    // groups after the removal.
    g.liste->addItems(gruplar(taraf).grupAdlari());
    // Stays on the same position where possible. Removing the last of three groups gives min(2, 1)
    // = 1; removing the only group gives -1, and grupGoster() then hides the right panel.
    g.liste->setCurrentRow(qMin(secili, g.liste->count() - 1));
    grupGoster(taraf);
    degisti();
}

// Returns false with nothing added if no group is selected, no product is picked, or the picked ID
// is not found in stoktanim. Code, name and unit come from that query, as the picker returns only
// the ID.
bool Tkampanyatanimfrm::grupUrunEkle(int taraf)
{
    GrupSayfasi& g = grupSayfasi[taraf];
    const int grup = g.liste->currentRow() + 1;
    if (grup < 1)
        return false;
    const qint64 id = sec_stok(QString(), false);
    if (id <= 0)
        return false;
    const db::Dataset st = connection_.query(QStringLiteral("SELECT ID,STOKKOD,STOKISIM,BIRIM from stoktanim where ID=?"), {id});
    if (st.isEmpty())
        return false;
    gruplar(taraf).urunEkle(grup, id, st.text(QStringLiteral("STOKKOD")), st.text(QStringLiteral("STOKISIM")),
                            st.text(QStringLiteral("BIRIM")));
    grupGoster(taraf);
    degisti();
    return true;
}

bool Tkampanyatanimfrm::grupUrunCikar(int taraf)
{
    GrupSayfasi& g = grupSayfasi[taraf];
    const QModelIndex i = g.grid->currentIndex();
    if (g.suzgec->rowCount() == 0 || !i.isValid()) {
        scm_mesaj2_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"), 1, this);
        return false;
    }
    // A filtered row is not a dataset row: the first visible product of group 2 may be row 3 of
    // the source. Without the mapping, another group's product could be removed.
    const int kaynak = g.suzgec->mapToSource(i).row();
    const db::Dataset& t = g.model->tablo();
    // The ID is read before satirSil() alters the table; the row is then removed by this ID, not
    // by its position.
    const int id = int(db::Dataset::toInteger(t.allRows()[kaynak].value(t.fieldIndex(QStringLiteral("ID")))));
    gruplar(taraf).satirSil(id);
    grupGoster(taraf);
    degisti();
    return true;
}

// Asks for two products in turn, first the one to be converted, then the one it converts to. The
// rule is added only when both were picked and found, so cancelling the second leaves no half
// rule. Unlike the group methods it does not call degisti(), as the card does not save these
// rules.
bool Tkampanyatanimfrm::kuralEkle()
{
    const QString sql = QStringLiteral("SELECT ID,STOKKOD,STOKISIM,BIRIM from stoktanim where ID=?");
    const qint64 id1 = sec_stok(QString(), false);
    if (id1 <= 0)
        return false;
    const qint64 id2 = sec_stok(QString(), false);
    if (id2 <= 0)
        return false;
    const db::Dataset a = connection_.query(sql, {id1}), b = connection_.query(sql, {id2});
    if (a.isEmpty() || b.isEmpty())
        return false;
    kart().donusumler.kuralEkle(id1, a.text(QStringLiteral("STOKKOD")), a.text(QStringLiteral("STOKISIM")), id2,
                                b.text(QStringLiteral("STOKKOD")), b.text(QStringLiteral("STOKISIM")));
    donusumModeli->yenile();
    return true;
}

bool Tkampanyatanimfrm::kuralCikar()
{
    const int r = donusumGrid->currentIndex().row();
    db::Dataset& t = kart().rx11();
    // The row is -1 when nothing is selected; an empty table is caught by the same test.
    if (r < 0 || r >= t.recordCount()) {
        scm_mesaj2_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"), 1, this);
        return false;
    }
    // kuralCikar() on the card takes no row, so the dataset has to be placed on the chosen one
    // first.
    t.moveTo(r);
    kart().donusumler.kuralCikar();
    donusumModeli->yenile();
    return true;
}

// Carries the header values into the widgets, the reverse of detayliHazirla(). A radio button that
// changes state here also runs its toggled slot, and so degisti().
void Tkampanyatanimfrm::detayliYukle()
{
    const KampanyaBasligi& b = kart().baslik;
    (b.kdmfKosul != 0 ? grupSayfasi[0].ayrik : grupSayfasi[0].toplamli)->setChecked(true);
    (b.kdmfSonuc != 0 ? grupSayfasi[1].ayrik : grupSayfasi[1].toplamli)->setChecked(true);
    // A stored value outside the list is brought to the nearest entry: 7 shows as 3, -1 as 0.
    // detayliHazirla() then writes back the value shown.
    promosyonSekli->setCurrentIndex(int(qBound(qint64(0), b.kdmfPromosyon, qint64(3))));
    // A new card starts on the conditions tab; for an existing one the open tab is kept.
    if (kart().yeni())
        icSayfalar->setCurrentIndex(0);
    donusumModeli->yenile();
    grupListeleriniKur();
}

// Only the two quantity types (1 separate, 0 total) and the promotion method are copied. Groups,
// products and totals were already changed in the card as they were edited.
void Tkampanyatanimfrm::detayliHazirla()
{
    KampanyaBasligi& b = kart().baslik;
    b.kdmfKosul = grupSayfasi[0].ayrik->isChecked() ? 1 : 0;
    b.kdmfSonuc = grupSayfasi[1].ayrik->isChecked() ? 1 : 0;
    b.kdmfPromosyon = promosyonSekli->currentIndex();
}

} // namespace pricing
