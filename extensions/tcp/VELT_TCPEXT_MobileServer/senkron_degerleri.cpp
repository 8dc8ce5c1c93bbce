// Folding, value forms and the literal reader of the synchronisation commands.
#include "senkron_degerleri.h"

#include "senkron_katalog.h"

#include "db/dataset.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace senkron {

namespace {

// A text on one line: CR LF, a lone CR or LF, and NUL (which ends the bytes handed to the
// peer) each become one space, since every piece reaches the terminal as one CR LF line.
QString tekSatir(QString text)
{
    // The pair goes first: the loop below works on single characters and would turn the CR and LF
    // of one break into two spaces. "a\r\nb" becomes "a b".
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == QChar(0))
            c = u' ';
    return text;
}

QString shortestDecimal(double v) { return QString::number(v, 'f', QLocale::FloatingPointShortest); }

// The codes are those tipKodu() of the catalogue hands out: 61 datetime, 58 smalldatetime.
bool isDate(int code) { return code == 61 || code == 58; }
bool isBit(int code) { return code == 104; }
// 108 numeric, 62 float, 106 decimal, 59 real.
bool isDecimal(int code) { return code == 108 || code == 62 || code == 106 || code == 59; }
// 56 int, 127 bigint, 52 smallint, 48 tinyint.
bool isWhole(int code) { return code == 56 || code == 127 || code == 52 || code == 48; }
// 231 nvarchar, 167 varchar, 175 char, 239 nchar. The codes of text, ntext and image are in none
// of these groups, so betikDegeri() gives an empty string for them.
bool isText(int code) { return code == 231 || code == 167 || code == 175 || code == 239; }

QString displayText(const QVariant& value, const Sutun& column)
{
    if (value.isNull())
        return {};
    const int code = column.tipKodu;
    if (isDate(code)) {
        const QDateTime dt = db::Dataset::toDateTime(value);
        if (!dt.isValid())
            return {};
        // A time of exactly midnight counts as a date without a time and is left out; 08:15 on the
        // same day is written in full as 08:15:00.
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd.MM.yyyy"))
                                        : dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    }
    if (isBit(code))
        return db::Dataset::toBoolean(value) ? QStringLiteral("True") : QStringLiteral("False");
    if (isDecimal(code))
        return shortestDecimal(db::Dataset::toNumber(value));
    return db::Dataset::toText(value);
}

// A number literal as a whole number or a decimal; one that does not fit either (beyond 64 bits,
// or beyond a double's range) is refused rather than stored as 0 or as infinity.
bool sayiLiterali(const QString& text, QVariantList* values)
{
    bool ok = false;
    // Whole numbers stay out of double, which is exact only up to 2^53: 9007199254740993 keeps its
    // last digit here. A text with a point or an exponent, such as "1e3", goes on to the decimal
    // branch.
    if (!text.contains(u'.') && !text.contains(u'e', Qt::CaseInsensitive)) {
        const qint64 v = text.toLongLong(&ok);
        if (ok)
            *values << v;
        return ok;
    }
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *values << v;
    return true;
}

} // namespace

QString turkce_sadelestir(const QString& text)
{
    // The two strings are paired by position, so they must keep the same length and order: "Ğ"
    // stands at index 1 and so does "G". A letter added to one needs its partner at the same place
    // in the other.
    static const QString from = QStringLiteral("ÇĞİÖŞÜçğıöşü");
    static const QString to = QStringLiteral("CGIOSUcgiosu");
    QString out = text;
    for (QChar& c : out) {
        const qsizetype at = from.indexOf(c);
        if (at >= 0)
            c = to[at];
    }
    return out;
}

// Worked through, the text "Çay, 5|µ" comes out as "Cay. 5¦u". The comma rule runs on the finished
// display text, so it touches commas in notes as well as in numbers.
QString akisMetni(const QVariant& value, const Sutun& column)
{
    // The stream's field separator and row-end byte (0xB5) inside a value would split its row.
    QString text = tekSatir(displayText(value, column)).replace(u',', u'.');
    text.replace(u'|', QChar(0x00A6)).replace(QChar(0x00B5), u'u');
    return turkce_sadelestir(text);
}

