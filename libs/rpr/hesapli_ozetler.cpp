// Computed summaries over the grouping layer's summary values. Operands are read by field name
// and position; a missing operand item skips the item, a zero divisor gives 0.
#include "hesapli_ozetler.h"

#include "supergridayarfrm.h"

#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/number_format.h"

#include <algorithm>
#include <cmath>

namespace rpr {
namespace {

using grid::SummaryPosition;

constexpr int kEnCokGrup = 10000001;

int hesapTuru(const QString& kelime)
{
    static const QStringList turler{QStringLiteral("Bolum"), QStringLiteral("Yuzde"), QStringLiteral("Dagilim")};
    return int(turler.indexOf(kelime.section(QLatin1Char('/'), 0, 0)));
}

struct Okuyucu {
    grid::GroupModel& g;
    bool var(const QString& alan, SummaryPosition yer) const
    {
        const int d = g.rows()->defColumnOfField(alan);
        return !alan.isEmpty() && d >= 0 && g.hasSummaryItem(d, yer);
    }
    // The value read as text (empty reads "0") and converted; 0 when it is not a number.
    double deger(const QString& alan, SummaryPosition yer, int grup) const
    {
        const QVariant v = g.summaryValue(alan, yer, grup);
        const QString metin = v.isNull() ? QStringLiteral("0") : v.toString();
        bool tamam = false;
        const double d = metin.toDouble(&tamam);
        return tamam ? d : 0;
    }
};

double bol(double r, double s, int tur) { return s == 0 ? 0 : (tur == 1 ? r / s * 100 : r / s); }

} // namespace

int hesapliOndalik(const QString& bicim) { return grid::summaryFormatDecimals(ozetBicimi(bicim)); }

void hesapliOzetTanimla(HesapliOzetListeleri& l, const QString& alan, const QString& bicim, const QString& altOzet,
                        const QString& grupOzet, const QString& grupAltOzet)
{
    const std::pair<const QString*, QList<HesapliOzet>*> yerler[] = {{&altOzet, &l.alt}, {&grupOzet, &l.grup},
                                                                     {&grupAltOzet, &l.grupAlt}};
    for (const auto& [kelime, liste] : yerler) {
        const int tur = hesapTuru(*kelime);
        if (tur < 0)
            continue;
        liste->append(HesapliOzet{liste == &l.alt ? 1 : -1, tur, kelime->section(QLatin1Char('/'), 1, 1),
                                  kelime->section(QLatin1Char('/'), 2, 2), hesapliOndalik(bicim), alan});
    }
}

QString hesapliOzetMetni(double deger, int ondalik)
{
    if (ondalik < 0)
        return QString::number(deger, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    return grid::formatNumber(std::round(deger * 10000.0) / 10000.0, ondalik, true);
}

void hesapliOzetleriHesapla(grid::GroupModel& gruplar, const HesapliOzetListeleri& l)
{
    const Okuyucu o{gruplar};
    const int grupSayisi = std::min(gruplar.groupCount(), kEnCokGrup);
    for (int g = 0; g < grupSayisi; ++g) {
        for (const HesapliOzet& h : l.grup) {
            if (h.tur == 2) {
                if (!o.var(h.alanA, SummaryPosition::GroupRow))
                    continue;
                const double r = o.deger(h.alanA, SummaryPosition::GroupRow, g);
                const int ust = gruplar.groupParent(g);
                double s = 0;
                if (ust >= 0)
                    s = o.deger(h.alanA, SummaryPosition::GroupRow, ust);
                else if (o.var(h.alanA, SummaryPosition::Footer))
                    s = o.deger(h.alanA, SummaryPosition::Footer, -1);
                gruplar.setSummaryDisplayText(h.hedef, SummaryPosition::GroupRow, g,
                                              QLatin1Char('%') + hesapliOzetMetni(bol(r, s, 1), h.ondalik));
            } else if (o.var(h.alanA, SummaryPosition::GroupRow) && o.var(h.alanB, SummaryPosition::GroupRow)
                       && o.var(h.hedef, SummaryPosition::GroupRow)) {
                const double r = o.deger(h.alanA, SummaryPosition::GroupRow, g);
                const double s = o.deger(h.alanB, SummaryPosition::GroupRow, g);
                gruplar.setSummaryDisplayText(h.hedef, SummaryPosition::GroupRow, g,
                                              hesapliOzetMetni(bol(r, s, h.tur), h.ondalik));
            }
        }
    }
    for (const HesapliOzet& h : l.alt) {
        if (h.tur == 2 || !o.var(h.alanA, SummaryPosition::Footer) || !o.var(h.alanB, SummaryPosition::Footer)
            || !o.var(h.hedef, SummaryPosition::Footer))
            continue;
        const double r = o.deger(h.alanA, SummaryPosition::Footer, -1);
        const double s = o.deger(h.alanB, SummaryPosition::Footer, -1);
        gruplar.setSummaryDisplayText(h.hedef, SummaryPosition::Footer, -1, hesapliOzetMetni(bol(r, s, h.tur), h.ondalik));
    }
}

void satirOzetModu(grid::GroupModel& gruplar, SatirOzetModu mod)
{
    using grid::Summary;
    for (int c = 0; c < gruplar.rows()->columns().size(); ++c) {
        const Summary alt = gruplar.summary(c, SummaryPosition::Footer);
        if (mod != SatirOzetModu::Yok && alt == Summary::None)
            continue;
        const bool satirda = mod == SatirOzetModu::Satirda || mod == SatirOzetModu::SatirdaVeAltinda;
        const bool altinda = mod == SatirOzetModu::SatirAltinda || mod == SatirOzetModu::SatirdaVeAltinda;
        gruplar.setSummary(c, SummaryPosition::GroupRow, satirda ? alt : Summary::None);
        gruplar.setSummary(c, SummaryPosition::GroupFooter, altinda ? alt : Summary::None);
    }
    gruplar.setFooterMode(mod == SatirOzetModu::SatirAltinda         ? grid::GroupFooterMode::Always
                          : mod == SatirOzetModu::SatirdaVeAltinda ? grid::GroupFooterMode::Expanded
                                                                   : grid::GroupFooterMode::Hidden);
}

} // namespace rpr
