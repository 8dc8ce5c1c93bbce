// The bulk movements window: the kind box with its hidden list, one first-side and one counter-side
// panel per kind, the card pickers and lists, the field keys, the line grid with its footer and
// grouping, editing and deleting lines, the terminal and special code, and the posting.
#include "finance/toplucariislemfrm.h"

#include "bind_scm.h"
#include "client_context.h"
#include "field_binding.h"
#include "form_openers.h"
#include "kisayol.h"
#include "tarih_girisi.h"
#include "yerel_dialog.h"
#include "u_sec.h"
#include "u_sec_grup.h"

#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace finance {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

core::ClientContext& baglam() { return *core::ClientContext::current(); }

// A status-bar label with its button's panel: as wide as the text plus the button, 25 when empty.
void cubukEtiketi(QLabel* etiket, QWidget* panel, const QString& metin)
{
    etiket->setText(metin);
    etiket->adjustSize();
    panel->setFixedWidth(metin.isEmpty() ? 25 : etiket->width() + 30);
}

const QColor kGokMavisi(0xa6, 0xca, 0xf0); // sky blue
const char* kCariIpucu = "Enter/Kodu Bul|F2/Listeden Seç|F7/Yeni Cari Kart";

bool enter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// The grouping choices: drop-down text, menu text, grouped field.
struct Gruplama {
    const char* kutu;
    const char* menu;
    const char* alan;
};
const Gruplama kGruplamalar[] = {
    {"<Gruplama Yok>", "<Gruplama Yok>", nullptr},
    {"İşlem Tipine Göre Grupla", "İşlem Tipine Göre Grupla", "TIPA"},
    {"Cari Hesaba Göre Grupla", "Cari Ünvana Göre Grupla", "CHUNVAN"},
    {"Karşı Hesaba Göre Grupla", "Karşı Hesaba Göre Grupla", "KARSIUNVAN"},
};

// The card lists that fill the cash, POS and credit-card drop-downs.
const char* listeTuru(KartTuru k)
{
    switch (k) {
    case KartTuru::Kasa: return "Kasa";
    case KartTuru::Pos: return "Pos Hesabı";
    case KartTuru::KrediKarti: return "Kredi Kartı";
    default: return nullptr;
    }
}

} // namespace

// One card field of one side: its panel, the code and title boxes (or the drop-down of a card
// list) and the chosen ID.
struct Ttoplucariislemfrm::Yan {
    int taraf = 1;
    KartTuru kart = KartTuru::Cari;
    QWidget* panel = nullptr;
    QLineEdit* kod = nullptr;
    QLineEdit* unvan = nullptr;
    QComboBox* liste = nullptr;
    qint64 id = 0;

    QWidget* odak() const { return liste ? static_cast<QWidget*>(liste) : kod; }
    TopluGiris::Taraf deger() const
    {
        if (!liste)
            return {id, kod->text(), unvan->text()};
        const QStringList kt = liste->currentData(Qt::UserRole + 1).toStringList();
        return {liste->currentIndex() < 0 ? 0 : liste->currentData().toLongLong(), kt.value(0), kt.value(1)};
    }
};

Ttoplucariislemfrm::Ttoplucariislemfrm(QWidget* parent)
    : core::RecordWindow(parent),
      hareketler_(std::make_unique<BulkMovements>(baglam().data.FirmaConnection))
{
    setObjectName(QStringLiteral("toplucariislemfrm"));
    setWindowTitle(QStringLiteral("Toplu Cari Hareket"));
    kur();
}

Ttoplucariislemfrm::~Ttoplucariislemfrm()
{
    qDeleteAll(yanlar_);
}