QString betikDegeri(const QVariant& value, int tipKodu)
{
    // NULL and an empty text are treated alike for dates and decimals: they are written as '' and
    // 0.
    const bool empty = value.isNull() || value.toString().isEmpty();
    if (isWhole(tipKodu)) {
        bool ok = false;
        // Read as a 64-bit whole first, which keeps long keys exact. Only what toLongLong()
        // refuses, such as "12.0", falls back on toNumber().
        const qint64 v = value.toString().trimmed().toLongLong(&ok);
        return QString::number(ok ? v : qint64(db::Dataset::toNumber(value)));
    }
    if (isDate(tipKodu)) {
        const QDateTime dt = empty ? QDateTime() : db::Dataset::toDateTime(value);
        // Month first and without the time of day: 31 December 2024, 08:15 becomes '12.31.2024'.
        // tarihDegeri() accepts this form and the empty '' when a terminal sends them back.
        return dt.isValid() ? u'\'' + dt.toString(QStringLiteral("MM.dd.yyyy")) + u'\'' : QStringLiteral("''");
    }
    if (isBit(tipKodu))
        return db::Dataset::toBoolean(value) ? QStringLiteral("1") : QStringLiteral("0");
    if (isDecimal(tipKodu))
        return shortestDecimal(empty ? 0.0 : db::Dataset::toNumber(value));
    // Quotes are doubled after the line breaks are gone, so O'Neil is written 'O''Neil';
    // sqlLiteralleri() undoes the doubling on the way in.
    if (isText(tipKodu))
        return u'\'' + tekSatir(db::Dataset::toText(value)).replace(u'\'', QStringLiteral("''")) + u'\'';
    return {};
}

bool tarihDegeri(QVariant* value, int tipKodu)
{
    // Only a text in a date column is converted; a number or a NULL passes through unchanged and
    // still counts as success.
    if (!isDate(tipKodu) || value->typeId() != QMetaType::QString)
        return true;
    if (value->toString().trimmed().isEmpty()) {
        *value = QVariant(QMetaType::fromType<QDateTime>());
        return true;
    }
    QDateTime dt = db::Dataset::toDateTime(*value);
    // The form the scripts write dates to the terminals in (month first), read back as such.
    const QString metin = value->toString().trimmed();
    // These forms are tried only when toDateTime() could not read the text, and fromString() must
    // match the whole of it: "12.31.2024 08:15" fails the first form for want of seconds and
    // matches the second.
    for (const char* bicim : {"MM.dd.yyyy hh:mm:ss", "MM.dd.yyyy hh:mm", "MM.dd.yyyy"}) {
        if (dt.isValid())
            break;
        dt = QDateTime::fromString(metin, QLatin1String(bicim));
    }
    if (!dt.isValid())
        return false;
    *value = dt;
    return true;
}

bool sayiDegeri(QVariant* value, int tipKodu)
{
    const bool bit = isBit(tipKodu), whole = isWhole(tipKodu);
    if ((!bit && !whole && !isDecimal(tipKodu)) || value->isNull())
        return true;
    QVariant v = *value;
    if (v.typeId() == QMetaType::QString) {
        const QString text = v.toString().trimmed();
        if (text.isEmpty()) {
            *value = QVariant();
            return true;
        }
        const bool dogru = text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        // The words are taken for a bit column only. In a whole or decimal column "true" goes on
        // to sayiLiterali() and is refused.
        if (bit && (dogru || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)) {
            *value = qint64(dogru ? 1 : 0);
            return true;
        }
        QVariantList sayi;
        if (!sayiLiterali(text, &sayi))
            return false;
        v = sayi.first();
    }
    // Any number other than 0 is 1, so 0.5 and -1 both set the bit.
    if (bit) {
        *value = qint64(v.toDouble() != 0 ? 1 : 0);
    } else if (whole && v.typeId() == QMetaType::Double) {
        // Cut, not rounded: 3.9 becomes 3 and -3.9 becomes -3.
        const double kesik = std::trunc(v.toDouble());
        // The bound lies just under 2^63 (about 9.22e18), beyond which the cast to qint64 is
        // undefined. Written as a negated "less than", the test refuses NaN too.
        if (!(std::fabs(kesik) < 9.2e18))
            return false;
        *value = qint64(kesik);
    } else {
        *value = v;
    }
    return true;
}

bool sqlLiteralleri(const QString& text, QVariantList* values)
{
    // \G ties each match to the position given, so stray text between literals fails the match
    // instead of being skipped. Group 1 is a quoted text, 2 is NULL, 3 a number, and 4 the comma,
    // empty at the end. 'O''Neil', NULL, 3.5 yields O'Neil, a null value and 3.5.
    static const QRegularExpression literal(
        QStringLiteral(R"(\G\s*(?:'((?:[^']|'')*)'|(NULL)|([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))\s*(,|$))"),
        QRegularExpression::CaseInsensitiveOption);
    // Values are appended as they are read, so after a false return the list may hold the literals
    // before the bad one; use it only on true.
    values->clear();
    qsizetype at = 0;
    while (at < text.size()) {
        const QRegularExpressionMatch m = literal.match(text, at);
        if (!m.hasMatch() || m.capturedLength() == 0)
            return false;
        // The start position tells whether the group took part at all. Testing for an empty
        // capture would lose the literal '', which is a real, empty text.
        if (m.capturedStart(1) >= 0)
            *values << m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
        else if (m.capturedStart(2) >= 0)
            *values << QVariant();
        else if (!sayiLiterali(m.captured(3), values))
            return false;
        at = m.capturedEnd(0);
        if (m.captured(4).isEmpty())
            return at == text.size();
    }
    return false; // empty, or a "," with no literal after it
}

} // namespace senkron
