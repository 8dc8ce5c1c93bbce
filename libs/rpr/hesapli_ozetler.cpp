// Computed summaries over the grouping layer's summary values. Operands are read by field name
// and position; a missing operand item skips the item, a zero divisor gives 0, and the failures
// of reading and formatting go to the caller's message box.
#include "hesapli_ozetler.h"

#include "supergridayarfrm.h"

#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/number_format.h"

#include "db/number_reading.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace rpr {
namespace {

using grid::SummaryPosition;

// Upper limit on the groups one recomputation visits.
constexpr int kEnCokGrup = 10000001;

// The position in this list is the kind used everywhere below: 0 quotient, 1 percentage, 2 share
// of the parent. Reordering it would change the calculations. An unknown or empty word gives -1;
// the comparison is case-sensitive.
int hesapTuru(const QString& kelime)
{
    static const QStringList turler{QStringLiteral("Bolum"), QStringLiteral("Yuzde"), QStringLiteral("Dagilim")};
    return int(turler.indexOf(kelime.section(QLatin1Char('/'), 0, 0)));
}

// Reads operands from the grouping layer. Call var first: it tells whether a summary item exists
// at that position, which deger does not check.
struct Okuyucu {
    grid::GroupModel& g;
    bool var(const QString& alan, SummaryPosition yer) const
    {
        const int d = g.rows()->defColumnOfField(alan);
        return !alan.isEmpty() && d >= 0 && g.hasSummaryItem(d, yer);
    }
    // The value read as text (empty reads "0") and converted. A summed value that was not a
    // number, or a summary that does not read as one, is 0 with the data layer's error.
    double deger(const QString& alan, SummaryPosition yer, int grup, QString& hata) const
    {
        // An error already recorded for the summary wins over its value; the caller sees it in
        // hata, while the returned 0 alone would look like a real sum.
        hata = g.summaryError(alan, yer, grup);
        if (!hata.isEmpty())
            return 0;
        const QVariant v = g.summaryValue(alan, yer, grup);
        double d = 0;
        db::readNumber(v.isNull() ? QVariant(QStringLiteral("0")) : QVariant(v.toString()), d, &hata);
        return d;
    }
};

// Shows each text once per recomputation: the walk visits every group.
struct Mesajlar {
    const HesapliOzetMesaji& goster;
    QStringList gosterilen;
    void operator()(const QString& metin)
    {
        // Without a callback the messages are dropped, and a text already shown is not repeated.
        if (!goster || gosterilen.contains(metin))
            return;
        gosterilen << metin;
        goster(metin);
    }
};

// For 25 and 200 a percentage gives 12.5 and a quotient 0.125.
double bol(double r, double s, int tur) { return s == 0 ? 0 : (tur == 1 ? r / s * 100 : r / s); }

} // namespace

int hesapliOndalik(const QString& bicim) { return grid::summaryFormatDecimals(ozetBicimi(bicim)); }

