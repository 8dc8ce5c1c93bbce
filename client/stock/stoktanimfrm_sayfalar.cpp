// Tstoktanimfrm's controls: the three pages with their groups, each mapped column's control
// made from the column map, the bottom bar's own buttons and the "Ayrıntılar" menu.
#include "stock/stoktanimfrm.h"

#include "sayi_kutusu.h"
#include "stock/ekbarkodfrm.h"
#include "stock/stock_card.h"
#include "stock/stock_units.h"

#include "form_openers.h"
#include "opener_table.h"
#include "client_context.h"
#include "field_binding.h"
#include "u_genel_bilgi.h"

#include "text/turkish_case.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace stock {
namespace {

// Literals in this file hold Turkish letters as UTF-8 bytes, so every caption goes through
// fromUtf8. Column names are plain ASCII, which is why they can use QLatin1String further down.
QString s(const char* t) { return QString::fromUtf8(t); }

// Puts a titled box into one grid column, over satirAraligi rows, and gives it an empty form
// layout. Adding it to the grid makes the page own it, so callers keep no pointer beyond filling
// it.
QGroupBox* grup(const char* baslik, QGridLayout* izgara, int satir, int sutun, int satirAraligi = 1)
{
    auto* g = new QGroupBox(s(baslik));
    izgara->addWidget(g, satir, sutun, satirAraligi, 1);
    auto* f = new QFormLayout(g);
    f->setContentsMargins(6, 4, 6, 4);
    f->setVerticalSpacing(2);
    return g;
}

// The cast is unchecked, so pass only boxes made by grup(), which install a QFormLayout. With
// another layout type the returned pointer would be unusable.
QFormLayout* form(QGroupBox* g) { return static_cast<QFormLayout*>(g->layout()); }

// The width of a text column of stoktanim: typing stops there.
int kolonGenisligi(const QString& kolon) { return core::kolonGenisligi(QStringLiteral("stoktanim"), kolon); }

// A panel whose rows the visibility rules show and hide together.
QWidget* panel(QFormLayout* ust, QFormLayout*& ic)
{
    // The widget has no parent until addRow hands it to the form that holds ust. The caller gets
    // the inner form through ic, which each call overwrites, so a panel's rows must be added
    // before the same variable is passed again.
    auto* p = new QWidget;
    ic = new QFormLayout(p);
    ic->setContentsMargins(0, 0, 0, 0);
    ic->setVerticalSpacing(2);
    ust->addRow(p);
    return p;
}

// Replaces the whole list. The items carry no data, so only their position tells them apart and
// inserting one in the middle shifts the rest. Filling an empty combo also moves its index from -1
// to 0, which fires currentIndexChanged on handlers already connected.
void ogeler(QComboBox* c, const QStringList& metinler)
{
    c->clear();
    c->addItems(metinler);
}

// Stores each code as the item's data, so the code does not depend on the order shown. In the
// AKTIF list "Aktif" sits at index 0 with code 1 and "Pasif" at index 1 with code 0; reading the
// index instead of the data would swap them.
void kodlar(QComboBox* c, const QList<std::pair<const char*, int>>& l)
{
    c->clear();
    for (const auto& [metin, kod] : l)
        c->addItem(s(metin), kod);
}

} // namespace

