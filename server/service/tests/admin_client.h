// A test manager: one connection per command to the administration port, each request a "#"
// and the scrambled "VELTSERVER#" text, carrying the session token from ADMINLOGIN.
#pragma once

#include "protocol_client.h"

#include <QDir>
#include <QFile>

namespace testing {

struct AdminClient {
    quint16 port = 0;
    QString token;

    static QByteArray request(const QString& plain)
    {
        return '#' + scramble::scramble(text::toCp1254(plain), scramble::kDefaultProtocolKey) + "\r\n";
    }
    // The reply text after "VELTSERVER#", "<none>" when no reply came.
    QString command(const QString& text, bool withToken = true) const
    {
        ProtocolClient c;
        if (!c.connectTo(port))
            return QStringLiteral("<no connection>");
        c.readPlain();
        c.sendRaw(request(QStringLiteral("VELTSERVER#") + text
                          + (withToken && !token.isEmpty() ? QStringLiteral("#") + token : QString())));
        const QString reply = c.read();
        const QString prefix = QStringLiteral("VELTSERVER#");
        return reply.startsWith(prefix) ? reply.mid(prefix.size()) : reply;
    }
    bool login(const QString& password = QStringLiteral("8593"))
    {
        const QString reply = command(QStringLiteral("ADMINLOGIN|admin|") + password + u'|', false);
        if (!reply.startsWith(QStringLiteral("OK#")))
            return false;
        token = reply.mid(3);
        return true;
    }
};

// Copies the test plug-ins into the folder's PLG/.
inline void installPlugins(const QString& folder, const QStringList& names)
{
    QDir().mkpath(QDir(folder).filePath(QStringLiteral("PLG")));
    for (const QString& n : names) {
        const QString target = QDir(folder).filePath(QStringLiteral("PLG/") + n + QStringLiteral(".so"));
        QFile::remove(target);
        QVERIFY(QFile::copy(QStringLiteral(VELT_TEST_PLUGIN_DIR "/") + n + QStringLiteral(".so"), target));
    }
}

} // namespace testing
