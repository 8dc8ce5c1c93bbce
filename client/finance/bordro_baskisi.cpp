// The slip's print data from its lines, and its printed page. Sizes are report units (96 to the inch) so fonts are set in pixels of
// those units: the page looks the same in the preview and in a PDF of any resolution.
#include "finance/bordro_baskisi.h"

#include "finance/cheque_slip.h"

#include "field_binding.h"
#include "sayfa_baskisi.h"

#include "ui/can_show_windows.h"
#include "ui/dialog_seam.h"

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace finance {
namespace {

// Turns a slip into printable data and draws it page by page. bordroBaskisi copies the unmarked
// lines with their count and sum into a BordroBaskisi, and from there on nothing reads the slip
// itself. The PDF writer and the preview both draw through sayfalariCiz, which maps the report
// units onto the device page and calls bordroSayfasiCiz for each page, so the two outputs share
// one layout. The page count and the row ranges both rest on kSayfaBasina and have to stay in
// step.
QString s(const char* t) { return QString::fromUtf8(t); }

constexpr int kSol = core::kSayfaSol, kSag = core::kSayfaSag, kUst = core::kSayfaUst;
constexpr int kSatir = 20;        // a printed row
// A full first page puts the titles at 200, the rows from 220 to 1020 and the three closing lines
// from 1040 to 1108. A4 is about 1123 units high, so more or taller rows would push the closing
// text off the page.
constexpr int kSayfaBasina = 40;  // rows per page
// The heading block ends 124 units below kUst (84 plus two rows of 20); the titles have to start
// below that.
constexpr int kIlkSatirY = 200;   // the column titles on the first page

QList<int> genislikler(bool senet)
{
    // Both sets add up to 718. satirCiz draws the frame from kSol to kSag whatever the widths, so
    // widening one column means narrowing another. The number of entries has to match
    // bordroSutunlari.
    return senet ? QList<int>{110, 110, 278, 100, 120} : QList<int>{110, 150, 120, 118, 100, 120};
}

QFont yazi(int punto, bool kalin = false)
{
    QFont f(QStringLiteral("Arial"));
    // 10 points become 13 units and 14 points become 19. A point size would be scaled by the
    // device resolution on top of the window mapping.
    f.setPixelSize(qRound(punto * 96.0 / 72.0));
    f.setBold(kalin);
    return f;
}

// One ruled row of cells: a frame round the row and a vertical line between the columns. The
// amount (the last column) too wide for its cell prints smaller, a text ends with "…" where the
// cell cuts it: a cut bank name or amount would read as another.
void satirCiz(QPainter& p, int y, const QList<int>& en, const QStringList& metinler, bool kalin)
{
    p.setFont(yazi(10, kalin));
    int x = kSol;
    p.drawRect(kSol, y, kSag - kSol, kSatir);
    for (int c = 0; c < en.size(); ++c) {
        // The first column needs no line, as the frame already draws its left edge.
        if (c > 0)
            p.drawLine(x, y, x, y + kSatir);
        const int hiza = (c == en.size() - 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        // Four units of padding on each side of the cell. value(c) yields an empty text when a row
        // has fewer cells than there are columns.
        core::hucreMetni(p, QRect(x + 4, y, en.at(c) - 8, kSatir), hiza, metinler.value(c));
        x += en.at(c);
    }
}

void basliklariCiz(QPainter& p, const BordroBaskisi& b)
{
    p.setFont(yazi(14, true));
    p.drawRect(kSol, kUst, kSag - kSol, 64);
    core::hucreMetni(p, QRect(kSol + 4, kUst + 4, kSag - kSol - 8, 28), Qt::AlignCenter, b.firma);
    core::hucreMetni(p, QRect(kSol + 4, kUst + 32, kSag - kSol - 8, 28), Qt::AlignCenter, b.baslik);
    p.setFont(yazi(10));
    const int y = kUst + 84;
    core::hucreMetni(p, QRect(kSol, y, 420, kSatir), Qt::AlignLeft | Qt::AlignVCenter, s("Sn. ") + b.hedef);
    // The label and value columns are placed from the right edge, so they stay together if the
    // page margins change.
    const int etiket = kSag - 230, deger = kSag - 130;
    p.drawText(QRect(etiket, y, 95, kSatir), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Bordro No"));
    p.drawText(QRect(deger, y, 130, kSatir), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(": ") + QString::number(b.no));
    p.drawText(QRect(etiket, y + kSatir, 95, kSatir), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tarih"));
    p.drawText(QRect(deger, y + kSatir, 130, kSatir), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral(": ") + b.tarih.toString(QStringLiteral("dd.MM.yyyy")));
}

} // namespace

// Takes the number from the caller, not from the slip, so a slip not yet saved can be printed
// under the number typed for it.
BordroBaskisi bordroBaskisi(const ChequeSlip& slip, const QString& firma, const QString& hedef, qint64 no)
{
    BordroBaskisi b;
    const BordroTuru& t = slip.tur();
    b.firma = firma;
    b.baslik = t.baslik;
    b.hedef = hedef;
    b.no = no;
    b.tarih = slip.tarih();
    b.senet = t.senet;
    const db::Dataset& rx = slip.rx();
    const auto deger = [&rx](int i, const char* alan) { return rx.valueAt(i, rx.fieldIndex(QLatin1String(alan))); };
    for (int i = 0; i < rx.recordCount(); ++i) {
        if (slip.mod(i) == ChequeSlip::Isaretli)
            continue; // marked lines leave the slip when it is saved
        const QString vade = db::Dataset::toDateTime(deger(i, "VADETARIH")).date().toString(QStringLiteral("dd.MM.yyyy"));
        const double tutar = deger(i, "TUTAR").toDouble();
        const QString tl = core::FieldBindings::tutarMetni(tutar);
        // The cells have to be in the order of bordroSutunlari and genislikler, with the amount
        // last, since satirCiz right-aligns the last column.
        if (t.senet)
            b.satirlar << QStringList{deger(i, "CEKNO").toString(), deger(i, "CHKOD").toString(), deger(i, "CHUNVAN").toString(),
                                      vade, tl};
        else
            b.satirlar << QStringList{deger(i, "CEKNO").toString(), deger(i, "BANKAISIM").toString(),
                                      deger(i, "BANKASUBE").toString(), deger(i, "HESAPNO").toString(), vade, tl};
        ++b.adet;
        // Count and sum are taken after the skip above, so they agree with the printed rows: lines
        // of 100, 200 and 300 with the second marked give 2 and 400.
        b.toplam += tutar;
    }
    return b;
}

QStringList bordroSutunlari(bool senet)
{
    if (senet)
        return {QStringLiteral("Senet No"), QStringLiteral("Cari Kod"), s("Cari Ünvan"), QStringLiteral("Vadesi"), s("Tutarı")};
    return {s("Çek No"), QStringLiteral("Banka"), s("Şube"), QStringLiteral("Hesap"), QStringLiteral("Vadesi"), s("Tutarı")};
}

QStringList bordroKapanisi(const BordroBaskisi& b)
{
    return {s("Yukarıda muhteviyatı yazılı ") + QString::number(b.adet) +
                (b.senet ? s(" adet senet müessesenize ciro edilmiş olup karşılığında")
                         : s(" adet çek müessesenize ciro edilmiş olup karşılığında")),
            s("hesabımıza ") + core::FieldBindings::tutarMetni(b.toplam) + QStringLiteral(" TL ALACAK kaydedilmesi rica olunur"),
            s("Saygılarımızla,")};
}

int bordroSayfaSayisi(const BordroBaskisi& b)
{
    // Rounds up: 40 rows need one page, 41 need two. An empty slip still gets one page, with its
    // heading and closing text.
    return qMax(1, int((b.satirlar.size() + kSayfaBasina - 1) / kSayfaBasina));
}

// sayfa counts from 0. The heading is drawn on page 0 alone; later pages begin with the column
// titles at the top margin.
void bordroSayfasiCiz(QPainter& p, const BordroBaskisi& b, int sayfa)
{
    p.setPen(QPen(Qt::black, 1));
    int y = kUst;
    if (sayfa == 0) {
        basliklariCiz(p, b);
        y = kIlkSatirY;
    }
    const QList<int> en = genislikler(b.senet);
    satirCiz(p, y, en, bordroSutunlari(b.senet), true);
    y += kSatir;
    // Page 0 takes rows 0 to 39, page 1 rows 40 to 79; the loop also stops at the end of the list
    // on a part-filled page.
    const int ilk = sayfa * kSayfaBasina;
    for (int i = ilk; i < b.satirlar.size() && i < ilk + kSayfaBasina; ++i, y += kSatir)
        satirCiz(p, y, en, b.satirlar.at(i), false);
    // The closing lines follow the last row after one empty row, on the last page alone.
    if (sayfa == bordroSayfaSayisi(b) - 1) {
        p.setFont(yazi(10));
        y += kSatir;
        for (const QString& t : bordroKapanisi(b)) {
            p.drawText(QRect(kSol, y, kSag - kSol, kSatir), Qt::AlignLeft | Qt::AlignVCenter, t);
            y += kSatir + 4;
        }
    }
}

namespace {
void sayfalariCiz(QPainter& p, QPagedPaintDevice& cihaz, const QRect& alan, const BordroBaskisi& b)
{
    for (int i = 0; i < bordroSayfaSayisi(b); ++i) {
        // The device starts out on its first page, so a new one is asked for just between pages;
        // otherwise the output would begin with a blank sheet.
        if (i > 0)
            cihaz.newPage();
        // Saved and restored around each page, so the mapping, pen and font of one page do not
        // carry over to the next.
        p.save();
        p.setViewport(alan);
        // Maps the report units onto the device rectangle, so the drawing code needs no knowledge
        // of the resolution.
        p.setWindow(0, 0, core::kSayfaEni, core::kSayfaBoyu);
        bordroSayfasiCiz(p, b, i);
        p.restore();
    }
}
} // namespace

bool bordroPdfYaz(const BordroBaskisi& b, const QString& yol)
{
    QPdfWriter pdf(yol);
    // The device has no margins because the layout brings its own through kSol, kSag and kUst; the
    // full page rectangle is used for the same reason.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter p;
    // begin fails when the file cannot be opened for writing, and the caller gets false.
    if (!p.begin(&pdf))
        return false;
    sayfalariCiz(p, pdf, pdf.pageLayout().fullRectPixels(pdf.resolution()), b);
    return p.end();
}

void bordroOnizle(const BordroBaskisi& b, QWidget* sahip)
{
    // The preview is first noted at the dialog seam; if the seam takes it, or no windows can be
    // shown, the function ends before a dialog is built.
    if (ui::DialogSeam::instance().note({QStringLiteral("onizleme"), b.baslik,
                                         QStringLiteral("%1 satır, %2 sayfa").arg(b.satirlar.size()).arg(bordroSayfaSayisi(b)), {}}) ||
        !ui::canShowWindows())
        return;
    QPrintPreviewDialog pencere(sahip);
    pencere.setWindowTitle(b.baslik);
    pencere.printer()->setPageOrientation(QPageLayout::Portrait);
    pencere.printer()->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // The dialog asks for painting again whenever its settings change, and the whole document is
    // redrawn each time. Capturing b by reference works because exec() below keeps this function
    // running until the dialog closes.
    QObject::connect(&pencere, &QPrintPreviewDialog::paintRequested, &pencere, [&b](QPrinter* yazici) {
        QPainter p(yazici);
        sayfalariCiz(p, *yazici, yazici->pageLayout().fullRectPixels(yazici->resolution()), b);
    });
    if (auto* w = pencere.findChild<QPrintPreviewWidget*>())
        w->fitInView();
    pencere.showMaximized();
    pencere.exec();
}

} // namespace finance
