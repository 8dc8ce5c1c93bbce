// The warehouse slip window: layout, the two states, the warehouse panels, line entry and
// barcode mode, the slip actions and printing, over WarehouseSlip and its store.
#include "stock/depoarasihareket2frm.h"

#include "stock/fiyatli_kalem.h"
#include "stock/log1frm.h"
#include "stock/sayi_metni.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "field_binding.h"
#include "formlar.h"
#include "ikincibirimfrm.h"
#include "u_genel_barkod.h"
#include "u_genel_kalem.h"
#include "u_genel_metin.h"
#include "u_log.h"
#include "u_sec_depo.h"
#include "u_sec_stok.h"
#include "u_yetki.h"

#include "db/connection.h"
#include "grid/column_def.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace stock {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

QString kapatmaMetni() { return s("Fişi kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?"); }

core::EvrakAyarlari depoFisAyarlari()
{
    core::EvrakAyarlari a;
    a.baslik = s("Depolar Arası Hareket");
    a.logTuru = 0; // the store writes the log row inside the save's transaction
    a.kilitMetni = s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
    a.kilitlendiMetni = s("Evrak Kilitlendi. Kayıt İşlemiyle Onaylanacak");
    a.kilidiAcildiMetni = s("Evrak Kilidi Açıldı. Kayıt İşlemiyle Onaylanacak");
    a.kapatmaSorusu = kapatmaMetni();
    a.kaydedildiMetni = s("Depo hareket fişi kaydedildi");
    return a;
}

QString turMetni(int tur)
{
    static const QStringList m{s("Depolar Arası Hareket Fişi"), s("Depo Giriş Fişi"), s("Depo Çıkış Fişi")};
    return m.value(tur, m.first());
}

QString sayiMetni(double v) { return QLocale(QLocale::Turkish).toString(v, 'f', QLocale::FloatingPointShortest); }

// A number field of the slip (core::sayiAlani): its last valid number while the text is not one.
double sayiOku(const QLineEdit* e) { return core::sayiAlaniDegeri(e); }

core::OpenerTable& openers() { return core::ClientContext::current()->openers; }
QString kullanici() { return core::ClientContext::current()->login().kullanici(); }

// The document writer of the base over the slip: it loads the slip the window read and saves
// through the slip's store inside the base's transaction.
class DepoFisYazici : public core::DocumentWriter {
public:
    DepoFisYazici(db::Connection& c, WarehouseSlipStore& store, WarehouseSlip& fis)
        : DocumentWriter(c, QStringLiteral("depolararasihareket"), QStringLiteral("stokhareket"), QStringLiteral("DFISNO")),
          store_(store), fis_(fis)
    {
        setKalemAlanlari({{QStringLiteral("STOKKOD"), core::AlanTuru::Metin},
                          {QStringLiteral("STOKISIM"), core::AlanTuru::Metin},
                          {QStringLiteral("BIRIM2"), core::AlanTuru::Metin},
                          {QStringLiteral("MIKTAR2"), core::AlanTuru::Ondalik},
                          {QStringLiteral("BIRIMAMBALAJ"), core::AlanTuru::Metin},
                          {QStringLiteral("MIKTARAMBALAJ"), core::AlanTuru::Ondalik},
                          {QStringLiteral("MIKTAR"), core::AlanTuru::Ondalik},
                          {QStringLiteral("FIYAT2"), core::AlanTuru::Ondalik},
                          {QStringLiteral("TUTAR"), core::AlanTuru::Ondalik}});
    }
    WarehouseSlip okunan; // the slip the window has just read (fisYukle)

    bool yukle(qint64 fisNo) override
    {
        temizle();
        fis_ = okunan;
        baslik().insert(QStringLiteral("TARIH"), QDateTime(fis_.tarih, QTime(0, 0)));
        baslik().insert(QStringLiteral("EVRAKNO"), fis_.evrakNo);
        baslik().insert(QStringLiteral("ACIKLAMA"), fis_.aciklama);
        baslik().insert(QStringLiteral("KILITLI"), fis_.kilitliKayit ? 1 : 0);
        setId(fisNo);
        return true;
    }

protected:
    bool yaz(qint64& baslikId, QString& hata) override
    {
        fis_.kilitli = db::Dataset::toBoolean(baslik().value(QStringLiteral("KILITLI")));
        if (!store_.kaydet(fis_, kullanici())) {
            hata = store_.hata();
            return false;
        }
        baslikId = fis_.fisNo;
        return true;
    }

private:
    WarehouseSlipStore& store_;
    WarehouseSlip& fis_;
};

} // namespace

Tdepoarasihareket2frm::Tdepoarasihareket2frm(db::Connection& baglanti, QWidget* parent)
    : Tdepoarasihareket2frm(baglanti, false, parent)
{
}

