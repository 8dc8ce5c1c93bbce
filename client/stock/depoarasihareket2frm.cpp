// The warehouse slip window: its layout, the two states (closed until the warehouses are
// chosen, then open for lines) and the warehouse panels, over the slip's document. Line entry
// is in depoarasihareket2frm_kalemler.cpp, the slip's actions and keys in _eylemler.cpp.
#include "stock/depoarasihareket2frm.h"

#include "depoarasihareket2frm_ortak.h"

#include "stock/fis_basligi.h"
#include "stock/fiyatli_kalem.h"
#include "stock/sayi_metni.h"
#include "stock/warehouse_slip_document.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "formlar.h"
#include "u_genel_kalem.h"
#include "u_genel_metin.h"
#include "u_log.h"
#include "u_sec_depo.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "grid/column_def.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/date_field.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace stock {

using namespace depofisi;

namespace {

// A free function because the base class needs the settings before any member of the window
// exists.
core::EvrakAyarlari depoFisAyarlari()
{
    core::EvrakAyarlari a;
    a.baslik = s("Depolar Arası Hareket");
    a.logTuru = 0; // the slip's document writes its own log row (kind 201)
    a.kaydetMetni = QStringLiteral("Fişi Kaydet [F5]");
    a.yeniMetni = s("Yeni Fiş Aç [F8]");
    a.toplamSatiri = false; // the slip shows its unit sums and, priced, its amount total
    a.kilitMetni = kilitliFisMetni();
    a.kilitlendiMetni = s("Evrak Kilitlendi. Kayıt İşlemiyle Onaylanacak");
    a.kilidiAcildiMetni = s("Evrak Kilidi Açıldı. Kayıt İşlemiyle Onaylanacak");
    a.kapatmaSorusu = kapatmaMetni();
    a.kaydedildiMetni = s("Depo hareket fişi kaydedildi");
    return a;
}

// 0 is the transfer, 1 the entry and 2 the exit; any other number falls back to the transfer's
// text.
QString turMetni(int tur)
{
    static const QStringList m{s("Depolar Arası Hareket Fişi"), s("Depo Giriş Fişi"), s("Depo Çıkış Fişi")};
    return m.value(tur, m.first());
}

} // namespace

// The short form opens the window without prices.
Tdepoarasihareket2frm::Tdepoarasihareket2frm(db::Connection& baglanti, QWidget* parent)
    : Tdepoarasihareket2frm(baglanti, false, parent)
{
}

