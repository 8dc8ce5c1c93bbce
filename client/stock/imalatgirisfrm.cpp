// The production slip window: header and warehouse fields, the two entry rows and grids over
// the slip's line tables, the modes, and the actions of keys and buttons with their messages.
#include "stock/imalatgirisfrm.h"

#include "sayi_kutusu.h"
#include "stock/package_count.h"
#include "stock/recipe_application.h"
#include "stock/receteuygulafrm.h"
#include "stock/warehouse_slip.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "field_binding.h"
#include "formlar.h"
#include "ikincibirimfrm.h"
#include "u_genel_barkod.h"
#include "u_sec_depo.h"
#include "u_sec_stok.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "grid/column_def.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace stock {

namespace {

const QString kKapatmaSorusu = QStringLiteral("Fişi kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?");

core::EvrakAyarlari imalatAyarlari()
{
    core::EvrakAyarlari a;
    a.baslik = QStringLiteral("İmalata Giriş / İmalattan Çıkış");
    a.kilitKolonu.clear();
    a.kapatmaSorusu = kKapatmaSorusu;
    return a;
}

// Amounts (two decimals) show thousands separators.
grid::ColumnDef sutun(const char* alan, const char* baslik, int genislik, int ondalik = -1)
{
    grid::ColumnDef d = grid::column(alan, baslik, genislik, ondalik);
    d.thousands = ondalik == 2;
    return d;
}

QDoubleSpinBox* sayiAlani(QWidget* sahip, const QString& ad, int ondalik, double ust)
{
    auto* s = new core::SayiKutusu(sahip);
    s->setObjectName(ad);
    s->setDecimals(ondalik);
    s->setRange(-ust, ust);
    s->setButtonSymbols(QAbstractSpinBox::NoButtons);
    s->setLocale(QLocale(QLocale::Turkish));
    s->setGroupSeparatorShown(true);
    s->setFixedWidth(100);
    return s;
}

void sessizAyarla(QDoubleSpinBox* s, double v)
{
    const QSignalBlocker b(s);
    s->setValue(v);
}

bool alanMi(QObject* izlenen, const QWidget* alan)
{
    for (QObject* o = izlenen; o; o = o->parent())
        if (o == alan)
            return true;
    return false;
}

const QStringList kSatirAlanlari{QStringLiteral("ID"), QStringLiteral("STOKID"), QStringLiteral("STOKKOD"),
                                 QStringLiteral("STOKISIM"), QStringLiteral("BIRIM"), QStringLiteral("MIKTAR"),
                                 QStringLiteral("FIYAT"), QStringLiteral("TUTAR"), QStringLiteral("MIKTARAMBALAJ"),
                                 QStringLiteral("BIRIMAMBALAJ")};

} // namespace

