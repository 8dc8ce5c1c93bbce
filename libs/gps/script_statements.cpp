// Builders of the map page's script statements. Every text argument goes through one literal
// routine, so names from the host's database can never break out of their string.
#include "script_statements.h"

namespace gps::betik {

// Turns coordinates, numbers and texts into complete script statements, returned as strings for
// the caller to run; no state is kept between calls. Coordinates pass through sayi and konum, free
// texts through metin, and the builders place the results into fixed templates. QString::number
// ignores the user's locale, so the decimal sign stays "." where a comma would split one argument
// into two: 41.5 gives "41.5". Very small values take exponent form, such as 1e-05, which script
// also reads as a number.
QString sayi(double deger)
{
    return QString::number(deger, 'g', 15);
}

// Works on UTF-16 units, so a surrogate pair passes through as its two halves in order. Double
// quotes need no escape because the literal is delimited by single ones.
QString metin(const QString& deger)
{
    QString s;
    s.reserve(deger.size() + 2);
    s += QLatin1Char('\'');
    for (const QChar c : deger) {
        const char16_t u = c.unicode();
        if (u == '\'' || u == '\\') {
            s += QLatin1Char('\\');
            s += c;
        } else if (u == '\n') {
            s += QLatin1String("\\n");
        } else if (u == '\r') {
            s += QLatin1String("\\r");
        } else if (u == '\t') {
            s += QLatin1String("\\t");
        } else if (u < 0x20 || u == 0x7f || u == 0x2028 || u == 0x2029) {
            s += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        } else {
            s += c;
        }
    }
    s += QLatin1Char('\'');
    return s;
}

// Latitude comes first here, while the map point lines carry longitude first.
QString konum(double enlem, double boylam)
{
    return QStringLiteral("new GLatLng(%1,%2)").arg(sayi(enlem), sayi(boylam));
}

QString merkez(double enlem, double boylam, int zoom)
{
    return QStringLiteral("map.setCenter(%1, %2);").arg(konum(enlem, boylam)).arg(zoom);
}

QString klavuzGosterim(bool acik)
{
    return acik ? QStringLiteral("klavuzgosterimayarla(true);") : QStringLiteral("klavuzgosterimayarla(false);");
}

QString haritaTipi(int tip)
{
    static const char* const tipler[] = {"G_NORMAL_MAP", "G_SATELLITE_MAP", "G_HYBRID_MAP"};
    // The check must precede the array access; 0, 1 and 2 select normal, satellite and hybrid.
    if (tip < 0 || tip > 2)
        return {};
    return QStringLiteral("map.setMapType(%1);").arg(QLatin1String(tipler[tip]));
}

QString objeOlustur(double enlem, double boylam, const QString& baslik, int n, const QString& t1,
                    const QString& t2, const QString& t3, const QString& t4, int sembol, const QString& anahtar)
{
    // The multi-argument arg() fills all places in one pass, so a title containing "%3" stays as
    // typed. Chained arg() calls would search the inserted text again and put a later argument
    // into it.
    return QStringLiteral("objeolustur(%1,%2,%3,%4,%5,%6,%7,%8,%9);")
        .arg(konum(enlem, boylam), metin(baslik), QString::number(n), metin(t1), metin(t2), metin(t3), metin(t4),
             QString::number(sembol), metin(anahtar));
}

// Carries only the position, n and t2 to t4; title, t1, symbol and key are sent by objeOlustur
// alone.
QString objeTasi(double enlem, double boylam, int n, const QString& t2, const QString& t3, const QString& t4)
{
    return QStringLiteral("objeyiyenidenyerlestir(%1,%2,%3,%4,%5);")
        .arg(konum(enlem, boylam), QString::number(n), metin(t2), metin(t3), metin(t4));
}

QString objeKaldir(int n) { return QStringLiteral("objeyikaldir(%1);").arg(n); }
QString git(double enlem, double boylam) { return QStringLiteral("map.panTo(%1);").arg(konum(enlem, boylam)); }
QString klavuzYerlestir(double enlem, double boylam)
{
    return QStringLiteral("noktaklavuzyerlestir(%1);").arg(konum(enlem, boylam));
}
QString klavuzKaldir() { return QStringLiteral("noktaklavuzkaldir();"); }
// Chaining arg() is fine here because inserted integers contain no "%"; (0, -1) gives
// "map.panDirection(0,-1);".
QString kaydir(int dx, int dy) { return QStringLiteral("map.panDirection(%1,%2);").arg(dx).arg(dy); }
QString yaklas() { return QStringLiteral("yaklas();"); }
QString uzaklas() { return QStringLiteral("uzaklas();"); }
QString zoom(int seviye) { return QStringLiteral("zoomayarla(%1);").arg(seviye); }
QString boyutla() { return QStringLiteral("resizeMap();"); }

} // namespace gps::betik
