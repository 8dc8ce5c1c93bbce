// Tstoktanimfrm: the stock card window's rules over its StockCard: filling and reading the
// controls by the column map, the visibility rules, the unit choosers, the save and delete
// sequences with the centre services, the keys of the fields and the pickers.
#include "stock/stoktanimfrm.h"

#include "stock/ekbarkodfrm.h"
#include "stock/stock_card.h"
#include "stock/stock_units.h"

#include "alana_gir.h"
#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "field_binding.h"
#include "form_openers.h"
#include "u_genel_evrakno.h"
#include "u_sec_fiyat.h"
#include "u_sec_stok.h"

#include "db/connection.h"
#include "db/dataset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>

namespace stock {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

core::KartAyarlari stokKartiAyarlari()
{
    core::KartAyarlari a;
    a.baslik = s("Stok Kartı");
    a.yetkiAnahtari = QStringLiteral("STOKTANIM");
    a.adKolonu = QStringLiteral("STOKISIM");
    a.kaydedildiMetni = s("Stok Kartı Kaydedildi");
    a.guncellendiMetni = s("Stok Kartı Tanımı Güncellendi");
    a.silmeSorusu = s("Stok kartı silinecek! Emin misiniz?");
    a.silindiMetni = s("Stok Kartı Silindi");
    a.merkezKendinden = true;
    return a;
}

core::LoginValues& giris() { return core::ClientContext::current()->login(); }

// A read of the pickers' follow-up queries that fails reaches the user as its error.
db::Dataset satirOku(db::Connection& c, const QString& sql, qint64 id)
{
    db::Dataset d;
    if (!c.query(sql, d, {id}))
        throw core::DbError(c.lastError(), {sql});
    d.first();
    return d;
}

// A number box keeps the value it was filled with, so the record can tell an untouched box from
// an entry: a stored value with more decimals than the box shows (a price of four decimals from
// the bulk price change in a box of three) stays whole through a save of other fields.
const char* const kDoldurulan = "doldurulanDeger";

QVariant kutudakiDeger(const QDoubleSpinBox* d, const QVariant& kayitli)
{
    const QVariant doldurulan = d->property(kDoldurulan);
    if (doldurulan.isValid() && doldurulan.toDouble() == d->value() && kayitli.isValid() && !kayitli.isNull())
        return kayitli.toDouble();
    return d->value();
}

} // namespace

Tstoktanimfrm::Tstoktanimfrm(db::Connection& connection, QWidget* parent)
    : CardWindow(stokKartiAyarlari(), std::make_unique<StockCard>(connection), parent)
{
    setObjectName(QStringLiteral("stoktanimfrm"));
    sayfalariKur();
    dugmeleriKur();
    ayrintilariKur();
    yeniKart();
    resize(980, 660);
}

Tstoktanimfrm::~Tstoktanimfrm() = default;

StockCard& Tstoktanimfrm::kart() { return static_cast<StockCard&>(kayit()); }

QList<QComboBox*> Tstoktanimfrm::birimSecicileri() const
{
    QList<QComboBox*> l;
    for (const char* k : {"BARKOD1BIRIMID", "BARKOD2BIRIMID", "DETAYBARKOD1BIRIMID", "DETAYBARKOD2BIRIMID"})
        l << qobject_cast<QComboBox*>(alan(QLatin1String(k)));
    return l;
}

// Filling and reading by the column map.

void Tstoktanimfrm::kontrolleriDoldur()
{
    dolduruluyor_ = true;
    for (const StokKolonu& k : stokKolonlari()) {
        QWidget* w = alan(k.kolon);
        const QVariant v = kart().deger(k.kolon);
        // A stored text longer than its box is shown whole (kartKontrol names one past its column).
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(core::tumunuAl(e, v.toString()));
        else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
            d->setValue(v.toDouble());
            d->setProperty(kDoldurulan, d->value());
        } else if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setChecked(v.toBool());
        else if (auto* b = qobject_cast<QComboBox*>(w)) {
            if (k.kontrol == StokKontrol::Liste)
                b->setCurrentText(core::tumunuAl(b->lineEdit(), v.toString()));
            else if (k.kontrol == StokKontrol::KodSecim) {
                // A code outside the list leaves the choice as it is.
                if (const int i = b->findData(v.toInt()); i >= 0)
                    b->setCurrentIndex(i);
            } else
                b->setCurrentIndex(qBound(0, v.toInt(), b->count() - 1));
        }
    }
    ozelAlanlariDoldur();
    dolduruluyor_ = false;
}