// One class serves both windows; fiyatli decides the slip's kinds, the extra columns and the price
// fields. The base class is built before store_ and fis_, so the document is given references to
// members not yet constructed and must not use them in its own constructor.
Tdepoarasihareket2frm::Tdepoarasihareket2frm(db::Connection& baglanti, bool fiyatli, QWidget* parent)
    : DocumentWindow(depoFisAyarlari(), std::make_unique<WarehouseSlipDocument>(baglanti, store_, fis_), parent),
      fiyatli_(fiyatli), store_(baglanti), fis_(fiyatli ? FiyatliDepolarArasi : DepolarArasi)
{
    setObjectName(fiyatli ? QStringLiteral("depoarasihareketfiyatli2frm") : QStringLiteral("depoarasihareket2frm"));
    // The grid's rows: the slip's lines as kalemleriGoster lays them out.
    yazici().setKalemAlanlari({{QStringLiteral("STOKKOD"), core::AlanTuru::Metin},
                               {QStringLiteral("STOKISIM"), core::AlanTuru::Metin},
                               {QStringLiteral("BIRIM2"), core::AlanTuru::Metin},
                               {QStringLiteral("MIKTAR2"), core::AlanTuru::Ondalik},
                               {QStringLiteral("BIRIMAMBALAJ"), core::AlanTuru::Metin},
                               {QStringLiteral("MIKTARAMBALAJ"), core::AlanTuru::Ondalik},
                               {QStringLiteral("MIKTAR"), core::AlanTuru::Ondalik},
                               {QStringLiteral("FIYAT2"), core::AlanTuru::Ondalik},
                               {QStringLiteral("TUTAR"), core::AlanTuru::Ondalik}});
    kalemModeli()->setDataset(&kalemler());
    // The three builders run before the grid's columns and the timers, whose slots use the labels
    // made here.
    kurHeader();
    kurKalemler();
    kurButonlar();
    QList<grid::ColumnDef> sutunlar{grid::column("STOKKOD", "Stok Kod", 110), grid::column("STOKISIM", "Stok Adı", 240),
                                    grid::column("BIRIM2", "Birim", 70),
                                    grid::column("MIKTAR2", "Miktar", kMiktarSutunEni, 3)};
    // last() is still MIKTAR2 at this point; a column added above this line would take the setting
    // instead.
    sutunlar.last().thousands = true; // "1.234,500", as the entry row and the amounts show it
    if (fiyatli_) {
        sutunlar << grid::column("FIYAT2", "Fiyat", kFiyatSutunEni) << grid::column("TUTAR", "Tutar", kTutarSutunEni, 2);
        // TUTAR has just been added as the last column, so the one before it is FIYAT2.
        grid::showAsPrice(sutunlar[sutunlar.size() - 2]); // "1.234,50", a price to its four places
        sutunlar.last().thousands = true;
    }
    sutunlar << grid::column("BIRIMAMBALAJ", "2.Birim", 70) << grid::column("MIKTARAMBALAJ", "2.Br.Mikt.", 80, 3);
    setKalemSutunlari(sutunlar);
    kalemGrid()->installEventFilter(this);
    // With this policy the grid shows its own actions as the context menu, so the two added below
    // need no menu code.
    kalemGrid()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* tasi = new QAction(s("Kalemi Düzeltme Alanlarına Taşı"), kalemGrid());
    auto* sil = new QAction(s("Kalemi Sil"), kalemGrid());
    // Without a current row the index gives -1, so kalemiDuzeltmeyeTasi and kalemiSil must accept
    // a row number that names no line.
    connect(tasi, &QAction::triggered, this, [this] { kalemiDuzeltmeyeTasi(kalemGrid()->currentIndex().row()); });
    connect(sil, &QAction::triggered, this, [this] { kalemiSil(kalemGrid()->currentIndex().row()); });
    kalemGrid()->addActions({tasi, sil});
    connect(kalemGrid(), &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { kalemiDuzeltmeyeTasi(i.row()); });

    kilitZamanlayici = new QTimer(this);
    // kilitGoster runs twice a second; its blinking depends on this timer.
    kilitZamanlayici->setInterval(500);
    connect(kilitZamanlayici, &QTimer::timeout, this, &Tdepoarasihareket2frm::kilitGoster);
    kilitZamanlayici->start();
    barkodZamanlayici = new QTimer(this);
    barkodZamanlayici->setInterval(500);
    connect(barkodZamanlayici, &QTimer::timeout, this, [this] {
        // Flips the label on each tick in barcode mode, and keeps it hidden outside it.
        barkodEtiket->setVisible(barkodModu_ && !barkodEtiket->isVisible());
    });
    barkodZamanlayici->start();
    resize(fiyatli_ ? 940 : 820, 600); // room for the price and amount columns
}

Tdepoarasihareket2frm::~Tdepoarasihareket2frm() = default;