Timalatgirisfrm::Timalatgirisfrm(db::Connection& connection, QWidget* parent)
    : DocumentWindow(imalatAyarlari(), std::make_unique<core::DocumentWriter>(connection, QStringLiteral("depolararasihareket"),
                                                                       QStringLiteral("stokhareket"), QStringLiteral("DFISNO")),
                     parent),
      connection_(connection), store_(connection)
{
    setObjectName(QStringLiteral("imalatgirisfrm"));
    // The base's single grid, totals and buttons give way to the two sections and this window's buttons.
    kalemGrid()->hide();
    toplamEtiketi()->hide();
    for (int i = 0; i < dugmeler()->count(); ++i)
        if (QWidget* w = dugmeler()->itemAt(i)->widget())
            w->hide();

    auto* ust = new QGridLayout;
    tarih_ = new QDateEdit(QDate::currentDate(), this);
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
    bolumKur(ImalatGiris, QStringLiteral("İmalata Giriş"), 2, 99999999);
    bolumKur(ImalatCikis, QStringLiteral("İmalattan Çıkış"), 3, 9999999);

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
    barkodZamanlayici_ = new QTimer(this);
    barkodZamanlayici_->setInterval(500);
    connect(barkodZamanlayici_, &QTimer::timeout, this, [this] { barkodEtiketi_->setVisible(barkodModu_ && !barkodEtiketi_->isVisible()); });

    int sira = 0;
    const auto ekle = [this, &sira](const QString& metin, auto eylem) {
        auto* b = new QPushButton(metin, this);
        b->setFocusPolicy(Qt::NoFocus);
        dugmeler()->insertWidget(sira++, b);
        connect(b, &QPushButton::clicked, this, eylem);
        dugmeler_ << b;
    };
    ekle(QStringLiteral("Fişi Kaydet [F5]"), [this] { fisKaydet(); });
    ekle(QStringLiteral("Yeni Fiş [F8]"), [this] { yeniFis(); });
    ekle(QStringLiteral("Eski Fiş [F3]"), [this] { eskiFis(); });
    ekle(QStringLiteral("Yazdır [Ctrl-P]"), [this] { yazdir(); });
    ekle(QStringLiteral("Fişi Sil"), [this] { fisSil(); });
    ekle(QStringLiteral("Fişi Maaliyetlendir"), [this] { fisMaliyetlendir(); });
    ekle(QStringLiteral("[F9] Barkod Modu"), [this] { barkodModuDegistir(); });
    auto* kapat = new QPushButton(QStringLiteral("Kapat"), this);
    kapat->setFocusPolicy(Qt::NoFocus);
    dugmeler()->addWidget(kapat);
    connect(kapat, &QPushButton::clicked, this, [this] { close(); });
    dugmeler_ << kapat;

    for (QWidget* w : std::initializer_list<QWidget*>{tarih_, evrakNo_, aciklama_, kaynakKod_, islemKod_})
        w->installEventFilter(this);
    ipucuBagla(kaynakKod_, QStringLiteral("Enter/Kodu Bul|F2/Kart Seç|"));
    ipucuBagla(islemKod_, QStringLiteral("Enter/Kodu Bul|F2/Kart Seç|"));
    setWindowTitle(imalatAyarlari().baslik);
    resize(820, 760);
    tumunuTemizle();
    modAyarla(Bos);
}

Timalatgirisfrm::~Timalatgirisfrm()
{
    for (Bolum& b : bolumler_)
        b.model->setDataset(nullptr);
}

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
    const QList<QWidget*> alanlar{b.stokKod, b.stokIsim, b.birim, b.miktar, b.fiyat, b.tutar};
    for (int i = 0; i < alanlar.size(); ++i) {
        d->addWidget(new QLabel(etiketler.at(i), kutu), 0, i);
        d->addWidget(alanlar.at(i), 1, i);
        alanlar.at(i)->installEventFilter(this);
    }
    d->setColumnStretch(1, 1);
    b.tablo = db::Dataset(kSatirAlanlari);
    b.model = new grid::GridModel(this);
    b.model->setDataset(&b.tablo);
    b.model->setColumns({sutun("STOKKOD", "Stok Kodu", 100), sutun("STOKISIM", "Stok İsim", 220), sutun("BIRIM", "Birim", 60),
                         sutun("MIKTAR", "Miktar", 80, 3), sutun("FIYAT", "Fiyat", 80, 3),
                         sutun("TUTAR", "Tutar", 90, tutarOndalik), sutun("MIKTARAMBALAJ", "Amb.Mik.", 60),
                         sutun("BIRIMAMBALAJ", "2.Brm.", 60)});
    b.grid = new grid::GridView(kutu);
    b.grid->setObjectName(QStringLiteral("grid") + ek);
    b.grid->setGridModel(b.model);
    b.grid->applyColumns();
    b.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    b.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    b.grid->setContextMenuPolicy(Qt::CustomContextMenu);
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
    govde()->addWidget(kutu, 1);

    // The cross calculation of quantity, price and amount.
    connect(b.miktar, &QDoubleSpinBox::valueChanged, this, [&b] { sessizAyarla(b.tutar, b.miktar->value() * b.fiyat->value()); });
    connect(b.fiyat, &QDoubleSpinBox::valueChanged, this, [&b] {
        if (!b.tutar->hasFocus())
            sessizAyarla(b.tutar, b.miktar->value() * b.fiyat->value());
    });
    connect(b.tutar, &QDoubleSpinBox::valueChanged, this, [&b] {
        if (b.tutar->hasFocus() && b.miktar->value() != 0)
            sessizAyarla(b.fiyat, b.tutar->value() / b.miktar->value());
    });
    ipucuBagla(b.stokKod, taraf == ImalatGiris ? QStringLiteral("Enter/Kodu Bul|F2/Kart Seç|F6/Reçete Uygula|")
                                               : QStringLiteral("Enter/Kodu Bul|F2/Kart Seç|F6/Reçete Uygula"),
               1);
    ipucuBagla(b.tutar, QStringLiteral("Enter/Kaydet"));
}

