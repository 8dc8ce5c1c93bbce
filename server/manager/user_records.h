// The user texts of the manager's user pages: one user as "KULLANICIVER" answers it and
// "KULLANICIYAZ" carries it, the user list as picker lines, and the group list of
// "KULLANICIGRUPLISTESIVER" as the lines the user card and the module rights read.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace manager {

// The width the service keeps of a login name, a password and a description.
inline constexpr int kUserTextWidth = 30;
// The width of a description on the card: the client stamps the description as the user into
// the firm's 20-character user columns (KKULLANICI of the cards, KULLANICI of the change log),
// which PostgreSQL refuses to overflow, so a longer one would stop that user's every card save.
inline constexpr int kUserDescriptionWidth = 20;

struct UserCard {
    int id = 0;          // 0: not stored yet ("-1" on the wire)
    QString login;
    QString password;    // the service answers it empty; empty on a save keeps the stored one
    QString description;
    bool active = true;
    int centre = 0;      // 0: all centres
    int group = 0;       // 0: no group
};

// Field 1 as a number (0 when it is not one); field 5 "1" is active, anything else passive.
UserCard readUserText(const QString& text);
// The seven fields, each followed by "|"; the ID "-1" for a card not stored yet.
QString userText(const UserCard& card);

// Picker lines "[ID] description" of a "KULLANICILISTESIVER" reply ("ID$login$description|"
// entries), with the IDs and login names beside them.
struct UserChoices {
    QStringList lines;
    QList<int> ids;
    QStringList logins;
};
UserChoices readUserChoices(const QString& reply);

// "KULLANICIGRUPLISTESIVER" as lines "number|description|"; empty when the channel fails ("W1",
// "W2..." or "X"), without a message.
QStringList kullanicigrup_listesi();
// The number in the first field of a group line.
int groupLineNumber(const QString& line);

} // namespace manager
