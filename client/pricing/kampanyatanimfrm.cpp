// The campaign card window: the header group, the validity, account and warehouse pages, the
// bindings between the widgets and the card's header, and the keys of the window.
#include "pricing/kampanyatanimfrm.h"

#include "bind_scm.h"
#include "field_binding.h"
#include "u_genel_bilgi.h"
#include "u_sec_depo.h"
#include "u_sec_fiyat.h"
#include "u_sec_grup.h"

#include "db/connection.h"
#include "grid/grid_view.h"
#include "text/turkish_case.h"
#include "ui/date_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace pricing {

namespace {

// Builds the campaign card's window and moves the card's header between the widgets and
// kart().baslik. kartYuklendi fills the widgets from the header and kayitHazirla collects them
// again before saving. While the widgets are being filled, dolduruluyor_ keeps their signals from
// marking the card as changed. The ids of the account group, warehouse and warehouse group take
// another path: the selection methods write them into the header at once, and the boxes merely
// display them.
QString s(const char* t) { return QString::fromUtf8(t); }

// A free function because its result goes to the CardWindow constructor, which runs before this
// window's own members exist.
core::KartAyarlari kampanyaAyarlari()
{
    core::KartAyarlari a;
    a.baslik = s("Kampanya Kartı");
    a.yetkiAnahtari = QStringLiteral("KAMPANYATANIM");
    a.adKolonu = QStringLiteral("ISIM");
    a.kapatmaSorusu = s("Kartı kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?");
    a.kaydedildiMetni = s("Kampanya Kartı Kaydedildi");
    a.guncellendiMetni = s("Kampanya Kartı Güncellendi");
    a.silmeSorusu = s("Kampanya kartı silinecek. Emin misiniz?");
    a.silindiMetni = s("Kampanya Kartı Silindi");
    a.merkezKendinden = true;
    a.kayitBilgisi = false; // kampanyatanim keeps no saver or time
    a.kaydetmeBildiriSuresi = 1;
    return a;
}

// The position is the campaign type itself: e4's index is stored as the header's tip and also
// picks the tab. Reordering the texts would give saved cards another type, and the page titles in
// kur must keep the same order.
const char* const kTipler[6] = {"Mal Fazlası Kampanyası", "Sabit Fiyat/İskonto/Ek İskonto Kampanyası",
                                "Toplam Tutara Bağlı Fatura Geneline Cari İskonto/Cari Ek İskonto Kampanyası",
                                "Toplam Tutara Bağlı Kalem İskonto/Ek Kalem İskonto Kampanyası",
                                "Detaylı Mal Fazlası Kampanyası", "Stok Özel Koda Bağlı Mal Fazlası Kampanyası"};
const QString kIpucu = QStringLiteral("Enter/Kodu Bul|F2/Kart Seç|");

// The parent decides which buttons exclude one another: Qt links radio buttons that share a
// parent, so each independent choice needs its own ebeveyn.
QRadioButton* radyo(const char* metin, QWidget* ebeveyn, QBoxLayout* duzen)
{
    auto* r = new QRadioButton(QString::fromUtf8(metin), ebeveyn);
    duzen->addWidget(r);
    return r;
}

// A code box with its read-only name box in one row.
QWidget* kodIsim(const QString& baslik, QLineEdit*& kod, QLineEdit*& isim, QWidget* ebeveyn)
{
    auto* kutu = new QGroupBox(baslik, ebeveyn);
    auto* d = new QHBoxLayout(kutu);
    kod = new QLineEdit(kutu);
    kod->setFixedWidth(120);
    isim = new QLineEdit(kutu);
    isim->setReadOnly(true);
    d->addWidget(kod);
    d->addWidget(isim, 1);
    return kutu;
}

// Shows the code and name of the row `id` in the two boxes (empty when there is none). A failed
// read tells the database's error: empty boxes alone would read as "no group/warehouse chosen".
void kodIsimDoldur(db::Connection& c, const QString& sql, qint64 id, std::pair<QLineEdit*, QLineEdit*> kutular)
{
    db::Dataset d;
    // An id below 1 means nothing is chosen: no query runs, the dataset stays empty and both boxes
    // are blanked.
    if (id >= 1 && !c.query(sql, d, {id}))
        scm_mesaj_kritikdur(c.lastError());
    // Columns are read by position, so the SQL passed in must select the code first and the name
    // second.
    kutular.first->setText(d.isEmpty() ? QString() : d.valueAt(0, 0).toString());
    kutular.second->setText(d.isEmpty() ? QString() : d.valueAt(0, 1).toString());
}

} // namespace

