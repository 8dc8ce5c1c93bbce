// The order window's lower half: the two entry areas with the price lookup, units, packages,
// the extra description and barcode mode; the line grid with moving back and deleting; the
// totals with the breakdown of every VAT rate; and the keys of the entry.
#include "orders/siparisfrm.h"

#include "siparisfrm_ortak.h"

#include "alana_gir.h"
#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "formlar.h"
#include "ikincibirimfrm.h"
#include "u_genel_barkod.h"
#include "u_genel_fiyat.h"
#include "u_genel_kalem.h"
#include "u_genel_metin.h"
#include "u_sec_cek.h"
#include "u_sec_depo.h"
#include "u_sec_evrak.h"
#include "u_sec_fiyat.h"
#include "u_sec_stok.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "grid/column_def.h"
#include "grid/grid_model.h"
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

const char* const kToplamlar[] = {"Mal Toplamı", "Kalem İskonto 1", "Kalem İskonto 2", "Kalem İskonto 3",
                                  "Kalem İsk. Top.", "İskonto 1", "İskonto 2", "İsk. Toplamı",
                                  "Matrah", "KDV Toplam", "Genel Toplam"};

QString oranMetni(double oran) { return QString::number(oran, 'g', 6).replace(u'.', u','); }

} // namespace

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

// ---------------------------------------------------------------------------------------------
// Layout

void Tsiparisfrm::kurGirisAlani(GirisAlani& a, bool stokAlani)
{
    a.panel = new QWidget(kalemAlani);
    a.panel->setObjectName(stokAlani ? QStringLiteral("stokAlani") : QStringLiteral("hizmetAlani"));
    auto* g = new QGridLayout(a.panel);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(0);
    auto* isaret = new QLabel(stokAlani ? QStringLiteral("S") : QStringLiteral("H"), a.panel);
    isaret->setStyleSheet(stokAlani ? QStringLiteral("color: white; background: #1f4fa8; font-weight: bold")
                                    : QStringLiteral("color: white; background: #b02020; font-weight: bold"));
    isaret->setAlignment(Qt::AlignCenter);
    isaret->setFixedWidth(18);
    g->addWidget(isaret, 1, 0);
    int c = 1;
    auto ekle = [&](const QString& baslik, QWidget* w, int genislik) {
        g->addWidget(new QLabel(baslik, a.panel), 0, c);
        if (genislik > 0)
            w->setFixedWidth(genislik);
        g->addWidget(w, 1, c++);
    };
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
    ekle(s("KDV(%)"), a.kdv, 42);
    for (int i = 0; i < 3; ++i) {
        a.ki[i] = sayiAlani("ki", 2);
        ekle(s("Kalem İskonto %1").arg(i + 1).left(0) + s("Ki%1").arg(i + 1), a.ki[i], 42);
    }
    a.miktar = sayiAlani("miktar", 3);
    ekle(s("Miktar"), a.miktar, 70);
    a.fiyat = sayiAlani("fiyat", 4);
    ekle(s("Fiyat"), a.fiyat, 85);
    a.tutar = sayiAlani("tutar", 2);
    ekle(s("Tutar"), a.tutar, 95);
    g->setColumnStretch(2, 1);
    connect(a.miktar, &QLineEdit::textChanged, this, [this] { miktarFiyatDegisti(false); });
    connect(a.fiyat, &QLineEdit::textChanged, this, [this] { miktarFiyatDegisti(true); });
    connect(a.tutar, &QLineEdit::textEdited, this, [this] { tutarDegisti(); });
    ipucuBagla(a.fiyat, s("F2/Stok Kartının Seçili Cariye Hareketleri|F3/Diğer Fiyat Seçenekleri|CTRL+Üst Yön/KDV Oranı "
                          "Kadar Arttır|CTRL+Alt Yön/KDV Oranı Kadar Azalt|"));
    if (stokAlani) {
        connect(a.birimListe, &QComboBox::activated, this, [this] { birimDegisti(); });
        ipucuBagla(a.tutar, s("Enter/Kaydet|F2/Farklı Depoya Kaydet"));
    } else {
        connect(a.isim, &QLineEdit::textEdited, this, [this] {
            if (giris_.gelirGiderId > 0)
                return;
            scm_mesaj2_kritikdur(s("Gelir/Gider/Hizmet kartı seçin"), 1, this);
            hizmet.isim->clear();
            hizmet.kod->setFocus();
        });
    }
}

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
    if (grid::GridView* g = kalemGrid()) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* tasi = new QAction(s("Kalemi Düzeltme Alanlarına Taşı"), g);
        auto* sil = new QAction(s("Satırı Sil"), g);
        connect(tasi, &QAction::triggered, this, [this] { kalemiDuzeltmeyeTasi(); });
        connect(sil, &QAction::triggered, this, [this] { satiriSil(); });
        g->addAction(tasi);
        g->addAction(sil);
        connect(g, &QAbstractItemView::doubleClicked, this, [this] { kalemiDuzeltmeyeTasi(); });
        kalemModeli()->setColourRules({{QStringLiteral("KALEMTIP"), QStringLiteral("0"), 0, 0, QColor(0x1f, 0x4f, 0xa8)},
                                       {QStringLiteral("KALEMTIP"), QStringLiteral("1"), 0, 0, QColor(0xb0, 0x20, 0x20)}});
    }
}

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
        const int sutun = (i / 4) * 2, satir = i % 4;
        g->addWidget(new QLabel(s(ad), kutu), satir, sutun);
        auto* l = new QLabel(tutar(0), kutu);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(80);
        if (QLatin1String(ad) == QLatin1String("Genel Toplam"))
            l->setStyleSheet(QStringLiteral("font-weight: bold"));
        g->addWidget(l, satir, sutun + 1);
        toplamEtiketleri.insert(s(ad), l);
        ++i;
    }
    oranPaneli = new QWidget(kutu);
    auto* f = new QGridLayout(oranPaneli);
    f->setContentsMargins(0, 0, 0, 0);
    f->setVerticalSpacing(0);
    g->addWidget(oranPaneli, 0, 6, 4, 1);
    alt->addWidget(kutu);
    govde()->parentWidget(); // the totals sit under the grid, above the buttons
    auto* kok = static_cast<QVBoxLayout*>(layout());
    kok->insertLayout(kok->count() - 1, alt);
}