void Ttoplucariislemfrm::kur()
{
    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    auto* baslik = new QLabel(s("Cari Hareket Fişi"), this);
    QFont bf = baslik->font();
    bf.setPointSize(16);
    bf.setBold(true);
    baslik->setFont(bf);
    ust->addWidget(baslik, 1);
    ust->addWidget(new QLabel(QStringLiteral("Tarih"), this));
    d1_ = new core::TarihGirisi(this);
    d1_->setFixedWidth(90);
    kontroller_.insert(QStringLiteral("d1"), d1_);
    ust->addWidget(d1_);
    dikey->addLayout(ust);
    girisSatiriKur();
    dikey->addWidget(kontrol(QStringLiteral("Panel4")));
    izgaraKur();
    dikey->addWidget(cgrid_, 1);
    auto* kaydetSatiri = new QHBoxLayout;
    connect(dugmeEkle(QStringLiteral("Kaydet [F5]"), kaydetSatiri), &QPushButton::clicked, this,
            &Ttoplucariislemfrm::btn_kaydetClick);
    kaydetSatiri->addStretch();
    kaydetSatiri->addWidget(new QLabel(QStringLiteral("Listeyi Grupla"), this));
    gruplama_ = new QComboBox(this);
    gruplama_->setFocusPolicy(Qt::NoFocus);
    for (const Gruplama& g : kGruplamalar)
        gruplama_->addItem(s(g.kutu));
    gruplama_->setMinimumWidth(190);
    kontroller_.insert(QStringLiteral("ComboBox1"), gruplama_);
    connect(gruplama_, &QComboBox::activated, this, &Ttoplucariislemfrm::gruplamaSec);
    kaydetSatiri->addWidget(gruplama_);
    dikey->addLayout(kaydetSatiri);
    altCubukKur();
    dikey->addWidget(kontrol(QStringLiteral("StatusBar")));

    // The kind list lies hidden over the grid, below the kind box.
    islemtipipanel_ = new QWidget(this);
    kontroller_.insert(QStringLiteral("islemtipipanel"), islemtipipanel_);
    auto* tl = new QVBoxLayout(islemtipipanel_);
    tl->setContentsMargins(0, 0, 0, 0);
    turListesi_ = new QTableWidget(int(topluTurler().size()), 2, islemtipipanel_);
    turListesi_->setObjectName(QStringLiteral("DBGrid2"));
    turListesi_->setHorizontalHeaderLabels({QStringLiteral("KOD"), s("İsim")});
    turListesi_->verticalHeader()->hide();
    turListesi_->verticalHeader()->setDefaultSectionSize(18);
    turListesi_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    turListesi_->setSelectionBehavior(QAbstractItemView::SelectRows);
    turListesi_->setSelectionMode(QAbstractItemView::SingleSelection);
    turListesi_->setColumnWidth(0, 40);
    turListesi_->horizontalHeader()->setStretchLastSection(true);
    QPalette p = turListesi_->palette();
    p.setColor(QPalette::Base, kGokMavisi);
    turListesi_->setPalette(p);
    for (int i = 0; i < topluTurler().size(); ++i) {
        turListesi_->setItem(i, 0, new QTableWidgetItem(topluTurler().at(i).kod));
        turListesi_->setItem(i, 1, new QTableWidgetItem(topluTurler().at(i).isim));
    }
    tl->addWidget(turListesi_);
    islemtipipanel_->hide();
    connect(turListesi_, &QTableWidget::currentCellChanged, this, [this](int satir) {
        if (satir >= 0 && satir < topluTurler().size() && topluTurler().at(satir).kod != tur_) {
            tur_ = topluTurler().at(satir).kod;
            panelleriDuzenle();
        }
    });
    connect(turListesi_, &QTableWidget::cellDoubleClicked, this, [this] {
        turKutusuYaz(false);
        turListesiGoster(false);
        tarafaGit(1);
    });
    turListesi_->installEventFilter(this);

    for (auto it = kontroller_.cbegin(); it != kontroller_.cend(); ++it) {
        it.value()->setObjectName(it.key());
        it.value()->installEventFilter(this);
    }
    for (Yan* y : yanlar_)
        y->odak()->installEventFilter(this);
    resize(1000, 700);
}

