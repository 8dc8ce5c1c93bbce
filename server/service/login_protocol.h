// The server side of the client login protocol on the client port: the plain greeting, then
// scrambled lines for the product check, the firm list, LOGIN and the supervisor approval.
#pragma once

#include "line_scramble.h"
#include "line_session.h"
#include "login_guard.h"

#include <QStringList>

namespace server {

class ServerLog;
class ServerTables;
struct Tables;
struct UserRecord;

class LoginProtocol {
public:
    LoginProtocol(ServerTables& tables, ServerLog& log, QString versionTag, LineScramble network);

    QByteArray greeting(const QString& peerIp) const;
    // One received line (scrambled) to the reply lines; close is set when the line could not
    // be unscrambled. Throws when the line cannot be handled (the connection then ends).
    LineReply handleLine(const QByteArray& line, const QString& peerIp) const;

    // The plain replies to one plain request, for the protocol tests.
    QStringList answer(const QString& request, const QString& peerIp) const;

    // A session of one connection on the client port.
    std::unique_ptr<LineSession> session(const PeerInfo& peer) const;

    // Guards the passwords of LOGIN and BKMODULYETKI against guessing.
    LoginGuard& guard() const { return guard_; }

private:
    QStringList firmList(const Tables& t, const QString& request) const;
    QStringList login(const QString& request, const QString& peerIp) const;
    QStringList approval(const QString& request, const QString& peerIp) const;
    UserRecord guardedCheck(Tables& t, const QString& name, const QString& password,
                            const QString& peerIp) const;
    QByteArray scrambled(const QString& plain) const;

    ServerTables& tables_;
    ServerLog& log_;
    QString versionTag_;
    LineScramble network_;
    mutable LoginGuard guard_;
};

} // namespace server
