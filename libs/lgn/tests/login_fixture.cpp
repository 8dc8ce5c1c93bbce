// Helpers of the login tests: input list, parameter files, seam answers, shown texts and the
// reset of the library's connection.
#include "login_fixture.h"

#include "beklemefrm.h"
#include "library.h"
#include "text/cp1254.h"

#include <QFile>
#include <QTcpServer>

namespace fixture {

// Product and version stay the same for every caller; only the parameter file path and the remote
// switch vary, and the switch is written as the word Evet or Hayir.
QStringList loginInput(const QString& filePath, bool remoteAllowed)
{
    return {QStringLiteral("URUN=VELTEntegre"), QStringLiteral("SURUM=5.0.0"), QStringLiteral("DOSYA=") + filePath,
            remoteAllowed ? QStringLiteral("UZAKBAGLANTIYAPABILIR=Evet") : QStringLiteral("UZAKBAGLANTIYAPABILIR=Hayir")};
}

// The lines are joined with CR LF and stored as cp1254, so the Turkish letters of the heading take
// one byte each. Lines in `more` land between PORT and the end line.
void writeParameterFile(const QString& path, const QString& host, int port, const QStringList& more)
{
    QStringList lines{QStringLiteral("<VELT Bağlantı Parametre Dosyası>"), QStringLiteral("HOST=") + host,
                      QStringLiteral("PORT=%1").arg(port)};
    lines += more;
    lines << QStringLiteral("Bitir DOSYA");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text::toCp1254(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// A missing file and an empty one both give an empty array.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void answer(int result, const QVariantMap& fields)
{
    ui::DialogSeam::instance().queueResult(result, fields);
}

void acknowledge()
{
    ui::DialogSeam::instance().queueResult(1);
}

QStringList shownTexts(const QString& kind)
{
    QStringList out;
    for (const ui::ShownDialog& d : ui::DialogSeam::instance().shown())
        if (d.kind == kind)
            out << d.text;
    return out;
}

// Setting the scripted mode again matters because a case may have switched it off.
void reset()
{
    ui::DialogSeam::instance().clear();
    ui::DialogSeam::instance().setScripted(true);
    lgn::library().client.disconnect();
}

// The number must be read before close(), since a server that no longer listens reports port 0.
quint16 closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return port;
}

} // namespace fixture