// Lays out the date, document number, description and warehouses. The first three are bound to
// slip fields by name; the warehouse fields are not, because they show a code while the slip
// stores an id, and depoAta keeps the two together.
void Tdepoarasihareket2frm::kurHeader()
{
    auto* ust = new QGridLayout;
    tarihEdit = new ui::DateField(QDate::currentDate(), this);
    tarihEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    tarihEdit->setCalendarPopup(true);
    evrakNoEdit = new QLineEdit(this);
    aciklamaEdit = new QLineEdit(this);
    fisBasligiSinirla(evrakNoEdit, aciklamaEdit);
    ust->addWidget(new QLabel(s("İşlem Tarihi"), this), 0, 0);
    ust->addWidget(tarihEdit, 0, 1);
    ust->addWidget(new QLabel(QStringLiteral("Evrak No"), this), 0, 2);
    ust->addWidget(evrakNoEdit, 0, 3);
    ust->addWidget(new QLabel(s("Açıklama"), this), 1, 0);
    ust->addWidget(aciklamaEdit, 1, 1, 1, 3);
    alanBagla(tarihEdit, QStringLiteral("TARIH"), core::AlanTuru::Tarih);
    alanBagla(evrakNoEdit, QStringLiteral("EVRAKNO"), core::AlanTuru::Metin);
    alanBagla(aciklamaEdit, QStringLiteral("ACIKLAMA"), core::AlanTuru::Metin);

    depo1Etiket = new QLabel(QStringLiteral("Kaynak Depo"), this);
    depo1Edit = new QLineEdit(this);
    depo1Isim = new QLabel(this);
    ust->addWidget(depo1Etiket, 2, 0);
    ust->addWidget(depo1Edit, 2, 1);
    ust->addWidget(depo1Isim, 2, 2, 1, 2);
    // Label, code and name share one panel, so depoPanelleriniKur can hide the second warehouse as
    // a whole for an entry or exit slip.
    depo2Panel = new QWidget(this);
    auto* d2 = new QHBoxLayout(depo2Panel);
    d2->setContentsMargins(0, 0, 0, 0);
    depo2Edit = new QLineEdit(depo2Panel);
    depo2Isim = new QLabel(depo2Panel);
    d2->addWidget(new QLabel(QStringLiteral("Hedef Depo"), depo2Panel));
    d2->addWidget(depo2Edit);
    d2->addWidget(depo2Isim, 1);
    ust->addWidget(depo2Panel, 3, 0, 1, 4);
    kilitResmi = new QLabel(QStringLiteral("KİLİTLİ"), this);
    kilitResmi->setStyleSheet(QStringLiteral("color: white; background: #b00000; padding: 2px 8px; font-weight: bold;"));
    kilitResmi->hide();
    ust->addWidget(kilitResmi, 0, 4);
    zincireEkle(depo1Edit);
    for (QLineEdit* e : {depo1Edit, depo2Edit}) {
        e->installEventFilter(this);
        ipucuBagla(e, QStringLiteral("Enter/Kodu Bul|F2/Kart Seç"));
        // editingFinished comes with Enter and also when the field loses focus, so a half-typed
        // code does not stay behind when the user moves on.
        connect(e, &QLineEdit::editingFinished, this, [this, e] { depoKoduGeriKoy(e == depo1Edit ? 1 : 2); });
    }
    govde()->addLayout(ust);
}

