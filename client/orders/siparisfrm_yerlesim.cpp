// The order window's widget building: the account row with its options, the order header, the
// account panel with its balances, the two entry areas, the grid's columns and actions, the
// totals and the buttons. The handlers the widgets call live in the other siparisfrm files.
#include "orders/siparisfrm.h"

#include "siparisfrm_ortak.h"

#include "bind_scm.h"
#include "form_openers.h"
#include "sayi_kutusu.h"

#include "grid/column_def.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "grid/number_width.h"
#include "ui/date_field.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace orders {

using namespace siparis;

namespace {

// A width of 0 leaves the field's size to the layout. The object name is the member's own name, by
// which the field can be found from outside the class.
QLineEdit* metinAlani(QWidget* sahip, const char* ad, int genislik = 0, bool salt = false)
{
    auto* e = new QLineEdit(sahip);
    e->setObjectName(QLatin1String(ad));
    if (genislik > 0)
        e->setFixedWidth(genislik);
    e->setReadOnly(salt);
    return e;
}

// The field starts at today's date, so a new window shows a valid date before any order is loaded.
QDateEdit* tarihAlani(QWidget* sahip, const char* ad)
{
    auto* d = new ui::DateField(QDate::currentDate(), sahip);
    d->setObjectName(QLatin1String(ad));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    d->setFixedWidth(100);
    return d;
}

} // namespace

// Builds the top row in the order the widgets appear. The buttons take no focus, so a click on
// them leaves the cursor in the field being typed in, and Tab passes them by.
void Tsiparisfrm::kurUst()
{
    auto* satir = new QHBoxLayout;
    satir->addWidget(new QLabel(s("Cari Kart Kodu"), this));
    a1 = metinAlani(this, "a1", 130);
    satir->addWidget(a1);
    c1a3 = metinAlani(this, "c1a3", 0, true);
    c1a3->setFocusPolicy(Qt::NoFocus);
    // The name field alone has a stretch, so it takes the width the fixed widgets leave.
    satir->addWidget(c1a3, 1);
    oncekiButon = new QPushButton(QStringLiteral("<"), this);
    sonrakiButon = new QPushButton(QStringLiteral(">"), this);
    for (QPushButton* b : {oncekiButon, sonrakiButon}) {
        b->setFixedWidth(28);
        b->setFocusPolicy(Qt::NoFocus);
        satir->addWidget(b);
    }
    connect(oncekiButon, &QPushButton::clicked, this, [this] { adim(false); });
    connect(sonrakiButon, &QPushButton::clicked, this, [this] { adim(true); });
    ekSeceneklerButon = new QPushButton(s("Ek Seçenekler"), this);
    ekSeceneklerButon->setFocusPolicy(Qt::NoFocus);
    seceneklerMenusu = new QMenu(this);
    // The key in brackets is plain caption text: the action has no shortcut of its own, and F9 and
    // F11 are caught in baslikTusu. A changed key has to be changed in both places.
    connect(seceneklerMenusu->addAction(s("[F9] Barkod Modu / Barkod Modu Kapalı")), &QAction::triggered, this,
            [this] { barkodModuDegistir(); });
    connect(seceneklerMenusu->addAction(s("[F11] Kalem Tablosunu Genişlet / Daralt")), &QAction::triggered, this,
            [this] { genislet(); });
    // Applied by the amount campaigns of the order.
    kampanyaEylemi = seceneklerMenusu->addAction(s("Tutar Kampanyalarını (3.ve 4.Tip Kampanyalar) Uygula"));
    connect(kampanyaEylemi, &QAction::triggered, this, [this] { tutarKampanyalariUygula(); });
    // popup() returns at once and the chosen action reports through its own triggered signal, so
    // nothing is to be done after the call.
    connect(ekSeceneklerButon, &QPushButton::clicked, this, [this] { seceneklerMenusu->popup(QCursor::pos()); });
    satir->addWidget(ekSeceneklerButon);
    onayEtiketi = new QLabel(s("Onay Pozisyonu"), this);
    satir->addWidget(onayEtiketi);
    onayCombo = new QComboBox(this);
    onayCombo->setObjectName(QStringLiteral("onayCombo"));
    onayCombo->addItems(onayMetinleri());
    // activated comes from a choice by the user; setting the index from code while an order is
    // loaded does not run onayDegisti.
    connect(onayCombo, &QComboBox::activated, this, [this] { onayDegisti(); });
    satir->addWidget(onayCombo);
    govde()->addLayout(satir);
    // The hint lists key and action pairs parted by '|'. It has to agree with the a1 branch of
    // baslikTusu, which does the work.
    ipucuBagla(a1, s("Enter/Kodu Bul|F2/Listeden Seç|F3/Evrak Ara|F7/Yeni Cari Kart"));
}

