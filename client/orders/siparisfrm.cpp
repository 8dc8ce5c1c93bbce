// The order window: layout, opening and creating orders, the header with its account, address,
// warehouse, terminal, special codes, payment kind and approval state, and navigation by kind.
#include "orders/siparisfrm.h"

#include "siparisfrm_ortak.h"

#include "bind_scm.h"
#include "form_openers.h"
#include "kayitbilgifrm.h"
#include "u_genel_bakiye.h"
#include "u_genel_bilgi.h"
#include "u_sec_cari.h"
#include "u_sec_depo.h"
#include "u_sec_evrak.h"
#include "u_sec_grup.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "grid/grid_view.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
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

core::EvrakAyarlari siparisAyarlari()
{
    core::EvrakAyarlari a;
    a.baslik = s("Sipariş");
    a.kilitKolonu.clear();
    a.kapatmaSorusu = s("Fişi kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?");
    a.toplamSatiri = false;
    return a;
}

QLineEdit* metinAlani(QWidget* sahip, const char* ad, int genislik = 0, bool salt = false)
{
    auto* e = new QLineEdit(sahip);
    e->setObjectName(QLatin1String(ad));
    if (genislik > 0)
        e->setFixedWidth(genislik);
    e->setReadOnly(salt);
    return e;
}

QDateEdit* tarihAlani(QWidget* sahip, const char* ad)
{
    auto* d = new QDateEdit(QDate::currentDate(), sahip);
    d->setObjectName(QLatin1String(ad));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    d->setFixedWidth(100);
    return d;
}

QString metinDegeri(const QVariantMap& m, const char* k) { return m.value(QLatin1String(k)).toString(); }

} // namespace

Tsiparisfrm::Tsiparisfrm(db::Connection& baglanti, QWidget* parent)
    : DocumentWindow(siparisAyarlari(), std::make_unique<OrderWriter>(baglanti), parent),
      satirlar_(yazici().kalemler())
{
    yazici_ = static_cast<OrderWriter*>(&yazici());
    setObjectName(QStringLiteral("siparisfrm"));
    tur_ = siparisTuru(2);
    kurUst();
    kurBaslik();
    kurCariPaneli();
    kurKalemAlani();
    kurToplamlar();
    kurDugmeler();
    sutunlariAyarla();
    setMinimumSize(979, 715);
    resize(1000, 740);
}

Tsiparisfrm::~Tsiparisfrm() = default;

// ---------------------------------------------------------------------------------------------
// Layout