// Builds the entry row, the unit sums and, in the priced window, the price and amount fields with
// their total. All of it sits in kalemPaneli, which is hidden until the warehouses are chosen.
void Tdepoarasihareket2frm::kurKalemler()
{
    kalemPaneli = new QWidget(this);
    auto* k = new QGridLayout(kalemPaneli);
    k->setContentsMargins(0, 0, 0, 0);
    stokKodEdit = new QLineEdit(kalemPaneli);
    stokIsimEtiket = new QLabel(kalemPaneli);
    birimCombo = new QComboBox(kalemPaneli);
    miktarEdit = new QLineEdit(kalemPaneli);
    barkodEtiket = new QLabel(QStringLiteral("Barkod"), kalemPaneli);
    barkodEtiket->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    barkodEtiket->hide();
    barkodIpucu = new QLabel(QStringLiteral("[F9] Barkod Modu"), kalemPaneli);
    k->addWidget(new QLabel(QStringLiteral("Stok Kodu"), kalemPaneli), 0, 0);
    k->addWidget(new QLabel(QStringLiteral("Birim"), kalemPaneli), 0, 2);
    k->addWidget(new QLabel(QStringLiteral("Miktar"), kalemPaneli), 0, 3);
    k->addWidget(stokKodEdit, 1, 0);
    k->addWidget(stokIsimEtiket, 1, 1);
    k->addWidget(birimCombo, 1, 2);
    k->addWidget(miktarEdit, 1, 3);
    // The quantity columns keep three decimals: the line takes the quantity as they store it.
    core::sayiAlani(miktarEdit, 3);
    // The barcode label comes after the last entry field: column 4 without prices, column 6 with
    // them.
    int sutun = 4;
    if (fiyatli_) {
        fiyatEdit = new QLineEdit(kalemPaneli);
        tutarEdit = new QLineEdit(kalemPaneli);
        k->addWidget(new QLabel(QStringLiteral("Fiyat"), kalemPaneli), 0, 4);
        k->addWidget(new QLabel(QStringLiteral("Tutar"), kalemPaneli), 0, 5);
        k->addWidget(fiyatEdit, 1, 4);
        k->addWidget(tutarEdit, 1, 5);
        core::sayiAlani(fiyatEdit, 4);
        core::sayiAlani(tutarEdit, 2);
        sutun = 6;
        // The handler is told which field changed. textChanged also fires when the program sets
        // the text, so the handlers that fill each other's fields have to guard against answering
        // themselves.
        for (QLineEdit* e : {miktarEdit, fiyatEdit})
            connect(e, &QLineEdit::textChanged, this, [this, e] { miktarFiyatDegisti(e); });
        connect(tutarEdit, &QLineEdit::textChanged, this, [this] { tutarDegisti(); });
    }
    k->addWidget(barkodEtiket, 1, sutun);
    k->addWidget(barkodIpucu, 0, sutun);
    k->setColumnStretch(1, 1);
    sonKalemEtiket = new QLabel(kalemPaneli);
    birim2Toplam = new QListWidget(kalemPaneli);
    ambalajToplam = new QListWidget(kalemPaneli);
    // A low list flowing from left to right shows the sums side by side, as a strip.
    for (QListWidget* l : {birim2Toplam, ambalajToplam}) {
        l->setMaximumHeight(60);
        l->setFlow(QListView::LeftToRight);
    }
    k->addWidget(sonKalemEtiket, 2, 0, 1, 3);
    k->addWidget(birim2Toplam, 3, 0, 1, 2);
    k->addWidget(ambalajToplam, 3, 2, 1, 3);
    if (fiyatli_) {
        tutarToplam = new QLabel(QStringLiteral("0,00"), kalemPaneli);
        tutarToplam->setStyleSheet(QStringLiteral("font-weight: bold;"));
        tutarToplam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        k->addWidget(new QLabel(QStringLiteral("Tutar"), kalemPaneli), 2, 5);
        k->addWidget(tutarToplam, 2, 6);
    }
    // The price and amount fields are created only in the priced window, hence the null test. The
    // casts give the list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(stokKodEdit), static_cast<QWidget*>(birimCombo), static_cast<QWidget*>(miktarEdit),
                       static_cast<QWidget*>(fiyatEdit), static_cast<QWidget*>(tutarEdit)})
        if (w)
            w->installEventFilter(this);
    ipucuBagla(stokKodEdit, fiyatli_ ? QStringLiteral("Enter/Kodu Bul|F2/Kart Seç")
                                     : QStringLiteral("Enter/Kodu Bul|F2/Kart Seç|F7/Yeni Kart Seç|"));
    // textEdited fires for the user's typing only, so a code set by the program leaves the label
    // alone.
    connect(stokKodEdit, &QLineEdit::textEdited, this, [this] { barkodEtiket->hide(); });
    govde()->addWidget(kalemPaneli);
}

