// The production slip window: the header and warehouse fields, the two sections with their
// entry rows, grids and totals, and the modes, over the slip's document. Line entry is in
// imalatgirisfrm_kalemler.cpp, the slip's actions and keys in _eylemler.cpp.
#include "stock/imalatgirisfrm.h"

#include "sayi_kutusu.h"
#include "imalatgirisfrm_ortak.h"

#include "stock/fis_basligi.h"
#include "stock/production_slip_document.h"
#include "stock/warehouse_slip.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "field_binding.h"
#include "formlar.h"
#include "u_sec_depo.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "grid/column_def.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "grid/number_format.h"
#include "ui/date_field.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace stock {

using namespace imalatfisi;

namespace {

// A free function because its result goes to the base class constructor, before this window's own
// members exist. The constructor calls it a second time for the window title.
core::EvrakAyarlari imalatAyarlari()
{
    core::EvrakAyarlari a;
    a.baslik = QStringLiteral("İmalata Giriş / İmalattan Çıkış");
    a.kilitKolonu.clear();
    a.kapatmaSorusu = imalatfisi::kapatmaSorusu();
    a.kaydedildiMetni = QStringLiteral("Fiş Kaydedildi");
    a.kaydetMetni = QStringLiteral("Fişi Kaydet [F5]");
    a.yeniMetni = QStringLiteral("Yeni Fiş [F8]");
    a.kapatMetni = QStringLiteral("Kapat");
    a.kalemGridi = false;   // two sections, each with its grid and totals
    a.toplamSatiri = false;
    return a;
}

// Amounts (two decimals) and, with `binlik`, quantities and prices show thousands separators, as
// the invoice lines do.
grid::ColumnDef sutun(const char* alan, const char* baslik, int genislik, int ondalik = -1, bool binlik = false)
{
    grid::ColumnDef d = grid::column(alan, baslik, genislik, ondalik);
    d.thousands = binlik || ondalik == 2;
    return d;
}

QDoubleSpinBox* sayiAlani(QWidget* sahip, const QString& ad, int ondalik, double ust)
{
    auto* s = new core::SayiKutusu(sahip);
    s->setObjectName(ad);
    s->setDecimals(ondalik);
    // The range is symmetric, so negative numbers can be entered; the box holds its value within
    // plus or minus ust.
    s->setRange(-ust, ust);
    s->setButtonSymbols(QAbstractSpinBox::NoButtons);
    s->setLocale(QLocale(QLocale::Turkish));
    s->setGroupSeparatorShown(true);
    s->setFixedWidth(100);
    return s;
}

// bolumuYenile appends its values by position in this same order, so a field added or moved here
// has to be added or moved there too.
const QStringList kSatirAlanlari{QStringLiteral("ID"), QStringLiteral("STOKID"), QStringLiteral("STOKKOD"),
                                 QStringLiteral("STOKISIM"), QStringLiteral("BIRIM"), QStringLiteral("MIKTAR"),
                                 QStringLiteral("FIYAT"), QStringLiteral("TUTAR"), QStringLiteral("MIKTARAMBALAJ"),
                                 QStringLiteral("BIRIMAMBALAJ")};

} // namespace

