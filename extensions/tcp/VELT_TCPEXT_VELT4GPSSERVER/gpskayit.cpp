// Decoders of the five device formats and the three coordinate forms.
#include "gpskayit.h"

#include "frame/kayit_hatasi.h"

#include "delimited/delimited.h"

#include <cmath>

namespace gps {

namespace {

const QString kComma = QStringLiteral(",");
const QString kBar = QStringLiteral("|");

QString field(const QString& line, int n, const QString& sep) { return delimited::field(line, n, sep); }

// A strict 32-bit integer.
int integer(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw tcpext::KayitHatasi(QStringLiteral("'%1' geçerli bir tamsayı değil").arg(text));
    return v;
}

// The comma format's position list: absolute first group, then differences, every 4th field.
QString positionList(const QString& line, int start)
{
    qint64 sum = 0;
    QString answer;
    for (int f = start;; f += 4) {
        const QString v = field(line, f, kComma);
        if (v.isEmpty() || v.contains(u'*'))
            break;
        sum += integer(v);
        answer += koordinat_saniye(QString::number(sum)) + u'|';
    }
    return answer;
}

// The part after "=" of the first field whose part before it is "K"; empty when none.
QString kField(const QString& line)
{
    const int count = alan_sayisi(line, kBar);
    for (int n = 1; n <= count; ++n) {
        const QString f = field(line, n, kBar);
        if (delimited::field(f, 1, QStringLiteral("=")) == QStringLiteral("K"))
            return delimited::field(f, 2, QStringLiteral("="));
    }
    return QString();
}

QString ignition(const QString& line, const QString& head)
{
    if (head != QStringLiteral("M2"))
        return QStringLiteral("1");
    const QString status = field(line, 7, kBar);
    if (status.size() == 2 && (status[0] == u'0' || status[0] == u'1'))
        return status.left(1);
    const QString k = kField(line); // an empty part, or none, leaves the ignition on
    return k.isEmpty() || k.startsWith(u'1') ? QStringLiteral("1") : QStringLiteral("0");
}

QString source(const QString& line, const QString& head)
{
    if (head == QStringLiteral("M1"))
        return QStringLiteral("0");
    if (head == QStringLiteral("M3"))
        return QStringLiteral("1");
    const QString k = kField(line);
    return k.size() >= 2 ? k.mid(1, 1) : QStringLiteral("0");
}

// A coordinate's sign taken off its text: a leading "-" or "+", or for degrees and minutes also
// a hemisphere letter at either end ("S" and "W" south and west), so that the digits are read as
// a north or east value and the sign is put back after. True for south or west.
bool negativeOff(QString& t, bool hemisphereLetters)
{
    t = t.trimmed();
    bool negative = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negative = t.startsWith(u'-');
        t = t.mid(1).trimmed();
        if (t.startsWith(u'-') || t.startsWith(u'+'))
            throw tcpext::KayitHatasi(QStringLiteral("'%1' geçerli bir koordinat değil").arg(t));
    } else if (hemisphereLetters && !t.isEmpty()) {
        for (const QChar end : {t.front(), t.back()})
            if (end == u'S' || end == u'W' || end == u's' || end == u'w')
                negative = true;
    }
    return negative;
}

QString withSign(const QString& value, bool negative)
{
    return negative && value != QStringLiteral("0") ? u'-' + value : value;
}

// Two digits of degrees, or three where a decimal mark follows three digits (a longitude of
// 100 degrees or more: "121.5" is 121.5 degrees, not 12.15).
int degreeDigits(const QString& t)
{
    if (t.size() < 4 || (t[3] != u'.' && t[3] != u','))
        return 2;
    for (int i = 0; i < 3; ++i)
        if (t[i] < u'0' || t[i] > u'9')
            return 2;
    return 3;
}

// The digits before the decimal mark ("." or ","); -1 when there is no mark.
int wholeDigits(const QString& t)
{
    int count = 0;
    for (const QChar c : t) {
        if (c == u'.' || c == u',')
            return count;
        if (c >= u'0' && c <= u'9')
            ++count;
    }
    return -1;
}

QString eightDigitFormat(const QString& line, const QString& key, const QString& sep)
{
    if (key == QStringLiteral("noktaid"))
        return field(line, 2, sep);
    if (key == QStringLiteral("enlem"))
        return koordinat_sekiz(field(line, 3, sep));
    if (key == QStringLiteral("boylam"))
        return koordinat_sekiz(field(line, 4, sep));
    return {};
}

} // namespace

