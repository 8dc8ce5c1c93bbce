// The administration port as the manager uses it: the session token, every table command with
// its reply and its settings file across a restart, the client port commands, the console,
// and the commands of the TCP servers and service extensions.
#include "admin_client.h"
#include "extension_hosts.h"
#include "test_folder.h"
#include "velt_server_service.h"

#include <QTcpServer>

#include <dlfcn.h>
#include <memory>

using namespace server;
using testing::AdminClient;
using testing::ProtocolClient;

namespace {

// LF before CR, the reverse of a line ending. Console answers carry these breaks inside them, so a
// reader cannot take the first break for the end of the answer.
const QString kBreak = QStringLiteral("\n\r");
// Ends each console answer except the farewell of CIK. console() below looks for its last word
// followed by CR LF.
const QString kPrompt = QStringLiteral("\n\r\n\rKomut?");
// A new firm: the leading -1 asks for a number to be given, and the card then reads back with 1 in
// its place and the rest unchanged. The field "p;w=x" holds a semicolon and an equals sign on
// purpose, since both must come through unharmed.
const QString kFirmText = QStringLiteral("-1|7|sqlite:DATA|VELT7|kullanici|p;w=x|1|F07|Deneme Ticaret|2024|0|0000|1|");

} // namespace

// Drives a real VeltServerService over loopback sockets and compares its replies, its settings
// files and its log with fixed texts. Each test that starts a service makes its own temporary
// folder and ports, starts the service on them, logs in where a session is needed and sends
// commands through AdminClient, or raw lines through ProtocolClient. Restart tests destroy the
// first service and start a second one on the same options, so what the second one answers can
// only come from the files. The order of commands within a test matters, as later replies depend
// on what earlier ones stored.
class TestAdminCommands : public QObject {
    Q_OBJECT

    static ServiceOptions optionsFor(const testing::ServerFolder& folder)
    {
        ServiceOptions o;
        o.folder = folder.dir.path();
        // The ports are chosen anew on each call, so a test has to keep one result and use it for
        // the service and its clients alike. Calling this again for the client could give a port
        // on which nothing listens.
        o.adminPort = testing::freePort();
        o.clientPort = testing::freePort();
        // The tests that occupy a port themselves listen on the same loopback address, so that the
        // service's own attempt to listen really collides.
        o.clientAddress = QHostAddress::LocalHost;
        o.tcpAddress = QHostAddress::LocalHost;
        return o;
    }
    static AdminClient loggedIn(const ServiceOptions& o)
    {
        AdminClient a{o.adminPort, {}};
        // A failed login only warns, because the QtTest check macros leave by a plain return and
        // cannot be used in a function with a result. The test then fails at its first protected
        // command, which answers "X1".
        if (!a.login())
            qWarning("login failed");
        return a;
    }
    // A console line and its answer, which holds line breaks of its own: read up to the CR LF
    // after the prompt (or after the farewell).
    static QString console(ProtocolClient& c, const QByteArray& line)
    {
        // Console lines go out as plain text, unlike the commands of the manager, which
        // AdminClient::request scrambles.
        c.sendRaw(line + "\r\n");
        QByteArray got;
        QElapsedTimer t;
        t.start();
        // Two endings are needed because the farewell has no prompt after it. The wait runs the
        // event loop, without which the sockets would deliver nothing, and after five seconds the
        // loop gives up and returns what came so far, so that the caller's comparison fails
        // instead of hanging.
        while (t.elapsed() < 5000 && !got.endsWith("Komut?\r\n") && !got.endsWith("Konsol Sonu\n\r\r\n")) {
            QTest::qWait(5);
            got += c.socket.readAll();
        }
        // Drops the CR LF that closes the answer: "...Komut?" stays, and the farewell keeps its
        // own final LF CR.
        got.chop(2);
        // Some answers hold Turkish letters, such as the one to VELTBASLA, so the bytes must be
        // decoded as code page 1254 before they are compared.
        return text::fromCp1254(got);
    }

private slots:
    void openCommandsAndFraming()
    {
        testing::ServerFolder folder;
        const ServiceOptions o = optionsFor(folder);
        VeltServerService service(o);
        service.start();
        // No login on purpose: the commands sent through this client must answer without a
        // session.
        AdminClient a{o.adminPort, {}};
        QCOMPARE(a.command(QStringLiteral("KONTROL")), QStringLiteral("OK"));
        QCOMPARE(a.command(QStringLiteral("SRM")), QStringLiteral("OK|111128"));
        QVERIFY(folder.logEvents().contains(QStringLiteral("SC0|Service|Servis Sürümü İsteniyor")));
        QCOMPARE(a.command(QStringLiteral("KONTROL#ignored")), QStringLiteral("OK"));

        ProtocolClient c;
        QVERIFY(c.connectTo(o.adminPort));
        // The greeting comes unasked as soon as the connection stands. It has to be read before
        // anything else, or the next read would take it for the reply to the first request.
        QCOMPARE(c.readPlain(), QStringLiteral("W0|4|111128|VELTServer|"));
        // Two refusals are told apart here: a request without the leading field gets "X", while a
        // well-formed one with an unknown command gets "X1".
        c.sendRaw(AdminClient::request(QStringLiteral("KONTROL"))); // no VELTSERVER field
        QCOMPARE(c.read(), QStringLiteral("VELTSERVER#X"));
        c.sendRaw("#abc\r\n"); // not a scrambled text: an empty line, the connection stays
        bool ok = false;
        // An empty reply line and a timeout both give empty bytes; only the flag tells that a line
        // really came.
        QCOMPARE(c.readRaw(5000, &ok), QByteArray());
        QVERIFY(ok);
        c.sendRaw(AdminClient::request(QStringLiteral("VELTSERVER#BILINMEYEN#x")));
        QCOMPARE(c.read(), QStringLiteral("VELTSERVER#X1"));
    }