void Ttoplucariislemfrm::girisSatiriKur()
{
    auto* panel4 = new QWidget(this);
    kontroller_.insert(QStringLiteral("Panel4"), panel4);
    auto* satir = new QHBoxLayout(panel4);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(4);
    const auto sutun = [&](const QString& baslik, QWidget* w, int genislik) {
        auto* kutu = new QWidget(panel4);
        auto* d = new QVBoxLayout(kutu);
        d->setContentsMargins(0, 0, 0, 0);
        d->setSpacing(1);
        d->addWidget(new QLabel(baslik, kutu));
        w->setParent(kutu);
        d->addWidget(w);
        kutu->setFixedWidth(genislik);
        satir->addWidget(kutu);
        return kutu;
    };
    e1_ = new QLineEdit;
    e1_->setReadOnly(true);
    QAction* dugme = e1_->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    connect(dugme, &QAction::triggered, this, [this] {
        turListesiGoster(true);
        turListesi_->setFocus();
    });
    kontroller_.insert(QStringLiteral("e1"), e1_);
    sutun(s("İşlem Tipi"), e1_, 170);

    const QString cari = s("Cari Hesap Kodu / Ünvanı"), kasa = s("Kasa Kodu / İsmi"),
                  banka = s("Banka Hesap Kodu / İsmi"), pos = s("Pos Kodu / İsmi"),
                  kk = s("Kredi Kartı Kodu / İsmi"), gg = s("Gelir Gider Kartı Kodu / İsmi");
    for (int taraf : {1, 2}) {
        yanEkle(taraf, KartTuru::Cari, "chid", "c", cari);
        yanEkle(taraf, KartTuru::Kasa, "kasaid", "k", kasa);
        yanEkle(taraf, KartTuru::Banka, "bankaid", "b", banka);
        yanEkle(taraf, KartTuru::Pos, "posid", "p", pos);
        yanEkle(taraf, KartTuru::KrediKarti, "kkid", "t", kk);
        yanEkle(taraf, KartTuru::GelirGider, "ggid", "g", gg);
        if (taraf == 1) {
            for (Yan* y : yanlar_)
                satir->addWidget(y->panel);
        }
    }
    batip_ = new QComboBox;
    batip_->addItems({s("Borçlandırma"), s("Alacaklandırma")});
    kontroller_.insert(QStringLiteral("batip"), batip_);
    batippanel_ = sutun(s("Borçlandırma / Alacaklandırma Tipi"), batip_, 240);
    kontroller_.insert(QStringLiteral("batippanel"), batippanel_);
    for (Yan* y : yanlar_)
        if (y->taraf == 2)
            satir->insertWidget(satir->indexOf(batippanel_), y->panel);

    e2_ = new QLineEdit;
    e2_->setMaxLength(50);
    kontroller_.insert(QStringLiteral("e2"), e2_);
    sutun(QStringLiteral("Evrak No"), e2_, 80);
    e3_ = new QLineEdit;
    e3_->setMaxLength(255);
    kontroller_.insert(QStringLiteral("e3"), e3_);
    sutun(s("Açıklama"), e3_, 130);
    f1_ = new QLineEdit;
    core::sayiAlani(f1_);
    kontroller_.insert(QStringLiteral("f1"), f1_);
    sutun(QStringLiteral("Tutar"), f1_, 90);
    satir->addStretch();
}

void Ttoplucariislemfrm::yanEkle(int taraf, KartTuru kart, const char* panel, const char* harf, const QString& baslik)
{
    auto* y = new Yan;
    y->taraf = taraf;
    y->kart = kart;
    y->panel = new QWidget(kontrol(QStringLiteral("Panel4")));
    const QString ad = QLatin1String(harf) + QString::number(taraf);
    auto* d = new QVBoxLayout(y->panel);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(1);
    d->addWidget(new QLabel(baslik, y->panel));
    auto* h = new QHBoxLayout;
    h->setSpacing(2);
    if (listeTuru(kart)) {
        y->liste = new QComboBox(y->panel);
        kontroller_.insert(ad + u'1', y->liste);
        h->addWidget(y->liste);
    } else {
        y->kod = new QLineEdit(y->panel);
        y->kod->setFixedWidth(80);
        y->unvan = new QLineEdit(y->panel);
        y->unvan->setReadOnly(true);
        y->unvan->setFocusPolicy(Qt::NoFocus);
        kontroller_.insert(ad + u'1', y->kod);
        kontroller_.insert(ad + u'2', y->unvan);
        h->addWidget(y->kod);
        h->addWidget(y->unvan, 1);
    }
    d->addLayout(h);
    y->panel->setFixedWidth(240);
    kontroller_.insert(QLatin1String(panel) + QString::number(taraf) + QStringLiteral("panel"), y->panel);
    yanlar_ << y;
}

