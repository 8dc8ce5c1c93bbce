// Computed summaries of the super report grid: quotients ("Bolum"), percentages ("Yuzde") and
// shares of the parent group ("Dagilim") of other columns' summaries, registered per position
// from the ALANTANIM tokens and written into the grid's summary texts after every recomputation;
// and the four "Satır Özet Modu" layouts.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace grid { class GroupModel; }

namespace rpr {

struct HesapliOzet {
    int konum = 1;      // +1 footer, -1 group row and group footer
    int tur = 0;        // 0 "Bolum", 1 "Yuzde", 2 "Dagilim"
    QString alanA, alanB;
    int ondalik = -1;   // -1 free, 0 ... 4
    QString hedef;      // field of the column that shows the result
};

struct HesapliOzetListeleri {
    QList<HesapliOzet> alt, grup, grupAlt; // footer, group row, group footer
    void temizle() { alt.clear(); grup.clear(); grupAlt.clear(); }
};

// Decimals of a computed summary by the column's format ("$2", "0,00", ",0.00" ... -> 2);
// -1 (free) for an empty, "<Serbest>" or any other format.
int hesapliOndalik(const QString& bicim);
// Registers the column's computed tokens (footer, group row, group footer, in that order).
void hesapliOzetTanimla(HesapliOzetListeleri& l, const QString& alan, const QString& bicim, const QString& altOzet,
                        const QString& grupOzet, const QString& grupAltOzet);
// A result as shown: free (shortest text) or rounded to four decimals, then d decimals with
// thousands separators; Turkish separators. A null text when the result cannot be written (not
// a finite number: an overflowing sum, an infinite or NaN value of the query).
QString hesapliOzetMetni(double deger, int ondalik);

using HesapliOzetMesaji = std::function<void(const QString&)>; // a plain message box
// Writes every computed summary into the grid's summary texts; the group-footer list is never
// evaluated and a "Dagilim" token in the footer shows nothing. Failures go to `mesaj`:
// an operand that is not a number reads 0 with the data layer's error ("ALT TOPLAM:" before it
// in the footer); a result that cannot be formatted is written "HATA" with "Group İşlem Hata" or
// "Alt Toplam İşlem Hata"; a failing "Dagilim" item writes nothing and says nothing; an
// unexpected error ends the group walk with "HATA". One recomputation shows a text once, not
// once per group.
void hesapliOzetleriHesapla(grid::GroupModel& gruplar, const HesapliOzetListeleri& l,
                            const HesapliOzetMesaji& mesaj = {});

enum class SatirOzetModu { Satirda, SatirAltinda, SatirdaVeAltinda, Yok };
// Kinds of every column with a footer kind (all columns for Yok) and the group-footer mode.
void satirOzetModu(grid::GroupModel& gruplar, SatirOzetModu mod);

} // namespace rpr
