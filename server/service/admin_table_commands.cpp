// The commands that read and write the service's tables. A user's stored password (a salted
// hash) never leaves the service: the user text goes out with an empty password field.
#include "admin_commands.h"

#include "fields.h"
#include "password_hash.h"
#include "server_tables.h"

#include <stdexcept>

namespace server {
namespace {

// Handlers that list work on a snapshot of ServerTables and join it into "$" and "|" separated
// text; handlers that write pass the received text on and turn the outcome into a reply. Failures
// take two paths: some become a reply such as "X1" or "E0", while an uncaught exception, such as
// that of requiredNumber, reaches AdminProtocol::handleLine and is answered with an empty line.
// The login handler also uses the protocol's token store, which later commands are checked
// against.
const QString kBar = QStringLiteral("|");
const QString kDollar = QStringLiteral("$");

QString numberedList(const QList<NumberedEntry>& entries)
{
    // Each entry ends in "|", the last one too: entries 1 "A" and 2 "B" give "1$A|2$B|", and no
    // entries give an empty text.
    QString out;
    for (const NumberedEntry& e : entries)
        out += QString::number(e.number) + kDollar + e.description + kBar;
    return out;
}

QString firmList(const Tables& t)
{
    QString out;
    for (const FirmRecord& f : t.firms)
        out += QString::number(f.id) + kDollar + f.code + kDollar + f.name + kDollar + f.year + kDollar
               + QString::number(f.number) + kBar;
    return out;
}

QString userList(const Tables& t)
{
    QString out;
    for (const UserRecord& u : t.users)
        out += QString::number(u.id) + kDollar + u.name + kDollar + u.description + kBar;
    return out;
}

QString ruleList(const Tables& t)
{
    // Rules end in "$" rather than "|", the same separator by which YETKILISTESIYAZ splits them.
    QString out;
    for (const AccessRule& r : t.rules)
        out += r.text() + kDollar;
    return out;
}

QString moduleRightList(const Tables& t, int key, const QString& module)
{
    // The heading is there even when no right matches, so a bare "MODULYETKI$" means none were
    // found for this key and module.
    QString out = QStringLiteral("MODULYETKI$");
    for (const ModuleRight& r : t.moduleRights)
        if (r.key == key && r.module == module)
            out += r.rightKey + u'=' + r.value + kDollar;
    return out;
}

// "OK" when a numbered table was written; "E0" when its file could not be, or when one of
// its numbers is not a number (nothing is stored then).
template <typename Write>
QString writeNumbered(Write write)
{
    // Only these two exception types become "E0"; others pass through to the protocol's handler.
    try {
        write();
        return QStringLiteral("OK");
    } catch (const SettingsWriteError&) {
        return QStringLiteral("E0");
    } catch (const RecordError&) {
        return QStringLiteral("E0");
    }
}

// The first user named exactly "admin" decides; another user of that name does not.
QString adminLogin(const ServerTables& tables, const QString& commandText, AdminTokens& tokens)
{
    // Must be read before the password check. If it is 4 here and revokeAll() makes it 5 during
    // the check, issue(4) returns an empty token and the login ends in "X1".
    const quint64 generation = tokens.generation();
    const QString name = field(commandText, 2, kBar);
    if (name != QStringLiteral("admin"))
        return QStringLiteral("X1");
    for (const UserRecord& u : tables.snapshot().users) {
        if (u.name != name)
            continue;
        if (!passwordMatches(u.password, field(commandText, 3, kBar)))
            return QStringLiteral("X1");
        const QString token = tokens.issue(generation);
        // AdminProtocol::runOpenCommand recognises a successful login by the leading "OK#"; with
        // another prefix the guard would count good logins as refused.
        return token.isEmpty() ? QStringLiteral("X1") : QStringLiteral("OK#") + token;
    }
    return QStringLiteral("X1");
}

} // namespace

// Throws instead of returning a default, so an unreadable id can't reach a find or delete as
// number 0.
int requiredNumber(const QString& text)
{
    bool ok = false;
    const int n = toInt(text, 0, &ok);
    if (!ok)
        throw std::runtime_error("not a number: " + text.toStdString());
    return n;
}

void addTableCommands(AdminProtocol& admin, ServerTables& tables)
{
    const auto whole = CommandMatch::WholeText;
    const auto bar = CommandMatch::FirstFieldByBar;
    const auto dollar = CommandMatch::FirstFieldByDollar;
    ServerTables* t = &tables;
    // The token store is a member of the protocol that also holds these handlers, so the pointer
    // lasts as long as they do.
    AdminTokens* tokens = &admin.tokens();

    admin.addCommand(QStringLiteral("ADMINLOGIN"), bar,
                     [t, tokens](const QString& c) { return adminLogin(*t, c, *tokens); });
    admin.addCommand(QStringLiteral("FIRMALISTESIVER"), whole, [t](const QString&) { return firmList(t->snapshot()); });
    admin.addCommand(QStringLiteral("FIRMAVER"), bar, [t](const QString& c) {
        // An id of -1 marks a firm that was not found.
        const FirmRecord f = t->findFirm(requiredNumber(field(c, 2, kBar)));
        return f.id == -1 ? QStringLiteral("X1") : f.text();
    });
    admin.addCommand(QStringLiteral("FIRMAYAZ"), bar,
                     [t](const QString& c) { return QString::number(t->saveFirm(afterFirstField(c))); });
    admin.addCommand(QStringLiteral("FIRMASIL"), bar,
                     [t](const QString& c) { return QString::number(t->deleteFirm(requiredNumber(field(c, 2, kBar)))); });
    admin.addCommand(QStringLiteral("KULLANICILISTESIVER"), whole, [t](const QString&) { return userList(t->snapshot()); });
    admin.addCommand(QStringLiteral("KULLANICIVER"), bar, [t](const QString& c) {
        UserRecord u = t->findUser(requiredNumber(field(c, 2, kBar)));
        if (u.id == -1)
            return QStringLiteral("X1");
        // u is a local copy, so clearing its password leaves the stored record alone.
        u.password.clear(); // a card sends a new password or none; the hash stays inside
        return u.text();
    });
    admin.addCommand(QStringLiteral("KULLANICIYAZ"), bar,
                     [t](const QString& c) { return QString::number(t->saveUser(afterFirstField(c))); });
    admin.addCommand(QStringLiteral("KULLANICISIL"), bar,
                     [t](const QString& c) { return QString::number(t->deleteUser(requiredNumber(field(c, 2, kBar)))); });
    admin.addCommand(QStringLiteral("KULLANICIGRUPLISTESIVER"), whole,
                     [t](const QString&) { return numberedList(t->snapshot().groups); });
    // writeGroups gets the whole command text with its word, unlike saveFirm and saveUser, which
    // get only what follows the word.
    admin.addCommand(QStringLiteral("KULLANICIGRUPLISTESIYAZ"), bar,
                     [t](const QString& c) { return writeNumbered([&] { t->writeGroups(c); }); });
    admin.addCommand(QStringLiteral("SMLISTESIVER"), whole, [t](const QString&) { return numberedList(t->snapshot().centres); });
    admin.addCommand(QStringLiteral("SMLISTESIYAZ"), bar,
                     [t](const QString& c) { return writeNumbered([&] { t->writeCentres(c); }); });
    admin.addCommand(QStringLiteral("YETKILISTESIVER"), whole, [t](const QString&) { return ruleList(t->snapshot()); });
    admin.addCommand(QStringLiteral("YETKILISTESIYAZ"), dollar, [t](const QString& c) {
        QStringList rules;
        // The first empty field ends the list: "YETKILISTESIYAZ$a$b$" yields a at n = 2 and b at n
        // = 3, then stops at n = 4.
        for (int n = 2; !field(c, n, kDollar).isEmpty(); ++n)
            rules << field(c, n, kDollar);
        return QString::number(t->writeAccessRules(rules));
    });
    admin.addCommand(QStringLiteral("MODULYETKILISTESIVER"), dollar, [t](const QString& c) {
        return moduleRightList(t->snapshot(), requiredNumber(field(c, 2, kDollar)), field(c, 3, kDollar));
    });
    // A "$" past the rights field is one inside a right: it would be stored cut, so nothing is.
    admin.addCommand(QStringLiteral("MODULYETKILISTESIYAZ"), dollar, [t](const QString& c) {
        // "MODULYETKILISTESIYAZ$5|M$k=1" holds two "$" and passes; a third, even at the very end,
        // is refused.
        if (c.count(kDollar) > 2)
            return QStringLiteral("E0");
        const QString keyAndModule = field(c, 2, kDollar);
        // Outside the try on purpose of the reply: a bad key is answered with an empty line, not
        // "E0".
        const int key = requiredNumber(field(keyAndModule, 1, kBar));
        try {
            t->writeModuleRights(key, field(keyAndModule, 2, kBar), field(c, 3, kDollar));
        } catch (const RecordError&) {
            return QStringLiteral("E0");
        }
        return QStringLiteral("OK");
    });
}

} // namespace server
