// Pieces the card list windows share: the "(code) name" line of a card, the live filter of a
// search field over the grid's visible columns, the column chooser and the bulk walk's cards
// taken from the selected rows, and the find in a list window.
#pragma once

#include "toplu_kart_islemi.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QLineEdit;
class QMenu;
class QWidget;
namespace db { class Dataset; }
namespace grid { class GridModel; class GroupTableView; }

namespace core {

// "(" code ") " name
QString kartSatiri(const QString& kod, const QString& isim);

// The field's text as a case-sensitive filter over the visible columns of the rows already
// loaded (the model's cached display texts: no query runs); the field light red (219, 116, 111)
// when a text lets no row pass, white otherwise.
void canliSuzgecUygula(QLineEdit* alan, grid::GridModel* model);

// The header's column menu of the grid (one tick per column) that runs `suzgec` (the live
// filter) again after a column is shown or hidden, so a hidden column stops matching at once.
// `baslikMenusuBagla` puts it on the header's context menu; the menu frees itself when closed.
QMenu* suzgecliKolonMenusu(grid::GroupTableView* gorunum, const std::function<void()>& suzgec);
void baslikMenusuBagla(grid::GroupTableView* gorunum, const std::function<void()>& suzgec);

// The column chooser: `ogeler[i]` stands for definition column `sutunlar[i]`, ticked when it is
// shown; the accepted ticks show or hide the columns. False when cancelled (nothing changes).
bool kolonlariSec(grid::GridModel* model, const QStringList& ogeler, const QList<int>& sutunlar);

// Find in every field of the loaded rows (hidden columns included) from the current row: `yon` 0
// the first match from the top (arama_ilk), 1 the next, 2 the previous. The walk detaches the grid,
// so `suzgec` (the live filter) runs again afterwards; the match becomes current, else the start
// row (the first row when that is gone). True when found.
bool listedeBul(db::Dataset& liste, grid::GroupTableView* gorunum, const QString& metin, int yon, QWidget* sahip,
                const std::function<void()>& suzgec);

// The cards of the bulk walk from dataset rows: ID, SM and the confirmation line of each.
QList<TopluKart> topluKartlar(const grid::GridModel& model, const QList<int>& kaynaklar,
                              const std::function<QString(int kaynak)>& satir);

} // namespace core
