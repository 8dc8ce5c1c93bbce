// Every failure while a command line is handled (an unreadable scramble, a bad number, a
// failed write) is logged as "HATA:" and answered with an empty line; the connection stays.
#include "admin_protocol.h"

#include "fields.h"
#include "server_log.h"
#include "text/cp1254.h"

#include <stdexcept>

namespace server {
namespace {

const QString kPrefix = QStringLiteral("VELTSERVER");
const QString kHash = QStringLiteral("#");

// A command nobody registered may be anything, a password change of the peer's own making
// among them: the log keeps its leading name (letters and digits, at most 32) and its length,
// never its fields.
QString unknownCommand(const QString& text)
{
    constexpr qsizetype kNameLength = 32;
    qsizetype n = 0;
    while (n < text.size() && n < kNameLength && text.at(n).isLetterOrNumber())
        ++n;
    return text.left(n) + QStringLiteral(" (bilinmeyen komut, %1 karakter)").arg(text.size());
}

// What follows a console command's word may be a password or a token: only the word is logged,
// and of a word the console does not know only its name and length.
QString consoleLogLine(const QString& line, const QStringList& words)
{
    const QString typed = line.trimmed();
    const qsizetype blank = typed.indexOf(u' ');
    const QString word = blank < 0 ? typed : typed.left(blank);
    if (!words.contains(field(word, 1, QStringLiteral("=")).toUpper()))
        return unknownCommand(typed);
    return blank < 0 ? typed : word + QStringLiteral(" ***");
}

class AdminSession : public LineSession {
public:
    AdminSession(const AdminProtocol& protocol, PeerInfo peer) : protocol_(protocol), peer_(std::move(peer)) {}
    QByteArray greeting() override { return protocol_.greeting(); }
    LineReply handleLine(const QByteArray& line) override { return protocol_.handleLine(line, peer_); }

private:
    const AdminProtocol& protocol_;
    PeerInfo peer_;
};

} // namespace

AdminProtocol::AdminProtocol(ServerLog& log, QString versionTag, LineScramble network, int sessionMinutes)
    : log_(log)
    , versionTag_(std::move(versionTag))
    , network_(network)
    , tokens_(sessionMinutes)
    , guard_(log, {QStringLiteral("Yönetici Girişi Reddedildi"), QStringLiteral("Service"), QStringLiteral("LG2")})
{
    // Until the console is set, every console line is a command the console cannot read.
    console_ = [](const QString&, const PeerInfo&) {
        return LineReply{{text::toCp1254(QStringLiteral("\n\rKomut Yorumlanamadi\n\r\n\rKomut?"))}, false};
    };
}

void AdminProtocol::addCommand(const QString& word, CommandMatch match, Command command)
{
    switch (match) {
    case CommandMatch::WholeText: whole_.insert(word, std::move(command)); break;
    case CommandMatch::FirstFieldByBar: byBar_.insert(word, std::move(command)); break;
    case CommandMatch::FirstFieldByDollar: byDollar_.insert(word, std::move(command)); break;
    }
}

void AdminProtocol::setSecretWords(QStringList words)
{
    secretWords_ = std::move(words);
}

void AdminProtocol::setConsole(Console console, QStringList words)
{
    console_ = std::move(console);
    consoleWords_ = std::move(words);
}

std::unique_ptr<LineSession> AdminProtocol::session(const PeerInfo& peer) const
{
    return std::make_unique<AdminSession>(*this, peer);
}

QByteArray AdminProtocol::greeting() const
{
    return text::toCp1254(QStringLiteral("W0|4|") + versionTag_ + QStringLiteral("|VELTServer|"));
}

const AdminProtocol::Command* AdminProtocol::find(const QString& commandText) const
{
    if (auto it = whole_.find(commandText); it != whole_.end())
        return &*it;
    if (auto it = byBar_.find(field(commandText, 1, QStringLiteral("|"))); it != byBar_.end())
        return &*it;
    if (auto it = byDollar_.find(field(commandText, 1, QStringLiteral("$"))); it != byDollar_.end())
        return &*it;
    return nullptr;
}

QString AdminProtocol::runCommand(const QString& commandText) const
{
    const Command* command = find(commandText);
    return command ? (*command)(commandText) : QString();
}

bool AdminProtocol::isOpenCommand(const QString& commandText)
{
    return commandText == QStringLiteral("KONTROL") || commandText == QStringLiteral("SRM")
           || field(commandText, 1, QStringLiteral("|")) == QStringLiteral("ADMINLOGIN");
}

QString AdminProtocol::runOpenCommand(const QString& commandText, const PeerInfo& peer) const
{
    if (field(commandText, 1, QStringLiteral("|")) != QStringLiteral("ADMINLOGIN"))
        return runCommand(commandText);
    const QString user = field(commandText, 2, QStringLiteral("|"));
    guard_.waitBeforeCheck(user, peer.ip);
    const QString reply = runCommand(commandText);
    if (reply.startsWith(QStringLiteral("OK#")))
        guard_.succeeded(user);
    else
        guard_.refused(user, peer.ip);
    return reply;
}

QString AdminProtocol::runRequest(const QString& requestText, const PeerInfo& peer) const
{
    if (isOpenCommand(requestText)) {
        logRequest(requestText);
        return runOpenCommand(requestText, peer);
    }
    const qsizetype hash = requestText.lastIndexOf(u'#');
    const QString command = hash < 0 ? requestText : requestText.left(hash);
    logRequest(command); // never the token
    if (isOpenCommand(command))
        return runOpenCommand(command, peer);
    if (hash < 0 || !tokens_.valid(requestText.mid(hash + 1))) {
        log_.log(QStringLiteral("Oturum Anahtarı Geçersiz, Komut Reddedildi"), QStringLiteral("TEST"),
                 QStringLiteral("TEST"));
        return QStringLiteral("X1");
    }
    return runCommand(command);
}

// Only the word of a request that carries a password is logged, and of an unknown one its name
// and length.
void AdminProtocol::logRequest(const QString& commandText) const
{
    const QString word = field(commandText, 1, QStringLiteral("|"));
    const QString shown = secretWords_.contains(word) ? word
                          : find(commandText)         ? kPrefix + kHash + commandText
                                                      : kPrefix + kHash + unknownCommand(commandText);
    log_.log(QStringLiteral("TEST"), QStringLiteral("TEST"), shown);
}

QByteArray AdminProtocol::commandLine(const QByteArray& line, const PeerInfo& peer) const
{
    bool ok = false;
    const QByteArray scrambledPart = line.split('#').value(1);
    const QString plain = text::fromCp1254(network_.decode(scrambledPart, &ok));
    if (!ok)
        throw std::runtime_error("not a scrambled text");
    QString reply;
    if (field(plain, 1, kHash) != kPrefix) {
        logRequest(plain.section(kHash, 1)); // only the word when a password may follow
        reply = QStringLiteral("X");
    } else {
        reply = runRequest(plain.mid(kPrefix.size() + 1), peer);
    }
    return network_.encode(text::toCp1254(kPrefix + kHash + reply));
}

LineReply AdminProtocol::handleLine(const QByteArray& line, const PeerInfo& peer) const
{
    if (line.isEmpty())
        return {};
    if (!line.startsWith('#')) {
        if (!peer.loopback)
            return {}; // the text console answers only a person on this computer
        log_.log(consoleLogLine(text::fromCp1254(line), consoleWords_), QStringLiteral("SVCPrompt"),
                 QStringLiteral("CMD"));
        return console_(text::fromCp1254(line), peer);
    }
    try {
        return LineReply{{commandLine(line, peer)}, false};
    } catch (const std::exception& e) {
        const QString error = QStringLiteral("HATA:") + QString::fromStdString(e.what());
        log_.log(QStringLiteral("TEST"), QStringLiteral("TEST"), error);
        return LineReply{{QByteArray()}, false};
    } catch (...) {
        log_.log(QStringLiteral("TEST"), QStringLiteral("TEST"), QStringLiteral("HATA:"));
        return LineReply{{QByteArray()}, false};
    }
}

} // namespace server