void Tsiparisfrm::kurUst()
{
    auto* satir = new QHBoxLayout;
    satir->addWidget(new QLabel(s("Cari Kart Kodu"), this));
    a1 = metinAlani(this, "a1", 130);
    satir->addWidget(a1);
    c1a3 = metinAlani(this, "c1a3", 0, true);
    c1a3->setFocusPolicy(Qt::NoFocus);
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
    connect(seceneklerMenusu->addAction(s("[F9] Barkod Modu / Barkod Modu Kapalı")), &QAction::triggered, this,
            [this] { barkodModuDegistir(); });
    connect(seceneklerMenusu->addAction(s("[F11] Kalem Tablosunu Genişlet / Daralt")), &QAction::triggered, this,
            [this] { genislet(); });
    // Applied by the amount campaigns of the order.
    kampanyaEylemi = seceneklerMenusu->addAction(s("Tutar Kampanyalarını (3.ve 4.Tip Kampanyalar) Uygula"));
    connect(kampanyaEylemi, &QAction::triggered, this, [this] { tutarKampanyalariUygula(); });
    connect(ekSeceneklerButon, &QPushButton::clicked, this, [this] { seceneklerMenusu->popup(QCursor::pos()); });
    satir->addWidget(ekSeceneklerButon);
    onayEtiketi = new QLabel(s("Onay Pozisyonu"), this);
    satir->addWidget(onayEtiketi);
    onayCombo = new QComboBox(this);
    onayCombo->setObjectName(QStringLiteral("onayCombo"));
    onayCombo->addItems(onayMetinleri());
    connect(onayCombo, &QComboBox::activated, this, [this] { onayDegisti(); });
    satir->addWidget(onayCombo);
    govde()->addLayout(satir);
    ipucuBagla(a1, s("Enter/Kodu Bul|F2/Listeden Seç|F3/Evrak Ara|F7/Yeni Cari Kart"));
}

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
    kdvDahilCombo->addItems({s("Hayır"), s("Evet")});
    odemeCombo = new QComboBox(siparisGrubu);
    odemeCombo->addItems(odemeSekilleri());
    gunEdit = new QSpinBox(siparisGrubu);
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
    core::sayiAlani(iskonto1Edit, 2);
    core::sayiAlani(iskonto2Edit, 2);
    int r = 0;
    auto ekle = [&](const QString& etiket, QWidget* w, int sutun, int genislik = 1) {
        g->addWidget(new QLabel(etiket, siparisGrubu), r, sutun);
        g->addWidget(w, r, sutun + 1, 1, genislik);
    };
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
    r = 0;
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
    setZincirSonu([this] { (hizmetAlani_ ? hizmet.kod : stok.kod)->setFocus(); });
    connect(kdvDahilCombo, &QComboBox::activated, this, [this] { toplamHesapla(); });
    connect(odemeCombo, &QComboBox::currentIndexChanged, this, [this] { odemeSekliDegisti(); });
    for (QLineEdit* e : {iskonto1Edit, iskonto2Edit})
        connect(e, &QLineEdit::textEdited, this, [this] { toplamHesapla(); });
    connect(depoKalemButon, &QPushButton::clicked, this, [this] { depoKalemleriGoster(); });
    ipucuBagla(depoKodEdit, s("Enter/Kodu Bul|F2/Listeden Seç|Ctrl+D/Listeden Seç (Tüm Pencere İçin)"));
    govde()->addWidget(siparisGrubu);
    gunEdit->hide();
    gunEtiket->hide();
}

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
        if (kolon.startsWith(QLatin1String("OZELKOD")))
            ozelKodBasliklari_[kolon.right(1).toInt() - 1] = baslik;
        auto* l = new QLabel(cariGrubu);
        l->setObjectName(kolon);
        l->setMinimumWidth(50);
        g->addWidget(l, r, c + 1);
        cariBilgileri.insert(kolon, l);
    };
    const char* const alanlar[4][4][2] = {
        {{"CHADRESIS", "İş Adresi"}, {"CHTEL1", "Tel 1"}, {"OZELKOD1", "Özel Kod1"}, {"RISKLIMIT", "Risk Limiti"}},
        {{"CHADRESEV", "Ev Adresi"}, {"CHTEL2", "Tel 2"}, {"OZELKOD2", "Özel Kod2"}, {"KREDILIMIT", "Kredi Limiti"}},
        {{"WEB", "Web"}, {"CHTEL3", "Tel 3"}, {"OZELKOD3", "Özel Kod3"}, {"MUAFIYET", "Muafiyet"}},
        {{"EPOSTA", "E-Posta"}, {"CHTEL4", "Tel 4"}, {"OZELKOD4", "Özel Kod4"}, {"TAPDKNO", "TAPDK No"}}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            deger(QLatin1String(alanlar[r][c][0]), s(alanlar[r][c][1]), r, c * 2);
    deger(QStringLiteral("OZELKOD5"), s("Özel Kod5"), 4, 4);
    g->setColumnStretch(1, 1);
    auto* hareket = new QGroupBox(s("Hareket Bilgileri"), cariGrubu);
    auto* h = new QGridLayout(hareket);
    h->setVerticalSpacing(0);
    h->setContentsMargins(4, 0, 4, 0);
    const char* gruplar[8] = {"Nakit Hareket", "Fatura Hareket", "Çek Hareket", "Senet Hareket", "Pos/Kredi K. Har.",
                              "Banka Hareket", "Diğer", "Toplam"};
    for (int i = 0; i < 8; ++i) {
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
    connect(cariHareketleriButon, &QPushButton::clicked, this, [this] {
        if (cariId_ > 0)
            core::caridetay_ac(cariId_);
    });
    auto* siparisleri = new QPushButton(s("Cari Siparişleri"), hareket); // it has no action
    siparisleri->setFocusPolicy(Qt::NoFocus);
    h->addWidget(cariHareketleriButon, 4, 0, 1, 2);
    h->addWidget(siparisleri, 4, 3, 1, 2);
    g->addWidget(hareket, 0, 8, 5, 1);
    govde()->addWidget(cariGrubu);
}

void Tsiparisfrm::kurDugmeler()
{
    yazdirButon = dugmeEkle(s("Yazdır [Ctrl-P]"), dugmeler());
    iptalButon = dugmeEkle(s("Evrak İptal"), dugmeler());
    faturaButon = dugmeEkle(s("Fatura [Ctrl-F6]"), dugmeler());
    irsaliyeButon = dugmeEkle(s("İrsaliye [Ctrl-F5]"), dugmeler());
    connect(iptalButon, &QPushButton::clicked, this, [this] { evrakIptal(); });
    connect(faturaButon, &QPushButton::clicked, this, [this] { donustur(true); });
    connect(irsaliyeButon, &QPushButton::clicked, this, [this] { donustur(false); });
    connect(yazdirButon, &QPushButton::clicked, this, [this] { yazdir(); });
    auto* durum = new QHBoxLayout;
    auto* kapat = new QPushButton(s("Kapat [F4]"), this);
    kapat->setFocusPolicy(Qt::NoFocus);
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);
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
    static_cast<QVBoxLayout*>(layout())->addLayout(durum);
    barkodZamanlayici = new QTimer(this);
    barkodZamanlayici->setInterval(500);
    connect(barkodZamanlayici, &QTimer::timeout, this, [this] { barkodEtiket->setVisible(!barkodEtiket->isVisible()); });
}

