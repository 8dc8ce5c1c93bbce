// pg_dump into a temporary file renamed once complete; pg_restore's script run by psql in one
// transaction after a look at the file's contents. Server, user and database reach the tools as one conninfo text
// with every value quoted, so no name can add an option; the password goes in PGPASSWORD.
#include "backup_postgres.h"

#include "db/connection.h"

#include <QDeadlineTimer>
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

// Starts the tool with the arguments; false with why it did not start.
bool startTool(const db::ConnectionText& server, const QString& tool, const QStringList& arguments, QProcess& p,
               QString* error)
{
    const QString program = postgresTool(tool);
    if (program.isEmpty()) {
        *error = QStringLiteral("%1 bulunamadı").arg(tool);
        return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), server.password());
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("30"));
    env.insert(QStringLiteral("PGOPTIONS"), QStringLiteral("-c client_min_messages=warning"));
    env.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("C"));
    p.setProcessEnvironment(env);
    p.setProgram(program);
    p.setArguments(arguments);
    p.start();
    if (!p.waitForStarted()) {
        *error = QStringLiteral("%1 çalıştırılamadı: %2").arg(tool, p.errorString());
        return false;
    }
    return true;
}

// The milliseconds left until the deadline for a wait (-1: no limit), 0 once it has passed.
int msLeft(const QDeadlineTimer& deadline)
{
    return deadline.isForever() ? -1 : int(std::min<qint64>(deadline.remainingTime(), std::numeric_limits<int>::max()));
}

// Waits for the started tool to end by the deadline; false with its own message (or why it did
// not end). A tool still running at the deadline is stopped: the tools set the server's own
// statement and lock time-outs to none, so the command's time-out is the tool's whole run.
bool finishTool(QProcess& p, const QString& tool, const QDeadlineTimer& deadline, std::chrono::milliseconds timeout,
                QString* error)
{
    // A tool that has already ended (its output read to the end) needs no wait.
    if (p.state() != QProcess::NotRunning && !p.waitForFinished(msLeft(deadline))) {
        const bool running = p.state() != QProcess::NotRunning;
        p.kill();
        p.waitForFinished();
        *error = running ? db::Connection::timeoutMessage(timeout)
                         : QStringLiteral("%1 çalıştırılamadı: %2").arg(tool, p.errorString());
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        const QString message = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        *error = message.isEmpty() ? QStringLiteral("%1 hata ile bitti (%2)").arg(tool).arg(p.exitCode()) : message;
        return false;
    }
    return true;
}

// One wait of the pump between the tools: at most a tenth of a second, never past the deadline.
int slice(const QDeadlineTimer& deadline)
{
    return deadline.isForever() ? 100 : std::min(100, msLeft(deadline));
}

QDeadlineTimer deadlineOf(std::chrono::milliseconds timeout)
{
    return timeout.count() > 0 ? QDeadlineTimer(timeout) : QDeadlineTimer(QDeadlineTimer::Forever);
}

// Runs the tool with the arguments to its end; false with its own message.
bool runTool(const db::ConnectionText& server, const QString& tool, const QStringList& arguments,
             std::chrono::milliseconds timeout, QString* error)
{
    QProcess p;
    return startTool(server, tool, arguments, p, error) && finishTool(p, tool, deadlineOf(timeout), timeout, error);
}

// A restore replaces the database whole: every table, view and sequence of the public schema
// goes first, in the restore's own transaction, so that none made after the backup was taken
// stays beside the backup's and none holds a restored table back; the script then makes the
// backup's own again (its --clean drops find them gone). Functions and types stay. Sequences
// come last: those of identity columns go with their tables.
const QByteArray kDropOthers = R"(BEGIN;
DO $velt$ DECLARE r record; BEGIN
FOR r IN SELECT c.relname, c.relkind FROM pg_catalog.pg_class c
    JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace
    WHERE n.nspname = 'public' AND c.relkind IN ('r', 'p', 'v', 'm', 'S', 'f')
    ORDER BY c.relkind = 'S' LOOP
  EXECUTE format('DROP %s IF EXISTS public.%I CASCADE',
                 CASE r.relkind WHEN 'v' THEN 'VIEW' WHEN 'm' THEN 'MATERIALIZED VIEW' WHEN 'S' THEN 'SEQUENCE'
                                WHEN 'f' THEN 'FOREIGN TABLE' ELSE 'TABLE' END, r.relname);
END LOOP; END $velt$;
)";

// pg_restore writes the backup as a script that psql runs inside one transaction after the
// drops above. COMMIT follows only once pg_restore has read the whole backup well: a backup that
// breaks half-way ends psql's input without it, and the database stays as it was.
bool restoreScript(const db::ConnectionText& server, const QString& database, const QString& archive,
                   std::chrono::milliseconds timeout, QString* error)
{
    const QDeadlineTimer deadline = deadlineOf(timeout);
    QProcess script, sql;
    const QString restore = QStringLiteral("pg_restore"), psql = QStringLiteral("psql");
    if (!startTool(server, restore,
                   {QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"), QStringLiteral("--clean"),
                    QStringLiteral("--if-exists"), QStringLiteral("--file=-"), archive},
                   script, error))
        return false;
    if (!startTool(server, psql,
                   {QStringLiteral("--no-psqlrc"), QStringLiteral("--quiet"), QStringLiteral("--no-password"),
                    QStringLiteral("--set=ON_ERROR_STOP=1"), QStringLiteral("--output=/dev/null"),
                    QStringLiteral("--dbname=") + conninfo(server, database)},
                   sql, error)) {
        script.kill();
        script.waitForFinished();
        return false;
    }
    sql.write(kDropOthers);
    constexpr qint64 kHeld = 4 << 20; // bytes waiting for psql before the script is read further
    while (sql.state() == QProcess::Running && !deadline.hasExpired()
           && (script.state() == QProcess::Running || script.bytesAvailable() > 0)) {
        if (script.bytesAvailable() == 0)
            script.waitForReadyRead(slice(deadline));
        sql.write(script.readAllStandardOutput());
        while (sql.bytesToWrite() > kHeld && sql.waitForBytesWritten(slice(deadline)))
            ;
    }
    if (sql.state() != QProcess::Running && script.state() == QProcess::Running) {
        script.kill(); // psql stopped at an error: its message is the one to tell
        script.waitForFinished();
        if (finishTool(sql, psql, deadline, timeout, error))
            *error = QStringLiteral("psql yedeğin sonunu beklemeden bitti");
        return false;
    }
    const bool scriptWhole = finishTool(script, restore, deadline, timeout, error);
    if (scriptWhole)
        sql.write("COMMIT;\n");
    sql.closeWriteChannel();
    QString sqlError;
    const bool ran = finishTool(sql, psql, deadline, timeout, &sqlError);
    if (scriptWhole && !ran)
        *error = sqlError;
    return scriptWhole && ran;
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
    if (restoreScript(server, database, archive, timeout, error))
        return true;
    if (createFirst)
        db::Connection::dropDatabase(text);
    return false;
}

} // namespace dbu
