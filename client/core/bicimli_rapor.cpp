// Drawing of the formatted print's bands. Every page repeats the title, the print time and the
// column titles; the record count follows the last row, on a page of its own when it no longer
// fits; the footer carries the page number.
#include "bicimli_rapor.h"

#include "sayfa_baskisi.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace core {
namespace {

// Turns the report's rows into pages measured in fixed units and sends them to a printer. The band
// heights here decide how many rows a page holds; the page count and the slice of rows each page
// draws both follow from that number, so counting and drawing have to agree on these heights.
// yazdir maps the units onto the printer's pixels and has sayfaCiz draw page after page; drawing
// leaves the report unchanged, so a page can be drawn again.
constexpr int kBaslikBandi = 40, kZamanBandi = 22, kSutunBandi = 20, kOzetBandi = 24, kAltBant = 24;

// A column's horizontal alignment; left when it has none.
int yatayHiza(const BicimliSutun& s)
{
    // Drops the vertical bits, since the callers add AlignVCenter themselves.
    const int h = s.hiza & Qt::AlignHorizontal_Mask;
    return h ? h : int(Qt::AlignLeft);
}

QFont yazi(int piksel, bool kalin = false)
{
    QFont f(QStringLiteral("Arial"));
    // A pixel size counts in page units and scales with the window set in yazdir; a point size
    // would depend on the printer's resolution as well.
    f.setPixelSize(piksel);
    f.setBold(kalin);
    return f;
}

} // namespace

int BicimliRapor::satirlarSayfaBasina() const
{
    // In landscape 794 - 76 - 40 - 22 - 20 - 24 leaves 612 units, so 40 rows; portrait holds 62.
    // The minimum of 1 matters because callers divide by the result.
    const int alan = sayfaYuksekligi() - 2 * kKenar - kBaslikBandi - kZamanBandi - kSutunBandi - kAltBant;
    return qMax(1, alan / kSatirYuksekligi);
}

bool BicimliRapor::ozetSonSayfada() const
{
    const int kalan = int(satirlar.size()) % satirlarSayfaBasina();
    // A remainder of 0 means a full last page, except without rows, when the whole page is free.
    // The count needs two free rows: in landscape 38 rows leave 30 units, enough for its 24, while
    // 39 leave 15.
    const int bos = (satirlarSayfaBasina() - (kalan == 0 && !satirlar.isEmpty() ? satirlarSayfaBasina() : kalan))
                    * kSatirYuksekligi;
    return bos >= kOzetBandi;
}

int BicimliRapor::sayfaSayisi() const
{
    const int n = int(satirlar.size()), k = satirlarSayfaBasina();
    // Rounds up, with one page even for an empty report. In landscape 80 rows fill two pages and
    // the count takes a third.
    const int satirSayfalari = qMax(1, (n + k - 1) / k);
    return ozetSonSayfada() ? satirSayfalari : satirSayfalari + 1;
}

void BicimliRapor::sayfaCiz(QPainter& p, int sayfa) const
{
    const int sol = kKenar, genislik = detayGenisligi();
    int y = kKenar;
    p.setPen(Qt::black);
    p.setFont(yazi(19));
    p.drawText(QRect(sol, y, genislik, kBaslikBandi), Qt::AlignLeft | Qt::AlignVCenter, baslik);
    y += kBaslikBandi;

    p.setFont(yazi(11));
    p.drawText(QRect(sol, y, 200, kZamanBandi), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Rapor Düzenlenme Tarih ve Saati"));
    p.drawText(QRect(sol + 200, y, 200, kZamanBandi), Qt::AlignLeft | Qt::AlignVCenter,
               duzenlenme.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    y += kZamanBandi;

    p.setFont(yazi(9, true));
    for (const BicimliSutun& s : sutunlar)
        hucreMetni(p, QRect(sol + s.sol, y, s.genislik, kSutunBandi), yatayHiza(s) | Qt::AlignVCenter, s.baslik);
    p.drawLine(sol, y + kSutunBandi - 1, sol + genislik, y + kSutunBandi - 1);
    y += kSutunBandi;

    p.setFont(yazi(9));
    const int k = satirlarSayfaBasina();
    // On a page added for the count alone the first index is already past the last row, so y stays
    // right under the column titles and the count is drawn there.
    for (int r = sayfa * k; r < qMin(int(satirlar.size()), (sayfa + 1) * k); ++r, y += kSatirYuksekligi) {
        const QStringList& metinler = satirlar.at(r);
        for (int c = 0; c < sutunlar.size() && c < metinler.size(); ++c) {
            const BicimliSutun& s = sutunlar.at(c);
            hucreMetni(p, QRect(sol + s.sol, y, s.genislik, kSatirYuksekligi), yatayHiza(s) | Qt::AlignVCenter,
                       metinler.at(c));
        }
    }

    if (sayfa == sayfaSayisi() - 1) {
        p.setFont(yazi(11, true));
        p.drawText(QRect(sol, y + 4, 200, kOzetBandi - 4), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Listelenen Kayıt Sayısı"));
        p.drawText(QRect(sol + 200, y + 4, 200, kOzetBandi - 4), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(satirlar.size()));
    }

    // Measured from the bottom of the page, not from y, so the footer stays in place on a
    // part-filled page.
    const int alt = sayfaYuksekligi() - kKenar - kAltBant;
    p.setFont(yazi(11));
    p.drawLine(sol, alt, sol + genislik, alt);
    p.drawText(QRect(sol + sayfaNoSol(), alt, 48, kAltBant), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Sayfa No"));
    // The number's box runs to the page's edge: within the margin a four-digit number lost its last.
    p.drawText(QRect(sol + sayfaNumarasiSol(), alt, sayfaGenisligi() - sol - sayfaNumarasiSol(), kAltBant),
               Qt::AlignLeft | Qt::AlignVCenter, QString::number(sayfa + 1));
}

void BicimliRapor::yazdir(QPrinter& printer) const
{
    printer.setFullPage(true);
    // Set before the painter begins; the margins are zero because sayfaCiz already insets
    // everything by kKenar.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), dikey ? QPageLayout::Portrait : QPageLayout::Landscape,
                                      QMarginsF()));
    QPainter p;
    if (!p.begin(&printer))
        return;
    const QRect alan = printer.pageLayout().fullRectPixels(printer.resolution());
    p.setWindow(0, 0, sayfaGenisligi(), sayfaYuksekligi());
    p.setViewport(0, 0, alan.width(), alan.height());
    for (int s = 0; s < sayfaSayisi(); ++s) {
        // begin() has opened the first page, so a newPage() before it would put out a blank one.
        if (s > 0)
            printer.newPage();
        sayfaCiz(p, s);
    }
    p.end();
}

} // namespace core
