// The login call step by step: parameter file, connection choice, connection with the wait
// window, firm list and the login form; every failure shows its text and answers false.
#include "login_flow.h"

#include "beklemefrm.h"
#include "db/connection_failure.h"
#include "library.h"
#include "login_protocol.h"
#include "mainfrm.h"
#include "mesajkutusufrm.h"
#include "netaddress/netaddress.h"
#include "sunucugirisfrm.h"
#include "sunucusorfrm.h"
#include "loginfile/text_file.h"

#include <QFileInfo>

namespace lgn {

namespace {

bool readParameterFile(Library& lib)
{
    ConnectionFile::ReadResult read = lib.file.read(lib.filePath);
    if (read == ConnectionFile::ReadResult::Missing) {
        Tsunucugirisfrm first(lib.product, lib.version, lib.filePath, lib.remoteAllowed);
        if (first.runModal() != QDialog::Accepted)
            return false;
        read = lib.file.read(lib.filePath);
    }
    return read == ConnectionFile::ReadResult::Ok;
}

// Where the address of a server connection was set: the file's own HOST=/PORT= (also the
// defined server of the connection choice), or the other server chosen or typed in that
// choice, whose list is the file's SUNUCU= lines.
QString serverSetting(const Library& lib, ServerChoice::Answer answer)
{
    const QString file = QFileInfo(lib.filePath).fileName();
    if (answer == ServerChoice::OtherServer)
        return QStringLiteral("bağlantı seçiminde girilen sunucu (%1 SUNUCU=)").arg(file);
    return file + QStringLiteral(" HOST=/PORT=");
}

// Connect, greeting and product check; a failure's reason goes to `reason`. The wait window,
// when given, shows the check.
bool openConnection(Library& lib, const QString& host, int port, QString* reason, Tbeklemefrm* wait)
{
    if (!lib.client.connectTo(host, port)) {
        *reason = lib.client.connectError();
        return false;
    }
    if (wait)
        wait->goster(QStringLiteral("Sunucu Doğrulanıyor"));
    if (!protocol::readGreeting(lib.client)) {
        *reason = QStringLiteral("Bu adreste VELT sunucusu yanıt vermiyor");
        return false;
    }
    if (!protocol::productCheck(lib.client, lib.product, lib.networkAddress)) {
        *reason = QStringLiteral("Sunucu ürün denetimine yanıt vermedi");
        return false;
    }
    return true;
}

// Connection choice, connect, greeting and product check. False ends the login.
bool connectToServer(Library& lib)
{
    QString host = lib.file.host;
    int port = lib.file.port;
    QString numbers = lib.file.numbers;
    lib.remoteFlag = false;
    ServerChoice::Answer answer = ServerChoice::Cancelled;
    if (lib.file.kind == 1 || lib.file.kind == 2) {
        const ServerChoice choice = chooseServer(lib.file, lib.filePath);
        if (choice.answer == ServerChoice::Cancelled)
            return false;
        host = choice.host;
        port = choice.port;
        numbers = choice.numbers;
        lib.remoteFlag = choice.answer == ServerChoice::OtherServer;
        answer = choice.answer;
    }
    lib.chosenHost = host;
    lib.chosenPort = port;
    lib.chosenNumbers = numbers;

    Tbeklemefrm& wait = Tbeklemefrm::instance();
    wait.goster(QStringLiteral("Sunucuya Bağlanılıyor"));
    lib.client.setReadTimeout(LoginClient::kReadTimeoutMs);
    db::ConnectionFailure failure{{}, host + u':' + QString::number(port), serverSetting(lib, answer)};
    const bool ok = openConnection(lib, host, port, &failure.reason, &wait);
    wait.kapat();
    if (!ok) {
        lib.client.disconnect();
        showMessage(db::withDetail(QStringLiteral("Sunucuya Erişilemiyor"), db::failureDetail(failure)));
    }
    return ok;
}

} // namespace

bool reopenConnection(Library& lib)
{
    if (lib.client.isConnected())
        return true;
    if (!lib.loggedIn || lib.chosenHost.isEmpty())
        return false;
    QString reason;
    if (openConnection(lib, lib.chosenHost, lib.chosenPort, &reason, nullptr))
        return true;
    lib.client.disconnect();
    return false;
}

void readLoginInput(Library& lib, const QStringList& input)
{
    lib.remoteAllowed = false;
    for (const QString& line : input) {
        QString key, value;
        if (!splitKeyValue(line, &key, &value))
            continue;
        if (key == QLatin1String("URUN"))
            lib.product = value;
        else if (key == QLatin1String("SURUM"))
            lib.version = value;
        else if (key == QLatin1String("DOSYA"))
            lib.filePath = QString(value).replace(u'\\', u'/');
        else if (key == QLatin1String("UZAKBAGLANTIYAPABILIR"))
            lib.remoteAllowed = value == QLatin1String("Evet");
    }
}

bool runLogin(Library& lib, const QStringList& input)
{
    readLoginInput(lib, input);
    lib.networkAddress = netaddress::macid_bul();
    if (!readParameterFile(lib)) {
        showMessage(QStringLiteral("Parametre Dosyasına Ulaşılamıyor"));
        return false;
    }
    lib.refreshTexts();
    if (!lib.client.isConnected() && !connectToServer(lib))
        return false;

    Tmainfrm form(lib);
    QStringList firmLines;
    const bool listed = whileWaiting(QStringLiteral("Sunucu Doğrulanıyor"),
                                     [&] { return protocol::firmList(lib.client, lib.chosenNumbers, &firmLines); });
    lib.firms = FirmList(listed ? firmLines : QStringList{});
    form.prepare();
    form.runModal();
    return form.accepted();
}

} // namespace lgn
