// The kinds of account cards (`chtanim.CHMUSTERITIP`) and the price criterion of an account
// (`chtanim.FIYATKRITERI`), each kept as one table. The texts are stored in the database as they
// stand here; the order of the four current-account kinds is the order of the account card's
// kind box.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace accounts {

// Every kind of `chtanim` row. The first four are current accounts (the account card edits
// them); the others are finance cards with windows of their own.
enum class HesapTuru { Alici, Satici, AliciSatici, GenelCari, Kasa, BankaHesabi, PosHesabi, KrediKarti };

struct HesapTipi {
    HesapTuru tur;
    const char* metin;         // CHMUSTERITIP, UTF-8: "Alıcı"
    int detayTuru;             // account kind number of the detail window: 1 account .. 5 credit card
    const char* yetkiAnahtari; // card right key of the window that edits the kind
};

// The table of the eight kinds, in the order above.
inline constexpr HesapTipi kHesapTipleri[] = {
    {HesapTuru::Alici, "Alıcı", 1, "CARITANIM"},
    {HesapTuru::Satici, "Satıcı", 1, "CARITANIM"},
    {HesapTuru::AliciSatici, "Alıcı+Satıcı", 1, "CARITANIM"},
    {HesapTuru::GenelCari, "Genel Cari", 1, "CARITANIM"},
    {HesapTuru::Kasa, "Kasa", 2, "KASATANIM"},
    {HesapTuru::BankaHesabi, "Banka Hesabı", 3, "BANKAHESAPTANIM"},
    {HesapTuru::PosHesabi, "Pos Hesabı", 4, "POSTANIM"},
    {HesapTuru::KrediKarti, "Kredi Kartı", 5, "KREDIKARTITANIM"},
};
inline constexpr int kCariTurSayisi = 4; // the current-account kinds lead the table

// The stored text of a kind.
QString hesapTipiMetni(HesapTuru tur);
// The kind of a stored text; false for a text outside the table (an empty kind included).
bool hesapTuru(const QString& metin, HesapTuru& tur);
// The eight texts in table order.
QStringList hesapTipiMetinleri();
// The four current-account texts: "Alıcı", "Satıcı", "Alıcı+Satıcı", "Genel Cari" (kind box items 0..3).
QStringList cariTipMetinleri();
// The kind box item of a current-account text, -1 for any other text.
int cariTipIndeksi(const QString& metin);
bool cariTipMi(const QString& metin);

// The price criterion: a 0-based index into the stock card's sale and purchase prices.
struct FiyatKriteri {
    int indeks;          // FIYATKRITERI
    const char* kolon;   // the stoktanim column
    const char* baslik;  // caption of the item, UTF-8
};

inline constexpr FiyatKriteri kFiyatKriterleri[] = {
    {0, "FIYAT1", "Fiyat1"},
    {1, "FIYAT2", "Fiyat2"},
    {2, "FIYAT3", "Fiyat3"},
    {3, "FIYAT4", "Fiyat4"},
    {4, "FIYAT5", "Fiyat5"},
    {5, "FIYATPERAKENDE", "Per.Sat.Fiy."},
    {6, "FIYATALIS", "Alış Fiyatı"},
};
inline constexpr int kFiyatKriteriSayisi = 7;

// The index a stored value reads as: NULL (an invalid variant) and values outside 0..6 read as 0.
int fiyatKriteriIndeksi(const QVariant& deger);
// The stoktanim column and the caption of a criterion (index read as above).
QString fiyatKriteriKolonu(int indeks);
QString fiyatKriteriBasligi(int indeks);
// The seven captions in index order (the account card's "Temel Fiyat Kriteri" box).
QStringList fiyatKriteriBasliklari();

} // namespace accounts
