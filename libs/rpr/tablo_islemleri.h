// Column commands of the report grids, each on a grid and a column (counted over the grid's
// defined columns from 0): rename, search, sort, value filter, title colours and the colour
// choice. Messages and prompts go through the dialogs library and the dialog seam.
#pragma once

#include <QString>

#include <functional>

class QColor;
namespace grid { class GridView; }

namespace rpr {

// "Alanın yeni ismini girin" with the caption as default; the caption becomes the entered text.
void tablo_sutunadidegistir(grid::GridView* grid, int kolon);
// "<caption> sütununda aramak için metin girin"; on acceptance the first row, in the grid's
// order, whose field begins with the text (Turkish case rules; a number field: equal to it)
// becomes current. "Sütunda istenen bilgi bulunamadı" without a hit, "İstenen bilgi sütunda
// aramak için uygun değil" when a number field is searched for a text that is not a number.
void tablo_sutundaara(grid::GridView* grid, int kolon);
void tablo_artansirala(grid::GridView* grid, int kolon);
void tablo_azalansirala(grid::GridView* grid, int kolon);
void tablo_siralamakaldir(grid::GridView* grid); // back to the query's own order
// The value filter of a column. The same column again (`*filtreKolonu` == kolon + 1) switches
// it off; otherwise the value list of the column's distinct texts over the shown rows is asked
// and its text becomes the filter on column number kolon + 1, the title turning red.
// `suzgeciUygula` installs the grid's row filter from the new state. True when the filter was
// switched on or off, false when the user cancelled.
bool tablo_sutunfiltrele(QString* filtreMetni, int* filtreKolonu, grid::GridView* grid, int kolon,
                         const std::function<void()>& suzgeciUygula);
// Title colour 255 (red) for the column numbered n (from 1), the window colour for the others;
// n = 0 resets every title.
void tablo_basliklarirenklendir(int n, grid::GridView* grid);
// The colour dialog over the colour; true with the chosen colour on acceptance.
bool tablo_renksec(QColor* renk);

} // namespace rpr
