// Small text rules of report definitions: tokens by position, the content of a section line,
// dropped lines, colour names, the display-format codes and the quoted-value split.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace rpr {

// Token n (from 1) of the text for the separator: what lies between the (n-1)-th and the n-th
// separator; a missing token is empty and nothing is trimmed.
QString parcaAl(const QString& metin, int n, QChar ayirici);
// The text after the first "@" of a section line; a line without "@" is taken whole.
QString icerik(const QString& satir);
// Empty, or a comment: its first character that is neither a blank nor a tab is ";".
bool dusenSatir(const QString& satir);
// The lines without the blank ones (a query's text as it runs).
QStringList doluSatirlar(const QStringList& satirlar);
// Colour text to the system's colour value (blue * 65536 + green * 256 + red): empty and
// unknown names are white, "$" and a number that value (0 when not a number).
int renkCoz(const QString& renk);
QColor renkRengi(int deger);
// The colour's stored value, as renkRengi reads it back; no colour is white.
int renkDegeri(const QColor& c);
inline constexpr int kBeyaz = 0xFFFFFF;
// "$0" ... "$4" become ",0" ... ",0.0000"; any other text stays as written.
QString bicimKodu(const QString& kod);
// The other way: ",0" ... ",0.0000" as "$0" ... "$4", any other format as it is, empty when
// it holds a comma (the line's separator).
QString bicimKoduYaz(const QString& bicim);
// A column caption as a written column line holds it: a comma would split the line's fields
// when it is read again, so it becomes ";".
QString baslikYaz(QString baslik);
// A value line "VALUE,REST": a VALUE that starts with a quote runs to its closing quote (doubled
// quotes inside), so quoted commas stay in it. Writes the value and the rest after its comma.
void degerAyir(const QString& satir, QString* deger, QString* kalan);
// Field n (from 1, empty when missing) of a parameter definition line, a quoted value with its
// commas kept whole; and the shown text or typed value at field n, which the save dialogs write
// quoted when it holds a comma (`alanMetniYaz`), so "12,5" and "Zeynep, Ltd." come back whole.
QString tanimAlani(const QString& tanim, int n);
QString tanimMetni(const QString& tanim, int n);
QString alanMetniYaz(const QString& metin);
// An integer of a definition, or a conversion error (TanimHatasi) naming the line.
int tamsayiOku(const QString& metin, const QString& satir);

// The error that ends reading a definition or assembling its SQL; the text names the line.
struct TanimHatasi {
    QString mesaj;
};

// A report query (or a caption query) that failed on the database, with its SQL lines.
struct SorguHatasi {
    QString mesaj;
    QStringList sql;
};

} // namespace rpr