// ---------------------------------------------------------------------------------------------
// Opening, creating, state

QString Tsiparisfrm::baslikMetni() const
{
    const QString b = yazici_ && !yazici_->yeni() ? tur_.baslik : tur_.yeniBaslik;
    return cariId_ > 0 ? c1a3->text() + QStringLiteral(" [") + b + u']' : b;
}

bool Tsiparisfrm::kaydedilmemisOnayi() { return !degisiklikVar() || scm_onay(kapatmaSorusu()); }

bool Tsiparisfrm::siparisAc(qint64 id, bool iptaldeKapat)
{
    iptaldeKapat_ = iptaldeKapat;
    core::ozelkod_combodoldur(ozelKodCombo, 9);
    if (!evrakAc(id))
        return false;
    (hizmetAlani_ ? hizmet.kod : stok.kod)->setFocus();
    return true;
}

void Tsiparisfrm::yeniSiparisAc(int tur, bool iptaldeKapat)
{
    iptaldeKapat_ = iptaldeKapat;
    yeniHazirla(tur);
    goster();
    a1->setFocus();
}

void Tsiparisfrm::yeniHazirla(int tur)
{
    core::ozelkod_combodoldur(ozelKodCombo, 9);
    tur_ = siparisTuru(tur);
    yeniEvrak();
}

void Tsiparisfrm::yeniTusu()
{
    if (degisiklikVar() && !scm_onay(s("Kaydedilmemiş bilgileriniz kaybolacak. Devam edilsin mi?")))
        return;
    yeniHazirla(tur_.islemTipi);
    a1->setFocus();
}

void Tsiparisfrm::kaydetTusu()
{
    if (!kalemAlani->isHidden())
        siparisKaydet();
}

void Tsiparisfrm::secTusu()
{
    if (a1->hasFocus())
        siparisBul();
}

