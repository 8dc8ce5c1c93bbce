// Built-in printed pages: texts placed on an A4 portrait page in report units (96 to the inch),
// drawn with QPainter and shown in the print preview. `listeSayfalari` lays out a list report
// (title, firm, information lines, column titles, rows, a summary band and page numbers) for any
// list window that prints its rows on a fixed page.
#pragma once

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace core {

constexpr int kSayfaEni = 794, kSayfaBoyu = 1123; // A4 portrait in report units
constexpr int kSayfaSatiri = 16;                   // the height of one printed line
// A5 portrait, for the pages printed on half a sheet: half the A4 height wide, the A4 width high.
constexpr int kA5Eni = kSayfaBoyu / 2, kA5Boyu = kSayfaEni;
enum class Kagit { A4, A5 };
constexpr int kSayfaSol = 38, kSayfaSag = kSayfaEni - 38, kSayfaUst = 38, kSayfaAlt = kSayfaBoyu - 60;

// One text placed on a page.
struct SayfaMetni {
    int x = 0, y = 0, genislik = 0;
    QString metin;
    bool kalin = false;
    bool sagaYasli = false;
    int punto = 8;                    // Arial unless `aile` names another family
    QString aile{};
    bool kenarli = false;             // vertical lines at the box's left and right edges
    int yukseklik = kSayfaSatiri;
    bool kaydir = false;              // wraps at word breaks inside the box, from its top
    bool altiCizili = false;
    bool ortali = false;              // centred in the box (before `sagaYasli`)
    QImage resim{};                   // when set, drawn into the box keeping its proportions
    bool sigdir = false;              // a code with digits: drawn smaller to fit, as a right-aligned number is
};
using Sayfa = QList<SayfaMetni>;

// Places texts line by line from the top margin and opens a new page when lines no longer fit.
struct SayfaDizici {
    QList<Sayfa> sayfalar{{}};
    int y = kSayfaUst;
    int alt = kSayfaAlt; // no line starts below it (an A5 page sets its own)
    void metin(int x, int genislik, const QString& t, bool kalin = false, bool sagaYasli = false);
    // `t` at the line, wrapped at word breaks inside its box when one line does not hold it;
    // the lines it takes, which the caller skips. `sagaYasli`: its lines end at the box's right.
    int sariliMetin(int x, int genislik, const QString& t, bool kalin = false, bool sagaYasli = false);
    void satirAtla(int n = 1) { y += n * kSayfaSatiri; }
    bool yerAc(int satir); // true when a new page was opened for `satir` lines
    // "Sayfa No" n in every footer, with `zaman` at its left when given.
    void sayfaNolariEkle(const QString& zaman = {});
};

// Draws a page's texts in report units; the painter's window must map the page to them. A text
// wider than its box ends with "…" where the box cuts it (a wrapping text wraps inside it).
void sayfaCiz(QPainter& p, const Sayfa& sayfa);
// The font a text is drawn in, sized in report units; a right-aligned number (or a code marked
// `sigdir`) wider than its box gets a smaller size that holds it, down to kEnKucukSayiYazisi.
constexpr int kEnKucukSayiYazisi = 6;
QFont sayfaYazisi(const SayfaMetni& m);
// `metin` in `kutu` as a printed cell in the painter's font: right-aligned, a number too wide
// for the box is drawn smaller (down to kEnKucukSayiYazisi) rather than losing its leading
// digits; a text that still does not fit ends with "…" where the box cuts it. The painter's
// font stays as it was.
void hucreMetni(QPainter& p, const QRect& kutu, int hiza, const QString& metin);
// The printed lines a text needs when it wraps at word breaks inside its box, at least one.
int kaplananSatir(const SayfaMetni& m);
// The pages on `yazici`, one printer page each, the report units mapped to the whole sheet.
// On A5 the report units span kA5Eni x kA5Boyu.
void sayfalariBas(QPrinter& yazici, const QList<Sayfa>& sayfalar, bool yatay, Kagit kagit = Kagit::A4);
// The maximised print preview `baslik`, zoomed to fit. When `[Yazdirma] OnizlemePdfKlasoru` of
// VELTEntegre.ini names a folder, the pages are first written there as a numbered PDF file
// ("<baslik>-<n>.pdf"), which is how jobs are looked at without a printer. Then told to the
// dialog seam (kind "onizleme", the title, `ozet`, and the PDF's path as its detail), which a
// test reads instead of a shown window. `yatay`: the pages are A4 landscape (kSayfaBoyu wide,
// kSayfaEni high); `kagit` the sheet the pages are laid out for. The window is
// onizlemePenceresi's, with its print button.
void sayfalariOnizle(const QString& baslik, const QString& ozet, const QList<Sayfa>& sayfalar, QWidget* sahip,
                     bool yatay = false, Kagit kagit = Kagit::A4);

// The maximised preview's window itself, not yet shown, owned by `sahip` (or the caller). Its
// print button asks the printer and copies (Qt's print dialog; kind "yazicisec" of the dialog
// seam, its value a map of "Yazici", "Dosya" and "Kopya") and sends the pages as
// sayfalariYazdir does; it closes the preview accepted once they went, and shows the reason
// and keeps the preview open when they did not.
QPrintPreviewDialog* onizlemePenceresi(const QString& baslik, const QString& ozet, const QList<Sayfa>& sayfalar,
                                       QWidget* sahip, bool yatay = false, Kagit kagit = Kagit::A4);

// Paints a document's pages on a printer (a PDF one when they go to a queue or a file), setting
// the sheet they are laid out for.
using SayfaBoyaci = std::function<void(QPrinter&)>;

// Makes the print button of `pencere` work as onizlemePenceresi's does, for the pages `boya`
// paints (job title `baslik`, `ozet` told to the dialog seam with the job).
void yazdirDugmesiniBagla(QPrintPreviewDialog& pencere, const QString& baslik, const QString& ozet,
                          const SayfaBoyaci& boya);

// The printer a print dialog chose: its queue (empty: the default printer), the PDF file it
// prints to instead (empty: none) and the copies.
struct YaziciSecimi {
    QString kuyruk;
    QString dosya;
    int kopya = 1;
};

// The file name a title gives its PDF copies: the characters a file name cannot hold (path
// separators, control characters, the ones other systems refuse) become "_", Turkish letters
// and blanks stay ("Fatura Dökümü").
QString pdfDosyaAdi(const QString& baslik);

// The pages straight to the printer, without a preview: the queue `[Yazdirma] Yazici` of
// VELTEntegre.ini names, the one `secim` chose or the default printer (as one PDF job of
// `secim`'s copies through libcups, counted only when the queue took it), the file `secim`
// names, or numbered PDF files ("<baslik>-<n>.pdf") in the folder that `[Yazdirma] PdfKlasoru`
// names. Told to the dialog seam (kind "yazdir", the title, `ozet`, the PDF's path), so a test
// sees the job. False with `hata` when there is no printer, the queue refuses the job (its
// reason) or the file cannot be written.
bool sayfalariYazdir(const QString& baslik, const QString& ozet, const QList<Sayfa>& sayfalar, bool yatay = false,
                     QString* hata = nullptr, Kagit kagit = Kagit::A4, const YaziciSecimi& secim = {});

struct ListeSutunu {
    QString baslik;
    int genislik = 80; // report units; the columns shrink together when they exceed the page
    bool sagaYasli = false;
    bool sigdir = false; // a document number or code: drawn smaller to print whole (a cut one reads as another)
};

struct ListeBaskisi {
    QString baslik, firma;
    QStringList bilgiSatirlari;       // under the title on the first page
    QList<ListeSutunu> sutunlar;
    QList<QStringList> satirlar;      // one text per column
    QList<QStringList> ozetSatirlari; // the summary band after the rows, aligned to the columns
    QDateTime duzenlenme;             // printed in every footer when valid
};

// The pages of the list: column titles repeat on every page, the summary band follows the last
// row (on a new page when it no longer fits), and each footer reads "Sayfa No" n. A firm
// name or an information line too long for its place wraps; a cell too wide for its column ends with "…".
QList<Sayfa> listeSayfalari(const ListeBaskisi& b);
// The list's preview, its summary text "n satır, m sayfa".
void listeOnizle(const ListeBaskisi& b, QWidget* sahip);
// The list straight to the printer (sayfalariYazdir), with the same summary text.
bool listeYazdir(const ListeBaskisi& b, QString* hata = nullptr);

} // namespace core