Tdepoarasihareket2frm::Tdepoarasihareket2frm(db::Connection& baglanti, bool fiyatli, QWidget* parent)
    : DocumentWindow(depoFisAyarlari(), std::make_unique<DepoFisYazici>(baglanti, store_, fis_), parent), fiyatli_(fiyatli),
      store_(baglanti), fis_(fiyatli ? FiyatliDepolarArasi : DepolarArasi)
{
    setObjectName(fiyatli ? QStringLiteral("depoarasihareketfiyatli2frm") : QStringLiteral("depoarasihareket2frm"));
    toplamEtiketi()->hide();
    kurHeader();
    kurKalemler();
    kurButonlar();
    QList<grid::ColumnDef> sutunlar{grid::column("STOKKOD", "Stok Kod", 110), grid::column("STOKISIM", "Stok Adı", 240),
                                    grid::column("BIRIM2", "Birim", 70), grid::column("MIKTAR2", "Miktar", 80, 3)};
    if (fiyatli_) {
        sutunlar << grid::column("FIYAT2", "Fiyat", 80, 4) << grid::column("TUTAR", "Tutar", 90, 2);
        sutunlar.last().thousands = true;
    }
    sutunlar << grid::column("BIRIMAMBALAJ", "2.Birim", 70) << grid::column("MIKTARAMBALAJ", "2.Br.Mikt.", 80, 3);
    setKalemSutunlari(sutunlar);
    kalemGrid()->installEventFilter(this);
    kalemGrid()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* tasi = new QAction(s("Kalemi Düzeltme Alanlarına Taşı"), kalemGrid());
    auto* sil = new QAction(s("Kalemi Sil"), kalemGrid());
    connect(tasi, &QAction::triggered, this, [this] { kalemiDuzeltmeyeTasi(kalemGrid()->currentIndex().row()); });
    connect(sil, &QAction::triggered, this, [this] { kalemiSil(kalemGrid()->currentIndex().row()); });
    kalemGrid()->addActions({tasi, sil});
    connect(kalemGrid(), &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { kalemiDuzeltmeyeTasi(i.row()); });

    kilitZamanlayici = new QTimer(this);
    kilitZamanlayici->setInterval(500);
    connect(kilitZamanlayici, &QTimer::timeout, this, &Tdepoarasihareket2frm::kilitGoster);
    kilitZamanlayici->start();
    barkodZamanlayici = new QTimer(this);
    barkodZamanlayici->setInterval(500);
    connect(barkodZamanlayici, &QTimer::timeout, this, [this] {
        barkodEtiket->setVisible(barkodModu_ && !barkodEtiket->isVisible());
    });
    barkodZamanlayici->start();
    resize(fiyatli_ ? 940 : 820, 600); // room for the price and amount columns
}

Tdepoarasihareket2frm::~Tdepoarasihareket2frm() = default;

void Tdepoarasihareket2frm::kurHeader()
{
    auto* ust = new QGridLayout;
    tarihEdit = new QDateEdit(QDate::currentDate(), this);
    tarihEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    tarihEdit->setCalendarPopup(true);
    evrakNoEdit = new QLineEdit(this);
    aciklamaEdit = new QLineEdit(this);
    aciklamaEdit->setMaxLength(255);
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
    }
    govde()->addLayout(ust);
}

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
    core::sayiAlani(miktarEdit, 4);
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
    for (QWidget* w : {static_cast<QWidget*>(stokKodEdit), static_cast<QWidget*>(birimCombo), static_cast<QWidget*>(miktarEdit),
                       static_cast<QWidget*>(fiyatEdit), static_cast<QWidget*>(tutarEdit)})
        if (w)
            w->installEventFilter(this);
    ipucuBagla(stokKodEdit, fiyatli_ ? QStringLiteral("Enter/Kodu Bul|F2/Kart Seç")
                                     : QStringLiteral("Enter/Kodu Bul|F2/Kart Seç|F7/Yeni Kart Seç|"));
    connect(stokKodEdit, &QLineEdit::textEdited, this, [this] { barkodEtiket->hide(); });
    govde()->addWidget(kalemPaneli);
}

void Tdepoarasihareket2frm::kurButonlar()
{
    // The base's row: its save and new buttons take the slip's captions and actions.
    for (int i = 0; i < dugmeler()->count(); ++i) {
        auto* b = qobject_cast<QPushButton*>(dugmeler()->itemAt(i)->widget());
        if (!b)
            continue;
        if (b->text() == QLatin1String("Kaydet [F5]")) {
            b->setText(QStringLiteral("Fişi Kaydet [F5]"));
            b->disconnect();
            connect(b, &QPushButton::clicked, this, [this] { kaydetTusu(); });
        } else if (b->text() == QLatin1String("Kilitsiz") || b->text() == QLatin1String("Kilitli")) {
            // The lock also asks the day limit: the stored date, or the date field of a new slip.
            b->disconnect();
            connect(b, &QPushButton::clicked, this, [this] {
                if (core::yetki_surelikontrol(sureliTarihler().first()))
                    kilitDegistir();
                kilitGoster();
            });
        } else if (b->text() == QLatin1String("Yeni Evrak [F8]")) {
            b->setText(s("Yeni Fiş Aç [F8]"));
            b->disconnect();
            connect(b, &QPushButton::clicked, this, [this] { yeniFis(); });
        }
    }
    butonPaneli = new QWidget(this);
    auto* satir = new QHBoxLayout(butonPaneli);
    satir->setContentsMargins(0, 0, 0, 0);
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
        if (acik_ && fis_.fisNo > 0)
            core::log_goster(fis_.kKullanici, fis_.kTarihSaat, kDepoFisiLogTuru, fis_.fisNo);
    });
    satir->addStretch(1);
    govde()->addWidget(butonPaneli);
    eskiFisButon = dugmeEkle(QStringLiteral("Eski Fiş Yükle [F3]"), dugmeler());
    connect(eskiFisButon, &QPushButton::clicked, this, [this] { eskiFisYukle(); });
}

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
    if (fiyatli_)
        fis_ = WarehouseSlip(turu >= 3 && turu <= 5 ? turu + 1 : FiyatliDepolarArasi);
    else
        fis_ = WarehouseSlip(turu >= 0 && turu <= 2 ? turu : DepolarArasi);
    setEvrakKodu(fis_.tur().tip, fis_.tur().yetkiKodu);
    yeniEvrak();
    tarihEdit->setDate(tarih.isValid() ? tarih : QDate::currentDate());
    setDegisiklikVar(false);
    goster();
    aciklamaEdit->setFocus();
}

