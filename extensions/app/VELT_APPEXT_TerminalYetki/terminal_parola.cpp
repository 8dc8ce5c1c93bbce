// The digit sum and the product of the non-zero digits are both reduced modulo the scheme's
// modulus as they are formed, so a seed of any length gives the same result as exact arithmetic.
#include "terminal_parola.h"

#include "text/ini_text.h"

#include <QSettings>

#include <algorithm>

namespace terminalyetki {
namespace {

// Sorting both texts makes them equal only when each letter occurs the same number of times, so a
// missing, repeated or foreign one is refused.
bool permutasyon(const QString& metin, const QString& harfler)
{
    QString a = metin, b = harfler;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

} // namespace

// Each value is checked on its own, so one bad entry keeps its default without touching the
// others. Text that is no number reads as 0, which is below both ranges.
TerminalParolaSemasi TerminalParolaSemasi::ayarlardan(const QString& iniDosyasi)
{
    TerminalParolaSemasi s;
    const QSettings ini(iniDosyasi, QSettings::IniFormat);
    const int modul = ini.value(QStringLiteral("Parola/Modul"), s.modul).toInt();
    const int carpan = ini.value(QStringLiteral("Parola/Carpan"), s.carpan).toInt();
    const QString tohum = text::iniText(ini, QStringLiteral("Parola/TohumSirasi"), s.tohumSirasi).toUpper();
    const QString dizilis = text::iniText(ini, QStringLiteral("Parola/Dizilis"), s.dizilis);
    if (modul >= 10 && modul <= 99)
        s.modul = modul;
    if (carpan >= 100 && carpan <= 999)
        s.carpan = carpan;
    if (permutasyon(tohum, QStringLiteral("KGAYTC")))
        s.tohumSirasi = tohum;
    if (permutasyon(dizilis, QStringLiteral("123456")))
        s.dizilis = dizilis;
    return s;
}

QString TerminalParolaSemasi::tohum(int kod, const QDateTime& an, qint64 terminalId, qint64 chId, bool cariDahil) const
{
    QString t;
    for (const QChar parca : tohumSirasi) {
        switch (parca.unicode()) {
        case 'K': t += QString::number(kod); break;
        case 'G': t += an.date().toString(QStringLiteral("dd")); break;
        case 'A': t += an.date().toString(QStringLiteral("MM")); break;
        case 'Y': t += an.date().toString(QStringLiteral("yy")); break;
        case 'T': t += QString::number(terminalId); break;
        case 'C': if (cariDahil) t += QString::number(chId); break;
        default: break;
        }
    }
    return t;
}

// With that seed at 10:20 and the defaults, the sum is 28 and the product 27 modulo 97, so 756
// becomes "0756". Slot 41 times 739 is 30299, which leaves "99". The arrangement 152634 turns
// "075699" into "097956".
QString TerminalParolaSemasi::parola(int kod, const QDateTime& an, qint64 terminalId, qint64 chId, bool cariDahil) const
{
    int toplam = 0, carpim = 1;
    for (const QChar c : tohum(kod, an, terminalId, chId, cariDahil)) {
        const int d = c.digitValue();
        if (d < 0)
            continue; // a negative ID's sign
        toplam = (toplam + d) % modul;
        // A zero digit is skipped because it would hold the product at 0 for the rest of the seed.
        if (d != 0)
            carpim = (carpim * d) % modul;
    }
    // Both factors stay below a modulus of at most 99, so the result is at most 98 * 98 = 9604 and
    // fits four digits.
    const QString dort = QStringLiteral("%1").arg(toplam * carpim, 4, 10, QLatin1Char('0'));
    const int dilim = an.time().hour() * 4 + an.time().minute() / 15;
    const QString iki = QStringLiteral("%1").arg((dilim * carpan) % 100, 2, 10, QLatin1Char('0'));
    const QString alti = dort + iki;
    QString p;
    for (const QChar c : dizilis)
        p += alti.at(c.digitValue() - 1);
    return p;
}

QString TerminalParolaSemasi::gecerlilik(const QDateTime& an)
{
    // Integer division drops to the start of the quarter: minute 20 gives 15, then 29.
    const int son = an.time().minute() / 15 * 15 + 14;
    return an.date().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" , ") + QString::number(an.time().hour()) +
           u':' + QString::number(son);
}

} // namespace terminalyetki
