// Grouping rules of the super report grid, callable without a window: breakdown templates
// (FIELDS|DESCRIPTION, FIELDS the grouped fields each followed by "/"), the grouping a template
// gives, and opening or closing one level of the shown group rows.
#pragma once

#include <QList>
#include <QString>

namespace grid { class GridModel; class GroupModel; struct ColumnDef; }

namespace rpr {

// The template the current grouping proposes: FIELDS and the description "> A > B".
struct KirilimOnerisi {
    QString alanlar, aciklama;
};
KirilimOnerisi kirilimOner(const grid::GroupModel& gruplar, const QList<grid::ColumnDef>& kolonlar);

// Text before / after the first "|" of a template.
QString kirilimAlanlari(const QString& sablon);
QString kirilimAciklamasi(const QString& sablon);

// The grouping of a template's FIELDS: the first column of each field in piece order; pieces of
// unknown fields are skipped, so no gap is left in the levels.
QList<int> kirilimGruplamasi(const QString& alanlar, const QList<grid::ColumnDef>& kolonlar);

// "Bir Adım İleri Al": the target level is the deepest shown level when a shown row above it is
// collapsed, else one deeper; every shown group row above the target is expanded (not its
// descendants). Nothing happens when the target lies below the data rows.
void birAdimAc(grid::GroupModel& gruplar);
// "Bir Adım Geri Al": every shown, expanded group row one level above the deepest shown level
// is collapsed with its descendants.
void birAdimKapat(grid::GroupModel& gruplar);

} // namespace rpr
