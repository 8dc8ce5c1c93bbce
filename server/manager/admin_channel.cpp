// The token is kept from the reply "OK#<token>" to ADMINLOGIN and belongs to the address it
// was given by; "KULLANICIGRUPLISTESIVER" never answers "X1" to a live token, so it tells a
// lapsed token from a command whose own reply is "X1".
#include "admin_channel.h"

#include "library_wrappers.h"

#include <QHostAddress>

namespace manager {
namespace {

const QString kLogin = QStringLiteral("ADMINLOGIN");
const QString kRefused = QStringLiteral("X1");
const QString kTokenProbe = QStringLiteral("KULLANICIGRUPLISTESIVER");

} // namespace

AdminChannel::AdminChannel(quint16 port, QString localName)
    : port_(port), localName_(std::move(localName)), address_(localName_)
{
}

void AdminChannel::setAddress(const QString& address)
{
    address_ = address;
}

bool AdminChannel::isOpenCommand(const QString& command)
{
    return command == QStringLiteral("KONTROL") || command == QStringLiteral("SRM")
           || command.section(u'|', 0, 0) == kLogin;
}

QString AdminChannel::exchange(const QString& request)
{
    if (busy_)
        return {}; // no second command while one runs
    busy_ = true;
    const QString host = isLocal() ? QHostAddress(QHostAddress::LocalHost).toString() : address_;
    const ExchangeReply reply = exchangeCommand(host, port_, request, limits_);
    busy_ = false;
    if (request.section(u'|', 0, 0) == kLogin && reply.result == QStringLiteral("OK")) {
        token_ = reply.extra;
        tokenAddress_ = address_;
    }
    lastResult_ = reply.result;
    return reply.result;
}

QString AdminChannel::komutGonder(const QString& command)
{
    if (isOpenCommand(command))
        return exchange(command);
    return protectedCommand(command);
}

QString AdminChannel::protectedCommand(const QString& command)
{
    if (!hasToken())
        if (const QString failed = logIn(); !failed.isEmpty())
            return failed;
    QString reply = exchange(command + u'#' + token_);
    if (reply != kRefused || exchange(kTokenProbe + u'#' + token_) != kRefused)
        return reply;
    forgetToken();
    if (const QString failed = logIn(); !failed.isEmpty())
        return failed;
    return exchange(command + u'#' + token_);
}

QString AdminChannel::logIn()
{
    forgetToken();
    lastResult_.clear();
    const int code = login_ ? login_() : -1;
    if (code == 0 && hasToken())
        return {};
    // A service that does not answer keeps its channel code; a refused or cancelled login is "X".
    if (lastResult_ == QStringLiteral("W1") || lastResult_.startsWith(QStringLiteral("W2")))
        return lastResult_;
    return QStringLiteral("X");
}

QString channelMessage(const QString& result, const QString& unknownWording)
{
    if (result == QStringLiteral("W1"))
        return QStringLiteral("Servise Ulaşılamıyor");
    if (result.startsWith(QStringLiteral("W2")))
        return unknownWording;
    if (result == QStringLiteral("X"))
        return QStringLiteral("Servis Bilgisi Alınamıyor");
    return {};
}

bool channelFailed(const QString& result, const QString& unknownWording)
{
    const QString message = channelMessage(result, unknownWording);
    if (message.isEmpty())
        return false;
    mesaj_kritikdur(message);
    return true;
}

} // namespace manager
