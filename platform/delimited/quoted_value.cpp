// The split of a "VALUE,REST" line with a possibly quoted value; see quoted_value.h.
#include "delimited/quoted_value.h"

namespace delimited {

void splitQuotedValue(const QString& line, QString* value, QString* rest, RestWithoutComma withoutComma)
{
    qsizetype comma = line.indexOf(QLatin1Char(','));
    if (line.startsWith(QLatin1Char('\''))) {
        qsizetype i = 1;
        while (i < line.size()) {
            if (line[i] == QLatin1Char('\'')) {
                // In 'O''Neil, Ltd.',x the doubled quote is skipped as a pair, so the scan stops
                // at the quote before the last comma and the value keeps its quotes.
                if (i + 1 < line.size() && line[i + 1] == QLatin1Char('\'')) {
                    i += 2;
                    continue;
                }
                break;
            }
            ++i;
        }
        // Without a closing quote i has reached the line's size, so no comma is found and the
        // whole line becomes the value.
        comma = line.indexOf(QLatin1Char(','), i);
    }
    if (comma >= 0) {
        *value = line.left(comma);
        *rest = line.mid(comma + 1);
        return;
    }
    *value = line;
    *rest = withoutComma == RestWithoutComma::WholeLine ? line : QString();
}

} // namespace delimited