// The buttons that need an open slip are placed in butonPaneli and hidden with it. The button that
// loads an old slip goes into the window's own row, so it stays in reach while the slip is closed.
void Tdepoarasihareket2frm::kurButonlar()
{
    butonPaneli = new QWidget(this);
    auto* satir = new QHBoxLayout(butonPaneli);
    satir->setContentsMargins(0, 0, 0, 0);
    // The action's type is left open with auto, so each button can pass its own lambda.
    const auto ekle = [this, satir](const QString& metin, auto eylem) {
        QPushButton* b = dugmeEkle(metin, satir);
        connect(b, &QPushButton::clicked, this, eylem);
        return b;
    };
    ekle(s("İrs. Yazdır [Ctrl-P]"), [this] { yazdir(); });
    ekle(s("Boş A4'e Yazdır"), [this] { bosA4Yazdir(); });
    ekle(s("İşl."), [this] { gecmisGoster(); });
    ekle(s("Fişi Sil"), [this] { fisSil(); });
    ekle(QStringLiteral("<"), [this] { adim(false); });
    ekle(QStringLiteral(">"), [this] { adim(true); });
    kullaniciButon = ekle(QStringLiteral("Kayıt Bilgisi"), [this] {
        // A slip not yet saved has no number and so no record to show.
        if (acik_ && fis_.fisNo > 0)
            core::log_goster(fis_.kKullanici, fis_.kTarihSaat, kDepoFisiLogTuru, fis_.fisNo);
    });
    satir->addStretch(1);
    altSatirEkle(butonPaneli);
    eskiFisButon = dugmeEkle(QStringLiteral("Eski Fiş Yükle [F3]"), dugmeler());
    connect(eskiFisButon, &QPushButton::clicked, this, [this] { eskiFisYukle(); });
}

// A stored slip shows the warehouse name and the kind, a new open one adds "Yeni" before the kind,
// and a closed one has no warehouse to name yet. With a warehouse called Merkez, a stored entry
// slip reads "Merkez [Depo Giriş Fişi]".
QString Tdepoarasihareket2frm::baslikMetni() const
{
    const QString metin = turMetni(duzTur());
    if (fis_.fisNo > 0)
        return depo1Isim->text() + QStringLiteral(" [") + metin + u']';
    if (acik_)
        return depo1Isim->text() + QStringLiteral(" [Yeni ") + metin + u']';
    return QStringLiteral("Yeni ") + metin;
}

void Tdepoarasihareket2frm::baslikYenile() { setWindowTitle(baslikMetni()); }

// ---------------------------------------------------------------------------------------------
// States

void Tdepoarasihareket2frm::yeniFisAc(int turu, const QDate& tarih)
{
    // Callers number the priced kinds 3 to 5 while the slip's own numbers are one higher: 3
    // becomes 4 and 5 becomes 6. Any other number opens a priced transfer.
    if (fiyatli_)
        fis_ = WarehouseSlip(turu >= 3 && turu <= 5 ? turu + 1 : FiyatliDepolarArasi);
    else
        fis_ = WarehouseSlip(turu >= 0 && turu <= 2 ? turu : DepolarArasi);
    // The kind is settled first, since the rights code is taken from it.
    setEvrakKodu(fis_.tur().tip, fis_.tur().yetkiKodu);
    yeniEvrak();
    // kapaliDurum puts today into the date field, so the wanted date is set after the reset. An
    // invalid date means today.
    tarihEdit->setDate(tarih.isValid() ? tarih : QDate::currentDate());
    // Cleared after the date is set, so that opening the window does not count as a change by the
    // user.
    setDegisiklikVar(false);
    goster();
    aciklamaEdit->setFocus();
}

// Opens a stored slip, with the line satirId selected if it is found. On false the window has
// scheduled its own deletion, either because the slip belongs elsewhere or because it could not be
// loaded, and the caller must not go on using it.
bool Tdepoarasihareket2frm::fisAc(qint64 fisNo, qint64 satirId)
{
    // Asked before the load, so a slip of a foreign kind never reaches this window's fields.
    if (baskaPencereninFisi(fisNo, satirId)) {
        deleteLater();
        return false;
    }
    // The stored slip's kind gives the rights code.
    if (!fisYukle(fisNo, satirId)) {
        deleteLater();
        return false;
    }
    setEvrakKodu(fis_.tur().tip, fis_.tur().yetkiKodu);
    goster();
    stokKodEdit->setFocus();
    return true;
}