void Tstoktanimfrm::ozelAlanlariDoldur()
{
    const double perakende = kart().deger(QStringLiteral("PERKDVYUZDE")).toDouble();
    perakendeKdv_->setCurrentIndex(perakende >= 0 ? 1 : 0);
    perakendeKdvOrani_->setValue(perakende >= 0 ? perakende : 0);
    for (auto it = nitelikler_.cbegin(); it != nitelikler_.cend(); ++it) {
        const bool acik = kart().deger(it.key()).toDouble() > 0;
        it.value()->setChecked(acik);
        if (!acik) {
            qobject_cast<QDoubleSpinBox*>(alan(it.key()))->setValue(0);
            auto* birim = qobject_cast<QComboBox*>(alan(it.key() + QStringLiteral("BIRIM")));
            birim->setCurrentIndex(birim->findData(0));
        }
    }
    ekNitelik_->setChecked(kart().deger(QStringLiteral("BIRIMEKNITELIK")).toDouble() > 0
                           || kart().deger(QStringLiteral("BIRIMEKNITELIKBOLEN")).toDouble() > 0);
    try {
        anaStokGoster(kart().deger(QStringLiteral("ANASTOKID")).toLongLong());
        for (int n = 1; n <= 2; ++n)
            sablonGoster(n, kart().deger(QStringLiteral("DETAYBARKOD%1ID").arg(n)).toLongLong());
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    }
}

void Tstoktanimfrm::kontrolleriOku()
{
    for (const StokKolonu& k : stokKolonlari()) {
        QWidget* w = alan(k.kolon);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            kart().setDeger(k.kolon, e->text());
        else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
            d->interpretText(); // a text still being typed is taken or refused now
            kart().setDeger(k.kolon, kutudakiDeger(d, kart().deger(k.kolon)));
        }
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            kart().setDeger(k.kolon, c->isChecked() ? 1 : 0);
        else if (auto* b = qobject_cast<QComboBox*>(w))
            kart().setDeger(k.kolon, k.kontrol == StokKontrol::Liste      ? QVariant(b->currentText())
                                     : k.kontrol == StokKontrol::KodSecim ? b->currentData()
                                                                          : QVariant(b->currentIndex()));
    }
    kart().setDeger(QStringLiteral("PERKDVYUZDE"), perakendeKdv_->currentIndex() == 1 ? perakendeKdvOrani_->value() : -1.0);
    for (auto it = nitelikler_.cbegin(); it != nitelikler_.cend(); ++it)
        if (!it.value()->isChecked()) {
            kart().setDeger(it.key(), 0.0);
            kart().setDeger(it.key() + QStringLiteral("BIRIM"), 0);
        }
    if (!ekNitelik_->isChecked()) {
        kart().setDeger(QStringLiteral("BIRIMEKNITELIK"), 0.0);
        kart().setDeger(QStringLiteral("BIRIMEKNITELIKBOLEN"), 0.0);
        kart().setDeger(QStringLiteral("BIRIMEKNITELIKBIRIM"), QString());
    }
    if (anaStokBagi_->currentIndex() == 0)
        kart().setDeger(QStringLiteral("ANASTOKID"), 0);
}

void Tstoktanimfrm::anaStokGoster(qint64 id)
{
    kart().setDeger(QStringLiteral("ANASTOKID"), id);
    anaStokBagi_->setCurrentIndex(id > 0 ? 1 : 0);
    anaStokKodu_->clear();
    anaStokIsim_->clear();
    if (id <= 0)
        return;
    const db::Dataset d = satirOku(kart().connection(), QStringLiteral("SELECT STOKKOD,STOKISIM FROM stoktanim WHERE ID=?"), id);
    anaStokKodu_->setText(d.text(QStringLiteral("STOKKOD")));
    anaStokIsim_->setText(d.text(QStringLiteral("STOKISIM")));
}

