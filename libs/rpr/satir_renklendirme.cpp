// Bands and colouring rules of the plain report; the grid model calls bantRengi per painted
// cell, so the band flags are one vector over the view rows, computed in one pass.
#include "satir_renklendirme.h"

#include "tanim_metni.h"

#include "db/dataset.h"
#include "grid/column_def.h"
#include "grid/grid_model.h"

namespace rpr {
namespace {

// Turns the definition's comma-separated colouring texts into settings, band flags and grid rules.
// oku must come first; bantlariHesapla then needs a new run after each change of data, order or
// filter, because bantRengi just looks up the stored flags.
int sutunNo(const QString& metin)
{
    bool tamam = false;
    const int n = metin.trimmed().toInt(&tamam);
    return tamam ? n : -1;
}

} // namespace

void SatirRenklendirme::oku(const QString& metin)
{
    acik_ = !metin.isEmpty();
    alan_ = parcaAl(metin, 1, QLatin1Char(','));
    renk2_ = renkCoz(parcaAl(metin, 2, QLatin1Char(',')));
    renk3_ = renkCoz(parcaAl(metin, 3, QLatin1Char(',')));
    tumSatir_ = parcaAl(metin, 4, QLatin1Char(',')) == QLatin1String("TUMSATIR");
    // The old flags belong to the former field, so they go with it.
    bantlar_.clear();
}

void SatirRenklendirme::bantlariHesapla(const grid::GridModel& model)
{
    bantlar_.clear();
    if (!acik_ || tumSatirlar() || !model.dataset())
        return;
    const db::Dataset& veri = *model.dataset();
    // An unknown field gives -1; every text is then empty and no row is marked.
    const int kolon = veri.fieldIndex(alan_);
    const int n = model.rowCount();
    bantlar_.resize(n);
    bool isaret = false;
    QString onceki;
    for (int v = 0; v < n; ++v) {
        const db::Dataset::Row& satir = veri.allRows()[model.sourceRow(v)];
        const QString metin = kolon >= 0 ? db::Dataset::toText(satir.value(kolon)) : QString();
        // Texts A, A, B, C give the flags false, false, true, false. The first row has nothing to
        // compare with.
        if (v > 0 && metin != onceki)
            isaret = !isaret;
        onceki = metin;
        bantlar_[v] = isaret;
    }
}

QColor SatirRenklendirme::bantRengi(int satir, int kolonRengi) const
{
    // Without TUMSATIR a column that has its own line colour keeps it.
    if (!acik_ || (!tumSatir_ && kolonRengi != kBeyaz))
        return {};
    // View row 0 gets renk3_, row 1 gets renk2_, and so on.
    if (tumSatirlar())
        return renkRengi((satir + 1) % 2 == 0 ? renk2_ : renk3_);
    const int renk = bantlar_.value(satir, false) ? renk2_ : renk3_;
    return renk == kBeyaz ? QColor() : renkRengi(renk);
}

QList<grid::CellColourRule> renklendirmeKurallari(const QStringList& satirlar)
{
    QList<grid::CellColourRule> kurallar;
    for (const QString& s : satirlar) {
        grid::CellColourRule k;
        k.field = parcaAl(s, 1, QLatin1Char(','));
        k.value = parcaAl(s, 2, QLatin1Char(','));
        k.firstColumn = sutunNo(parcaAl(s, 3, QLatin1Char(',')));
        k.lastColumn = sutunNo(parcaAl(s, 4, QLatin1Char(',')));
        k.background = renkRengi(renkCoz(parcaAl(s, 5, QLatin1Char(','))));
        kurallar << k;
    }
    return kurallar;
}

} // namespace rpr