QPushButton* Timalatgirisfrm::dugme(const QString& metin) const
{
    for (QPushButton* b : dugmeler_)
        if (b->text() == metin)
            return b;
    return nullptr;
}

void Timalatgirisfrm::modAyarla(int mod)
{
    mod_ = mod;
    const bool acik = mod != Bos;
    for (Bolum& b : bolumler_)
        b.kutu->setVisible(acik);
    for (const char* d : {"Fişi Kaydet [F5]", "Yazdır [Ctrl-P]", "Fişi Maaliyetlendir"})
        dugme(QString::fromUtf8(d))->setVisible(acik);
    dugmeler_.at(6)->setVisible(acik); // the barcode hint
    farkPaneli_->setVisible(acik);
    dugme(QStringLiteral("Fişi Sil"))->setVisible(mod == Kayitli);
    if (!acik) {
        barkodModu_ = false;
        barkodZamanlayici_->stop();
        barkodEtiketi_->hide();
        dugmeler_.at(6)->setText(QStringLiteral("[F9] Barkod Modu"));
        for (Bolum& b : bolumler_) {
            b.miktarToplami->setText(QStringLiteral("0"));
            b.tutarToplami->setText(QStringLiteral("0,00"));
        }
        fire_->setText(QStringLiteral("0"));
        tutarFarki_->setText(QStringLiteral("0"));
    }
    setDegisiklikVar(false);
}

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

void Timalatgirisfrm::yeniFisAc()
{
    tumunuTemizle();
    modAyarla(Bos);
    goster();
    tarih_->setFocus();
}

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
    b.stokKod->clear();
    b.stokIsim->clear();
    b.birim->clear();
    for (QDoubleSpinBox* s : {b.miktar, b.fiyat, b.tutar})
        sessizAyarla(s, 0);
}

void Timalatgirisfrm::bolumuYenile(int taraf, int seciliIndeks)
{
    Bolum& b = bolumler_[taraf];
    b.model->setDataset(nullptr);
    b.tablo.clear();
    for (const ImalatKalemi& k : fis_.kalemler[taraf])
        b.tablo.append({k.id, k.stokId, k.stokKod, k.stokIsim, k.birim, k.miktar, k.fiyat, k.tutar,
                        k.miktarAmbalaj > 0 ? QVariant(k.miktarAmbalaj) : QVariant(), k.birimAmbalaj});
    b.model->setDataset(&b.tablo);
    b.grid->applyColumns();
    if (seciliIndeks >= 0 && seciliIndeks < b.tablo.recordCount())
        b.grid->setCurrentSourceRow(seciliIndeks);
}

void Timalatgirisfrm::toplamlariYaz()
{
    for (int t = 0; t < 2; ++t) {
        bolumler_[t].miktarToplami->setText(QString::number(fis_.miktarToplami(t)));
        bolumler_[t].tutarToplami->setText(core::FieldBindings::tutarMetni(fis_.tutarToplami(t)));
    }
    fire_->setText(QString::number(yuvarla(fis_.fire(), -3)));
    tutarFarki_->setText(core::FieldBindings::tutarMetni(yuvarla(fis_.tutarFarki(), -2)));
}