// A stored slip of a kind the other slip window handles goes there, with the caller's refresh
// (a record link names any slip number): edited here a priced slip's lines would lose their
// prices. A production slip is refused: saved here its rows would become transfer rows.
bool Tdepoarasihareket2frm::baskaPencereninFisi(qint64 fisNo, qint64 satirId)
{
    // Only the kind is read here; a negative one means there is no such slip.
    const int turu = store_.islemTipi(fisNo);
    // The priced window keeps the kinds from FiyatliDepolarArasi upwards, the other one those up
    // to DepoCikis.
    if (turu < 0 || (fiyatli_ ? turu >= FiyatliDepolarArasi : turu <= DepoCikis))
        return false; // a missing slip gets the load's own message
    if (turu == UretimFisi) {
        scm_mesaj_kritikdur(s("Üretim fişi bu pencerede açılamaz"));
        return true;
    }
    core::DepoFisPenceresi& pencere = fiyatli_ ? openers().depoarasihareket2 : openers().depoarasihareketfiyatli2;
    // The refresh moves on to the window that really shows the slip, otherwise it would run when
    // this one closes. A moved-from object is not certain to be empty, so it is reset explicitly.
    core::Yenile yenile = std::move(kapaninca_);
    kapaninca_ = {};
    pencere.fisAc(fisNo, satirId, std::move(yenile));
    return true;
}

// Loads the slip and selects a line: the one whose hareketId is satirId, otherwise the last. With
// three lines and no match that is row 2; a slip without lines gives -1.
bool Tdepoarasihareket2frm::fisYukle(qint64 fisNo, qint64 satirId)
{
    if (!evrakYukle(fisNo))
        return false;
    int secili = int(fis_.kalemler.size()) - 1;
    for (int i = 0; i < fis_.kalemler.size(); ++i)
        if (satirId > 0 && fis_.kalemler[i].hareketId == satirId)
            secili = i;
    kalemleriGoster(secili);
    return true;
}

// Chooses the window's state from the document: a new one starts closed, a stored one opens at
// once with its warehouses filled in.
void Tdepoarasihareket2frm::evrakYuklendi()
{
    if (yazici().yeni()) {
        kapaliDurum();
        return;
    }
    // Kept apart from the date field, which the user can change after loading.
    kayitliTarih_ = fis_.tarih;
    // The warehouses come before acikDurum because the title it builds uses the first one's name.
    depoAta(1, fis_.birinciDepo);
    depoAta(2, fis_.ikinciDepo);
    acikDurum();
}

// Returns the window to the state in which only the heading can be filled in: the slip becomes an
// empty one of the same kind, the line area is hidden, and saving, new slip and lock are disabled.
void Tdepoarasihareket2frm::kapaliDurum()
{
    // Read before fis_ is replaced, so the kind survives the reset.
    const int turu = tur();
    fis_ = WarehouseSlip(turu);
    acik_ = false;
    barkodModu_ = false;
    tarihEdit->setDate(QDate::currentDate());
    depo1Edit->clear();
    depo1Isim->clear();
    depo2Edit->clear();
    depo2Isim->clear();
    // Follows the replacement of fis_, whose kind decides which panels show.
    depoPanelleriniKur();
    girisTemizle();
    kalemleriGoster();
    kalemPaneli->hide();
    kalemGrid()->hide();
    butonPaneli->hide();
    kullaniciButon->hide();
    barkodIpucu->hide();
    sonKalemEtiket->hide();
    for (core::EvrakEylemi e : {core::EvrakEylemi::Kaydet, core::EvrakEylemi::YeniEvrak, core::EvrakEylemi::Kilit})
        eylem(e)->setEnabled(false);
    kilitGoster();
    baslikYenile();
}

