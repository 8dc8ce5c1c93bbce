// Request lines and reply handling of the login protocol, client side: refusal texts, the
// login reply block and the approval replies.
#include "login_protocol.h"

#include "delimited/delimited.h"
#include "login_client.h"

namespace lgn::protocol {

namespace {

// Turns each login request into one separated text line, sends it through LoginClient and sorts
// the reply into a result for the caller. Replies carry no request number and are matched by order
// alone, so each exchange must read its whole answer, including a block up to its "/Bitir" line,
// before the next request goes out. LOGIN separates its fields with "$" and the approval request
// with "|".
QString field(const QString& line, int n, const char* separator)
{
    return delimited::field(line, n, QString::fromLatin1(separator));
}

const QString kUnreachable = QStringLiteral("VELT Sunucusuna Ulaşılamıyor");

// A typed name or password holding the request's field separator would end its field early on
// the server, which then checks the text before it (and reads the rest as the next fields). No
// stored name or password holds a separator, so such an entry is refused without asking.
bool holdsSeparator(const QString& separator, const QString& user, const QString& password)
{
    // The separator depends on the request: a password "a|b" passes for LOGIN but is refused for
    // an approval.
    return user.contains(separator) || password.contains(separator);
}

} // namespace

// Must be the first read after connecting, because the greeting arrives unscrambled and later
// lines do not.
bool readGreeting(LoginClient& client)
{
    QString line;
    return client.readGreeting(&line) && field(line, 1, "|") == QLatin1String("W0");
}

bool productCheck(LoginClient& client, const QString& product, const QString& networkAddress)
{
    QString reply;
    // True means only that some reply arrived. Reading it still matters: left in the stream, it
    // would be taken as the first line of the firm list.
    return client.request(QStringLiteral("VELT?$") + product + u'$' + networkAddress, &reply);
}

bool firmList(LoginClient& client, const QString& numbers, QStringList* lines)
{
    const QString request = numbers.isEmpty() ? QStringLiteral("Firma Listesi?")
                                              : QStringLiteral("Firma Listesi?|") + numbers;
    return client.send(request) && client.readBlock(QStringLiteral("/Bitir LISTE"), lines);
}

// T1 to T3 must be the whole reply, while T4 and T5 are found by their first field because the
// second holds the address or computer to show. "T4$AA" gives the T4 text with "(AA)" in it. "T0"
// and unknown replies give an empty text, so callers must test for success themselves.
QString refusalText(const QString& reply)
{
    if (reply == QLatin1String("T1"))
        return QStringLiteral("Kullanıcı Adı veya Parola yanlış");
    if (reply == QLatin1String("T2"))
        return QStringLiteral("Sisteme Giriş Yetkiniz Yok");
    if (reply == QLatin1String("T3"))
        return QStringLiteral("Seçili Firmaya Giriş Yetkiniz Yok");
    const QString code = field(reply, 1, "$");
    if (code == QLatin1String("T4"))
        return QStringLiteral("Ağ Adresiniz (%1) Sisteme Giriş İçin Yetkili Değil").arg(field(reply, 2, "$"));
    if (code == QLatin1String("T5"))
        return QStringLiteral("Bilgisayarınız (%1) Sisteme Giriş İçin Yetkili Değil").arg(field(reply, 2, "$"));
    return {};
}

LoginResult login(LoginClient& client, const QString& firmId, const QString& user,
                  const QString& password, const QString& networkAddress, LoginValues* values)
{
    if (holdsSeparator(QStringLiteral("$"), user, password))
        return {LoginResult::Refused, refusalText(QStringLiteral("T1"))};
    QString reply;
    // The four values go in through one arg call, so a "%1" typed in the password is not replaced
    // by another value.
    const QString request = QStringLiteral("LOGIN$%1$%2$%3$%4$").arg(firmId, user, password, networkAddress);
    if (!client.request(request, &reply))
        return {LoginResult::Unanswered, {}};
    if (const QString text = refusalText(reply); !text.isEmpty())
        return {LoginResult::Refused, text};
    if (reply != QLatin1String("T0"))
        return {LoginResult::Other, {}};
    QStringList block;
    // "T0" alone is not yet a login: if the block breaks off before its end line, the result is
    // Unanswered and *values stays untouched.
    if (!client.readBlock(QStringLiteral("/Bitir LOGIN"), &block))
        return {LoginResult::Unanswered, {}};
    LoginValues taken;
    for (const QString& line : block)
        taken.take(line);
    // The block has no key for the password, so the typed one is added here.
    taken.parola = password;
    *values = taken;
    return {LoginResult::Accepted, {}};
}

ApprovalResult approve(LoginClient& client, const QString& user, const QString& password,
                       const QString& networkAddress, const QString& module, const QString& key)
{
    if (!client.isConnected())
        return {QStringLiteral("E1"), kUnreachable, {}};
    if (holdsSeparator(QStringLiteral("|"), user, password))
        return {QStringLiteral("E2"), QStringLiteral("Kullanıcı Girişi Reddedildi"), {}};
    QString reply;
    const QString request = QStringLiteral("BKMODULYETKI|0|%1|%2|%3|%4|%5|").arg(user, password, networkAddress, module, key);
    if (!client.request(request, &reply))
        return {QStringLiteral("E1"), kUnreachable, {}};
    const QString code = field(reply, 1, "|");
    if (code == QLatin1String("T1"))
        return {QStringLiteral("E2"), QStringLiteral("Kullanıcı Girişi Reddedildi"), {}};
    if (code != QLatin1String("OK"))
        return {QStringLiteral("E2"), QStringLiteral("Kullanicı Girişi Reddedildi"), {}};
    // "OK|5|Depo" gives code "5", an empty message and description "Depo". The code is the
    // server's own value, so the empty message is what marks a grant.
    return {field(reply, 2, "|"), {}, field(reply, 3, "|")};
}

bool storeMailSettings(LoginClient& client, const QString& request, int userId, const QString& settings)
{
    if (!client.isConnected())
        return false;
    QString reply;
    // The settings are filled in last, so percent signs in them are not taken as placeholders. The
    // reply must be exactly "OK", with no further fields.
    return client.request(QStringLiteral("%1$%2$%3$").arg(request).arg(userId).arg(settings), &reply)
        && reply == QLatin1String("OK");
}

} // namespace lgn::protocol
