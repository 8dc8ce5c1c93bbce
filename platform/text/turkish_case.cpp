// The dotted and dotless i are mapped first; every other letter follows Unicode's case rules.
#include "text/turkish_case.h"

namespace text {

QString turkishUpper(const QString& s)
{
    QString t = s;
    for (QChar& c : t) {
        if (c == u'i')
            c = u'\u0130';
        else if (c == u'\u0131')
            c = u'I';
    }
    return t.toUpper();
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
