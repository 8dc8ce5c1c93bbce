// The text console of the administration port for a person at a terminal program. Its line
// break is LF CR; the help's three port lines end in CR LF, as the console always showed them.
// The console answers loopback peers only, yet any local user or process is one: the commands
// that change the service (VELTPORT, VELTBASLA, VELTDURDUR) take the administrator's password
// or a live session token after a blank, as the administration commands need a token.
#include "admin_commands.h"

#include "fields.h"
#include "password_hash.h"
#include "server_tables.h"
#include "text/cp1254.h"
#include "velt_server_service.h"

namespace server {
namespace {

const QString kBreak = QStringLiteral("\n\r");
// Built from `kBreak` during static initialisation, which runs in order of definition within a
// file, so `kBreak` must stay above it.
const QString kPromptEnd = kBreak + kBreak + QStringLiteral("Komut?");

QString userList(const Tables& t)
{
    QString out = kBreak + kBreak + QStringLiteral("Kullanici Listesi :") + kBreak;
    // Name and description are appended after arg() has run, so a "%1" inside them is printed as
    // it is and not taken for a placeholder. With no users the heading and the prompt remain.
    for (const UserRecord& u : t.users)
        out += QStringLiteral("ID:%1; ISIM:").arg(u.id) + u.name + QStringLiteral(", ACIKLAMA:") + u.description + kBreak;
    return out + kPromptEnd;
}

QString firmList(const Tables& t)
{
    QString out = kBreak + kBreak + QStringLiteral("Firma Listesi :") + kBreak;
    for (const FirmRecord& f : t.firms)
        out += QStringLiteral("ID:%1; ISIM:").arg(f.id) + f.name + QStringLiteral(", Calisma Yili:") + f.year + kBreak;
    return out + kPromptEnd;
}

QString help()
{
    const QString crlf = QStringLiteral("\r\n");
    return kBreak + kBreak + QStringLiteral(" SURUM            : Servis Surumu") + kBreak
           + QStringLiteral(" VELTPORT=X        : Velt Uygulama Sunucusu Port Numarasini X olarak degistir") + crlf
           + QStringLiteral(" VELTBASLA         : Velt Uygulama Sunucusu Baslat") + crlf
           + QStringLiteral(" VELTDURDUR        : Velt Uygulama Sunucusu Durdur") + crlf
           + QStringLiteral(" KULLANICILISTESI : Kullanici Listesi") + kBreak
           + QStringLiteral(" FIRMALISTESI     : Firma Listesi") + kBreak
           + QStringLiteral(" YARDIM           : Konsol Yardimi") + kBreak
           + QStringLiteral(" CIK              : Konsoldan Cik") + kBreak + kPromptEnd;
}

QString version()
{
    return kBreak + kBreak + QStringLiteral("VELTServer DNo:") + VeltServerService::kVersionTag + kBreak
           + QStringLiteral("Hazirlayan : VELT Yazilim") + kBreak
           + QStringLiteral("Iletisim   : Yetkili VELT bayiniz") + kPromptEnd;
}

// `line` is the command word without the credential: "VELTPORT=5614" gives the second field
// "5614". A text that is no number, 0 or 70000 leaves the port alone, and the reply then shows the
// port still set.
QString clientPort(VeltServerService& s, const QString& line)
{
    bool ok = false;
    const int port = toInt(field(line, 2, QStringLiteral("=")), 0, &ok);
    // The range is checked before the cast, as 65536 would wrap to 0 in 16 bits.
    if (ok && port > 0 && port <= 65535)
        s.setClientPort(quint16(port));
    QString out = kBreak + kBreak + QStringLiteral("VELTServer Hizmet Portu :%1").arg(s.clientPort());
    if (s.clientPortListening())
        out += kBreak + QStringLiteral("Not:Port suan hizmet veriyor. Yeni port numarasi, hizmet tekrar "
                                       "baslatilinca gecerli olacaktir");
    return out + kPromptEnd;
}

QString startClientPort(VeltServerService& s)
{
    QString message;
    // The order matters: an open port is reported first, so openClientPort() is tried just when
    // nothing is listening.
    if (s.clientPortListening())
        message = QStringLiteral("VELT Hizmet portu suan acik. Once hizmeti durdurun");
    else if (!s.openClientPort())
        message = QStringLiteral("VELT Hizmet portu icin port tahsis edilemiyor");
    else
        message = QStringLiteral("VELT Hizmet portu başlatıldı");
    return kBreak + message + kPromptEnd;
}

const QString kAdminUser = QStringLiteral("admin"); // failures count with the administrator's logins

// The password or token after the command word; a wrong one waits as a wrong login does.
bool authorised(VeltServerService& s, const QString& credential, const PeerInfo& peer)
{
    // An empty credential is refused before the guard is involved: it causes no wait and is not
    // counted as a failure.
    if (credential.isEmpty())
        return false;
    // A live token is accepted ahead of the guard, so a session's commands are not held up by
    // earlier wrong passwords.
    if (s.admin().tokens().valid(credential))
        return true;
    LoginGuard& guard = s.admin().guard();
    // The wait must come before the comparison. Afterwards the guard has to be told the outcome
    // either way, through succeeded() or refused(), to keep its count right.
    guard.waitBeforeCheck(kAdminUser, peer.ip);
    const QString stored = adminPasswordHash(s.tables().snapshot().users);
    // Without a stored hash no password is accepted, whatever was typed; a session token is then
    // the one way in.
    if (!stored.isEmpty() && passwordMatches(stored, credential)) {
        guard.succeeded(kAdminUser);
        return true;
    }
    guard.refused(kAdminUser, peer.ip);
    return false;
}

QString refusal(const QString& word)
{
    return kBreak + QStringLiteral("Yetki Gerekli: ") + word
           + QStringLiteral(" komutunun ardindan bir bosluk ve yonetici sifresini veya oturum anahtarini yazin")
           + kPromptEnd;
}

// The text leaves as Windows-1254 bytes, which include the Turkish letters some answers contain.
// `close` is set by CIK alone.
LineReply answer(const QString& text, bool close = false)
{
    return LineReply{{text::toCp1254(text)}, close};
}

} // namespace

// The port command stands here without its "=X". This list, the help text and the comparisons in
// adminConsole() are kept separately, so a new command has to be added to each of them.
QStringList adminConsoleWords()
{
    return {QStringLiteral("KULLANICILISTESI"), QStringLiteral("FIRMALISTESI"), QStringLiteral("YARDIM"),
            QStringLiteral("HELP"), QStringLiteral("SURUM"), QStringLiteral("CIK"), QStringLiteral("VELTPORT"),
            QStringLiteral("VELTBASLA"), QStringLiteral("VELTDURDUR")};
}

// The returned function keeps a plain pointer to the service, so the service must outlive the
// protocol that calls it.
AdminProtocol::Console adminConsole(VeltServerService& service)
{
    VeltServerService* s = &service;
    return [s](const QString& line, const PeerInfo& peer) {
        const QString typed = line.trimmed();
        // The first blank splits the line: "veltport=5614 Anahtar" gives the word "VELTPORT=5614"
        // and the credential "Anahtar".
        const qsizetype blank = typed.indexOf(u' ');
        // "yardim" is YARDIM, not the Turkish YARDİM; the credential keeps its case.
        const QString word = (blank < 0 ? typed : typed.left(blank)).toUpper();
        const QString credential = blank < 0 ? QString() : typed.mid(blank + 1).trimmed();
        // Just the part before "=" is compared, so the port command is caught with any value or
        // none. A new command that changes the service must be listed here, or it runs without a
        // credential.
        const bool changes = field(word, 1, QStringLiteral("=")) == QStringLiteral("VELTPORT")
                             || word == QStringLiteral("VELTBASLA") || word == QStringLiteral("VELTDURDUR");
        // The check stands ahead of the whole dispatch, so the branches below need none of their
        // own. The refusal names the word without the value after "=".
        if (changes && !authorised(*s, credential, peer))
            return answer(refusal(field(word, 1, QStringLiteral("="))));
        if (word == QStringLiteral("KULLANICILISTESI"))
            return answer(userList(s->tables().snapshot()));
        if (word == QStringLiteral("FIRMALISTESI"))
            return answer(firmList(s->tables().snapshot()));
        if (word == QStringLiteral("YARDIM") || word == QStringLiteral("HELP"))
            return answer(help());
        if (word == QStringLiteral("SURUM"))
            return answer(version());
        if (word == QStringLiteral("CIK"))
            return answer(kBreak + kBreak + QStringLiteral("Konsol Sonu") + kBreak, true);
        // The word is passed on instead of the typed line; a credential behind the number would
        // keep it from being read as one.
        if (field(word, 1, QStringLiteral("=")) == QStringLiteral("VELTPORT"))
            return answer(clientPort(*s, word));
        if (word == QStringLiteral("VELTBASLA"))
            return answer(startClientPort(*s));
        if (word == QStringLiteral("VELTDURDUR")) {
            s->closeClientPort();
            return answer(kBreak + QStringLiteral("VELT Hizmet portu suan kapatildi") + kPromptEnd);
        }
        // An empty line ends up here too and gets the prompt again.
        return answer(kBreak + QStringLiteral("Komut Yorumlanamadi") + kPromptEnd);
    };
}

} // namespace server