// Creates a column's control on first request and hands back the existing one afterwards, so a
// column never gets two. The column map decides the kind of control, its length and its decimals.
// The result is null for a column that is not in the map or is mapped to no control. A new control
// has no parent yet; the caller must put it into a layout.
QWidget* Tstoktanimfrm::kolonKontrolu(const QString& kolon)
{
    if (QWidget* w = alan(kolon))
        return w;
    const StokKolonu* k = stokKolonu(kolon);
    if (!k)
        return nullptr;
    QWidget* w = nullptr;
    // Shared by all the mapped controls. Some of the signals below also fire when code sets a
    // value, so nothing counts as a user's change while dolduruluyor_ is set. Code that fills
    // controls has to raise that flag first.
    auto degisiklik = [this] {
        if (!dolduruluyor_)
            degisti();
    };
    switch (k->kontrol) {
    case StokKontrol::Metin:
    case StokKontrol::BuyukMetin: {
        auto* e = new QLineEdit;
        // A length given in the column map wins over the width of the database column. With
        // uzunluk 50 the limit is 50; with uzunluk 0 and a column width of 30 it is 30. If neither
        // is above zero, Qt's own default limit stays.
        if (const int genislik = k->uzunluk > 0 ? k->uzunluk : kolonGenisligi(kolon); genislik > 0)
            e->setMaxLength(genislik);
        // textEdited fires for typing but not for setText, so text set by code keeps its case and
        // the setText inside this handler does not call it again.
        if (k->kontrol == StokKontrol::BuyukMetin)
            connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                const QString ust = text::turkishUpper(t);
                if (ust != t) {
                    // setText moves the cursor to the end, so its place is saved and put back.
                    // Typing "b" in the middle to get "AbC" leaves the cursor at 2, and it is
                    // still at 2 once the text reads "ABC".
                    const int imlec = e->cursorPosition();
                    e->setText(ust);
                    e->setCursorPosition(imlec);
                }
            });
        // Connected after the upper-case handler because Qt runs slots in the order of connection:
        // degisti() then sees the text already converted.
        connect(e, &QLineEdit::textEdited, this, degisiklik);
        w = e;
        break;
    }
    case StokKontrol::Sayi: {
        auto* d = new core::SayiKutusu;
        // A QDoubleSpinBox starts with a range of 0 to 99.99 and would clamp prices and quantities
        // to it, hence the wide limits in both directions.
        d->setRange(-1e12, 1e12);
        d->setDecimals(k->ondalik);
        if (k->ondalik == 0) // the column keeps whole numbers: a fraction is refused or cut off
            d->setKesir(k->kesirAtilir ? core::SayiKutusu::Kesir::Atilir : core::SayiKutusu::Kesir::Reddedilir);
        d->setButtonSymbols(QAbstractSpinBox::NoButtons);
        d->setMaximumWidth(120);
        // Unlike textEdited, valueChanged also fires for setValue from code, so here the
        // dolduruluyor_ test in the handler is what keeps a fill from looking like an edit.
        connect(d, &QDoubleSpinBox::valueChanged, this, degisiklik);
        w = d;
        break;
    }
    case StokKontrol::Secim:
    case StokKontrol::KodSecim:
    case StokKontrol::Liste: {
        auto* c = new QComboBox;
        // Only Liste accepts free text; Secim and KodSecim confine the user to the items. This
        // must come before the length is set, since a combo has no lineEdit() until it is
        // editable, and the next condition tests isEditable() for the same reason.
        c->setEditable(k->kontrol == StokKontrol::Liste);
        if (const int genislik = kolonGenisligi(kolon); c->isEditable() && genislik > 0)
            c->lineEdit()->setMaxLength(genislik);
        connect(c, &QComboBox::currentIndexChanged, this, degisiklik);
        // Typing changes the edit text without having to move the index, so an editable combo
        // needs this second signal. Picking an item can fire both, so degisti() may run twice for
        // one choice.
        if (c->isEditable())
            connect(c, &QComboBox::editTextChanged, this, degisiklik);
        w = c;
        break;
    }
    case StokKontrol::Onay: {
        auto* c = new QCheckBox;
        connect(c, &QCheckBox::toggled, this, degisiklik);
        w = c;
        break;
    }
    // Leaves before the registration below, so a column without a control never enters alanlar_.
    case StokKontrol::Yok: return nullptr;
    }
    w->setObjectName(kolon);
    // Registering under the column name lets the page code fetch the control again to fill lists,
    // connect signals and build the Enter/Esc runs.
    alanlar_.insert(kolon, w);
    return w;
}

// A check box shows its caption itself and takes the full row; other controls get the caption as a
// label on the left. The control comes from kolonKontrolu(), so this call is also what brings a
// column's control into being.
void Tstoktanimfrm::satir(QFormLayout* f, const QString& etiket, const QString& kolon)
{
    QWidget* w = kolonKontrolu(kolon);
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
        c->setText(etiket);
        f->addRow(c);
    } else {
        f->addRow(etiket, w);
    }
}

