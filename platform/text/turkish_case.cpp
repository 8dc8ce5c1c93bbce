// The dotted and dotless i are mapped first; every other letter follows Unicode's case rules,
// but for the few the Turkish code page holds only in lower case.
#include "text/turkish_case.h"

#include "text/cp1254.h"

namespace text {

namespace {

// The code page's characters whose upper-case form it cannot hold ("µ" to the Greek capital
// Mu, "ƒ" to its capital): upper-cased, they would go out to terminals and files as '?'.
bool keptByUpperCase(QChar c)
{
    static const QString kept = [] {
        QString k;
        for (int b = 0; b < 256; ++b) {
            const QChar c = cp1254Char(static_cast<unsigned char>(b));
            for (QChar u : QString(c).toUpper())
                if (cp1254Byte(u) == '?' && u != u'?') {
                    k += c;
                    break;
                }
        }
        return k;
    }();
    return kept.contains(c);
}

} // namespace

QString turkishUpper(const QString& s)
{
    QString t = s;
    bool kept = false;
    for (QChar& c : t) {
        if (c == u'i')
            c = u'\u0130';
        else if (c == u'\u0131')
            c = u'I';
        else if (c.unicode() >= 0x80 && !kept)
            kept = keptByUpperCase(c);
    }
    if (!kept)
        return t.toUpper();
    // The text between kept characters is upper-cased whole (a letter may become two, "ß" SS).
    QString out;
    qsizetype from = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t.at(i).unicode() < 0x80 || !keptByUpperCase(t.at(i)))
            continue;
        out += QStringView(t).mid(from, i - from).toString().toUpper();
        out += t.at(i);
        from = i + 1;
    }
    return out + QStringView(t).mid(from).toString().toUpper();
}

QString turkishLower(const QString& s)
{
    QString t = s;
    for (QChar& c : t) {
        if (c == u'I')
            c = u'\u0131';
        else if (c == u'\u0130')
            c = u'i';
    }
    return t.toLower();
}

bool turkishEqualsIgnoreCase(const QString& a, const QString& b)
{
    return turkishUpper(a) == turkishUpper(b);
}

namespace {

QString latinUpper(QString s)
{
    for (QChar& c : s) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return s;
}

} // namespace

bool turkishContainsIgnoreCase(const QString& text, const QString& searched)
{
    return turkishUpper(text).contains(turkishUpper(searched)) || latinUpper(text).contains(latinUpper(searched));
}

QString foldTurkishLetters(const QString& s)
{
    static constexpr char16_t from[] = u"\u00C7\u00E7\u011E\u011F\u0130\u0131\u00D6\u00F6\u015E\u015F\u00DC\u00FC";
    static constexpr char16_t to[] = u"CcGgIiOoSsUu";
    QString t = s;
    for (QChar& c : t) {
        for (int i = 0; i < 12; ++i) {
            if (c == from[i]) {
                c = QChar(to[i]);
                break;
            }
        }
    }
    return t;
}

} // namespace text