void Timalatgirisfrm::depoGoster(bool kaynak, qint64 depoId)
{
    const db::Dataset d = connection_.query(QStringLiteral("SELECT * FROM depotanim WHERE ID=?"), {depoId});
    (kaynak ? kaynakKod_ : islemKod_)->setText(d.text(QStringLiteral("DEPOKOD")));
    (kaynak ? kaynakIsim_ : islemIsim_)->setText(d.text(QStringLiteral("DEPOISIM")));
    (kaynak ? fis_.kaynakDepo : fis_.islemDepo) = d.eof() ? 0 : depoId;
}

void Timalatgirisfrm::kaynakDepoBul(bool liste)
{
    const qint64 id = sec_depo(kaynakKod_->text(), !liste, 0);
    if (id > 0)
        kaynakDepoSecildi(id);
}

void Timalatgirisfrm::islemDepoBul(bool liste)
{
    const qint64 id = sec_imalatdeposu(islemKod_->text(), !liste, 0);
    if (id > 0)
        islemDepoSecildi(id);
}

void Timalatgirisfrm::kaynakDepoSecildi(qint64 depoId)
{
    depoGoster(true, depoId);
    islemKod_->setFocus();
}

void Timalatgirisfrm::islemDepoSecildi(qint64 depoId)
{
    depoGoster(false, depoId);
    if (mod_ == Bos)
        modAyarla(Yeni);
    bolumler_[ImalatGiris].stokKod->setFocus();
}

void Timalatgirisfrm::birimleriYukle(int taraf, int seciliIndeks)
{
    Bolum& b = bolumler_[taraf];
    b.birim->clear();
    b.birimIndeksleri.clear();
    b.birim->addItem(b.birimler.birim);
    b.birimIndeksleri << 0;
    for (int n = 1; n <= 3; ++n)
        if (b.birimler.ek[n - 1].kullaniliyor) {
            b.birim->addItem(b.birimler.ek[n - 1].ad);
            b.birimIndeksleri << n;
        }
    b.birim->setCurrentIndex(std::max(0, int(b.birimIndeksleri.indexOf(seciliIndeks))));
}

void Timalatgirisfrm::stokBul(int taraf, bool liste)
{
    const QString metin = bolumler_[taraf].stokKod->text();
    const qint64 id = sec_stokdepomiktarli(metin, !liste || taraf == ImalatCikis, 0);
    if (id > 0)
        stokSecildi(taraf, id);
}

void Timalatgirisfrm::stokSecildi(int taraf, qint64 stokId)
{
    Bolum& b = bolumler_[taraf];
    const db::Dataset s = connection_.query(QStringLiteral("SELECT * FROM stoktanim WHERE ID=?"), {stokId});
    if (s.eof())
        return;
    b.stokId = stokId;
    b.stokKodu = s.text(QStringLiteral("STOKKOD"));
    b.stokAdi = s.text(QStringLiteral("STOKISIM"));
    b.stokKod->setText(b.stokKodu);
    b.stokIsim->setText(b.stokAdi);
    b.birimler = StokBirimleri::oku(s);
    birimleriYukle(taraf, 0);
    b.birim->setFocus();
}

void Timalatgirisfrm::tutarEnter(int taraf)
{
    Bolum& b = bolumler_[taraf];
    const db::Dataset k = connection_.query(
        QStringLiteral("SELECT AMBALAJLIBIRIM,AMBALAJBIRIM1,AMBALAJBIRIM2 FROM stoktanim WHERE ID=?"), {b.stokId});
    if (b.stokId > 0 && k.boolean(QStringLiteral("AMBALAJLIBIRIM"))) {
        const QString b1 = k.text(QStringLiteral("AMBALAJBIRIM1")), b2 = k.text(QStringLiteral("AMBALAJBIRIM2"));
        int secilen = 0;
        double sayi = 0;
        const bool onay = core::ikincibirimfrm().birimSec(int(b.stokId), b.ambalajBirimi == b2 && !b2.isEmpty() ? 1 : 0,
                                                          b.ambalajSayisi, b.stokKodu, b.stokAdi, b1, b2, secilen, sayi);
        b.ambalajBirimi = onay ? (secilen == 1 ? b2 : b1) : QString();
        b.ambalajSayisi = onay ? sayi : 0;
    }
    kalemEkle(taraf);
}