// The document is created for the base class before store_ is constructed, so at that point the
// reference can be bound but the object not yet used. The body builds the header, both sections
// and the difference panel, then the actions, and ends by clearing everything into the Bos mode.
Timalatgirisfrm::Timalatgirisfrm(db::Connection& connection, QWidget* parent)
    : DocumentWindow(imalatAyarlari(), std::make_unique<ProductionSlipDocument>(connection, store_, fis_), parent),
      connection_(connection), store_(connection)
{
    setObjectName(QStringLiteral("imalatgirisfrm"));

    auto* ust = new QGridLayout;
    tarih_ = new ui::DateField(QDate::currentDate(), this);
    tarih_->setObjectName(QStringLiteral("tarih"));
    tarih_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    tarih_->setCalendarPopup(true);
    evrakNo_ = new QLineEdit(this);
    evrakNo_->setObjectName(QStringLiteral("evrakno"));
    aciklama_ = new QLineEdit(this);
    aciklama_->setObjectName(QStringLiteral("aciklama"));
    kaynakKod_ = new QLineEdit(this);
    kaynakKod_->setObjectName(QStringLiteral("kaynakdepo"));
    kaynakIsim_ = new QLineEdit(this);
    islemKod_ = new QLineEdit(this);
    islemKod_->setObjectName(QStringLiteral("islemdepo"));
    islemIsim_ = new QLineEdit(this);
    for (QLineEdit* e : {kaynakIsim_, islemIsim_})
        e->setReadOnly(true);
    fisBasligiSinirla(evrakNo_, aciklama_);
    for (QLineEdit* e : {kaynakKod_, islemKod_, evrakNo_})
        e->setFixedWidth(120);
    ust->addWidget(new QLabel(QStringLiteral("İşlem Tarihi"), this), 0, 0);
    ust->addWidget(tarih_, 0, 1);
    ust->addWidget(new QLabel(QStringLiteral("Evrak No"), this), 0, 2);
    ust->addWidget(evrakNo_, 0, 3);
    ust->addWidget(new QLabel(QStringLiteral("Açıklama"), this), 1, 0);
    ust->addWidget(aciklama_, 1, 1, 1, 4);
    ust->addWidget(new QLabel(QStringLiteral("İmalat Kaynak Deposu"), this), 2, 0);
    ust->addWidget(kaynakKod_, 2, 1);
    ust->addWidget(kaynakIsim_, 2, 2, 1, 3);
    ust->addWidget(new QLabel(QStringLiteral("İmalat İşlem Deposu"), this), 3, 0);
    ust->addWidget(islemKod_, 3, 1);
    ust->addWidget(islemIsim_, 3, 2, 1, 3);
    ust->setColumnStretch(4, 1);
    govde()->addLayout(ust);
    // The two sections differ in their amounts: two decimals up to 99999999 on the first side,
    // three decimals up to 9999999 on the second.
    bolumKur(ImalatGiris, QStringLiteral("İmalata Giriş"), 2, 99999999);
    bolumKur(ImalatCikis, QStringLiteral("İmalattan Çıkış"), 3, 9999999);

    // The differences and the barcode label share one panel, so modAyarla can show or hide them
    // with a single call.
    farkPaneli_ = new QWidget(this);
    auto* fark = new QHBoxLayout(farkPaneli_);
    fark->setContentsMargins(0, 0, 0, 0);
    fire_ = new QLabel(QStringLiteral("0"), farkPaneli_);
    fire_->setObjectName(QStringLiteral("fire"));
    tutarFarki_ = new QLabel(QStringLiteral("0"), farkPaneli_);
    tutarFarki_->setObjectName(QStringLiteral("tutarfarki"));
    fark->addWidget(new QLabel(QStringLiteral("Basit imalat Firesi"), farkPaneli_));
    fark->addWidget(fire_);
    fark->addSpacing(30);
    fark->addWidget(new QLabel(QStringLiteral("İmalat Tutar Farkı"), farkPaneli_));
    fark->addWidget(tutarFarki_);
    fark->addStretch(1);
    barkodEtiketi_ = new QLabel(QStringLiteral("Barkod"), farkPaneli_);
    barkodEtiketi_->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    barkodEtiketi_->hide();
    fark->addWidget(barkodEtiketi_);
    govde()->addWidget(farkPaneli_);
    // With both sections hidden (no warehouse chosen yet) the free height gathers below, so the
    // fields stay at the top; the sections take it once shown.
    govde()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    barkodZamanlayici_ = new QTimer(this);
    barkodZamanlayici_->setInterval(500);
    // Each tick flips the label, so it is shown for half a second and hidden for half a second.
    // With barkodModu_ off the condition is false and a tick hides it.
    connect(barkodZamanlayici_, &QTimer::timeout, this, [this] { barkodEtiketi_->setVisible(barkodModu_ && !barkodEtiketi_->isVisible()); });

    // Makes an action, connects it and hands it to eylemDugmesi. The pointers kept below are those
    // modAyarla shows, hides or relabels; the first action stays available in each mode, so its
    // pointer is dropped.
    const auto ekle = [this](const QString& metin, auto is) {
        auto* a = new QAction(metin, this);
        connect(a, &QAction::triggered, this, is);
        eylemDugmesi(a);
        return a;
    };
    ekle(QStringLiteral("Eski Fiş [F3]"), [this] { eskiFis(); });
    yazdirEylemi_ = ekle(QStringLiteral("Yazdır [Ctrl-P]"), [this] { yazdir(); });
    silEylemi_ = ekle(QStringLiteral("Fişi Sil"), [this] { fisSil(); });
    maliyetEylemi_ = ekle(QStringLiteral("Fişi Maaliyetlendir"), [this] { fisMaliyetlendir(); });
    barkodEylemi_ = ekle(QStringLiteral("[F9] Barkod Modu"), [this] { barkodModuDegistir(); });

    // These fields send their keys through this window's event filter, as the entry fields of both
    // sections do. The read-only warehouse names are left out.
    for (QWidget* w : std::initializer_list<QWidget*>{tarih_, evrakNo_, aciklama_, kaynakKod_, islemKod_})
        w->installEventFilter(this);
    ipucuBagla(kaynakKod_, QStringLiteral("Enter/Kodu Bul|F2/Kart Seç|"));
    ipucuBagla(islemKod_, QStringLiteral("Enter/Kodu Bul|F2/Kart Seç|"));
    // editingFinished comes on Enter and when the focus leaves, so a code typed without a lookup
    // is replaced in both cases once the slip has a warehouse.
    connect(kaynakKod_, &QLineEdit::editingFinished, this, [this] { depoKoduGeriKoy(true); });
    connect(islemKod_, &QLineEdit::editingFinished, this, [this] { depoKoduGeriKoy(false); });
    setWindowTitle(imalatAyarlari().baslik);
    resize(820, 760);
    // Comes after all widgets exist, since it writes to them. modAyarla follows because it clears
    // the changed mark, which filling the fields may have set.
    tumunuTemizle();
    modAyarla(Bos);
}

