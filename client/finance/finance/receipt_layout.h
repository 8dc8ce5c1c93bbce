// Receipt layouts of the finance area: a data-only file format of our own (a signature line, then
// one line per placed text with its place, width, size, weight, alignment and number format), its
// reader and writer in Windows-1254, the built-in layouts kept as data in the same format, and the
// receipt drawn on the core's printed pages and shown in the print preview. Texts name the
// receipt row's fields as [FIELD]; nothing else in a file is read as an expression or run.
#pragma once

#include "sayfa_baskisi.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class QLineEdit;
class QWidget;

namespace finance {

// One placed text: a fixed text whose [FIELD] references take the row's values.
struct MakbuzOgesi {
    int x = 0, y = 0, genislik = 200, punto = 10;
    bool kalin = false, altiCizili = false, gorunur = true;
    QChar hiza = u'L';  // L left, C centre, R right
    QString bicim;      // "%W.Pn": numbers with grouping and P decimals; empty: dates as dd.MM.yyyy
    QString metin;
    bool operator==(const MakbuzOgesi&) const = default;
};

struct MakbuzDuzeni {
    QList<MakbuzOgesi> ogeler;
    bool operator==(const MakbuzDuzeni&) const = default;
};

// The receipt's one row: field name to value (text, number or date).
using MakbuzVerisi = QHash<QString, QVariant>;

// The first line of every layout file of ours.
QByteArray makbuzImzasi();

// The layout in a file's bytes: empty with `hata` when the signature is missing or a line is
// malformed (its number named).
std::optional<MakbuzDuzeni> makbuzDuzeniCoz(const QByteArray& baytlar, QString* hata = nullptr);
// The file's bytes: the signature, then "x;y;width;size;bold;underline;align;shown;format;text"
// lines ended by CR LF; the text runs to the end of its line.
QByteArray makbuzDuzeniBaytlari(const MakbuzDuzeni& duzen);
std::optional<MakbuzDuzeni> makbuzDuzeniOku(const QString& dosya, QString* hata = nullptr);
// Written whole to a new file that replaces the old one. A text or format holding a character
// the file's code page lacks (the lira sign "₺") is refused, the line and character named, and
// the old file stays: written, it would print as "?".
bool makbuzDuzeniYaz(const QString& dosya, const MakbuzDuzeni& duzen, QString* hata = nullptr);

// The built-in layout `ad` ("CEK_TEDIYE", "CARI_MAKBUZ"; empty for an unknown name).
MakbuzDuzeni yerlesikMakbuzDuzeni(const QString& ad);
// The file's layout when the file is ours, else the built-in one; a file that exists but is not
// ours (or is broken) is not read, and one log line names it.
MakbuzDuzeni makbuzDuzeniSec(const QString& dosya, const QString& yerlesik);

// One text with its references filled.
QString makbuzMetni(const MakbuzOgesi& oge, const MakbuzVerisi& veri);
// The shown texts on an A4 portrait page.
core::Sayfa makbuzSayfasi(const MakbuzDuzeni& duzen, const MakbuzVerisi& veri);
// The receipt as the rows of a text printer: a place of x, y in report units becomes column
// (x - left margin) / 10 and row y / 16 (10 characters to the inch, 6 lines to the inch); a
// text is cut at its width and aligned inside it. `kesilenler` gets the texts that hold an
// amount or a date and would lose digits to that cut.
constexpr int kMakbuzKarakterBirimi = 10, kMakbuzSatirBirimi = 16;
QStringList makbuzMetinSatirlari(const MakbuzDuzeni& duzen, const MakbuzVerisi& veri, QStringList* kesilenler = nullptr);
// What the clerk reads when a receipt is not printed because `metin` would lose digits, or,
// `onizleme`, when the preview shows it so.
QString makbuzKesikSayiMesaji(const QString& metin, bool onizleme = false);
// The page's texts that hold an amount or a date and would lose digits where their box clips
// them (the page draws a text clipped at its box).
QStringList makbuzSayfaKesikleri(const MakbuzDuzeni& duzen, const MakbuzVerisi& veri);
// Whether the amount field holds a number (or nothing) to print; a mistyped amount, which would
// print as 0,00, gets "Tutar geçerli değil" and the focus, as the save refuses it.
bool makbuzTutariGecerli(QLineEdit* tutar);
// The preview `baslik` of the receipt; a number the page would clip is told first, and the
// page is still shown.
void makbuzOnizle(const QString& baslik, const MakbuzDuzeni& duzen, const MakbuzVerisi& veri, QWidget* sahip);

} // namespace finance
