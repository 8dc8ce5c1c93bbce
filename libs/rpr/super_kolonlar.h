// Column rules of a super report that need no window: an ALANTANIM line read into its eleven
// fields, the visibility expressions, the initial grouping order, the captions computed from
// parameter values and the OZELALANISIM caption overrides.
#pragma once

#include "super_sql.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>

namespace rpr {

// One ALANTANIM line of a super report. The "[SQL]" ... "[/SQL]" part is rewritten before the
// split every time the line is read, so a caption holding commas never shifts fields 4 to 11.
struct SuperKolon {
    QString alan, baslik, stil, bicim, gorunurluk, grupSirasi;
    int genislik = 80;
    QString altOzet, grupOzet, grupAltOzet; // "<Yok>" when empty
    // Fields 12 and 13: the footer's and group row's kind where field 9 or 10 holds a computed
    // token (a saved report keeps the sums a share of the column over itself reads); empty in
    // files that have no such field.
    QString altOzetTuru, grupOzetTuru;
};

// "[SQL]a,b[/SQL]" -> "[SQL]a|b": the part's commas become "|" and "[/SQL]" is dropped.
QString sqlBolumunuYaz(const QString& metin);
// The line whole (with its "@"); "$0" ... "$4" become ",0" ... ",0.0000".
SuperKolon superKolonOku(const QString& satir);

// A condition's holding for one preset or parameter whose marker (">>" or "!>" + name) occurs in
// it. `ozelAlan`: the OZELALANISIM rules ("!>" of a text type never holds, "SqlCokluSecim" not tested).
bool superKosulTutar(const SuperParametre& p, const QString& kosul, bool ozelAlan = false);
// Any of the presets or parameters (presets first) makes the condition hold.
bool superKosulSaglar(const QList<SuperParametre>& hepsi, const QString& kosul, bool ozelAlan = false);
// Field 7: empty or "1" shown, "Gosterme" or "0" hidden, else "&" (all) or "|" (any) conditions.
bool superKolonGorunur(const QList<SuperParametre>& hepsi, const QString& ifade);
// The grouped columns in grouping order, outermost first: ascending field-8 numbers 0 ... 998,
// a number already used or outside that range not grouped.
QList<int> ilkGruplama(const QList<SuperKolon>& kolonlar);

// The picker spec lines of a parameter, without its "Basla"/"Bitir" lines.
using SecimListesi = std::function<QStringList(const QString& isim)>;
// The caption for one item of an ordered choice: "SIRA[2]" with "4/7" is the text before the
// first "|" of spec line 7 of SIRA; empty past the chosen items; the template when no line.
QString siraliSecimMetni(const QString& sablon, const QString& deger, const SecimListesi& secim);
// A column caption from its template: presets' display texts (values with "[SQL]"), then the
// parameters'; "[SQL]" removed and "|" turned back into "," (shown, not run).
QString superKolonBasligi(const QString& sablon, const QList<SuperParametre>& onAyarlar,
                          const QList<SuperParametre>& tanimlar, const SecimListesi& secim);
// OZELALANISIM: (column from 0, caption) of every line whose condition holds, in line order.
QList<QPair<int, QString>> ozelAlanIsimleri(const QStringList& satirlar, const QList<SuperParametre>& hepsi);

} // namespace rpr
