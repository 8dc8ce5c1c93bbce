// The manager's one command channel to the service (Tmainfrm.komutGonder): one connection per
// command to the current server address, with the session token of the administrator login.
#pragma once

#include "admin_exchange.h"

#include <QString>
#include <functional>

namespace manager {

class AdminChannel {
public:
    // Runs the administrator login (adminlogin_giris) and answers its code, 0 on success.
    using Login = std::function<int()>;

    AdminChannel(quint16 port, QString localName);

    // The server address; this computer's own name reaches the service on loopback.
    void setAddress(const QString& address);
    QString address() const { return address_; }
    quint16 port() const { return port_; }
    QString localName() const { return localName_; }
    bool isLocal() const { return address_ == localName_; }
    void setLogin(Login login) { login_ = std::move(login); }
    void setLimits(const ExchangeLimits& limits) { limits_ = limits; }

    // The result of one command: "W1", "W2..." , "X", empty, or the service's reply. Every
    // command but "KONTROL", "SRM" and "ADMINLOGIN" carries the session token; without one the
    // login runs first, and a token the service no longer knows is renewed once.
    QString komutGonder(const QString& command);

    bool hasToken() const { return !token_.isEmpty() && tokenAddress_ == address_; }
    void forgetToken() { token_.clear(); }

    static bool isOpenCommand(const QString& command);

private:
    QString exchange(const QString& request);
    QString protectedCommand(const QString& command);
    QString logIn(); // empty when a token is held afterwards, else the result to give

    quint16 port_;
    QString localName_;
    QString address_;
    ExchangeLimits limits_;
    Login login_;
    QString token_;
    QString tokenAddress_;
    QString lastResult_;
    bool busy_ = false;
};

// The message a window shows for a channel code ("W1", "W2...", "X"); empty for a reply.
// Some pages word "W2" as "Service Tanınmıyor".
QString channelMessage(const QString& result, const QString& unknownWording = QStringLiteral("Servis Tanınmıyor"));
// Shows the critical stop of a channel code and answers true; false for a reply to parse.
bool channelFailed(const QString& result, const QString& unknownWording = QStringLiteral("Servis Tanınmıyor"));

} // namespace manager