void Tsiparisfrm::sutunlariAyarla()
{
    auto sutun = [](const char* alan, const char* baslik, int genislik, int ondalik = -1) {
        grid::ColumnDef d = grid::column(alan, baslik, genislik, ondalik);
        d.thousands = ondalik >= 2;
        return d;
    };
    grid::ColumnDef ilk = sutun("TEVKIFAT", "", 10); // an empty field: the colour alone tells the kind
    const bool ambalaj = satirlar_.ambalajliKalemVar();
    grid::ColumnDef amb = sutun("MIKTARAMBALAJ", "Amb", 50), ambBr = sutun("BIRIMAMBALAJ", "Amb.Br", 60),
                    ek = sutun("EKTANIMEKACIKLAMA", "Ek Açıklama", 120);
    amb.visible = ambBr.visible = ambalaj;
    ek.visible = satirlar_.ekAciklamaVar();
    setKalemSutunlari({ilk, sutun("KOD", "Kodu", 100), sutun("ISIM", "Cinsi", 230), sutun("BIRIM2", "Birim", 60),
                       sutun("KDVYUZDE", "KDV(%)", 50), sutun("KI1", "Ki1", 45), sutun("KI2", "Ki2", 45),
                       sutun("KI3", "Ki3", 45), sutun("MIKTAR2", "Miktar", 70), sutun("FIYAT2", "Fiyat", 85),
                       sutun("TUTAR", "Tutar", 95, 2), amb, ambBr, ek});
}

// ---------------------------------------------------------------------------------------------
// Entry state