    void protectedCommandsNeedALiveToken_data()
    {
        QTest::addColumn<QString>("command");
        // One row for each command, some with arguments that would be valid in a session.
        // FIRMALISTESIVER shows best why "X1" means the refusal: in a session, an empty firm table
        // answers with empty text.
        for (const char* c : {"FIRMALISTESIVER", "FIRMAVER|1|", "FIRMASIL|1", "KULLANICIVER|1|", "KULLANICILISTESIVER",
                              "KULLANICISIL|1", "SMLISTESIVER", "YETKILISTESIVER", "MODULYETKILISTESIVER$1$A.dll$",
                              "SYNC", "VSVSTOP", "LSVSTOP", "VSVPORT|7000", "TCPSERVERLISTESIVER",
                              "TCPSERVERSTART|1|", "SVCSERVERLISTESIVER", "SVCSERVERSTOP|1|"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void protectedCommandsNeedALiveToken()
    {
        QFETCH(QString, command);
        testing::ServerFolder folder;
        const ServiceOptions o = optionsFor(folder);
        VeltServerService service(o);
        service.start();
        AdminClient a{o.adminPort, {}};
        // Asked twice: first with no token at all, then with one of plausible form that no login
        // has given out. Both must be refused alike.
        QCOMPARE(a.command(command), QStringLiteral("X1"));
        a.token = QStringLiteral("0123456789abcdef0123456789abcdef");
        QCOMPARE(a.command(command), QStringLiteral("X1"));
        // The rows VSVSTOP and LSVSTOP would have closed this port, so its being open shows that
        // the refusal came before the command took effect and not only in the reply.
        QVERIFY(service.clientPortListening());
    }

    void wrongLoginChangesNothing()
    {
        testing::ServerFolder folder;
        const ServiceOptions o = optionsFor(folder);
        VeltServerService service(o);
        service.start();
        AdminClient a{o.adminPort, {}};
        QVERIFY(!a.login(QStringLiteral("yanlis")));
        // The user name is compared with its case: "Admin" is refused with the right password,
        // while "admin" is accepted in the next line.
        QCOMPARE(a.command(QStringLiteral("ADMINLOGIN|Admin|8593|"), false), QStringLiteral("X1"));
        // Only the fixed start of the reply is compared. The command is sent by hand and not
        // through login(), so the client keeps no token from it and the table commands below are
        // still refused.
        QCOMPARE(a.command(QStringLiteral("ADMINLOGIN|admin|8593|"), false).left(3), QStringLiteral("OK#"));
        QCOMPARE(a.command(QStringLiteral("FIRMAYAZ|") + kFirmText), QStringLiteral("X1"));
        QCOMPARE(a.command(QStringLiteral("KULLANICISIL|1")), QStringLiteral("X1"));
        QVERIFY(folder.records(QStringLiteral("Firma.VELTSYS")).isEmpty());
        // The one record is the administrator that the service creates in an empty folder. Were
        // KULLANICISIL obeyed, the file would hold none.
        QCOMPARE(folder.records(QStringLiteral("Kullanici.VELTSYS")).size(), 1);
        // The password is never logged, neither is the token.
        for (const QString& line : folder.logEvents())
            QVERIFY2(!line.contains(QStringLiteral("8593")) && !line.contains(QStringLiteral("yanlis")), qPrintable(line));
    }

    void tablesWrittenByCommandsSurviveARestart()
    {
        testing::ServerFolder folder;
        const ServiceOptions o = optionsFor(folder);
        const QString firmText = QStringLiteral("1|7|sqlite:DATA|VELT7|kullanici|p;w=x|1|F07|Deneme Ticaret|2024|0|0000|1|");
        // The six list replies in the order in which the function below asks for them, joined by
        // ";". One text serves before and after the restart, so a difference in any table shows up
        // in the same comparison.
        const QString expectedLists = QStringLiteral(
            "1$F07$Deneme Ticaret$2024$7|;1$admin$VELTServerAdmin|2$ali$Ali Bey|;1$Satis|2$Depo|;10$Merkez|101$Sube|;"
            "VELTSERVERYETKI|1|1|2|192.168.1.*||1|1|$;MODULYETKI$FATURA=X$IADE=2$");
        // Takes the client as a parameter because the second service needs a new login: a client
        // of the first one cannot be carried over.
        const auto lists = [](const AdminClient& a) {
            return QStringList{a.command(QStringLiteral("FIRMALISTESIVER")), a.command(QStringLiteral("KULLANICILISTESIVER")),
                               a.command(QStringLiteral("KULLANICIGRUPLISTESIVER")), a.command(QStringLiteral("SMLISTESIVER")),
                               a.command(QStringLiteral("YETKILISTESIVER")),
                               a.command(QStringLiteral("MODULYETKILISTESIVER$2$VELT_APPEXT_VELTTicari.dll$"))}
                .join(u';');
        };
        {
            // The inner block ends this service before the next one starts. Both use the same
            // ports and folder, so they must not live at the same time.
            VeltServerService service(o);
            service.start();
            AdminClient a = loggedIn(o);
            QCOMPARE(a.command(QStringLiteral("FIRMAYAZ|") + kFirmText), QStringLiteral("1"));
            QCOMPARE(a.command(QStringLiteral("FIRMAVER|1|")), firmText);
            // A number that is well formed but has no record answers "X1". One that cannot be read
            // at all answers with empty text, as checked further down.
            QCOMPARE(a.command(QStringLiteral("FIRMAVER|99")), QStringLiteral("X1"));
            // Only -1 adds a firm. A card with a number that is not in the table is refused with
            // "-1" and does not create that number.
            QCOMPARE(a.command(QStringLiteral("FIRMAYAZ|5|7|x|x|x|x|1|F|F|2024|0|0000|0|")), QStringLiteral("-1"));
            // Users are added with 0 where firms use -1. The administrator holds number 1, so the
            // new user gets 2.
            QCOMPARE(a.command(QStringLiteral("KULLANICIYAZ|0|ali|gizli|Ali Bey|1|0|2|")), QStringLiteral("2"));
            // The stored hash never goes out, and a card sent back without a password keeps it.
            QCOMPARE(a.command(QStringLiteral("KULLANICIVER|2|")), QStringLiteral("2|ali||Ali Bey|1|0|2|"));
            QCOMPARE(a.command(QStringLiteral("KULLANICIVER|1")), QStringLiteral("1|admin||VELTServerAdmin|1|0|0|"));
            // The password field is empty here, as the server itself sent it. Taking it literally
            // would wipe the password; checkUser after the restart proves that "gizli" still
            // holds.
            QCOMPARE(a.command(QStringLiteral("KULLANICIYAZ|2|ali||Ali Bey|1|0|2|")), QStringLiteral("2"));
            QCOMPARE(a.command(QStringLiteral("KULLANICIYAZ|9|x|y|z|1|0|0|")), QStringLiteral("-1"));
            QCOMPARE(a.command(QStringLiteral("KULLANICIVER|9")), QStringLiteral("X1"));
            // An empty entry ends the list: in "2$Depo||3$Kayip|" the double bar stops the
            // reading, so group 3 is not stored and the expected list ends at "2$Depo|".
            QCOMPARE(a.command(QStringLiteral("KULLANICIGRUPLISTESIYAZ|1$Satis|2$Depo||3$Kayip|")), QStringLiteral("OK"));
            QCOMPARE(a.command(QStringLiteral("SMLISTESIYAZ|10$Merkez|101$Sube|")), QStringLiteral("OK"));
            // The closing "$$" is an empty entry again and ends the list. The reply here is "1",
            // not the "OK" of the other list commands.
            QCOMPARE(a.command(QStringLiteral("YETKILISTESIYAZ$VELTSERVERYETKI|1|1|2|192.168.1.*||1|1|$$")),
                     QStringLiteral("1"));
            // Rights are written with "|" between the pairs but read back with "$" between them:
            // "FATURA=X|IADE=2|" returns as "FATURA=X$IADE=2$".
            QCOMPARE(a.command(QStringLiteral("MODULYETKILISTESIYAZ$2|VELT_APPEXT_VELTTicari.dll$FATURA=X|IADE=2|")),
                     QStringLiteral("OK"));
            QCOMPARE(lists(a), expectedLists);
            QCOMPARE(a.command(QStringLiteral("FIRMAVER|x")), QString()); // a number that cannot be read
            QCOMPARE(a.command(QStringLiteral("SYNC")), QStringLiteral("OK"));
        }
        VeltServerService again(o);
        again.start();
        AdminClient a = loggedIn(o);
        QCOMPARE(lists(a), expectedLists);
        // Asks the tables directly, because no command gives a password back. It covers both the
        // card sent without a password and the way through the file.
        QCOMPARE(again.tables().checkUser(QStringLiteral("ali"), QStringLiteral("gizli")).id, 2);
        QCOMPARE(a.command(QStringLiteral("FIRMASIL|1")), QStringLiteral("1"));
        // The second deletion finds no such record and answers "-1"; a successful one answers with
        // the number that was deleted.
        QCOMPARE(a.command(QStringLiteral("FIRMASIL|1")), QStringLiteral("-1"));
        QCOMPARE(a.command(QStringLiteral("KULLANICISIL|2")), QStringLiteral("2"));
        QCOMPARE(a.command(QStringLiteral("FIRMALISTESIVER")), QString());
        QCOMPARE(a.command(QStringLiteral("KULLANICILISTESIVER")), QStringLiteral("1$admin$VELTServerAdmin|"));
    }

    void syncAnswersXWhenATableIsRefused()
    {
        testing::ServerFolder folder;
        const ServiceOptions o = optionsFor(folder);
        VeltServerService service(o);
        service.start();
        AdminClient a = loggedIn(o);
        QCOMPARE(a.command(QStringLiteral("SYNC")), QStringLiteral("OK"));
        // The file is overwritten while the service runs, so the service learns of the damage only
        // when SYNC reads the tables again.
        QFile damaged(folder.path(QStringLiteral("Firma.VELTSYS")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("12345\r\nbozuk\r\n");
        damaged.close();
        QCOMPARE(a.command(QStringLiteral("SYNC")), QStringLiteral("X"));
        QCOMPARE(a.command(QStringLiteral("KONTROL")), QStringLiteral("OK")); // the service goes on
    }

    void clientPortCommandsOfBothNames()
    {
        testing::ServerFolder folder;
        const ServiceOptions o = optionsFor(folder);
        VeltServerService service(o);
        service.start();
        AdminClient a = loggedIn(o);
        // A port that is no number and port 0 are both refused, one under each name of the
        // command. Each name leads to the same client port.
        QCOMPARE(a.command(QStringLiteral("VSVPORT|abc")), QStringLiteral("X1"));
        QCOMPARE(a.command(QStringLiteral("LSVPORT|0")), QStringLiteral("X1"));
        const quint16 next = testing::freePort();
        // Only the stored number changes at once. The open socket stays where it is, which is why
        // the next client still connects to the old port.
        QCOMPARE(a.command(QStringLiteral("VSVPORT|%1").arg(next)), QStringLiteral("OK"));
        QCOMPARE(service.clientPort(), next);
        ProtocolClient old;
        QVERIFY(old.connectTo(o.clientPort)); // still on the old port until stop and start
        QCOMPARE(a.command(QStringLiteral("LSVSTOP")), QStringLiteral("OK"));
        QVERIFY(!service.clientPortListening());
        // The start listens on the number stored by VSVPORT, so the move takes effect here. It is
        // done under the other name to show that both act on one server.
        QCOMPARE(a.command(QStringLiteral("LSVSTART")), QStringLiteral("OK"));
        ProtocolClient moved;
        QVERIFY(moved.connectTo(next));
        QCOMPARE(a.command(QStringLiteral("VSVSTOP")), QStringLiteral("OK"));
        // The port is taken only after VSVSTOP has released it, or this listen would itself fail.
        // The start that follows finds it occupied and must answer "X1".
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress::LocalHost, next));
        QCOMPARE(a.command(QStringLiteral("VSVSTART")), QStringLiteral("X1"));
        // Read once at the end, since every one of the commands above has left its own event: the
        // refused number, the change, the stop, the start and the port that could not be had.
        const QStringList events = folder.logEvents();
        for (const QString& e : {QStringLiteral("SV6|VELTServer|VELTServer Portu Değiştirme Başarısız"),
                                 QStringLiteral("SV5|VELTServer|VELTServer Portu Değiştirildi (Port No:%1)").arg(next),
                                 QStringLiteral("SV3|VELTServer|VELTServer Durduruldu"),
                                 QStringLiteral("SV0|VELTServer|VELTServer Başlatıldı"),
                                 QStringLiteral("SV1|VELTServer|VELTServer İçin Port Tahsis Edilemiyor")})
            QVERIFY2(events.contains(e), qPrintable(e));
    }

    void consoleAnswersWithItsTexts()
    {
        testing::ServerFolder folder;
        const ServiceOptions o = optionsFor(folder);
        VeltServerService service(o);
        service.start();
        ProtocolClient c;
        QVERIFY(c.connectTo(o.adminPort));
        // Removes the greeting, which would otherwise stand in front of the first console answer.
        c.readPlain();
        // The help text mixes both kinds of break, and its three VELT lines end in a true CR LF. A
        // line-wise read would stop at the first of them, so the whole answer is collected by the
        // prompt instead. With the break before the prompt, three breaks precede "Komut?".
        const QString help = kBreak + kBreak + QStringLiteral(" SURUM            : Servis Surumu") + kBreak
                             + QStringLiteral(" VELTPORT=X        : Velt Uygulama Sunucusu Port Numarasini X olarak degistir\r\n")
                             + QStringLiteral(" VELTBASLA         : Velt Uygulama Sunucusu Baslat\r\n")
                             + QStringLiteral(" VELTDURDUR        : Velt Uygulama Sunucusu Durdur\r\n")
                             + QStringLiteral(" KULLANICILISTESI : Kullanici Listesi") + kBreak
                             + QStringLiteral(" FIRMALISTESI     : Firma Listesi") + kBreak
                             + QStringLiteral(" YARDIM           : Konsol Yardimi") + kBreak
                             + QStringLiteral(" CIK              : Konsoldan Cik") + kBreak + kPrompt;
        // Console words are accepted in either case; the log further down keeps the line as it was
        // typed.
        QCOMPARE(console(c, "yardim"), help);
        QCOMPARE(console(c, "BILMEM"), kBreak + QStringLiteral("Komut Yorumlanamadi") + kPrompt);
        QCOMPARE(console(c, "kullanicilistesi"),
                 kBreak + kBreak + QStringLiteral("Kullanici Listesi :") + kBreak
                     + QStringLiteral("ID:1; ISIM:admin, ACIKLAMA:VELTServerAdmin") + kBreak + kPrompt);
        // With no firms the heading and the prompt still come, with nothing between them.
        QCOMPARE(console(c, "FIRMALISTESI"), kBreak + kBreak + QStringLiteral("Firma Listesi :") + kBreak + kPrompt);
        // Only the beginning is compared, as this test does not fix what follows the version line.
        QVERIFY(console(c, "SURUM").startsWith(kBreak + kBreak + QStringLiteral("VELTServer DNo:111128") + kBreak));
        QCOMPARE(console(c, "VELTBASLA 8593"), kBreak + QStringLiteral("VELT Hizmet portu suan acik. Once hizmeti durdurun") + kPrompt);
        // The server is still listening, so the answer carries the note that the number counts
        // from the next start. Port 7001 is never opened here: it is replaced by a free one before
        // VELTBASLA.
        QCOMPARE(console(c, "VELTPORT=7001 8593"),
                 kBreak + kBreak + QStringLiteral("VELTServer Hizmet Portu :7001") + kBreak
                     + QStringLiteral("Not:Port suan hizmet veriyor. Yeni port numarasi, hizmet tekrar baslatilinca gecerli olacaktir")
                     + kPrompt);
        QCOMPARE(console(c, "VELTDURDUR 8593"), kBreak + QStringLiteral("VELT Hizmet portu suan kapatildi") + kPrompt);
        QVERIFY(!service.clientPortListening());
        const quint16 free = testing::freePort();
        // The same command as before, now with the port closed: the number can be used by the next
        // start, and the note is left out.
        QCOMPARE(console(c, QByteArray("VELTPORT=") + QByteArray::number(free) + " 8593"),
                 kBreak + kBreak + QStringLiteral("VELTServer Hizmet Portu :%1").arg(free) + kPrompt);
        QCOMPARE(console(c, "VELTBASLA 8593"), kBreak + QStringLiteral("VELT Hizmet portu başlatıldı") + kPrompt);
        QVERIFY(service.clientPortListening());
        // The farewell has no prompt, and the server closes the connection after it. This has to
        // be the last console line of the test.
        QCOMPARE(console(c, "CIK"), kBreak + kBreak + QStringLiteral("Konsol Sonu") + kBreak);
        QVERIFY(c.closedWithin(3000));
        QVERIFY(folder.logEvents().contains(QStringLiteral("CMD|SVCPrompt|yardim")));
    }

    // The commands that change the service need the administrator's password or a live session
    // token after the word; without one, or with a wrong one, nothing changes.
    void consoleChangesNeedTheAdministrator()
    {
        testing::ServerFolder folder;
        const ServiceOptions o = optionsFor(folder);
        VeltServerService service(o);
        service.start();
        // Replaces the guard's wait by one that returns at once, so that the wrong passwords below
        // do not slow the test. It must be in place before the first console line is sent.
        service.admin().guard().setSleep([](const QString&, const QString&, int) {});
        const AdminClient a = loggedIn(o);
        ProtocolClient c;
        QVERIFY(c.connectTo(o.adminPort));
        c.readPlain();
        // The cases share one service and build on each other. The first five must change nothing,
        // the sixth closes the port with the password, and the seventh sets the number with the
        // session token. The token with a "0" added is there because a text that merely begins
        // with a valid token must not pass.
        const struct {
            QByteArray line;
            bool done;
        } cases[] = {
            {"VELTDURDUR", false},           {"veltdurdur 1234", false},     {"VELTDURDUR " + a.token.toLatin1() + "0", false},
            {"VELTPORT=7002", false},        {"VELTBASLA", false},           {"VELTDURDUR 8593", true},
            {"VELTPORT=7003 " + a.token.toLatin1(), true},
        };
        for (const auto& t : cases) {
            const QString reply = console(c, t.line);
            // The refusal text must appear in exactly the cases marked as not done, so one
            // comparison covers both outcomes.
            QCOMPARE(reply.startsWith(kBreak + QStringLiteral("Yetki Gerekli: ")), !t.done);
        }
        QVERIFY(!service.clientPortListening());
        // 7003 comes from the last case. A 7002 would mean that the line without a password had
        // been obeyed. The port is closed by then, so neither number is ever listened on.
        QCOMPARE(service.clientPort(), quint16(7003));
        // Whole log lines are searched here, not only the events, so that the password or the
        // token cannot slip in through another part of the line.
        for (const QString& logged : folder.logLines()) {
            QVERIFY2(!logged.contains(QStringLiteral("8593")), qPrintable(logged));
            QVERIFY2(!logged.contains(a.token), qPrintable(logged));
        }
        // The word stays readable in the log and only what follows it is masked.
        QVERIFY(folder.logEvents().contains(QStringLiteral("CMD|SVCPrompt|VELTDURDUR ***")));
    }

    // A line the server does not know may carry passwords of the peer's own making: the log
    // keeps its name and length only, on the command port and on the console alike; a known
    // command is still logged as it came.
    void unknownLinesAreLoggedByNameOnly_data()
    {
        QTest::addColumn<QByteArray>("line"); // "#..." a request, else a console line
        QTest::addColumn<QString>("logged");
        // Takes off the CR LF that a finished request carries, because the test adds one itself to
        // every line, console lines included.
        const auto request = [](const QString& plain) { return AdminClient::request(plain).chopped(2); };
        // The length counts the command without its prefix and without the token field:
        // "SIFREDEGISTIR|admin|8593|Yeni.Şifre-2026|" is 13+1+5+1+4+1+15+1 = 41 characters.
        QTest::newRow("a password change with the token")
            << request(QStringLiteral("VELTSERVER#SIFREDEGISTIR|admin|8593|Yeni.Şifre-2026|#%TOKEN%"))
            << QStringLiteral("VELTSERVER#SIFREDEGISTIR (bilinmeyen komut, 41 karakter)|TEST|TEST");
        // The name ends at the first separator, here "$". The 35 characters are 13+1+4+1+15+1, the
        // closing "$" included.
        QTest::newRow("without a token")
            << request(QStringLiteral("VELTSERVER#YONETICISIFRE$8593$Yeni.Şifre-2026$"))
            << QStringLiteral("VELTSERVER#YONETICISIFRE (bilinmeyen komut, 35 karakter)|TEST|TEST");
        // The log shows the usual prefix even though the request came with another one, and "="
        // ends the name as well: 5+1+4+1+15 = 26.
        QTest::newRow("the wrong prefix") << request(QStringLiteral("VELTSRV#SIFRE=8593=Yeni.Şifre-2026"))
                                          << QStringLiteral("VELTSERVER#SIFRE (bilinmeyen komut, 26 karakter)|TEST|TEST");
        // On the console the whole line is counted: 13+1+4+1+15 = 34. The space ends the name.
        QTest::newRow("console: a password change") << QByteArray("SIFREDEGISTIR 8593 Yeni.Sifre-2026")
                                                    << QStringLiteral("CMD|SVCPrompt|SIFREDEGISTIR (bilinmeyen komut, 34 karakter)");
        QTest::newRow("console: one word") << QByteArray("sifre=8593=Yeni.Sifre-2026")
                                           << QStringLiteral("CMD|SVCPrompt|sifre (bilinmeyen komut, 26 karakter)");
        // The counterpart to the rows above: in a known command the number is an ordinary argument
        // and stays in the log.
        QTest::newRow("a known command is logged whole") << request(QStringLiteral("VELTSERVER#FIRMAVER|8593|#%TOKEN%"))
                                                         << QStringLiteral("VELTSERVER#FIRMAVER|8593||TEST|TEST");
    }
    void unknownLinesAreLoggedByNameOnly()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, logged);
        testing::ServerFolder folder;
        const ServiceOptions o = optionsFor(folder);
        VeltServerService service(o);
        service.start();
        const AdminClient a = loggedIn(o);
        if (line.contains("%TOKEN%")) { // scrambled with the token in its place
            bool ok = false;
            const QString plain = text::fromCp1254(scramble::restore(line.mid(1), scramble::kDefaultProtocolKey, &ok));
            QVERIFY(ok);
            line = AdminClient::request(QString(plain).replace(QStringLiteral("%TOKEN%"), a.token)).chopped(2);
        }
        ProtocolClient c;
        QVERIFY(c.connectTo(o.adminPort));
        c.readPlain();
        c.sendRaw(line + "\r\n");
        bool answered = false;
        // What the answer says does not matter here. Waiting for it makes sure that the line has
        // been handled before the log is read.
        c.readRaw(5000, &answered);
        QVERIFY(answered);
        QVERIFY2(folder.logEvents().contains(logged), qPrintable(folder.logEvents().join(u'\n')));
        // "Yeni." is the part that both spellings of the new password share, with Ş in the
        // requests and with S on the console, so one search serves all rows.
        for (const QString& l : folder.logLines())
            QVERIFY2(!l.contains(QStringLiteral("Yeni.")) && !l.contains(a.token), qPrintable(l));
        // The known command is left out because its logged line rightly holds this number as its
        // argument.
        if (!logged.contains(QStringLiteral("FIRMAVER")))
            for (const QString& l : folder.logLines())
                QVERIFY2(!l.contains(QStringLiteral("8593")), qPrintable(l));
    }

    void consoleRefusesARemotePeer()
    {
        // The protocol object is called directly, without a socket, since a connection over
        // loopback could never appear as a remote peer.
        testing::TablesFixture f;
        AdminProtocol admin(f.log, QStringLiteral("111128"), LineScramble{});
        admin.setConsole([](const QString&, const PeerInfo&) { return LineReply{{"answer"}, false}; }, {QStringLiteral("YARDIM")});
        // The same line twice, with only the peer changed: the remote one gets no reply line at
        // all, not even an error text, and the local one gets the console's answer.
        QVERIFY(admin.handleLine("YARDIM", PeerInfo{QStringLiteral("192.168.1.20"), false}).lines.isEmpty());
        QCOMPARE(admin.handleLine("YARDIM", PeerInfo{QStringLiteral("127.0.0.1"), true}).lines,
                 QList<QByteArray>{"answer"});
    }

    void tcpServerCommands()
    {
        testing::ServerFolder folder;
        testing::installPlugins(folder.dir.path(), {QStringLiteral("VELT_TCPEXT_TestEcho"),
                                                    QStringLiteral("VELT_TCPEXT_TestNoCommand")});
        const ServiceOptions o = optionsFor(folder);
        VeltServerService service(o);
        service.start();
        AdminClient a = loggedIn(o);
        // Two libraries were installed but only one is listed: VELT_TCPEXT_TestNoCommand is left
        // out of the modules offered.
        QCOMPARE(a.command(QStringLiteral("TCPMODULLISTESIVER")),
                 QStringLiteral("VELT_TCPEXT_TestEcho.dll|Test Eklentisi Ş|Testler için|1.00|Test Yazar|5699|$"));
        const quint16 port = testing::freePort();
        QTcpServer squatter;
        // Port 0 lets the system choose a free one. The socket holds it until the end of the test,
        // so the second entry can never be started.
        QVERIFY(squatter.listen(QHostAddress::LocalHost, 0));
        // Each entry is firm, port, automatic start and library, divided by "%" and closed by "$";
        // the extra "$" at the end closes the list. The first entry can run, while the second has
        // both a taken port and a library that is not installed.
        const QString entries = QStringLiteral("0%") + QString::number(port) + QStringLiteral("%1%VELT_TCPEXT_TestEcho.dll$0%")
                                + QString::number(squatter.serverPort()) + QStringLiteral("%0%VELT_TCPEXT_Yok.dll$$");
        QCOMPARE(a.command(QStringLiteral("TCPSERVERLISTESIYAZ|") + entries), QStringLiteral("OK"));
        QCOMPARE(folder.records(QStringLiteral("TcpServer.VELTSYS")),
                 (QStringList{QStringLiteral("VELTSERVERTCPSERVIS|FIRMA=0|PORT=%1|OTOMATIKBASLAT=1|DLL=VELT_TCPEXT_TestEcho.dll|").arg(port),
                              QStringLiteral("VELTSERVERTCPSERVIS|FIRMA=0|PORT=%1|OTOMATIKBASLAT=0|DLL=VELT_TCPEXT_Yok.dll|")
                                  .arg(squatter.serverPort())}));
        // The five module columns come from the library itself. For the second entry there is none
        // to ask, so they stay empty and the row begins with "|||||".
        const QString first = QStringLiteral("VELT_TCPEXT_TestEcho.dll|Test Eklentisi Ş|Testler için|1.00|Test Yazar|%1|-1|[]|").arg(port);
        const QString second = QStringLiteral("|||||%1|-1|[]|0|0$").arg(squatter.serverPort());
        // The last two columns are running and automatic start. "1|1" right after the write shows
        // that storing the list already started the first entry, without a TCPSERVERSTART.
        QCOMPARE(a.command(QStringLiteral("TCPSERVERLISTESIVER")), first + QStringLiteral("1|1$") + second);
        ProtocolClient peer;
        QVERIFY(peer.connectTo(port));
        peer.sendRaw("ECHO merhaba\r\n");
        QCOMPARE(peer.readPlain(), QStringLiteral("ECHO merhaba"));

        // Entries are numbered from 1 in these commands. 0 and text that is no number answer "FL",
        // while a readable number past the end of the two entries, such as 3, answers "ERR".
        QCOMPARE(a.command(QStringLiteral("TCPSERVERSTART|0|")), QStringLiteral("FL"));
        QCOMPARE(a.command(QStringLiteral("TCPSERVERSTART|x|")), QStringLiteral("FL"));
        QCOMPARE(a.command(QStringLiteral("TCPSERVERSTOP|0|")), QStringLiteral("FL"));
        QCOMPARE(a.command(QStringLiteral("TCPSERVERSTART|3|")), QStringLiteral("ERR"));
        QCOMPARE(a.command(QStringLiteral("TCPSERVERSTOP|3|")), QStringLiteral("ERR"));
        // The library of this entry is missing too, but the reply names the occupied port.
        QCOMPARE(a.command(QStringLiteral("TCPSERVERSTART|2|")), QStringLiteral("PORTERR"));
        QCOMPARE(a.command(QStringLiteral("TCPSERVERSTOP|1|")), QStringLiteral("OK"));
        // Stopping a server also ends the connections it already had; it does not merely refuse
        // new ones.
        QVERIFY(peer.closedWithin(3000));
        // Only the running column drops to 0. The automatic start is a stored setting and is not
        // touched by a stop.
        QCOMPARE(a.command(QStringLiteral("TCPSERVERLISTESIVER")), first + QStringLiteral("0|1$") + second);
        QCOMPARE(a.command(QStringLiteral("TCPSERVERSTART|1|")), QStringLiteral("OK"));
        QVERIFY(peer.connectTo(port));
        // The log counts entries from 0 where the commands count from 1, so "TCP Sunucusu 0" is
        // the entry stopped by "TCPSERVERSTOP|1|". Firm 0 has no record, hence the text for an
        // undefined firm.
        const QString stop = QStringLiteral("SVC|SVC|TCP Sunucusu 0:MODUL:VELT_TCPEXT_TestEcho.dll,PORT:%1,"
                                            "DB:<Tanımlı Olmayan Firma>,,Durduruldu").arg(port);
        QVERIFY(folder.logEvents().contains(stop));
    }

    void serviceExtensionCommands()
    {
        testing::ServerFolder folder;
        const QString notes = folder.path(QStringLiteral("notes.txt"));
        // Tells the test extension where to write down its starts and stops. It must be set before
        // the service starts, because the first entry starts together with it.
        qputenv("VELT_TEST_SVC_NOTES", notes.toLocal8Bit());
        testing::installPlugins(folder.dir.path(), {QStringLiteral("VELT_SVCEXT_TestWorker"),
                                                    QStringLiteral("VELT_SVCEXT_TestNoStop")});
        // The three entries cover a library that starts by itself, one that has no stop function
        // and is not started automatically, and one that is not installed. They are written
        // beforehand because the service reads them as it starts.
        folder.write(QStringLiteral("SvcServer.VELTSYS"),
                     {QStringLiteral("VELTSERVERSVCSERVIS|FIRMA=0|OTOMATIKBASLAT=1|DLL=VELT_SVCEXT_TestWorker.dll|"),
                      QStringLiteral("VELTSERVERSVCSERVIS|FIRMA=0|OTOMATIKBASLAT=0|DLL=VELT_SVCEXT_TestNoStop.dll|"),
                      QStringLiteral("VELTSERVERSVCSERVIS|FIRMA=0|OTOMATIKBASLAT=1|DLL=VELT_SVCEXT_Yok.dll|")});
        // A file that is not there yet gives an empty list, the same as no start and no stop so
        // far.
        const auto noted = [&] {
            QFile f(notes);
            return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                               : QStringList();
        };
        VeltServerService service(o(folder));
        service.start();
        AdminClient a = loggedIn(o(folder));
        QCOMPARE(a.command(QStringLiteral("SVCMODULLISTESIVER")),
                 QStringLiteral("VELT_SVCEXT_TestNoStop.dll|Servis Test|Servis testleri|2.00|Test Yazar|$"
                                "VELT_SVCEXT_TestWorker.dll|Servis Test|Servis testleri|2.00|Test Yazar|$"));
        const QString worker = QStringLiteral("VELT_SVCEXT_TestWorker.dll|Servis Test|Servis testleri|2.00|Test Yazar|-1|[]|");
        const QString noStop = QStringLiteral("VELT_SVCEXT_TestNoStop.dll|Servis Test|Servis testleri|2.00|Test Yazar|-1|[]|");
        // The entries keep the order of their file, while the module list above has
        // VELT_SVCEXT_TestNoStop first. The third row ends in "0|1": automatic start is set, but
        // with no library nothing runs.
        QCOMPARE(a.command(QStringLiteral("SVCSERVERLISTESIVER")),
                 worker + QStringLiteral("1|1$") + noStop + QStringLiteral("0|0$|||||-1|[]|0|1$"));
        // One note only: the first entry was started once, and the second was left alone as its
        // automatic start is off.
        QCOMPARE(noted(), QStringList{QStringLiteral("start-null")});
        const QStringList events = folder.logEvents();
        for (const QString& e :
             {QStringLiteral("SVC|SVC|Servis Sunucusu 0:MODUL:VELT_SVCEXT_TestWorker.dll,DB:<Tanımlı Olmayan Firma>,,Başlatıldı"),
              QStringLiteral("SVC|SVC|Servis Sunucusu 1:MODUL:VELT_SVCEXT_TestNoStop.dll,DB:<Tanımlı Olmayan Firma>,,Otomatik Başlatılmıyor"),
              QStringLiteral("SVC|SVC|Servis Sunucusu 2:MODUL:<Tanımlı Olmayan Modul>,DB:<Tanımlı Olmayan Firma>,,Başlatıldı"),
              QStringLiteral("SVC|SVC|SVC Modül 1.:VELT_SVCEXT_TestWorker.dll")})
            QVERIFY2(events.contains(e), qPrintable(e));

        // A full reload stops the running extension before it starts it again: it runs once.
        QCOMPARE(a.command(QStringLiteral("SYNC")), QStringLiteral("OK"));
        // The order is the point: a "start-null" before the "stop" would mean that two copies ran
        // side by side during the reload.
        QCOMPARE(noted(), (QStringList{QStringLiteral("start-null"), QStringLiteral("stop"), QStringLiteral("start-null")}));
        QCOMPARE(a.command(QStringLiteral("SVCSERVERSTART|1|")), QStringLiteral("OK")); // already running
        // Starting a running entry answers "OK" but must not call the extension again, so the
        // number of notes stays at three.
        QCOMPARE(noted().size(), 3);
        QCOMPARE(a.command(QStringLiteral("SVCSERVERSTOP|1|")), QStringLiteral("OK"));
        QCOMPARE(a.command(QStringLiteral("SVCSERVERSTART|2|")), QStringLiteral("OK"));
        QCOMPARE(a.command(QStringLiteral("SVCSERVERSTOP|2|")), QStringLiteral("ERR")); // no stop function
        QVERIFY(a.command(QStringLiteral("SVCSERVERLISTESIVER")).contains(noStop + QStringLiteral("0|0$")));
        QCOMPARE(a.command(QStringLiteral("SVCSERVERSTOP|3|")), QStringLiteral("ERR")); // no module
        // Its start loaded nothing yet answered "OK", and the panel showed it running: it answers
        // the library failure, logs why and stays listed stopped.
        QCOMPARE(a.command(QStringLiteral("SVCSERVERSTART|3|")), QStringLiteral("DLLERR"));
        QVERIFY(a.command(QStringLiteral("SVCSERVERLISTESIVER")).endsWith(QStringLiteral("$|||||-1|[]|0|1$")));
        QVERIFY(folder.logEvents().contains(QStringLiteral(
            "SVC|SVC|Servis Eklentisi 2:MODUL:<Tanımlı Olmayan Modul>,DB:<Tanımlı Olmayan Firma>,,Başlatılamıyor (Modül Bulunamıyor)")));
        QCOMPARE(a.command(QStringLiteral("SVCSERVERSTART|0|")), QStringLiteral("FL"));
        QCOMPARE(a.command(QStringLiteral("SVCSERVERSTART|4|")), QStringLiteral("ERR"));
        // The first entry was stopped above, so its next start has to load the library from the
        // disk again and fails with "DLLERR" once the file is gone.
        QVERIFY(QFile::remove(folder.path(QStringLiteral("PLG/VELT_SVCEXT_TestWorker.so"))));
        QCOMPARE(a.command(QStringLiteral("SVCSERVERSTART|1|")), QStringLiteral("DLLERR"));
        // Makes the start of the test extension fail although its library is there. That answers
        // "ERR", which sets it apart from the "DLLERR" of a library that cannot be loaded.
        qputenv("VELT_TEST_SVC_FAIL", "1");
        QCOMPARE(a.command(QStringLiteral("SVCSERVERSTART|2|")), QStringLiteral("ERR"));
        // The environment belongs to the whole test process, so the switch must be off again
        // before later tests start extensions.
        qunsetenv("VELT_TEST_SVC_FAIL");
        QVERIFY(folder.logEvents().contains(
            QStringLiteral("SVC|SVC|Servis Eklentisi 1:MODUL:VELT_SVCEXT_TestNoStop.dll,DB:<Tanımlı Olmayan Firma>,"
                           ",Durdurulamıyor (Sebep Tespit Edilemedi)")));
    }

    void badNumbersInAListWriteAnswerE0()
    {
        testing::ServerFolder folder;
        VeltServerService service(o(folder));
        service.start();
        AdminClient a = loggedIn(o(folder));
        // A valid list comes first, so that there is something an incomplete write could damage.
        QCOMPARE(a.command(QStringLiteral("SMLISTESIYAZ|1$Merkez|")), QStringLiteral("OK"));
        // The bad number stands between two good entries. The list is taken as a whole or not at
        // all: neither 5 nor 7 may be stored, and the earlier "1$Merkez|" must still be read back.
        QCOMPARE(a.command(QStringLiteral("SMLISTESIYAZ|5$good|abc$bad|7$also|")), QStringLiteral("E0"));
        QCOMPARE(a.command(QStringLiteral("KULLANICIGRUPLISTESIYAZ|5$good|abc$bad|")), QStringLiteral("E0"));
        QCOMPARE(a.command(QStringLiteral("SMLISTESIVER")), QStringLiteral("1$Merkez|"));
        QCOMPARE(a.command(QStringLiteral("KULLANICIGRUPLISTESIVER")), QString());
    }

    // A right's value is read back up to the next "$" and handed to the client up to the next
    // "=": one holding either was stored cut and answered "OK". It is refused with "E0", the
    // stored rights and the file left as they were; a value of Turkish letters and commas is kept.
    void moduleRightsCutAtASeparatorAreRefused()
    {
        testing::ServerFolder folder;
        VeltServerService service(o(folder));
        service.start();
        AdminClient a = loggedIn(o(folder));
        const QString write = QStringLiteral("MODULYETKILISTESIYAZ$2|VELT_APPEXT_Test.dll$");
        const QString read = QStringLiteral("MODULYETKILISTESIVER$2$VELT_APPEXT_Test.dll$");
        // Dots, commas, spaces and Turkish letters are all allowed in a value. This also sets A to
        // 1, which the refused writes below try to change.
        QCOMPARE(a.command(write + QStringLiteral("A=1|NOT=Çay, şeker 1.234,50|")), QStringLiteral("OK"));
        const QString stored = QStringLiteral("MODULYETKI$A=1$NOT=Çay, şeker 1.234,50$");
        QCOMPARE(a.command(read), stored);
        const QStringList file = folder.records(QStringLiteral("ModulYetki.VELTSYS"));
        // An extra "=" in a value, a "$" in a value, a "$" in a name and a lone "$". Each text
        // begins with the valid "A=0", so a write that stored the good part before noticing the
        // bad one would show up as A turned from 1 to 0.
        for (const QString& rights : {QStringLiteral("A=0|ISKONTO=12=5|"), QStringLiteral("A=0|NOT=Çay$Şeker|"),
                                      QStringLiteral("A=0|K$=1|"), QStringLiteral("A=0|$")}) {
            QCOMPARE(a.command(write + rights), QStringLiteral("E0"));
            // The reply shows the rights the service holds, and the next comparison shows the
            // file; a refusal has to leave both alone.
            QCOMPARE(a.command(read), stored);
            QCOMPARE(folder.records(QStringLiteral("ModulYetki.VELTSYS")), file);
        }
        QCOMPARE(a.command(write), QStringLiteral("OK")); // no rights: all removed
        QCOMPARE(a.command(read), QStringLiteral("MODULYETKI$"));
    }

    // Group rights are stored under minus the group's number: a deleted group's rights must
    // go with it, or a new group given that number is granted them. The other groups' rights
    // and a user's own (same number, plus sign) stay; across a restart too.
    void deletedGroupTakesItsModuleRights()
    {
        testing::ServerFolder folder;
        const QString module = QStringLiteral("VELT_APPEXT_VELTTicari.dll");
        const auto rightsOf = [&](const AdminClient& a, int key) {
            return a.command(QStringLiteral("MODULYETKILISTESIVER$%1$%2$").arg(key).arg(module));
        };
        {
            VeltServerService service(o(folder));
            service.start();
            AdminClient a = loggedIn(o(folder));
            QCOMPARE(a.command(QStringLiteral("KULLANICIGRUPLISTESIYAZ|1$Satış|2$Depo Şefleri|")), QStringLiteral("OK"));
            // Three owners for one module: group 1 as -1, group 2 as -2 and user 2 as 2. The last
            // two differ only in the sign, so a deletion that ignored it would take the user's
            // rights as well.
            for (const QString& write : {QStringLiteral("-1|%1$FATURA=1|"), QStringLiteral("-2|%1$FATURA=2|IADE=2|"),
                                         QStringLiteral("2|%1$KISITLAMA_EKSISTOK=1|")})
                QCOMPARE(a.command(QStringLiteral("MODULYETKILISTESIYAZ$") + write.arg(module)), QStringLiteral("OK"));
            // There is no command for deleting a group here: leaving group 2 out of the new list
            // is what deletes it.
            QCOMPARE(a.command(QStringLiteral("KULLANICIGRUPLISTESIYAZ|1$Satış|")), QStringLiteral("OK"));
            QCOMPARE(rightsOf(a, -2), QStringLiteral("MODULYETKI$"));
            // Number 2 is given out again under another name. Had the rights only been hidden
            // while the group was missing, they would come back at this point.
            QCOMPARE(a.command(QStringLiteral("KULLANICIGRUPLISTESIYAZ|1$Satış|2$Yeni Grup|")), QStringLiteral("OK"));
            QCOMPARE(rightsOf(a, -2), QStringLiteral("MODULYETKI$"));
        }
        VeltServerService again(o(folder));
        again.start();
        AdminClient a = loggedIn(o(folder));
        QCOMPARE(rightsOf(a, -2), QStringLiteral("MODULYETKI$"));
        QCOMPARE(rightsOf(a, -1), QStringLiteral("MODULYETKI$FATURA=1$"));
        QCOMPARE(rightsOf(a, 2), QStringLiteral("MODULYETKI$KISITLAMA_EKSISTOK=1$"));
        // Looks at the file as well, because rights left behind in it would not necessarily show
        // in a reply. Two of the four stored rights remain, one for group 1 and one for the user.
        QCOMPARE(folder.records(QStringLiteral("ModulYetki.VELTSYS")),
                 (QStringList{QStringLiteral("-1|%1|FATURA|1").arg(module),
                              QStringLiteral("2|%1|KISITLAMA_EKSISTOK|1").arg(module)}));
    }

    // A group list that cannot be stored deletes no group and so none of its rights either.
    void failedGroupWriteKeepsTheGroupsRights()
    {
        testing::ServerFolder folder;
        VeltServerService service(o(folder));
        service.start();
        AdminClient a = loggedIn(o(folder));
        QCOMPARE(a.command(QStringLiteral("KULLANICIGRUPLISTESIYAZ|1$Satış|2$Depo|")), QStringLiteral("OK"));
        QCOMPARE(a.command(QStringLiteral("MODULYETKILISTESIYAZ$-2|VELT_APPEXT_Test.dll$A=1|")), QStringLiteral("OK"));
        const QStringList rights = folder.records(QStringLiteral("ModulYetki.VELTSYS"));
        // The group file's place is taken by a folder: it can be neither replaced nor read.
        QVERIFY(QFile::remove(folder.path(QStringLiteral("KullaniciGrup.VELTSYS"))));
        QVERIFY(QDir(folder.dir.path()).mkdir(QStringLiteral("KullaniciGrup.VELTSYS")));
        // This list leaves out group 2 and would delete it. Since the list cannot be stored, the
        // group's rights must not be removed either: they may go only once the deletion itself has
        // succeeded.
        QCOMPARE(a.command(QStringLiteral("KULLANICIGRUPLISTESIYAZ|1$Satış|")), QStringLiteral("E0"));
        QCOMPARE(folder.records(QStringLiteral("ModulYetki.VELTSYS")), rights);
        QCOMPARE(a.command(QStringLiteral("MODULYETKILISTESIVER$-2$VELT_APPEXT_Test.dll$")),
                 QStringLiteral("MODULYETKI$A=1$"));
    }

    // The administrator (the first user named "admin", whom the administration login checks)
    // can be neither deleted nor renamed over the port, wherever its id lies: either would lock
    // administration out. Its password and description still change; other users still go.
    void administratorIsNeitherDeletedNorRenamed_data()
    {
        QTest::addColumn<int>("adminId");
        QTest::newRow("built-in, id 1") << 1;
        // Here the administrator's number is higher than that of the other user, so a rule that
        // protected only number 1, or the lowest number, would fail.
        QTest::newRow("older file, id 5") << 5;
    }
    void administratorIsNeitherDeletedNorRenamed()
    {
        QFETCH(int, adminId);
        testing::ServerFolder folder;
        // Written before the start, with the passwords as plain text in the records; the login
        // below works with such a file.
        folder.write(QStringLiteral("Kullanici.VELTSYS"),
                     {QStringLiteral("VELTSERVERKULLANICI|%1|admin|8593|VELTServerAdmin|1|0|0|").arg(adminId),
                      QStringLiteral("VELTSERVERKULLANICI|3|ayşe|pw|Ayşe Çelik|1|0|0|")});
        VeltServerService service(o(folder));
        service.start();
        AdminClient a = loggedIn(o(folder));
        const QString id = QString::number(adminId);
        const QString users = a.command(QStringLiteral("KULLANICILISTESIVER"));
        // A deletion, a new name, a change of case only and an empty name. "Admin" counts as a
        // rename because the login compares the name with its case, so it would shut the
        // administrator out just as well.
        for (const QString& refused : {QStringLiteral("KULLANICISIL|") + id,
                                       QStringLiteral("KULLANICIYAZ|%1|yonetici||VELTServerAdmin|1|0|0|").arg(id),
                                       QStringLiteral("KULLANICIYAZ|%1|Admin|yeni|VELTServerAdmin|1|0|0|").arg(id),
                                       QStringLiteral("KULLANICIYAZ|%1||||1|0|0|").arg(id)}) {
            // "-4" is a refusal of its own, distinct from the "-1" given for a number that does
            // not exist.
            QCOMPARE(a.command(refused), QStringLiteral("-4"));
            QCOMPARE(a.command(QStringLiteral("KULLANICILISTESIVER")), users);
        }
        QVERIFY(folder.logEvents().contains(
            QStringLiteral("SVC|SVC|Yönetici Kullanıcısı (admin) Silinemez, Adı Değiştirilemez: İstek Reddedildi")));
        // The name is unchanged, so the new password and description are accepted and the reply is
        // the user's number.
        QCOMPARE(a.command(QStringLiteral("KULLANICIYAZ|%1|admin|yeni-şifre|Yönetici|1|0|0|").arg(id)), id);
        // A new login is needed because changing the administrator's password ends the sessions
        // opened before it, the one used so far included.
        AdminClient again{o(folder).adminPort, {}};
        QVERIFY(again.login(QStringLiteral("yeni-şifre")));
        QCOMPARE(again.command(QStringLiteral("KULLANICISIL|3")), QStringLiteral("3"));
        QCOMPARE(again.command(QStringLiteral("KULLANICILISTESIVER")), QStringLiteral("%1$admin$Yönetici|").arg(id));
    }

    void changedAdministratorPasswordEndsOlderSessions()
    {
        testing::ServerFolder folder;
        // Held by pointer so that it can be destroyed in the middle of the test: the restarted
        // service needs the same ports and folder.
        auto service = std::make_unique<VeltServerService>(o(folder));
        service->start();
        AdminClient first = loggedIn(o(folder));
        AdminClient second = loggedIn(o(folder));
        // Another user's change leaves the sessions alone.
        QVERIFY(first.command(QStringLiteral("KULLANICIYAZ|0|ali|parola|Ali|1|0|0|")).toInt() > 1);
        // KONTROL answers without a session, so it shows only that the service is alive. The
        // protected list in the next line is what proves that the second session still counts.
        QCOMPARE(second.command(QStringLiteral("KONTROL")), QStringLiteral("OK"));
        QVERIFY(second.command(QStringLiteral("SMLISTESIVER")) != QStringLiteral("X1"));
        // The session that makes the change still receives its reply and is ended along with the
        // others, as its next command shows.
        QCOMPARE(first.command(QStringLiteral("KULLANICIYAZ|1|admin|yeni-sifre|VELTServerAdmin|1|0|0|")),
                 QStringLiteral("1"));
        QCOMPARE(first.command(QStringLiteral("SMLISTESIVER")), QStringLiteral("X1"));
        QCOMPARE(second.command(QStringLiteral("SMLISTESIVER")), QStringLiteral("X1"));
        QVERIFY(!first.login());
        QVERIFY(first.login(QStringLiteral("yeni-sifre")));
        QVERIFY(first.command(QStringLiteral("SMLISTESIVER")) != QStringLiteral("X1"));
        // No warning of the initial password any more.
        const QString warning = QStringLiteral("SW1|Service|Uyarı: Yönetici şifresi hâlâ kurulumdaki ilk şifre; yönetim "
                                               "programından değiştirin");
        // The single warning dates from the first start, when the initial password was still in
        // force. The log stays in the folder across the restart, so a count that is still 1 at the
        // end means that the second start added none.
        QCOMPARE(folder.logEvents().count(warning), 1);
        service.reset();
        VeltServerService restarted(o(folder));
        restarted.start();
        QCOMPARE(folder.logEvents().count(warning), 1);
    }

    // An extension whose stop is missing or threw may still run: its library stays loaded.
    void extensionThatDidNotStopStaysLoaded_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<bool>("stopThrows");
        QTest::newRow("no stop export") << QStringLiteral("VELT_SVCEXT_TestNoStop") << false;
        QTest::newRow("stop threw") << QStringLiteral("VELT_SVCEXT_TestWorker") << true;
    }
    void extensionThatDidNotStopStaysLoaded()
    {
        QFETCH(QString, plugin);
        QFETCH(bool, stopThrows);
        testing::ServerFolder folder;
        qputenv("VELT_TEST_SVC_NOTES", folder.path(QStringLiteral("notes.txt")).toLocal8Bit());
        testing::installPlugins(folder.dir.path(), {plugin});
        folder.write(QStringLiteral("SvcServer.VELTSYS"),
                     {QStringLiteral("VELTSERVERSVCSERVIS|FIRMA=0|OTOMATIKBASLAT=1|DLL=%1.dll|").arg(plugin)});
        VeltServerService service(o(folder));
        service.start();
        AdminClient a = loggedIn(o(folder));
        const QByteArray path = folder.path(QStringLiteral("PLG/") + plugin + QStringLiteral(".so")).toLocal8Bit();
        // RTLD_NOLOAD finds the library only if it is already in the process and never loads it. A
        // successful probe still adds a reference, which dlclose gives back; without that, the
        // probe itself would keep the library loaded and the checks would prove nothing.
        const auto loaded = [&] {
            void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_NOLOAD);
            if (handle)
                dlclose(handle);
            return handle != nullptr;
        };
        // Checked before the stop as well, which also shows that the path is the one the service
        // loaded from.
        QVERIFY(loaded());
        // Set only after the start, and only for the plugin that has a stop function; the other
        // one fails to stop because it lacks the export.
        if (stopThrows)
            qputenv("VELT_TEST_SVC_STOP_FAIL", "1");
        QCOMPARE(a.command(QStringLiteral("SVCSERVERSTOP|1|")), QStringLiteral("ERR"));
        // Turned off before SYNC, so that the reload is not disturbed by the forced failure and
        // later tests find a clean environment.
        qunsetenv("VELT_TEST_SVC_STOP_FAIL");
        QVERIFY(loaded());
        QCOMPARE(a.command(QStringLiteral("SYNC")), QStringLiteral("OK")); // a reload frees it neither
        QVERIFY(loaded());
    }

private:
    // QtTest runs all test functions on one object, so this outlives a single test and has to be
    // matched with the folder in use.
    ServiceOptions cached_;
    bool haveCached_ = false;
    // Gives the same options, and so the same ports, for each call with one folder, which lets a
    // test name them again for the service, the logins and a restart. Another folder replaces
    // them, ports included. The reference shows the new values from then on, so it should not be
    // kept beyond a test. Tests with a local variable of the same name do not reach this method.
    const ServiceOptions& o(const testing::ServerFolder& folder)
    {
        if (!haveCached_ || cached_.folder != folder.dir.path()) {
            cached_ = optionsFor(folder);
            haveCached_ = true;
        }
        return cached_;
    }
};

// Runs with a QCoreApplication: the sockets need an event loop, but no display.
QTEST_GUILESS_MAIN(TestAdminCommands)
#include "tst_admin_commands.moc"