// After a load or a clear: the kind, the account, the stored values over the account's, the
// labels, the lines and the state.
void Tsiparisfrm::evrakYuklendi()
{
    yukleniyor_ = true;
    const QVariantMap b = yazici_->baslik();
    girisTemizle();
    girisAlaniGoster(false);
    if (yazici_->yeni()) {
        cariId_ = depoId_ = terminalId_ = 0;
        harOzelKod_.clear();
        harOzelKodEtiket->clear();
        terminalEtiket->clear();
        a1->clear();
        c1a3->clear();
        for (QLineEdit* e : {cariUnvanEdit, faturaAdresEdit, vergiDairesiEdit, vergiNoEdit, iliEdit, ilcesiEdit})
            e->clear();
        for (QLabel* l : cariBilgileri)
            l->clear();
        for (QDateEdit* d : {tarihEdit, teslimTarihEdit, terminTarihEdit})
            d->setDate(QDate::currentDate());
        ozelKodCombo->setEditText(QString());
        kdvDahilCombo->setCurrentIndex(0);
        odemeCombo->setCurrentIndex(0);
        gunEdit->setValue(0);
        yaz(iskonto1Edit, 0);
        yaz(iskonto2Edit, 0);
        onayCombo->setCurrentIndex(0);
        acilistakiOnay_ = 0;
        depoAta(0);
        durumGoster(false);
    } else {
        tur_ = siparisTuru(b.value(QStringLiteral("ISLEMTIPI")).toInt());
        cariYukle(b.value(QStringLiteral("CHID")).toLongLong(), false);
        // The stored values replace what the account put into the same fields.
        baglar().doldur(b);
        ozelKodCombo->setEditText(metinDegeri(b, "OZELKOD"));
        cariUnvanEdit->setText(metinDegeri(b, "CH_CHUNVAN"));
        faturaAdresEdit->setText(metinDegeri(b, "CH_ADRES"));
        vergiDairesiEdit->setText(metinDegeri(b, "CH_VERGIDAIRESI"));
        vergiNoEdit->setText(metinDegeri(b, "CH_VERGINO"));
        iliEdit->setText(metinDegeri(b, "CH_ILI"));
        ilcesiEdit->setText(metinDegeri(b, "CH_ILCESI"));
        depoAta(b.value(QStringLiteral("DEPOID")).toLongLong());
        terminalAta(b.value(QStringLiteral("TERMINALID")).toLongLong());
        harOzelKodYukle(metinDegeri(b, "HAROZELKOD"));
        acilistakiOnay_ = std::clamp(b.value(QStringLiteral("ONAY")).toInt(), 0, 3);
        onayCombo->setCurrentIndex(acilistakiOnay_);
        durumGoster(true);
    }
    odemeSekliDegisti();
    kayitBilgiButon->setVisible(!yazici_->yeni());
    iptalButon->setVisible(!yazici_->yeni());
    donusumDugmeleri();
    yukleniyor_ = false;
    toplamHesapla();
    setWindowTitle(baslikMetni());
}

// Only the account field shows until an account is chosen.
void Tsiparisfrm::durumGoster(bool acik)
{
    genis_ = false;
    siparisGrubu->setVisible(acik);
    cariGrubu->setVisible(acik);
    kalemAlani->setVisible(acik);
    onayCombo->setVisible(acik);
    onayEtiketi->setVisible(acik);
    if (kalemGrid())
        kalemGrid()->setVisible(acik);
    for (QWidget* w : {static_cast<QWidget*>(kayitBilgiButon), static_cast<QWidget*>(harOzelKodButon),
                       static_cast<QWidget*>(harOzelKodEtiket), static_cast<QWidget*>(terminalButon),
                       static_cast<QWidget*>(terminalEtiket)})
        w->setVisible(acik);
    for (QPushButton* b : {yazdirButon, faturaButon, irsaliyeButon})
        b->setVisible(acik);
    eylem(core::EvrakEylemi::Kaydet)->setVisible(acik);
    eylem(core::EvrakEylemi::YeniEvrak)->setVisible(acik);
    if (acik) {
        kayitBilgiButon->setVisible(!yazici_->yeni());
        iptalButon->setVisible(!yazici_->yeni());
        donusumDugmeleri();
    } else {
        iptalButon->hide();
    }
}

void Tsiparisfrm::baslikGoster(bool goster)
{
    siparisGrubu->setVisible(goster);
    cariGrubu->setVisible(goster);
    genis_ = !goster;
}