void Tsiparisfrm::girisTemizle()
{
    const qint64 depo = giris_.depoId;
    giris_ = KalemGirisi();
    giris_.depoId = depo;
    temelFiyat_ = 0;
    for (GirisAlani* a : {&stok, &hizmet}) {
        const QSignalBlocker b1(a->miktar), b2(a->fiyat), b3(a->tutar);
        a->kod->clear();
        a->isim->clear();
        if (a->birimListe)
            a->birimListe->clear();
        if (a->birimMetin)
            a->birimMetin->clear();
        for (QLineEdit* e : {a->kdv, a->ki[0], a->ki[1], a->ki[2], a->miktar, a->fiyat, a->tutar})
            e->clear();
    }
}

void Tsiparisfrm::girisAlaniGoster(bool hizmetAlani)
{
    hizmetAlani_ = hizmetAlani;
    stok.panel->setVisible(!hizmetAlani);
    hizmet.panel->setVisible(hizmetAlani);
}

void Tsiparisfrm::alanDegistir()
{
    girisTemizle();
    girisAlaniGoster(!hizmetAlani_);
    scm_mesaj2_tamam(hizmetAlani_ ? s("Gelir/Gider/Hizmet Kartı Seçiliyor") : s("Stok Kartı Seçiliyor"), 1, this);
    (hizmetAlani_ ? hizmet.kod : stok.kod)->setFocus();
}

KalemGirisi Tsiparisfrm::girisOku(bool hizmetAlani) const
{
    const GirisAlani& a = hizmetAlani ? hizmet : stok;
    KalemGirisi g = giris_;
    g.kod = a.kod->text();
    g.isim = a.isim->text();
    g.birim = a.birimListe ? a.birimListe->currentText() : a.birimMetin->text();
    g.kdv = sayi(a.kdv);
    for (int i = 0; i < 3; ++i)
        (i == 0 ? g.ki1 : i == 1 ? g.ki2 : g.ki3) = sayi(a.ki[i]);
    g.miktar = sayi(a.miktar);
    g.fiyat = sayi(a.fiyat);
    g.tutar = sayi(a.tutar);
    return g;
}

// The entry state into the fields of its area (a line moved back).
void Tsiparisfrm::girisiAlanlaraYaz()
{
    GirisAlani& a = hizmetAlani_ ? hizmet : stok;
    const QSignalBlocker b1(a.miktar), b2(a.fiyat), b3(a.tutar);
    a.kod->setText(giris_.kod);
    a.isim->setText(giris_.isim);
    if (a.birimListe) {
        a.birimListe->clear();
        a.birimListe->addItems(giris_.birimler.liste());
        const QString aranan = core::metin_turkcekarakterkaldir(giris_.birim);
        for (int i = 0; i < a.birimListe->count(); ++i)
            if (core::metin_turkcekarakterkaldir(a.birimListe->itemText(i)) == aranan)
                a.birimListe->setCurrentIndex(i); // the last equal item wins
    } else {
        a.birimMetin->setText(giris_.birim);
    }
    yaz(a.kdv, giris_.kdv);
    yaz(a.ki[0], giris_.ki1);
    yaz(a.ki[1], giris_.ki2);
    yaz(a.ki[2], giris_.ki3);
    yaz(a.miktar, giris_.miktar);
    yaz(a.fiyat, giris_.fiyat);
    yaz(a.tutar, giris_.tutar);
}

// ---------------------------------------------------------------------------------------------
// Stock area

bool Tsiparisfrm::stokBul(bool liste)
{
    const QString metin = stok.kod->text().trimmed();
    const qint64 id = liste ? sec_stoksiparisli(metin, false, depoId_) : sec_stokdepomiktarli(metin, true, depoId_);
    if (id <= 0)
        return false;
    stokGetir(id);
    stok.birimListe->setFocus();
    return true;
}

