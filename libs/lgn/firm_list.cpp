// Firm and year lists from the firm list lines. Groups are matched by the firm's position in the
// list counted from 1, as the server numbers them.
#include "firm_list.h"

#include "delimited/delimited.h"

namespace lgn {

namespace {

const QString kDollar = QStringLiteral("$");

QString field(const QString& line, int n)
{
    return delimited::field(line, n, kDollar);
}

// A header has "0" in field 1, its group number in field 2 and the firm's name in field 4.
bool isHeader(const QString& line)
{
    return field(line, 1) == QLatin1String("0");
}

// In a year line field 2 is the firm's position and field 3 the firm id: "2$1$37$2024" is the
// second year of the first firm, with id 37.
bool isYearOf(const QString& line, int position)
{
    return field(line, 3) != QLatin1String("0") && field(line, 2) == QString::number(position);
}

} // namespace

QList<FirmList::Firm> FirmList::firms() const
{
    QList<Firm> out;
    for (const QString& line : lines_)
        if (isHeader(line))
            out.append(Firm{field(line, 2).toInt(), field(line, 4)});
    return out;
}

// Compares group numbers but answers a position in firms(), which is what years() and firmId()
// expect.
int FirmList::defaultIndex(int defaultFirm) const
{
    const QList<Firm> all = firms();
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).group == defaultFirm)
            return i;
    return all.isEmpty() ? -1 : 0;
}

QStringList FirmList::years(int firmIndex) const
{
    QStringList out;
    for (const QString& line : lines_)
        if (isYearOf(line, firmIndex + 1))
            out.append(field(line, 4));
    return out;
}

// Both positions count from 0 and the lines from 1, so (0, 1) looks for field 2 = 1 and field 1 =
// 2. The last match wins; without one the first line's id is taken, and an empty list gives an
// empty id.
QString FirmList::firmId(int firmIndex, int yearIndex) const
{
    QString id;
    bool found = false;
    for (const QString& line : lines_) {
        if (isYearOf(line, firmIndex + 1) && field(line, 1) == QString::number(yearIndex + 1)) {
            id = field(line, 3);
            found = true;
        }
    }
    if (!found && !lines_.isEmpty())
        id = field(lines_.first(), 3);
    return id;
}

} // namespace lgn
