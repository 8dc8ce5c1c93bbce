// The amount in Turkish words as printed on documents: lira and kuruş words joined without
// blanks ("İkiBinÜçYüzKırkBeş TL AltmışYedi Kr "). A negative amount reads as its absolute value
// after "Eksi", so its minus sign never reaches the digit walk.
#include "data.h"

#include <array>
#include <cmath>

namespace core {
namespace {

// Turns an amount into digit text, then into words, with no arithmetic on the number itself.
// Tdata::tutarYaziyla takes the text from shortestText, splits it at the comma, pads the lira part
// to six groups of three digits and has groupWords spell each one from these tables. The tables
// are indexed by digit or group number, so their order is fixed and the empty entries stand for
// what is not spoken.
const std::array<QString, 10> kUnits{QString(), QStringLiteral("Bir"), QStringLiteral("İki"), QStringLiteral("Üç"),
    QStringLiteral("Dört"), QStringLiteral("Beş"), QStringLiteral("Altı"), QStringLiteral("Yedi"),
    QStringLiteral("Sekiz"), QStringLiteral("Dokuz")};
const std::array<QString, 10> kTens{QString(), QStringLiteral("On"), QStringLiteral("Yirmi"), QStringLiteral("Otuz"),
    QStringLiteral("Kırk"), QStringLiteral("Elli"), QStringLiteral("Altmış"), QStringLiteral("Yetmiş"),
    QStringLiteral("Seksen"), QStringLiteral("Doksan")};
const std::array<QString, 6> kGroups{QStringLiteral("Katrilyon"), QStringLiteral("Trilyon"), QStringLiteral("Milyar"),
    QStringLiteral("Milyon"), QStringLiteral("Bin"), QString()};

int digit(const QString& digits, int at) { return digits.at(at).digitValue(); }

// The shortest decimal text with up to 15 significant digits, never in exponent form.
QString shortestText(double amount)
{
    QString t = QString::number(amount, 'g', 15);
    // From 1e15 up, 'g' switches to an exponent, which the digit walk could not read.
    if (t.contains(u'e')) {
        t = QString::number(amount, 'f', 15);
        // The test for the point protects whole zeros: "1000.000" shrinks to "1000" and stops
        // there.
        while (t.contains(u'.') && (t.endsWith(u'0') || t.endsWith(u'.')))
            t.chop(1);
    }
    return t;
}

QString groupWords(const QString& three, int group)
{
    QString w;
    const int h = digit(three, 0), t = digit(three, 1), u = digit(three, 2);
    // One hundred is plain "Yüz"; 200 is "İkiYüz".
    if (h)
        w += (h == 1 ? QString() : kUnits[size_t(h)]) + QStringLiteral("Yüz");
    if (t)
        w += kTens[size_t(t)];
    if (u)
        w += kUnits[size_t(u)];
    // A group of zeros yields nothing, not even its scale name.
    return w.isEmpty() ? w : w + kGroups[size_t(group)];
}

} // namespace

void Tdata::tutarYaziyla(int mode, QString& text, double amount)
{
    const QString eksi = amount < 0 ? QStringLiteral("Eksi") : QString();
    QString s = shortestText(std::fabs(amount)).replace(u'.', u',');
    if (!s.contains(u','))
        s += QStringLiteral(",00");
    const qsizetype comma = s.indexOf(u',');
    // 2345 becomes "000000000000002345", so the groups "002" and "345" land on "Bin" and the
    // nameless last one.
    const QString lira = s.left(comma).rightJustified(18, u'0', true);
    // Padding on the right makes ",5" fifty kuruş; further decimals are cut, not rounded.
    const QString kurus = s.mid(comma + 1, 2).leftJustified(2, u'0');

    QString liraWords;
    for (int g = 0; g < 6; ++g) {
        QString w = groupWords(lira.mid(g * 3, 3), g);
        // Only exactly one thousand loses its "Bir"; 21000 stays "YirmiBirBin".
        if (g == 4 && w == QStringLiteral("BirBin"))
            w = QStringLiteral("Bin");
        liraWords += w;
    }
    QString kurusWords;
    if (digit(kurus, 0))
        kurusWords += kTens[size_t(digit(kurus, 0))];
    if (digit(kurus, 1))
        kurusWords += kUnits[size_t(digit(kurus, 1))];

    const QString tl = QStringLiteral(" TL "), kr = QStringLiteral(" Kr ");
    // Mode 0 leaves out zero kuruş, while mode 2 still writes " Kr ". Another mode leaves text
    // untouched.
    if (mode == 0)
        text = eksi + (kurusWords.isEmpty() ? liraWords + tl : liraWords + tl + kurusWords + kr);
    else if (mode == 1)
        text = eksi + liraWords + tl;
    else if (mode == 2)
        text = eksi + kurusWords + kr;
}

} // namespace core
