// KolonDuzeni: how the price window lays the work area out as grid columns, without a window.
// The fixed card columns come first (positions 0-7), then per price column its value and its
// hidden stored value side by side; the rules that map positions to keys, picker answers to
// keys and a typed cell to a value live here so a test can check them alone.
#pragma once

#include "grid/column_def.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace fiyatyonetim {

class FiyatCalismaAlani;

class KolonDuzeni {
public:
    static constexpr int kSabitKolonSayisi = 8; // grid positions 0-7

    // The grid's columns: the fixed ones, then value and stored value per price column. A
    // width comes from `genislikler` by field (80 when absent); values show with band 1.
    static QList<grid::ColumnDef> kolonlar(const FiyatCalismaAlani& alan, const QHash<QString, int>& genislikler,
                                           bool band1Gorunur);
    // The registry key of a price column's grid position; empty for a fixed or unknown one.
    static QString anahtar(const QStringList& kolonlar, int pozisyon);
    // A stored-value position (the italic, read-only twin of a value column).
    static bool saklananMi(int pozisyon) { return pozisyon >= kSabitKolonSayisi && (pozisyon - kSabitKolonSayisi) % 2 == 1; }
    // The value columns' captions and keys in order, `onAyar` ticking the one of key `odak`.
    static QStringList basliklar(const FiyatCalismaAlani& alan, const QString& odak, QString* onAyar,
                                 QStringList* anahtarlar);
    // The positions a picker's "0"/"1" mask ticks, below `enFazla`.
    static QList<int> isaretliler(const QString& maske, int enFazla);
    // The keys a picker's mask ticks.
    static QStringList secilenler(const QString& maske, const QStringList& anahtarlar);
    // The account IDs of the account picker's "5|7|" answer.
    static QList<qint64> hesaplar(const QString& cevap);
    // A typed cell: blank → null, a number as the grid reads it ("12,5") → that number rounded
    // half up to the four decimals every price column stores, so both engines keep what the
    // grid shows; false (and `deger` untouched, the message to show in `hata`) for anything
    // else, a negative price too: below 0 a list or special price means "not set".
    static bool hucreDegeri(const QString& metin, QVariant* deger, QString* hata = nullptr);
    // A work-table row as the confirmations list it: "(code) name".
    static QString satirMetni(const FiyatCalismaAlani& alan, int satir);
};

} // namespace fiyatyonetim