bool Tdepoarasihareket2frm::fisAc(qint64 fisNo, qint64 satirId)
{
    WarehouseSlip okunan;
    if (!store_.yukle(fisNo, okunan)) {
        scm_mesaj_kritikdur(store_.hata());
        deleteLater();
        return false;
    }
    fis_ = WarehouseSlip(okunan.islemTipi);
    setEvrakKodu(fis_.tur().tip, fis_.tur().yetkiKodu);
    if (!fisYukle(fisNo, satirId)) {
        deleteLater();
        return false;
    }
    goster();
    stokKodEdit->setFocus();
    return true;
}

bool Tdepoarasihareket2frm::fisYukle(qint64 fisNo, qint64 satirId)
{
    auto& yazici = static_cast<DepoFisYazici&>(this->yazici());
    if (!store_.yukle(fisNo, yazici.okunan)) {
        scm_mesaj_kritikdur(store_.hata());
        return false;
    }
    if (!evrakYukle(fisNo))
        return false;
    int secili = int(fis_.kalemler.size()) - 1;
    for (int i = 0; i < fis_.kalemler.size(); ++i)
        if (satirId > 0 && fis_.kalemler[i].hareketId == satirId)
            secili = i;
    kalemleriGoster(secili);
    return true;
}

void Tdepoarasihareket2frm::evrakYuklendi()
{
    if (yazici().yeni()) {
        kapaliDurum();
        return;
    }
    kayitliTarih_ = fis_.tarih;
    depoAta(1, fis_.birinciDepo);
    depoAta(2, fis_.ikinciDepo);
    acikDurum();
}

void Tdepoarasihareket2frm::kapaliDurum()
{
    const int turu = tur();
    fis_ = WarehouseSlip(turu);
    acik_ = false;
    barkodModu_ = false;
    tarihEdit->setDate(QDate::currentDate());
    depo1Edit->clear();
    depo1Isim->clear();
    depo2Edit->clear();
    depo2Isim->clear();
    const bool cift = fis_.tur().cift();
    depo2Panel->setVisible(cift);
    depo1Etiket->setText(cift ? QStringLiteral("Kaynak Depo") : duzTur() == 1 ? s("Giriş Deposu") : s("Çıkış Deposu"));
    girisTemizle();
    kalemleriGoster();
    kalemPaneli->hide();
    kalemGrid()->hide();
    butonPaneli->hide();
    kullaniciButon->hide();
    barkodIpucu->hide();
    sonKalemEtiket->hide();
    for (int i = 0; i < dugmeler()->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(dugmeler()->itemAt(i)->widget()))
            b->setEnabled(b == eskiFisButon || b->text() == QLatin1String("Kapat [F4]"));
    kilitGoster();
    baslikYenile();
}

void Tdepoarasihareket2frm::acikDurum()
{
    acik_ = true;
    barkodModu_ = false;
    kalemPaneli->show();
    kalemGrid()->show();
    butonPaneli->show();
    kullaniciButon->setVisible(fis_.fisNo > 0);
    barkodIpucu->show();
    sonKalemEtiket->hide();
    for (int i = 0; i < dugmeler()->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(dugmeler()->itemAt(i)->widget()))
            b->setEnabled(true);
    setDegisiklikVar(false);
    kilitGoster();
    baslikYenile();
}

void Tdepoarasihareket2frm::yeniFis()
{
    if (degisiklikVar() && !scm_onay(s("Kaydedilmemiş bilgileriniz kaybolacak. Devam edilsin mi?")))
        return;
    yeniEvrak();
    aciklamaEdit->setFocus();
}

void Tdepoarasihareket2frm::yeniTusu()
{
    if (acik_)
        yeniFis();
}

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

QString Tdepoarasihareket2frm::depoIsmi(qint64 id) const
{
    return store_.baglanti().scalar(QStringLiteral("SELECT DEPOISIM FROM depotanim WHERE ID=?"), {id}).toString();
}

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
    kod->setText(d.isEmpty() ? QString() : d.text(QStringLiteral("DEPOKOD")));
    isim->setText(d.isEmpty() ? QString() : d.text(QStringLiteral("DEPOISIM")));
}

bool Tdepoarasihareket2frm::depoSec(int hangi, bool liste)
{
    QLineEdit* kod = hangi == 1 ? depo1Edit : depo2Edit;
    const qint64 onceki = hangi == 1 ? fis_.birinciDepo : fis_.ikinciDepo;
    const qint64 id = sec_depo(kod->text(), !liste, onceki);
    if (id <= 0)
        return false;
    depoAta(hangi, id);
    if (hangi == 1 && fis_.tur().cift())
        depo2Edit->setFocus();
    else if (acik_)
        stokKodEdit->setFocus();
    else
        kalemGirisiBaslat();
    if (acik_)
        baslikYenile();
    return true;
}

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

