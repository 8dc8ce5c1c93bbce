// The bulk movements window's widgets: the heading with the date, the entry line with one
// first-side and one counter-side panel per card kind, the hidden kind list, the line grid with
// its footer, pop-up menu and grouping, and the status bar; the opener entry. The entry line's
// work is in toplucariislemfrm_satirlar.cpp, its keys in _tuslar.cpp, the posting in _kayit.cpp.
#include "finance/toplucariislemfrm.h"

#include "client_context.h"
#include "field_binding.h"
#include "form_openers.h"
#include "tarih_girisi.h"

#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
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

// The captions hold Turkish letters as UTF-8 bytes; decoding them explicitly keeps them
// independent of the locale.
QString s(const char* t) { return QString::fromUtf8(t); }

const QColor kGokMavisi(0xa6, 0xca, 0xf0); // sky blue

// The grouping choices: drop-down text, menu text, grouped field.
struct Gruplama {
    const char* kutu;
    const char* menu;
    // Null means that no field is grouped.
    const char* alan;
};
// The position in this table is the choice itself: the drop-down index, the menu entry and the
// argument of gruplamaSec all refer to it. The menu loop runs to 4 and gruplamaSec accepts 0 to 3,
// so a further row needs both limits raised.
const Gruplama kGruplamalar[] = {
    {"<Gruplama Yok>", "<Gruplama Yok>", nullptr},
    {"İşlem Tipine Göre Grupla", "İşlem Tipine Göre Grupla", "TIPA"},
    {"Cari Hesaba Göre Grupla", "Cari Ünvana Göre Grupla", "CHUNVAN"},
    {"Karşı Hesaba Göre Grupla", "Karşı Hesaba Göre Grupla", "KARSIUNVAN"},
};

} // namespace

// The widget that takes the input of this side: the drop-down for card kinds chosen from a list,
// otherwise the code box. The cast is needed because the two branches have different pointer
// types.
QWidget* Ttoplucariislemfrm::Yan::odak() const { return liste ? static_cast<QWidget*>(liste) : kod; }

// Returns the chosen card as id, code and title, whichever way the side is entered. An id of 0
// means that no card is chosen.
TopluGiris::Taraf Ttoplucariislemfrm::Yan::deger() const
{
    if (!liste)
        return {id, kod->text(), unvan->text()};
    // Each list item carries its id under UserRole and the pair of code and title one role
    // further. With no item selected the list is empty, and value() then yields empty strings
    // instead of reading out of range.
    const QStringList kt = liste->currentData(Qt::UserRole + 1).toStringList();
    return {liste->currentIndex() < 0 ? 0 : liste->currentData().toLongLong(), kt.value(0), kt.value(1)};
}

// The movements are created in the initializer list because kur() binds the grid to their record
// set. The client context and its firm connection therefore have to exist before the window is
// made.
Ttoplucariislemfrm::Ttoplucariislemfrm(QWidget* parent)
    : core::RecordWindow(parent),
      hareketler_(std::make_unique<BulkMovements>(core::ClientContext::current()->data.FirmaConnection))
{
    setObjectName(QStringLiteral("toplucariislemfrm"));
    setWindowTitle(QStringLiteral("Toplu Cari Hareket"));
    kur();
}

Ttoplucariislemfrm::~Ttoplucariislemfrm()
{
    // The Yan records are plain allocations without a Qt parent, so the window frees them itself;
    // the widgets they point to belong to their parent widgets.
    qDeleteAll(yanlar_);
}