void Ttoplucariislemfrm::izgaraKur()
{
    model_ = new grid::GridModel(this);
    QList<grid::ColumnDef> sutunlar{
        grid::column("NO", "#", 23),
        grid::column("TIPA", "İşlemTipi", 127),
        grid::column("CHKOD", "Hesap Kodu", 73),
        grid::column("CHUNVAN", "Hesap İsmi", 201),
        grid::column("KARSIKOD", "Karşı Kod", 72),
        grid::column("KARSIUNVAN", "Karşı Hesap İsmi", 201),
        grid::column("EVRAKNO", "Evrak No", 69),
        grid::column("ACIKLAMA", "Açıklama", 122),
        grid::column("TUTAR", "Tutar", 73, 2),
    };
    model_->setColumns(sutunlar);
    gruplar_ = new grid::GroupModel(model_, this);
    const int tutar = int(sutunlar.size()) - 1;
    for (auto yer : {grid::SummaryPosition::Footer, grid::SummaryPosition::GroupRow, grid::SummaryPosition::GroupFooter})
        gruplar_->setSummary(tutar, yer, grid::Summary::Sum);
    gruplar_->setSummaryFormat(tutar, QStringLiteral("0.00"));
    gruplar_->setFooterMode(grid::GroupFooterMode::Expanded);
    cgrid_ = new grid::GroupGrid(this);
    cgrid_->setObjectName(QStringLiteral("cgrid"));
    cgrid_->setModels(model_, gruplar_);
    cgrid_->setGroupByBoxVisible(false);
    gorunum_ = cgrid_->view();
    gorunum_->setEmptyText(s("<Liste Boş>"));
    gorunum_->setSortingEnabled(false);
    gorunum_->horizontalHeader()->setSectionsMovable(false);
    gorunum_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gorunum_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gorunum_->setFooterVisible(true);
    model_->setDataset(&hareketler_->rx());

    popup_ = new QMenu(this);
    popup_->setDefaultAction(popup_->addAction(s("Düzelt"), this, &Ttoplucariislemfrm::popup_duzeltClick));
    popup_->addAction(QStringLiteral("Sil"), this, &Ttoplucariislemfrm::popup_silClick);
    popup_->addSeparator();
    QMenu* alt = popup_->addMenu(QStringLiteral("Gruplama"));
    for (int i = 0; i < 4; ++i) {
        QAction* a = alt->addAction(s(kGruplamalar[i].menu), this, [this, i] { gruplamaSec(i); });
        a->setCheckable(true);
        gruplamaOgeleri_ << a;
    }
    connect(popup_, &QMenu::aboutToShow, this, [this] {
        for (int i = 0; i < gruplamaOgeleri_.size(); ++i)
            gruplamaOgeleri_.at(i)->setChecked(i == gruplama_->currentIndex());
    });
    gorunum_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(gorunum_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& yer) { popup_->popup(gorunum_->viewport()->mapToGlobal(yer)); });
}

void Ttoplucariislemfrm::altCubukKur()
{
    auto* cubuk = new QWidget(this);
    kontroller_.insert(QStringLiteral("StatusBar"), cubuk);
    auto* y = new QHBoxLayout(cubuk);
    y->setContentsMargins(0, 0, 0, 0);
    const auto panel = [&](const QString& ipucu, const QString& metin, QLabel*& etiket, auto tik) {
        auto* p = new QWidget(cubuk);
        auto* h = new QHBoxLayout(p);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        auto* b = new QToolButton(p);
        b->setText(metin);
        b->setToolTip(ipucu);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, tik);
        etiket = new QLabel(p);
        h->addWidget(b);
        h->addWidget(etiket);
        y->addWidget(p);
        return p;
    };
    terminalPanel_ = panel(QStringLiteral("Terminal / Plasiyer Bağlantısı"), QStringLiteral("T"), terminalEtiket_,
                           &Ttoplucariislemfrm::terminalbutonClick);
    ozelKodPanel_ = panel(s("Hareket Özel Kodu"), s("Ö"), ozelKodEtiket_, &Ttoplucariislemfrm::ozelkodbutonClick);
    kontroller_.insert(QStringLiteral("terminaletiket"), terminalEtiket_);
    kontroller_.insert(QStringLiteral("ozelkodetiket"), ozelKodEtiket_);
    kontroller_.insert(QStringLiteral("terminalpanel"), terminalPanel_);
    kontroller_.insert(QStringLiteral("ozelkodpanel"), ozelKodPanel_);
    y->addStretch();
    connect(dugmeEkle(QStringLiteral("Kapat [F4]"), y), &QPushButton::clicked, this, &QWidget::close);
}

QWidget* Ttoplucariislemfrm::kontrol(const QString& ad) const { return kontroller_.value(ad); }

Ttoplucariislemfrm::Yan* Ttoplucariislemfrm::yan(int taraf, KartTuru kart) const
{
    for (Yan* y : yanlar_)
        if (y->taraf == taraf && y->kart == kart)
            return y;
    return nullptr;
}

Ttoplucariislemfrm::Yan* Ttoplucariislemfrm::yanAlan(const QObject* alan) const
{
    for (Yan* y : yanlar_)
        if (y->odak() == alan)
            return y;
    return nullptr;
}