// Opens the line area, for a stored slip and for a new one whose warehouses have been accepted.
// Barcode mode starts switched off each time.
void Tdepoarasihareket2frm::acikDurum()
{
    acik_ = true;
    barkodModu_ = false;
    depoPanelleriniKur(); // a stored slip opened in a new window brings its own kind
    kalemPaneli->show();
    kalemGrid()->show();
    butonPaneli->show();
    // Only a stored slip has record information to show.
    kullaniciButon->setVisible(fis_.fisNo > 0);
    barkodIpucu->show();
    sonKalemEtiket->hide();
    for (core::EvrakEylemi e : {core::EvrakEylemi::Kaydet, core::EvrakEylemi::YeniEvrak, core::EvrakEylemi::Kilit})
        eylem(e)->setEnabled(true);
    // Filling the fields may have marked the slip as changed; from here on only the user's changes
    // count.
    setDegisiklikVar(false);
    kilitGoster();
    baslikYenile();
}

// A line typed into the entry row but not added counts as unsaved, so it raises the question too.
// A refusal leaves everything as it is.
void Tdepoarasihareket2frm::yeniFis()
{
    if ((degisiklikVar() || girisSatiriDolu()) && !scm_onay(s("Kaydedilmemiş bilgileriniz kaybolacak. Devam edilsin mi?")))
        return;
    yeniEvrak();
    aciklamaEdit->setFocus();
}

// While the slip is closed there is nothing to start over from, so the key does nothing.
void Tdepoarasihareket2frm::yeniTusu()
{
    if (acik_)
        yeniFis();
}

// The lock also asks the day limit: the stored date, or the date field of a new slip.
void Tdepoarasihareket2frm::kilitTusu()
{
    if (core::yetki_surelikontrol(sureliTarihler().first()))
        kilitDegistir();
    // Redrawn at once, whether or not the lock changed, instead of waiting for the next tick.
    kilitGoster();
}

// A locked slip shows the sign steadily. If only kilitGorunumu holds, each call flips it, which
// makes it blink at the timer's pace. In all other cases it is off.
void Tdepoarasihareket2frm::kilitGoster()
{
    if (kilitli()) {
        kilitYanik_ = true;
    } else if (kilitGorunumu()) {
        kilitYanik_ = !kilitYanik_;
    } else {
        kilitYanik_ = false;
    }
    kilitResmi->setVisible(kilitYanik_);
}

// ---------------------------------------------------------------------------------------------
// Warehouses

// The warehouse panels of the slip's kind: both for a transfer, else the one of the entry or exit.
void Tdepoarasihareket2frm::depoPanelleriniKur()
{
    // cift() is true for the kinds that have two warehouses.
    const bool cift = fis_.tur().cift();
    depo2Panel->setVisible(cift);
    depo1Etiket->setText(cift ? QStringLiteral("Kaynak Depo") : duzTur() == 1 ? s("Giriş Deposu") : s("Çıkış Deposu"));
}

QString Tdepoarasihareket2frm::depoIsmi(qint64 id) const
{
    return store_.baglanti().scalar(QStringLiteral("SELECT DEPOISIM FROM depotanim WHERE ID=?"), {id}).toString();
}

// Puts a warehouse into the slip and its code and name into the window in one step, so the two do
// not drift apart. An id of 0 or less clears the choice.
void Tdepoarasihareket2frm::depoAta(int hangi, qint64 depoId)
{
    QLineEdit* kod = hangi == 1 ? depo1Edit : depo2Edit;
    QLabel* isim = hangi == 1 ? depo1Isim : depo2Isim;
    (hangi == 1 ? fis_.birinciDepo : fis_.ikinciDepo) = depoId;
    if (depoId <= 0) {
        kod->clear();
        isim->clear();
        return;
    }
    const db::Dataset d =
        store_.baglanti().query(QStringLiteral("SELECT DEPOKOD,DEPOISIM FROM depotanim WHERE ID=?"), {depoId});
    // An id without a record leaves both texts blank.
    kod->setText(d.isEmpty() ? QString() : d.text(QStringLiteral("DEPOKOD")));
    isim->setText(d.isEmpty() ? QString() : d.text(QStringLiteral("DEPOISIM")));
}

