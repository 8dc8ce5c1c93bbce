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
    lib.chosenNumbers = numbers;

    Tbeklemefrm& wait = Tbeklemefrm::instance();
    wait.goster(QStringLiteral("Sunucuya Bağlanılıyor"));
    lib.client.setReadTimeout(LoginClient::kReadTimeoutMs);
    db::ConnectionFailure failure{{}, host + u':' + QString::number(port), serverSetting(lib, answer)};
    bool ok = lib.client.connectTo(host, port);
    if (!ok)
        failure.reason = lib.client.connectError();
    if (ok) {
        wait.goster(QStringLiteral("Sunucu Doğrulanıyor"));
        ok = protocol::readGreeting(lib.client);
        if (!ok)
            failure.reason = QStringLiteral("Bu adreste VELT sunucusu yanıt vermiyor");
    }
    if (ok) {
        ok = protocol::productCheck(lib.client, lib.product, lib.networkAddress);
        if (!ok)
            failure.reason = QStringLiteral("Sunucu ürün denetimine yanıt vermedi");
    }
    wait.kapat();
    if (!ok) {
        lib.client.disconnect();
        showMessage(db::withDetail(QStringLiteral("Sunucuya Erişilemiyor"), db::failureDetail(failure)));
    }
    return ok;
}

} // namespace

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