// Builds the pages top to bottom: a row creates its control, then its list is filled, then its
// signals are connected. Controls are fetched back by column name and cast without a check, so the
// column map must give each name used here the kind of control expected, for example a line edit
// for BARKOD1 and a combo for BARKOD1BIRIMID. The runs at the end need all the pages to exist.
void Tstoktanimfrm::sayfalariKur()
{
    sayfalar_ = new QTabWidget(this);
    govde()->addWidget(sayfalar_);
    // The tab widget takes ownership of the page and the page of its grid, so the returned pointer
    // is only for placing groups.
    auto sayfa = [this](const char* baslik) {
        auto* p = new QWidget;
        sayfalar_->addTab(p, s(baslik));
        auto* g = new QGridLayout(p);
        g->setContentsMargins(4, 4, 4, 4);
        g->setSpacing(4);
        return g;
    };
    // Ticking an extra unit on or off both shows or hides its panel and changes which units can be
    // offered, so that one signal needs both refreshes.
    auto yeniler = [this] {
        gorunurlukleriUygula();
        birimListeleriniYenile();
    };

    // Page 1 "Stok Kartı Tanımı".
    QGridLayout* p1 = sayfa("Stok Kartı Tanımı");
    QFormLayout* f = form(grup("Stok Kartı Bilgileri", p1, 0, 0));
    satir(f, s("Stok Kodu"), QStringLiteral("STOKKOD"));
    satir(f, s("Stok Adı"), QStringLiteral("STOKISIM"));
    satir(f, s("Birimi"), QStringLiteral("BIRIM"));
    satir(f, s("Açıklama"), QStringLiteral("ACIKLAMA"));
    satir(f, s("Ürün Tipi"), QStringLiteral("URUNTIPID"));
    ogeler(qobject_cast<QComboBox*>(alan(QStringLiteral("URUNTIPID"))),
           {s("Standart Ürün"), s("Ticari Ürün"), s("Hammadde"), s("Yarı Mamül"), s("Ambalaj Ürünü"), s("Depozito Ürünü")});
    satir(f, s("Durum"), QStringLiteral("AKTIF"));
    kodlar(qobject_cast<QComboBox*>(alan(QStringLiteral("AKTIF"))), {{"Aktif", 1}, {"Pasif", 0}});

    f = form(grup("Özel Kod Tanımları", p1, 1, 0));
    for (int i = 1; i <= 5; ++i) {
        auto* etiket = new QLabel(QStringLiteral("Özel Kod-%1").arg(i));
        f->addRow(etiket, kolonKontrolu(QStringLiteral("OZELKOD%1").arg(i)));
        // The label is made by hand instead of through satir() so that a pointer to it can be
        // kept. Entry i - 1 of the list belongs to OZELKODi.
        ozelKodEtiketleri_ << etiket;
        // The list numbers are not consecutive: OZELKOD3 uses liste[2] = 3, but OZELKOD4 uses
        // liste[3] = 13. The column's own number cannot stand in for them.
        const int liste[] = {1, 2, 3, 13, 14};
        core::ozelkod_combodoldur(qobject_cast<QComboBox*>(alan(QStringLiteral("OZELKOD%1").arg(i))), liste[i - 1]);
    }
    f = form(grup("Ürün Sırası", p1, 2, 0));
    satir(f, s("Ürün Listeleme Sırası"), QStringLiteral("STOKSIRA"));

    f = form(grup("Ana Stok Kartı Bağlantısı", p1, 3, 0));
    // This combo and the code and name boxes below are not mapped columns. They live in members
    // and get none of the wiring of kolonKontrolu(), so signals have to be connected here.
    anaStokBagi_ = new QComboBox;
    anaStokBagi_->addItems({s("Hayır"), s("Evet")});
    f->addRow(s("Ana Stok Kartı Bağı"), anaStokBagi_);
    QFormLayout* ic = nullptr;
    anaStokPaneli_ = panel(f, ic);
    anaStokKodu_ = new QLineEdit;
    anaStokKodu_->setObjectName(QStringLiteral("anastokkodu"));
    anaStokIsim_ = new QLineEdit;
    anaStokIsim_->setReadOnly(true);
    // The name box only displays, so the Tab key and clicks pass it by.
    anaStokIsim_->setFocusPolicy(Qt::NoFocus);
    ic->addRow(s("Ana Stok Kartı"), anaStokKodu_);
    ic->addRow(QString(), anaStokIsim_);
    ipucuBagla(anaStokKodu_, s("Enter/Kodu Bul|F2/Kart Seç"));
    // activated fires only when the user picks an item, so no dolduruluyor_ test is needed. The
    // other side of this is that code setting the index must refresh the visibility itself.
    connect(anaStokBagi_, &QComboBox::activated, this, [this] {
        gorunurlukleriUygula();
        degisti();
    });

    // Both barcode groups come from one pass, with the prefix b building column names and panel
    // keys alike. For n = 1 the keys are BARKOD1 for the whole detail panel and BARKOD1SABIT and
    // BARKOD1TERAZI for the two panels nested in it. Changing a suffix here breaks any lookup by
    // that key.
    for (int n = 1; n <= 2; ++n) {
        const QString b = QStringLiteral("BARKOD") + QString::number(n);
        f = form(grup(n == 1 ? "Barkod1" : "Barkod2", p1, n - 1, 1));
        satir(f, s("Barkod Numarası"), b);
        paneller_.insert(b, panel(f, ic));
        satir(ic, s("Barkod Birimi"), b + QStringLiteral("BIRIMID"));
        // Four blank entries fix the number of positions; their texts are not given here.
        ogeler(qobject_cast<QComboBox*>(alan(b + QStringLiteral("BIRIMID"))), QStringList(4, QString()));
        satir(ic, s("Barkod Türü"), b + QStringLiteral("TERAZIVAR"));
        ogeler(qobject_cast<QComboBox*>(alan(b + QStringLiteral("TERAZIVAR"))), {s("Sabit Barkod"), s("Gramaj İçerikli Barkod")});
        // The nested panels use their own form variables because ic is needed again below for the
        // packaging rows. Passing ic here would send those rows into the wrong panel.
        QFormLayout* sabit = nullptr;
        paneller_.insert(b + QStringLiteral("SABIT"), panel(ic, sabit));
        satir(sabit, s("Barkod Miktarı"), b + QStringLiteral("MIKTAR"));
        QFormLayout* terazi = nullptr;
        paneller_.insert(b + QStringLiteral("TERAZI"), panel(ic, terazi));
        // A form row takes a single field widget, so the multiplier and its "/1000" label share a
        // wrapper. The column holds only the number typed: 5 reads as 5/1000 on screen.
        auto* carpan = new QWidget;
        auto* ch = new QHBoxLayout(carpan);
        ch->setContentsMargins(0, 0, 0, 0);
        ch->addWidget(kolonKontrolu(b + QStringLiteral("TERAZICARPAN")));
        ch->addWidget(new QLabel(QStringLiteral("/1000")));
        terazi->addRow(s("Miktar Çarpanı"), carpan);
        // Each entry puts a start and a length column side by side in one row, such as
        // BARKOD1KODBASLANGIC and BARKOD1KODBOY.
        for (auto [etiket, bas, boy] : {std::tuple{"Kod Baş./Boy", "KODBASLANGIC", "KODBOY"},
                                        std::tuple{"Miktar Baş./Boy", "MIKTARBASLANGIC", "MIKTARBOY"}}) {
            auto* iki = new QWidget;
            auto* h = new QHBoxLayout(iki);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(kolonKontrolu(b + QLatin1String(bas)));
            h->addWidget(kolonKontrolu(b + QLatin1String(boy)));
            terazi->addRow(s(etiket), iki);
        }
        satir(ic, s("Ambalaj Birimi"), b + QStringLiteral("AMBALAJBIRIM"));
        ogeler(qobject_cast<QComboBox*>(alan(b + QStringLiteral("AMBALAJBIRIM"))), QStringList(2, QString()));
        satir(ic, s("Ambalaj Miktarı"), b + QStringLiteral("AMBALAJCARPAN"));
        // textChanged, not textEdited, so the panels also follow a barcode set by code. Marking
        // the card as changed is already handled by the connection made in kolonKontrolu().
        connect(qobject_cast<QLineEdit*>(alan(b)), &QLineEdit::textChanged, this, [this] { gorunurlukleriUygula(); });
        // Connected after the list was filled, so filling it does not run the visibility rules
        // while the group is half built.
        connect(qobject_cast<QComboBox*>(alan(b + QStringLiteral("TERAZIVAR"))), &QComboBox::currentIndexChanged, this,
                [this] { gorunurlukleriUygula(); });
    }

    // Spans grid rows 0 and 1, beside the two barcode groups.
    f = form(grup("Diğer Girişler", p1, 0, 2, 2));
    for (int i = 1; i <= 3; ++i) {
        satir(f, QStringLiteral("İskonto %1").arg(i), QStringLiteral("ISKONTO%1").arg(i));
        // A discount rate is 0 to 100, refused outside as in the price windows.
        if (auto* k = qobject_cast<core::SayiKutusu*>(alan(QStringLiteral("ISKONTO%1").arg(i))))
            k->setSinir(0, 100, core::kIskontoSiniri);
    }
    satir(f, s("KDV%"), QStringLiteral("KDVYUZDE"));
    satir(f, s("Alış Fiyatı"), QStringLiteral("FIYATALIS"));
    for (int i = 1; i <= 5; ++i)
        satir(f, QStringLiteral("Fiyat %1").arg(i), QStringLiteral("FIYAT%1").arg(i));
    satir(f, s("Per.Sat.Fiy."), QStringLiteral("FIYATPERAKENDE"));

    f = form(grup("Muhasebe Kodları", p1, 2, 1, 2));
    // Only the first entry names std::pair; it settles the element type for the brace-only entries
    // after it, so it must stay first or pass the name on.
    for (auto [etiket, kolon] : {std::pair{"Muhasebe Alış", "MUHASEBEALIS"}, {"Muhasebe Satış", "MUHASEBESATIS"},
                                 {"Muhasebe Alış İade", "MUHASEBEALISIADE"}, {"Muhasebe Satış İade", "MUHASEBESATISIADE"},
                                 {"İndirilen KDV", "MUHASEBEINDIRILENKDV"}, {"Satış KDV", "MUHASEBESATISKDV"},
                                 {"KOD1", "MUHASEBEKOD1"}, {"KOD2", "MUHASEBEKOD2"}})
        satir(f, s(etiket), QLatin1String(kolon));
    // The groups use rows 0 to 3. Giving the empty row 4 all the stretch keeps them packed at the
    // top when the window grows.
    p1->setRowStretch(4, 1);

    // Page 2 "Ek Birim ve Nitelikler".
    QGridLayout* p2 = sayfa("Ek Birim ve Nitelikler");
    f = form(grup("Ek Birim Tanımları", p2, 0, 0, 2));
    // Starts at 2 because the first unit is the BIRIM column on page 1. The panel is stored under
    // the tick box's column, BIRIM2KULLANILIYOR, and not under BIRIM2.
    for (int n = 2; n <= 4; ++n) {
        const QString b = QStringLiteral("BIRIM") + QString::number(n);
        f->addRow(new QLabel(QStringLiteral("%1.Temel Birim").arg(n)));
        satir(f, s("Kullanılıyor"), b + QStringLiteral("KULLANILIYOR"));
        paneller_.insert(b + QStringLiteral("KULLANILIYOR"), panel(f, ic));
        satir(ic, s("Birim"), b);
        satir(ic, s("Birim Çarpanı"), b + QStringLiteral("CARPAN"));
        satir(ic, s("Birim Böleni"), b + QStringLiteral("BOLEN"));
        connect(qobject_cast<QCheckBox*>(alan(b + QStringLiteral("KULLANILIYOR"))), &QCheckBox::toggled, this, yeniler);
        connect(qobject_cast<QLineEdit*>(alan(b)), &QLineEdit::textChanged, this, [this] { birimListeleriniYenile(); });
    }
    // BIRIM was created on page 1, so it can be fetched here. It gets the same refresh as the
    // names of units 2 to 4.
    connect(qobject_cast<QLineEdit*>(alan(QStringLiteral("BIRIM"))), &QLineEdit::textChanged, this,
            [this] { birimListeleriniYenile(); });

    f = form(grup("Temel Nitelikler", p2, 0, 1));
    // The code is the item's data and differs from its index: "Mg." is at index 0 with code -3,
    // "Gr." at index 2 with code 0.
    const QList<std::pair<const char*, int>> agirlik{{"Mg.", -3}, {"Cg.", -2}, {"Gr.", 0}, {"Kg.", 3}, {"Ton", 6}};
    // Length, area, volume and liquid volume share the codes -3, -2, 0 and 3 by position, so the
    // four names must be passed from the smallest unit to the largest.
    auto olcu = [](const char* a, const char* b, const char* c, const char* d) {
        return QList<std::pair<const char*, int>>{{a, -3}, {b, -2}, {c, 0}, {d, 3}};
    };
    // One name ties a row together: BIRIMGRAMAJ is the value column and the key of both tick box
    // and panel, BIRIMGRAMAJBIRIM is the unit column and BIRIMGRAMAJ_SECIM the tick box's object
    // name.
    for (auto [etiket, kolon, birimler] :
         {std::tuple{"Gramaj", "BIRIMGRAMAJ", agirlik}, std::tuple{"Brüt Gramaj", "BIRIMBRUTGRAMAJ", agirlik},
          std::tuple{"Uzunluk", "BIRIMUZUNLUK", olcu("mm.", "cm.", "m.", "km.")},
          std::tuple{"Alan", "BIRIMALAN", olcu("mm2.", "cm2.", "m2.", "km2.")},
          std::tuple{"Hacim", "BIRIMHACIM", olcu("mm3.", "cm3.", "m3.", "km3.")},
          std::tuple{"Sıvı Hacim", "BIRIMSIVIHACIM", olcu("ml.", "cl.", "l.", "kl.")}}) {
        const QString k = QLatin1String(kolon);
        auto* secim = new QCheckBox(s(etiket));
        secim->setObjectName(k + QStringLiteral("_SECIM"));
        // The tick box is no mapped column, so it is kept in its own map instead of alanlar_ and
        // needs its own change handler below.
        nitelikler_.insert(k, secim);
        auto* deger = new QWidget;
        auto* h = new QHBoxLayout(deger);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(kolonKontrolu(k));
        QWidget* birim = kolonKontrolu(k + QStringLiteral("BIRIM"));
        kodlar(qobject_cast<QComboBox*>(birim), birimler);
        h->addWidget(birim);
        f->addRow(secim, deger);
        paneller_.insert(k, deger);
        // toggled also fires for setChecked from code. The visibility must follow in either case,
        // but only a user's click may mark the card as changed.
        connect(secim, &QCheckBox::toggled, this, [this] {
            gorunurlukleriUygula();
            if (!dolduruluyor_)
                degisti();
        });
    }

    f = form(grup("Ek Nitelik", p2, 1, 1));
    // Follows the pattern of the attributes above, but has its own member and a panel with three
    // columns: multiplier, divisor and unit.
    ekNitelik_ = new QCheckBox(s("Ek Nitelik"));
    ekNitelik_->setObjectName(QStringLiteral("BIRIMEKNITELIK_SECIM"));
    f->addRow(ekNitelik_);
    paneller_.insert(QStringLiteral("BIRIMEKNITELIK"), panel(f, ic));
    satir(ic, s("Çarpan"), QStringLiteral("BIRIMEKNITELIK"));
    satir(ic, s("Bölen"), QStringLiteral("BIRIMEKNITELIKBOLEN"));
    satir(ic, s("Birim"), QStringLiteral("BIRIMEKNITELIKBIRIM"));
    connect(ekNitelik_, &QCheckBox::toggled, this, [this] {
        gorunurlukleriUygula();
        if (!dolduruluyor_)
            degisti();
    });

    f = form(grup("Ambalaj Birim Kullanımı", p2, 2, 0));
    satir(f, s("Ambalajlı Satış"), QStringLiteral("AMBALAJLIBIRIM"));
    paneller_.insert(QStringLiteral("AMBALAJLIBIRIM"), panel(f, ic));
    satir(ic, s("Amb. Brm 1"), QStringLiteral("AMBALAJBIRIM1"));
    satir(ic, s("Amb. Brm 2"), QStringLiteral("AMBALAJBIRIM2"));
    satir(ic, s("Eşik Değer Kullan"), QStringLiteral("AMBALAJBIRIMESIKVAR"));
    // The threshold panel sits inside the packaging panel, so hiding the outer one hides it too,
    // whatever its own tick box says.
    QFormLayout* esik = nullptr;
    paneller_.insert(QStringLiteral("AMBALAJBIRIMESIKVAR"), panel(ic, esik));
    satir(esik, s("Eşik 1"), QStringLiteral("AMBALAJBIRIMESIK1"));
    satir(esik, s("Eşik 2"), QStringLiteral("AMBALAJBIRIMESIK2"));
    // Only the visibility is connected here, as these two are mapped columns whose changes are
    // already reported.
    for (const char* k : {"AMBALAJLIBIRIM", "AMBALAJBIRIMESIKVAR"})
        connect(qobject_cast<QCheckBox*>(alan(QLatin1String(k))), &QCheckBox::toggled, this, [this] { gorunurlukleriUygula(); });
    // A new packaging unit name has to reach the lists that offer units, so it triggers the same
    // refresh as the base units.
    for (const char* k : {"AMBALAJBIRIM1", "AMBALAJBIRIM2"})
        connect(qobject_cast<QLineEdit*>(alan(QLatin1String(k))), &QLineEdit::textChanged, this, [this] { birimListeleriniYenile(); });

    f = form(grup("Ürün Kısa İsmi", p2, 3, 0));
    satir(f, s("Ürün Kısa İsmi"), QStringLiteral("STOKKISAISIM"));
    auto* not1 = new QLabel(s("* Ürün Kısa İsmi ayarlanması durumunda, ürünün yazılı matbu evrak çıktılarında görünecek "
                             "şeklidir. En fazla 50 karakter olacak şekilde düzenlenebilir."));
    not1->setWordWrap(true);
    f->addRow(not1);

    f = form(grup("Detaylı Barkodlar", p2, 2, 1, 2));
    for (int n = 1; n <= 2; ++n) {
        const QString d = QStringLiteral("DETAYBARKOD") + QString::number(n);
        satir(f, QStringLiteral("Detay Barkod %1").arg(n), d);
        paneller_.insert(d, panel(f, ic));
        // The template code and name are not mapped columns and are held in arrays counted from 0:
        // DETAYBARKOD1 uses entry 0 and DETAYBARKOD2 entry 1.
        sablonKodu_[n - 1] = new QLineEdit;
        sablonKodu_[n - 1]->setObjectName(d + QStringLiteral("_SABLON"));
        sablonIsim_[n - 1] = new QLineEdit;
        sablonIsim_[n - 1]->setReadOnly(true);
        sablonIsim_[n - 1]->setFocusPolicy(Qt::NoFocus);
        ic->addRow(s("Barkod Şablonu"), sablonKodu_[n - 1]);
        ic->addRow(QString(), sablonIsim_[n - 1]);
        ipucuBagla(sablonKodu_[n - 1], s("F2/Şablon Seç|Enter/Bul|"));
        satir(ic, s("Barkod Birimi"), d + QStringLiteral("BIRIMID"));
        ogeler(qobject_cast<QComboBox*>(alan(d + QStringLiteral("BIRIMID"))), QStringList(4, QString()));
        connect(qobject_cast<QLineEdit*>(alan(d)), &QLineEdit::textChanged, this, [this] { gorunurlukleriUygula(); });
    }
    p2->setRowStretch(4, 1);

    // Page 3 "Diğer Tanımlar".
    QGridLayout* p3 = sayfa("Diğer Tanımlar");
    f = form(grup("Çalışma Ayarları", p3, 0, 0, 3));
    // Each entry gives two form rows: the control for the column, then its explanation as an
    // indented label of its own.
    for (auto [etiket, kolon, aciklama] :
         {std::tuple{"Seri No Takibi", "EKTANIMSERINO", "Ürünün her hareketi için kullanıcıya seri ve sıra no sorulur"},
          std::tuple{"Son Kullanma Tarihi Takibi", "EKTANIMSONKULLANMA", "Ürünün her hareketi için kullanıcıya son kullanma tarihi sorulur"},
          std::tuple{"Ek Açıklama Bilgisi", "EKTANIMEKACIKLAMA", "Ürünün her hareketi için kullanıcıya ek açıklama sorulur"},
          std::tuple{"Renk Takibi", "EKTANIMRENK", "Ürünün her hareketi için kullanıcıya renk sorulur"},
          std::tuple{"Beden Takibi", "EKTANIMBEDEN", "Ürünün her hareketi için kullanıcıya beden sorulur"},
          std::tuple{"Desen Takibi", "EKTANIMDESEN", "Ürünün her hareketi için kullanıcıya desen sorulur"},
          std::tuple{"Parti No Takibi", "EKTANIMPARTINO", "Ürünün her hareketi için kullanıcıya parti no sorulur"}}) {
        satir(f, s(etiket), QLatin1String(kolon));
        auto* a = new QLabel(s(aciklama));
        a->setIndent(20);
        f->addRow(a);
    }
    f = form(grup("PLU Kodu", p3, 0, 1));
    satir(f, s("PLU Kodu"), QStringLiteral("PLUKOD"));
    f->addRow(new QLabel(s("* PLU Kodu terazi ve yazarkasalar için entegrasyonda kullanılır")));
    f = form(grup("Entegrasyon Kodu", p3, 1, 1));
    satir(f, s("Entegrasyon Kodu"), QStringLiteral("ENTEGRASYONKOD"));

    f = form(grup("Diğer Ticari Değerler", p3, 2, 1));
    satir(f, s("Özel Matrah Uygulaması"), QStringLiteral("OZELMATRAHVAR"));
    ogeler(qobject_cast<QComboBox*>(alan(QStringLiteral("OZELMATRAHVAR"))), {s("Hayır"), s("Evet")});
    paneller_.insert(QStringLiteral("OZELMATRAHVAR"), panel(f, ic));
    satir(ic, s("Fiyat Değeri"), QStringLiteral("FIYATOZELMATRAH"));
    // The base price row is shown or hidden by this choice; the connection is made after the list
    // is filled, so filling does not trigger it.
    connect(qobject_cast<QComboBox*>(alan(QStringLiteral("OZELMATRAHVAR"))), &QComboBox::currentIndexChanged, this,
            [this] { gorunurlukleriUygula(); });
    // Retail VAT use and its rate are not built from the column map, so name, range, decimals and
    // change signals are all set by hand here.
    perakendeKdv_ = new QComboBox;
    perakendeKdv_->setObjectName(QStringLiteral("perakendekdv"));
    perakendeKdv_->addItems({s("Hayır"), s("Evet")});
    auto* perakendeOrani = new core::SayiKutusu;
    // PERKDVYUZDE keeps whole numbers, as KDVYUZDE: a fraction is refused, never rounded.
    perakendeOrani->setDecimals(0);
    perakendeOrani->setKesir(core::SayiKutusu::Kesir::Reddedilir);
    perakendeKdvOrani_ = perakendeOrani;
    perakendeKdvOrani_->setObjectName(QStringLiteral("perakendekdvorani"));
    perakendeKdvOrani_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    perakendeKdvOrani_->setRange(0, 100);
    perakendeKdvOrani_->setMaximumWidth(120);
    f->addRow(s("Perakende KDV Kullanımı"), perakendeKdv_);
    f->addRow(s("Perakende KDV"), perakendeKdvOrani_);
    // The two connections differ on purpose: activated comes only from the user, while
    // valueChanged also comes from code and so needs the dolduruluyor_ test.
    connect(perakendeKdv_, &QComboBox::activated, this, [this] { degisti(); });
    connect(perakendeKdvOrani_, &QDoubleSpinBox::valueChanged, this, [this] {
        if (!dolduruluyor_)
            degisti();
    });
    satir(f, s("Tevkifat%"), QStringLiteral("TEVKIFATYUZDE"));
    satir(f, s("ÖTV%"), QStringLiteral("OTVYUZDE"));
    satir(f, s("KDV Kriter 2 %"), QStringLiteral("KDVYUZDE2"));
    satir(f, s("KDV Kriter 3 %"), QStringLiteral("KDVYUZDE3"));

    f = form(grup("Stok Miktarları Kontrolü", p3, 3, 1));
    satir(f, s("Kritik Stok Miktarı"), QStringLiteral("KRITIKSTOK"));
    satir(f, s("Maximum Stok"), QStringLiteral("MAXSTOK"));
    p3->setRowStretch(4, 1);

    // The two Enter/Esc runs.
    auto run = [this](const QStringList& kolonlar) {
        // Looks the controls up in the order given, and that order is the order of the run, not
        // the layout on screen. It works only after all three pages are built.
        QList<QWidget*> l;
        for (const QString& k : kolonlar)
            l << alan(k);
        return l;
    };
    runlar_ << run({QStringLiteral("STOKKOD"), QStringLiteral("STOKISIM"), QStringLiteral("BIRIM"), QStringLiteral("ACIKLAMA"),
                    QStringLiteral("OZELKOD1"), QStringLiteral("OZELKOD2"), QStringLiteral("OZELKOD3"),
                    QStringLiteral("OZELKOD4"), QStringLiteral("OZELKOD5")});
    // This run crosses pages: it starts with KRITIKSTOK and MAXSTOK on page 3 and goes on with
    // fields of page 1.
    runlar_ << run({QStringLiteral("KRITIKSTOK"), QStringLiteral("MAXSTOK"), QStringLiteral("STOKSIRA"),
                    QStringLiteral("ISKONTO1"), QStringLiteral("ISKONTO2"), QStringLiteral("ISKONTO3"),
                    QStringLiteral("KDVYUZDE"), QStringLiteral("FIYATALIS"), QStringLiteral("FIYAT1"), QStringLiteral("FIYAT2"),
                    QStringLiteral("FIYAT3"), QStringLiteral("FIYAT4"), QStringLiteral("FIYAT5"),
                    QStringLiteral("FIYATPERAKENDE"), QStringLiteral("TEVKIFATYUZDE"), QStringLiteral("MUHASEBEALIS"),
                    QStringLiteral("MUHASEBESATIS"), QStringLiteral("MUHASEBEALISIADE"), QStringLiteral("MUHASEBESATISIADE"),
                    QStringLiteral("MUHASEBEINDIRILENKDV"), QStringLiteral("MUHASEBESATISKDV"), QStringLiteral("MUHASEBEKOD1"),
                    QStringLiteral("MUHASEBEKOD2"), QStringLiteral("BARKOD1"), QStringLiteral("BARKOD2")});
    ipucuBagla(alan(QStringLiteral("BIRIM")), s("F2/Temel Nitelikler ve Diğer Temel Birimler|"));
    ipucuBagla(alan(QStringLiteral("STOKKOD")), s("F9/Takip Eden Kart Kodunu Getir|"));
}