// Takes the warehouse from the typed code or, with liste, from the selection list. If nothing is
// chosen the former code returns and the result is false. True means only that a warehouse was
// set; kalemGirisiBaslat may still have refused to open the lines.
bool Tdepoarasihareket2frm::depoSec(int hangi, bool liste)
{
    QLineEdit* kod = hangi == 1 ? depo1Edit : depo2Edit;
    const qint64 onceki = hangi == 1 ? fis_.birinciDepo : fis_.ikinciDepo;
    const qint64 id = sec_depo(kod->text(), !liste, onceki);
    if (id <= 0) {
        depoKoduGeriKoy(hangi);
        return false;
    }
    depoAta(hangi, id);
    // A transfer goes on to its target warehouse. Otherwise an open slip returns to the stock
    // code, and a closed one tries to open its lines, as this was the last choice it needed.
    if (hangi == 1 && fis_.tur().cift())
        depo2Edit->setFocus();
    else if (acik_)
        stokKodEdit->setFocus();
    else
        kalemGirisiBaslat();
    // The title names the first warehouse only while the slip is open.
    if (acik_)
        baslikYenile();
    return true;
}

// A code that was not looked up or not found gives way to the warehouse the slip keeps, so the
// field never shows one warehouse while the slip saves to another.
void Tdepoarasihareket2frm::depoKoduGeriKoy(int hangi)
{
    // depoAta sets the text from the program, which does not raise editingFinished, so this cannot
    // call itself again.
    const qint64 kayitli = hangi == 1 ? fis_.birinciDepo : fis_.ikinciDepo;
    if (kayitli > 0)
        depoAta(hangi, kayitli);
}

// Checks the first warehouse, then for a transfer the second, then that they differ; the first
// failure is reported and its field gets the focus. The caller supplies the message for a missing
// first warehouse and the field to go to when both are the same. An entry or exit slip needs only
// the first.
bool Tdepoarasihareket2frm::depolarSecili(const QString& birinciYok, QWidget* ayniyken)
{
    const bool cift = fis_.tur().cift();
    if (fis_.birinciDepo <= 0) {
        scm_mesaj2_kritikdur(birinciYok, 2, this);
        depo1Edit->setFocus();
        return false;
    }
    if (cift && fis_.ikinciDepo <= 0) {
        scm_mesaj2_kritikdur(s("Hedef depo seçili değil"), 2, this);
        depo2Edit->setFocus();
        return false;
    }
    if (cift && fis_.birinciDepo == fis_.ikinciDepo) {
        scm_mesaj_kritikdur(s("Kaynak depo ve hedef depo aynı olamaz"));
        ayniyken->setFocus();
        return false;
    }
    return true;
}

// Takes a new slip from closed to open once its warehouses pass. Kind, warehouses and heading
// stay.
bool Tdepoarasihareket2frm::kalemGirisiBaslat()
{
    if (!depolarSecili(s("Depo seçili değil"), depo2Edit))
        return false;
    // Lines, history and number are emptied so that the slip counts as new; with fisNo at 0 the
    // title says "Yeni" and the record button stays hidden.
    fis_.kalemler.clear();
    fis_.gecmis.clear();
    fis_.fisNo = 0;
    girisTemizle();
    kalemleriGoster();
    acikDurum();
    stokKodEdit->setFocus();
    return true;
}


void Tdepoarasihareket2frm::closeEvent(QCloseEvent* event)
{
    // A line typed but not added is unsaved too: without the question it went with the window.
    if (!degisiklikVar() && girisSatiriDolu() && !scm_onay(kapatmaMetni())) {
        event->ignore();
        return;
    }
    // The base class has the last word on closing; the caller's refresh runs only if it accepted.
    DocumentWindow::closeEvent(event);
    if (!event->isAccepted() || !kapaninca_)
        return;
    // Taken out before it is called, so a second close event finds nothing left and the refresh
    // runs once.
    core::Yenile yenile = std::move(kapaninca_);
    kapaninca_ = {};
    // An exception must not escape from a Qt event handler, so it ends here.
    try {
        yenile();
    } catch (...) {
        // a failing refresh of the caller is ignored
    }
}

} // namespace stock