void Tsiparisfrm::genislet()
{
    if (!!kalemAlani->isHidden())
        return;
    baslikGoster(genis_);
    if (genis_) {
        QWidget* f = focusWidget();
        const bool giriste = f && (stok.panel->isAncestorOf(f) || hizmet.panel->isAncestorOf(f));
        if (!giriste)
            (hizmetAlani_ ? hizmet.kod : stok.kod)->setFocus();
    }
}

void Tsiparisfrm::donusumDugmeleri()
{
    const bool goster = onayCombo->currentIndex() >= 2 && !kalemAlani->isHidden();
    faturaButon->setVisible(goster);
    irsaliyeButon->setVisible(goster);
}

// ---------------------------------------------------------------------------------------------
// The account

bool Tsiparisfrm::cariSec(bool liste)
{
    const qint64 id = sec_cari(tur_.cariGrubu, liste ? QString() : a1->text().trimmed(), !liste, cariId_);
    if (id <= 0)
        return false;
    cariYukle(id, true);
    return true;
}

bool Tsiparisfrm::yeniCariKarti()
{
    const int id = core::caritanim_modalac(tur_.yeniCariTuru);
    if (id <= 0)
        return false;
    cariYukle(id, true);
    return true;
}

bool Tsiparisfrm::siparisBul()
{
    const qint64 id = sec_siparis();
    if (core::yetki_seviye(QStringLiteral("YETKISIPARIS")) == 1) {
        scm_mesaj_kritikdur(s("Sipariş Hareketleri Üzerinde Yetkiniz Yok!"));
        return false;
    }
    if (id <= 0)
        return false;
    // Unsaved lines are asked about before another order replaces them.
    if (!kaydedilmemisOnayi())
        return false;
    if (!evrakYukle(id))
        return false;
    (hizmetAlani_ ? hizmet.kod : stok.kod)->setFocus();
    return true;
}

