// Token, colour and format rules of report definitions, exactly as stored files rely on them:
// keywords and tokens are positional and case-sensitive, nothing is trimmed.
#include "tanim_metni.h"

#include "delimited/quoted_fields.h"
#include "delimited/quoted_value.h"

#include <QHash>

namespace rpr {

QString parcaAl(const QString& metin, int n, QChar ayirici)
{
    if (n < 1)
        return {};
    qsizetype bas = 0;
    // Steps over n - 1 separators. For "A,,C" token 2 starts and ends at position 2 and is empty,
    // token 3 is "C", and token 4 finds no separator and is empty too. A caller therefore cannot
    // tell an empty token from a missing one.
    for (int i = 1; i < n; ++i) {
        const qsizetype k = metin.indexOf(ayirici, bas);
        if (k < 0)
            return {};
        bas = k + 1;
    }
    const qsizetype son = metin.indexOf(ayirici, bas);
    return metin.mid(bas, son < 0 ? -1 : son - bas);
}

QString icerik(const QString& satir)
{
    const qsizetype k = satir.indexOf(QLatin1Char('@'));
    // Only the first "@" separates, so "3@a@b" gives "a@b".
    return k < 0 ? satir : satir.mid(k + 1);
}

bool dusenSatir(const QString& satir)
{
    for (QChar c : satir) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        return c == QLatin1Char(';');
    }
    // Reached only when the line holds nothing but blanks and tabs, or nothing at all.
    return true;
}

QStringList doluSatirlar(const QStringList& satirlar)
{
    QStringList sonuc;
    for (const QString& s : satirlar) {
        // The trimmed copy serves the test alone; the line itself is kept with its indentation.
        if (!s.trimmed().isEmpty())
            sonuc << s;
    }
    return sonuc;
}

int renkCoz(const QString& renk)
{
    static const QHash<QString, int> adlar{
        {QStringLiteral("AcikYesil"), 72 + 253 * 256 + 145 * 65536},
        {QStringLiteral("KoyuYesil"), 0 + 187 * 256 + 66 * 65536},
        {QStringLiteral("AcikMavi"), 164 + 184 * 256 + 255 * 65536},
        {QStringLiteral("KoyuMavi"), 9 + 121 * 256 + 204 * 65536},
        {QStringLiteral("AcikKirmizi"), 253 + 108 * 256 + 112 * 65536},
        {QStringLiteral("KoyuKirmizi"), 235 + 1 * 256 + 48 * 65536},
        {QStringLiteral("AcikGri"), 205 + 205 * 256 + 205 * 65536},
        {QStringLiteral("KoyuGri"), 105 + 105 * 256 + 105 * 65536},
        {QStringLiteral("AcikTuruncu"), 255 + 167 * 256 + 79 * 65536},
        {QStringLiteral("AcikSari"), 255 + 255 * 256 + 128 * 65536},
        {QStringLiteral("AcikMor"), 255 + 102 * 256 + 255 * 65536},
    };
    // "$255" gives red. "$" with something unreadable after it gives 0, which is black, while an
    // unknown name falls through to white. Names are matched with their exact case.
    if (renk.startsWith(QLatin1Char('$'))) {
        bool tamam = false;
        const int deger = renk.mid(1).toInt(&tamam);
        return tamam ? deger : 0;
    }
    return adlar.value(renk, kBeyaz);
}

QColor renkRengi(int deger)
{
    // The lowest byte is red, the next green, the third blue, so 16711680 (255 * 65536) is pure
    // blue. Higher bits are masked off.
    return QColor(deger & 0xFF, (deger >> 8) & 0xFF, (deger >> 16) & 0xFF);
}

// An invalid QColor reads as 0 in its components and would be stored as black without the test.
int renkDegeri(const QColor& c) { return c.isValid() ? c.red() + c.green() * 256 + c.blue() * 65536 : kBeyaz; }

QString bicimKodu(const QString& kod)
{
    static const QHash<QString, QString> kodlar{
        {QStringLiteral("$0"), QStringLiteral(",0")},     {QStringLiteral("$1"), QStringLiteral(",0.0")},
        {QStringLiteral("$2"), QStringLiteral(",0.00")},  {QStringLiteral("$3"), QStringLiteral(",0.000")},
        {QStringLiteral("$4"), QStringLiteral(",0.0000")},
    };
    return kodlar.value(kod, kod);
}

QString bicimKoduYaz(const QString& bicim)
{
    // The position in this list is the digit that gets written: ",0.00" stands at index 2 and
    // becomes "$2". The order must match the table in bicimKodu, or formats change when they are
    // saved and read again.
    static const QStringList bicimler{QStringLiteral(",0"), QStringLiteral(",0.0"), QStringLiteral(",0.00"),
                                      QStringLiteral(",0.000"), QStringLiteral(",0.0000")};
    const qsizetype i = bicimler.indexOf(bicim);
    if (i >= 0)
        return QLatin1Char('$') + QString::number(i);
    // Another format read from a line is written back as read; one holding a comma could not
    // have been read from a line and would split the one written, so it is left out.
    return bicim.contains(QLatin1Char(',')) ? QString() : bicim;
}

// This does not reverse: a caption written with ";" is read back with ";".
QString baslikYaz(QString baslik) { return baslik.replace(QLatin1Char(','), QLatin1Char(';')); }

void degerAyir(const QString& satir, QString* deger, QString* kalan)
{
    delimited::splitQuotedValue(satir, deger, kalan, delimited::RestWithoutComma::Empty);
}

QString tanimAlani(const QString& tanim, int n)
{
    // Callers count fields from 1 and the list counts from 0. value() gives an empty text past the
    // end, so a short line needs no length check.
    return n < 1 ? QString() : delimited::quotedFields(tanim).value(n - 1);
}

QString tanimMetni(const QString& tanim, int n) { return delimited::fieldText(tanimAlani(tanim, n)); }

QString alanMetniYaz(const QString& metin) { return delimited::textField(metin); }

int tamsayiOku(const QString& metin, const QString& satir)
{
    bool tamam = false;
    // Blanks around the number are accepted, so " 64 " is 64, but an empty text or "6.5" throws. A
    // field read through here is therefore mandatory. The line is passed along only for the
    // message.
    const int deger = metin.trimmed().toInt(&tamam);
    if (!tamam)
        throw TanimHatasi{QStringLiteral("Rapor tanımında geçersiz sayı '%1': %2").arg(metin, satir)};
    return deger;
}

} // namespace rpr
