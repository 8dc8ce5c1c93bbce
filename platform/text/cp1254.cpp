// Windows-1254 table: bytes 0x80-0x9F and six letters differ from Latin-1.
#include "text/cp1254.h"

#include <QHash>

namespace text {
namespace {

// Code points of 0x80-0x9F; unassigned bytes keep their own value (C1 controls).
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
};

// The table index is the byte less 0x80, so 0x9F reads kHigh[31], the last entry. Bytes outside
// that range and the six cases map to themselves, as in Latin-1: 0xE7 gives U+00E7, "ç".
char16_t codePoint(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F)
        return kHigh[b - 0x80];
    switch (b) {
    case 0xD0: return 0x011E; // Ğ
    case 0xDD: return 0x0130; // İ
    case 0xDE: return 0x015E; // Ş
    case 0xF0: return 0x011F; // ğ
    case 0xFD: return 0x0131; // ı
    case 0xFE: return 0x015F; // ş
    default: return b;
    }
}

// Built from codePoint, so both directions follow one table. Bytes below 0x80 are left out:
// callers must handle those characters themselves before looking here.
const QHash<char16_t, unsigned char>& reverseTable()
{
    static const QHash<char16_t, unsigned char> table = [] {
        QHash<char16_t, unsigned char> t;
        for (int b = 0x80; b <= 0xFF; ++b)
            t.insert(codePoint(static_cast<unsigned char>(b)), static_cast<unsigned char>(b));
        return t;
    }();
    return table;
}

bool inCodePage(QChar c) { return c.unicode() < 0x80 || reverseTable().contains(c.unicode()); }

} // namespace

QChar cp1254Char(unsigned char byte) { return QChar(codePoint(byte)); }

char cp1254Byte(QChar c)
{
    // A result of '?' is ambiguous, since a real '?' also gives it. A caller that has to tell them
    // apart must compare with the character it passed in.
    const char16_t u = c.unicode();
    if (u < 0x80)
        return static_cast<char>(u);
    const auto& table = reverseTable();
    const auto it = table.constFind(u);
    return it == table.constEnd() ? '?' : static_cast<char>(it.value());
}

QString firstOutsideCp1254(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inCodePage(c))
            continue;
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        return text.mid(i, pair ? 2 : 1);
    }
    return {};
}

QString fromCp1254(const char* data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < size; ++i)
        dst[i] = cp1254Char(static_cast<unsigned char>(data[i]));
    return out;
}

QString fromCp1254(const QByteArray& bytes) { return fromCp1254(bytes.constData(), bytes.size()); }

QByteArray toCp1254(const QString& text)
{
    // Each UTF-16 unit yields at most one byte, so the text's size is enough room. A surrogate
    // pair takes two units and yields one byte, hence the truncate: "x😀y" has 4 units and ends as
    // 3 bytes.
    QByteArray out(text.size(), Qt::Uninitialized);
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is one character outside the code page: one '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        // After a pair, `c` is still its high surrogate, which the table does not hold, so this
        // writes the single '?'.
        out[n++] = cp1254Byte(c);
    }
    out.truncate(n);
    return out;
}

} // namespace text
