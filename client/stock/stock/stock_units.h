// The units of a stock card: the base unit BIRIM and units 2-4, each with a multiplier (base
// units in one unit n) and a divisor (units n in one base unit, used instead when above 0).
// Shared by the stock card, the warehouse slips and production.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace db { class Dataset; }

namespace stock {

// The fixed items of the unit choosers.
QString birimYerTutucu(int n);   // "<2.Birim>", "<3.Birim>", "<4.Birim>" for n = 2..4
QString kullanilmiyorMetni();    // "<Kullanılmıyor>"
QString temelBirimMetni();       // "<Temel Birim>"
// The refusal of moving a line back whose unit the card no longer uses.
QString birimKullanilmiyorMetni(const QString& birim);
// The refusal of a scanned barcode that counts in unit n (2..4) the card does not use.
QString barkodBirimiKullanilmiyorMetni(int n);

// A name of units 2-4 as stored and shown: the Turkish letters replaced
// (metin_turkcekarakterkaldir), nothing else changed.
QString ekBirimAdi(const QString& ad);

// q units n in base units: q / bolen when bolen > 0, else q × carpan.
double temelMiktar(double q, double carpan, double bolen);

// One further unit (n = 2..4) of a card.
struct EkBirim {
    bool kullaniliyor = false; // BIRIMnKULLANILIYOR
    QString ad;                // BIRIMn, Turkish letters replaced
    double carpan = 0;         // BIRIMnCARPAN
    double bolen = 0;          // BIRIMnBOLEN
};

// The units of one card, indexed as the choosers do: 0 base, 1..3 units 2..4.
struct StokBirimleri {
    QString birim;     // BIRIM
    EkBirim ek[3];     // units 2, 3, 4

    // From a stoktanim row (the current row of a dataset, or column values by name, any case).
    static StokBirimleri oku(const db::Dataset& satir);
    static StokBirimleri oku(const QVariantMap& degerler);

    // q in unit `indeks` (0..3) as base units; index 0 or out of range gives q.
    double temelMiktar(int indeks, double q) const;
    // The chooser item of unit `indeks`: 0 the base name or "<Temel Birim>" when empty
    // (always "<Temel Birim>" with `temelAdiyla` false); 1..3 the unit's name when in use and
    // named, "<n.Birim>" when in use but unnamed, "<Kullanılmıyor>" when not in use.
    QString seciciMetni(int indeks, bool temelAdiyla = true) const;
    // All four chooser items.
    QStringList seciciOgeleri(bool temelAdiyla = true) const;
};

// The package (AMBALAJ) count of a scanned quantity from the card's thresholds: 1 when the card
// has no threshold (`esikVar` false), when the threshold is not above 0, or when it is greater
// than the quantity; otherwise the whole part of miktar / esik (threshold 12: 30 gives 2, 5 gives 1).
double ambalajSayisi(double miktar, bool esikVar, double esik);

struct Ambalaj {
    QString birim;   // AMBALAJBIRIM1 or AMBALAJBIRIM2; empty for a card without packaged units
    double sayi = 0; // package count; 0 for a card without packaged units
};

// From a stoktanim row's values (AMBALAJLIBIRIM, AMBALAJBIRIM1, AMBALAJBIRIM2,
// AMBALAJBIRIMESIKVAR, AMBALAJBIRIMESIK1, AMBALAJBIRIMESIK2; names in any case): the package of
// a barcode that matched the card's first (`ilkBarkod` true) or second barcode, for `miktar`.
Ambalaj barkodAmbalaji(const QVariantMap& kart, bool ilkBarkod, double miktar);

} // namespace stock