void Tstoktanimfrm::dugmeleriKur()
{
    // The base's save and delete buttons run this card's sequences (centre check first).
    disconnect(kaydetDugmesi(), &QPushButton::clicked, this, nullptr);
    // The disconnect has to come first. It drops every link from the clicked signal to this form,
    // so made afterwards it would remove this one too, and left out the base's own handler would
    // run as well.
    connect(kaydetDugmesi(), &QPushButton::clicked, this, [this] { kaydetTikla(); });
    disconnect(silDugmesi(), &QPushButton::clicked, this, nullptr);
    connect(silDugmesi(), &QPushButton::clicked, this, [this] { silTikla(); });
    // The next insertion index in the bottom bar, advanced by dugme(). "Kart Seç" goes to 2, one
    // place is skipped, then "Başka Bir Karttan Yükle", "Ayrıntılar", "<" and ">" take 4, 5, 6 and
    // 7. Adding a button shifts the ones after it.
    int yer = 2;
    auto dugme = [this, &yer](const QString& metin) {
        auto* b = new QPushButton(metin, this);
        // Without focus the buttons stay out of the Tab order, and a click leaves the cursor in
        // the field being edited.
        b->setFocusPolicy(Qt::NoFocus);
        dugmeler()->insertWidget(yer++, b);
        return b;
    };
    connect(dugme(s("Kart Seç [F3]")), &QPushButton::clicked, this, [this] { secTusu(); });
    yer++; // after "Sil"
    bascaKart_ = dugme(s("Başka Bir Karttan Yükle"));
    connect(bascaKart_, &QPushButton::clicked, this, [this] { bascaKarttanYukle(); });
    ayrintiDugme_ = dugme(s("Ayrıntılar"));
    // The menu pointer is read at the click, so ayrintilariKur() may run after this method, but it
    // must have run before the button is used.
    connect(ayrintiDugme_, &QPushButton::clicked, this, [this] { ayrintilar_->popup(QCursor::pos()); });
    QPushButton* geri = dugme(QStringLiteral("<"));
    geri->setObjectName(QStringLiteral("oncekikart"));
    connect(geri, &QPushButton::clicked, this, [this] { adim(false); });
    QPushButton* ileri = dugme(QStringLiteral(">"));
    ileri->setObjectName(QStringLiteral("sonrakikart"));
    connect(ileri, &QPushButton::clicked, this, [this] { adim(true); });
}