// The models are children of the window and outlive its members, as Qt deletes children in the
// base destructor. Detaching them here keeps them from pointing at tables that are already gone.
Timalatgirisfrm::~Timalatgirisfrm()
{
    for (Bolum& b : bolumler_)
        b.model->setDataset(nullptr);
}

// Builds one section: entry row, grid, totals and the links between its numbers. taraf is the
// index into bolumler_ and also the suffix of the object names, which keeps the two sections'
// widgets apart. The lambdas below hold a reference to this element of bolumler_, so it must stay
// at its address while the window lives.
void Timalatgirisfrm::bolumKur(int taraf, const QString& baslik, int tutarOndalik, double tutarUst)
{
    Bolum& b = bolumler_[taraf];
    auto* kutu = new QGroupBox(baslik, this);
    b.kutu = kutu;
    auto* d = new QGridLayout(kutu);
    const QString ek = QString::number(taraf);
    b.stokKod = new QLineEdit(kutu);
    b.stokKod->setObjectName(QStringLiteral("stokkod") + ek);
    b.stokKod->setFixedWidth(110);
    b.stokIsim = new QLineEdit(kutu);
    b.stokIsim->setReadOnly(true);
    b.birim = new QComboBox(kutu);
    b.birim->setObjectName(QStringLiteral("birim") + ek);
    b.birim->setFixedWidth(80);
    b.miktar = sayiAlani(kutu, QStringLiteral("miktar") + ek, 3, 99999999);
    b.fiyat = sayiAlani(kutu, QStringLiteral("fiyat") + ek, 3, 999999);
    b.tutar = sayiAlani(kutu, QStringLiteral("tutar") + ek, tutarOndalik, tutarUst);
    const QStringList etiketler{QStringLiteral("Stok Kodu"), QStringLiteral("Stok Cinsi"), QStringLiteral("Birim"),
                                QStringLiteral("Miktar"), QStringLiteral("Fiyat"), QStringLiteral("Tutar")};
    // Runs parallel to etiketler: position i gives both the label and the grid column, so the two
    // lists must keep the same order and length.
    const QList<QWidget*> alanlar{b.stokKod, b.stokIsim, b.birim, b.miktar, b.fiyat, b.tutar};
    for (int i = 0; i < alanlar.size(); ++i) {
        d->addWidget(new QLabel(etiketler.at(i), kutu), 0, i);
        d->addWidget(alanlar.at(i), 1, i);
        alanlar.at(i)->installEventFilter(this);
    }
    d->setColumnStretch(1, 1);
    b.tablo = db::Dataset(kSatirAlanlari);
    b.model = new grid::GridModel(this);
    // The model keeps a pointer to this table, so later refreshes clear and refill the same object
    // instead of replacing it.
    b.model->setDataset(&b.tablo);
    b.model->setColumns({sutun("STOKKOD", "Stok Kodu", 100), sutun("STOKISIM", "Stok İsim", 220), sutun("BIRIM", "Birim", 60),
                         sutun("MIKTAR", "Miktar", 80, 3, true), sutun("FIYAT", "Fiyat", 80, 3, true),
                         sutun("TUTAR", "Tutar", 90, tutarOndalik), sutun("MIKTARAMBALAJ", "Amb.Mik.", 60),
                         sutun("BIRIMAMBALAJ", "2.Brm.", 60)});
    b.grid = new grid::GridView(kutu);
    b.grid->setObjectName(QStringLiteral("grid") + ek);
    b.grid->setGridModel(b.model);
    b.grid->applyColumns();
    b.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    b.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    b.grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, hence the mapping through the viewport and not
    // through the grid itself. The menu is a local object, which works because exec returns only
    // after it has closed.
    connect(b.grid, &QWidget::customContextMenuRequested, this, [this, taraf](const QPoint& p) {
        QMenu menu;
        connect(menu.addAction(QStringLiteral("Kalemi Düzeltme Alanlarına Taşı")), &QAction::triggered, this,
                [this, taraf] { kalemiTasi(taraf); });
        connect(menu.addAction(QStringLiteral("Kalemi Sil")), &QAction::triggered, this, [this, taraf] { kalemiSil(taraf); });
        menu.exec(bolumler_[taraf].grid->viewport()->mapToGlobal(p));
    });
    d->addWidget(b.grid, 2, 0, 1, 6);
    auto* toplam = new QHBoxLayout;
    toplam->addStretch(1);
    b.miktarToplami = new QLabel(QStringLiteral("0"), kutu);
    b.tutarToplami = new QLabel(QStringLiteral("0,00"), kutu);
    toplam->addWidget(new QLabel(QStringLiteral("Miktar Toplamı"), kutu));
    toplam->addWidget(b.miktarToplami);
    toplam->addSpacing(20);
    toplam->addWidget(new QLabel(QStringLiteral("Tutar Toplamı"), kutu));
    toplam->addWidget(b.tutarToplami);
    d->addLayout(toplam, 3, 0, 1, 6);
    // Both sections get the same stretch, so they share the free height equally.
    govde()->addWidget(kutu, 1);

    // The cross calculation of quantity, price and amount.
    connect(b.miktar, &QDoubleSpinBox::valueChanged, this, [&b] {
        // A price carried in tasinanFiyat takes precedence over the box, which rounds to three
        // decimals. With 1.23456 carried and quantity 1000 the amount is 1234.56; the box, showing
        // 1.235, would give 1235.
        sessizAyarla(b.tutar, b.miktar->value() * b.tasinanFiyat.value_or(b.fiyat->value()));
    });
    connect(b.fiyat, &QDoubleSpinBox::valueChanged, this, [&b] {
        // A changed price replaces the carried one. The amount is left alone while it has the
        // focus, or a price worked out from a typed amount could overwrite that amount.
        b.tasinanFiyat.reset();
        if (!b.tutar->hasFocus())
            sessizAyarla(b.tutar, b.miktar->value() * b.fiyat->value());
    });
    connect(b.tutar, &QDoubleSpinBox::valueChanged, this, [&b] {
        // The price follows the amount only while the user is in the amount field, and a zero
        // quantity is skipped because it would divide by zero. Quantity 3 and amount 100 give a
        // price shown as 33,333, and the amount stays 100.
        if (b.tutar->hasFocus() && b.miktar->value() != 0) {
            b.tasinanFiyat.reset();
            sessizAyarla(b.fiyat, b.tutar->value() / b.miktar->value());
        }
    });
    ipucuBagla(b.stokKod, taraf == ImalatGiris ? QStringLiteral("Enter/Kodu Bul|F2/Kart Seç|F6/Reçete Uygula|")
                                               : QStringLiteral("Enter/Kodu Bul|F2/Kart Seç|F6/Reçete Uygula"),
               1);
    ipucuBagla(b.tutar, QStringLiteral("Enter/Kaydet"));
    connect(b.stokKod, &QLineEdit::editingFinished, this, [this, taraf] { stokKoduGeriKoy(taraf); });
}