// Builds the order header in three passes: the widgets are created, then laid out row by row, then
// bound to their columns. The binding must follow the creation, since it takes the member pointers
// as they are at that moment.
void Tsiparisfrm::kurBaslik()
{
    siparisGrubu = new QGroupBox(s("Sipariş Bilgileri"), this);
    auto* g = new QGridLayout(siparisGrubu);
    g->setVerticalSpacing(1);
    g->setContentsMargins(6, 2, 6, 2);
    siparisNoEdit = metinAlani(siparisGrubu, "siparisNoEdit", 120);
    siparisNoEdit->setMaxLength(20); // the width of siparis.SIPARISNO
    tarihEdit = tarihAlani(siparisGrubu, "tarihEdit");
    teslimTarihEdit = tarihAlani(siparisGrubu, "teslimTarihEdit");
    terminTarihEdit = tarihAlani(siparisGrubu, "terminTarihEdit");
    kdvDahilCombo = new QComboBox(siparisGrubu);
    // The order is fixed: tutarKampanyalariUygula reads index 1 as prices with VAT included, so
    // "Evet" has to stay second.
    kdvDahilCombo->addItems({s("Hayır"), s("Evet")});
    odemeCombo = new QComboBox(siparisGrubu);
    odemeCombo->addItems(odemeSekilleri());
    gunEdit = new core::TamSayiKutusu(siparisGrubu);
    gunEdit->setRange(0, 100);
    gunEdit->setFixedWidth(50);
    gunEtiket = new QLabel(s("Gün"), siparisGrubu);
    sevkiyatNotuEdit = metinAlani(siparisGrubu, "sevkiyatNotuEdit");
    sevkiyatNotuEdit->setMaxLength(255);
    aciklamaEdit = metinAlani(siparisGrubu, "aciklamaEdit");
    depoKodEdit = metinAlani(siparisGrubu, "depoKodEdit", 90);
    depoIsimEtiket = new QLabel(siparisGrubu);
    depoKalemButon = new QPushButton(QStringLiteral("..."), siparisGrubu);
    depoKalemButon->setFixedWidth(26);
    depoKalemButon->setFocusPolicy(Qt::NoFocus);
    depoKalemButon->hide();
    ozelKodCombo = new QComboBox(siparisGrubu);
    ozelKodCombo->setEditable(true);
    iskonto1Edit = metinAlani(siparisGrubu, "iskonto1Edit", 50);
    iskonto2Edit = metinAlani(siparisGrubu, "iskonto2Edit", 50);
    for (QLineEdit* e : {iskonto1Edit, iskonto2Edit}) {
        core::sayiAlani(e, 2);
        core::iskontoAlani(e);
    }
    int r = 0;
    // Puts a caption in column sutun and its widget in the next, over genislik columns. With sutun
    // 0 and genislik 3, as for the shipping note, the caption is in column 0 and the field covers
    // 1 to 3. r is captured by reference, so each ++r below starts a new row.
    auto ekle = [&](const QString& etiket, QWidget* w, int sutun, int genislik = 1) {
        g->addWidget(new QLabel(etiket, siparisGrubu), r, sutun);
        g->addWidget(w, r, sutun + 1, 1, genislik);
    };
    // Packs several widgets into one grid cell. Adding them to the layout makes kap their parent,
    // and the closing stretch keeps them together at the left.
    auto yatay = [&](std::initializer_list<QWidget*> ws) {
        auto* kap = new QWidget(siparisGrubu);
        auto* h = new QHBoxLayout(kap);
        h->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch(1);
        return kap;
    };
    ekle(s("Sipariş No"), siparisNoEdit, 0);
    ekle(s("Sipariş Tarihi"), tarihEdit, 2);
    ++r;
    ekle(s("Teslim Tarihi"), teslimTarihEdit, 0);
    ekle(s("Termin Tarihi"), terminTarihEdit, 2);
    ++r;
    ekle(s("KDV Dahil"), kdvDahilCombo, 0);
    ekle(s("Ödeme Şekli"), yatay({odemeCombo, gunEdit, gunEtiket}), 2);
    ++r;
    ekle(s("Sevkiyat Notu"), sevkiyatNotuEdit, 0, 3);
    ++r;
    ekle(s("Açıklama"), aciklamaEdit, 0, 3);
    ++r;
    ekle(s("Sevkiyat Deposu"), yatay({depoKodEdit, depoIsimEtiket, depoKalemButon}), 0, 3);
    ++r;
    ekle(s("Özel Kod"), ozelKodCombo, 0);
    ekle(s("Cari İskonto(%)"), yatay({iskonto1Edit, iskonto2Edit}), 2);
    // The account's data as printed on the order.
    cariUnvanEdit = metinAlani(siparisGrubu, "cariUnvanEdit");
    faturaAdresEdit = metinAlani(siparisGrubu, "faturaAdresEdit");
    vergiDairesiEdit = metinAlani(siparisGrubu, "vergiDairesiEdit");
    vergiNoEdit = metinAlani(siparisGrubu, "vergiNoEdit");
    iliEdit = metinAlani(siparisGrubu, "iliEdit");
    ilcesiEdit = metinAlani(siparisGrubu, "ilcesiEdit");
    for (QLineEdit* e : {cariUnvanEdit, faturaAdresEdit, vergiDairesiEdit, vergiNoEdit, iliEdit, ilcesiEdit})
        e->setMaxLength(255);
    // The row count starts again, because the printed account data stands in columns 4 and 5
    // beside the rows just placed, not under them.
    r = 0;
    // The casts give every pair the same type; without them the braced list would mix QLineEdit
    // and QWidget pointers and the loop would not compile.
    for (auto [etiket, w] : {std::pair{s("Cari Ünvan"), static_cast<QWidget*>(cariUnvanEdit)},
                             std::pair{s("Fatura Adresi"), static_cast<QWidget*>(faturaAdresEdit)},
                             std::pair{s("Vergi Dairesi"), static_cast<QWidget*>(vergiDairesiEdit)},
                             std::pair{s("Vergi No"), static_cast<QWidget*>(vergiNoEdit)},
                             std::pair{s("İli/İlçesi"), yatay({iliEdit, ilcesiEdit})}}) {
        g->addWidget(new QLabel(etiket, siparisGrubu), r, 4);
        g->addWidget(w, r++, 5);
    }
    g->setColumnStretch(5, 1);
    // The Enter order of the header; the bound columns are written by the save.
    alanBagla(siparisNoEdit, QStringLiteral("SIPARISNO"), core::AlanTuru::Metin);
    // The order of these calls is the order Enter follows, so a new field belongs at its place on
    // the screen and not simply at the end.
    alanBagla(tarihEdit, QStringLiteral("TARIH"), core::AlanTuru::Tarih);
    alanBagla(teslimTarihEdit, QStringLiteral("TESLIMTARIH"), core::AlanTuru::Tarih);
    alanBagla(terminTarihEdit, QStringLiteral("TERMINTARIH"), core::AlanTuru::Tarih);
    alanBagla(kdvDahilCombo, QStringLiteral("KDVDAHIL"), core::AlanTuru::Tamsayi);
    alanBagla(odemeCombo, QStringLiteral("ODEMESEKLI"), core::AlanTuru::Tamsayi);
    alanBagla(gunEdit, QStringLiteral("ODEMESEKLICEKSENETGUN"), core::AlanTuru::Tamsayi);
    alanBagla(sevkiyatNotuEdit, QStringLiteral("SEVKIYATNOTU"), core::AlanTuru::Metin);
    alanBagla(aciklamaEdit, QStringLiteral("ACIKLAMA"), core::AlanTuru::Metin);
    alanBagla(ozelKodCombo, QStringLiteral("OZELKOD"), core::AlanTuru::Metin);
    alanBagla(iskonto1Edit, QStringLiteral("ISKONTO1ORAN"), core::AlanTuru::Ondalik);
    alanBagla(iskonto2Edit, QStringLiteral("ISKONTO2ORAN"), core::AlanTuru::Ondalik);
    // Typing stops at a text's column width; a longer text otherwise put in is refused by the save.
    baglar().uzunluklariSinirla(QStringLiteral("siparis"));
    // Enter on the last bound field goes on to the code field of the entry area in use.
    // hizmetAlani_ is read when that happens, not now, so a later switch of the area is followed.
    setZincirSonu([this] { (hizmetAlani_ ? hizmet.kod : stok.kod)->setFocus(); });
    connect(kdvDahilCombo, &QComboBox::activated, this, [this] { toplamHesapla(); });
    // currentIndexChanged, unlike the activated used for the VAT choice, also fires when code sets
    // the index, so loading an order with another payment kind runs the handler as well.
    connect(odemeCombo, &QComboBox::currentIndexChanged, this, [this] { odemeSekliDegisti(); });
    // textEdited fires for typing alone. Code that writes the discounts has to call toplamHesapla
    // itself.
    for (QLineEdit* e : {iskonto1Edit, iskonto2Edit})
        connect(e, &QLineEdit::textEdited, this, [this] { toplamHesapla(); });
    connect(depoKalemButon, &QPushButton::clicked, this, [this] { depoKalemleriGoster(); });
    ipucuBagla(depoKodEdit, s("Enter/Kodu Bul|F2/Listeden Seç|Ctrl+D/Listeden Seç (Tüm Pencere İçin)"));
    govde()->addWidget(siparisGrubu);
    // An explicit hide() holds when the window is shown later; without it the day count and its
    // caption would appear along with their parent.
    gunEdit->hide();
    gunEtiket->hide();
}

