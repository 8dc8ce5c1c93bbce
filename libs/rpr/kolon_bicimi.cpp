// Number patterns and subtotal texts of report columns, on the grid's Turkish number display.
#include "kolon_bicimi.h"

#include "grid/column_values.h"

#include "db/dataset.h"
#include "grid/column_def.h"
#include "grid/grid_export.h"
#include "grid/number_format.h"

#include <cmath>

namespace rpr {
namespace {

bool yerTutucu(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }

int kodOndaligi(const QString& bicim)
{
    static const QStringList kodlar{QStringLiteral(",0"), QStringLiteral(",0.0"), QStringLiteral(",0.00"),
                                    QStringLiteral(",0.000"), QStringLiteral(",0.0000")};
    return int(kodlar.indexOf(bicim));
}

// Follows the quoted texts of a format ("..." or '...'): true when `c` opens or closes one,
// *tirnak then the open quote mark (null outside a quoted text). The other mark inside one is text.
bool tirnakIsareti(QChar c, QChar* tirnak)
{
    if (tirnak->isNull() && (c == u'"' || c == u'\'')) {
        *tirnak = c;
        return true;
    }
    if (c != *tirnak)
        return false;
    *tirnak = QChar();
    return true;
}

// The sections of a format ("#,##0.00;(#,##0.00);0"), split at ";" outside quoted texts.
QStringList bolumlereAyir(const QString& bicim)
{
    QStringList bolumler{QString()};
    QChar tirnak;
    for (const QChar c : bicim) {
        if (!tirnakIsareti(c, &tirnak) && tirnak.isNull() && c == u';')
            bolumler << QString();
        else
            bolumler.last() += c;
    }
    return bolumler;
}

// A section's text without the quote marks around its quoted parts ("'TL'" reads TL).
QString tirnaksiz(const QString& metin)
{
    QString sonuc;
    QChar tirnak;
    for (const QChar c : metin)
        if (!tirnakIsareti(c, &tirnak))
            sonuc += c;
    return sonuc;
}

// One section: "," before the decimal point asks for thousands, the placeholders after "." are
// the decimals, other characters stay around the number; a quoted text is shown as it stands,
// its "0" and "#" no placeholders. Without placeholders the section is its text alone
// (decimals -1, the text in prefix).
grid::NumberSection bolumOku(const QString& bolum)
{
    grid::NumberSection s;
    qsizetype bas = -1, son = -1;
    QChar tirnak;
    for (qsizetype i = 0; i < bolum.size(); ++i) {
        const QChar c = bolum[i];
        if (!tirnakIsareti(c, &tirnak) && tirnak.isNull() && yerTutucu(c)) {
            if (bas < 0)
                bas = i;
            son = i;
        }
    }
    if (bas < 0) {
        s.prefix = tirnaksiz(bolum);
        return s;
    }
    while (bas > 0 && (bolum[bas - 1] == QLatin1Char(',') || bolum[bas - 1] == QLatin1Char('.')))
        --bas;
    const QString sayi = bolum.mid(bas, son - bas + 1);
    const qsizetype nokta = sayi.indexOf(QLatin1Char('.'));
    s.decimals = 0;
    if (nokta >= 0) {
        for (qsizetype i = nokta + 1; i < sayi.size(); ++i)
            s.decimals += yerTutucu(sayi[i]) ? 1 : 0;
    }
    s.thousands = sayi.left(nokta < 0 ? sayi.size() : nokta).contains(QLatin1Char(','));
    s.prefix = tirnaksiz(bolum.left(bas));
    s.suffix = tirnaksiz(bolum.mid(son + 1));
    return s;
}

double dortHane(double deger) { return std::round(deger * 10000.0) / 10000.0; }

} // namespace

bool bicimUygula(const QString& bicim, grid::ColumnDef& kolon)
{
    const QStringList bolumler = bolumlereAyir(bicim);
    const grid::NumberSection ilk = bolumOku(bolumler.first());
    kolon.decimals = ilk.decimals;
    kolon.thousands = ilk.thousands;
    kolon.prefix = ilk.decimals < 0 ? QString() : ilk.prefix;
    kolon.suffix = ilk.suffix;
    kolon.negativeSection.reset();
    kolon.zeroSection.reset();
    if (ilk.decimals < 0)
        return false;
    // An empty section leaves its values to the first one.
    if (bolumler.size() > 1 && !bolumler[1].isEmpty())
        kolon.negativeSection = bolumOku(bolumler[1]);
    if (bolumler.size() > 2 && !bolumler[2].isEmpty())
        kolon.zeroSection = bolumOku(bolumler[2]);
    return true;
}

bool sayisalAlan(const db::Dataset& veri, const QString& alan)
{
    return grid::isNumericField(veri, alan, true);
}

QString toplamMetni(double toplam, const QString& bicim, int digerOndalik)
{
    const double deger = dortHane(toplam);
    const int ondalik = kodOndaligi(bicim);
    if (ondalik >= 0)
        return grid::formatNumber(deger, ondalik, true);
    QString metin = grid::formatNumber(deger, digerOndalik, false);
    if (metin.contains(QLatin1Char(','))) {
        while (metin.endsWith(QLatin1Char('0')))
            metin.chop(1);
        if (metin.endsWith(QLatin1Char(',')))
            metin.chop(1);
    }
    return metin == QLatin1String("-0") ? QStringLiteral("0") : metin;
}

QString toplamSayfaBicimi(const QString& bicim)
{
    return grid::sheetNumberFormat(kodOndaligi(bicim), true);
}

} // namespace rpr