// Builds the window from top to bottom. The order matters: each part enters its widgets in
// kontroller_, later steps fetch them from there by name, and the closing loop reaches only what
// has been entered by then.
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
    // Panel4 is looked up by name, so girisSatiriKur() has to have run; before that kontrol()
    // returns null.
    dikey->addWidget(kontrol(QStringLiteral("Panel4")));
    izgaraKur();
    dikey->addWidget(cgrid_, 1);
    auto* kaydetSatiri = new QHBoxLayout;
    connect(dugmeEkle(QStringLiteral("Kaydet [F5]"), kaydetSatiri), &QPushButton::clicked, this,
            &Ttoplucariislemfrm::btn_kaydetClick);
    kaydetSatiri->addStretch();
    kaydetSatiri->addWidget(new QLabel(QStringLiteral("Listeyi Grupla"), this));
    gruplama_ = new QComboBox(this);
    // Choosing a grouping with the mouse must not take the keyboard focus out of the entry line.
    gruplama_->setFocusPolicy(Qt::NoFocus);
    for (const Gruplama& g : kGruplamalar)
        gruplama_->addItem(s(g.kutu));
    gruplama_->setMinimumWidth(190);
    kontroller_.insert(QStringLiteral("ComboBox1"), gruplama_);
    // activated is sent only for a choice by the user. gruplamaSec sets the index itself, and with
    // currentIndexChanged it would be called again from there.
    connect(gruplama_, &QComboBox::activated, this, &Ttoplucariislemfrm::gruplamaSec);
    kaydetSatiri->addWidget(gruplama_);
    dikey->addLayout(kaydetSatiri);
    altCubukKur();
    dikey->addWidget(kontrol(QStringLiteral("StatusBar")));

    // The kind list lies hidden over the grid, below the kind box.
    islemtipipanel_ = new QWidget(this);
    kontroller_.insert(QStringLiteral("islemtipipanel"), islemtipipanel_);
    // The panel is in no layout of the window, so it takes no space, and being created after the
    // grid it is stacked above it.
    auto* tl = new QVBoxLayout(islemtipipanel_);
    tl->setContentsMargins(0, 0, 0, 0);
    // Row numbers equal positions in topluTurler(); the selection handler below relies on this to
    // find the kind, so the rows must not be sorted.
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
    // Moving through the list switches the kind at once, without a confirmation. The row is -1
    // when the table has no current cell, and a row of the kind already set is skipped so that the
    // panels are not arranged again for nothing.
    connect(turListesi_, &QTableWidget::currentCellChanged, this, [this](int satir) {
        if (satir >= 0 && satir < topluTurler().size() && topluTurler().at(satir).kod != tur_) {
            tur_ = topluTurler().at(satir).kod;
            panelleriDuzenle();
        }
    });
    // The kind itself was already taken over when the first click made the row current. What
    // remains is to write it in the kind box, close the list and move on to the first side.
    connect(turListesi_, &QTableWidget::cellDoubleClicked, this, [this] {
        turKutusuYaz(false);
        turListesiGoster(false);
        tarafaGit(1);
    });
    // The list is not in kontroller_, so the loop below does not reach it and it needs its own
    // event filter.
    turListesi_->installEventFilter(this);

    // The key becomes the object name, and the window sees the events of each registered widget
    // first. A widget registered after this loop would get neither.
    for (auto it = kontroller_.cbegin(); it != kontroller_.cend(); ++it) {
        it.value()->setObjectName(it.key());
        it.value()->installEventFilter(this);
    }
    // These fields are in kontroller_ too, but Qt keeps a filter object only once per widget, so a
    // key press does not arrive twice.
    for (Yan* y : yanlar_)
        y->odak()->installEventFilter(this);
    resize(1000, 700);
}