void Tsiparisfrm::cariYukle(qint64 chId, bool kullaniciSecti)
{
    db::Connection& c = yazici_->connection();
    const db::Dataset d = c.query(QStringLiteral("SELECT * FROM chtanim WHERE ID=?"), {chId});
    if (d.isEmpty()) {
        cariId_ = 0;
        return;
    }
    cariId_ = chId;
    a1->setText(d.text(QStringLiteral("CHKOD")));
    c1a3->setText(d.text(QStringLiteral("CHUNVAN")));
    cariUnvanEdit->setText(d.text(QStringLiteral("CHUNVAN")));
    faturaAdresEdit->setText(d.text(QStringLiteral("CHADRESFATURA")));
    vergiDairesiEdit->setText(d.text(QStringLiteral("VERGIDAIRESI")));
    vergiNoEdit->setText(d.text(QStringLiteral("VERGINO")));
    iliEdit->setText(d.text(QStringLiteral("ILI")));
    ilcesiEdit->setText(d.text(QStringLiteral("ILCESI")));
    if (!yukleniyor_) {
        const bool sor = !siparisGrubu->isHidden() && satirlar_.rx().recordCount() > 0;
        const bool dahil = d.boolean(QStringLiteral("KDVDAHIL"));
        if (dahil != (kdvDahilCombo->currentIndex() == 1)) {
            const QString soru = dahil ? s("Değiştirdiğiniz cari kartın KDV Opsiyonu KDV Dahil olarak ayarlanmış. Bu evrak KDV "
                                           "Dahil olarak değiştirilsin mi?")
                                       : s("Değiştirdiğiniz cari kartın KDV Opsiyonu KDV Hariç olarak ayarlanmış. Bu evrak KDV "
                                           "Hariç olarak değiştirilsin mi?");
            if (!sor || scm_onay(soru))
                kdvDahilCombo->setCurrentIndex(dahil ? 1 : 0);
        }
        const double i1 = d.number(QStringLiteral("ISKONTO1")), i2 = d.number(QStringLiteral("ISKONTO2"));
        if (i1 != sayi(iskonto1Edit) || i2 != sayi(iskonto2Edit)) {
            if (!sor || scm_onay(s("Seçtiğiniz cari hesabın iskonto değerleri önceden belirtilen iskonto değerlerinden "
                                   "farklı. Cari iskonto değerleri uygulansın mı?"))) {
                yaz(iskonto1Edit, i1);
                yaz(iskonto2Edit, i2);
            }
        }
        teslimTarihEdit->setDate(tarihEdit->date());
    }
    // The account panel.
    cariBilgileri.value(QStringLiteral("KREDILIMIT"))->setText(tutar(d.number(QStringLiteral("KREDILIMIT"))));
    cariBilgileri.value(QStringLiteral("RISKLIMIT"))->setText(tutar(d.number(QStringLiteral("RISKLIMIT"))));
    cariBilgileri.value(QStringLiteral("MUAFIYET"))->setText(d.text(QStringLiteral("MUAFIYET")) + s(" Gün"));
    for (const char* k : {"CHADRESIS", "CHADRESEV", "CHTEL1", "CHTEL2", "CHTEL3", "CHTEL4", "WEB", "EPOSTA", "TAPDKNO",
                          "OZELKOD1", "OZELKOD2", "OZELKOD3", "OZELKOD4", "OZELKOD5"})
        cariBilgileri.value(QLatin1String(k))->setText(d.text(QLatin1String(k)));
    const db::Dataset basliklar = c.query(QStringLiteral("SELECT * FROM stokozelkodaciklama"));
    for (int i = 1; i <= 5; ++i) {
        const QString b = basliklar.isEmpty() ? QString() : basliklar.text(QStringLiteral("CHOZELKOD%1").arg(i));
        ozelKodBasliklari_[i - 1]->setText(b.isEmpty() ? s("Özel Kod%1").arg(i) : b);
    }
    BakiyeEtiketleri tutarlar, taraflar;
    for (int i = 0; i < 8; ++i) {
        tutarlar[size_t(i)] = bakiyeTutar[i];
        taraflar[size_t(i)] = bakiyeTaraf[i];
    }
    bakiye_gruplugoster(chId, tutarlar, taraflar);
    setWindowTitle(baslikMetni());
    if (yukleniyor_)
        return;
    toplamHesapla();
    if (kullaniciSecti) {
        durumGoster(true);
        (hizmetAlani_ ? hizmet.kod : stok.kod)->setFocus();
    }
}