// Fills the menu that the "Ayrıntılar" button pops up. The form owns the menu and the menu owns
// its actions, so nothing here has to be deleted by hand.
void Tstoktanimfrm::ayrintilariKur()
{
    ayrintilar_ = new QMenu(this);
    // The card's id is read when the entry is chosen, not when the menu is built, so the entry
    // follows whichever card is loaded at that moment. The price and movement entries below do the
    // same.
    connect(ayrintilar_->addAction(s("Ek Barkod Tanımları")), &QAction::triggered, this,
            [this] { ekbarkodfrm().ekBarkodlariAc(kart().id()); });
    ayrintilar_->addAction(s("Diğer Birim Tanımları"));
    ayrintilar_->addAction(s("Yazarkasa Tanımları"));
    connect(ayrintilar_->addAction(s("Carilere Özel Fiyatlandırma")), &QAction::triggered, this,
            [this] { core::ClientContext::current()->openers.cariozelfiyatlandirma.stokIcinAc(kart().id()); });
    connect(ayrintilar_->addAction(s("Bağlı Ürün")), &QAction::triggered, this, [this] { bagliUrun(); });
    ayrintilar_->addAction(s("Stok Ek Ayarları"));
    connect(ayrintilar_->addAction(s("Stok Hareket Detayı")), &QAction::triggered, this,
            [this] { core::stokdetay_ac(kart().id()); });
    ayrintilar_->addAction(s("Carilere Göre Hareket Dağılımları"))->setVisible(false);
    ayrintilar_->addAction(s("Depo Bakiye Dağılımları"))->setVisible(false);
}

} // namespace stock
