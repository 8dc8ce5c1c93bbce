// The finance card windows: fields by the kind's columns, the links, the POS working mode, the
// day boxes and the kind table's checks.
#include "accounts/finance_card_window.h"

#include "accounts/card_fields.h"
#include "accounts/linked_card_field.h"

#include "bind_scm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace accounts {
namespace {

core::KartAyarlari kartAyarlari(const FinansKartTanimi& t)
{
    core::KartAyarlari a;
    a.baslik = t.yeniBaslik.mid(5); // the new caption is "Yeni " + the card's name
    a.varBaslik = t.varBaslik;
    a.yetkiAnahtari = t.yetkiAnahtari;
    a.adimTablosu = t.adimTablosu;
    a.adKolonu = QStringLiteral("CHUNVAN");
    a.kaydedildiMetni = t.kaydedildi;
    a.guncellendiMetni = t.guncellendi;
    a.silmeSorusu = t.silmeSorusu;
    a.silindiMetni = t.silindi;
    return a;
}

QComboBox* gunKutusu(QWidget* parent)
{
    auto* k = new QComboBox(parent);
    for (int gun = 1; gun <= 31; ++gun)
        k->addItem(QString::number(gun));
    k->setCurrentIndex(-1);
    return k;
}

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

FinanceCardWindow::FinanceCardWindow(db::Connection& connection, FinansTuru tur, QWidget* parent)
    : CardWindow(kartAyarlari(finansKartTanimi(tur)), std::make_unique<FinanceCard>(connection, tur), parent),
      tanim_(finansKartTanimi(tur))
{
    setObjectName(tanim_.adimTablosu + QStringLiteral("frm"));
    alanlariKur();
    yeniDugmesiAdi(this);
    setWindowTitle(tanim_.kaynakBaslik);
    resize(520, tur == FinansTuru::Kasa ? 260 : 440);
}

void FinanceCardWindow::alanlariKur()
{
    auto* form = new QFormLayout;
    auto satir = [&](const QString& etiket, QWidget* w) { form->addRow(etiket, w); };
    auto metin = [&](const QString& etiket, const char* kolon) {
        QLineEdit* e = buyukHarfKutusu(this);
        satir(etiket, e);
        alanBagla(e, QLatin1String(kolon), core::AlanTuru::Metin);
        return e;
    };
    const bool bankali = kolonVar(tanim_, QStringLiteral("BANKAID"));

    satir(tanim_.kodEtiketi, kodSatiri(this, kodEdit, aktifKutu));
    alanBagla(kodEdit, QStringLiteral("CHKOD"), core::AlanTuru::Metin);
    isimEdit = metin(tanim_.isimEtiketi, "CHUNVAN");
    kodIsimSirasi(kodEdit, isimEdit);
    if (tanim_.tur == FinansTuru::KrediKarti || tanim_.tur == FinansTuru::Pos) {
        tipKutu = new QComboBox(this);
        tipKutu->addItem(tanim_.cariTip);
        satir(QStringLiteral("Cari Hesap Cinsi"), tipKutu);
    }
    if (bankali) {
        banka = bankaAlani(this);
        satir(QStringLiteral("Banka"), banka);
        zincireEkle(banka);
        ipucuBagla(banka->kodKutusu(), tanim_.bankaIpucu);
    }
    subeEdit = metin(tanim_.subeEtiketi, "CHADRESFATURA");
    if (bankali) {
        banka->setSonraki(subeEdit);
        hesapNoEdit = metin(QStringLiteral("Hesap No"), "CHADRESIS");
    }
    if (kolonVar(tanim_, QStringLiteral("IBAN")))
        ibanEdit = metin(QStringLiteral("IBAN No"), "IBAN");
    if (bankali) {
        yetkiliEdit = metin(s("Yetkili Adı"), "CHADRESEV");
        telefonEdit = metin(QStringLiteral("Yetkili Telefon"), "WEB");
    }
    if (tanim_.tur == FinansTuru::KrediKarti) {
        limitEdit = new QLineEdit(this);
        limitEdit->setAlignment(Qt::AlignRight);
        satir(QStringLiteral("Kredi Limiti"), limitEdit);
        alanBagla(limitEdit, QStringLiteral("KREDIKARTILIMIT"), core::AlanTuru::Ondalik);
    }
    muhKoduEdit = metin(QStringLiteral("Muh. Kodu"), "MUSTERIMUHKODU");
    if (tanim_.tur == FinansTuru::KrediKarti) {
        kesimGunu = gunKutusu(this);
        odemeGunu = gunKutusu(this);
        satir(s("Hesap Kesim, Her Ayın"), kesimGunu);
        satir(s("Son Ödeme, Her Ayın"), odemeGunu);
        zincireEkle(kesimGunu);
        zincireEkle(odemeGunu);
    }
    if (tanim_.tur == FinansTuru::Pos) {
        calismaSekli = new QComboBox(this);
        calismaSekli->addItems({QStringLiteral("Komisyonlu"), s("Vadesinde Ödemeli")});
        satir(s("Çalışma Şekli"), calismaSekli);
        zincireEkle(calismaSekli);
        oranEtiket = new QLabel(oranEtiketi(0), this);
        oranEdit = new QLineEdit(this);
        oranEdit->setAlignment(Qt::AlignRight);
        form->addRow(oranEtiket, oranEdit);
        alanBagla(oranEdit, QStringLiteral("POSKOMISYONVADE"), core::AlanTuru::Ondalik);
        // The rate's column holds whole numbers: a fraction is refused, never cut by the engine.
        core::tamSayiAlani(oranEdit);
        aktifHesap = bankaHesabiAlani(this);
        satir(QStringLiteral("Pos Aktif Hesabı"), aktifHesap);
        komisyonHesabi = bankaHesabiAlani(this);
        komisyonSatiri = komisyonHesabi;
        satir(QStringLiteral("Pos Komisyon Hesabı"), komisyonHesabi);
        for (BagliKartAlani* a : {aktifHesap, komisyonHesabi}) {
            ipucuBagla(a->kodKutusu(), QStringLiteral("Enter/Kodu Bul|F2/Kart Seç"));
            zincireEkle(a);
        }
        connect(calismaSekli, &QComboBox::activated, this, &FinanceCardWindow::calismaSekliSecildi);
        // After the active account the commission account follows in mode "Komisyonlu".
        connect(aktifHesap, &BagliKartAlani::secildi, this, [this] {
            if (calismaSekli->currentIndex() == 0)
                komisyonHesabi->kodKutusu()->setFocus();
        });
    } else {
        setZincirSonu([this] { kaydet(); });
    }
    govde()->addLayout(form);
}

void FinanceCardWindow::komisyonGoster(int sekil)
{
    oranEtiket->setText(oranEtiketi(sekil));
    // QFormLayout shows the label with the field only while the row is visible.
    komisyonSatiri->setVisible(sekil == 0);
    if (auto* f = qobject_cast<QFormLayout*>(govde()->itemAt(0)->layout()))
        if (QWidget* etiket = f->labelForField(komisyonSatiri))
            etiket->setVisible(sekil == 0);
}

void FinanceCardWindow::calismaSekliSecildi(int sekil)
{
    calismaSekli->setCurrentIndex(sekil);
    komisyonHesabi->temizle();
    core::sayiAlaniYaz(oranEdit, 0);
    komisyonGoster(sekil);
}

void FinanceCardWindow::kartYuklendi()
{
    core::CardRecord& k = kayit();
    aktifGoster(aktifKutu, k.deger(QStringLiteral("AKTIF")));
    if (banka)
        banka->setId(k.deger(QStringLiteral("BANKAID")).toLongLong());
    if (kesimGunu) {
        kesimGunu->setCurrentIndex(gunSirasi(k.deger(QStringLiteral("HESAPKESIM"))));
        odemeGunu->setCurrentIndex(gunSirasi(k.deger(QStringLiteral("SONODEME"))));
    }
    if (calismaSekli) {
        // A stored mode other than the two: "Komisyonlu" with empty accounts.
        const QString tip = k.deger(QStringLiteral("POSTIPI")).toString();
        const bool bilinen = tip == QLatin1String("Komisyonlu") || tip == QLatin1String("Vadeli");
        const int sekil = posCalismaSekli(tip);
        calismaSekli->setCurrentIndex(sekil);
        aktifHesap->setId(bilinen ? k.deger(QStringLiteral("POSAKTIFHESAPID")).toLongLong() : 0);
        komisyonHesabi->setId(bilinen && sekil == 0 ? k.deger(QStringLiteral("POSKOMISYONHESAPID")).toLongLong() : 0);
        komisyonGoster(sekil);
    }
}

// The values that no binding holds.
void FinanceCardWindow::degerleriTopla(QVariantMap& m) const
{
    m.insert(QStringLiteral("AKTIF"), aktifDegeri(aktifKutu));
    if (banka)
        m.insert(QStringLiteral("BANKAID"), banka->id());
    if (kesimGunu) {
        m.insert(QStringLiteral("HESAPKESIM"), gunDegeri(kesimGunu->currentIndex()));
        m.insert(QStringLiteral("SONODEME"), gunDegeri(odemeGunu->currentIndex()));
    }
    if (calismaSekli) {
        m.insert(QStringLiteral("POSTIPI"), posTipi(calismaSekli->currentIndex()));
        m.insert(QStringLiteral("POSAKTIFHESAPID"), aktifHesap->id());
        m.insert(QStringLiteral("POSKOMISYONHESAPID"), komisyonHesabi->id());
    }
}

QWidget* FinanceCardWindow::odakAlani(const QString& kolon) const
{
    if (kolon == QLatin1String("CHKOD"))
        return kodEdit;
    if (kolon == QLatin1String("CHUNVAN"))
        return isimEdit;
    if (kolon == QLatin1String("BANKAID"))
        return banka->kodKutusu();
    if (kolon == QLatin1String("POSAKTIFHESAPID"))
        return aktifHesap->kodKutusu();
    return komisyonHesabi->kodKutusu();
}

bool FinanceCardWindow::kartKontrol()
{
    QVariantMap m = kayit().degerler();
    baglar().oku(m);
    degerleriTopla(m);
    if (const FinansKontrolu* k = kart().eksik(m)) {
        if (k->bicim == UyariBicimi::Sureli)
            scm_mesaj2_kritikdur(k->mesaj, 2, this);
        else
            scm_mesaj_kritikdur(k->mesaj);
        odakAlani(k->kolon)->setFocus();
        return false;
    }
    return !tanim_.onayVar || scm_onay(kayitOnayMetni());
}

void FinanceCardWindow::kayitHazirla()
{
    degerleriTopla(kayit().degerler());
}

qint64 FinanceCardWindow::kartSecici() { return tanim_.secici(QString(), false, true, kartId()); }

} // namespace accounts
