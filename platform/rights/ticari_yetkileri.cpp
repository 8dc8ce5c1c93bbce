// The key tables of the commercial module's rights, kept as data: "KEY caption" rows split once.
#include "rights/ticari_yetkileri.h"

#include <QStringList>

namespace yetki {
namespace {

// Rows of "KEY|caption;" text; `onEk` goes before each key, `kodBaslik` puts "[code] " first.
QList<YetkiAnahtari> tablo(const char* satirlar, const char* onEk = "", bool kodBaslik = false)
{
    // Rows end at ";" and the first "|" parts key from caption, so a key can hold neither and a
    // caption no ";". A further "|" would stay in the caption.
    QList<YetkiAnahtari> t;
    // The captions hold Turkish letters, hence the UTF-8 reading. Empty rows are skipped, so a ";"
    // after the last row adds no blank right.
    for (const QString& satir : QString::fromUtf8(satirlar).split(u';', Qt::SkipEmptyParts)) {
        // Only the key is trimmed; spaces in the caption stay as written.
        const QString kod = satir.section(u'|', 0, 0).trimmed();
        const QString ad = satir.section(u'|', 1);
        // With "HAR_" and kodBaslik set, "F1|Alış Faturası" becomes the key "HAR_F1" with the
        // caption "[F1] Alış Faturası"; the bracket shows the code without its prefix. Both texts
        // go into one arg call, so a "%1" inside a code would not be filled in again by the
        // caption.
        t.append({QLatin1String(onEk) + kod, kodBaslik ? QStringLiteral("[%1] %2").arg(kod, ad) : ad});
    }
    return t;
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// keys carry their "M_" in the rows themselves, as no prefix is passed.
const QList<YetkiAnahtari>& menuAnahtarlari()
{
    // The compiler joins these pieces into one text, so each piece but the last must end in ";".
    // Without the one after "Satış Faturası", the next key M_FATURA_ALISIADE would run into that
    // caption and its right would be missing from the list.
    static const QList<YetkiAnahtari> t = tablo(
        "M_FINANSMAN|Finansman;M_FATURA_ALIS|Alış Faturası;M_FATURA_SATIS|Satış Faturası;"
        "M_FATURA_ALISIADE|Alış İade Faturası;M_FATURA_SATISIADE|Satış İade Faturası;M_FATURA_GELIR|Gelir Faturası;"
        "M_FATURA_GIDER|Gider Faturası;M_FATURA_ALISFIYATFARKI|Alış Fiyat Farkı Faturası;"
        "M_FATURA_SATISFIYATFARKI|Satış Fiyat Farkı Faturası;M_FATURALISTESI|Fatura Listesi;"
        "M_TOPLUIRSALIYEFATURALASTIRMA|Toplu İrsaliye Faturalaştırma;M_IRSALIYE_ALIS|Alış İrsaliyesi;"
        "M_IRSALIYE_SATIS|Satış İrsaliyesi;M_IRSALIYE_ALISIADE|Alış İade İrsaliyesi;"
        "M_IRSALIYE_SATISIADE|Satış İade İrsaliyesi;M_SIPARIS_ALIS|Alış Sipariş;M_SIPARIS_SATIS|Satış Sipariş;"
        "M_SIPARISLISTESI|Sipariş Listesi;M_DH_DEPOHAREKET|Depo Hareket;M_DH_DEPOGIRIS|Depo Giriş;"
        "M_DH_DEPOCIKIS|Depo Çıkış;M_DH_FIYATLIDEPOHAREKET|Fiyatlı Depo Hareket;"
        "M_DH_FIYATLIDEPOGIRIS|Fiyatlı Depo Giriş;M_DH_FIYATLIDEPOCIKIS|Fiyatlı Depo Çıkış;"
        "M_DH_DEPODUZELTMEFISI|Depo Düzeltme Fişi;M_DH_DEPOIRSALIYEYAZDIR|Tüm Depo İrsaliyesi;"
        "M_DH_DEPOHAREKETLISTE|Depo Hareket Fiş Listesi;M_BASITIMALAT|Basit İmalat;M_FIYATKONTROL|Fiyat Kontrol;"
        "M_KARTDETAY_CARI|Cari Kart Detay;M_KARTDETAY_KASA|Kasa Kart Detay;M_KARTDETAY_BANKA|Banka Detay;"
        "M_KARTDETAY_POS|Pos Detay;M_KARTDETAY_KREDIKARTI|Kredi Kartı Detay;M_CARIKODUNVAN|Cari Kod Ünvan Raporu;"
        "M_STOKKODUNVAN|Stok Kod Ünvan Raporu;M_EKLENTILER|Eklentiler;M_RAPORLAMA|Raporlama;"
        "M_STOKTANIM|Stok Kartı Tanımları;M_DEPOTANIM|Depo Kartı Tanımları;M_CARITANIM|Cari Kart Tanımları;"
        "M_KASATANIM|Kasa Kartı Tanımları;M_BANKAHESAPTANIM|Banka Hesap Kartı Tanımları;"
        "M_POSTANIM|Pos Hesap Kartı Tanımları;M_KREDIKARTITANIM|Kredi Kartı Tanımları;"
        "M_GELIRGIDERTANIM|Gelir/Gider Kartı Tanımları;M_PORTFOYTANIM|Portföy Kartı Tanımları;"
        "M_FIYATLISTETANIM|Fiyat Liste Tanımları;M_GRUPTANIM|Grup Kartı Tanımları;"
        "M_RECETETANIM|Reçete Kartı Tanımları;M_KAMPANYATANIM|Kampanya Kartı Tanımları;"
        "M_BARKODSABLONTANIM|Barkon Şablon Kartı Tanımları;M_BANKATANIM|Banka Kartları;M_AYARLAR|Ayarlar;"
        "M_HATIRLATMALAR|Hatırlatmalar");
    return t;
}

// Each key here is also a menu key once "M_" is put before it: STOKTANIM holds the six flags of
// the card, M_STOKTANIM whether its menu shows. The reverse does not hold, as M_BANKATANIM has no
// card key. A new card with a menu needs a row in both tables.
const QList<YetkiAnahtari>& kartAnahtarlari()
{
    static const QList<YetkiAnahtari> t = tablo(
        "STOKTANIM|Stok Kartı Tanımları;DEPOTANIM|Depo Kartı Tanımları;CARITANIM|Cari Kart Tanımları;"
        "KASATANIM|Kasa Kartı Tanımları;BANKAHESAPTANIM|Banka Hesap Kartı Tanımları;POSTANIM|Pos Hesap Kartı Tanımları;"
        "KREDIKARTITANIM|Kredi Kartı Tanımları;GELIRGIDERTANIM|Gelir/Gider Kartı Tanımları;"
        "PORTFOYTANIM|Portföy Kartı Tanımları;FIYATLISTETANIM|Fiyat Liste Tanımları;GRUPTANIM|Grup Kartı Tanımları;"
        "RECETETANIM|Reçete Kartı Tanımları;KAMPANYATANIM|Kampanya Kartı Tanımları;"
        "BARKODSABLONTANIM|Barkon Şablon Kartı Tanımları");
    return t;
}

// The rows hold bare codes; tablo adds "HAR_" to the key and the bracketed code to the caption. A
// code written here with its prefix would get it twice.
const QList<YetkiAnahtari>& hareketAnahtarlari()
{
    // The codes are not a run of numbers: B1, C1, C2 and Q2 do not occur, and FB, NA and NB end in
    // letters. They have to be listed and cannot be counted up. The row order is also the order in
    // which tumYetkilerMetni writes them.
    static const QList<YetkiAnahtari> t = tablo(
        "F1|Alış Faturası;F2|Satış Faturası;F3|Alış İade Faturası;F4|Satış İade Faturası;F5|Gelir Faturası;"
        "F6|Gider Faturası;F7|Alış Fiyat Farkı Faturası;F8|Satış Fiyat Farkı Faturası;FB|Perakende Satış Faturası;"
        "N0|Nakit Kasa Borçlandırma;N1|Cariye Nakit Ödeme;N2|Cariden Nakit Tahsilat;N3|Bankaya Yatırılan Nakit;"
        "N4|Bankadan Çekilen Nakit;N5|Gider Ödemesi;N6|Gelir Tahsilatı;N7|Elden Nakit Firma Çeki Ödemesi;"
        "N8|Elden Nakit Firma Çeki Tahsilatı;N9|Elden Nakit Firma Senet Ödemesi;"
        "NA|Elden Nakit Müşteri Senet Tahsilatı;NB|Nakit Kasa Virman;B0|Banka Hesabı Borçlandırma;B2|Gelen Havale;"
        "B3|Giden Havale;B4|Banka Gideri;B5|Banka Geliri;B6|Banka Hesap Virman;K1|Firma Çek Çıkışı;"
        "K2|Firma Çeki Ödemesi;K3|Firma Çeki İadesi;M1|Müşteri Çeki Girişi;M2|Tahsile Çıkan Çek;M3|Ciro Edilen Çek;"
        "M4|Bankada Tahsil Çek;M5|Bankadan Portföye İade Çek;M6|Müşteriye İade Çek;M7|Cirodan İade Çek;"
        "M8|Çek Portföy Değişimi;Q1|Firma Senet Çıkışı;Q3|Firma Senet İadesi;Z1|Müşteri Senet Girişi;"
        "Z2|Tahsile Çıkan Senet;Z3|Ciro Edilen Senet;Z4|Bankada Tahsil Senet;Z5|Bankadan Portföye İade Senet;"
        "Z6|Müşteriye İade Senet;Z7|Cirodan İade Senet;Z8|Senet Portföy Değişimi;P0|Pos Hesabı Borçlandırma;"
        "P1|Pos Tahsilat;P2|Pos Gelir Hesabı Tahsilatı;P3|Hesaba Geçen Slip;P4|Elden Pos Müşteri Çeki Tahsilatı;"
        "P5|Elden Pos Müşteri Senet Tahsilatı;T0|Kredi Kartı Hesabı Borçlandırma;T1|Kredi Kartı İle Ödeme;"
        "T2|Kredi Kartı İle Gider Ödemesi;T3|Elden Kredi Kartı Ödemesi;T4|Hesaptan Havale Kredi Kartı Ödemesi;"
        "G0|Gelir Gider Kartı Borçlandırma;G1|Gelir Gider Kartı Virman;C0|Cari Hesap Borçlandırma;"
        "C3|Gelir Gider Kartından Cari Hesaba Virman;C4|Cari Hesaptan Gelir Gider Kartına Virman;"
        "C5|Cari Hesaplar Arası Virman;I1|Alış İrsaliyesi;I2|Satış İrsaliyesi;I3|Alış İade İrsaliyesi;"
        "I4|Satış İade İrsaliyesi;D0|Depolar Arası Hareket;D1|Depo Giriş;D2|Depo Çıkış;D3|Basit İmalat;"
        "D4|Fiyatlı Depolar Arası Hareket;D5|Fiyatlı Depo Giriş;D6|Fiyatlı Depo Çıkış;S1|Alış Siparişi;"
        "S2|Satış Siparişi",
        "HAR_", true);
    return t;
}

// These keys stand apart from the other three tables: tumYetkilerMetni does not go through them,
// so a row added here leaves the manager's text as it is.
const QList<YetkiAnahtari>& kisitlamaAnahtarlari()
{
    static const QList<YetkiAnahtari> t = tablo(
        "KISITLAMA_MINIMUMFIYATKONTROLU|Minimum Fiyat Altına İnme Yetkisi;"
        "KISITLAMA_MAKSIMUMISKONTO1KONTROLU|Maksimum İskonto 1 Üstüne Çıkma Yetkisi;"
        "KISITLAMA_MAKSIMUMISKONTO2KONTROLU|Maksimum İskonto 2 Üstüne Çıkma Yetkisi;"
        "KISITLAMA_MAKSIMUMISKONTO3KONTROLU|Maksimum İskonto 3 Üstüne Çıkma Yetkisi;"
        "KISITLAMA_MAKSIMUMFIYATKONTROLU|Maksimum Fiyat Üstüne Çıkma Yetkisi;"
        "KISITLAMA_MINIMUMISKONTO1KONTROLU|Minimum İskonto 1 Altına İnme Yetkisi;"
        "KISITLAMA_MINIMUMISKONTO2KONTROLU|Minimum İskonto 2 Altına İnme Yetkisi;"
        "KISITLAMA_MINIMUMISKONTO3KONTROLU|Minimum İskonto 3 Altına İnme Yetkisi;"
        "KISITLAMA_KREDILIMITASIMI|Kredi Limiti Aşımı;KISITLAMA_RISKLIMITASIMI|Risk Limiti Aşımı;"
        "KISITLAMA_FATURAVADELIMITASIMI|Fatura Vade Limiti Aşımı;"
        "KISITLAMA_FATURASIFIRFIYAT|Faturada Sıfır Fiyatlı Ürün İzni;"
        "KISITLAMA_TERMINALBAGLANTIZORUNLU|Evrak Terminal Bağlantısı Zorunluğu;KISITLAMA_EKSISTOK|Eksi Stok Kontrolü");
    return t;
}

// Put together anew on each call from the menu, card and transaction tables, so a row added to one
// of those is granted without a change here. Neither the restriction keys nor kSureliYetkiGun is
// written.
QString tumYetkilerMetni()
{
    QString metin;
    // A menu right is a single flag, so the text starts "M_FINANSMAN=1|".
    for (const YetkiAnahtari& a : menuAnahtarlari())
        metin += a.anahtar + QStringLiteral("=1|");
    // Cards come before transactions, each with six flags: "STOKTANIM=111111|" is the first card
    // and "HAR_F1=111111|" the first transaction. The list holds pointers so that the tables are
    // not copied.
    for (const auto* liste : {&kartAnahtarlari(), &hareketAnahtarlari()})
        for (const YetkiAnahtari& a : *liste)
            metin += a.anahtar + QStringLiteral("=111111|");
    // The text ends in "|", since each entry closes itself; a reader that splits at "|" gets an
    // empty last part.
    return metin;
}

} // namespace yetki
