// The rules of the stock code/title report without its window: the 30 columns, the report's
// options with their defaults, the list query and the per-unit totals under "Yekün", both from
// the options, and the price copy between the card's price fields.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>

namespace core { class Tdata2; }

namespace stock {

inline constexpr int kRaporSutunSayisi = 30;
inline constexpr int kRaporOzelKodSayisi = 3;

// One column of the report: its field, the text of its switch under "Alanlar", its grid title
// (both empty for special codes 1-3, whose names come from the captions), its width and its
// decimals (-1: the value's own text).
struct RaporSutunu {
    const char* alan;
    const char* menu;
    const char* baslik;
    int genislik;
    int ondalik;
    int enAzOndalik = -1; // with ondalik: trailing zeros dropped down to this many
};
const std::array<RaporSutunu, kRaporSutunSayisi>& stokRaporSutunlari();

// The names of special-code lists 1-3: the captions' OZELKOD1..3, "Özel Kod n" when empty.
QString ozelKodListeAdi(int n, const QString& baslik);

// The report's options.
struct StokRaporDurumu {
    std::array<bool, kRaporSutunSayisi> sutunlar{}; // the column switches, in grid order
    int siralama = 1;                               // 1 code ascending .. 4 name descending
    std::array<bool, kRaporOzelKodSayisi> suzgecAcik{};
    std::array<QString, kRaporOzelKodSayisi> suzgecKodu;

    // Columns 1-11 on, sort 1, every filter off.
    static StokRaporDurumu varsayilan();
    bool tumSutunlarAcik() const;
    bool suzgecVar() const;
};

// An SQL text in lines and the values bound to its '?' in order.
struct RaporSorgusu {
    QStringList satirlar;
    QVariantList degerler;
};

// The list: one row per card (passive ones included) with the balance of all its movements;
// a NULL side of a movement counts as 0, and a card without movements has a NULL quantity.
RaporSorgusu stokKodUnvanRaporSorgusu(const StokRaporDurumu& d);
// The totals under "Yekün": the same cards' balances summed per BIRIM.
RaporSorgusu stokKodUnvanYekunSorgusu(const StokRaporDurumu& d);

// Price fields 0-2: "FIYAT1".."FIYAT3".
QString fiyatAlani(int indeks);
// The copied price: p × r × 0.01 to 2 decimals (r 0: p itself to 2 decimals), each product a
// double and halves rounded to the even cent.
double kopyaFiyati(double kaynak, double yuzde);
// Copies one card's price field `kaynak` into `hedef` through the record writer. A failed
// statement throws core::DbError; a missing card is false.
bool fiyatKopyala(core::Tdata2& yazici, qint64 id, int kaynak, double yuzde, int hedef);
// Writes one text column of one card through the record writer; throws core::DbError.
void stokAlaniYaz(core::Tdata2& yazici, qint64 id, const QString& alan, const QString& metin);

} // namespace stock
