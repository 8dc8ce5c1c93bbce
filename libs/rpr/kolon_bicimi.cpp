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

double dortHane(double deger) { return std::round(deger * 10000.0) / 10000.0; }

} // namespace

bool bicimUygula(const QString& bicim, grid::ColumnDef& kolon)
{
    kolon.decimals = -1;
    kolon.thousands = false;
    kolon.prefix.clear();
    kolon.suffix.clear();
    qsizetype bas = -1, son = -1;
    for (qsizetype i = 0; i < bicim.size(); ++i) {
        if (yerTutucu(bicim[i])) {
            if (bas < 0)
                bas = i;
            son = i;
        }
    }
    if (bas < 0)
        return false;
    while (bas > 0 && (bicim[bas - 1] == QLatin1Char(',') || bicim[bas - 1] == QLatin1Char('.')))
        --bas;
    const QString sayi = bicim.mid(bas, son - bas + 1);
    const qsizetype nokta = sayi.indexOf(QLatin1Char('.'));
    int ondalik = 0;
    if (nokta >= 0) {
        for (qsizetype i = nokta + 1; i < sayi.size(); ++i)
            ondalik += yerTutucu(sayi[i]) ? 1 : 0;
    }
    kolon.decimals = ondalik;
    kolon.thousands = sayi.left(nokta < 0 ? sayi.size() : nokta).contains(QLatin1Char(','));
    kolon.prefix = bicim.left(bas);
    kolon.suffix = bicim.mid(son + 1);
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