void Tstoktanimfrm::sablonGoster(int n, qint64 id)
{
    kart().setDeger(QStringLiteral("DETAYBARKOD%1ID").arg(n), id);
    sablonKodu_[n - 1]->clear();
    sablonIsim_[n - 1]->clear();
    if (id <= 0)
        return;
    const db::Dataset d = satirOku(kart().connection(), QStringLiteral("SELECT KOD,ISIM FROM barkodtanim WHERE ID=?"), id);
    sablonKodu_[n - 1]->setText(d.text(QStringLiteral("KOD")));
    sablonIsim_[n - 1]->setText(d.text(QStringLiteral("ISIM")));
}

// After a clear, a load or a save: the record's values into the controls.
void Tstoktanimfrm::kartYuklendi()
{
    if (kart().yeni() && kart().degerler().isEmpty()) {
        auto* tip = qobject_cast<QComboBox*>(alan(QStringLiteral("URUNTIPID")));
        const int urunTipi = tip->currentIndex(); // a cleared card keeps its product type
        kart().yeniKart();
        kart().setDeger(QStringLiteral("URUNTIPID"), qMax(0, urunTipi));
    } else {
        kart().degerleriDuzenle();
    }
    kontrolleriDoldur();
    gorunurlukleriUygula();
    birimListeleriniYenile();
    const bool yeni = kart().yeni();
    bascaKart_->setVisible(yeni);
    ayrintiDugme_->setVisible(!yeni);
}

void Tstoktanimfrm::kaydedildi(bool) {}

// The rules that show and hide controls.
void Tstoktanimfrm::gorunurlukleriUygula()
{
    auto metin = [this](const QString& k) { return qobject_cast<QLineEdit*>(alan(k))->text(); };
    auto secili = [this](const QString& k) { return qobject_cast<QCheckBox*>(alan(k))->isChecked(); };
    auto indeks = [this](const QString& k) { return qobject_cast<QComboBox*>(alan(k))->currentIndex(); };
    auto goster = [this](const QString& panel, bool acik) {
        if (QWidget* p = paneller_.value(panel))
            p->setVisible(acik);
    };
    for (int n = 1; n <= 2; ++n) {
        const QString b = QStringLiteral("BARKOD") + QString::number(n);
        goster(b, !metin(b).isEmpty());
        const bool terazi = indeks(b + QStringLiteral("TERAZIVAR")) == 1;
        goster(b + QStringLiteral("SABIT"), !terazi);
        goster(b + QStringLiteral("TERAZI"), terazi);
        const QString d = QStringLiteral("DETAYBARKOD") + QString::number(n);
        goster(d, !metin(d).isEmpty());
    }
    for (int n = 2; n <= 4; ++n) {
        const QString b = QStringLiteral("BIRIM%1KULLANILIYOR").arg(n);
        goster(b, secili(b));
    }
    for (auto it = nitelikler_.cbegin(); it != nitelikler_.cend(); ++it)
        goster(it.key(), it.value()->isChecked());
    goster(QStringLiteral("BIRIMEKNITELIK"), ekNitelik_->isChecked());
    goster(QStringLiteral("AMBALAJLIBIRIM"), secili(QStringLiteral("AMBALAJLIBIRIM")));
    goster(QStringLiteral("AMBALAJBIRIMESIKVAR"), secili(QStringLiteral("AMBALAJBIRIMESIKVAR")));
    anaStokPaneli_->setVisible(anaStokBagi_->currentIndex() == 1);
    goster(QStringLiteral("OZELMATRAHVAR"), indeks(QStringLiteral("OZELMATRAHVAR")) == 1);
}