// Builds the read-only account panel. Each value label is kept in cariBilgileri under its column
// name, so the code that fills the panel can go by column and needs no member for each label.
void Tsiparisfrm::kurCariPaneli()
{
    cariGrubu = new QGroupBox(s("Cari Hesap Bilgileri"), this);
    auto* g = new QGridLayout(cariGrubu);
    g->setVerticalSpacing(0);
    g->setContentsMargins(6, 2, 6, 2);
    // Four rows of caption and value pairs, then the balances beside them.
    auto deger = [&](const QString& kolon, const QString& etiket, int r, int c) {
        auto* baslik = new QLabel(etiket, cariGrubu);
        g->addWidget(baslik, r, c);
        // The captions of the special codes are kept as well, so that they can be changed later.
        // The last character gives the place: "OZELKOD3" ends in 3 and goes to index 2. This works
        // for one-digit numbers only.
        if (kolon.startsWith(QLatin1String("OZELKOD")))
            ozelKodBasliklari_[kolon.right(1).toInt() - 1] = baslik;
        auto* l = new QLabel(cariGrubu);
        l->setObjectName(kolon);
        l->setMinimumWidth(50);
        g->addWidget(l, r, c + 1);
        cariBilgileri.insert(kolon, l);
    };
    // Indexed by row, pair, and then 0 for the column name or 1 for the caption. Pair c takes the
    // grid columns c * 2 and c * 2 + 1, so "RISKLIMIT", pair 3, has its caption in column 6 and
    // its value in 7.
    const char* const alanlar[4][4][2] = {
        {{"CHADRESIS", "İş Adresi"}, {"CHTEL1", "Tel 1"}, {"OZELKOD1", "Özel Kod1"}, {"RISKLIMIT", "Risk Limiti"}},
        {{"CHADRESEV", "Ev Adresi"}, {"CHTEL2", "Tel 2"}, {"OZELKOD2", "Özel Kod2"}, {"KREDILIMIT", "Kredi Limiti"}},
        {{"WEB", "Web"}, {"CHTEL3", "Tel 3"}, {"OZELKOD3", "Özel Kod3"}, {"MUAFIYET", "Muafiyet"}},
        {{"EPOSTA", "E-Posta"}, {"CHTEL4", "Tel 4"}, {"OZELKOD4", "Özel Kod4"}, {"TAPDKNO", "TAPDK No"}}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            deger(QLatin1String(alanlar[r][c][0]), s(alanlar[r][c][1]), r, c * 2);
    // The fifth special code has no place in the four rows; row 4, column 4 puts it right under
    // the other four, which are pair 2.
    deger(QStringLiteral("OZELKOD5"), s("Özel Kod5"), 4, 4);
    g->setColumnStretch(1, 1);
    auto* hareket = new QGroupBox(s("Hareket Bilgileri"), cariGrubu);
    auto* h = new QGridLayout(hareket);
    h->setVerticalSpacing(0);
    h->setContentsMargins(4, 0, 4, 0);
    // The order is also the index of bakiyeTutar and bakiyeTaraf: whoever fills the balances must
    // put the cash balance at 0 and the total at 7.
    const char* gruplar[8] = {"Nakit Hareket", "Fatura Hareket", "Çek Hareket", "Senet Hareket", "Pos/Kredi K. Har.",
                              "Banka Hareket", "Diğer", "Toplam"};
    for (int i = 0; i < 8; ++i) {
        // Two blocks of four rows, each block three columns wide for caption, amount and side.
        // "Banka Hareket", i = 5, gets row 1 and column 3, with its amount in column 4 and its
        // side in 5.
        const int r = i % 4, c = (i / 4) * 3;
        h->addWidget(new QLabel(s(gruplar[i]), hareket), r, c);
        bakiyeTutar[i] = new QLabel(hareket);
        bakiyeTutar[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bakiyeTutar[i]->setMinimumWidth(60);
        bakiyeTutar[i]->setToolTip(s("Bakiye"));
        bakiyeTaraf[i] = new QLabel(hareket);
        bakiyeTaraf[i]->setMinimumWidth(36);
        h->addWidget(bakiyeTutar[i], r, c + 1);
        h->addWidget(bakiyeTaraf[i], r, c + 2);
    }
    cariHareketleriButon = new QPushButton(s("Cari Hareketleri"), hareket);
    cariHareketleriButon->setFocusPolicy(Qt::NoFocus);
    // Without an account, cariId_ is not above 0 and the click does nothing.
    connect(cariHareketleriButon, &QPushButton::clicked, this, [this] {
        if (cariId_ > 0)
            core::caridetay_ac(cariId_);
    });
    auto* siparisleri = new QPushButton(s("Cari Siparişleri"), hareket); // it has no action
    siparisleri->setFocusPolicy(Qt::NoFocus);
    h->addWidget(cariHareketleriButon, 4, 0, 1, 2);
    h->addWidget(siparisleri, 4, 3, 1, 2);
    // Column 8 is the first one free after the four pairs; the box spans all five rows, the one of
    // the fifth special code included.
    g->addWidget(hareket, 0, 8, 5, 1);
    govde()->addWidget(cariGrubu);
}

// Fills the document window's button row and appends a second row beneath for closing, record
// information, special code and terminal. The buttons call the same methods as the keys in
// baslikTusu, so a click and a key have the same effect.
void Tsiparisfrm::kurDugmeler()
{
    yazdirButon = dugmeEkle(s("Yazdır [Ctrl-P]"), dugmeler());
    iptalButon = dugmeEkle(s("Evrak İptal"), dugmeler());
    faturaButon = dugmeEkle(s("Fatura [Ctrl-F6]"), dugmeler());
    irsaliyeButon = dugmeEkle(s("İrsaliye [Ctrl-F5]"), dugmeler());
    connect(iptalButon, &QPushButton::clicked, this, [this] { evrakIptal(); });
    // true makes the invoice and false the waybill, the same meaning Ctrl+F6 and Ctrl+F5 give it
    // in baslikTusu.
    connect(faturaButon, &QPushButton::clicked, this, [this] { donustur(true); });
    connect(irsaliyeButon, &QPushButton::clicked, this, [this] { donustur(false); });
    connect(yazdirButon, &QPushButton::clicked, this, [this] { yazdir(); });
    auto* durum = new QHBoxLayout;
    auto* kapat = new QPushButton(s("Kapat [F4]"), this);
    kapat->setFocusPolicy(Qt::NoFocus);
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);
    // The document window's own close button is hidden, since the one made here takes its place
    // and two would stand side by side with the same job.
    eylem(core::EvrakEylemi::Kapat)->setVisible(false);
    durum->addWidget(kapat);
    kayitBilgiButon = new QPushButton(QStringLiteral("i"), this);
    kayitBilgiButon->setToolTip(s("Kayıt Bilgileri"));
    connect(kayitBilgiButon, &QPushButton::clicked, this, [this] { kayitBilgisi(); });
    harOzelKodButon = new QPushButton(s("Özel Kod"), this);
    harOzelKodButon->setToolTip(s("Hareket Özel Kodu"));
    connect(harOzelKodButon, &QPushButton::clicked, this, [this] { harOzelKodSec(); });
    harOzelKodEtiket = new QLabel(this);
    barkodEtiket = new QLabel(QStringLiteral("Barkod"), this);
    barkodEtiket->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    barkodEtiket->hide();
    terminalButon = new QPushButton(QStringLiteral("Terminal"), this);
    terminalButon->setToolTip(s("Terminal / Plasiyer Bağlantısı"));
    connect(terminalButon, &QPushButton::clicked, this, [this] { terminalSec(); });
    terminalEtiket = new QLabel(this);
    kayitBilgiButon->setFixedWidth(26);
    for (QPushButton* b : {kayitBilgiButon, harOzelKodButon, terminalButon})
        b->setFocusPolicy(Qt::NoFocus);
    durum->addWidget(kayitBilgiButon);
    durum->addWidget(harOzelKodButon);
    durum->addWidget(harOzelKodEtiket);
    durum->addStretch(1);
    durum->addWidget(barkodEtiket);
    durum->addStretch(1);
    durum->addWidget(terminalButon);
    durum->addWidget(terminalEtiket);
    // The cast is unchecked: the window's layout has to be a QVBoxLayout, here and in
    // kurToplamlar.
    static_cast<QVBoxLayout*>(layout())->addLayout(durum);
    // The timer is set up but not started here. While it runs it flips the barcode label every 500
    // ms, so one full blink takes a second. Stopping it leaves the label as the last tick had it,
    // so whoever stops it must also hide the label.
    barkodZamanlayici = new QTimer(this);
    barkodZamanlayici->setInterval(500);
    connect(barkodZamanlayici, &QTimer::timeout, this, [this] { barkodEtiket->setVisible(!barkodEtiket->isVisible()); });
}

// Gives the fields in the order girisTusu walks with Enter and Esc: nine in the stock area, ten in
// the service area. birimListe tells the two apart, so it has to be null in the service area. The
// stock name is left out because it is read-only. The code must stay first and the amount last, as
// girisTusu treats both ends specially.
QList<QWidget*> Tsiparisfrm::GirisAlani::sira() const
{
    QList<QWidget*> l{kod};
    if (birimListe)
        l << birimListe;
    else
        l << isim << birimMetin;
    l << kdv << ki[0] << ki[1] << ki[2] << miktar << fiyat << tutar;
    return l;
}

// Builds either entry area from the same steps, so both have the same fields except the unit: a
// list for stock, free text for a service. The pointer of the other unit field is not set here,
// which is what sira() goes by.
void Tsiparisfrm::kurGirisAlani(GirisAlani& a, bool stokAlani)
{
    a.panel = new QWidget(kalemAlani);
    a.panel->setObjectName(stokAlani ? QStringLiteral("stokAlani") : QStringLiteral("hizmetAlani"));
    auto* g = new QGridLayout(a.panel);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(0);
    auto* isaret = new QLabel(stokAlani ? QStringLiteral("S") : QStringLiteral("H"), a.panel);
    // The blue and red are those of the grid's colour rules in kurKalemAlani, #1f4fa8 and #b02020,
    // so a line in the grid is recognised by the colour of the area it came from. Change them
    // together.
    isaret->setStyleSheet(stokAlani ? QStringLiteral("color: white; background: #1f4fa8; font-weight: bold")
                                    : QStringLiteral("color: white; background: #b02020; font-weight: bold"));
    isaret->setAlignment(Qt::AlignCenter);
    isaret->setFixedWidth(18);
    g->addWidget(isaret, 1, 0);
    int c = 1;
    // Caption in row 0, field under it in row 1; c moves on with each call, so the order of the
    // calls is the order on the screen. Width 0 leaves the field free to grow.
    auto ekle = [&](const QString& baslik, QWidget* w, int genislik) {
        g->addWidget(new QLabel(baslik, a.panel), 0, c);
        if (genislik > 0)
            w->setFixedWidth(genislik);
        g->addWidget(w, 1, c++);
    };
    // The names repeat: both areas have a "miktar", and the three discounts of an area are all
    // called "ki". A search by object name therefore has to start from the area's panel, and for
    // the discounts has to take the list.
    auto sayiAlani = [&](const char* ad, int ondalik) {
        auto* e = new QLineEdit(a.panel);
        e->setObjectName(QLatin1String(ad));
        e->setAlignment(Qt::AlignRight);
        core::sayiAlani(e, ondalik);
        return e;
    };
    a.kod = new QLineEdit(a.panel);
    a.kod->setObjectName(stokAlani ? QStringLiteral("stokKodEdit") : QStringLiteral("hizmetKodEdit"));
    a.isim = new QLineEdit(a.panel);
    a.isim->setReadOnly(stokAlani);
    if (stokAlani)
        a.isim->setFocusPolicy(Qt::NoFocus);
    // An income line's name is typed over the card's and stored in its column: typing stops there.
    else if (const int genislik = core::kolonGenisligi(s("sipariskalem"), s("KALEMISIM")); genislik > 0)
        a.isim->setMaxLength(genislik);
    ekle(stokAlani ? s("Stok Kodu") : s("Kodu"), a.kod, 110);
    ekle(stokAlani ? s("Stok Cinsi") : s("Cinsi"), a.isim, 0);
    if (stokAlani) {
        a.birimListe = new QComboBox(a.panel);
        ekle(s("Birim"), a.birimListe, 80);
    } else {
        a.birimMetin = new QLineEdit(a.panel);
        a.birimMetin->setMaxLength(20);
        ekle(s("Birim"), a.birimMetin, 80);
    }
    a.kdv = sayiAlani("kdv", 2);
    core::sayiAlaniSiniri(a.kdv, 0, 99);
    ekle(s("KDV(%)"), a.kdv, 42);
    for (int i = 0; i < 3; ++i) {
        a.ki[i] = sayiAlani("ki", 2);
        core::iskontoAlani(a.ki[i]);
        ekle(s("Kalem İskonto %1").arg(i + 1).left(0) + s("Ki%1").arg(i + 1), a.ki[i], 42);
    }
    // Quantity, price and amount take 3, 4 and 2 decimals, the same places sutunlariAyarla gives
    // them in the grid.
    a.miktar = sayiAlani("miktar", 3);
    ekle(s("Miktar"), a.miktar, 70);
    a.fiyat = sayiAlani("fiyat", 4);
    ekle(s("Fiyat"), a.fiyat, 85);
    a.tutar = sayiAlani("tutar", 2);
    ekle(s("Tutar"), a.tutar, 95);
    // Column 2 is the name: the mark is in 0 and the code in 1. It is the one field added with
    // width 0, so it takes the spare width.
    g->setColumnStretch(2, 1);
    // Quantity and price listen to textChanged, so values written by code, such as a price picked
    // from a list, are worked through too. The flag tells the handler whether the price was the
    // one that changed.
    connect(a.miktar, &QLineEdit::textChanged, this, [this] { miktarFiyatDegisti(false); });
    connect(a.fiyat, &QLineEdit::textChanged, this, [this] { miktarFiyatDegisti(true); });
    // The amount listens to typing alone. With textChanged, an amount written by code would be
    // taken for one the user typed and would set off tutarDegisti in turn.
    connect(a.tutar, &QLineEdit::textEdited, this, [this] { tutarDegisti(); });
    ipucuBagla(a.fiyat, s("F2/Stok Kartının Seçili Cariye Hareketleri|F3/Diğer Fiyat Seçenekleri|CTRL+Üst Yön/KDV Oranı "
                          "Kadar Arttır|CTRL+Alt Yön/KDV Oranı Kadar Azalt|"));
    if (stokAlani) {
        connect(a.birimListe, &QComboBox::activated, this, [this] { birimDegisti(); });
        ipucuBagla(a.tutar, s("Enter/Kaydet|F2/Farklı Depoya Kaydet"));
    } else {
        // A service name may be typed once a card is chosen. Before that the text is cleared again
        // and the cursor sent to the code field; clear() raises no textEdited, so the handler does
        // not call itself.
        connect(a.isim, &QLineEdit::textEdited, this, [this] {
            if (giris_.gelirGiderId > 0)
                return;
            scm_mesaj2_kritikdur(s("Gelir/Gider/Hizmet kartı seçin"), 1, this);
            hizmet.isim->clear();
            hizmet.kod->setFocus();
        });
    }
}

// Builds both entry areas on top of each other in kalemAlani and shows the stock one first. Hiding
// kalemAlani as a whole is what baslikTusu reads as the entry being closed, and it then turns off
// the window-wide keys.
void Tsiparisfrm::kurKalemAlani()
{
    kalemAlani = new QWidget(this);
    kalemAlani->setObjectName(QStringLiteral("kalemAlani"));
    auto* v = new QVBoxLayout(kalemAlani);
    v->setContentsMargins(0, 0, 0, 0);
    kurGirisAlani(stok, true);
    kurGirisAlani(hizmet, false);
    v->addWidget(stok.panel);
    v->addWidget(hizmet.panel);
    hizmet.panel->hide();
    govde()->addWidget(kalemAlani);
    // Everything on the grid is skipped when the window has none; the entry areas are built in
    // either case.
    if (grid::GridView* g = kalemGrid()) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        // With this policy Qt makes the right-click menu from the actions added to the grid below,
        // so no menu has to be built or opened here.
        g->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* tasi = new QAction(s("Kalemi Düzeltme Alanlarına Taşı"), g);
        auto* sil = new QAction(s("Satırı Sil"), g);
        connect(tasi, &QAction::triggered, this, [this] { kalemiDuzeltmeyeTasi(); });
        connect(sil, &QAction::triggered, this, [this] { satiriSil(); });
        g->addAction(tasi);
        g->addAction(sil);
        // A double click does the same as Backspace in the grid and the first menu entry: the line
        // goes back to the entry fields.
        connect(g, &QAbstractItemView::doubleClicked, this, [this] { kalemiDuzeltmeyeTasi(); });
        // Lines with KALEMTIP 0 take the blue of the stock mark, those with 1 the red of the
        // service mark.
        kalemModeli()->setColourRules({{QStringLiteral("KALEMTIP"), QStringLiteral("0"), 0, 0, QColor(0x1f, 0x4f, 0xa8)},
                                       {QStringLiteral("KALEMTIP"), QStringLiteral("1"), 0, 0, QColor(0xb0, 0x20, 0x20)}});
    }
}