QDate Ttoplucariislemfrm::tarih() const { return d1_->tarih(); }
void Ttoplucariislemfrm::setTarih(const QDate& tarih) { d1_->setTarih(tarih); }

void Ttoplucariislemfrm::yeniIslemAc(core::Yenile yenile, const QDate& tarih)
{
    terminal_ = 0;
    terminalGoster();
    ozelKod_.clear();
    ozelKodMetni_.clear();
    ozelKodGoster();
    yenile_ = std::move(yenile);
    d1_->setTarih(tarih.isValid() ? tarih : QDate::currentDate());
    hareketler_->temizle();
    yenidenCiz();
    kartListeleriniOku();
    turSec(topluTurler().first().kod);
    satirTemizle();
    setDegisiklikVar(false);
    core::YerelDialog::ekranOrtala(this, true, true);
    goster();
    d1_->setFocus();
}

void Ttoplucariislemfrm::kartListeleriniOku()
{
    for (KartTuru kart : {KartTuru::Kasa, KartTuru::Pos, KartTuru::KrediKarti}) {
        QList<QPair<qint64, QStringList>> kartlar;
        db::Dataset d = baglam().data.FirmaConnection.query(
            QStringLiteral("SELECT ID,CHKOD,CHUNVAN from chtanim where CHMUSTERITIP=? ORDER BY CHKOD"),
            {s(listeTuru(kart))});
        for (d.first(); !d.eof(); d.next())
            kartlar.append({d.integer(QStringLiteral("ID")), {d.text(QStringLiteral("CHKOD")), d.text(QStringLiteral("CHUNVAN"))}});
        listeDoldur(yan(1, kart)->liste, kartlar);
        listeDoldur(yan(2, kart)->liste, kartlar);
    }
}

void Ttoplucariislemfrm::listeDoldur(QComboBox* k, const QList<QPair<qint64, QStringList>>& kartlar)
{
    k->clear();
    for (const auto& [id, kt] : kartlar) {
        k->addItem(u'[' + kt.at(0) + QStringLiteral("] ") + kt.at(1), id);
        k->setItemData(k->count() - 1, kt, Qt::UserRole + 1);
    }
    k->setCurrentIndex(k->count() > 0 ? 0 : -1);
}

void Ttoplucariislemfrm::turSec(const QString& kod)
{
    for (int i = 0; i < topluTurler().size(); ++i)
        if (topluTurler().at(i).kod == kod) {
            tur_ = kod;
            QSignalBlocker sessiz(turListesi_);
            turListesi_->setCurrentCell(i, 0);
        }
    panelleriDuzenle();
    turKutusuYaz(true);
}

void Ttoplucariislemfrm::turKutusuYaz(bool tamMetin)
{
    const TopluTur* t = topluTur(tur_);
    e1_->setText(tamMetin && t ? t->kutuMetni() : tur_);
}

void Ttoplucariislemfrm::panelleriDuzenle()
{
    // All hidden first, so that the line never holds more than two panels at once.
    const TopluTur* t = topluTur(tur_);
    for (Yan* y : yanlar_)
        y->panel->hide();
    batippanel_->hide();
    for (Yan* y : yanlar_)
        y->panel->setVisible(t && ((y->taraf == 1 && y->kart == t->birinci) || (y->taraf == 2 && t->karsi == y->kart)));
    batippanel_->setVisible(t && t->ba());
}

void Ttoplucariislemfrm::turListesiGoster(bool goster)
{
    if (goster) {
        const QPoint yer = e1_->mapTo(this, QPoint(0, e1_->height()));
        islemtipipanel_->setGeometry(yer.x(), yer.y() + 2, 300, 330);
        islemtipipanel_->raise();
    }
    islemtipipanel_->setVisible(goster);
}

void Ttoplucariislemfrm::tarafaGit(int taraf)
{
    static const KartTuru birinci[] = {KartTuru::Cari, KartTuru::Kasa, KartTuru::Pos, KartTuru::KrediKarti,
                                       KartTuru::Banka, KartTuru::GelirGider};
    static const KartTuru karsi[] = {KartTuru::Kasa, KartTuru::Pos, KartTuru::Cari, KartTuru::GelirGider,
                                     KartTuru::KrediKarti, KartTuru::Banka};
    for (KartTuru k : taraf == 1 ? birinci : karsi) {
        Yan* y = yan(taraf, k);
        if (y->panel->isVisibleTo(this)) {
            y->odak()->setFocus();
            return;
        }
    }
    if (taraf == 2 && batippanel_->isVisibleTo(this))
        batip_->setFocus();
}