// Items 1-3 of the four unit choosers follow units 2-4, item 0 of the barcode choosers the
// base unit; the packaging choosers follow the two packaging units. Selections are kept.
void Tstoktanimfrm::birimListeleriniYenile()
{
    StokBirimleri b;
    b.birim = qobject_cast<QLineEdit*>(alan(QStringLiteral("BIRIM")))->text();
    for (int n = 2; n <= 4; ++n) {
        b.ek[n - 2].kullaniliyor = qobject_cast<QCheckBox*>(alan(QStringLiteral("BIRIM%1KULLANILIYOR").arg(n)))->isChecked();
        b.ek[n - 2].ad = ekBirimAdi(qobject_cast<QLineEdit*>(alan(QStringLiteral("BIRIM") + QString::number(n)))->text());
    }
    const QList<QComboBox*> secici = birimSecicileri();
    for (int i = 0; i < secici.size(); ++i) {
        const QStringList ogeler = b.seciciOgeleri(i < 2);
        for (int k = 0; k < 4; ++k)
            secici[i]->setItemText(k, ogeler[k]);
    }
    for (int n = 1; n <= 2; ++n) {
        auto* c = qobject_cast<QComboBox*>(alan(QStringLiteral("BARKOD%1AMBALAJBIRIM").arg(n)));
        for (int k = 0; k < 2; ++k) {
            const QString ad = qobject_cast<QLineEdit*>(alan(QStringLiteral("AMBALAJBIRIM") + QString::number(k + 1)))->text();
            c->setItemText(k, ad.isEmpty() ? kullanilmiyorMetni() : ad);
        }
    }
}

// Saving and deleting.

void Tstoktanimfrm::kaydetTikla()
{
    if (!kart().yeni() && !giris().smYazmaYetkisiVar(kart().merkez())) {
        scm_mesaj_kritikdur(s("Sorumluluk Merkeziniz Seçili Kartı Değiştirmek İçin Yetkili Değil"));
        return;
    }
    kaydet();
}

void Tstoktanimfrm::silTikla()
{
    if (kart().yeni())
        return;
    if (!giris().smYazmaYetkisiVar(kart().merkez())) {
        scm_mesaj_kritikdur(s("Sorumluluk Merkeziniz Seçili Cari Kartı Silmek İçin Yetkili Değil"));
        return;
    }
    sil();
}

// Checks 3 to 7 of the save, after the base's rights check; the chosen centre goes into the card.
bool Tstoktanimfrm::kartKontrol()
{
    if (kart().yeni()) // a stored code is kept as it stands
        core::koduKirp(qobject_cast<QLineEdit*>(alan(QStringLiteral("STOKKOD"))));
    kontrolleriOku();
    QString kolon;
    if (const QString mesaj = kart().alanKontrolu(&kolon); !mesaj.isEmpty()) {
        scm_mesaj_kritikdur(mesaj);
        alaniGoster(alan(kolon));
        return false;
    }
    if (!uzunluklarUygun())
        return false;
    const int merkez = giris().smYazmaSorGetir(kart().merkez());
    if (merkez == -1)
        return false;
    QList<CiftKayitSorusu> sorular;
    try {
        sorular = kart().ciftKayitSorulari();
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return false;
    }
    bool devam = true;
    for (const CiftKayitSorusu& soru : sorular)
        if (!scm_onay(soru.soru)) {
            devam = false;
            sayfalar_->setCurrentIndex(0);
            alan(soru.kolon)->setFocus();
        }
    if (!devam || !scm_onay(s("Ekrandaki bilgi kaydedilecek onaylıyor musunuz?")))
        return false;
    kart().setMerkez(merkez);
    return true;
}

// A text longer than its column (stored so before, shown whole) is named with its field's label
// and limit, its page shown and the field focused: the database would refuse or keep it whole.
bool Tstoktanimfrm::uzunluklarUygun()
{
    for (const StokKolonu& k : stokKolonlari()) {
        QWidget* w = alan(k.kolon);
        const int genislik = core::kolonGenisligi(kart().tablo(), k.kolon);
        const qsizetype uzunluk = kart().deger(k.kolon).toString().size();
        if (k.tur != core::AlanTuru::Metin || !w || genislik <= 0 || uzunluk <= genislik)
            continue;
        const auto* f = qobject_cast<QFormLayout*>(w->parentWidget()->layout());
        const auto* etiket = f ? qobject_cast<QLabel*>(f->labelForField(w)) : nullptr;
        scm_mesaj_kritikdur(core::uzunlukMetni(etiket ? etiket->text() : k.kolon, genislik, uzunluk));
        alaniGoster(w);
        return false;
    }
    return true;
}

// The page holding field `w` comes to the front and the field takes the focus.
void Tstoktanimfrm::alaniGoster(QWidget* w)
{
    for (int i = 0; i < sayfalar_->count(); ++i)
        if (sayfalar_->widget(i)->isAncestorOf(w))
            sayfalar_->setCurrentIndex(i);
    w->setFocus();
}

