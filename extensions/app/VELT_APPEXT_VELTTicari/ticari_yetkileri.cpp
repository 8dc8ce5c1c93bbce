// The client module's rights as one table of keys and captions; the page is built from it, so
// its rows, their order and the templates' keys cannot drift apart.
#include "ticari_yetkileri.h"

#include "frame/modul_yetki_sayfasi.h"

namespace ticari {
namespace {

// One table row. The pointers lead to literals, so the tables are built at compile time and own
// nothing.
struct Satir {
    // The full key in the menu and restriction tables, but the bare code in kHareketler, where
    // hareketYetkileri() puts HAR_ in front.
    const char* anahtar;
    // UTF-8 text with Turkish letters; it has to be decoded with fromUtf8, never as Latin-1.
    const char* baslik;
};

// The order here is the order on the page and in the saved answer. The keys are what saved rights
// are matched by, case included: after a rename, the old entry no longer finds its row and the
// right falls back to its default. The M_...TANIM rows also supply the captions of the card rows.
constexpr Satir kMenuler[] = {
    {"M_FINANSMAN", "Finansman"},
    {"M_FATURA_ALIS", "Alış Faturası"},
    {"M_FATURA_SATIS", "Satış Faturası"},
    {"M_FATURA_ALISIADE", "Alış İade Faturası"},
    {"M_FATURA_SATISIADE", "Satış İade Faturası"},
    {"M_FATURA_GELIR", "Gelir Faturası"},
    {"M_FATURA_GIDER", "Gider Faturası"},
    {"M_FATURA_ALISFIYATFARKI", "Alış Fiyat Farkı Faturası"},
    {"M_FATURA_SATISFIYATFARKI", "Satış Fiyat Farkı Faturası"},
    {"M_FATURALISTESI", "Fatura Listesi"},
    {"M_TOPLUIRSALIYEFATURALASTIRMA", "Toplu İrsaliye Faturalaştırma"},
    {"M_IRSALIYE_ALIS", "Alış İrsaliyesi"},
    {"M_IRSALIYE_SATIS", "Satış İrsaliyesi"},
    {"M_IRSALIYE_ALISIADE", "Alış İade İrsaliyesi"},
    {"M_IRSALIYE_SATISIADE", "Satış İade İrsaliyesi"},
    {"M_SIPARIS_ALIS", "Alış Sipariş"},
    {"M_SIPARIS_SATIS", "Satış Sipariş"},
    {"M_SIPARISLISTESI", "Sipariş Listesi"},
    {"M_DH_DEPOHAREKET", "Depo Hareket"},
    {"M_DH_DEPOGIRIS", "Depo Giriş"},
    {"M_DH_DEPOCIKIS", "Depo Çıkış"},
    {"M_DH_FIYATLIDEPOHAREKET", "Fiyatlı Depo Hareket"},
    {"M_DH_FIYATLIDEPOGIRIS", "Fiyatlı Depo Giriş"},
    {"M_DH_FIYATLIDEPOCIKIS", "Fiyatlı Depo Çıkış"},
    {"M_DH_DEPODUZELTMEFISI", "Depo Düzeltme Fişi"},
    {"M_DH_DEPOIRSALIYEYAZDIR", "Tüm Depo İrsaliyesi"},
    {"M_DH_DEPOHAREKETLISTE", "Depo Hareket Fiş Listesi"},
    {"M_BASITIMALAT", "Basit İmalat"},
    {"M_FIYATKONTROL", "Fiyat Kontrol"},
    {"M_KARTDETAY_CARI", "Cari Kart Detay"},
    {"M_KARTDETAY_KASA", "Kasa Kart Detay"},
    {"M_KARTDETAY_BANKA", "Banka Detay"},
    {"M_KARTDETAY_POS", "Pos Detay"},
    {"M_KARTDETAY_KREDIKARTI", "Kredi Kartı Detay"},
    {"M_CARIKODUNVAN", "Cari Kod Ünvan Raporu"},
    {"M_STOKKODUNVAN", "Stok Kod Ünvan Raporu"},
    {"M_EKLENTILER", "Eklentiler"},
    {"M_RAPORLAMA", "Raporlama"},
    {"M_STOKTANIM", "Stok Kartı Tanımları"},
    {"M_DEPOTANIM", "Depo Kartı Tanımları"},
    {"M_CARITANIM", "Cari Kart Tanımları"},
    {"M_KASATANIM", "Kasa Kartı Tanımları"},
    {"M_BANKAHESAPTANIM", "Banka Hesap Kartı Tanımları"},
    {"M_POSTANIM", "Pos Hesap Kartı Tanımları"},
    {"M_KREDIKARTITANIM", "Kredi Kartı Tanımları"},
    {"M_GELIRGIDERTANIM", "Gelir/Gider Kartı Tanımları"},
    {"M_PORTFOYTANIM", "Portföy Kartı Tanımları"},
    {"M_FIYATLISTETANIM", "Fiyat Liste Tanımları"},
    {"M_GRUPTANIM", "Grup Kartı Tanımları"},
    {"M_RECETETANIM", "Reçete Kartı Tanımları"},
    {"M_KAMPANYATANIM", "Kampanya Kartı Tanımları"},
    {"M_BARKODSABLONTANIM", "Barkon Şablon Kartı Tanımları"},
    {"M_BANKATANIM", "Banka Kartları"},
    {"M_AYARLAR", "Ayarlar"},
    {"M_HATIRLATMALAR", "Hatırlatmalar"},
};

// The card keys; each caption is that of the card's menu row (M_ + key).
constexpr const char* kKartlar[] = {"STOKTANIM",   "DEPOTANIM",       "CARITANIM",       "KASATANIM",
                                    "BANKAHESAPTANIM", "POSTANIM",    "KREDIKARTITANIM", "GELIRGIDERTANIM",
                                    "PORTFOYTANIM", "FIYATLISTETANIM", "GRUPTANIM",      "RECETETANIM",
                                    "KAMPANYATANIM", "BARKODSABLONTANIM"};

// Transaction and document kinds: code and name. Every document kind the client opens (F1..FC)
// has its row: the client asks HAR_ + code, and a key the page lacks refuses everyone.
constexpr Satir kHareketler[] = {
    {"F1", "Alış Faturası"}, {"F2", "Satış Faturası"}, {"F3", "Alış İade Faturası"},
    {"F4", "Satış İade Faturası"}, {"F5", "Gelir Faturası"}, {"F6", "Gider Faturası"},
    {"F7", "Alış Fiyat Farkı Faturası"}, {"F8", "Satış Fiyat Farkı Faturası"}, {"F9", "Alış Vade Farkı Faturası"},
    {"FA", "Satış Vade Farkı Faturası"}, {"FB", "Perakende Satış Faturası"}, {"FC", "Gider Fişi"},
    {"N0", "Nakit Kasa Borçlandırma"}, {"N1", "Cariye Nakit Ödeme"}, {"N2", "Cariden Nakit Tahsilat"},
    {"N3", "Bankaya Yatırılan Nakit"}, {"N4", "Bankadan Çekilen Nakit"}, {"N5", "Gider Ödemesi"},
    {"N6", "Gelir Tahsilatı"}, {"N7", "Elden Nakit Firma Çeki Ödemesi"}, {"N8", "Elden Nakit Firma Çeki Tahsilatı"},
    {"N9", "Elden Nakit Firma Senet Ödemesi"}, {"NA", "Elden Nakit Müşteri Senet Tahsilatı"},
    {"NB", "Nakit Kasa Virman"}, {"B0", "Banka Hesabı Borçlandırma"}, {"B2", "Gelen Havale"},
    {"B3", "Giden Havale"}, {"B4", "Banka Gideri"}, {"B5", "Banka Geliri"}, {"B6", "Banka Hesap Virman"},
    {"K1", "Firma Çek Çıkışı"}, {"K2", "Firma Çeki Ödemesi"}, {"K3", "Firma Çeki İadesi"},
    {"M1", "Müşteri Çeki Girişi"}, {"M2", "Tahsile Çıkan Çek"}, {"M3", "Ciro Edilen Çek"},
    {"M4", "Bankada Tahsil Çek"}, {"M5", "Bankadan Portföye İade Çek"}, {"M6", "Müşteriye İade Çek"},
    {"M7", "Cirodan İade Çek"}, {"M8", "Çek Portföy Değişimi"}, {"Q1", "Firma Senet Çıkışı"},
    {"Q3", "Firma Senet İadesi"}, {"Z1", "Müşteri Senet Girişi"}, {"Z2", "Tahsile Çıkan Senet"},
    {"Z3", "Ciro Edilen Senet"}, {"Z4", "Bankada Tahsil Senet"}, {"Z5", "Bankadan Portföye İade Senet"},
    {"Z6", "Müşteriye İade Senet"}, {"Z7", "Cirodan İade Senet"}, {"Z8", "Senet Portföy Değişimi"},
    {"P0", "Pos Hesabı Borçlandırma"}, {"P1", "Pos Tahsilat"}, {"P2", "Pos Gelir Hesabı Tahsilatı"},
    {"P3", "Hesaba Geçen Slip"}, {"P4", "Elden Pos Müşteri Çeki Tahsilatı"},
    {"P5", "Elden Pos Müşteri Senet Tahsilatı"}, {"T0", "Kredi Kartı Hesabı Borçlandırma"},
    {"T1", "Kredi Kartı İle Ödeme"}, {"T2", "Kredi Kartı İle Gider Ödemesi"}, {"T3", "Elden Kredi Kartı Ödemesi"},
    {"T4", "Hesaptan Havale Kredi Kartı Ödemesi"}, {"G0", "Gelir Gider Kartı Borçlandırma"},
    {"G1", "Gelir Gider Kartı Virman"}, {"C0", "Cari Hesap Borçlandırma"},
    {"C3", "Gelir Gider Kartından Cari Hesaba Virman"}, {"C4", "Cari Hesaptan Gelir Gider Kartına Virman"},
    {"C5", "Cari Hesaplar Arası Virman"}, {"I1", "Alış İrsaliyesi"}, {"I2", "Satış İrsaliyesi"},
    {"I3", "Alış İade İrsaliyesi"}, {"I4", "Satış İade İrsaliyesi"}, {"D0", "Depolar Arası Hareket"},
    {"D1", "Depo Giriş"}, {"D2", "Depo Çıkış"}, {"D3", "Basit İmalat"}, {"D4", "Fiyatlı Depolar Arası Hareket"},
    {"D5", "Fiyatlı Depo Giriş"}, {"D6", "Fiyatlı Depo Çıkış"}, {"S1", "Alış Siparişi"}, {"S2", "Satış Siparişi"},
};

// These rows follow SURELIYETKIGUN in the fourth group. The value of each is the number of a
// choice in kKisitlamaSecenekleri, not a yes or no.
constexpr Satir kKisitlamalar[] = {
    {"KISITLAMA_MINIMUMFIYATKONTROLU", "Minimum Fiyat Altına İnme Yetkisi"},
    {"KISITLAMA_MAKSIMUMISKONTO1KONTROLU", "Maksimum İskonto 1 Üstüne Çıkma Yetkisi"},
    {"KISITLAMA_MAKSIMUMISKONTO2KONTROLU", "Maksimum İskonto 2 Üstüne Çıkma Yetkisi"},
    {"KISITLAMA_MAKSIMUMISKONTO3KONTROLU", "Maksimum İskonto 3 Üstüne Çıkma Yetkisi"},
    {"KISITLAMA_MAKSIMUMFIYATKONTROLU", "Maksimum Fiyat Üstüne Çıkma Yetkisi"},
    {"KISITLAMA_MINIMUMISKONTO1KONTROLU", "Minimum İskonto 1 Altına İnme Yetkisi"},
    {"KISITLAMA_MINIMUMISKONTO2KONTROLU", "Minimum İskonto 2 Altına İnme Yetkisi"},
    {"KISITLAMA_MINIMUMISKONTO3KONTROLU", "Minimum İskonto 3 Altına İnme Yetkisi"},
    {"KISITLAMA_KREDILIMITASIMI", "Kredi Limiti Aşımı"},
    {"KISITLAMA_RISKLIMITASIMI", "Risk Limiti Aşımı"},
    {"KISITLAMA_FATURAVADELIMITASIMI", "Fatura Vade Limiti Aşımı"},
    {"KISITLAMA_FATURASIFIRFIYAT", "Faturada Sıfır Fiyatlı Ürün İzni"},
    {"KISITLAMA_TERMINALBAGLANTIZORUNLU", "Evrak Terminal Bağlantısı Zorunluğu"},
    {"KISITLAMA_EKSISTOK", "Eksi Stok Kontrolü"},
};

// The array is taken by reference so that N comes from the table itself; a row added to a table
// needs no count changed here.
template <std::size_t N> QList<YetkiTanimi> liste(const Satir (&satirlar)[N])
{
    QList<YetkiTanimi> l;
    for (const Satir& s : satirlar)
        l.append({QString::fromUtf8(s.anahtar), QString::fromUtf8(s.baslik)});
    return l;
}

// Searches the menu list from the top and returns the caption of the first equal key:
// "M_CARITANIM" gives "Cari Kart Tanımları". It goes through menuYetkileri(), so the menu list
// gets built first if nothing has asked for it yet.
QString menuBasligi(const QString& anahtar)
{
    for (const YetkiTanimi& m : menuYetkileri())
        if (m.anahtar == anahtar)
            return m.baslik;
    // A card without a menu row shows its M_ key as the caption, so the gap is visible on the page
    // and the row is not lost.
    return anahtar;
}

// The position in this array is the group number that yetkiSayfasi() passes for rows and
// templates, 0 to 3. A group put in between shifts the ones after it, and those numbers must
// follow.
const char* const kGruplar[] = {"1.Menü Görünümü", "2.Kart Yetkileri", "3.Hareket Yetkileri", "4.Kısıtlama Yetkileri"};
// A saved value counts these from one: 1 is "Devam Et", 2 "Kullanıcıyı Uyar", 3 "İşlemi Durdur". A
// new choice belongs at the end, since one put in front would change the meaning of rights already
// saved.
constexpr const char* kKisitlamaSecenekleri = "Devam Et|Kullanıcıyı Uyar|İşlemi Durdur|";

} // namespace

const QList<YetkiTanimi>& menuYetkileri()
{
    // Filled on the first call and kept until the program or plug-in ends, so callers may hold the
    // reference; the other three lists work the same way.
    static const QList<YetkiTanimi> l = liste(kMenuler);
    return l;
}

const QList<YetkiTanimi>& kartYetkileri()
{
    // The list is filled by a lambda called on the spot, so it can be const and is still built
    // once.
    static const QList<YetkiTanimi> l = [] {
        QList<YetkiTanimi> k;
        // "CARITANIM" gives a row with the key CARITANIM and the caption found under M_CARITANIM.
        // The card key itself carries no prefix, which keeps it apart from the menu key of the
        // same card.
        for (const char* a : kKartlar)
            k.append({QString::fromLatin1(a), menuBasligi(QStringLiteral("M_") + QLatin1String(a))});
        return k;
    }();
    return l;
}

const QList<YetkiTanimi>& hareketYetkileri()
{
    static const QList<YetkiTanimi> l = [] {
        QList<YetkiTanimi> h;
        // The row {"F1", "Alış Faturası"} becomes the key HAR_F1 with the caption "[F1] Alış
        // Faturası". The codes are plain ASCII and may go through QLatin1String; the names may
        // not.
        for (const Satir& s : kHareketler)
            h.append({QStringLiteral("HAR_") + QLatin1String(s.anahtar),
                      u'[' + QLatin1String(s.anahtar) + QStringLiteral("] ") + QString::fromUtf8(s.baslik)});
        return h;
    }();
    return l;
}

const QList<YetkiTanimi>& kisitlamaYetkileri()
{
    static const QList<YetkiTanimi> l = liste(kKisitlamalar);
    return l;
}

// Builds a new page on each call from the shared lists and returns it by value. The order of the
// row calls is the order of the saved items: menus, cards, movements, the period, then the
// restrictions.
appframe::ModulYetkiSayfasi yetkiSayfasi()
{
    appframe::ModulYetkiSayfasi sayfa(QStringLiteral("VELTEntegre Modül Yetkileri"), true);
    // The groups are added before the rows, which refer to them by number.
    for (const char* g : kGruplar)
        sayfa.grupEkle(QString::fromUtf8(g));
    // Names the flags by position, one for each digit of a value: "100000" shows "İzleme/" and
    // "111100" shows the first four names. Cards and movements share the list.
    const QString bayraklar = QString::fromUtf8(appframe::kYetkiBayraklari);
    // Everything starts closed: a menu key absent from the saved text counts as 0, and cards and
    // movements start with no flag set.
    for (const YetkiTanimi& y : menuYetkileri())
        sayfa.satirEkle(y.anahtar, y.baslik, QStringLiteral("EvetHayir"), 0, QStringLiteral("0"));
    for (const YetkiTanimi& y : kartYetkileri())
        sayfa.satirEkle(y.anahtar, y.baslik, QStringLiteral("CokluSecim"), 1, QStringLiteral("000000"), bayraklar);
    for (const YetkiTanimi& y : hareketYetkileri())
        sayfa.satirEkle(y.anahtar, y.baslik, QStringLiteral("CokluSecim"), 2, QStringLiteral("000000"), bayraklar);
    // The one row that comes from no table. It stands before the restrictions in the same group,
    // and a text that is not a number is read as its default 0.
    sayfa.satirEkle(QStringLiteral("SURELIYETKIGUN"), QStringLiteral("Yetki Süresi (Gün)"), QStringLiteral("Tamsayi"), 3,
                    QStringLiteral("0"));
    // The default is 1, "Devam Et", so unlike the rights above a restriction missing from the
    // saved text does not stop the user.
    for (const YetkiTanimi& y : kisitlamaYetkileri())
        sayfa.satirEkle(y.anahtar, y.baslik, QStringLiteral("TekliSecim"), 3, QStringLiteral("1"),
                        QString::fromUtf8(kKisitlamaSecenekleri));

    // A template writes one value into the rows of one group; the rows of the other groups keep
    // theirs.
    struct Sablon {
        // Menu and entry, split by a bar; the message after loading quotes the entry alone.
        const char* ad;
        int grup;
        // Has to suit the row type of its group: 0 or 1 for the menus, six digits for cards and
        // movements.
        const char* deger;
    };
    // "Yetkili" sets the first four flags and leaves locking and unlocking off; "Tüm Yetkili" sets
    // all six. The fourth group has no template: it mixes a number of days with numbered choices,
    // so one value would not suit its rows.
    constexpr Sablon kSablonlar[] = {
        {"Menü Görünümü|Tüm Menüleri Kapat", 0, "0"}, {"Menü Görünümü|Tüm Menüleri Göster", 0, "1"},
        {"Kart Tanımları|Yetkisiz", 1, "000000"},     {"Kart Tanımları|Sadece İzleme", 1, "100000"},
        {"Kart Tanımları|Yetkili", 1, "111100"},      {"Kart Tanımları|Tüm Yetkili", 1, "111111"},
        {"Hareketler|Yetkisiz", 2, "000000"},         {"Hareketler|Sadece İzleme", 2, "100000"},
        {"Hareketler|Yetkili", 2, "111100"},          {"Hareketler|Tüm Yetkili", 2, "111111"},
    };
    for (const Sablon& s : kSablonlar)
        sayfa.grupSablonuEkle(QString::fromUtf8(s.ad), s.grup, QString::fromLatin1(s.deger));
    return sayfa;
}

} // namespace ticari
