// Column commands over the platform grid: sorting and filtering act on the model's rows already
// fetched, so nothing runs the statement again; value lists and searches read the shown rows.
#include "tablo_islemleri.h"

#include "bind_scm.h"
#include "data.h"
#include "formlar.h"
#include "sqlraporsuzfrm.h"
#include "sutun_suzgeci.h"

#include "db/dataset.h"
#include "grid/column_values.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "grid/number_format.h"

namespace core {
namespace {

// The model when the grid has one and `kolon` lies within 0 and its column count minus 1,
// otherwise null. One test of the result thus covers a null grid, a grid without a model and a bad
// index.
grid::GridModel* modeli(grid::GridView* g, int kolon)
{
    grid::GridModel* m = g ? g->gridModel() : nullptr;
    return m && kolon >= 0 && kolon < m->columns().size() ? m : nullptr;
}

// The calling window's record filter runs again under the wait window.
void yenidenSuz(SutunSuzgeci& suzgec, grid::GridModel& m, const std::function<void()>& suzgeciUygula)
{
    // The caller must have stored the new column and text in `suzgec` by now, since the default
    // filter is built from them here.
    scm_bekleme_goster();
    if (suzgeciUygula)
        suzgeciUygula();
    else
        m.setRowFilter(suzgec.kayitSuzgeci(m));
    scm_bekleme_kapat();
}

// Column -1 returns to the statement's order; the current row stays current.
void sirala(grid::GridView* grid, int kolon, Qt::SortOrder yon, Qt::CaseSensitivity harf = Qt::CaseSensitive)
{
    // modeli() is not used here because it refuses -1, the column that removes the sort.
    grid::GridModel* m = grid ? grid->gridModel() : nullptr;
    if (!m || kolon >= m->columns().size())
        return;
    // The view position changes with the sort while the source row keeps naming the same record,
    // so it is read before sorting and set again afterwards.
    const int secili = grid->currentSourceRow();
    m->sortByDefColumn(kolon, yon, harf);
    grid->setCurrentSourceRow(secili);
}

} // namespace

bool tablo_sutunfiltrele(SutunSuzgeci& suzgec, grid::GridView* grid, int kolon,
                         const std::function<void()>& suzgeciUygula)
{
    grid::GridModel* m = modeli(grid, kolon);
    if (!m)
        return false;
    // filtreKolonu counts from 1 and `kolon` from 0: a filter on column 2 is stored as 3, and
    // choosing column 2 again compares 3 with 2 + 1 and clears it.
    if (suzgec.filtreKolonu != 0 && suzgec.filtreKolonu == kolon + 1) {
        suzgec.filtreKolonu = 0;
        suzgec.filtreMetni.clear();
        tablo_basliklarirenklendir(0, grid);
        yenidenSuz(suzgec, *m, suzgeciUygula);
        return true;
    }
    QString secilen;
    // A cancel returns before any field is written, so a filter already set on another column
    // stays in force with its title colour.
    if (!sqlraporsuzfrm().degerSor(grid::distinctTexts(*m, m->columns()[kolon].field), &secilen))
        return false;
    // There is one text and one column, so a new filter replaces the previous one instead of
    // adding to it. Both are set before the titles and rows are refreshed, as those steps read
    // them.
    suzgec.filtreMetni = secilen;
    suzgec.filtreKolonu = kolon + 1;
    tablo_basliklarirenklendir(suzgec.filtreKolonu, grid);
    yenidenSuz(suzgec, *m, suzgeciUygula);
    return true;
}

void tablo_basliklarirenklendir(int n, grid::GridView* grid)
{
    Tdata::gridBaslikRenkle(grid, n);
}

void tablo_sutunadidegistir(grid::GridView* grid, int kolon)
{
    grid::GridModel* m = modeli(grid, kolon);
    if (!m)
        return;
    // The whole definition is copied and written back with only the caption changed, which keeps
    // the column's field, the key that filters and searches use.
    grid::ColumnDef c = m->columns()[kolon];
    if (!scm_metinsecim(QStringLiteral("Alanın yeni ismini girin"), c.caption))
        return;
    c.caption = scm_ver_metinsecim_sonuc();
    m->setColumnDef(kolon, c);
}

int tablo_sutundabul(grid::GridView* grid, int kolon, const QString& metin, QString* hata)
{
    grid::GridModel* m = modeli(grid, kolon);
    if (!m || !m->dataset()) {
        hata->clear();
        return -1;
    }
    const grid::ColumnDef& c = m->columns()[kolon];
    int satir = -1;
    // The field's type picks the search: a number column is searched with the parsed value, any
    // other column with the text as typed.
    if (grid::isNumericField(*m->dataset(), c.field)) {
        // Read as a clerk types it: "1.234,50" as well as "12,5".
        bool sayi = false;
        const double aranan = grid::parseNumber(metin, &sayi);
        if (!sayi) {
            *hata = QStringLiteral("İstenen bilgi sütunda aramak için uygun değil");
            return -1;
        }
        satir = grid::findNumber(*m, c.field, aranan);
    } else {
        satir = grid::findPrefix(*m, c.field, metin);
    }
    // `hata` is written only on a failure. After a hit it keeps whatever the caller had in it, so
    // test the returned row first.
    if (satir < 0)
        *hata = QStringLiteral("Sütunda istenen bilgi bulunamadı");
    return satir;
}

void tablo_sutundaara(grid::GridView* grid, int kolon)
{
    grid::GridModel* m = modeli(grid, kolon);
    // Tested before the prompt, so the clerk is not asked for a text when there are no rows to
    // search.
    if (!m || !m->dataset())
        return;
    if (!scm_metinsecim(m->columns()[kolon].caption + QStringLiteral(" sütununda aramak için metin girin"), QString()))
        return;
    QString hata;
    const int satir = tablo_sutundabul(grid, kolon, scm_ver_metinsecim_sonuc(), &hata);
    if (satir < 0) {
        scm_mesaj_kritikdur(hata);
        return;
    }
    // The search answers a position in the shown order, hence the view row here and not the source
    // row that sirala uses.
    grid->setCurrentViewRow(satir);
}

void tablo_artansirala(grid::GridView* grid, int kolon) { sirala(grid, kolon, Qt::AscendingOrder); }
void tablo_azalansirala(grid::GridView* grid, int kolon) { sirala(grid, kolon, Qt::DescendingOrder); }
void tablo_artansiralamem(grid::GridView* grid, int kolon) { sirala(grid, kolon, Qt::AscendingOrder, Qt::CaseInsensitive); }
void tablo_azalansiralamem(grid::GridView* grid, int kolon) { sirala(grid, kolon, Qt::DescendingOrder, Qt::CaseInsensitive); }

// -1 gets through because sirala checks only the upper end of the column range.
void tablo_siralamakaldir(grid::GridView* grid) { sirala(grid, -1, Qt::AscendingOrder); }

} // namespace core
