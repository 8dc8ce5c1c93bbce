// pg_dump into a temporary file renamed once complete; pg_restore in one transaction after a
// look at the file's contents. Server, user and database reach the tools as one conninfo text
// with every value quoted, so no name can add an option; the password goes in PGPASSWORD.
#include "backup_postgres.h"

#include "db/connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVersionNumber>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace dbu {
namespace {

QString conninfoValue(QString value)
{
    value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + value + u'\'';
}

QString conninfo(const db::ConnectionText& server, const QString& database)
{
    QString host = server.server().trimmed();
    QString port;
    static const QRegularExpression hostPort(QStringLiteral("^(.*):(\\d+)$"));
    if (const auto m = hostPort.match(host); m.hasMatch()) {
        host = m.captured(1);
        port = m.captured(2);
    }
    QString text = QStringLiteral("host=") + conninfoValue(host);
    if (!port.isEmpty())
        text += QStringLiteral(" port=") + port;
    if (!server.user().isEmpty())
        text += QStringLiteral(" user=") + conninfoValue(server.user());
    return text + QStringLiteral(" dbname=") + conninfoValue(database);
}

// Runs the tool with the arguments; false with its own message (or why it did not run). A tool
// still running after `timeout` is stopped: the tools set the server's own statement and lock
// time-outs to none, so the command's time-out is the tool's whole run.
bool runTool(const db::ConnectionText& server, const QString& tool, const QStringList& arguments,
             std::chrono::milliseconds timeout, QString* error, QByteArray* output = nullptr)
{
    const QString program = postgresTool(tool);
    if (program.isEmpty()) {
        *error = QStringLiteral("%1 bulunamadı").arg(tool);
        return false;
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), server.password());
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("30"));
    env.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.setProgram(program);
    p.setArguments(arguments);
    p.start();
    if (!p.waitForStarted()) {
        *error = QStringLiteral("%1 çalıştırılamadı: %2").arg(tool, p.errorString());
        return false;
    }
    const qint64 limit = timeout.count() > 0 ? std::min<qint64>(timeout.count(), std::numeric_limits<int>::max()) : -1;
    if (!p.waitForFinished(int(limit))) {
        const bool running = p.state() != QProcess::NotRunning;
        p.kill();
        p.waitForFinished();
        *error = running ? db::Connection::timeoutMessage(timeout)
                         : QStringLiteral("%1 çalıştırılamadı: %2").arg(tool, p.errorString());
        return false;
    }
    if (output)
        *output = p.readAllStandardOutput();
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        const QString message = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        *error = message.isEmpty() ? QStringLiteral("%1 hata ile bitti (%2)").arg(tool).arg(p.exitCode()) : message;
        return false;
    }
    return true;
}

QString serverTextFor(const db::ConnectionText& server, const QString& database)
{
    db::ConnectionText t = server;
    t.setValue(QStringLiteral("Initial Catalog"), database);
    return t.toString();
}

} // namespace

QString postgresTool(const QString& name)
{
    const QString onPath = QStandardPaths::findExecutable(name);
    if (!onPath.isEmpty())
        return onPath;
    QString best;
    QVersionNumber bestVersion;
    const QDir versions(QStringLiteral("/usr/lib/postgresql"));
    for (const QString& v : versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString candidate = versions.filePath(v + QStringLiteral("/bin/") + name);
        const QVersionNumber number = QVersionNumber::fromString(v);
        if (QFileInfo(candidate).isExecutable() && (best.isEmpty() || number > bestVersion)) {
            best = candidate;
            bestVersion = number;
        }
    }
    return best;
}

bool postgresBackup(const db::ConnectionText& server, const QString& database, const QString& backupFile,
                    std::chrono::milliseconds timeout, QString* error)
{
    const QFileInfo target(backupFile);
    QTemporaryFile part(target.absolutePath() + u'/' + u'.' + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!part.open()) {
        *error = QStringLiteral("Yedek dosyası yazılamıyor: %1 (%2)").arg(backupFile, part.errorString());
        return false;
    }
    part.close();
    const QStringList args{QStringLiteral("--format=custom"), QStringLiteral("--no-password"),
                           QStringLiteral("--file=") + part.fileName(),
                           QStringLiteral("--dbname=") + conninfo(server, database)};
    if (!runTool(server, QStringLiteral("pg_dump"), args, timeout, error))
        return false;
    if (std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(backupFile).constData()) != 0) {
        *error = QStringLiteral("Yedek dosyası yazılamıyor: %1").arg(backupFile);
        return false;
    }
    part.setAutoRemove(false);
    return true;
}

bool postgresRestore(const db::ConnectionText& server, const QString& backupFile, const QString& database,
                     bool createFirst, std::chrono::milliseconds timeout, QString* error)
{
    const QFileInfo file(backupFile);
    if (!file.isFile()) {
        *error = QStringLiteral("Yedek dosyası bulunamadı: %1").arg(backupFile);
        return false;
    }
    // The tool gets the full path: a relative name beginning with "-" would be read as options.
    const QString archive = file.absoluteFilePath();
    // The table of contents tells a readable backup before anything is touched.
    if (!runTool(server, QStringLiteral("pg_restore"), {QStringLiteral("--list"), archive}, timeout, error))
        return false;
    const QString text = serverTextFor(server, database);
    if (createFirst && !db::Connection::createDatabase(text, error))
        return false;
    QStringList args{QStringLiteral("--no-password"), QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"),
                     QStringLiteral("--single-transaction"), QStringLiteral("--exit-on-error"),
                     // A new database already holds the functions every firm database gets.
                     QStringLiteral("--clean"), QStringLiteral("--if-exists")};
    args << QStringLiteral("--dbname=") + conninfo(server, database) << archive;
    if (runTool(server, QStringLiteral("pg_restore"), args, timeout, error))
        return true;
    if (createFirst)
        db::Connection::dropDatabase(text);
    return false;
}

} // namespace dbu