TopluGiris Ttoplucariislemfrm::giris() const
{
    TopluGiris g;
    g.tur = tur_;
    const TopluTur* t = topluTur(tur_);
    if (t) {
        g.birinci = yan(1, t->birinci)->deger();
        if (t->karsi)
            g.karsi = yan(2, *t->karsi)->deger();
    }
    g.borc = batip_->currentIndex() != 1;
    g.evrakNo = e2_->text();
    g.aciklama = e3_->text();
    g.tutar = core::sayiAlaniDegeri(f1_);
    return g;
}

bool Ttoplucariislemfrm::satirKontrol()
{
    const SatirHatasi h = BulkMovements::satirKontrol(giris());
    if (!h)
        return true;
    scm_mesaj_kritikdur(h.mesaj);
    if (QWidget* w = kontrol(h.alan))
        w->setFocus();
    return false;
}

void Ttoplucariislemfrm::satirEkle()
{
    if (!satirKontrol())
        return;
    hareketler_->satirEkle(giris());
    yenidenCiz();
    gorunum_->setCurrentSourceRow(hareketler_->satirSayisi() - 1);
    setDegisiklikVar(true);
    satirTemizle();
    e1_->setFocus();
}

void Ttoplucariislemfrm::satirTemizle()
{
    for (Yan* y : yanlar_) {
        y->id = 0;
        if (y->kod) {
            y->kod->clear();
            y->unvan->clear();
        } else if (y->taraf == 2) {
            y->liste->setCurrentIndex(y->liste->count() > 0 ? 0 : -1);
        }
    }
    batip_->setCurrentIndex(0);
    e2_->clear();
    e3_->clear();
    core::sayiAlaniYaz(f1_, 0.0);
    panelleriDuzenle();
}

void Ttoplucariislemfrm::girisiDoldur(const TopluGiris& g)
{
    turSec(g.tur);
    const TopluTur* t = topluTur(g.tur);
    if (!t)
        return;
    const auto doldur = [](Yan* y, const TopluGiris::Taraf& d) {
        if (y->liste) {
            y->liste->setCurrentIndex(y->liste->findData(d.id));
            return;
        }
        y->id = d.id;
        y->kod->setText(d.kod);
        y->unvan->setText(d.unvan);
    };
    doldur(yan(1, t->birinci), g.birinci);
    if (t->karsi)
        doldur(yan(2, *t->karsi), g.karsi);
    else
        batip_->setCurrentIndex(g.borc ? 0 : 1);
    e2_->setText(g.evrakNo);
    e3_->setText(g.aciklama);
    core::sayiAlaniYaz(f1_, g.tutar);
}

void Ttoplucariislemfrm::yenidenCiz()
{
    model_->setDataset(nullptr);
    model_->setDataset(&hareketler_->rx());
}

void Ttoplucariislemfrm::popup_duzeltClick()
{
    const int satir = gorunum_->currentSourceRow();
    if (satir < 0 || satir >= hareketler_->satirSayisi()) {
        scm_mesaj_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"));
        return;
    }
    girisiDoldur(hareketler_->satirGirisi(satir));
    hareketler_->satirSil(satir);
    yenidenCiz();
    f1_->setFocus();
    setDegisiklikVar(true);
}

void Ttoplucariislemfrm::popup_silClick()
{
    const int satir = gorunum_->currentSourceRow();
    if (satir < 0 || satir >= hareketler_->satirSayisi()) {
        scm_mesaj_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"));
        return;
    }
    if (!scm_onay(s("Cari Hareket Kaydı Silinecek, Emin misiniz?")))
        return;
    hareketler_->satirSil(satir);
    yenidenCiz();
    setDegisiklikVar(true);
}

void Ttoplucariislemfrm::gruplamaSec(int secim)
{
    if (secim < 0 || secim > 3)
        return;
    gruplama_->setCurrentIndex(secim);
    gruplar_->setGrouping({});
    model_->setColumnVisible(0, secim == 0);
    model_->setColumnWidth(1, secim == 0 ? 127 : 132);
    if (const char* alan = kGruplamalar[secim].alan)
        gruplar_->setGrouping({model_->defColumnOfField(QLatin1String(alan))});
    gorunum_->reapplyColumns();
}