void Tsiparisfrm::stokGetir(qint64 stokId)
{
    db::Connection& c = yazici_->connection();
    const db::Dataset kart = c.query(QStringLiteral("SELECT STOKKOD,STOKISIM,KDVYUZDE FROM stoktanim WHERE ID=?"), {stokId});
    if (kart.isEmpty())
        return;
    girisTemizle();
    giris_.stokId = stokId;
    giris_.gelirGiderId = 0;
    giris_.kod = kart.text(QStringLiteral("STOKKOD"));
    giris_.isim = kart.text(QStringLiteral("STOKISIM"));
    giris_.birimler = BirimTablosu::yukle(c, stokId);
    giris_.birim = giris_.birimler.birim;
    double kdv = -1;
    double fiyat = 0, i1 = 0, i2 = 0, i3 = 0;
    try {
        kdv = core::ver_carikdvyuzde(cariId_, stokId);
        core::fiyat_bul(cariId_, stokId, tur_.alis(), fiyat, i1, i2, i3, QDateTime(tarihEdit->date(), QTime(0, 0)));
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(QString::fromUtf8(e.what()));
    }
    giris_.kdv = kdv < 0 ? kart.number(QStringLiteral("KDVYUZDE")) : kdv;
    giris_.ki1 = i1;
    giris_.ki2 = i2;
    giris_.ki3 = i3;
    giris_.fiyat = fiyat;
    temelFiyat_ = fiyat;
    giris_.miktar = 0;
    giris_.tutar = 0;
    girisAlaniGoster(false);
    girisiAlanlaraYaz();
}

void Tsiparisfrm::birimDegisti()
{
    yaz(stok.fiyat, giris_.birimler.birimFiyati(temelFiyat_, stok.birimListe->currentText()));
}

void Tsiparisfrm::miktarFiyatDegisti(bool fiyatDegisti)
{
    GirisAlani& a = hizmetAlani_ ? hizmet : stok;
    if (fiyatDegisti && a.tutar->hasFocus())
        return;
    const QSignalBlocker b(a.tutar);
    yaz(a.tutar, yuvarla(OrderLines::tutarHesapla(sayi(a.miktar), sayi(a.fiyat)), -2));
}

void Tsiparisfrm::tutarDegisti()
{
    GirisAlani& a = hizmetAlani_ ? hizmet : stok;
    const double q = sayi(a.miktar);
    if (q == 0)
        return;
    const QSignalBlocker b(a.fiyat);
    yaz(a.fiyat, yuvarla(OrderLines::fiyatHesapla(sayi(a.tutar), q), -4));
}

void Tsiparisfrm::fiyatKdv(bool arttir)
{
    GirisAlani& a = hizmetAlani_ ? hizmet : stok;
    const double kdv = sayi(a.kdv);
    yaz(a.fiyat, arttir ? OrderLines::kdvEkle(sayi(a.fiyat), kdv) : OrderLines::kdvCikar(sayi(a.fiyat), kdv));
}

bool Tsiparisfrm::fiyatSec(bool secenekler)
{
    if (giris_.stokId <= 0)
        return false;
    double sonuc = -1;
    if (!secenekler) {
        sonuc = sec_oncekifiyat(cariId_, giris_.stokId, tur_.alis());
    } else {
        switch (scm_teklisecim({s("Ürünün Seçili Cari için Satış/Alış Hareketleri"), s("Tanımlı Fiyat Listeleri"),
                                s("Ürünün Tüm Cariler için Satış/Alış Hareketleri")},
                               0)) {
        case 0: sonuc = sec_oncekifiyat(cariId_, giris_.stokId, tur_.alis()); break;
        case 1: sonuc = sec_stokfiyati(cariId_, giris_.stokId); break;
        case 2: sonuc = sec_oncekifiyattum(giris_.stokId); break;
        default: return false;
        }
    }
    if (sonuc < 0)
        return false;
    GirisAlani& a = hizmetAlani_ ? hizmet : stok;
    yaz(a.fiyat, sonuc);
    a.tutar->setFocus();
    return true;
}

