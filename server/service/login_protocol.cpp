// Requests are recognised in a fixed order (product check, firm list, approval, LOGIN); each
// reply is built from one snapshot of the tables, so a reload never shows half a table.
#include "login_protocol.h"

#include "access_decision.h"
#include "fields.h"
#include "server_log.h"
#include "server_tables.h"
#include "text/cp1254.h"

namespace server {
namespace {

const QString kBar = QStringLiteral("|");
const QString kDollar = QStringLiteral("$");
const QString kNoNetworkAddress = QStringLiteral("00:00:00:00:00:00");

struct LoginError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "KullaniciSmtpYaz$" and "KullaniciPopYaz$": the login library's requests to store a user's
// mail settings, which the service does not keep.
bool isMailSettingsRequest(const QString& request)
{
    return request.startsWith(QStringLiteral("KullaniciSmtpYaz$"))
           || request.startsWith(QStringLiteral("KullaniciPopYaz$"));
}

// The module rights of a user: those of the group when the user has one, else the user's own.
int rightsKeyOf(const UserRecord& user)
{
    return user.group > 0 ? -user.group : user.id;
}

// A group removed from the group list takes its rights with it; its members would log in with
// no right at all, which every restriction key reads as "go on".
bool groupMissing(const Tables& t, const UserRecord& user)
{
    if (user.group <= 0)
        return false;
    for (const NumberedEntry& g : t.groups)
        if (g.number == user.group)
            return false;
    return true;
}

class LoginSession : public LineSession {
public:
    LoginSession(const LoginProtocol& protocol, ServerLog& log, PeerInfo peer)
        : protocol_(protocol), log_(log), peer_(std::move(peer))
    {
    }
    QByteArray greeting() override
    {
        log_.log(QStringLiteral("Yeni TCP Bağlantısı [") + peer_.ip + u']', QStringLiteral("VELTServer"),
                 QStringLiteral("LD1"));
        return protocol_.greeting(peer_.ip);
    }
    LineReply handleLine(const QByteArray& line) override { return protocol_.handleLine(line, peer_.ip); }
    void disconnected() override
    {
        log_.log(QStringLiteral("TCP Bağlantısı Kesildi[") + peer_.ip + u']', QStringLiteral("VELTServer"),
                 QStringLiteral("LD2"));
    }

private:
    const LoginProtocol& protocol_;
    ServerLog& log_;
    PeerInfo peer_;
};

} // namespace

LoginProtocol::LoginProtocol(ServerTables& tables, ServerLog& log, QString versionTag,
                             LineScramble network)
    : tables_(tables)
    , log_(log)
    , versionTag_(std::move(versionTag))
    , network_(network)
    , guard_(log, {QStringLiteral("Kullanıcı Girişi Reddedildi"), QStringLiteral("VELTServer"), QStringLiteral("LG1")})
{
}

std::unique_ptr<LineSession> LoginProtocol::session(const PeerInfo& peer) const
{
    return std::make_unique<LoginSession>(*this, log_, peer);
}

QByteArray LoginProtocol::greeting(const QString& peerIp) const
{
    return text::toCp1254(QStringLiteral("W0|5|") + versionTag_ + kBar + peerIp + kBar);
}

QByteArray LoginProtocol::scrambled(const QString& plain) const
{
    return network_.encode(text::toCp1254(plain));
}

LineReply LoginProtocol::handleLine(const QByteArray& line, const QString& peerIp) const
{
    LineReply reply;
    if (line.isEmpty())
        return reply;
    bool ok = false;
    const QByteArray plain = network_.decode(line, &ok);
    if (!ok) {
        reply.lines << scrambled(QStringLiteral("P1"));
        reply.close = true;
        return reply;
    }
    for (const QString& answerLine : answer(text::fromCp1254(plain), peerIp))
        reply.lines << scrambled(answerLine);
    return reply;
}

QStringList LoginProtocol::answer(const QString& request, const QString& peerIp) const
{
    if (field(request, 1, kDollar) == QStringLiteral("VELT?"))
        return {QStringLiteral("EVET")};
    const QString word = field(request, 1, kBar);
    if (word == QStringLiteral("Firma Listesi?"))
        return firmList(tables_.snapshot(), request);
    if (word == QStringLiteral("BKMODULYETKI"))
        return approval(request, peerIp);
    // The login library's mail-settings requests have no handler here: a settings text naming
    // its "LOGIN" authentication is not a login, to be refused and logged with the text.
    if (isMailSettingsRequest(request))
        return {QStringLiteral("P1")};
    if (request.contains(QStringLiteral("LOGIN")))
        return login(request, peerIp);
    return {QStringLiteral("P1")};
}

QStringList LoginProtocol::firmList(const Tables& t, const QString& request) const
{
    QList<int> numbers;
    const QString items = field(request, 2, kBar);
    for (int n = 1;; ++n) {
        const QString item = field(items, n, QStringLiteral(","));
        if (item.isEmpty())
            break;
        numbers << toInt(item, 0);
    }
    if (numbers.isEmpty())
        numbers << 0;

    QStringList lines;
    int group = 0, year = 0, previousNumber = 0;
    for (const FirmRecord& f : t.firms) {
        if (!numbers.contains(f.authorisation))
            continue;
        if (f.number != previousNumber) {
            ++group;
            year = 0;
            lines << QStringList{QStringLiteral("0"), QString::number(group), QStringLiteral("0"), f.name}.join(kDollar);
        }
        previousNumber = f.number;
        ++year;
        lines << QStringList{QString::number(year), QString::number(group), QString::number(f.id), f.year}.join(kDollar);
    }
    lines << QStringLiteral("/Bitir LISTE");
    return lines;
}

// A name or address with recent failures waits before its password is checked, so that the
// speed of the answer tells a guesser nothing either.
// The tables are taken after the wait, and the whole reply is built from them.
UserRecord LoginProtocol::guardedCheck(Tables& t, const QString& name, const QString& password,
                                       const QString& peerIp) const
{
    guard_.waitBeforeCheck(name, peerIp);
    t = tables_.snapshot();
    const UserRecord user = checkUser(t.users, name, password);
    if (user.id == -1)
        guard_.refused(name, peerIp);
    else
        guard_.succeeded(name);
    return user;
}

QStringList LoginProtocol::login(const QString& request, const QString& peerIp) const
{
    Tables t;
    const UserRecord user = guardedCheck(t, field(request, 3, kDollar), field(request, 4, kDollar), peerIp);
    if (user.id == -1)
        return {QStringLiteral("T1")};
    // A user set "Pasif" on the user card keeps the card but no longer logs in; the login library
    // shows "T2" as having no right to enter the system.
    if (!user.active) {
        log_.log(QStringLiteral("PASIF KULLANICI, YETKI VERILMEDI"), QStringLiteral("TEST"), QStringLiteral("TEST"));
        return {QStringLiteral("T2")};
    }
    if (groupMissing(t, user)) {
        log_.log(QStringLiteral("KULLANICI GRUBU BULUNAMADI, YETKI VERILMEDI"), QStringLiteral("TEST"),
                 QStringLiteral("TEST"));
        return {QStringLiteral("T2")};
    }
    QString mac = field(request, 5, kDollar);
    if (mac.isEmpty())
        mac = kNoNetworkAddress;
    bool ok = false;
    const int firmId = toInt(field(request, 2, kDollar), 0, &ok);
    if (!ok)
        throw LoginError("firm id is not a number");
    FirmRecord firm;
    bool firmFound = false;
    for (const FirmRecord& f : t.firms)
        if (f.id == firmId) {
            firm = f;
            firmFound = true;
            break;
        }
    // A firm deleted after the client read the firm list (or an id no firm has) has no database:
    // a "T0" with empty database values failed later, at opening the database. It is refused as
    // no right to enter the chosen firm ("T3"), which the login library shows on its form.
    if (!firmFound) {
        log_.log(QStringLiteral("FIRMA BULUNAMADI, YETKI VERILMEDI"), QStringLiteral("TEST"), QStringLiteral("TEST"));
        return {QStringLiteral("T3")};
    }
    // A firm set "Pasif" on the firm card keeps its card and database but is not opened, whatever
    // the rules allow; the login library shows "T3" as no right to enter the chosen firm.
    if (!firm.active) {
        log_.log(QStringLiteral("PASIF FIRMA, YETKI VERILMEDI"), QStringLiteral("TEST"), QStringLiteral("TEST"));
        return {QStringLiteral("T3")};
    }

    switch (decideAccess(firm.accessDefaults, t.rules, firm.id, user.id, peerIp, mac)) {
    case AccessResult::RefusedNetworkAddress:
        log_.log(QStringLiteral("MACDEN DOLAYI YETKI VERILMEDI"), QStringLiteral("TEST"), QStringLiteral("TEST"));
        return {QStringLiteral("T5$") + mac + kDollar};
    case AccessResult::RefusedIp:
        log_.log(QStringLiteral("IPDEN DOLAYI YETKI VERILMEDI"), QStringLiteral("TEST"), QStringLiteral("TEST"));
        return {QStringLiteral("T4$") + peerIp + kDollar};
    case AccessResult::RefusedUser:
        log_.log(QStringLiteral("KULLANICIDAN DOLAYI YETKI VERILMEDI"), QStringLiteral("TEST"),
                 QStringLiteral("TEST"));
        return {QStringLiteral("T3")};
    case AccessResult::Allowed:
        break;
    }

    QStringList lines{
        QStringLiteral("T0"),
        QStringLiteral("DBSERVER=") + firm.dbServer,
        QStringLiteral("DBDATABASE=") + firm.dbName,
        QStringLiteral("DBUSER=") + firm.dbUser,
        QStringLiteral("DBPASS=") + firm.dbPassword,
        QStringLiteral("KULLANICI=") + user.description,
        QStringLiteral("FIRMAISIM=") + firm.name,
        QStringLiteral("CALISMAYILI=") + firm.year,
        QStringLiteral("YETKI=W"),
        QStringLiteral("SM=") + QString::number(user.centre),
        QStringLiteral("SMCALISMASEKLI=") + QString::number(firm.centreMode),
        QStringLiteral("FIRMAADRES="),
        QStringLiteral("FIRMATELEFON="),
        QStringLiteral("USERID=") + QString::number(user.id),
    };
    const int key = rightsKeyOf(user);
    for (const ModuleRight& r : t.moduleRights)
        if (r.key == key)
            lines << QStringLiteral("MODULYETKI=") + r.module + kBar + r.rightKey + kBar + r.value + kBar;
    for (const NumberedEntry& c : t.centres)
        lines << QStringLiteral("SMACIKLAMA=") + QString::number(c.number) + kBar + c.description;
    lines << QStringLiteral("/Bitir LOGIN");
    return lines;
}

QStringList LoginProtocol::approval(const QString& request, const QString& peerIp) const
{
    Tables t;
    const UserRecord user = guardedCheck(t, field(request, 3, kBar), field(request, 4, kBar), peerIp);
    if (user.id == -1 || !user.active) // nor does a "Pasif" user approve
        return {QStringLiteral("T1")};
    const int key = rightsKeyOf(user);
    const QString module = field(request, 6, kBar);
    const QString rightKey = field(request, 7, kBar);
    for (const ModuleRight& r : t.moduleRights)
        if (r.key == key && r.module == module && r.rightKey == rightKey)
            return {QStringLiteral("OK|") + r.value + kBar + user.description + kBar};
    return {QStringLiteral("X")};
}

} // namespace server