void Ttoplucariislemfrm::btn_kaydetClick()
{
    if (hareketler_->satirSayisi() == 0) {
        scm_mesaj_kritikdur(s("Hiçbir Giriş Yapılmadı"));
        return;
    }
    d1_->tamamla();
    if (!tarih().isValid()) {
        scm_mesaj_kritikdur(s("Geçersiz Tarih"));
        d1_->setFocus();
        return;
    }
    if (!hareketler_->yetkiVar(tarih()))
        return;
    scm_bekleme_goster();
    const bool tamam = hareketler_->kaydet(tarih(), terminal_, ozelKod_);
    scm_bekleme_kapat();
    if (!tamam) {
        scm_mesaj_kritikdur(hareketler_->hata());
        return;
    }
    setDegisiklikVar(false);
    try {
        if (yenile_)
            yenile_();
    } catch (...) {
        // The posting stands; a failing refresh of the opener must not keep this window open.
    }
    close();
}

QString Ttoplucariislemfrm::kapatmaSorusu() const
{
    return s("Fişi Kaydetmediniz. Çıkarsanız Kaydedilmemiş Verileriniz Kaybolacak. Emin misiniz?");
}

void Ttoplucariislemfrm::terminalbutonClick() { terminalSecildi(sec_terminal(false, true, terminal_)); }

void Ttoplucariislemfrm::terminalSecildi(qint64 id)
{
    if (id == 0)
        return;
    terminal_ = id < 0 ? 0 : id;
    terminalGoster();
}

void Ttoplucariislemfrm::terminalGoster()
{
    QString metin;
    if (terminal_ > 0) {
        db::Dataset d = baglam().data.FirmaConnection.query(QStringLiteral("SELECT KOD,ISIM from terminal where ID=?"),
                                                            {terminal_});
        d.first();
        if (d.eof())
            terminal_ = 0;
        else
            metin = u'(' + d.text(QStringLiteral("KOD")) + QStringLiteral(") ") + d.text(QStringLiteral("ISIM"));
    }
    if (metin.size() > 15)
        metin = metin.left(14) + QStringLiteral("...");
    cubukEtiketi(terminalEtiket_, terminalPanel_, metin);
}

void Ttoplucariislemfrm::ozelkodbutonClick()
{
    QString kod, tam;
    if (sec_harozelkod(ozelKod_, kod, tam))
        ozelKodSecildi(kod, tam);
}

void Ttoplucariislemfrm::ozelKodSecildi(const QString& kod, const QString& metin)
{
    ozelKod_ = kod;
    ozelKodMetni_ = kod.isEmpty() ? QString() : metin;
    ozelKodGoster();
}

void Ttoplucariislemfrm::ozelKodGoster() { cubukEtiketi(ozelKodEtiket_, ozelKodPanel_, ozelKodMetni_); }

void Ttoplucariislemfrm::kartAra(Yan& y, bool listeden)
{
    const QString metin = y.kod->text();
    qint64 id = 0;
    switch (y.kart) {
    case KartTuru::Cari: id = sec_cari(3, metin, !listeden, y.id); break;
    case KartTuru::Banka: id = sec_bankahesabi(metin, !listeden, false, y.id); break;
    case KartTuru::GelirGider: id = sec_gelirgider(0, metin, !listeden, false, y.id); break;
    default: break;
    }
    kartSecildi(y.kod->objectName(), id);
}

void Ttoplucariislemfrm::kartSecildi(const QString& alan, qint64 id)
{
    Yan* y = yanAlan(kontrol(alan));
    if (!y || !y->kod || id <= 0)
        return;
    const bool gg = y->kart == KartTuru::GelirGider;
    db::Dataset d = baglam().data.FirmaConnection.query(
        gg ? QStringLiteral("SELECT KARTKODU,KARTISMI from gelirgidertanim where ID=?")
           : QStringLiteral("SELECT CHKOD,CHUNVAN from chtanim where ID=?"),
        {id});
    d.first();
    if (d.eof())
        return;
    y->id = id;
    y->kod->setText(d.text(gg ? QStringLiteral("KARTKODU") : QStringLiteral("CHKOD")));
    y->unvan->setText(d.text(gg ? QStringLiteral("KARTISMI") : QStringLiteral("CHUNVAN")));
    if (y->taraf == 1)
        tarafaGit(2);
    else
        e2_->setFocus();
}

