#include "connection_failure.h"

#include "connection.h"
#include "connection_text.h"

#include <QDir>
#include <QRegularExpression>

namespace db {

namespace {

constexpr QLatin1String kMask("***");

QString masked(QString text, const QString& secret)
{
    // The secret alone, not inside a longer word or number ("port 12345" keeps a password "1234").
    if (!secret.isEmpty())
        text.replace(QRegularExpression(QStringLiteral("(?<![\\p{L}\\p{N}])") + QRegularExpression::escape(secret)
                                        + QStringLiteral("(?![\\p{L}\\p{N}])")),
                     kMask);
    static const QRegularExpression passwordValue(
        QStringLiteral(R"((password\s*=\s*)('[^']*'|"[^"]*"|[^\s;]*))"), QRegularExpression::CaseInsensitiveOption);
    return text.replace(passwordValue, QStringLiteral("\\1") + kMask);
}

QString firmAddress(const ConnectionText& text)
{
    if (text.engine() == Engine::Sqlite) {
        const QString path = Connection::sqliteFilePath(text);
        if (!path.isEmpty() || text.database().isEmpty())
            return path.isEmpty() ? text.server() : path;
        // A folder that is not there: the file it would hold, as the firm card names it.
        QString folder = text.server();
        folder.remove(0, folder.indexOf(u':') + 1);
        return QDir::cleanPath(folder + u'/' + text.database() + QStringLiteral(".sqlite"));
    }
    return text.database().isEmpty() ? text.server() : text.server() + u'/' + text.database();
}

} // namespace

QString failureDetail(const ConnectionFailure& failure, const QString& secret)
{
    QStringList where;
    // An engine that names the file or server itself needs no second copy of it.
    if (!failure.address.isEmpty() && !failure.reason.contains(failure.address))
        where << QStringLiteral("adres: ") + failure.address;
    if (!failure.setting.isEmpty())
        where << QStringLiteral("ayar: ") + failure.setting;
    // The engine's indented hint lines ("\tIs the server running on that host ...?") add nothing
    // an administrator needs and made the one-line box wider than a screen.
    static const QRegularExpression hintLine(QStringLiteral("\n\t[^\n]*"));
    QString line = masked(failure.reason, secret).remove(hintLine).simplified();
    if (!where.isEmpty())
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + u'(' + where.join(QStringLiteral("; ")) + u')';
    return line;
}

ConnectionFailure firmConnectionFailure(const QString& connectionText, const QString& error)
{
    const ConnectionText text = ConnectionText::parse(connectionText);
    ConnectionFailure failure;
    failure.reason = masked(error, text.password());
    failure.address = firmAddress(text);
    failure.setting = QStringLiteral("firma kartındaki \"SQLServer İsmi\" ve \"SQLServer Veritabanı İsmi\"");
    return failure;
}

QString withDetail(const QString& text, const QString& detail)
{
    return detail.isEmpty() ? text : text + u'\n' + detail;
}

} // namespace db