// Pickers.

qint64 Tstoktanimfrm::kartSecici() { return sec_stoktumu(QString(), false); }

void Tstoktanimfrm::kartKoduYeni()
{
    if (!kart().yeni())
        return;
    auto* kod = qobject_cast<QLineEdit*>(alan(QStringLiteral("STOKKOD")));
    const QString yeniKod = core::kartkodu_yeni(QStringLiteral("STOKKOD"), QStringLiteral("stoktanim"), QString(), kod->text());
    if (yeniKod.isEmpty()) {
        scm_mesaj2_kritikdur(s("Son kod numarası bulunamadı. Açık kart yok, ya da biçimi uyuşmuyor"), 1, this);
        return;
    }
    kod->setText(yeniKod);
    kod->selectAll();
    degisti();
}

void Tstoktanimfrm::anaStokSec(bool listeGoster)
{
    const qint64 id = sec_stoktumu(anaStokKodu_->text(), !listeGoster);
    if (id <= 0)
        return;
    try {
        anaStokGoster(id);
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    }
    degisti();
}

void Tstoktanimfrm::sablonSec(int n, bool listeGoster)
{
    const QString kolon = QStringLiteral("DETAYBARKOD%1ID").arg(n);
    const qint64 id = sec_barkodsablon(listeGoster ? QString() : sablonKodu_[n - 1]->text(), false,
                                       kart().deger(kolon).toLongLong(), !listeGoster);
    if (id <= 0)
        return;
    try {
        sablonGoster(n, id);
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    }
    degisti();
}

// The chosen card's values as a template of this new card: ID 0, its centre offered at the save.
void Tstoktanimfrm::bascaKarttanYukle()
{
    if (!kart().yeni())
        return;
    const qint64 id = sec_stoktumu(QString(), false);
    if (id > 0)
        sablondanYukle(id);
}

void Tstoktanimfrm::sablondanYukle(qint64 id)
{
    if (!kart().yeni())
        return;
    StockCard sablon(kart().connection());
    if (!sablon.kartYukle(id)) {
        scm_mesaj_kritikdur(sablon.hata().isEmpty() ? s("Kart bulunamadı!") : sablon.hata());
        return;
    }
    kart().yeniKart();
    for (const StokKolonu& k : stokKolonlari())
        kart().setDeger(k.kolon, sablon.deger(k.kolon));
    kart().setMerkez(sablon.merkez());
    kontrolleriDoldur();
    gorunurlukleriUygula();
    birimListeleriniYenile();
    degisti();
}

void Tstoktanimfrm::bagliUrun()
{
    if (kart().yeni())
        return;
    kontrolleriOku();
    core::BagliUrunDegerleri d;
    auto flag = [this](const QString& k) { return kart().deger(QStringLiteral("BAGLIURUN") + k).toBool(); };
    auto sayi = [this](const QString& k) { return kart().deger(QStringLiteral("BAGLIURUN") + k).toDouble(); };
    d.kullan = flag(QStringLiteral("VAR"));
    d.temelMiktar = sayi(QStringLiteral("TEMELMIKTAR"));
    d.bagliUrunId = kart().deger(QStringLiteral("BAGLIURUNID")).toLongLong();
    d.bagliMiktar = sayi(QStringLiteral("BAGLIMIKTAR"));
    d.onaylama = kart().deger(QStringLiteral("BAGLIURUNONAYLAMA")).toInt();
    d.iskontoDegistir = flag(QStringLiteral("ISKONTODEGISTIR"));
    for (int i = 0; i < 3; ++i) {
        d.iskontoNDegistir[i] = flag(QStringLiteral("ISKONTO%1DEGISTIR").arg(i + 1));
        d.iskontoN[i] = sayi(QStringLiteral("ISKONTO%1").arg(i + 1));
    }
    d.fiyatDegistir = flag(QStringLiteral("FIYATDEGISTIR"));
    d.fiyat = sayi(QStringLiteral("FIYAT"));
    if (!core::stoktanimbagliurun_ac(kart().id(), d))
        return;
    auto yaz = [this](const QString& k, const QVariant& v) { kart().setDeger(QStringLiteral("BAGLIURUN") + k, v); };
    yaz(QStringLiteral("VAR"), d.kullan ? 1 : 0);
    yaz(QStringLiteral("TEMELMIKTAR"), d.temelMiktar);
    yaz(QStringLiteral("ID"), d.bagliUrunId);
    yaz(QStringLiteral("BAGLIMIKTAR"), d.bagliMiktar);
    yaz(QStringLiteral("ONAYLAMA"), d.onaylama);
    yaz(QStringLiteral("ISKONTODEGISTIR"), d.iskontoDegistir ? 1 : 0);
    for (int i = 0; i < 3; ++i) {
        yaz(QStringLiteral("ISKONTO%1DEGISTIR").arg(i + 1), d.iskontoNDegistir[i] ? 1 : 0);
        yaz(QStringLiteral("ISKONTO%1").arg(i + 1), d.iskontoN[i]);
    }
    yaz(QStringLiteral("FIYATDEGISTIR"), d.fiyatDegistir ? 1 : 0);
    yaz(QStringLiteral("FIYAT"), d.fiyat);
    degisti();
}

