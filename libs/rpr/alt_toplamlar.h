// Subtotal rules of the plain report, without a window: the flags text, column totals over the
// rows a grid shows, the expression labels' SQL, and the grouped-subtotal table `rxg`.
#pragma once

#include "rapor_tanimi.h"

#include <QString>
#include <QStringList>

#include <array>

namespace db { class Dataset; }
namespace grid { class GridModel; }

namespace rpr {

using KolonDizisi = std::array<QString, kKolonSayisi>;
using ToplamDizisi = std::array<double, kKolonSayisi>;

// The slot's flag is '1' (missing characters are not).
inline bool bayrakAcik(const QString& bayraklar, int slot)
{
    return slot >= 0 && slot < bayraklar.size() && bayraklar[slot] == QLatin1Char('1');
}
// The flags padded with '0' to 20 characters, the slot's character switched '0' <-> '1'.
QString bayrakDegistir(const QString& bayraklar, int slot);

// Column totals over the model's view rows for every flagged slot with a field. A value that
// does not read as a number clears the slot's flag in `bayraklar` and adds the message
// "<title> Kolonunda Alt Toplam Alınamıyor!" to `mesajlar`. NULL counts as 0.
ToplamDizisi kolonToplamlari(const grid::GridModel& model, QString* bayraklar, const KolonDizisi& alanlar,
                             const KolonDizisi& basliklar, QStringList* mesajlar);

// A total as an SQL decimal literal: "200.0", "2.5", negatives in brackets "(-5.0)", so that
// division of whole totals is not integer division and "KOLON1-KOLON2" never writes "--".
QString ondalikLiteral(double deger);
// "KOLON" followed by n (the whole number after it, 1..20) replaced by the total of slot n-1.
QString ifadeyiHazirla(const QString& ifade, const ToplamDizisi& toplamlar);

// The grouped table: 20 fields named after the slots' fields ("F0" ... "F19" for empty slots),
// one row per distinct combination of the group fields' texts over the model's view rows, the
// summed fields holding their sums (as doubles). One pass with a hash on the group texts. False
// (with `hata`) when a field is missing from the rows or a summed value is not a number.
bool grupluToplamlar(const grid::GridModel& model, const QStringList& grupAlanlari, const QStringList& toplananlar,
                     const KolonDizisi& slotAlanlari, db::Dataset* rxg, QString* hata);
QStringList grupluAlanAdlari(const KolonDizisi& slotAlanlari);

} // namespace rpr
