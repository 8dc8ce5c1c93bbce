// Centre lists, write right and read filter; unknown modes grant nothing, and centre numbers
// reach the SQL only as integers, so a centre line cannot change the query.
#include "centre_rights.h"

#include "delimited/delimited.h"

namespace lgn {

namespace {

const QString kBar = QStringLiteral("|");

// Blanks around the digits are accepted. When the text is no integer, toLongLong yields 0, so
// `value` is still written and only the result tells a failure from a real 0.
bool asInteger(const QString& text, qlonglong* value)
{
    bool ok = false;
    *value = text.trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

QString CentreRights::numberOf(const QString& line)
{
    return delimited::field(line, 1, kBar);
}

QString CentreRights::descriptionOf(const QString& line)
{
    return delimited::field(line, 2, kBar);
}

void CentreRights::build(int userCentre, int mode, const QStringList& centreLines)
{
    u_ = userCentre;
    mode_ = mode;
    write_.clear();
    read_.clear();
    const QString u = QString::number(userCentre);
    for (const QString& line : centreLines) {
        const QString number = numberOf(line);
        // Centres form a tree by their digits, so this compares text, not numbers: user centre 12
        // may write 12 and 120, but not 1 or 21. User centre 0 takes every line.
        const bool writable = userCentre == 0 || number.startsWith(u);
        // A shorter number that begins the user's own is an ancestor: for 12 that is 1, readable
        // but not writable. The empty check matters because every text starts with an empty one.
        const bool above = u.size() >= 2 && number.size() < u.size() && u.startsWith(number) && !number.isEmpty();
        if (writable)
            write_.append(line);
        if (writable || number == QLatin1String("0") || above)
            read_.append(line);
    }
}

bool CentreRights::known() const
{
    return mode_ == 0 || ((mode_ == 1 || mode_ == 2) && u_ >= 0);
}

// The picker is reached only with more than one writable line, and not in mode 1 with a user
// centre of 1 or above, where the proposal or the own centre answers directly.
int CentreRights::centreForNewRecord(int proposed, const std::function<int(int)>& pick) const
{
    if (!known())
        return -1;
    if (mode_ == 0)
        return 0;
    if (mode_ == 1 && u_ >= 1)
        return proposed != -1 ? proposed : u_;
    if (write_.size() > 1)
        return pick(proposed);
    return mode_ == 1 ? 0 : u_;
}

bool CentreRights::mayWrite(int centre) const
{
    if (!known())
        return false;
    if (mode_ == 0)
        return true;
    // Mode 1 goes by number, not by the lists: centre 0 writes everywhere, 1 everywhere but 0, 2
    // from 2 upwards, and any higher centre only in itself.
    if (mode_ == 1) {
        if (u_ == 0)
            return true;
        if (u_ == 1)
            return centre != 0;
        if (u_ == 2)
            return centre >= 2;
        return centre == u_;
    }
    for (const QString& line : write_) {
        qlonglong n = 0;
        if (!asInteger(numberOf(line), &n))
            n = 0;
        if (n == centre)
            return true;
    }
    return false;
}

QStringList CentreRights::readFilter(const QString& alias, const QString& prefix) const
{
    // A NULL centre counts as 0 in the query. Alias "t" gives COALESCE(t.SM,0).
    const QString column = QStringLiteral("COALESCE(%1SM,0)").arg(alias.isEmpty() ? QString() : alias + u'.');
    auto test = [&](const QString& word, const QString& value) {
        return QStringLiteral("%1%2 (%3=%4)").arg(prefix, word, column, value);
    };
    QStringList lines;
    if (!known()) { // fail closed: nothing is readable
        lines << prefix + QStringLiteral("and ((%1=-1)").arg(column) << QStringLiteral(")");
        return lines;
    }
    // An empty result means no restriction, so the caller's query stays as it is.
    if (mode_ == 0 || u_ == 0 || (mode_ == 1 && u_ <= 2))
        return lines;
    if (mode_ == 1) {
        lines << prefix + QStringLiteral("and ((%1=0)").arg(column) << test(QStringLiteral("or"), QStringLiteral("1"))
              << test(QStringLiteral("or"), QString::number(u_)) << QStringLiteral(")");
        return lines;
    }
    // The opening -1 term lets each centre follow with "or", and keeps the SQL complete when no
    // line adds one.
    lines << prefix + QStringLiteral("and ((%1=-1)").arg(column);
    for (const QString& line : read_) {
        qlonglong n = 0;
        if (asInteger(numberOf(line), &n))
            lines << test(QStringLiteral("or"), QString::number(n));
    }
    lines << QStringLiteral(")");
    return lines;
}

} // namespace lgn
