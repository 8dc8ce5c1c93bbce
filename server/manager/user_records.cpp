/*
 * Translates between the separated texts of the administration channel and the values the user
 * pages work with. A user card travels as seven fields split by "|", and reading and writing must
 * keep the same field order. The picker list nests "$" fields inside "|" entries, and the group
 * list is fetched here and rewritten as "|" lines that can be split again later.
 */
#include "user_records.h"

#include "admin_channel.h"
#include "admin_records.h"
#include "library_wrappers.h"
#include "mainfrm.h"

namespace manager {
namespace {

const QString kBar = QStringLiteral("|");
const QString kDollar = QStringLiteral("$");

} // namespace

UserCard readUserText(const QString& text)
{
    const auto f = [&](int n) { return strparam(text, n, kBar); };
    UserCard u;
    u.id = wholeNumber(f(1), 0);
    u.login = f(2);
    u.password = f(3);
    u.description = f(4);
    u.active = f(5) == QStringLiteral("1");
    u.centre = wholeNumber(f(6), 0);
    u.group = wholeNumber(f(7), 0);
    return u;
}

QString userText(const UserCard& c)
{
    // A new card with the login "kasa" and the other members at their defaults gives
    // "-1|kasa|||1|0|0|".
    const QStringList fields{c.id == 0 ? QStringLiteral("-1") : QString::number(c.id), c.login, c.password,
                             c.description, c.active ? QStringLiteral("1") : QStringLiteral("0"),
                             QString::number(c.centre), QString::number(c.group)};
    return fields.join(kBar) + kBar;
}

UserChoices readUserChoices(const QString& reply)
{
    UserChoices choices;
    const int count = strparam_count(reply, kBar);
    for (int n = 1; n <= count; ++n) {
        const QString item = strparam(reply, n, kBar);
        const QString id = strparam(item, 1, kDollar);
        // The three lists grow together, so one index serves them all: "3$kasa$Kasiyer" adds the
        // line "[3] Kasiyer", the ID 3 and the login "kasa".
        choices.lines << u'[' + id + QStringLiteral("] ") + strparam(item, 3, kDollar);
        choices.ids << wholeNumber(id, 0);
        choices.logins << strparam(item, 2, kDollar);
    }
    return choices;
}

QStringList kullanicigrup_listesi()
{
    const QString reply = komut(QStringLiteral("KULLANICIGRUPLISTESIVER"));
    QStringList lines;
    if (!channelMessage(reply).isEmpty())
        return lines;
    for (const NumberedItem& g : readNumberedList(reply))
        lines << QString::number(g.number) + kBar + g.description + kBar;
    return lines;
}

int groupLineNumber(const QString& line) { return wholeNumber(strparam(line, 1, kBar), 0); }

} // namespace manager
