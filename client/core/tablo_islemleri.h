// The column commands of the client's list windows, each on a grid and a column index (counted
// over the grid's defined columns from 0): the value filter with its title colours, rename,
// search, and sorting of the rows already fetched. Prompts and messages go through VELT_SCM.
#pragma once

#include <functional>

class QString;

namespace grid { class GridView; }

namespace core {

struct SutunSuzgeci;

// The value filter of column `kolon`. The same column again switches it off without asking;
// otherwise the value list "Rapor Süzgeci" offers the column's distinct values and its text
// becomes the filter on that column, whose title turns red. `suzgeciUygula` re-runs the calling
// window's record filter with the new state (by default the grid's row filter becomes
// `suzgec.kayitSuzgeci`). True when the state changed; a cancelled list changes nothing.
bool tablo_sutunfiltrele(SutunSuzgeci& suzgec, grid::GridView* grid, int kolon,
                         const std::function<void()>& suzgeciUygula = {});
// The title of column n (from 1) red (255, 0, 0), the others (217, 214, 197); 0 resets them all.
void tablo_basliklarirenklendir(int n, grid::GridView* grid);

// "Alanın yeni ismini girin", starting at the title; the title becomes the accepted text.
void tablo_sutunadidegistir(grid::GridView* grid, int kolon);
// "<title> sütununda aramak için metin girin"; the first row in the current order whose field
// begins with the text (case ignored) becomes current. "Sütunda istenen bilgi bulunamadı" when
// none does, "İstenen bilgi sütunda aramak için uygun değil" when a number column is searched
// for a text that is not a number.
void tablo_sutundaara(grid::GridView* grid, int kolon);
// The search of tablo_sutundaara for a text already asked: the view row found, or -1 with the
// message text in `hata` (empty when the grid has no rows to search).
int tablo_sutundabul(grid::GridView* grid, int kolon, const QString& metin, QString* hata);
// Sorting reorders the fetched rows (the statement does not run again); removing the sort
// returns them to the statement's order. The in-memory variants ignore the case of texts.
void tablo_artansirala(grid::GridView* grid, int kolon);
void tablo_azalansirala(grid::GridView* grid, int kolon);
void tablo_siralamakaldir(grid::GridView* grid);
void tablo_artansiralamem(grid::GridView* grid, int kolon);
void tablo_azalansiralamem(grid::GridView* grid, int kolon);

} // namespace core