int alan_sayisi(const QString& text, const QString& separator)
{
    return separator.isEmpty() ? 1 : int(text.count(separator)) + 1;
}

QString koordinat_saniye(const QString& text)
{
    // n / 1000 / 3600 - 180 degrees, in millionths: (n - 648 000 000) / 3.6, truncated towards
    // zero. Worked in whole numbers, as a double gives 29.1 degrees as 29.099999.
    const qint64 offset = qint64(integer(text)) - 648000000;
    return QString::number(offset * 10 / 36);
}

QString koordinat_sekiz(const QString& text)
{
    QString t = text;
    const bool negative = negativeOff(t, false);
    const int digits = degreeDigits(t) + 6;
    t.remove(u'.').remove(u',');
    if (t.trimmed().isEmpty())
        return {}; // no coordinate in the field: the line has no position, not one at 0 degrees
    t = t.size() < digits ? t.leftJustified(digits, u'0') : t.left(digits);
    return withSign(QString::number(integer(t)), negative);
}

QString koordinat_derecedakika(const QString& text)
{
    QString t = text;
    const bool negative = negativeOff(t, true);
    QString digits;
    for (const QChar c : t)
        if (c >= u'0' && c <= u'9')
            digits += c;
    QString s;
    int degreeWidth = 2;
    if (const int whole = wholeDigits(t); whole >= 3 && whole <= 5) {
        // ddmm.mmmm: the two digits before the decimal mark are the whole minutes and those before
        // them the degrees, one to three, a leading zero kept ("0512.12345" is 5 degrees 12.12345
        // minutes, "12130.5" 121 degrees 30.5 minutes); read as one number, the leading zero went
        // and the degrees took the first minute digit (51 degrees 21.2345 minutes).
        degreeWidth = whole - 2;
        s = digits.leftJustified(degreeWidth + 6, u'0');
        if (digits.count(u'0') == digits.size()) // all zeros: a unit without a fix, as before
            throw tcpext::KayitHatasi(QStringLiteral("'%1' geçerli bir koordinat değil").arg(text));
    } else {
        s = QString::number(integer(digits));
        if (s.size() < 8)
            s += QString(qMax(0, 8 - int(digits.size())), u'0');
        if (s.size() < 8)
            throw tcpext::KayitHatasi(QStringLiteral("'%1' geçerli bir koordinat değil").arg(text));
    }
    bool ok = false;
    int degrees = s.left(degreeWidth).toInt(&ok);
    if (!ok)
        degrees = 0;
    const double minutes = s.mid(degreeWidth, 6).toDouble() / 10000;
    // Minutes of 60 or more ("4160.5") name no position: storing them would move the point.
    if (minutes >= 60)
        throw tcpext::KayitHatasi(QStringLiteral("'%1' geçerli bir koordinat değil").arg(text));
    return withSign(QString::number(qint64(std::nearbyint((degrees + minutes / 60) * 1000000))), negative);
}

QString gps_coz0(const QString& line, const QString& key)
{
    const int type = integer(field(line, 1, kComma));
    if (key == QStringLiteral("tarih"))
        return field(line, 3, kComma);
    if (key == QStringLiteral("saat"))
        return field(line, 4, kComma);
    if (key == QStringLiteral("noktaid"))
        return field(line, 2, kComma).section(u'@', 0, 0);
    const bool latitude = key == QStringLiteral("enlem");
    if (!latitude && key != QStringLiteral("boylam"))
        return {};
    const int offset = latitude ? 1 : 0;
    if (type == 1)
        return koordinat_saniye(field(line, 5 + offset, kComma));
    if (type == 3 || type == 6)
        return koordinat_saniye(field(line, 9 + offset, kComma));
    if (type == 2)
        return positionList(line, 5 + offset);
    return {};
}

QString gps_coz1(const QString& line, const QString& key) { return eightDigitFormat(line, key, kComma); }

QString gps_coz2(const QString& line, const QString& key) { return eightDigitFormat(line, key, kBar); }

QString gps_coz3(const QString& line, const QString& key)
{
    const QString head = field(line, 1, kBar);
    if (key == QStringLiteral("noktaid"))
        return field(line, 2, kBar);
    if (key == QStringLiteral("enlem"))
        return koordinat_derecedakika(field(line, 3, kBar));
    if (key == QStringLiteral("boylam"))
        return koordinat_derecedakika(field(line, 4, kBar));
    if (key == QStringLiteral("kontak"))
        return ignition(line, head);
    if (key == QStringLiteral("kaynak"))
        return source(line, head);
    return {};
}

} // namespace gps