// Builds the row under the grid: two small lists at the left, hidden to begin with, and the totals
// box at the right with a label for each caption of kToplamlar. The labels are created here with
// zero and filled by toplamHesapla.
void Tsiparisfrm::kurToplamlar()
{
    auto* alt = new QHBoxLayout;
    auto* listeler = new QVBoxLayout;
    birim2Liste = new QListWidget(this);
    ambalajListe = new QListWidget(this);
    for (QListWidget* l : {birim2Liste, ambalajListe}) {
        l->setFixedSize(150, 70);
        l->setFocusPolicy(Qt::NoFocus);
        l->hide();
        listeler->addWidget(l);
    }
    listeler->setAlignment(Qt::AlignTop); // no stretch: the totals row never takes the free height
    alt->addLayout(listeler);
    alt->addStretch(1);
    auto* kutu = new QGroupBox(this);
    kutu->setObjectName(QStringLiteral("toplamlar"));
    auto* g = new QGridLayout(kutu);
    g->setVerticalSpacing(0);
    g->setHorizontalSpacing(6);
    int i = 0;
    for (const char* ad : kToplamlar) {
        // Four captions to a column pair. "Genel Toplam" is at index 10: 10 / 4 = 2 gives column
        // 4, 10 % 4 = 2 gives row 2, and its value goes to column 5.
        const int sutun = (i / 4) * 2, satir = i % 4;
        g->addWidget(new QLabel(s(ad), kutu), satir, sutun);
        auto* l = new QLabel(tutar(0), kutu);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(80);
        if (QLatin1String(ad) == QLatin1String("Genel Toplam"))
            l->setStyleSheet(QStringLiteral("font-weight: bold"));
        g->addWidget(l, satir, sutun + 1);
        // The key is the decoded caption, so a label is found with s() of the same text; rewording
        // a caption in kToplamlar changes the key with it.
        toplamEtiketleri.insert(s(ad), l);
        ++i;
    }
    // Stays empty here and has its grid ready for rows added later. Column 6 is the first one free
    // after the three caption and value pairs of the totals.
    oranPaneli = new QWidget(kutu);
    auto* f = new QGridLayout(oranPaneli);
    f->setContentsMargins(0, 0, 0, 0);
    f->setVerticalSpacing(0);
    g->addWidget(oranPaneli, 0, 6, 4, 1);
    alt->addWidget(kutu);
    govde()->parentWidget(); // the totals sit under the grid, above the buttons
    auto* kok = static_cast<QVBoxLayout*>(layout());
    // Inserted ahead of the item that is last at this moment: with 4 items the row gets index 3
    // and the old last one moves to 4. The place thus depends on what was added before the call.
    kok->insertLayout(kok->count() - 1, alt);
}