// Searches all child buttons, nested ones too, for the exact text shown and returns the first
// match, or null. Changing a button's wording therefore changes what a lookup has to ask for.
QPushButton* Timalatgirisfrm::dugme(const QString& metin) const
{
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == metin)
            return b;
    return nullptr;
}

// Sets what is visible for the mode and leaves the slip's data alone. It also clears the changed
// mark, so calling it in the middle of an edit makes the slip count as unchanged.
void Timalatgirisfrm::modAyarla(int mod)
{
    mod_ = mod;
    const bool acik = mod != Bos;
    for (Bolum& b : bolumler_)
        b.kutu->setVisible(acik);
    for (QAction* a : {eylem(core::EvrakEylemi::Kaydet), yazdirEylemi_, maliyetEylemi_, barkodEylemi_})
        a->setVisible(acik);
    farkPaneli_->setVisible(acik);
    // Deleting is offered just for the Kayitli mode, not for a slip in the Yeni mode.
    silEylemi_->setVisible(mod == Kayitli);
    // Barcode mode ends here only on the way to Bos; a change between Yeni and Kayitli leaves it
    // running. The totals are reset as text, without consulting fis_.
    if (!acik) {
        barkodModu_ = false;
        barkodZamanlayici_->stop();
        barkodEtiketi_->hide();
        barkodEylemi_->setText(QStringLiteral("[F9] Barkod Modu"));
        for (Bolum& b : bolumler_) {
            b.miktarToplami->setText(QStringLiteral("0"));
            b.tutarToplami->setText(QStringLiteral("0,00"));
        }
        fire_->setText(QStringLiteral("0"));
        tutarFarki_->setText(QStringLiteral("0"));
    }
    // Stays last, so that a caller who fills the fields first and sets the mode afterwards ends
    // with an unchanged slip.
    setDegisiklikVar(false);
}