bool Tsiparisfrm::kalemOnayla(bool farkliDepo)
{
    if (farkliDepo) {
        const qint64 depo = sec_depo(QString(), false, giris_.depoId);
        if (depo <= 0)
            return false;
        giris_.depoId = depo;
    }
    if (giris_.stokId > 0) {
        const db::Dataset kart = yazici_->connection().query(
            QStringLiteral("SELECT STOKKOD,STOKISIM,AMBALAJLIBIRIM,AMBALAJBIRIM1,AMBALAJBIRIM2,EKTANIMSERINO,EKTANIMSONKULLANMA,"
                           "EKTANIMEKACIKLAMA,EKTANIMRENK,EKTANIMBEDEN,EKTANIMDESEN from stoktanim where ID=?"),
            {giris_.stokId});
        if (!kart.isEmpty()) {
            const bool ekAciklamali = kart.boolean(QStringLiteral("EKTANIMEKACIKLAMA"));
            if (!ekAciklamali)
                giris_.ekAciklama.clear();
            if (kart.boolean(QStringLiteral("AMBALAJLIBIRIM"))) {
                const QString b1 = kart.text(QStringLiteral("AMBALAJBIRIM1")), b2 = kart.text(QStringLiteral("AMBALAJBIRIM2"));
                int secilen = 0;
                double sayisi = 0;
                const int onSecim = !giris_.ambalajBirim.isEmpty() && giris_.ambalajBirim == b2 ? 1 : 0;
                if (!core::ikincibirimfrm().birimSec(int(giris_.stokId), onSecim, giris_.ambalajSayi,
                                                     kart.text(QStringLiteral("STOKKOD")), kart.text(QStringLiteral("STOKISIM")),
                                                     b1, b2, secilen, sayisi)) {
                    giris_.ambalajBirim.clear();
                    giris_.ambalajSayi = 0;
                    return false;
                }
                giris_.ambalajBirim = secilen == 1 ? b2 : b1;
                giris_.ambalajSayi = sayisi;
            }
            if (ekAciklamali) {
                if (!scm_metinsecim(s("Stok Hareketi İçin Ek Açıklama Belirtin"), giris_.ekAciklama))
                    return false;
                giris_.ekAciklama = scm_ver_metinsecim_sonuc();
            }
        }
    }
    const KalemGirisi g = girisOku(false);
    kalemModeli()->setDataset(nullptr);
    const int satir = satirlar_.stokKalemiEkle(g, barkodModu_);
    kalemModeli()->setDataset(&satirlar_.rx());
    if (satir < 0) {
        stok.kod->setFocus();
        return false;
    }
    toplamHesapla();
    kalemGrid()->setCurrentSourceRow(satir);
    girisTemizle();
    girisAlaniGoster(false);
    stok.kod->setFocus();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Income and expense area

bool Tsiparisfrm::hizmetSec()
{
    const qint64 id = sec_gelirgider(tur_.alis() ? 2 : 1, hizmet.kod->text().trimmed(), false, false, giris_.gelirGiderId);
    if (id <= 0)
        return false;
    hizmetAta(id);
    return true;
}

void Tsiparisfrm::hizmetAta(qint64 kartId)
{
    const db::Dataset d = yazici_->connection().query(
        QStringLiteral("SELECT KARTKODU,KARTISMI,KDVORAN FROM gelirgidertanim WHERE ID=?"), {kartId});
    if (d.isEmpty())
        return;
    giris_.stokId = 0;
    giris_.depoId = 0;
    giris_.gelirGiderId = kartId;
    girisAlaniGoster(true);
    hizmet.kod->setText(d.text(QStringLiteral("KARTKODU")));
    hizmet.isim->setText(d.text(QStringLiteral("KARTISMI")));
    yaz(hizmet.kdv, d.number(QStringLiteral("KDVORAN")));
    yaz(hizmet.miktar, 1);
    hizmet.isim->setFocus();
}

bool Tsiparisfrm::hizmetKalemiOnayla()
{
    const KalemGirisi g = girisOku(true);
    kalemModeli()->setDataset(nullptr);
    const int satir = satirlar_.hizmetKalemiEkle(g);
    kalemModeli()->setDataset(&satirlar_.rx());
    if (satir < 0) {
        (g.gelirGiderId <= 0 && g.stokId <= 0 ? hizmet.kod : hizmet.fiyat)->setFocus();
        return false;
    }
    toplamHesapla();
    kalemGrid()->setCurrentSourceRow(satir);
    girisTemizle();
    girisAlaniGoster(false);
    stok.kod->setFocus();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Barcode mode

void Tsiparisfrm::barkodModuDegistir()
{
    if (!!kalemAlani->isHidden())
        return;
    barkodModu_ = !barkodModu_;
    if (barkodModu_) {
        girisTemizle();
        barkodZamanlayici->start();
    } else {
        barkodZamanlayici->stop();
    }
    barkodEtiket->setVisible(barkodModu_);
    scm_mesaj2_tamam(barkodModu_ ? QStringLiteral("Barkod Modu") : s("Barkod Modu Kapalı"), 2, this);
    stok.kod->setFocus();
}

void Tsiparisfrm::barkodOku(const QString& metin)
{
    const QString barkod = metin.trimmed();
    if (barkod.size() <= 2) {
        scm_mesaj2_kritikdur(s("Barkod Hatalı!"), 1, this);
        girisTemizle();
        return;
    }
    unsigned char slot = 1;
    double miktar = 0;
    qint64 birimNo = 0;
    qint64 id = 0;
    try {
        id = core::barkod_coz(barkod, slot, miktar, birimNo); // the error sound on no match
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(QString::fromUtf8(e.what()));
    }
    if (id <= 0) {
        scm_mesaj2_kritikdur(s("Barkod Bulunamadı!"), 2, this);
        girisTemizle();
        return;
    }
    stokGetir(id);
    const db::Dataset kart = yazici_->connection().query(
        QStringLiteral("SELECT AMBALAJLIBIRIM,AMBALAJBIRIM1,AMBALAJBIRIM2 FROM stoktanim WHERE ID=?"), {id});
    if (!kart.isEmpty() && kart.boolean(QStringLiteral("AMBALAJLIBIRIM"))) {
        giris_.ambalajBirim = kart.text(slot == 1 ? QStringLiteral("AMBALAJBIRIM1") : QStringLiteral("AMBALAJBIRIM2"));
        giris_.ambalajSayi = 1;
    }
    yaz(stok.miktar, miktar);
    KalemGirisi g = girisOku(false);
    kalemModeli()->setDataset(nullptr);
    const int satir = satirlar_.stokKalemiEkle(g, true);
    kalemModeli()->setDataset(&satirlar_.rx());
    if (satir >= 0) {
        toplamHesapla();
        kalemGrid()->setCurrentSourceRow(satir);
    }
    girisTemizle();
    stok.kod->setFocus();
}

// ---------------------------------------------------------------------------------------------
// The grid

int Tsiparisfrm::guncelSatir() const
{
    const QModelIndex i = kalemGrid()->currentIndex();
    const int r = i.isValid() ? kalemModeli()->sourceRow(i.row()) : -1;
    return r < 0 && satirlar_.rx().recordCount() > 0 ? 0 : r;
}

bool Tsiparisfrm::kalemiDuzeltmeyeTasi()
{
    const int satir = guncelSatir();
    KalemGirisi g = giris_;
    bool stoklu = true;
    kalemModeli()->setDataset(nullptr);
    const bool alindi = satirlar_.kalemiGeriAl(satir, g, stoklu);
    kalemModeli()->setDataset(&satirlar_.rx());
    if (!alindi)
        return false;
    if (stoklu)
        g.birimler = BirimTablosu::yukle(yazici_->connection(), g.stokId);
    giris_ = g;
    temelFiyat_ = g.birimler.temeleCevir(g.birim, 1, g.fiyat, temelFiyat_, temelFiyat_) ? temelFiyat_ : g.fiyat;
    girisAlaniGoster(!stoklu);
    girisiAlanlaraYaz();
    toplamHesapla();
    (stoklu ? stok.tutar : hizmet.tutar)->setFocus();
    return true;
}

bool Tsiparisfrm::satiriSil()
{
    const int satir = guncelSatir();
    kalemModeli()->setDataset(nullptr);
    const bool silindi = satirlar_.kalemSil(satir);
    kalemModeli()->setDataset(&satirlar_.rx());
    if (silindi)
        toplamHesapla();
    return silindi;
}

void Tsiparisfrm::depoKalemleriGoster()
{
    db::Connection& c = yazici_->connection();
    auto depo = [&c](qint64 id) {
        const db::Dataset d = c.query(QStringLiteral("SELECT DEPOKOD,DEPOISIM from depotanim where ID=?"), {id});
        return d.isEmpty() ? QStringList{QString(), QString()} : QStringList{d.text(QStringLiteral("DEPOKOD")), d.text(QStringLiteral("DEPOISIM"))};
    };
    QStringList satirlar;
    const db::Dataset& rx = satirlar_.rx();
    auto v = [&rx](int r, const char* a) { return rx.valueAt(r, rx.fieldIndex(QLatin1String(a))); };
    for (int r = 0; r < rx.recordCount(); ++r) {
        const qint64 kendi = db::Dataset::toInteger(v(r, "DEPOID"));
        const QStringList d = depo(kendi != 0 && kendi != depoId_ ? kendi : depoId_);
        QString satir;
        for (const char* a : {"KOD", "ISIM", "BIRIM"})
            satir += db::Dataset::toText(v(r, a)) + u'|';
        for (const char* a : {"KI1", "KI2", "KI3", "MIKTAR", "FIYAT", "TUTAR"})
            satir += QString::number(db::Dataset::toNumber(v(r, a)), 'g', 15) + u'|';
        satir += d.value(0) + u'|' + d.value(1) + u'|';
        satirlar << satir;
    }
    sec_evrakicerigi(satirlar);
}

// ---------------------------------------------------------------------------------------------
// Totals

void Tsiparisfrm::toplamHesapla()
{
    const int satir = guncelSatir();
    toplamlar_ = satirlar_.toplamHesapla(sayi(iskonto1Edit), sayi(iskonto2Edit), kdvDahilCombo->currentIndex() == 1);
    const SiparisToplamlari& t = toplamlar_;
    const double degerler[] = {t.malToplami, t.kalemIskonto[0], t.kalemIskonto[1], t.kalemIskonto[2],
                               t.kalemIskontoToplami(), t.iskonto[0], t.iskonto[1], t.iskontoToplami(),
                               t.matrah, t.kdv, t.genelToplam};
    int i = 0;
    for (const char* ad : kToplamlar)
        toplamEtiketleri.value(s(ad))->setText(tutar(degerler[i++]));
    oranlariGoster();
    depoKalemButon->setVisible(satirlar_.depoluKalemVar());
    core::liste_birim2toplam(satirlar_.rx(), birim2Liste);
    core::liste_ambalajtoplam(satirlar_.rx(), ambalajListe);
    sutunlariAyarla();
    if (satir >= 0 && satir < satirlar_.rx().recordCount())
        kalemGrid()->setCurrentSourceRow(satir);
    if (!yukleniyor_)
        setDegisiklikVar(true);
}

// One "Matrah (%n)" and "KDV (%n)" row for every rate the lines carry.
void Tsiparisfrm::oranlariGoster()
{
    auto* g = static_cast<QGridLayout*>(oranPaneli->layout());
    while (QLayoutItem* it = g->takeAt(0)) {
        delete it->widget();
        delete it;
    }
    int r = 0;
    for (auto it = toplamlar_.oranlar.cbegin(); it != toplamlar_.oranlar.cend(); ++it, ++r) {
        const QString oran = oranMetni(it.key().oran());
        const std::pair<QString, double> hucreler[] = {{QStringLiteral("Matrah (%") + oran + u')', it.value().net},
                                                       {QStringLiteral("KDV (%") + oran + u')', it.value().kdv}};
        int c = 0;
        for (const auto& [baslik, deger] : hucreler) {
            auto* b = new QLabel(baslik, oranPaneli);
            auto* d = new QLabel(tutar(deger), oranPaneli);
            d->setObjectName(baslik);
            d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(b, r, c++);
            g->addWidget(d, r, c++);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Keys

bool Tsiparisfrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* k = static_cast<QKeyEvent*>(event);
        if (w && (girisTusu(w, k) || baslikTusu(w, k)))
            return true;
    }
    return DocumentWindow::eventFilter(watched, event);
}

bool Tsiparisfrm::baslikTusu(QWidget* w, QKeyEvent* k)
{
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
    const bool acik = !kalemAlani->isHidden();
    if (m == Qt::ControlModifier && k->key() == Qt::Key_D && acik)
        return depoSec(), true;
    // The keys the captions name: Ctrl+F6 the invoice, Ctrl+F5 the waybill.
    if (m == Qt::ControlModifier && acik && k->key() == Qt::Key_P)
        return yazdir(), true;
    if (m == Qt::ControlModifier && acik && (k->key() == Qt::Key_F6 || k->key() == Qt::Key_F5))
        return donustur(k->key() == Qt::Key_F6), true;
    if (m != Qt::NoModifier)
        return false;
    if (acik && k->key() == Qt::Key_F9)
        return barkodModuDegistir(), true;
    if (acik && k->key() == Qt::Key_F11)
        return genislet(), true;
    if (w == a1) {
        if (enter)
            return cariSec(false), true;
        if (k->key() == Qt::Key_F2)
            return cariSec(true), true;
        if (k->key() == Qt::Key_F7)
            return yeniCariKarti(), true;
        if (k->key() == Qt::Key_F3)
            return siparisBul(), true;
        if (k->key() == Qt::Key_Escape)
            return close(), true;
    }
    if (w == faturaAdresEdit && k->key() == Qt::Key_F2)
        return faturaAdresiSec(), true;
    if (w == depoKodEdit && (enter || k->key() == Qt::Key_F2)) {
        depoSec();
        ozelKodCombo->setFocus();
        return true;
    }
    return false;
}

bool Tsiparisfrm::girisTusu(QWidget* w, QKeyEvent* k)
{
    GirisAlani* a = stok.panel->isAncestorOf(w) ? &stok : hizmet.panel->isAncestorOf(w) ? &hizmet : nullptr;
    const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
    if (!a) {
        if (w != kalemGrid() || m != Qt::NoModifier)
            return false;
        if (k->key() == Qt::Key_Backspace)
            return kalemiDuzeltmeyeTasi(), true;
        if (k->key() == Qt::Key_Delete)
            return satiriSil(), true;
        if (k->key() == Qt::Key_Up && kalemGrid()->currentIndex().row() <= 0) {
            (hizmetAlani_ ? hizmet.kod : stok.kod)->setFocus();
            return true;
        }
        return false;
    }
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    const bool stokta = a == &stok;
    if (m == Qt::ControlModifier && w == a->fiyat && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down))
        return fiyatKdv(k->key() == Qt::Key_Up), true;
    if (m != Qt::NoModifier)
        return false;
    const QList<QWidget*> sira = a->sira();
    const int yer = int(sira.indexOf(w));
    if (w == a->kod) {
        switch (k->key()) {
        case Qt::Key_F6: alanDegistir(); return true;
        case Qt::Key_F2: stokta ? stokBul(true) : hizmetSec(); return true;
        case Qt::Key_Down: kalemGrid()->setFocus(); return true;
        case Qt::Key_Escape: iskonto2Edit->setFocus(); return true;
        default: break;
        }
        if (enter) {
            if (stokta && barkodModu_ && !a->kod->text().trimmed().isEmpty())
                barkodOku(a->kod->text());
            else if (stokta)
                stokBul(false);
            else if (giris_.gelirGiderId > 0)
                a->isim->setFocus();
            else
                scm_mesaj2_kritikdur(s("Gelir/Gider/Hizmet Kartı seçili değil"), 1, this);
            return true;
        }
        return false;
    }
    if (w == a->fiyat && (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F3))
        return fiyatSec(k->key() == Qt::Key_F3), true;
    if (stokta && w == a->miktar && k->key() == Qt::Key_F2) {
        if (giris_.stokId > 0)
            sec_stokdepodagilimi(giris_.stokId);
        return true;
    }
    if (w == a->tutar && (enter || (stokta && k->key() == Qt::Key_F2))) {
        stokta ? kalemOnayla(k->key() == Qt::Key_F2) : hizmetKalemiOnayla();
        return true;
    }
    if (yer > 0 && (enter || k->key() == Qt::Key_Escape)) {
        core::alanaGir(sira.value(enter ? yer + 1 : yer - 1));
        return true;
    }
    return false;
}

} // namespace orders
