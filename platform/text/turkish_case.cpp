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

} // namespace text