bool Timalatgirisfrm::kalemEkle(int taraf)
{
    Bolum& b = bolumler_[taraf];
    if (b.stokId == 0) {
        scm_mesaj2_kritikdur(QStringLiteral("Stok kartı seçili değil"), 2, this);
        b.stokKod->setFocus();
        return false;
    }
    if (b.miktar->value() == 0) {
        scm_mesaj2_kritikdur(QStringLiteral("Miktar kayıt için geçersiz"), 2, this);
        b.miktar->setFocus();
        return false;
    }
    ImalatKalemi k = girisKalemi(b.birimler, b.birimIndeksleri.value(b.birim->currentIndex(), 0), b.miktar->value(),
                                 b.fiyat->value(), b.tutar->value());
    k.stokId = b.stokId;
    k.stokKod = b.stokKodu;
    k.stokIsim = b.stokAdi;
    k.miktarAmbalaj = b.ambalajSayisi;
    k.birimAmbalaj = b.ambalajBirimi;
    const int i = fis_.kalemEkle(taraf, k);
    bolumuYenile(taraf, i);
    girisTemizle(taraf);
    toplamlariYaz();
    b.stokKod->setFocus();
    degisti();
    return true;
}

void Timalatgirisfrm::barkodModuDegistir()
{
    girisTemizle(ImalatGiris);
    girisTemizle(ImalatCikis);
    barkodModu_ = !barkodModu_;
    dugmeler_.at(6)->setText(barkodModu_ ? QStringLiteral("Barkod Modunu Kapat") : QStringLiteral("[F9] Barkod Modu"));
    if (barkodModu_) {
        barkodZamanlayici_->start();
    } else {
        barkodZamanlayici_->stop();
        barkodEtiketi_->hide();
    }
    scm_mesaj2_tamam(barkodModu_ ? QStringLiteral("Barkod Modu") : QStringLiteral("Barkod Modu Kapalı"), 2, this);
}

void Timalatgirisfrm::barkodIsle(int taraf, const QString& barkod)
{
    Bolum& b = bolumler_[taraf];
    if (barkod.size() < 3) {
        scm_mesaj2_kritikdur(QStringLiteral("Barkod Hatalı!"), 2, this);
    } else {
        unsigned char slot = 1;
        double miktar = 0;
        qint64 birimNo = 0;
        const qint64 stokId = core::barkod_coz(barkod, slot, miktar, birimNo); // plays the error sound on no match
        if (stokId == 0) {
            scm_mesaj2_kritikdur(QStringLiteral("Barkod Bulunamadı!"), 2, this);
        } else {
            stokSecildi(taraf, stokId);
            const db::Dataset kart = connection_.query(QStringLiteral("SELECT * FROM stoktanim WHERE ID=?"), {stokId});
            QVariantMap degerler;
            for (const QString& alan : kart.fieldNames())
                degerler.insert(alan, kart.value(alan));
            const Ambalaj a = imalatBarkodAmbalaji(degerler, slot == 1, miktar);
            b.ambalajBirimi = a.birim;
            b.ambalajSayisi = a.sayi;
            b.miktar->setValue(miktar);
            kalemEkle(taraf);
        }
    }
    girisTemizle(taraf);
    b.stokKod->setFocus();
}