// Lays out the entry line from left to right: kind, first side, counter side, debit or credit
// type, document number, description, amount. A panel is made for each card kind on both sides.
void Ttoplucariislemfrm::girisSatiriKur()
{
    auto* panel4 = new QWidget(this);
    kontroller_.insert(QStringLiteral("Panel4"), panel4);
    auto* satir = new QHBoxLayout(panel4);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(4);
    // Puts a caption above a field in a box of fixed width. The box is returned so that the
    // caption can be shown or hidden together with its field, as batippanel_ needs.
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
    // The kind cannot be typed; the box only displays what was picked from the list.
    e1_->setReadOnly(true);
    QAction* dugme = e1_->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    // The list is created later in kur(), which is fine because the member is read only when the
    // arrow is clicked. It is shown before it gets the focus, since a hidden widget cannot take
    // it.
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
        // At this point yanlar_ holds only the first side's panels, so they can all be added
        // without a check. The counter side is placed further down, relative to batippanel_, which
        // does not exist yet.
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
    // The index of batippanel_ is asked for again on each pass. It starts at 7, after the kind box
    // and six panels; the first insertion pushes it to 8, so the next panel lands behind the
    // previous one and the order of creation is kept.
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

// Creates one side's panel for one card kind and registers its widgets under composed names. For
// side 1 with "chid" and "c" these are chid1panel, c11 for the code or the list, and c12 for the
// title. Panel4 has to be registered beforehand.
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
    // A side has either a drop-down or a code box with a title. odak() and deger() tell the two
    // forms apart by whether liste is set.
    if (BulkEntryCards::listeTuru(kart)) {
        y->liste = new QComboBox(y->panel);
        kontroller_.insert(ad + u'1', y->liste);
        h->addWidget(y->liste);
    } else {
        y->kod = new QLineEdit(y->panel);
        y->kod->setFixedWidth(80);
        y->unvan = new QLineEdit(y->panel);
        y->unvan->setReadOnly(true);
        // The title is only displayed, so Tab and clicks pass it by.
        y->unvan->setFocusPolicy(Qt::NoFocus);
        kontroller_.insert(ad + u'1', y->kod);
        kontroller_.insert(ad + u'2', y->unvan);
        // A code typed over the chosen card no longer names it: the card is dropped, so that the
        // line's check asks for one instead of posting the old card under the typed code.
        connect(y->kod, &QLineEdit::textEdited, this, [y] {
            // textEdited is sent for the user's typing but not for setText, so a code written into
            // the box by the program keeps its card.
            y->id = 0;
            y->unvan->clear();
        });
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
    // Other code counts on this order: gruplamaSec addresses NO as column 0 and TIPA as column 1,
    // and the totals below go to the last column.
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
    // Nine columns make this index 8. A column appended after TUTAR would receive the totals
    // instead.
    const int tutar = int(sutunlar.size()) - 1;
    for (auto yer : {grid::SummaryPosition::Footer, grid::SummaryPosition::GroupRow, grid::SummaryPosition::GroupFooter})
        gruplar_->setSummary(tutar, yer, grid::Summary::Sum);
    gruplar_->setSummaryFormat(tutar, QStringLiteral("0.00"));
    gruplar_->setFooterMode(grid::GroupFooterMode::Expanded);
    cgrid_ = new grid::GroupGrid(this);
    cgrid_->setObjectName(QStringLiteral("cgrid"));
    cgrid_->setModels(model_, gruplar_);
    // Grouping is chosen only through the drop-down and the menu, which can then show the current
    // choice; dragging headers into a box would bypass them.
    cgrid_->setGroupByBoxVisible(false);
    gorunum_ = cgrid_->view();
    gorunum_->setEmptyText(s("<Liste Boş>"));
    // The lines keep the order of the record set, and the columns their places, whatever is done
    // on the header.
    gorunum_->setSortingEnabled(false);
    gorunum_->horizontalHeader()->setSectionsMovable(false);
    gorunum_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gorunum_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gorunum_->setFooterVisible(true);
    // The grid reads the record set inside hareketler_ directly through its address; it holds no
    // list of its own that would have to be kept in step.
    model_->setDataset(&hareketler_->rx());

    popup_ = new QMenu(this);
    popup_->setDefaultAction(popup_->addAction(s("Düzelt"), this, &Ttoplucariislemfrm::popup_duzeltClick));
    popup_->addAction(QStringLiteral("Sil"), this, &Ttoplucariislemfrm::popup_silClick);
    popup_->addSeparator();
    QMenu* alt = popup_->addMenu(QStringLiteral("Gruplama"));
    for (int i = 0; i < 4; ++i) {
        // The loop index is captured by value, so each entry keeps its own choice number.
        QAction* a = alt->addAction(s(kGruplamalar[i].menu), this, [this, i] { gruplamaSec(i); });
        a->setCheckable(true);
        gruplamaOgeleri_ << a;
    }
    // A checkable action toggles itself when clicked, and the grouping may also have been changed
    // in the drop-down. The marks are therefore set anew from the drop-down's index each time the
    // menu opens, which leaves exactly the current one checked.
    connect(popup_, &QMenu::aboutToShow, this, [this] {
        for (int i = 0; i < gruplamaOgeleri_.size(); ++i)
            gruplamaOgeleri_.at(i)->setChecked(i == gruplama_->currentIndex());
    });
    gorunum_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in the coordinates of its viewport, so the viewport has
    // to map it; the view itself would be off by the height of the header.
    connect(gorunum_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& yer) { popup_->popup(gorunum_->viewport()->mapToGlobal(yer)); });
}