// The letter keys, Up and Down of the kind box.
bool Ttoplucariislemfrm::turTusu(QKeyEvent* k)
{
    const QList<TopluTur>& turler = topluTurler();
    int i = 0;
    while (i < turler.size() && turler.at(i).kod != tur_)
        ++i;
    if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
        const int yeni = qBound(0, i + (k->key() == Qt::Key_Up ? -1 : 1), int(turler.size()) - 1);
        turSec(turler.at(yeni).kod);
        turKutusuYaz(false);
        turListesiGoster(true);
        return true;
    }
    const QString harf = k->text().toUpper();
    if (harf.size() != 1 || !harf.at(0).isLetterOrNumber())
        return false;
    for (const TopluTur& t : turler)
        if (t.kod.startsWith(harf)) {
            turSec(t.kod);
            turKutusuYaz(false);
            break;
        }
    return true;
}

// Enter, Esc and the F-keys of the entry fields.
bool Ttoplucariislemfrm::alanTusu(QObject* alan, QKeyEvent* k)
{
    if (k->modifiers() != Qt::NoModifier && k->modifiers() != Qt::KeypadModifier)
        return false;
    const bool esc = k->key() == Qt::Key_Escape, ent = enter(k);
    if (alan == d1_)
        return ent && (e1_->setFocus(), true);
    if (alan == e1_) {
        if (ent)
            tarafaGit(1);
        else if (esc)
            d1_->setFocus();
        else
            return turTusu(k);
        return true;
    }
    if (alan == turListesi_) {
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)
            return false; // the list moves, the panels follow
        e1_->setFocus();
        return true;
    }
    if (Yan* y = yanAlan(alan)) {
        if (esc) {
            if (y->taraf == 1)
                e1_->setFocus();
            else
                tarafaGit(1);
        } else if (y->liste && ent) {
            if (y->taraf == 1)
                tarafaGit(2);
            else
                e2_->setFocus();
        } else if (y->kod && (ent || k->key() == Qt::Key_F2)) {
            kartAra(*y, !ent);
        } else if (y->kart == KartTuru::Cari && k->key() == Qt::Key_F7) {
            if (const int id = core::caritanim_modalac(2); id > 0)
                kartSecildi(y->kod->objectName(), id);
        } else {
            return false;
        }
        return true;
    }
    if (alan == batip_ && (ent || esc)) {
        if (ent)
            e2_->setFocus();
        else
            tarafaGit(1);
        return true;
    }
    const struct {
        QObject* alan;
        QWidget* ileri;
        QWidget* geri;
    } yol[] = {{e2_, e3_, nullptr}, {e3_, f1_, e2_}, {f1_, nullptr, e3_}};
    for (const auto& a : yol) {
        if (a.alan != alan || !(ent || esc))
            continue;
        if (esc && a.geri)
            a.geri->setFocus();
        else if (esc)
            tarafaGit(2);
        else if (a.ileri)
            a.ileri->setFocus();
        else if (!core::sayiCoz(f1_->text()))
            Q_EMIT f1_->editingFinished(); // the number field refuses the text with its message
        else
            satirEkle();
        return true;
    }
    return false;
}

bool Ttoplucariislemfrm::eventFilter(QObject* watched, QEvent* event)
{
    const Yan* y = yanAlan(watched);
    const bool cari = y && y->kart == KartTuru::Cari && y->kod;
    if (cari && event->type() == QEvent::FocusIn)
        core::kisayol_goster(kisayol_, y->kod, this, 0, s(kCariIpucu), this);
    else if (cari && (event->type() == QEvent::FocusOut || event->type() == QEvent::KeyPress))
        core::kisayol_gizle(kisayol_);
    if (watched == e1_ && event->type() == QEvent::FocusIn && hareketler_->satirSayisi() == 0) {
        turListesiGoster(true);
        turKutusuYaz(false);
    } else if ((watched == e1_ || watched == turListesi_) && event->type() == QEvent::FocusOut) {
        QWidget* yeni = QApplication::focusWidget();
        if (yeni != e1_ && yeni != turListesi_) {
            turListesiGoster(false);
            turKutusuYaz(true);
        }
    }
    if (event->type() == QEvent::KeyPress && alanTusu(watched, static_cast<QKeyEvent*>(event)))
        return true;
    return core::RecordWindow::eventFilter(watched, event);
}

void topluCariIslemAcicisiniKaydet(core::OpenerTable& tablo)
{
    tablo.toplucariislem.yeniIslemAc = [](core::Yenile yenile, const QDate& tarih) -> QWidget* {
        auto* f = new Ttoplucariislemfrm;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, f, &QObject::deleteLater);
        f->yeniIslemAc(std::move(yenile), tarih);
        return f;
    };
}

} // namespace finance
