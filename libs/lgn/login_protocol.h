// The requests of the login protocol and how their replies are read (greeting, product check,
// firm list, LOGIN, approval, mail settings); callers show the messages.
#pragma once

#include "login_values.h"

#include <QString>
#include <QStringList>

namespace lgn {

class LoginClient;

namespace protocol {

// The greeting's first "|" field is "W0".
bool readGreeting(LoginClient& client);
// "VELT?$" product "$" address; the reply is read and not examined.
bool productCheck(LoginClient& client, const QString& product, const QString& networkAddress);
// The firm list lines up to "/Bitir LISTE".
bool firmList(LoginClient& client, const QString& numbers, QStringList* lines);

struct LoginResult {
    enum Kind { Accepted, Refused, Unanswered, Other };
    Kind kind = Other;
    QString message; // the refusal text to show
};
// Sends LOGIN and, on "T0", takes the reply block into *values (the password included).
LoginResult login(LoginClient& client, const QString& firmId, const QString& user,
                  const QString& password, const QString& networkAddress, LoginValues* values);
// The text shown for a refusal reply; empty when the reply is no refusal.
QString refusalText(const QString& reply);

struct ApprovalResult {
    QString code;        // granted value, or "E1" (unreachable), "E2" (refused)
    QString message;     // the text to show, empty when granted
    QString description; // the approving user's description when granted
};
ApprovalResult approve(LoginClient& client, const QString& user, const QString& password,
                       const QString& networkAddress, const QString& module, const QString& key);

// "KullaniciSmtpYaz$" / "KullaniciPopYaz$" with user id and settings; true on "OK".
bool storeMailSettings(LoginClient& client, const QString& request, int userId, const QString& settings);

} // namespace protocol

} // namespace lgn
