// A document's totals: every line through the discount cascade (kalem_tutarhesapla), summed over
// the document and per VAT rate. The sums are not rounded; a document rounds where its rules say.
#pragma once

#include <QList>
#include <QMap>

#include <cmath>
#include <compare>

namespace db { class Dataset; }

namespace core {

// The inputs of one line's cascade (rates in percent).
struct KalemGirdisi {
    double tutar = 0;       // quantity x price
    double kdvYuzde = 0;
    double kalemIskonto1 = 0, kalemIskonto2 = 0, kalemIskonto3 = 0;
    double tevkifatYuzde = 0;
};

// The document's settings of the cascade.
struct EvrakIskontolari {
    bool kdvDahil = false;
    double iskonto1 = 0, iskonto2 = 0; // the document's two discount rates
};

// A VAT rate as a key: the rate in hundredths of a percent, so that a rate typed as 18 and one
// computed or read back as 17.999999999 fall on one total.
struct KdvAnahtari {
    qint64 yuzdeYuz = 0;
    KdvAnahtari() = default;
    KdvAnahtari(double oran) : yuzdeYuz(std::llround(oran * 100.0)) {} // NOLINT: a rate converts
    double oran() const { return double(yuzdeYuz) / 100.0; }
    auto operator<=>(const KdvAnahtari&) const = default;
};

struct KdvToplami {
    double net = 0; // base of that rate
    double kdv = 0;
};

struct EvrakToplamlari {
    double brut = 0;          // sum of the line amounts before any discount (without VAT)
    double kalemIskonto = 0;  // the three line discounts
    double evrakIskonto = 0;  // the document's two discounts
    double net = 0;           // base of VAT
    double kdv = 0;
    double tevkifat = 0;
    double toplam = 0;        // net + VAT
    QMap<KdvAnahtari, KdvToplami> kdvOranlari; // by VAT rate
};

EvrakToplamlari evrak_toplamlari(const QList<KalemGirdisi>& kalemler, const EvrakIskontolari& iskontolar);

// The amount of a stored document line as it was typed. The price columns keep four decimals, so
// the quantity times a price typed with more (10.000,00 for 1.100 at 9,090909...) comes back
// short by up to the quantity times 0,00005. The save kept the amount itself: net of the five
// discounts in TUTAR, with VAT in TOTAL when VAT is included; the discounts taken off again give
// it back. A line the rates tell nothing of (a discount of 100 %) or whose stored amount does not
// belong to its price (written elsewhere) keeps the quantity times the price. `satir` is the
// stored row at its current record (KALEMISKONTO1ORAN..3, TUTAR, TOTAL).
double kayitliTutar(const db::Dataset& satir, bool kdvDahil, double iskonto1, double iskonto2, double miktar,
                    double fiyat);

// Whether `tutar` is the amount of a line whose quantity `miktar` times its price cut to the four
// decimals the price columns keep is `carpim`: the cut misses by up to the quantity times 0,00005,
// and the amount's own rounding by a cent.
bool kesikFiyatTutari(double tutar, double carpim, double miktar);

// The columns of a stored line that kayitliTutar and kayitliKdvOrani read, for a caller that reads
// them by position (the amounts NaN where the column is null).
struct KayitliSatir {
    double kalemIskonto1 = 0, kalemIskonto2 = 0, kalemIskonto3 = 0, kdvOrani = 0;
    double tutar = 0, toplam = 0; // TUTAR, TOTAL
    static KayitliSatir of(const db::Dataset& satir); // at its current record
};
double kayitliTutar(const KayitliSatir& satir, bool kdvDahil, double iskonto1, double iskonto2, double miktar,
                    double fiyat);

// The VAT rate of a stored document line as it was entered. The rate columns keep whole percents,
// but a line's rate has two decimals (one set from a VAT amount, or typed so): PostgreSQL stores it
// rounded, and the line's VAT would change on reload. The save kept the line's amount without and
// with VAT (TUTAR, TOTAL, four decimals), and their ratio gives the rate back. The stored rate
// stays when it explains the two amounts (to the cent for amounts kept in cents), or when no
// two-decimal rate within half a percent of it does (a row written elsewhere). `satir` is the
// stored row at its current record (KDVORAN, TUTAR, TOTAL).
double kayitliKdvOrani(const db::Dataset& satir);
double kayitliKdvOrani(const KayitliSatir& satir);

} // namespace core
