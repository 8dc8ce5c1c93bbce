// Fields of a definition line with quoted values; see quoted_fields.h.
#include "delimited/quoted_fields.h"

namespace delimited {
namespace {

const QLatin1Char kQuote('\'');
const QLatin1Char kComma(',');

// The position of the quote that closes the one at `start`, -1 when none does.
qsizetype closingQuote(const QString& line, qsizetype start)
{
    for (qsizetype i = start + 1; i < line.size(); ++i) {
        if (line[i] != kQuote)
            continue;
        if (i + 1 < line.size() && line[i + 1] == kQuote) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

} // namespace

QStringList quotedFields(const QString& line)
{
    QStringList fields;
    qsizetype start = 0;
    for (;;) {
        qsizetype from = start;
        // A quoted field ends at its closing quote, as the writer writes it; a quote closed
        // elsewhere (a text that opens with a quote of its own, then a later field's quote)
        // does not take the commas after it.
        if (start < line.size() && line[start] == kQuote) {
            const qsizetype close = closingQuote(line, start);
            if (close >= 0 && (close + 1 == line.size() || line[close + 1] == kComma))
                from = close;
        }
        const qsizetype comma = line.indexOf(kComma, from);
        if (comma < 0) {
            fields << line.mid(start);
            return fields;
        }
        fields << line.mid(start, comma - start);
        start = comma + 1;
    }
}

QString textField(const QString& text)
{
    if (!text.contains(kComma))
        return text;
    return kQuote + QString(text).replace(kQuote, QStringLiteral("''")) + kQuote;
}

QString fieldText(const QString& field)
{
    if (field.size() < 2 || !field.startsWith(kQuote) || closingQuote(field, 0) != field.size() - 1)
        return field;
    const QString text = field.mid(1, field.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return text.contains(kComma) ? text : field;
}

} // namespace delimited
