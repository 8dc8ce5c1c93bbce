// Computed summaries of the super report grid: quotients ("Bolum"), percentages ("Yuzde") and
// shares of the parent group ("Dagilim") of other columns' summaries, registered per position
// from the ALANTANIM tokens and written into the grid's summary texts after every recomputation;
// and the four "Satır Özet Modu" layouts.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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
// thousands separators; Turkish separators.
QString hesapliOzetMetni(double deger, int ondalik);
// Writes every computed summary into the grid's summary texts; the group-footer list is never
// evaluated and a "Dagilim" token in the footer shows nothing. Values are numbers or empty here,
// so reading an operand cannot fail and no message box is needed.
void hesapliOzetleriHesapla(grid::GroupModel& gruplar, const HesapliOzetListeleri& l);

enum class SatirOzetModu { Satirda, SatirAltinda, SatirdaVeAltinda, Yok };
// Kinds of every column with a footer kind (all columns for Yok) and the group-footer mode.
void satirOzetModu(grid::GroupModel& gruplar, SatirOzetModu mod);

} // namespace rpr
