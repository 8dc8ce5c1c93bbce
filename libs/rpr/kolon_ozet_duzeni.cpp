// Summary choices of the column editor over the grouping layer's kinds and formats.
#include "kolon_ozet_duzeni.h"

#include "kolon_bicimi.h"

#include "grid/grid_model.h"
#include "grid/group_model.h"

#include <algorithm>

namespace rpr {
namespace {

using grid::Summary;
using grid::SummaryPosition;

void hedefiSil(QList<HesapliOzet>& liste, const QString& hedef)
{
    liste.erase(std::remove_if(liste.begin(), liste.end(), [&](const HesapliOzet& h) { return h.hedef == hedef; }),
                liste.end());
}

// An entry for the same target is overwritten in place and keeps its position in the list; a new
// target goes to the end.
void hedefiKoy(QList<HesapliOzet>& liste, const HesapliOzet& yeni)
{
    for (HesapliOzet& h : liste) {
        if (h.hedef == yeni.hedef) {
            h = yeni;
            return;
        }
    }
    liste << yeni;
}

// The cells of a numeric field read in the chosen format; a field that is not numeric keeps its own.
void hucreBicimi(grid::GridModel& satirlar, int kolon, const QString& bicim)
{
    // Works on a copy of the definition, so settings other than decimals and thousands go back
    // unchanged.
    grid::ColumnDef c = satirlar.columns()[kolon];
    if (!satirlar.dataset() || !sayisalAlan(*satirlar.dataset(), c.field))
        return;
    const int ondalik = grid::summaryFormatDecimals(bicim);
    c.decimals = ondalik;
    // A negative decimal count means a free format, which also turns the thousands separators off.
    c.thousands = ondalik >= 0;
    satirlar.setColumnDef(kolon, c);
}

} // namespace

bool kolonOzetiUygula(grid::GridModel& satirlar, grid::GroupModel& gruplar, HesapliOzetListeleri& hesapli,
                      const QList<int>& kolonlar, const KolonOzetSecimi& secim)
{
    // Indexed by the value of KolonOzetTuru, so both orders must match: EnBuyuk is 3 and picks
    // Summary::Max.
    static const Summary duzTurler[] = {Summary::None, Summary::Sum, Summary::Average, Summary::Max, Summary::Min,
                                        Summary::Count};
    const int tur = int(secim.tur);
    for (int k : kolonlar) {
        if (k < 0 || k >= satirlar.columns().size())
            continue;
        const QString alan = satirlar.columns()[k].field;
        // Relies on the plain kinds standing before the computed ones in the enum.
        if (tur <= int(KolonOzetTuru::KayitSayisi)) {
            gruplar.setSummaryFormat(k, secim.bicim);
            gruplar.setSummary(k, SummaryPosition::Footer, duzTurler[tur]);
            gruplar.setSummary(k, SummaryPosition::GroupRow, duzTurler[tur]);
            gruplar.setSummary(k, SummaryPosition::GroupFooter, Summary::None);
            // A plain kind with the free format leaves the cells' format alone, while "<Yok>"
            // applies the chosen format even when it is empty.
            if (secim.tur == KolonOzetTuru::Yok || !secim.bicim.isEmpty())
                hucreBicimi(satirlar, k, secim.bicim);
            hedefiSil(hesapli.alt, alan);
            hedefiSil(hesapli.grup, alan);
            continue;
        }
        // The format sets the summary items' format; one format serves the column's positions.
        gruplar.setSummaryFormat(k, secim.bicim);
        HesapliOzet h;
        h.alanA = secim.alanA;
        h.alanB = secim.tur == KolonOzetTuru::GrupDagilim ? QString() : secim.alanB;
        h.ondalik = grid::summaryFormatDecimals(secim.bicim);
        h.hedef = alan;
        // Maps the enum to the codes of HesapliOzet: AgirlikliOran 6 becomes 0, AgirlikliYuzde 7
        // becomes 1 and GrupDagilim 8 becomes 2.
        h.tur = tur - int(KolonOzetTuru::AgirlikliOran);
        // A group share has no parent group in the footer and would show nothing there, so it is
        // entered for group rows only.
        if (secim.tur != KolonOzetTuru::GrupDagilim) {
            h.konum = 1;
            hedefiKoy(hesapli.alt, h);
        }
        // The footer list holds its own copy, so changing the position here does not touch that
        // entry.
        h.konum = -1;
        hedefiKoy(hesapli.grup, h);
        hesapliOzetleriHesapla(gruplar, hesapli);
    }
    // Depends on the kind alone, even when no column was given or each index was out of range.
    return secim.tur != KolonOzetTuru::Yok;
}

} // namespace rpr