bool Tsiparisfrm::faturaAdresiSec()
{
    if (cariId_ <= 0)
        return false;
    const qint64 id = openers().carifaturaadressec.sec(cariId_);
    if (id <= 0)
        return false;
    const db::Dataset d = yazici_->connection().query(QStringLiteral("SELECT ADRES,ILI,ILCESI FROM faturaadres WHERE ID=?"), {id});
    if (d.isEmpty())
        return false;
    faturaAdresEdit->setText(d.text(QStringLiteral("ADRES")));
    iliEdit->setText(d.text(QStringLiteral("ILI")));
    ilcesiEdit->setText(d.text(QStringLiteral("ILCESI")));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Warehouse, terminal, special code, payment, approval

bool Tsiparisfrm::depoSec()
{
    const qint64 id = sec_depobelirtilmemisli(QString(), false, depoId_);
    if (id == 0)
        return false;
    depoAta(id < 0 ? 0 : id);
    return true;
}

void Tsiparisfrm::depoAta(qint64 id)
{
    depoId_ = 0;
    depoKodEdit->clear();
    depoIsimEtiket->clear();
    if (id <= 0)
        return;
    const db::Dataset d = yazici_->connection().query(QStringLiteral("SELECT DEPOKOD,DEPOISIM FROM depotanim WHERE ID=?"), {id});
    if (d.isEmpty())
        return;
    depoId_ = id;
    depoKodEdit->setText(d.text(QStringLiteral("DEPOKOD")));
    depoIsimEtiket->setText(d.text(QStringLiteral("DEPOISIM")));
}

bool Tsiparisfrm::terminalSec()
{
    const qint64 id = sec_terminal(false, true, terminalId_);
    if (id == 0)
        return false;
    terminalAta(id < 0 ? 0 : id);
    return true;
}

// A terminal that no longer exists is dropped (saved as 0 with the next save).
void Tsiparisfrm::terminalAta(qint64 id)
{
    terminalId_ = 0;
    terminalEtiket->clear();
    if (id <= 0)
        return;
    const db::Dataset d = yazici_->connection().query(QStringLiteral("SELECT KOD,ISIM from terminal where ID=?"), {id});
    if (d.isEmpty())
        return;
    terminalId_ = id;
    terminalEtiket->setText(u'(' + d.text(QStringLiteral("KOD")) + QStringLiteral(") ") + d.text(QStringLiteral("ISIM")));
}

bool Tsiparisfrm::harOzelKodSec()
{
    QString kod, metin;
    if (!sec_harozelkod(harOzelKod_, kod, metin))
        return false;
    harOzelKod_ = kod;
    harOzelKodEtiket->setText(metin);
    return true;
}

// The label read with the code bound, never pasted into the statement.
void Tsiparisfrm::harOzelKodYukle(const QString& kod)
{
    harOzelKod_ = kod;
    harOzelKodEtiket->clear();
    if (kod.isEmpty())
        return;
    const db::Dataset d = yazici_->connection().query(
        QStringLiteral("SELECT * from stokozelkod where OZELKODNO=10 and KISAISIM=?"), {kod});
    harOzelKodEtiket->setText(d.isEmpty() ? kod : u'(' + kod + QStringLiteral(") ") + d.text(QStringLiteral("ACIKLAMA")));
}

void Tsiparisfrm::odemeSekliDegisti()
{
    const int i = odemeCombo->currentIndex();
    const bool gunlu = i == 3 || i == 4;
    gunEdit->setVisible(gunlu);
    gunEtiket->setVisible(gunlu);
    odemeCombo->setFixedWidth(gunlu ? 100 : 150);
}

void Tsiparisfrm::onayDegisti()
{
    if (core::yetki_seviye(QStringLiteral("YETKISIPARISONAYLAMA")) == 1) {
        scm_mesaj_kritikdur(s("Sipariş Onay Durumunu Değiştirme Yetkiniz Yok"));
        onayCombo->setCurrentIndex(acilistakiOnay_);
    }
    donusumDugmeleri();
}

// ---------------------------------------------------------------------------------------------
// Navigation and record information

bool Tsiparisfrm::adim(bool ileri)
{
    if (!kaydedilmemisOnayi())
        return false;
    QPushButton* b = ileri ? sonrakiButon : oncekiButon;
    b->setEnabled(false);
    QString sql = QStringLiteral("SELECT %1(f.ID) as ID from siparis f where (f.ISLEMTIPI=?)").arg(ileri ? QStringLiteral("MIN") : QStringLiteral("MAX"));
    QVariantList p{tur_.islemTipi};
    if (!yazici_->yeni()) {
        sql += ileri ? QStringLiteral(" and f.ID>?") : QStringLiteral(" and f.ID<?");
        p << yazici_->id();
    }
    const qint64 id = db::Dataset::toInteger(yazici_->connection().scalar(sql, p));
    bool acildi = false;
    if (id > 0) {
        scm_bekleme_goster();
        acildi = evrakYukle(id);
        scm_bekleme_kapat();
        if (acildi)
            (hizmetAlani_ ? hizmet.kod : stok.kod)->setFocus();
    } else {
        scm_mesaj2_tamam(yazici_->yeni() ? s("Evrak bulunamadı")
                                         : ileri ? s("Bu ileriye doğru son evrak") : s("Bu geriye doğru son evrak"),
                         2, this);
    }
    b->setEnabled(true);
    return acildi;
}

void Tsiparisfrm::kayitBilgisi()
{
    if (!yazici_->yeni())
        core::kayitbilgifrm().kayitBilgiGoster(QStringLiteral("siparis"), yazici_->id());
}

} // namespace orders
