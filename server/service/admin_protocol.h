// The administration port: plain greeting, "#"-prefixed scrambled command lines answered by
// one scrambled line each, and plain lines for the text console. Commands register by word.
#pragma once

#include "admin_tokens.h"
#include "line_scramble.h"
#include "line_session.h"
#include "login_guard.h"

#include <QHash>
#include <QString>
#include <functional>

namespace server {

class ServerLog;

// How a command word is cut from the command text before it is looked up.
enum class CommandMatch { WholeText, FirstFieldByBar, FirstFieldByDollar };

class AdminProtocol {
public:
    using Command = std::function<QString(const QString& commandText)>;
    using Console = std::function<LineReply(const QString& line, const PeerInfo& peer)>;

    AdminProtocol(ServerLog& log, QString versionTag, LineScramble network, int sessionMinutes = 60);

    void addCommand(const QString& word, CommandMatch match, Command command);
    // Words whose requests carry passwords: only the word is logged.
    void setSecretWords(QStringList words);
    // The console and the words it knows (a "VELTPORT=n" line is known by "VELTPORT"); a line of
    // any other word is logged by its name and length only.
    void setConsole(Console console, QStringList words);

    QByteArray greeting() const;
    LineReply handleLine(const QByteArray& line, const PeerInfo& peer) const;
    // The reply text to one command text; a word nobody registered answers empty.
    QString runCommand(const QString& commandText) const;
    // The reply to a request's text after "VELTSERVER#": the check, the version request and
    // the login run as they are; every other command must end in "#" and a live token. The
    // login of a name or address with recent failures waits first (the peer's address counts).
    QString runRequest(const QString& requestText, const PeerInfo& peer = {}) const;
    static bool isOpenCommand(const QString& commandText);

    AdminTokens& tokens() const { return tokens_; }
    LoginGuard& guard() const { return guard_; }

    std::unique_ptr<LineSession> session(const PeerInfo& peer) const;

private:
    QByteArray commandLine(const QByteArray& line, const PeerInfo& peer) const;
    const Command* find(const QString& commandText) const; // null: no one registered its word
    QString runOpenCommand(const QString& commandText, const PeerInfo& peer) const;
    void logRequest(const QString& commandText) const;

    ServerLog& log_;
    QString versionTag_;
    LineScramble network_;
    QHash<QString, Command> whole_, byBar_, byDollar_;
    QStringList secretWords_;
    Console console_;
    QStringList consoleWords_;
    mutable AdminTokens tokens_;
    mutable LoginGuard guard_;
};

} // namespace server