// Showing: the special-code captions of the firm, the first page, the focus on the code.
void Tstoktanimfrm::showEvent(QShowEvent* event)
{
    CardWindow::showEvent(event);
    ozelKodBasliklari();
    sayfalar_->setCurrentIndex(0);
    alan(QStringLiteral("STOKKOD"))->setFocus();
}

void Tstoktanimfrm::ozelKodBasliklari()
{
    db::Dataset d;
    kart().connection().query(QStringLiteral("SELECT OZELKOD1,OZELKOD2,OZELKOD3 FROM stokozelkodaciklama"), d);
    d.first();
    for (int i = 0; i < 3 && i < ozelKodEtiketleri_.size(); ++i) {
        const QString metin = d.isEmpty() ? QString() : d.text(QStringLiteral("OZELKOD%1").arg(i + 1));
        ozelKodEtiketleri_[i]->setText(metin.isEmpty() ? QStringLiteral("Özel Kod %1").arg(i + 1) : metin);
    }
}

// Keys of the fields: the two Enter/Esc runs, F9 in the code, Enter/F2 in the picker fields.
bool Tstoktanimfrm::eventFilter(QObject* watched, QEvent* event)
{
    // The F9 hint of the code field is only for a new card.
    if (event->type() == QEvent::FocusIn && watched == alan(QStringLiteral("STOKKOD")) && !kart().yeni())
        return false;
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* k = static_cast<QKeyEvent*>(event);
        if (w && k->modifiers() == Qt::NoModifier && tusIsle(w, k->key()))
            return true;
    }
    return CardWindow::eventFilter(watched, event);
}

bool Tstoktanimfrm::tusIsle(QWidget* w, int key)
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_F9 && w == alan(QStringLiteral("STOKKOD"))) {
        kartKoduYeni();
        return true;
    }
    if (w == anaStokKodu_ && (enter || key == Qt::Key_F2)) {
        anaStokSec(!enter);
        return true;
    }
    for (int n = 1; n <= 2; ++n)
        if (w == sablonKodu_[n - 1] && (enter || key == Qt::Key_F2)) {
            sablonSec(n, !enter);
            return true;
        }
    if (enter || key == Qt::Key_Escape)
        return runIcinde(w, enter);
    return false;
}

// Enter moves to the next field of the run, Esc to the previous one; the ends stay.
bool Tstoktanimfrm::runIcinde(QWidget* w, bool ileri)
{
    for (const QList<QWidget*>& run : runlar_) {
        int i = int(run.indexOf(w));
        if (i < 0 && w->parentWidget())
            i = int(run.indexOf(w->parentWidget())); // the line edit inside a number field
        if (i < 0)
            continue;
        // A field hidden for this card (a VAT rate it does not use) is passed over.
        for (int hedef = ileri ? i + 1 : i - 1; hedef >= 0 && hedef < run.size(); hedef += ileri ? 1 : -1)
            if (run[hedef]->isVisible() && run[hedef]->isEnabled()) {
                core::alanaGir(run[hedef]);
                break;
            }
        return true;
    }
    return false;
}

} // namespace stock