// Empties the slip first, because the grids and totals refreshed further down are read from fis_;
// in another order they would show the old lines again. The mode is not touched, so callers set it
// themselves.
void Timalatgirisfrm::tumunuTemizle()
{
    fis_.temizle();
    tarih_->setDate(QDate::currentDate());
    evrakNo_->clear();
    aciklama_->clear();
    for (QLineEdit* e : {kaynakKod_, kaynakIsim_, islemKod_, islemIsim_})
        e->clear();
    kayitliTarih_ = QDate();
    for (int t = 0; t < 2; ++t) {
        girisTemizle(t);
        bolumuYenile(t);
    }
    toplamlariYaz();
}

// Starts in Bos, not Yeni: the sections stay hidden until islemDepoSecildi gets a warehouse and
// switches the mode.
void Timalatgirisfrm::yeniFisAc()
{
    tumunuTemizle();
    modAyarla(Bos);
    goster();
    tarih_->setFocus();
}

// Clears the values kept behind the entry row together with its visible fields. If one of them
// stayed, the next line could take over the unit, packaging or carried price of the previous
// stock.
void Timalatgirisfrm::girisTemizle(int taraf)
{
    Bolum& b = bolumler_[taraf];
    b.stokId = 0;
    b.stokKodu.clear();
    b.stokAdi.clear();
    b.birimler = StokBirimleri();
    b.birimIndeksleri.clear();
    b.ambalajSayisi = 0;
    b.ambalajBirimi.clear();
    b.tasinanFiyat.reset();
    b.tasinanBekliyor = false;
    b.stokKod->clear();
    b.stokIsim->clear();
    b.birim->clear();
    for (QDoubleSpinBox* s : {b.miktar, b.fiyat, b.tutar})
        sessizAyarla(s, 0);
}

// Rebuilds one grid from the slip's lines. The model is detached while the table is emptied and
// filled, so it cannot read half-built rows, and the columns are applied again once it is
// attached.
void Timalatgirisfrm::bolumuYenile(int taraf, int seciliIndeks)
{
    Bolum& b = bolumler_[taraf];
    b.model->setDataset(nullptr);
    b.tablo.clear();
    // Values follow the order of kSatirAlanlari. A packaging quantity of 0 or less becomes an
    // empty value, so the cell is blank instead of showing 0.
    for (const ImalatKalemi& k : fis_.kalemler[taraf])
        b.tablo.append({k.id, k.stokId, k.stokKod, k.stokIsim, k.birim, k.miktar, k.fiyat, k.tutar,
                        k.miktarAmbalaj > 0 ? QVariant(k.miktarAmbalaj) : QVariant(), k.birimAmbalaj});
    b.model->setDataset(&b.tablo);
    b.grid->applyColumns();
    // An index outside the table selects nothing: with two rows left, 0 and 1 are accepted, while
    // 2 and -1 are ignored.
    if (seciliIndeks >= 0 && seciliIndeks < b.tablo.recordCount())
        b.grid->setCurrentSourceRow(seciliIndeks);
}