// Both the drop-down and the menu end here. A number outside the table is ignored, which also
// covers the -1 of an empty selection.
void Ttoplucariislemfrm::gruplamaSec(int secim)
{
    if (secim < 0 || secim > 3)
        return;
    // Brings the drop-down in line when the choice came from the menu.
    gruplama_->setCurrentIndex(secim);
    // The old grouping is removed first, so choices replace each other instead of nesting, and
    // choice 0 is finished with this step alone.
    gruplar_->setGrouping({});
    // The line number is shown only in the ungrouped list; the kind column is slightly wider while
    // the list is grouped.
    model_->setColumnVisible(0, secim == 0);
    model_->setColumnWidth(1, secim == 0 ? 127 : 132);
    // The field is turned into its column number by the model: choice 2 groups by CHUNVAN, the
    // column at index 3.
    if (const char* alan = kGruplamalar[secim].alan)
        gruplar_->setGrouping({model_->defColumnOfField(QLatin1String(alan))});
    gorunum_->reapplyColumns();
}

void Ttoplucariislemfrm::altCubukKur()
{
    auto* cubuk = new QWidget(this);
    kontroller_.insert(QStringLiteral("StatusBar"), cubuk);
    auto* y = new QHBoxLayout(cubuk);
    y->setContentsMargins(0, 0, 0, 0);
    // Builds a small button with a label beside it. The label is handed back through the reference
    // parameter and the panel as the result, so that the caller can keep both.
    const auto panel = [&](const QString& ipucu, const QString& metin, QLabel*& etiket, auto tik) {
        auto* p = new QWidget(cubuk);
        auto* h = new QHBoxLayout(p);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        auto* b = new QToolButton(p);
        b->setText(metin);
        b->setToolTip(ipucu);
        // A click on the button leaves the cursor in the entry field.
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
    // The labels exist only after the two panel() calls above, so they cannot be registered
    // earlier.
    kontroller_.insert(QStringLiteral("terminaletiket"), terminalEtiket_);
    kontroller_.insert(QStringLiteral("ozelkodetiket"), ozelKodEtiket_);
    kontroller_.insert(QStringLiteral("terminalpanel"), terminalPanel_);
    kontroller_.insert(QStringLiteral("ozelkodpanel"), ozelKodPanel_);
    y->addStretch();
    connect(dugmeEkle(QStringLiteral("Kapat [F4]"), y), &QPushButton::clicked, this, &QWidget::close);
}

// Returns null for a name that is not registered.
QWidget* Ttoplucariislemfrm::kontrol(const QString& ad) const { return kontroller_.value(ad); }

// Finds the panel record by side and card kind. girisSatiriKur() creates each pair once, so the
// first match is the only one.
Ttoplucariislemfrm::Yan* Ttoplucariislemfrm::yan(int taraf, KartTuru kart) const
{
    for (Yan* y : yanlar_)
        if (y->taraf == taraf && y->kart == kart)
            return y;
    return nullptr;
}

// The way back from a widget to its side. Only the input widget matches; for a title box, or a
// field outside the two sides, the result is null.
Ttoplucariislemfrm::Yan* Ttoplucariislemfrm::yanAlan(const QObject* alan) const
{
    for (Yan* y : yanlar_)
        if (y->odak() == alan)
            return y;
    return nullptr;
}

QDate Ttoplucariislemfrm::tarih() const { return d1_->tarih(); }
void Ttoplucariislemfrm::setTarih(const QDate& tarih) { d1_->setTarih(tarih); }

// Enters a function in the opener table, so that callers can open this window through the table
// without knowing its class.
void topluCariIslemAcicisiniKaydet(core::OpenerTable& tablo)
{
    tablo.toplucariislem.yeniIslemAc = [](core::Yenile yenile, const QDate& tarih) -> QWidget* {
        auto* f = new Ttoplucariislemfrm;
        // The window has no parent to delete it. If it is still there when the program ends, it is
        // released while the application object is still alive.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, f, &QObject::deleteLater);
        f->yeniIslemAc(std::move(yenile), tarih);
        return f;
    };
}

} // namespace finance
