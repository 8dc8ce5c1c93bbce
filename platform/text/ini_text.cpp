/*
 * Returns a setting's text from QSettings unless QSettings has parsed it as a list. In that case
 * the ini file is opened again and scanned line by line, tracking the current section, until the
 * end, so that the last line naming the key wins. Section and key names are decoded before they
 * are compared, while the value is only cut at its comment and trimmed. If the scan finds nothing,
 * the list's parts are joined with commas.
 */
#include "text/ini_text.h"

#include <QFile>

namespace text {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimmed(QStringView s)
{
    while (!s.isEmpty() && isBlank(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

// A section or key name as QSettings reads it: %XX and %UXXXX decoded, a backslash as "/".
QString unescapedName(QStringView raw)
{
    QString name;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == u'\\') {
            name += u'/';
            continue;
        }
        if (c == u'%') {
            const bool wide = i + 1 < raw.size() && raw[i + 1] == u'U';
            // For "%U0131" at `i`, `from` is i + 2 and four digits are read; for "%F6" it is i + 1
            // and two. Too few characters left, or digits that are not hex, leave `ok` false and
            // the "%" stays in the name as typed.
            const qsizetype digits = wide ? 4 : 2, from = i + 1 + (wide ? 1 : 0);
            bool ok = false;
            const uint code = from + digits <= raw.size() ? raw.sliced(from, digits).toUInt(&ok, 16) : 0;
            if (ok) {
                name += QChar(char16_t(code));
                i = from + digits - 1;
                continue;
            }
        }
        name += c;
    }
    return name;
}

// The value after "=" up to the line's end or an unquoted ";" (which starts a comment, as for
// QSettings), blanks around it dropped.
QString lineValue(QStringView rest)
{
    bool quoted = false;
    qsizetype end = 0;
    for (; end < rest.size(); ++end) {
        const QChar c = rest[end];
        // The character after a backslash is skipped, so an escaped quote does not toggle
        // `quoted`. A backslash at the very end takes `end` one past the size, which the qMin
        // below brings back.
        if (c == u'\\')
            ++end;
        else if (c == u'"')
            quoted = !quoted;
        else if (c == u';' && !quoted)
            break;
    }
    return trimmed(rest.first(qMin(end, rest.size()))).toString();
}

// The raw value of the full key `wanted` in the ini file; the last line naming it counts.
bool rawValue(const QString& file, const QString& wanted, QString* value)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString content = QString::fromUtf8(f.readAll());
    QString section;
    bool found = false;
    for (QStringView line : QStringView(content).split(u'\n')) {
        line = trimmed(line.endsWith(u'\r') ? line.chopped(1) : line);
        if (line.isEmpty() || line.front() == u';')
            continue;
        if (line.front() == u'[') {
            const qsizetype close = line.indexOf(u']');
            section = unescapedName(trimmed(line.sliced(1, (close < 0 ? line.size() : close) - 1)));
            // QSettings gives the keys of [General] without a section prefix, so they are compared
            // here as bare keys.
            if (section.compare(u"general", Qt::CaseInsensitive) == 0)
                section.clear();
            continue;
        }
        // Drops lines without "=" and lines with nothing before it.
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            continue;
        const QString key = unescapedName(trimmed(line.first(equals)));
        if ((section.isEmpty() ? key : section + u'/' + key) == wanted) {
            *value = lineValue(line.sliced(equals + 1));
            found = true;
        }
    }
    return found;
}

} // namespace

QString iniText(const QSettings& settings, const QString& key, const QString& fallback)
{
    const QVariant v = settings.value(key, fallback);
    if (v.typeId() != QMetaType::QStringList)
        return v.toString();
    // rawValue knows nothing of the open group, so it needs the key with the group in front:
    // "Servis" and "Arguments" give "Servis/Arguments".
    const QString full = settings.group().isEmpty() ? key : settings.group() + u'/' + key;
    QString raw;
    if (rawValue(settings.fileName(), full, &raw))
        return raw;
    return v.toStringList().join(u',');
}

} // namespace text