namespace {
// Counted from 0 in the list given to setKalemSutunlari below: the colour column is 0, the code 1,
// and "Miktar" follows "Ki3", which is 7. A column put in before it means changing this number, or
// the measured width goes to the wrong column.
constexpr int kMiktarSutunu = 8; // "Miktar" among the grid's columns
constexpr int kMiktarSutunEni = 70;
} // namespace

// Sets up the grid's columns for the lines as they are now. Whether the packaging and extra
// description columns show, and how wide the quantity is, is worked out at the call, so it has to
// run again once the lines have changed.
void Tsiparisfrm::sutunlariAyarla()
{
    auto sutun = [](const char* alan, const char* baslik, int genislik, int ondalik = -1) {
        grid::ColumnDef d = grid::column(alan, baslik, genislik, ondalik);
        // Thousands separators come with two or more decimals, here the quantity with 3 and the
        // amount with 2. Columns without a count get -1 and no separators, which suits codes and
        // percentages.
        d.thousands = ondalik >= 2;
        return d;
    };
    grid::ColumnDef ilk = sutun("TEVKIFAT", "", 10); // an empty field: the colour alone tells the kind
    const bool ambalaj = satirlar_.ambalajliKalemVar();
    grid::ColumnDef amb = sutun("MIKTARAMBALAJ", "Amb", 50), ambBr = sutun("BIRIMAMBALAJ", "Amb.Br", 60),
                    ek = sutun("EKTANIMEKACIKLAMA", "Ek Açıklama", 120);
    grid::ColumnDef fiyat = sutun("FIYAT2", "Fiyat", 85);
    grid::showAsPrice(fiyat); // "1.234,50", a price of an amount to its four places
    grid::ColumnDef miktar = sutun("MIKTAR2", "Miktar", kMiktarSutunEni, 3);
    miktar.minDecimals = 0; // "1.234,5", "3": a quantity keeps its own decimals, grouped as the amounts
    // Both packaging columns show together, as soon as one line has packaging. Hidden ones stay in
    // the list, so no column number depends on what the lines hold.
    amb.visible = ambBr.visible = ambalaj;
    ek.visible = satirlar_.ekAciklamaVar();
    setKalemSutunlari({ilk, sutun("KOD", "Kodu", 100), sutun("ISIM", "Cinsi", 230), sutun("BIRIM2", "Birim", 60),
                       sutun("KDVYUZDE", "KDV(%)", 50), sutun("KI1", "Ki1", 45), sutun("KI2", "Ki2", 45),
                       sutun("KI3", "Ki3", 45), miktar, fiyat, sutun("TUTAR", "Tutar", 95, 2), amb, ambBr, ek});
    // "Miktar" is as wide as its widest value, so that a quantity of 12.345.678,125 is not cut off.
    kalemModeli()->setColumnWidth(kMiktarSutunu,
                                  qMax(kMiktarSutunEni, grid::numberColumnWidth(kalemGrid(), *kalemModeli(), kMiktarSutunu)));
    // Comes after the width is set on the model, so that the view takes up the measured width
    // along with the rest of the columns.
    kalemGrid()->applyColumns();
}

} // namespace orders
