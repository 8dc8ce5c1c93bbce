// Column commands over the platform grid: sorting and filtering act on the grid model's view
// rows, so nothing is refetched; value lists collect distinct texts in one pass through a set.
#include "tablo_islemleri.h"

#include "kolon_bicimi.h"
#include "rapor_gorunumu.h"
#include "rapor_suzgeci.h"
#include "rpr/rapor_diyaloglari.h"
#include "scm_baglari.h"
#include "sqlraporsuzfrm.h"
#include "tanim_metni.h"

#include "db/dataset.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "grid/number_format.h"
#include "ui/dialog_seam.h"

#include <QColorDialog>
#include <QSet>

namespace rpr {
namespace {

grid::GridModel* modeli(grid::GridView* g) { return g ? g->gridModel() : nullptr; }

bool gecerliKolon(grid::GridModel* m, int kolon) { return m && kolon >= 0 && kolon < m->columns().size(); }

// The first view row whose number equals the text's number; -1 when none (or not a number).
int sayiKonumu(const grid::GridModel& m, const QString& alan, double aranan)
{
    const int s = m.dataset()->fieldIndex(alan);
    for (int v = 0; v < m.rowCount(); ++v) {
        // The loop walks shown positions and sourceRow maps each one to its stored row, so the
        // search follows the current sort and filter. The result is a view row, the kind of number
        // setCurrentViewRow expects.
        const QVariant& d = m.dataset()->allRows()[m.sourceRow(v)].value(s);
        // A null field is ruled out before the conversion, so a search for 0 cannot stop at an
        // empty field. The comparison is exact.
        if (!d.isNull() && db::Dataset::toNumber(d) == aranan)
            return v;
    }
    return -1;
}

} // namespace

void tablo_sutunadidegistir(grid::GridView* grid, int kolon)
{
    grid::GridModel* m = modeli(grid);
    if (!gecerliKolon(m, kolon))
        return;
    // The whole definition is copied and set back, so everything but the caption stays as it was.
    grid::ColumnDef c = m->columns()[kolon];
    if (!scm_metinsecim(QStringLiteral("Alanın yeni ismini girin"), c.caption))
        return;
    c.caption = scm_ver_metinsecim_sonuc();
    m->setColumnDef(kolon, c);
}

void tablo_sutundaara(grid::GridView* grid, int kolon)
{
    grid::GridModel* m = modeli(grid);
    if (!gecerliKolon(m, kolon) || !m->dataset())
        return;
    const grid::ColumnDef& c = m->columns()[kolon];
    if (!scm_metinsecim(c.caption + QStringLiteral(" sütununda aramak için metin girin"), QString()))
        return;
    const QString metin = scm_ver_metinsecim_sonuc();
    int satir = -1;
    // Only a numeric field in a grid with rows takes the number route. With no rows the text route
    // runs instead, finds nothing and ends in the "bulunamadı" message, even for a text that is
    // not a number.
    if (m->dataset()->hasField(c.field) && m->rowCount() > 0 && sayisalAlan(*m->dataset(), c.field)) {
        bool tamam = false;
        const double sayi = grid::parseNumber(metin, &tamam);
        if (!tamam) {
            scm_mesaj_kritikdur(QStringLiteral("İstenen bilgi sütunda aramak için uygun değil"));
            return;
        }
        satir = sayiKonumu(*m, c.field, sayi);
    } else {
        satir = konumBul(*m, {c.field}, metin);
    }
    if (satir < 0) {
        scm_mesaj_kritikdur(QStringLiteral("Sütunda istenen bilgi bulunamadı"));
        return;
    }
    grid->setCurrentViewRow(satir);
}

void tablo_artansirala(grid::GridView* grid, int kolon)
{
    if (grid::GridModel* m = modeli(grid))
        m->sortByDefColumn(kolon, Qt::AscendingOrder);
}

void tablo_azalansirala(grid::GridView* grid, int kolon)
{
    if (grid::GridModel* m = modeli(grid))
        m->sortByDefColumn(kolon, Qt::DescendingOrder);
}

void tablo_siralamakaldir(grid::GridView* grid)
{
    // Column -1 means no sort column; the ascending order only fills the argument.
    if (grid::GridModel* m = modeli(grid))
        m->sortByDefColumn(-1, Qt::AscendingOrder);
}

bool tablo_sutunfiltrele(QString* filtreMetni, int* filtreKolonu, grid::GridView* grid, int kolon,
                         const std::function<void()>& suzgeciUygula)
{
    grid::GridModel* m = modeli(grid);
    if (!gecerliKolon(m, kolon))
        return false;
    // The stored number counts from 1, so 0 can mean "no filter". With index 2 filtered the number
    // is 3, and the same command on index 2 then switches it off. The filter text is left as it
    // was, so the number, not the text, tells whether a filter is on.
    if (*filtreKolonu > 0 && *filtreKolonu == kolon + 1) {
        *filtreKolonu = 0;
        tablo_basliklarirenklendir(0, grid);
        scm_bekleme_goster();
        suzgeciUygula();
        scm_bekleme_kapat();
        return true;
    }
    QStringList degerler;
    if (const db::Dataset* veri = m->dataset()) {
        const int s = veri->fieldIndex(m->columns()[kolon].field);
        QSet<QString> gorulen;
        // A field the dataset lacks gives s = -1 and an empty list, but the question is still
        // asked.
        for (int v = 0; s >= 0 && v < m->rowCount(); ++v) {
            const QString metin = gorunenAlanMetni(veri->allRows()[m->sourceRow(v)].value(s));
            // The set only answers "seen before?"; the list keeps the values in the order of their
            // first appearance. Empty texts are not offered.
            if (!metin.isEmpty() && !gorulen.contains(metin)) {
                gorulen.insert(metin);
                degerler << metin;
            }
        }
    }
    QString secilen;
    // Nothing has been written up to here, so cancelling keeps a filter that was already on.
    // Accepting replaces it, because there is room for one column number only.
    if (!suzgecSor(degerler, &secilen))
        return false;
    *filtreMetni = secilen;
    *filtreKolonu = kolon + 1;
    tablo_basliklarirenklendir(*filtreKolonu, grid);
    scm_bekleme_goster();
    // The callback takes no arguments and works from the caller's state, so the text and the
    // column number must be written before it runs.
    suzgeciUygula();
    scm_bekleme_kapat();
    return true;
}

void tablo_basliklarirenklendir(int n, grid::GridView* grid)
{
    grid::GridModel* m = modeli(grid);
    if (!m)
        return;
    // With n = 0 no column matches d + 1, which resets all titles. The value 255 has only its low
    // byte set, which renkRengi reads as pure red.
    for (int d = 0; d < m->columns().size(); ++d)
        m->setHeaderData(m->modelColumnOf(d), Qt::Horizontal, renkRengi(d + 1 == n ? 255 : kPencereRengi),
                         Qt::BackgroundRole);
}

bool tablo_renksec(QColor* renk)
{
    ui::DialogAnswer cevap;
    // When the seam answers, the Qt dialog is not opened. A default answer or a result other than
    // 1 counts as cancelled.
    if (ui::DialogSeam::instance().intercept({QLatin1String(tur::renk), QStringLiteral("Renk"), renk->name(), {}}, &cevap)) {
        if (cevap.useDefault || cevap.result != 1)
            return false;
        *renk = cevap.value.value<QColor>();
        return true;
    }
    const QColor secilen = QColorDialog::getColor(*renk);
    // QColorDialog reports a cancel as an invalid colour; the caller's colour is then left
    // untouched.
    if (!secilen.isValid())
        return false;
    *renk = secilen;
    return true;
}

} // namespace rpr