void Timalatgirisfrm::kalemiTasi(int taraf)
{
    Bolum& b = bolumler_[taraf];
    const int r = b.grid->currentSourceRow();
    if (fis_.kalemler[taraf].isEmpty() || r < 0) {
        scm_mesaj2_kritikdur(QStringLiteral("Giriş Seçilmedi ya da Liste Boş"), 2, this);
        return;
    }
    const ImalatKalemi k = fis_.kalemler[taraf].at(r);
    stokSecildi(taraf, k.stokId);
    b.ambalajSayisi = k.miktarAmbalaj;
    b.ambalajBirimi = k.birimAmbalaj;
    if (const int i = b.birim->findText(k.birim); i >= 0)
        b.birim->setCurrentIndex(i);
    sessizAyarla(b.miktar, k.miktar);
    sessizAyarla(b.fiyat, k.fiyat);
    sessizAyarla(b.tutar, k.tutar);
    fis_.kalemSil(taraf, r);
    bolumuYenile(taraf);
    toplamlariYaz();
    degisti();
    b.tutar->setFocus();
}

void Timalatgirisfrm::kalemiSil(int taraf)
{
    Bolum& b = bolumler_[taraf];
    const int r = b.grid->currentSourceRow();
    if (r < 0 || !scm_onay(QStringLiteral("Kalem silmek istediğinizden emin misiniz?       ")))
        return;
    fis_.kalemSil(taraf, r);
    bolumuYenile(taraf, std::min(r, int(fis_.kalemler[taraf].size()) - 1));
    toplamlariYaz();
    degisti();
    b.stokKod->setFocus();
}

void Timalatgirisfrm::seciliSatirlariHatirla(int (&satirlar)[2]) const
{
    for (int t = 0; t < 2; ++t)
        satirlar[t] = bolumler_[t].grid->currentSourceRow();
}

void Timalatgirisfrm::fisMaliyetlendir()
{
    const int secim = scm_teklisecim({QStringLiteral("Stok Kartı Alış Fiyatına Göre Maaliyetlendir"),
                                      QStringLiteral("Her Stok Kartının Son Alış Fiyatına Göre Maaliyetlendir")},
                                     0);
    scm_bekleme_goster();
    int satirlar[2];
    seciliSatirlariHatirla(satirlar);
    if (secim == 0) {
        QHash<qint64, double> fiyatlar;
        if (store_.alisFiyatlari(fis_, fiyatlar))
            fis_.maliyetlendir(fiyatlar);
        else
            scm_mesaj_kritikdur(store_.hata());
    }
    for (int t = 0; t < 2; ++t)
        bolumuYenile(t, satirlar[t]);
    toplamlariYaz();
    degisti();
    scm_bekleme_kapat();
}

void Timalatgirisfrm::basligiAl()
{
    fis_.tarih = tarih_->date();
    fis_.evrakNo = evrakNo_->text();
    fis_.aciklama = aciklama_->text();
}

bool Timalatgirisfrm::fisKaydet()
{
    const QDate sureTarihi = fis_.fisNo > 0 ? kayitliTarih_ : tarih_->date();
    if (!core::yetki_surelikontrol(QDateTime(sureTarihi, QTime(0, 0))))
        return false;
    basligiAl();
    const ProductionSlip::Eksik eksik = fis_.kontrol();
    if (eksik != ProductionSlip::Eksik::Yok) {
        scm_mesaj_kritikdur(ProductionSlip::kontrolMesaji(eksik));
        if (eksik == ProductionSlip::Eksik::KaynakDepo)
            kaynakKod_->setFocus();
        else if (eksik == ProductionSlip::Eksik::IslemDepo)
            islemKod_->setFocus();
        return false;
    }
    int satirlar[2];
    seciliSatirlariHatirla(satirlar);
    if (!store_.kaydet(fis_)) {
        scm_mesaj_kritikdur(store_.hata());
        return false;
    }
    for (int t = 0; t < 2; ++t)
        bolumuYenile(t, satirlar[t]);
    setDegisiklikVar(false);
    kayitliTarih_ = tarih_->date();
    scm_mesaj2_tamam(QStringLiteral("Fiş Kaydedildi"), 2, this);
    return true;
}

void Timalatgirisfrm::eskiFis()
{
    if (degisiklikVar() && !scm_onay(kKapatmaSorusu))
        return;
    const qint64 fisNo = sec_depofisi(UretimFisi);
    if (fisNo > 0)
        fisYukle(fisNo);
}

