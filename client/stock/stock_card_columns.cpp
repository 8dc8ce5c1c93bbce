// The column map of stoktanim: every column the stock card reads and writes, with its value
// kind, the control the form makes for it and the value of a new card.
#include "stock/stock_card.h"

#include "field_binding.h"

#include <QHash>

namespace stock {
namespace {

using core::AlanTuru;
using K = StokKontrol;

// A column given no default gets an empty text or a 0 by its kind, so the map never holds an
// invalid default. StockCard relies on this: it fills a new card from these values and also reads
// a null column as its default.
void ekle(QList<StokKolonu>& l, const QString& kolon, AlanTuru tur, K kontrol, const QVariant& varsayilan = {},
          int ondalik = 0, int uzunluk = 0)
{
    QVariant v = varsayilan;
    if (!v.isValid())
        v = tur == AlanTuru::Metin ? QVariant(QString()) : QVariant(0);
    l.append({kolon, tur, kontrol, v, ondalik, uzunluk});
}

void metinler(QList<StokKolonu>& l, const QStringList& kolonlar, K kontrol, int uzunluk = 0)
{
    for (const QString& k : kolonlar)
        ekle(l, k, AlanTuru::Metin, kontrol, {}, 0, uzunluk);
}

// A unit name travels into the movement rows, whose unit columns are narrower than the card's:
// typing stops at the narrowest, so every document with the unit can be saved.
int hareketBirimGenisligi(const char* kolon)
{
    return core::kolonGenisligi(QStringLiteral("stokhareket"), QLatin1String(kolon));
}

void sayilar(QList<StokKolonu>& l, const QStringList& kolonlar, int ondalik)
{
    for (const QString& k : kolonlar)
        ekle(l, k, AlanTuru::Ondalik, K::Sayi, {}, ondalik);
}

// Both ends are included: ISKONTO from 1 to 3 gives ISKONTO1, ISKONTO2 and ISKONTO3.
QStringList numarali(const QString& onEk, int ilk, int son, const QString& sonEk = {})
{
    QStringList l;
    for (int i = ilk; i <= son; ++i)
        l << onEk + QString::number(i) + sonEk;
    return l;
}

// StockCard registers, loads and writes exactly the columns listed here. A K::Yok column therefore
// still belongs to the record, and removing its line would drop the column from load and save, not
// just from the form.
QList<StokKolonu> kolonlariKur()
{
    QList<StokKolonu> l;
    // Identity and general.
    metinler(l, {QStringLiteral("STOKKOD"), QStringLiteral("STOKISIM")}, K::BuyukMetin);
    ekle(l, QStringLiteral("BIRIM"), AlanTuru::Metin, K::BuyukMetin, {}, 0, 10);
    metinler(l, {QStringLiteral("ACIKLAMA")}, K::BuyukMetin);
    ekle(l, QStringLiteral("URUNTIPID"), AlanTuru::Tamsayi, K::Secim);
    // A new card starts active, and a row whose AKTIF is null is read as active too.
    ekle(l, QStringLiteral("AKTIF"), AlanTuru::Mantik, K::KodSecim, 1); // "Aktif" 1, "Pasif" 0
    ekle(l, QStringLiteral("STOKSIRA"), AlanTuru::Tamsayi, K::Sayi);
    // This changes the entry added last, so it must stay directly after the STOKSIRA line.
    l.last().kesirAtilir = true; // a whole number: typed decimals are cut off
    ekle(l, QStringLiteral("STOKKISAISIM"), AlanTuru::Metin, K::Metin, {}, 0, 50);
    ekle(l, QStringLiteral("PLUKOD"), AlanTuru::Metin, K::BuyukMetin, {}, 0, 15);
    ekle(l, QStringLiteral("ENTEGRASYONKOD"), AlanTuru::Metin, K::BuyukMetin, {}, 0, 15);
    // In the record 0 stands for no other main card. The stored row names the card itself instead:
    // the load turns its own ID into 0, and the save turns 0 back into the ID.
    ekle(l, QStringLiteral("ANASTOKID"), AlanTuru::Tamsayi, K::Yok);
    // The save writes SM from StockCard's own merkez_, with -1 raised to 0, and not from the value
    // in the record.
    ekle(l, QStringLiteral("SM"), AlanTuru::Tamsayi, K::Yok);
    // Prices, discounts and taxes.
    sayilar(l, QStringList{QStringLiteral("FIYATALIS")} + numarali(QStringLiteral("FIYAT"), 1, 5)
                   + QStringList{QStringLiteral("FIYATPERAKENDE")}, 3);
    sayilar(l, numarali(QStringLiteral("ISKONTO"), 1, 3), 2);
    // The VAT rate's and the stock levels' columns hold whole numbers: their boxes show and keep
    // the whole number that is stored, not decimals PostgreSQL would round away.
    sayilar(l, {QStringLiteral("KDVYUZDE")}, 0);
    // The default is -1, not the usual 0, so a null in the stored row also reads as -1.
    ekle(l, QStringLiteral("PERKDVYUZDE"), AlanTuru::Ondalik, K::Yok, -1); // "Perakende KDV Kullanımı"
    sayilar(l, {QStringLiteral("KDVYUZDE2"), QStringLiteral("KDVYUZDE3"), QStringLiteral("OTVYUZDE")}, 2);
    // No control is needed, because the save derives the flag from TEVKIFATYUZDE: 20 writes 1,
    // while 0 writes 0.
    ekle(l, QStringLiteral("TEVKIFATVAR"), AlanTuru::Mantik, K::Yok);
    sayilar(l, {QStringLiteral("TEVKIFATYUZDE")}, 2);
    // Here the choice rules the number, the reverse of TEVKIFATVAR: when it is off, the save
    // writes FIYATOZELMATRAH as 0.
    ekle(l, QStringLiteral("OZELMATRAHVAR"), AlanTuru::Mantik, K::Secim);
    sayilar(l, {QStringLiteral("FIYATOZELMATRAH")}, 4);
    sayilar(l, {QStringLiteral("KRITIKSTOK"), QStringLiteral("MAXSTOK")}, 0);
    // Special codes and ledger codes.
    metinler(l, numarali(QStringLiteral("OZELKOD"), 1, 5), K::Liste);
    metinler(l, {QStringLiteral("MUHASEBEALIS"), QStringLiteral("MUHASEBESATIS"), QStringLiteral("MUHASEBEALISIADE"),
                 QStringLiteral("MUHASEBESATISIADE"), QStringLiteral("MUHASEBEINDIRILENKDV"),
                 QStringLiteral("MUHASEBESATISKDV"), QStringLiteral("MUHASEBEKOD1"), QStringLiteral("MUHASEBEKOD2")},
             K::Metin);
    // Tracking switches.
    for (const char* k : {"SERINO", "SONKULLANMA", "EKACIKLAMA", "RENK", "BEDEN", "DESEN", "PARTINO"})
        ekle(l, QStringLiteral("EKTANIM") + QLatin1String(k), AlanTuru::Mantik, K::Onay);
    // Units 2-4.
    for (int n = 2; n <= 4; ++n) {
        const QString b = QStringLiteral("BIRIM") + QString::number(n);
        ekle(l, b + QStringLiteral("KULLANILIYOR"), AlanTuru::Mantik, K::Onay);
        ekle(l, b, AlanTuru::Metin, K::BuyukMetin, {}, 0, hareketBirimGenisligi("BIRIM2"));
        // Multiplier and divisor both start at 0, and alanKontrolu refuses a unit in use while
        // neither is above 0. Ticking a unit therefore obliges the user to fill in one of them.
        ekle(l, b + QStringLiteral("CARPAN"), AlanTuru::Ondalik, K::Sayi, {}, 3);
        ekle(l, b + QStringLiteral("BOLEN"), AlanTuru::Ondalik, K::Sayi, {}, 3); // as the column keeps
    }
    // Physical attributes: value and unit code.
    for (const char* k : {"GRAMAJ", "BRUTGRAMAJ", "UZUNLUK", "ALAN", "HACIM", "SIVIHACIM"}) {
        // The suffix BIRIM marks the unit code: BIRIMALAN holds the value and BIRIMALANBIRIM its
        // code.
        const QString b = QStringLiteral("BIRIM") + QLatin1String(k);
        ekle(l, b, AlanTuru::Ondalik, K::Sayi, {}, 3);
        ekle(l, b + QStringLiteral("BIRIM"), AlanTuru::Tamsayi, K::KodSecim);
    }
    sayilar(l, {QStringLiteral("BIRIMEKNITELIK"), QStringLiteral("BIRIMEKNITELIKBOLEN")}, 3);
    ekle(l, QStringLiteral("BIRIMEKNITELIKBIRIM"), AlanTuru::Metin, K::Metin, {}, 0, 10);
    // Packaging.
    ekle(l, QStringLiteral("AMBALAJLIBIRIM"), AlanTuru::Mantik, K::Onay);
    metinler(l, {QStringLiteral("AMBALAJBIRIM1"), QStringLiteral("AMBALAJBIRIM2")}, K::BuyukMetin,
             hareketBirimGenisligi("BIRIMAMBALAJ"));
    ekle(l, QStringLiteral("AMBALAJBIRIMESIKVAR"), AlanTuru::Mantik, K::Onay);
    sayilar(l, {QStringLiteral("AMBALAJBIRIMESIK1"), QStringLiteral("AMBALAJBIRIMESIK2")}, 3);
    // The two barcodes.
    for (int n = 1; n <= 2; ++n) {
        const QString b = QStringLiteral("BARKOD") + QString::number(n);
        ekle(l, b, AlanTuru::Metin, K::Metin, {}, 0, 20);
        ekle(l, b + QStringLiteral("BIRIMID"), AlanTuru::Tamsayi, K::Secim);
        ekle(l, b + QStringLiteral("TERAZIVAR"), AlanTuru::Mantik, K::Secim);
        // Quantity and multipliers start at 1 instead of 0, and a null in a stored row reads as 1
        // too.
        ekle(l, b + QStringLiteral("MIKTAR"), AlanTuru::Ondalik, K::Sayi, 1, 3);
        ekle(l, b + QStringLiteral("TERAZICARPAN"), AlanTuru::Ondalik, K::Sayi, 1, 0);
        // The defaults of these four lines fit together: 7 positions from 1, then 5 from 8, so 1
        // to 7 and 8 to 12 neither overlap nor leave a gap. Change one and the others must follow.
        ekle(l, b + QStringLiteral("KODBASLANGIC"), AlanTuru::Tamsayi, K::Sayi, 1);
        ekle(l, b + QStringLiteral("KODBOY"), AlanTuru::Tamsayi, K::Sayi, 7);
        ekle(l, b + QStringLiteral("MIKTARBASLANGIC"), AlanTuru::Tamsayi, K::Sayi, 8);
        ekle(l, b + QStringLiteral("MIKTARBOY"), AlanTuru::Tamsayi, K::Sayi, 5);
        // The first barcode starts at 0 and the second at 1. TERAZIBIRIM below has the same
        // default because the two columns carry one value: the load fills this one from
        // TERAZIBIRIM, and the save copies it back.
        ekle(l, b + QStringLiteral("AMBALAJBIRIM"), AlanTuru::Tamsayi, K::Secim, n - 1);
        ekle(l, b + QStringLiteral("AMBALAJCARPAN"), AlanTuru::Ondalik, K::Sayi, 1, 2);
        ekle(l, b + QStringLiteral("TERAZIBIRIM"), AlanTuru::Tamsayi, K::Yok, n - 1);
    }
    // The detailed barcodes.
    for (int n = 1; n <= 2; ++n) {
        const QString b = QStringLiteral("DETAYBARKOD") + QString::number(n);
        ekle(l, b, AlanTuru::Metin, K::Metin, {}, 0, 20);
        // This and the ID below only count beside a barcode text: when that is empty, both load
        // and save set the two to 0.
        ekle(l, b + QStringLiteral("BIRIMID"), AlanTuru::Tamsayi, K::Secim);
        ekle(l, b + QStringLiteral("ID"), AlanTuru::Tamsayi, K::Yok);
    }
    // The linked product, edited in its own dialog.
    for (const char* k : {"VAR", "ISKONTODEGISTIR", "ISKONTO1DEGISTIR", "ISKONTO2DEGISTIR", "ISKONTO3DEGISTIR",
                          "FIYATDEGISTIR"})
        ekle(l, QStringLiteral("BAGLIURUN") + QLatin1String(k), AlanTuru::Mantik, K::Yok);
    for (const char* k : {"TEMELMIKTAR", "BAGLIMIKTAR", "ISKONTO1", "ISKONTO2", "ISKONTO3", "FIYAT"})
        ekle(l, QStringLiteral("BAGLIURUN") + QLatin1String(k), AlanTuru::Ondalik, K::Yok);
    // As with ANASTOKID, a stored link to the card itself is read as 0, and an update writes it
    // back. An insert differs: it stores 0 when nothing is linked.
    ekle(l, QStringLiteral("BAGLIURUNID"), AlanTuru::Tamsayi, K::Yok);
    ekle(l, QStringLiteral("BAGLIURUNONAYLAMA"), AlanTuru::Tamsayi, K::Yok);
    return l;
}

} // namespace

// The list is built once, at the first call, and never changes afterwards, so references and the
// pointers from stokKolonu stay valid while the program runs.
const QList<StokKolonu>& stokKolonlari()
{
    static const QList<StokKolonu> kolonlar = kolonlariKur();
    return kolonlar;
}

// The name is raised to upper case before the search, so barkod1 finds BARKOD1. This works only
// while the map's own names are all in upper case. An unknown name gives nullptr, which the caller
// has to test.
const StokKolonu* stokKolonu(const QString& kolon)
{
    static const QHash<QString, int> dizin = [] {
        QHash<QString, int> h;
        for (int i = 0; i < stokKolonlari().size(); ++i)
            h.insert(stokKolonlari().at(i).kolon, i);
        return h;
    }();
    // The fallback is -1 because 0 is a real position, that of STOKKOD.
    const int i = dizin.value(kolon.toUpper(), -1);
    return i < 0 ? nullptr : &stokKolonlari().at(i);
}

} // namespace stock