// Takes every figure from fis_ and none from the grids, so it is right as soon as the slip's lines
// are, even before a grid is refreshed.
void Timalatgirisfrm::toplamlariYaz()
{
    // Quantities as plain numbers of up to three decimals, with the decimal comma (a C-locale
    // text showed "1512.5", and six digits at most: 1234567 as "1.23457e+06").
    const auto miktarMetni = [](double m) { return grid::formatNumber(yuvarla(m, -3), 3, false, 0); };
    for (int t = 0; t < 2; ++t) {
        bolumler_[t].miktarToplami->setText(miktarMetni(fis_.miktarToplami(t)));
        bolumler_[t].tutarToplami->setText(core::FieldBindings::tutarMetni(fis_.tutarToplami(t)));
    }
    fire_->setText(miktarMetni(fis_.fire()));
    // The difference is rounded to two decimals before formatting, which removes the tail that
    // subtracting binary fractions can leave.
    tutarFarki_->setText(core::FieldBindings::tutarMetni(yuvarla(fis_.tutarFarki(), -2)));
}

// Writes the code, the name and the slip's warehouse id together, so fields and slip agree. An id
// without a row in depotanim stores 0, which the other methods read as no warehouse.
void Timalatgirisfrm::depoGoster(bool kaynak, qint64 depoId)
{
    const db::Dataset d = connection_.query(QStringLiteral("SELECT * FROM depotanim WHERE ID=?"), {depoId});
    (kaynak ? kaynakKod_ : islemKod_)->setText(d.text(QStringLiteral("DEPOKOD")));
    (kaynak ? kaynakIsim_ : islemIsim_)->setText(d.text(QStringLiteral("DEPOISIM")));
    (kaynak ? fis_.kaynakDepo : fis_.islemDepo) = d.eof() ? 0 : depoId;
}

// With liste false the typed code is looked up under the opposite flag. A result of 0 or less
// counts as nothing chosen and brings back the warehouse the slip already has.
void Timalatgirisfrm::kaynakDepoBul(bool liste)
{
    const qint64 id = sec_depo(kaynakKod_->text(), !liste, 0);
    if (id > 0)
        kaynakDepoSecildi(id);
    else
        depoKoduGeriKoy(true);
}

// Works as kaynakDepoBul does, but chooses through sec_imalatdeposu, and a hit can also open the
// sections.
void Timalatgirisfrm::islemDepoBul(bool liste)
{
    const qint64 id = sec_imalatdeposu(islemKod_->text(), !liste, 0);
    if (id > 0)
        islemDepoSecildi(id);
    else
        depoKoduGeriKoy(false);
}

// A code that was not looked up or not found gives way to the warehouse the slip keeps, so the
// field never shows one warehouse while the slip saves to another.
void Timalatgirisfrm::depoKoduGeriKoy(bool kaynak)
{
    const qint64 kayitli = kaynak ? fis_.kaynakDepo : fis_.islemDepo;
    // Without a stored warehouse there is nothing to put back, so the typed text stays in the
    // field.
    if (kayitli <= 0)
        return;
    // depoGoster sets the slip's id to 0 when the row is missing, which is why the id is saved
    // beforehand and assigned again afterwards.
    depoGoster(kaynak, kayitli);
    (kaynak ? fis_.kaynakDepo : fis_.islemDepo) = kayitli; // kept even when the card has gone since
}

void Timalatgirisfrm::kaynakDepoSecildi(qint64 depoId)
{
    // Stores the id before the focus moves. Leaving the code field can trigger depoKoduGeriKoy,
    // which would otherwise bring back the previous warehouse.
    depoGoster(true, depoId);
    islemKod_->setFocus();
}

// Choosing this warehouse is what opens a new slip for line entry.
void Timalatgirisfrm::islemDepoSecildi(qint64 depoId)
{
    depoGoster(false, depoId);
    // Only an empty window becomes Yeni; on a slip already open the mode and its changed mark stay
    // as they are. The switch comes before the focus call because it shows the section that
    // receives the focus.
    if (mod_ == Bos)
        modAyarla(Yeni);
    bolumler_[ImalatGiris].stokKod->setFocus();
}

} // namespace stock