bool Timalatgirisfrm::fisYukle(qint64 fisNo)
{
    ProductionSlip yeni;
    if (!store_.yukle(fisNo, yeni)) {
        scm_mesaj_kritikdur(store_.hata());
        return false;
    }
    fis_ = yeni;
    tarih_->setDate(fis_.tarih.isValid() ? fis_.tarih : QDate::currentDate());
    kayitliTarih_ = fis_.tarih;
    evrakNo_->setText(fis_.evrakNo);
    aciklama_->setText(fis_.aciklama);
    depoGoster(true, yeni.kaynakDepo);
    depoGoster(false, yeni.islemDepo);
    fis_.kaynakDepo = yeni.kaynakDepo; // kept even when the card has gone since
    fis_.islemDepo = yeni.islemDepo;
    modAyarla(Kayitli);
    for (int t = 0; t < 2; ++t) {
        girisTemizle(t);
        bolumuYenile(t, 0);
    }
    toplamlariYaz();
    bolumler_[ImalatGiris].stokKod->setFocus();
    return true;
}

bool Timalatgirisfrm::fisSil()
{
    if (fis_.fisNo == 0) {
        scm_mesaj_kritikdur(QStringLiteral("Fiş silinemedi!!! Yöneticinize başvurun"));
        return false;
    }
    if (!core::yetki_surelikontrol(QDateTime(kayitliTarih_, QTime(0, 0)))
        || !scm_onay(QStringLiteral("İmalata Giriş/İmalattan Çıkış fişi silinecek. emin misiniz?")))
        return false;
    if (!store_.sil(fis_.fisNo)) {
        scm_mesaj_kritikdur(store_.hata());
        return false;
    }
    tumunuTemizle();
    modAyarla(Bos);
    tarih_->setFocus();
    scm_mesaj2_tamam(QStringLiteral("İmalata Giriş/İmalattan çıkış fişi silindi"), 2, this);
    return true;
}

void Timalatgirisfrm::yeniFis()
{
    if (degisiklikVar() && !scm_onay(kKapatmaSorusu))
        return;
    tumunuTemizle();
    modAyarla(Yeni);
    tarih_->setFocus();
}

void Timalatgirisfrm::receteUygula()
{
    if (mod_ == Bos)
        return;
    const qint64 receteId = sec_recete(QString(), false, false);
    if (receteId <= 0)
        return;
    Treceteuygulafrm& d = treceteuygulafrm();
    if (!d.receteSor(receteId))
        return;
    scm_bekleme_goster();
    const Recipe& r = d.recete();
    const QList<ReceteSatiri> taraflar[2] = {d.girenler(), d.cikanlar()};
    int son[2] = {-1, -1};
    for (int t = 0; t < 2; ++t)
        for (const ReceteSatiri& s : taraflar[t]) {
            ImalatKalemi k;
            k.stokId = s.stokId;
            k.stokKod = s.stokKod;
            k.stokIsim = s.stokIsim;
            k.birim = s.birim;
            k.miktar = s.hedefMiktar;
            k.fiyat = receteFiyatiBul(connection_, r.girenKriter, r.girenListeId, t, s.stokId, r.cikanListeId, r.cikanKriter);
            son[t] = fis_.receteKalemiEkle(t, k);
        }
    for (int t = 0; t < 2; ++t) {
        girisTemizle(t);
        bolumuYenile(t, son[t]);
    }
    toplamlariYaz();
    scm_bekleme_kapat();
    degisti();
}