bool Tdepoarasihareket2frm::kalemGirisiBaslat()
{
    if (!depolarSecili(s("Depo seçili değil"), depo2Edit))
        return false;
    fis_.kalemler.clear();
    fis_.gecmis.clear();
    fis_.fisNo = 0;
    girisTemizle();
    kalemleriGoster();
    acikDurum();
    stokKodEdit->setFocus();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Line entry

void Tdepoarasihareket2frm::girisTemizle()
{
    stokId_ = 0;
    stokKod_.clear();
    stokIsim_.clear();
    birimler_ = StokBirimleri();
    ambalajBirim_.clear();
    ambalajSayi_ = 0;
    stokKodEdit->clear();
    stokIsimEtiket->clear();
    birimCombo->clear();
    miktarEdit->clear();
    if (fiyatli_) {
        fiyatEdit->clear();
        tutarEdit->clear();
    }
}

bool Tdepoarasihareket2frm::birimleriYukle(qint64 stokId)
{
    const db::Dataset d = store_.baglanti().query(
        QStringLiteral("SELECT BIRIM,BIRIM2KULLANILIYOR,BIRIM2,BIRIM2CARPAN,BIRIM2BOLEN,BIRIM3KULLANILIYOR,BIRIM3,BIRIM3CARPAN,"
                       "BIRIM3BOLEN,BIRIM4KULLANILIYOR,BIRIM4,BIRIM4CARPAN,BIRIM4BOLEN FROM stoktanim WHERE ID=?"),
        {stokId});
    birimler_ = StokBirimleri();
    birimCombo->clear();
    if (d.isEmpty())
        return false;
    birimler_ = StokBirimleri::oku(d);
    // The main unit, then each unit in use, with its index 0..3 as the item's data.
    birimCombo->addItem(birimler_.birim, 0);
    for (int i = 1; i <= 3; ++i)
        if (birimler_.ek[i - 1].kullaniliyor)
            birimCombo->addItem(birimler_.seciciMetni(i), i);
    birimCombo->setCurrentIndex(0);
    return true;
}

QString Tdepoarasihareket2frm::birimAdi(int birimIndeksi) const
{
    return birimIndeksi <= 0 || birimIndeksi > 3 ? birimler_.birim : birimler_.seciciMetni(birimIndeksi);
}

void Tdepoarasihareket2frm::stokAta(qint64 stokId)
{
    const db::Dataset d =
        store_.baglanti().query(QStringLiteral("SELECT STOKKOD,STOKISIM FROM stoktanim WHERE ID=?"), {stokId});
    if (d.isEmpty())
        return;
    stokId_ = stokId;
    stokKod_ = d.text(QStringLiteral("STOKKOD"));
    stokIsim_ = d.text(QStringLiteral("STOKISIM"));
    stokKodEdit->setText(stokKod_);
    stokIsimEtiket->setText(stokIsim_);
    ambalajBirim_.clear();
    ambalajSayi_ = 0;
    birimleriYukle(stokId);
    birimCombo->setFocus();
}

bool Tdepoarasihareket2frm::stokBul(StokArama arama)
{
    const QString metin = stokKodEdit->text().trimmed();
    qint64 id = 0;
    switch (arama) {
    case StokArama::Bul:
        id = metin.isEmpty() ? sec_stok(QString(), false) : sec_stok(metin, true);
        break;
    case StokArama::Miktarli:
        id = fis_.tur().cift() ? sec_stokkaynakhedef(metin, false, fis_.birinciDepo, fis_.ikinciDepo)
                               : sec_stokdepomiktarli(metin, false, fis_.birinciDepo);
        break;
    case StokArama::YeniKart:
        if (fiyatli_)
            return false; // the priced slip makes no new cards
        id = openers().stoktanim.yeniKartModalAc();
        break;
    }
    if (id <= 0)
        return false;
    stokAta(id);
    return stokId_ == id;
}

bool Tdepoarasihareket2frm::kalemOnayla()
{
    if (stokId_ <= 0) {
        scm_mesaj2_kritikdur(s("Stok kartı seçili değil"), 2, this);
        stokKodEdit->setFocus();
        return false;
    }
    const double q = sayiOku(miktarEdit);
    if (!(q > 0)) {
        scm_mesaj2_kritikdur(s("Belirtilen miktar geçersiz"), 2, this);
        miktarEdit->setFocus();
        return false;
    }
    if (!birimGecerli(birimCombo->currentData().toInt())) {
        miktarEdit->setFocus();
        return false;
    }
    const db::Dataset kart = store_.baglanti().query(
        QStringLiteral("SELECT AMBALAJLIBIRIM,AMBALAJBIRIM1,AMBALAJBIRIM2 FROM stoktanim WHERE ID=?"), {stokId_});
    if (!kart.isEmpty() && kart.boolean(QStringLiteral("AMBALAJLIBIRIM"))) {
        const QString b1 = kart.text(QStringLiteral("AMBALAJBIRIM1")), b2 = kart.text(QStringLiteral("AMBALAJBIRIM2"));
        int secilen = 0;
        double sayi = 0;
        const int onSecim = !ambalajBirim_.isEmpty() && ambalajBirim_ == b2 ? 1 : 0;
        if (!core::ikincibirimfrm().birimSec(int(stokId_), onSecim, ambalajSayi_, stokKod_, stokIsim_, b1, b2, secilen,
                                              sayi)) {
            ambalajBirim_.clear();
            ambalajSayi_ = 0;
            return false;
        }
        ambalajBirim_ = secilen == 1 ? b2 : b1;
        ambalajSayi_ = sayi;
    }
    kalemEkle(q, birimCombo->currentData().toInt());
    girisTemizle();
    scm_mesaj2_tamam(s("Hareket Tamamlandı"), 2, this);
    stokKodEdit->setFocus();
    return true;
}

bool Tdepoarasihareket2frm::birimGecerli(int birimIndeksi)
{
    DepoFisKalemi deneme;
    if (!fiyatli_ || fiyatliKalemDegerleri(birimler_, birimIndeksi, 1, 0, 0, deneme))
        return true;
    scm_mesaj2_kritikdur(s("Belirtilen miktar geçersiz"), 2, this);
    return false;
}

bool Tdepoarasihareket2frm::kalemEkle(double q, int birimIndeksi)
{
    DepoFisKalemi k;
    k.stokId = stokId_;
    k.stokKod = stokKod_;
    k.stokIsim = stokIsim_;
    k.birim = birimler_.birim;
    k.birim2 = birimAdi(birimIndeksi);
    k.miktar2 = q;
    k.miktar = birimler_.temelMiktar(birimIndeksi, q);
    if (fiyatli_ && !fiyatliKalemDegerleri(birimler_, birimIndeksi, q, sayiOku(fiyatEdit),
                                           sayiOku(tutarEdit), k))
        return false;
    k.birimAmbalaj = ambalajBirim_;
    k.miktarAmbalaj = ambalajBirim_.isEmpty() ? 0 : ambalajSayi_;
    const int satir = fis_.kalemEkle(k);
    fis_.gecmiseEkle({k.stokId, k.stokKod, k.stokIsim, q, k.birim2});
    sonKalemEtiket->setText(k.stokKod + u'-' + k.stokIsim + QStringLiteral(" ") + sayiMetni(q) + QStringLiteral(" (") +
                            k.birim2 + u')');
    sonKalemEtiket->show();
    kalemleriGoster(satir);
    kalemlerDegisti();
    return true;
}

void Tdepoarasihareket2frm::miktarFiyatDegisti(QLineEdit* degisen)
{
    if (degisen == fiyatEdit && tutarEdit->hasFocus())
        return;
    const QSignalBlocker kilit(tutarEdit);
    tutarEdit->setText(ondalikMetni(kalemTutari(sayiOku(miktarEdit), sayiOku(fiyatEdit)), 2));
}

void Tdepoarasihareket2frm::tutarDegisti()
{
    const double q = sayiOku(miktarEdit);
    if (!tutarEdit->hasFocus() || q == 0)
        return;
    const QSignalBlocker kilit(fiyatEdit);
    fiyatEdit->setText(ondalikMetni(kalemFiyati(sayiOku(tutarEdit), q), 4));
}

void Tdepoarasihareket2frm::kalemleriGoster(int secili)
{
    db::Dataset& d = kalemler();
    kalemModeli()->setDataset(nullptr);
    d.clear();
    double toplam = 0;
    for (const DepoFisKalemi& k : fis_.kalemler) {
        d.append();
        d.setValue(QStringLiteral("ID"), k.id);
        d.setValue(QStringLiteral("STOKKOD"), k.stokKod);
        d.setValue(QStringLiteral("STOKISIM"), k.stokIsim);
        d.setValue(QStringLiteral("BIRIM2"), k.birim2);
        d.setValue(QStringLiteral("MIKTAR2"), k.miktar2);
        d.setValue(QStringLiteral("MIKTAR"), k.miktar);
        d.setValue(QStringLiteral("BIRIMAMBALAJ"), k.birimAmbalaj);
        d.setValue(QStringLiteral("MIKTARAMBALAJ"), k.miktarAmbalaj);
        d.setValue(QStringLiteral("FIYAT2"), k.fiyat2);
        d.setValue(QStringLiteral("TUTAR"), k.tutar);
        toplam += k.tutar;
    }
    if (tutarToplam)
        tutarToplam->setText(QLocale(QLocale::Turkish).toString(toplam, 'f', 2));
    kalemModeli()->setDataset(&d);
    core::liste_birim2toplam(d, birim2Toplam);
    core::liste_ambalajtoplam(d, ambalajToplam);
    if (secili >= 0 && secili < d.recordCount())
        kalemGrid()->setCurrentIndex(kalemModeli()->index(secili, 0));
}

bool Tdepoarasihareket2frm::kalemiDuzeltmeyeTasi(int satir)
{
    if (fis_.kalemler.isEmpty() || satir < 0 || satir >= fis_.kalemler.size()) {
        scm_mesaj2_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"), 2, this);
        return false;
    }
    const DepoFisKalemi k = fis_.kalemler[satir];
    stokAta(k.stokId);
    stokId_ = k.stokId;
    stokKod_ = k.stokKod;
    stokIsim_ = k.stokIsim;
    stokKodEdit->setText(k.stokKod);
    stokIsimEtiket->setText(k.stokIsim);
    // The priced slip compares the names as they stand, the plain one with the letters folded.
    const auto ad = [this](const QString& b) { return fiyatli_ ? b : core::metin_turkcekarakterkaldir(b); };
    for (int i = 0; i < birimCombo->count(); ++i)
        if (ad(birimCombo->itemText(i)) == ad(k.birim2))
            birimCombo->setCurrentIndex(i);
    miktarEdit->setText(sayiMetni(k.miktar2));
    if (fiyatli_) {
        fiyatEdit->setText(ondalikMetni(k.fiyat2, 4));
        const QSignalBlocker kilit(tutarEdit);
        tutarEdit->setText(ondalikMetni(k.tutar, 2));
    }
    ambalajBirim_ = k.birimAmbalaj;
    ambalajSayi_ = k.miktarAmbalaj;
    fis_.kalemSil(satir);
    kalemleriGoster();
    kalemlerDegisti();
    miktarEdit->setFocus();
    return true;
}

bool Tdepoarasihareket2frm::kalemiSil(int satir)
{
    if (fis_.kalemler.isEmpty() || satir < 0 || satir >= fis_.kalemler.size()) {
        scm_mesaj2_kritikdur(s("Giriş seçilmedi ya da liste boş"), 2, this);
        return false;
    }
    if (!scm_onay(s("Evrak kalemi silinecek. Emin misiniz?")))
        return false;
    fis_.kalemSil(satir);
    kalemleriGoster(std::min(satir, int(fis_.kalemler.size()) - 1));
    kalemlerDegisti();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Barcode mode

void Tdepoarasihareket2frm::barkodModuDegistir()
{
    if (!acik_)
        return;
    barkodModu_ = !barkodModu_;
    if (barkodModu_)
        girisTemizle();
    barkodEtiket->setVisible(barkodModu_);
    scm_mesaj2_tamam(barkodModu_ ? QStringLiteral("Barkod Modu") : s("Barkod Modu Kapalı"), 2, this);
    stokKodEdit->setFocus();
}

void Tdepoarasihareket2frm::barkodIsle(const QString& metin)
{
    const QString barkod = metin.trimmed();
    if (barkod == QLatin1String("3333331") || barkod == QLatin1String("3333332")) {
        barkodKomutuKaydet(barkod.endsWith(u'2'));
        return;
    }
    if (barkod.size() < 3) {
        scm_mesaj2_kritikdur(s("Barkod Hatalı!"), 2, this);
        girisTemizle();
        return;
    }
    unsigned char slot = 1;
    double miktar = 0;
    qint64 birimNo = 0;
    const qint64 id = core::barkod_coz(barkod, slot, miktar, birimNo); // sounds by itself when nothing matches
    if (id == 0) {
        fis_.gecmiseEkle({0, QString(), QStringLiteral("BARKOD BULUNAMADI (") + barkod + u')', 0, QString()});
        scm_mesaj2_kritikdur(s("Barkod Bulunamadı!"), 2, this);
        girisTemizle();
        return;
    }
    stokAta(id);
    const int birim = int(birimNo >= 0 && birimNo <= 3 ? birimNo : 0);
    for (int i = 0; i < birimCombo->count(); ++i)
        if (birimCombo->itemData(i).toInt() == birim)
            birimCombo->setCurrentIndex(i);
    const db::Dataset kart = store_.baglanti().query(
        QStringLiteral("SELECT AMBALAJLIBIRIM,AMBALAJBIRIM1,AMBALAJBIRIM2,AMBALAJBIRIMESIKVAR,AMBALAJBIRIMESIK1,"
                       "AMBALAJBIRIMESIK2 FROM stoktanim WHERE ID=?"),
        {id});
    QVariantMap degerler;
    for (const QString& f : kart.fieldNames())
        degerler.insert(f, kart.value(f));
    const Ambalaj a = barkodAmbalaji(degerler, slot == 1, miktar);
    ambalajBirim_ = a.birim;
    ambalajSayi_ = a.sayi;
    if (!birimGecerli(birim)) {
        girisTemizle();
        return;
    }
    kalemEkle(miktar, birim);
    girisTemizle();
    stokKodEdit->setFocus();
}

bool Tdepoarasihareket2frm::barkodKomutuKaydet(bool yazdirilsin)
{
    if (fis_.kalemler.isEmpty()) {
        scm_mesaj_kritikdur(s("Henüz bir giriş yapmadınız, bu şekilde kaydedilemez"));
        return false;
    }
    if (!fisKaydet())
        return false;
    if (yazdirilsin)
        openers().faturayazdir.depoFisiDuzenHazirla(fis_.fisNo, 5);
    close();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Save, delete, stepping, printing

void Tdepoarasihareket2frm::kaydetTusu() { fisKaydet(); }

bool Tdepoarasihareket2frm::fisKaydet()
{
    if (!acik_)
        return false;
    const WarehouseSlip yedek = fis_;
    if (kaydet())
        return true;
    fis_ = yedek;
    return false;
}

QList<QDateTime> Tdepoarasihareket2frm::sureliTarihler() const
{
    return {QDateTime(fis_.fisNo > 0 ? kayitliTarih_ : tarihEdit->date(), QTime(0, 0))};
}

bool Tdepoarasihareket2frm::evrakKontrol()
{
    if (!depolarSecili(s("Kaynak depo seçili değil"), depo1Edit))
        return false;
    if (fis_.kalemler.isEmpty()) {
        scm_mesaj_kritikdur(s("Henüz bir giriş yapmadınız, bu şekilde kaydedilemez"));
        return false;
    }
    return eksiStokKontrol(store_, fis_);
}

void Tdepoarasihareket2frm::yaziciyaAktar()
{
    fis_.tarih = tarihEdit->date();
    fis_.evrakNo = evrakNoEdit->text();
    fis_.aciklama = aciklamaEdit->text();
}

void Tdepoarasihareket2frm::kaydedildi(bool)
{
    kayitliTarih_ = fis_.tarih;
    if (fis_.kKullanici.isEmpty())
        fis_.kKullanici = kullanici();
    kullaniciButon->show();
    kilitGoster();
    baslikYenile();
}

bool Tdepoarasihareket2frm::fisSil()
{
    if (fis_.fisNo <= 0) {
        scm_mesaj_kritikdur(s("Fiş Bulunamadı!"));
        return false;
    }
    if (kilitli()) {
        scm_mesaj_kritikdur(ayarlar().kilitMetni);
        return false;
    }
    if (!core::yetki_harduzeltme(yetkiKodu()) || !core::yetki_surelikontrol(QDateTime(kayitliTarih_, QTime(0, 0))))
        return false;
    if (!scm_onay(s("Fişi silinecek, fiş kalemlerinden kaynaklanan tüm stok hareketleri geri alınacak, emin misiniz?")))
        return false;
    if (!store_.sil(fis_.fisNo)) {
        scm_mesaj_kritikdur(store_.hata());
        return false;
    }
    yeniEvrak();
    evrakNoEdit->setFocus();
    scm_mesaj2_tamam(s("Depo Hareket Fişi Silindi"), 2, this);
    return true;
}

bool Tdepoarasihareket2frm::adim(bool ileri)
{
    if (degisiklikVar() && !scm_onay(kapatmaMetni()))
        return false;
    const core::LoginValues& login = core::ClientContext::current()->login();
    const qint64 no = store_.komsuFis(tur(), fis_.fisNo, ileri, login.merkezCalismaSekli(), login.sorumlulukMerkezi());
    if (no <= 0) {
        scm_mesaj2_kritikdur(fis_.fisNo <= 0 ? s("Fiş bulunamadı")
                             : ileri         ? s("Bu ileriye doğru son evrak")
                                             : s("Bu geriye doğru son evrak"),
                             2, this);
        return false;
    }
    if (!fisYukle(no, 0))
        return false;
    stokKodEdit->setFocus();
    return true;
}

void Tdepoarasihareket2frm::secTusu() { eskiFisYukle(); }

bool Tdepoarasihareket2frm::eskiFisYukle()
{
    if (acik_ && degisiklikVar() && !scm_onay(s("Fişi kaydetmediniz. Kaydetmeden çıkılsın mı?")))
        return false;
    const qint64 no = sec_depofisi(tur()); // the stored kind: 4-6 for the priced slip
    if (no <= 0 || !fisYukle(no, 0))
        return false;
    stokKodEdit->setFocus();
    return true;
}

bool Tdepoarasihareket2frm::yazdir()
{
    if (!acik_)
        return false;
    if (fis_.fisNo <= 0 && !fisKaydet())
        return false;
    baslikYenile();
    openers().faturayazdirdos.depoFisiYazdirSecimli(fis_.fisNo, 5);
    return true;
}

void Tdepoarasihareket2frm::gecmisGoster()
{
    Tlog1frm pencere(this);
    pencere.doldur(fis_.gecmis);
    pencere.calistir();
}

void Tdepoarasihareket2frm::bosA4Yazdir()
{
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog onizleme(&yazici, this);
    connect(&onizleme, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        QPainter boya(p);
        a4Ciz(boya, p->pageLayout().paintRectPixels(p->resolution()));
    });
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    onizleme.exec();
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    show();
}

void Tdepoarasihareket2frm::a4Ciz(QPainter& p, const QRectF& sayfa) const
{
    static const QStringList basliklar{s("Depo Tesellüm Fişi"), s("Depo Giriş Fişi"), s("Depo Çıkış Fişi")};
    const double en = sayfa.width();
    const double satir = sayfa.height() / 60.0;
    QFont yazi(QStringLiteral("Arial"));
    yazi.setPixelSize(int(satir * 0.6));
    QFont kalin = yazi;
    kalin.setBold(true);
    kalin.setPixelSize(int(satir * 1.1));
    double y = sayfa.top();
    const auto yaz = [&](double x, double genislik, const QString& metin, int hiza = Qt::AlignLeft) {
        p.drawText(QRectF(sayfa.left() + x * en, y, genislik * en, satir), hiza | Qt::AlignVCenter, metin);
    };
    p.setFont(kalin);
    p.drawText(QRectF(sayfa.left(), y, en, satir * 1.6), Qt::AlignCenter, basliklar.value(duzTur()));
    y += satir * 1.8;
    p.setFont(yazi);
    const QLocale tr(QLocale::Turkish);
    const QList<QPair<QString, QString>> ust{
        {s("Rapor Düzenlenme Tarih ve Saati"), QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"))},
        {QStringLiteral("Fiş No"), QString()},
        {s("Fiş Tarihi"), tarihEdit->date().toString(QStringLiteral("dd.MM.yyyy"))},
        {QStringLiteral("Evrak No"), evrakNoEdit->text()},
        {s("Açıklama"), aciklamaEdit->text()},
        {QStringLiteral("Kaynak Depo"), depo1Isim->text()},
        {QStringLiteral("Hedef Depo"), depo2Isim->text()}};
    for (const auto& [etiket, deger] : ust) {
        yaz(0, 0.3, etiket);
        yaz(0.3, 0.7, QStringLiteral(": ") + deger);
        y += satir;
    }
    y += satir * 0.5;
    const QList<double> x{0, 0.18, 0.58, 0.70, 0.80, 0.92};
    const QStringList kolonlar{QStringLiteral("Stok Kodu"), s("Stok İsmi"), QStringLiteral("Miktar"), QStringLiteral("Birim"),
                               QStringLiteral("Miktar"), QStringLiteral("Birim")};
    for (int i = 0; i < kolonlar.size(); ++i)
        yaz(x[i], (i + 1 < x.size() ? x[i + 1] : 1.0) - x[i], kolonlar[i]);
    y += satir;
    p.drawLine(QPointF(sayfa.left(), y), QPointF(sayfa.right(), y));
    for (const DepoFisKalemi& k : fis_.kalemler) {
        const QStringList h{k.stokKod, k.stokIsim, tr.toString(k.miktar, 'f', 2), k.birim,
                            tr.toString(k.miktarAmbalaj, 'f', 2), k.birimAmbalaj};
        for (int i = 0; i < h.size(); ++i)
            yaz(x[i], (i + 1 < x.size() ? x[i + 1] : 1.0) - x[i], h[i]);
        y += satir;
    }
    y += satir * 0.5;
    // The totals of the stored rows in the first warehouse, per entered unit and per package unit.
    for (const char* sql : {"SELECT BIRIM2 AS B, SUM(MIKTAR2) AS M FROM stokhareket WHERE DFISNO=? AND DEPOID=? GROUP BY BIRIM2",
                            "SELECT BIRIM2AMBALAJ AS B, SUM(MIKTAR2AMBALAJ) AS M FROM stokhareket WHERE DFISNO=? AND DEPOID=? "
                            "AND BIRIM2AMBALAJ IS NOT NULL GROUP BY BIRIM2AMBALAJ"}) {
        db::Dataset d = store_.baglanti().query(QLatin1String(sql), {fis_.fisNo, fis_.birinciDepo});
        QStringList parcalar;
        for (d.first(); !d.eof(); d.next())
            parcalar << tr.toString(d.number(QStringLiteral("M")), 'f', 2) + u' ' + d.text(QStringLiteral("B"));
        yaz(0, 1, parcalar.join(QStringLiteral("   ")));
        y += satir;
    }
    y += satir;
    yaz(0, 0.5, s("Listelenen Hareket Sayısı: ") + QString::number(fis_.kalemler.size()));
    y += satir * 2;
    yaz(0.05, 0.4, QStringLiteral("Teslim Eden"));
    yaz(0.6, 0.4, QStringLiteral("Teslim Alan"));
    y = sayfa.bottom() - satir;
    yaz(0, 1, QStringLiteral("Sayfa No: 1"), Qt::AlignRight);
}

void Tdepoarasihareket2frm::closeEvent(QCloseEvent* event)
{
    DocumentWindow::closeEvent(event);
    if (!event->isAccepted() || !kapaninca_)
        return;
    core::Yenile yenile = std::move(kapaninca_);
    kapaninca_ = {};
    try {
        yenile();
    } catch (...) {
        // a failing refresh of the caller is ignored
    }
}

bool Tdepoarasihareket2frm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return DocumentWindow::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    const int tus = k->key();
    const bool enter = tus == Qt::Key_Return || tus == Qt::Key_Enter;
    const bool yalniz = k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier;
    const bool ctrlYalniz = tus == Qt::Key_Control;
    if (tus == Qt::Key_F9 && yalniz) {
        barkodModuDegistir();
        return true;
    }
    if (tus == Qt::Key_P && (k->modifiers() & Qt::ControlModifier)) {
        yazdir();
        return true;
    }
    if ((tus == Qt::Key_F5 || tus == Qt::Key_F8) && !acik_)
        return true;
    if (watched == depo1Edit || watched == depo2Edit) {
        const int hangi = watched == depo1Edit ? 1 : 2;
        if (enter || tus == Qt::Key_F2) {
            depoSec(hangi, tus == Qt::Key_F2);
            return true;
        }
        if (tus == Qt::Key_Escape) {
            (hangi == 1 ? static_cast<QWidget*>(aciklamaEdit) : depo1Edit)->setFocus();
            return true;
        }
    } else if (watched == stokKodEdit) {
        if (enter || ctrlYalniz) {
            if (barkodModu_ && !stokKodEdit->text().trimmed().isEmpty())
                barkodIsle(stokKodEdit->text());
            else if (!barkodModu_)
                stokBul(StokArama::Bul);
            return true;
        }
        if (tus == Qt::Key_F2 || tus == Qt::Key_F7) {
            stokBul(tus == Qt::Key_F2 ? StokArama::Miktarli : StokArama::YeniKart);
            return true;
        }
        if (tus == Qt::Key_Down && !barkodModu_) {
            kalemGrid()->setFocus();
            return true;
        }
        if (tus == Qt::Key_Escape) {
            (fis_.tur().cift() ? depo2Edit : depo1Edit)->setFocus();
            return true;
        }
    } else if (watched == birimCombo && (enter || tus == Qt::Key_Escape)) {
        (enter ? static_cast<QWidget*>(miktarEdit) : stokKodEdit)->setFocus();
        return true;
    } else if (watched == miktarEdit && (enter || tus == Qt::Key_Escape)) {
        if (enter && fiyatli_)
            fiyatEdit->setFocus();
        else if (enter)
            kalemOnayla();
        else
            birimCombo->setFocus();
        return true;
    } else if (watched == fiyatEdit && (enter || tus == Qt::Key_Escape)) {
        (enter ? tutarEdit : miktarEdit)->setFocus();
        return true;
    } else if (watched == tutarEdit && (enter || tus == Qt::Key_Escape)) {
        if (enter)
            kalemOnayla();
        else
            fiyatEdit->setFocus();
        return true;
    } else if (watched == kalemGrid()) {
        const int satir = kalemGrid()->currentIndex().row();
        if (tus == Qt::Key_Backspace) {
            kalemiDuzeltmeyeTasi(satir);
            return true;
        }
        if (tus == Qt::Key_Delete) {
            kalemiSil(satir);
            return true;
        }
        if (tus == Qt::Key_Up && satir <= 0) {
            stokKodEdit->setFocus();
            return true;
        }
    }
    return DocumentWindow::eventFilter(watched, event);
}

} // namespace stock