void hesapliOzetTanimla(HesapliOzetListeleri& l, const QString& alan, const QString& bicim, const QString& altOzet,
                        const QString& grupOzet, const QString& grupAltOzet)
{
    const std::pair<const QString*, QList<HesapliOzet>*> yerler[] = {{&altOzet, &l.alt}, {&grupOzet, &l.grup},
                                                                     {&grupAltOzet, &l.grupAlt}};
    // One field can be defined at up to three positions, each with its own word. "Yuzde/KAR/CIRO"
    // splits into the kind and the operand fields KAR and CIRO; the result is shown in place of
    // the summary of `alan`. Positions whose word names no known kind are passed over.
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
    // A null text is the failure signal; callers test it with isNull.
    if (!std::isfinite(deger))
        return {};
    // Without a fixed number of decimals the value keeps up to 15 significant digits and is not
    // rounded to four places: 0.125 gives "0,125".
    if (ondalik < 0)
        return QString::number(deger, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    // Rounded to four decimals before the format's own rounding, so 12.345678 is formatted as
    // 12.3457.
    return grid::formatNumber(std::round(deger * 10000.0) / 10000.0, ondalik, true);
}

namespace {

// A share of the parent group; any failure writes nothing.
void dagilim(grid::GroupModel& gruplar, const Okuyucu& o, const HesapliOzet& h, int g)
{
    if (!o.var(h.alanA, SummaryPosition::GroupRow))
        return;
    QString hata;
    const double r = o.deger(h.alanA, SummaryPosition::GroupRow, g, hata);
    if (!hata.isEmpty())
        return;
    // A negative parent marks a top-level group, which is measured against the footer total
    // instead. With no footer item the divisor stays 0 and the share is 0. A group of 50 under a
    // parent of 200 gets 25, written after a percent sign.
    const int ust = gruplar.groupParent(g);
    double s = 0;
    if (ust >= 0)
        s = o.deger(h.alanA, SummaryPosition::GroupRow, ust, hata);
    else if (o.var(h.alanA, SummaryPosition::Footer))
        s = o.deger(h.alanA, SummaryPosition::Footer, -1, hata);
    const QString metin = hesapliOzetMetni(bol(r, s, 1), h.ondalik);
    // Checked after the division, so an unreadable divisor leaves the cell's earlier text instead
    // of showing a false 0.
    if (hata.isEmpty() && !metin.isNull())
        gruplar.setSummaryDisplayText(h.hedef, SummaryPosition::GroupRow, g, QLatin1Char('%') + metin);
}

// A quotient or percentage at one position (a group row, or the footer with group -1).
void oran(grid::GroupModel& gruplar, const Okuyucu& o, const HesapliOzet& h, SummaryPosition yer, int g,
          Mesajlar& mesaj)
{
    // Both operands and the target need a summary item at this very position; if one is absent,
    // the cell keeps its own text.
    if (!o.var(h.alanA, yer) || !o.var(h.alanB, yer) || !o.var(h.hedef, yer))
        return;
    const bool alt = yer == SummaryPosition::Footer;
    const QString onek = alt ? QStringLiteral("ALT TOPLAM:") : QString();
    QString hata;
    const double r = o.deger(h.alanA, yer, g, hata);
    // The error is reported but the calculation goes on with 0, so a bad divisor still writes a
    // zero result. This differs from dagilim, which writes nothing.
    if (!hata.isEmpty())
        mesaj(onek + hata);
    const double s = o.deger(h.alanB, yer, g, hata);
    if (!hata.isEmpty())
        mesaj(onek + hata);
    QString metin = hesapliOzetMetni(bol(r, s, h.tur), h.ondalik);
    // Reached when the result is not finite, for example when the division overflows; a zero
    // divisor was already turned into 0.
    if (metin.isNull()) {
        metin = QStringLiteral("HATA");
        mesaj(alt ? QStringLiteral("Alt Toplam İşlem Hata") : QStringLiteral("Group İşlem Hata"));
    }
    gruplar.setSummaryDisplayText(h.hedef, yer, g, metin);
}

} // namespace

void hesapliOzetleriHesapla(grid::GroupModel& gruplar, const HesapliOzetListeleri& l, const HesapliOzetMesaji& goster)
{
    const Okuyucu o{gruplar};
    Mesajlar mesaj{goster, {}};
    const int grupSayisi = std::min(gruplar.groupCount(), kEnCokGrup);
    // The guard is around the whole walk: an exception leaves the remaining groups untouched, but
    // the footer items below are still computed.
    try {
        for (int g = 0; g < grupSayisi; ++g) {
            for (const HesapliOzet& h : l.grup) {
                if (h.tur == 2)
                    dagilim(gruplar, o, h, g);
                else
                    oran(gruplar, o, h, SummaryPosition::GroupRow, g, mesaj);
            }
        }
    } catch (const std::exception&) {
        mesaj(QStringLiteral("HATA")); // the walk over the groups ends here
    }
    for (const HesapliOzet& h : l.alt) {
        // A share needs a parent group, which the footer does not have.
        if (h.tur != 2)
            oran(gruplar, o, h, SummaryPosition::Footer, -1, mesaj);
    }
}

// Copies each column's footer summary kind to the group rows, the group footers or both, so groups
// show the same calculation as the grand total.
void satirOzetModu(grid::GroupModel& gruplar, SatirOzetModu mod)
{
    using grid::Summary;
    for (int c = 0; c < gruplar.rows()->columns().size(); ++c) {
        const Summary alt = gruplar.summary(c, SummaryPosition::Footer);
        // Columns without a footer summary keep their group settings, except in mode Yok, which
        // clears both positions in every column.
        if (mod != SatirOzetModu::Yok && alt == Summary::None)
            continue;
        const bool satirda = mod == SatirOzetModu::Satirda || mod == SatirOzetModu::SatirdaVeAltinda;
        const bool altinda = mod == SatirOzetModu::SatirAltinda || mod == SatirOzetModu::SatirdaVeAltinda;
        // Both positions are written each time, so switching modes also removes what the previous
        // one had set.
        gruplar.setSummary(c, SummaryPosition::GroupRow, satirda ? alt : Summary::None);
        gruplar.setSummary(c, SummaryPosition::GroupFooter, altinda ? alt : Summary::None);
    }
    // Group footers alone are always displayed; when the rows carry the summaries too, they appear
    // only for expanded groups.
    gruplar.setFooterMode(mod == SatirOzetModu::SatirAltinda         ? grid::GroupFooterMode::Always
                          : mod == SatirOzetModu::SatirdaVeAltinda ? grid::GroupFooterMode::Expanded
                                                                   : grid::GroupFooterMode::Hidden);
}

} // namespace rpr