// Replaces typed text with the spelling of the list entry that equals it under Turkish case rules:
// "izmir" becomes "İZMİR" if that is listed. Empty text and text that matches no entry stay as
// they are, so free codes remain possible.
void listeMetniniAl(QComboBox* kutu)
{
    const QString metin = kutu->currentText();
    // The exact match comes first so that a correct entry is not swapped for an earlier one
    // differing only in case: with "Abc" and "ABC" listed, a typed "ABC" stays.
    if (metin.isEmpty() || kutu->findText(metin, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    for (int i = 0; i < kutu->count(); ++i)
        if (text::turkishEqualsIgnoreCase(kutu->itemText(i), metin)) {
            kutu->setEditText(kutu->itemText(i));
            return;
        }
}

Tkampanyatanimfrm::Tkampanyatanimfrm(db::Connection& connection, QWidget* parent)
    : CardWindow(kampanyaAyarlari(), std::make_unique<CampaignCard>(connection), parent), connection_(connection)
{
    setObjectName(QStringLiteral("kampanyatanimfrm"));
    kur();
    resize(870, 643);
}

Tkampanyatanimfrm::~Tkampanyatanimfrm() = default;

// Assembles the window in an order the rest relies on: the header group, the six type pages, then
// the three common pages. The type pages must be tabs 0 to 5, because tipSecildi uses the campaign
// type as tab index; a page inserted before them would shift every type.
void Tkampanyatanimfrm::kur()
{
    govde()->addWidget(bilgiGrubu());
    pagecontrol1 = new QTabWidget(this);
    pagecontrol1->setObjectName(QStringLiteral("pagecontrol1"));
    const char* const sayfalar[6] = {"Mal Fazlası Kampanyası", "Sabit Fiyat/İskonto Kampanyası",
                                     "Tutara Bağlı Cari İskonto Kampanyası", "Tutara Bağlı Kalem İskonto Kampanyası",
                                     "Detaylı Mal Fazlası Kampanyası", "Stok Özel Kod'a Bağlı Mal Fazlası Kampanyası"};
    for (int t = 0; t < 6; ++t)
        pagecontrol1->addTab(tipSayfasi(t), QString::fromUtf8(sayfalar[t]));
    pagecontrol1->addTab(gecerlilikSayfasi(), s("Geçerlilik Süresi"));
    pagecontrol1->addTab(cariSayfasi(), QStringLiteral("Cari Hesaplar"));
    pagecontrol1->addTab(depoSayfasi(), s("Diğer Ayarlar"));
    govde()->addWidget(pagecontrol1, 1);

    // "Kart Seç [F3]" after the base's buttons, the arrows at the right before "Kapat [F4]".
    auto dugme = [this](const QString& metin, int yer) {
        auto* b = new QPushButton(metin, this);
        b->setFocusPolicy(Qt::NoFocus);
        dugmeler()->insertWidget(yer, b);
        return b;
    };
    // Positions count from the end of the base's row. With five entries the first button goes in
    // at 3, before the last two; then "<" at 5 of six and ">" at 6 of seven, each directly before
    // the last entry, which leaves ">" to the right of "<".
    connect(dugme(s("Kart Seç [F3]"), dugmeler()->count() - 2), &QPushButton::clicked, this, [this] { secTusu(); });
    auto* geri = dugme(QStringLiteral("<"), dugmeler()->count() - 1);
    auto* ileri = dugme(QStringLiteral(">"), dugmeler()->count() - 1);
    geri->setObjectName(QStringLiteral("geri"));
    ileri->setObjectName(QStringLiteral("ileri"));
    for (QPushButton* b : {geri, ileri})
        b->setFixedWidth(32);
    connect(geri, &QPushButton::clicked, this, [this] { adim(false); });
    connect(ileri, &QPushButton::clicked, this, [this] { adim(true); });
    // e4 already stands on its first type, but its signal was not connected when that happened, so
    // the tabs are matched to it by hand.
    tipSecildi(0);
}

QWidget* Tkampanyatanimfrm::bilgiGrubu()
{
    auto* g = new QGroupBox(s("Kampanya Kartı Bilgileri"), this);
    auto* f = new QGridLayout(g);
    e1 = new QLineEdit(g);
    e1->setObjectName(QStringLiteral("e1"));
    e1->setMaxLength(255);
    aktifpasif = new QComboBox(g);
    aktifpasif->setObjectName(QStringLiteral("aktifpasif"));
    aktifpasif->addItems({QStringLiteral("Aktif"), QStringLiteral("Pasif")});
    e2 = new QLineEdit(g);
    e2->setObjectName(QStringLiteral("e2"));
    e2->setMaxLength(255);
    e3 = new QLineEdit(g);
    e3->setObjectName(QStringLiteral("e3"));
    e3->setMaxLength(255);
    e4 = new QComboBox(g);
    e4->setObjectName(QStringLiteral("e4"));
    for (const char* t : kTipler)
        e4->addItem(QString::fromUtf8(t));
    f->addWidget(new QLabel(QStringLiteral("Kampanya Kodu"), g), 0, 0);
    f->addWidget(e1, 0, 1);
    f->addWidget(aktifpasif, 0, 2);
    f->addWidget(new QLabel(s("Kampanya İsmi"), g), 1, 0);
    f->addWidget(e2, 1, 1, 1, 2);
    f->addWidget(new QLabel(s("Kampanya Açıklaması"), g), 2, 0);
    f->addWidget(e3, 2, 1, 1, 2);
    f->addWidget(new QLabel(QStringLiteral("Kampanya Tipi"), g), 3, 0);
    f->addWidget(e4, 3, 1, 1, 2);
    f->setColumnStretch(1, 1);
    for (QWidget* w : {static_cast<QWidget*>(e1), static_cast<QWidget*>(e2), static_cast<QWidget*>(e3),
                       static_cast<QWidget*>(e4)})
        zincireEkle(w);
    // textEdited and activated fire for the clerk's input alone, not for setText or
    // setCurrentIndex, so these handlers need no check of dolduruluyor_.
    for (QLineEdit* e : {e1, e2, e3})
        connect(e, &QLineEdit::textEdited, this, [this] { degisti(); });
    connect(aktifpasif, &QComboBox::activated, this, [this] { degisti(); });
    // Connected after the items were added: the first addItem moves the index from -1 to 0 and
    // would call tipSecildi before pagecontrol1 exists. The signal also fires when a card is
    // loaded; the tabs must follow then too, but the card must not count as changed.
    connect(e4, &QComboBox::currentIndexChanged, this, [this](int t) {
        tipSecildi(t);
        if (!dolduruluyor_)
            degisti();
    });
    return g;
}

QWidget* Tkampanyatanimfrm::gecerlilikSayfasi()
{
    auto* sayfa = new QWidget(this);
    auto* d = new QVBoxLayout(sayfa);
    auto* g = new QGroupBox(s("Geçerlilik Süresi"), sayfa);
    auto* gd = new QVBoxLayout(g);
    tarihSecim[0] = radyo("Pasif Edilinceye veya Silinceye Kadar Aktif (Geçerlilik Süre Kısıtlaması Yok)", g, gd);
    tarihSecim[1] = radyo("Belirtilen İki Tarih Arası Aktif", g, gd);
    auto* panel = new QWidget(g);
    // gorunurlukler finds the panel by this name, so the two texts have to change together.
    panel->setObjectName(QStringLiteral("tarihpanel"));
    auto* pf = new QFormLayout(panel);
    ilkTarih = new ui::DateField(panel);
    sonTarih = new ui::DateField(panel);
    for (QDateEdit* t : {ilkTarih, sonTarih}) {
        t->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        t->setCalendarPopup(true);
        t->setFixedWidth(120);
        // dateChanged also fires when kartYuklendi sets the dates, hence the check.
        connect(t, &QDateEdit::dateChanged, this, [this] {
            if (!dolduruluyor_)
                degisti();
        });
    }
    pf->addRow(s("Başlangıç Tarihi"), ilkTarih);
    pf->addRow(s("Bitiş Tarihi"), sonTarih);
    gd->addWidget(panel);
    gd->addStretch(1);
    d->addWidget(g);
    // Switching toggles both buttons, so this runs twice for one click; the panels are updated
    // even during loading, when degisti is held back.
    for (QRadioButton* r : tarihSecim)
        connect(r, &QRadioButton::toggled, this, [this] {
            gorunurlukler();
            if (!dolduruluyor_)
                degisti();
        });
    return sayfa;
}

QWidget* Tkampanyatanimfrm::cariSayfasi()
{
    auto* sayfa = new QWidget(this);
    auto* d = new QVBoxLayout(sayfa);
    auto* g = new QGroupBox(s("Kampanyanın Uygulanacağı Cari Hesaplar"), sayfa);
    auto* gd = new QVBoxLayout(g);
    auto* radyolar = new QHBoxLayout;
    chSecim[0] = radyo("Tümü", g, radyolar);
    chSecim[1] = radyo("Cari Özel Kodu", g, radyolar);
    chSecim[2] = radyo("Cari Grup", g, radyolar);
    radyolar->addStretch(1);
    gd->addLayout(radyolar);
    auto* ozel = new QWidget(g);
    ozel->setObjectName(QStringLiteral("ozelkodpanel"));
    auto* od = new QGridLayout(ozel);
    // Builds five rows of a tick box and an editable list. Row i belongs to element i of
    // ozelKodSecili and ozelKod in the header, while names and labels count from 1.
    for (int i = 0; i < 5; ++i) {
        ozelKodKutusu[i] = new QCheckBox(QStringLiteral("Özel Kod%1").arg(i + 1), ozel);
        ozelKod[i] = new QComboBox(ozel);
        ozelKod[i]->setEditable(true);
        ozelKod[i]->setObjectName(QStringLiteral("ozelkod%1").arg(i + 1));
        ozelKod[i]->setMinimumWidth(220);
        core::ozelkod_combodoldur(ozelKod[i], 4 + i);
        core::metinAlaniSiniri(ozelKod[i], core::kolonGenisligi(QStringLiteral("kampanyatanim"),
                                                                QStringLiteral("CHOZELKOD%1").arg(i + 1)));
        od->addWidget(ozelKodKutusu[i], i, 0);
        od->addWidget(ozelKod[i], i, 1);
        connect(ozelKodKutusu[i], &QCheckBox::toggled, this, [this] {
            gorunurlukler();
            if (!dolduruluyor_)
                degisti();
        });
        // Fires for typing, for a choice from the list and for setEditText alike, so loading a
        // card has to be filtered out here.
        connect(ozelKod[i], &QComboBox::editTextChanged, this, [this] {
            if (!dolduruluyor_)
                degisti();
        });
        QComboBox* kutu = ozelKod[i];
        // Corrects the spelling when the field is left, not during typing, where it would change
        // the text under the clerk's hands. With kutu as context, the connection ends together
        // with the box.
        connect(kutu->lineEdit(), &QLineEdit::editingFinished, kutu, [kutu] { listeMetniniAl(kutu); });
    }
    od->addWidget(new QLabel(s("Çoklu Özel Kod Çalışma Şekli"), ozel), 5, 0);
    veVeya = new QComboBox(ozel);
    veVeya->addItems({s("Çoklu Özel Kodlar için 'VE' seçimi kullan"), s("Çoklu Özel Kodlar için 'VEYA' seçimi kullan")});
    connect(veVeya, &QComboBox::activated, this, [this] { degisti(); });
    od->addWidget(veVeya, 5, 1);
    od->setColumnStretch(2, 1);
    gd->addWidget(ozel);
    // kodIsim creates grupKod, so its name, hint and event filter can be set only after this call.
    QWidget* grup = kodIsim(QStringLiteral("Cari Grup"), grupKod, grupIsim, g);
    grup->setObjectName(QStringLiteral("grupkpanel"));
    grupKod->setObjectName(QStringLiteral("grupkod"));
    gd->addWidget(grup);
    gd->addStretch(1);
    d->addWidget(g);
    for (QRadioButton* r : chSecim)
        connect(r, &QRadioButton::toggled, this, [this] {
            gorunurlukler();
            if (!dolduruluyor_)
                degisti();
        });
    ipucuBagla(grupKod, kIpucu);
    grupKod->installEventFilter(this);
    return sayfa;
}

// The index of each radio button is the value kept in the header's depoSecim: 0 for all
// warehouses, 1 for one warehouse, 2 for a warehouse group. All three share the parent g, so they
// exclude one another although the code panels lie between them.
QWidget* Tkampanyatanimfrm::depoSayfasi()
{
    auto* sayfa = new QWidget(this);
    auto* d = new QVBoxLayout(sayfa);
    auto* g = new QGroupBox(s("Depo Bağlantısı"), sayfa);
    auto* gd = new QVBoxLayout(g);
    depoSecim[0] = radyo("Tüm Depolarda Çalışır", g, gd);
    depoSecim[1] = radyo("Bir Depo Kartı İle Çalışır", g, gd);
    QWidget* depo = kodIsim(s("Depo Kartı"), depoKod, depoIsim, g);
    depo->setObjectName(QStringLiteral("depopanel"));
    gd->addWidget(depo);
    depoSecim[2] = radyo("Bir Depo Grubuyla Çalışır", g, gd);
    QWidget* depoGrup = kodIsim(QStringLiteral("Depo Grubu"), depoGrupKod, depoGrupIsim, g);
    depoGrup->setObjectName(QStringLiteral("depogruppanel"));
    gd->addWidget(depoGrup);
    gd->addStretch(1);
    d->addWidget(g);
    for (QRadioButton* r : depoSecim)
        connect(r, &QRadioButton::toggled, this, [this] {
            gorunurlukler();
            if (!dolduruluyor_)
                degisti();
        });
    for (QLineEdit* e : {depoKod, depoGrupKod}) {
        ipucuBagla(e, kIpucu);
        e->installEventFilter(this);
    }
    return sayfa;
}

// Shows the panels that the present choices use. It needs every page to be built, since it uses
// the results of findChild and the lists of the type pages without a null check. Hiding clears
// nothing: the text of an unticked special code stays in its box and is still collected by
// kayitHazirla.
void Tkampanyatanimfrm::gorunurlukler()
{
    findChild<QWidget*>(QStringLiteral("tarihpanel"))->setVisible(tarihSecim[1]->isChecked());
    findChild<QWidget*>(QStringLiteral("ozelkodpanel"))->setVisible(chSecim[1]->isChecked());
    findChild<QWidget*>(QStringLiteral("grupkpanel"))->setVisible(chSecim[2]->isChecked());
    for (int i = 0; i < 5; ++i)
        ozelKod[i]->setVisible(ozelKodKutusu[i]->isChecked());
    findChild<QWidget*>(QStringLiteral("depopanel"))->setVisible(depoSecim[1]->isChecked());
    findChild<QWidget*>(QStringLiteral("depogruppanel"))->setVisible(depoSecim[2]->isChecked());
    for (int k = 0; k < 2; ++k)
        urunListesi[k]->setVisible(stokSecim[k][1]->isChecked());
}

// Leaves one of the six type tabs visible and brings it to the front; tabs 6 to 8, the common
// pages, are not touched.
void Tkampanyatanimfrm::tipSecildi(int tip)
{
    for (int t = 0; t < 6; ++t)
        pagecontrol1->setTabVisible(t, t == tip);
    pagecontrol1->setCurrentIndex(tip);
}

void Tkampanyatanimfrm::baslikYaz() { setWindowTitle(baslikMetni()); }

// Serves the account group and the warehouse group alike, as both are read from the table grup;
// the caller chooses the pair of boxes.
void Tkampanyatanimfrm::grupDoldur(QLineEdit* kod, QLineEdit* isim, qint64 id)
{
    kodIsimDoldur(connection_, QStringLiteral("SELECT KOD,ISIM FROM grup WHERE ID=?"), id, {kod, isim});
}

void Tkampanyatanimfrm::depoDoldur(qint64 id)
{
    kodIsimDoldur(connection_, QStringLiteral("SELECT DEPOKOD,DEPOISIM FROM depotanim WHERE ID=?"), id, {depoKod, depoIsim});
}

// Shows the loaded card, or the defaults after sifirla for a new one. From the first setText to
// the end of the fill dolduruluyor_ stays true; a return added in between would leave it set, and
// later edits through the guarded signals would no longer mark the card as changed.
void Tkampanyatanimfrm::kartYuklendi()
{
    if (kart().yeni())
        kart().sifirla();
    const KampanyaBasligi& b = kart().baslik;
    dolduruluyor_ = true;
    e1->setText(b.kod);
    e2->setText(b.isim);
    e3->setText(b.aciklama);
    aktifpasif->setCurrentIndex(b.aktif ? 0 : 1);
    // Any stored value other than 1 falls back to the first button. chSecim and depoSecim below
    // are used directly as indexes and must therefore be 0, 1 or 2.
    tarihSecim[b.tarihSecim == 1 ? 1 : 0]->setChecked(true);
    ilkTarih->setDate(b.ilk);
    sonTarih->setDate(b.son);
    chSecim[b.chSecim]->setChecked(true);
    for (int i = 0; i < 5; ++i) {
        ozelKodKutusu[i]->setChecked(b.ozelKodSecili[i]);
        ozelKod[i]->setEditText(core::tumunuAl(ozelKod[i]->lineEdit(), b.ozelKod[i]));
    }
    veVeya->setCurrentIndex(b.veVeya == 1 ? 1 : 0);
    grupDoldur(grupKod, grupIsim, b.chGrupId);
    depoSecim[b.depoSecim]->setChecked(true);
    depoDoldur(b.depoId);
    grupDoldur(depoGrupKod, depoGrupIsim, b.depoGrupId);
    stokSecim[0][b.k3StokSecim == 1 ? 1 : 0]->setChecked(true);
    stokSecim[1][b.k4StokSecim == 1 ? 1 : 0]->setChecked(true);
    // Keeps a stored number within the list: 5 becomes 2 and -1 becomes 0.
    toplamKriteri[0]->setCurrentIndex(qBound(0, b.k3ToplamKriteri, 2));
    toplamKriteri[1]->setCurrentIndex(qBound(0, b.k4ToplamKriteri, 2));
    iskontoSekli->setCurrentIndex(qBound(0, b.k4IskontoSekli, 6));
    e4->setCurrentIndex(b.tip);
    // Called even though e4 reports changes: if the new card has the same type as the last one,
    // the index does not change and no signal comes, yet the type's page should return to the
    // front.
    tipSecildi(b.tip);
    // Repeated here because a button already in the right state emits nothing, and its panel would
    // keep its old visibility.
    gorunurlukler();
    tablolariYenile();
    ozelKodYukle();
    detayliYukle();
    dolduruluyor_ = false;
    e1->setFocus();
}

// The counterpart of kartYuklendi: copies the widgets into the header. chGrupId, depoId and
// depoGrupId are not collected, since the text in a code box does not give the id; they hold what
// was last loaded or picked.
void Tkampanyatanimfrm::kayitHazirla()
{
    // An amount still being typed in a page's grid is the clerk's last change: posted first.
    for (QTableView* g : {grid[1], grid[2], grid[3], grid[5], grid[7], stoSonucGrid, grupSayfasi[0].grid,
                          grupSayfasi[1].grid, donusumGrid})
        if (g)
            grid::postEdit(*g);
    KampanyaBasligi& b = kart().baslik;
    b.kod = e1->text();
    b.isim = e2->text();
    b.aciklama = e3->text();
    b.aktif = aktifpasif->currentIndex() == 0;
    b.tip = e4->currentIndex();
    b.tarihSecim = tarihSecim[1]->isChecked() ? 1 : 0;
    b.ilk = ilkTarih->date();
    b.son = sonTarih->date();
    // With neither the second nor the third button ticked the value is 0, all accounts.
    b.chSecim = chSecim[1]->isChecked() ? 1 : chSecim[2]->isChecked() ? 2 : 0;
    for (int i = 0; i < 5; ++i) {
        b.ozelKodSecili[i] = ozelKodKutusu[i]->isChecked();
        // Repeated before saving because a save by key can come while the cursor is still in the
        // list and editingFinished has not fired.
        listeMetniniAl(ozelKod[i]);
        b.ozelKod[i] = ozelKod[i]->currentText();
    }
    b.veVeya = veVeya->currentIndex();
    b.depoSecim = depoSecim[1]->isChecked() ? 1 : depoSecim[2]->isChecked() ? 2 : 0;
    b.k3StokSecim = stokSecim[0][1]->isChecked() ? 1 : 0;
    b.k4StokSecim = stokSecim[1][1]->isChecked() ? 1 : 0;
    b.k3ToplamKriteri = toplamKriteri[0]->currentIndex();
    b.k4ToplamKriteri = toplamKriteri[1]->currentIndex();
    b.k4IskontoSekli = iskontoSekli->currentIndex();
    ozelKodHazirla();
    detayliHazirla();
}

qint64 Tkampanyatanimfrm::kartSecici() { return sec_kampanya(QString(), false, true); }

// Asks only when there are unsaved changes; a refusal leaves the card and the focus as they are.
void Tkampanyatanimfrm::yeniTusu()
{
    if (degisiklikVar() && !scm_onay(s("Kaydetmediğiniz bilgiler kaybolacak. Emin misiniz?")))
        return;
    yeniKart();
    e1->setFocus();
}

// Opens the selection with the code typed so far. An id of 0 or less means nothing was picked and
// changes nothing.
void Tkampanyatanimfrm::grupSec()
{
    const qint64 id = sec_grup(0, grupKod->text(), false, false);
    if (id <= 0)
        return;
    // The id goes into the header at once, since kayitHazirla does not read it from the boxes.
    // degisti is called by hand because filling the boxes from the program marks nothing.
    kart().baslik.chGrupId = id;
    grupDoldur(grupKod, grupIsim, id);
    degisti();
}

// Works like grupSec, but also passes the warehouse already on the card to the selection.
void Tkampanyatanimfrm::depoSec()
{
    const qint64 id = sec_depo(depoKod->text(), false, kart().baslik.depoId);
    if (id <= 0)
        return;
    kart().baslik.depoId = id;
    depoDoldur(id);
    degisti();
}

// Same course as grupSec, with the result kept in depoGrupId and shown in the warehouse group's
// boxes.
void Tkampanyatanimfrm::depoGrupSec()
{
    const qint64 id = sec_grup(2, depoGrupKod->text(), false, false);
    if (id <= 0)
        return;
    kart().baslik.depoGrupId = id;
    grupDoldur(depoGrupKod, depoGrupIsim, id);
    degisti();
}

void Tkampanyatanimfrm::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must be exactly Ctrl: Ctrl+Shift+H goes on to CardWindow like the other keys.
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_H) {
        event->accept();
        core::hesapmakinesi_ac(false, nullptr);
        return;
    }
    CardWindow::keyPressEvent(event);
}

} // namespace pricing