ImalatFisiBaskisi Timalatgirisfrm::baskiBilgisi() const
{
    ImalatFisiBaskisi b;
    if (const core::ClientContext* c = core::ClientContext::current())
        b.firma = c->login().firmaIsim();
    b.tarih = tarih_->date();
    b.evrakNo = evrakNo_->text();
    b.aciklama = aciklama_->text();
    b.kaynakDepo = kaynakIsim_->text();
    b.imalatDeposu = islemIsim_->text();
    b.duzenlenme = QDateTime::currentDateTime();
    const QLocale tr(QLocale::Turkish);
    for (int t = 0; t < 2; ++t) {
        for (const ImalatKalemi& k : fis_.kalemler[t])
            b.satirlar[t] << QStringList{k.stokKod, k.stokIsim, k.birim, tr.toString(k.miktar, 'f', 3),
                                         tr.toString(k.fiyat, 'f', 3), core::FieldBindings::tutarMetni(k.tutar)};
        b.miktarToplami[t] = bolumler_[t].miktarToplami->text();
        b.tutarToplami[t] = bolumler_[t].tutarToplami->text();
    }
    return b;
}

void Timalatgirisfrm::yazdir()
{
    if (mod_ != Bos)
        imalatFisiOnizle(baskiBilgisi(), this);
}

int Timalatgirisfrm::tarafOf(QObject* alan) const
{
    for (int t = 0; t < 2; ++t)
        if (alanMi(alan, bolumler_[t].kutu))
            return t;
    return -1;
}

void Timalatgirisfrm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F9 && event->modifiers() == Qt::NoModifier) {
        if (mod_ != Bos)
            barkodModuDegistir();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_P && event->modifiers() == Qt::ControlModifier) {
        yazdir();
        event->accept();
        return;
    }
    DocumentWindow::keyPressEvent(event);
}

bool Timalatgirisfrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return DocumentWindow::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    const bool esc = k->key() == Qt::Key_Escape;
    const bool f2 = k->key() == Qt::Key_F2;
    const bool ctrlTek = k->key() == Qt::Key_Control;
    if (k->modifiers() != Qt::NoModifier && !ctrlTek)
        return DocumentWindow::eventFilter(watched, event);
    const auto git = [](QWidget* w) {
        w->setFocus();
        return true;
    };
    if (alanMi(watched, tarih_) && enter)
        return git(evrakNo_);
    if (alanMi(watched, evrakNo_) && (enter || esc))
        return git(enter ? static_cast<QWidget*>(aciklama_) : tarih_);
    if (alanMi(watched, aciklama_) && (enter || esc))
        return git(enter ? static_cast<QWidget*>(kaynakKod_) : evrakNo_);
    if (alanMi(watched, kaynakKod_) && (enter || f2 || esc)) {
        if (esc)
            return git(aciklama_);
        kaynakDepoBul(f2);
        return true;
    }
    if (alanMi(watched, islemKod_) && (enter || f2 || esc)) {
        if (esc)
            return git(kaynakKod_);
        islemDepoBul(f2);
        return true;
    }
    const int t = tarafOf(watched);
    if (t < 0)
        return DocumentWindow::eventFilter(watched, event);
    Bolum& b = bolumler_[t];
    if (alanMi(watched, b.stokKod)) {
        if (k->key() == Qt::Key_F6) {
            receteUygula();
            return true;
        }
        if (enter || ctrlTek) {
            if (barkodModu_ && !b.stokKod->text().isEmpty())
                barkodIsle(t, b.stokKod->text());
            else if (!barkodModu_)
                stokBul(t, false);
            return true;
        }
        if (f2) {
            stokBul(t, true);
            return true;
        }
    } else if (alanMi(watched, b.birim) && (enter || esc)) {
        return git(enter ? static_cast<QWidget*>(b.miktar) : b.stokKod);
    } else if (alanMi(watched, b.miktar) && (enter || esc)) {
        return git(enter ? static_cast<QWidget*>(b.fiyat) : b.birim);
    } else if (alanMi(watched, b.fiyat) && (enter || esc)) {
        return git(enter ? static_cast<QWidget*>(b.tutar) : b.miktar);
    } else if (alanMi(watched, b.tutar) && (enter || esc)) {
        if (esc)
            return git(b.fiyat);
        b.tutar->interpretText();
        tutarEnter(t);
        return true;
    }
    return DocumentWindow::eventFilter(watched, event);
}

} // namespace stock
