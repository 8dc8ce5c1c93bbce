// A pid is only trusted while /proc shows that process running our program, so a stale pid
// file whose number the system gave to another process never makes us signal that process.
#include "process_service.h"

#include "text/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace manager {
namespace {

// Runs the service as a detached process and finds it again through a pid file. livePid() is the
// base of the other methods: it reads the file, checks the process in /proc and gives 0 when there
// is nothing of ours to control. start() writes the file and stop() sends SIGTERM, and neither
// waits for the result; the caller follows it through state(), which combines the live pid, the
// pid last told to stop and the `answers` callback.
qint64 readPid(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const qint64 pid = f.readAll().trimmed().toLongLong(&ok);
    return ok && pid > 1 ? pid : 0;
}

bool writePid(const QString& path, qint64 pid)
{
    // QSaveFile replaces the old file only on commit, so an interrupted write leaves no
    // half-written number to be read as another pid.
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && text::saveFileWhole(f, QByteArray::number(pid) + '\n');
}

// The process runs `program` and is not a zombie.
bool runsProgram(qint64 pid, const QString& program)
{
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    QFile status(proc + QStringLiteral("status"));
    // A zombie keeps its /proc entry until its parent collects it, though the program has already
    // ended.
    if (!status.open(QIODevice::ReadOnly) || status.readAll().contains("State:\tZ"))
        return false;
    const QString exe = QFileInfo(proc + QStringLiteral("exe")).symLinkTarget();
    if (!exe.isEmpty())
        return QFileInfo(exe).canonicalFilePath() == QFileInfo(program).canonicalFilePath();
    QFile cmdline(proc + QStringLiteral("cmdline")); // another user's process: its first argument
    if (!cmdline.open(QIODevice::ReadOnly))
        return false;
    // The arguments are separated by NUL bytes: "./srv\0--foreground\0" gives "./srv". Only file
    // names are compared, as this path may be relative to a directory we do not know.
    const QString first = QString::fromLocal8Bit(cmdline.readAll().split('\0').value(0));
    return QFileInfo(first).fileName() == QFileInfo(program).fileName();
}

} // namespace

ProcessService::ProcessService(QString program, QStringList arguments, QString pidFile,
                               std::function<bool()> answers)
    : program_(std::move(program)), arguments_(std::move(arguments)), pidFile_(std::move(pidFile)),
      answers_(std::move(answers))
{
}

qint64 ProcessService::livePid()
{
    const qint64 pid = readPid(pidFile_);
    if (pid > 0 && runsProgram(pid, program_))
        return pid;
    if (pid > 0)
        QFile::remove(pidFile_);
    return 0;
}

int ProcessService::state()
{
    if (!QFileInfo(program_).isExecutable())
        return kNoService;
    const qint64 pid = livePid();
    if (pid == 0)
        return kStopped;
    // Holds while the process told to stop is still alive; once it is gone livePid() gives 0 and
    // the state is kStopped.
    if (pid == stopSentTo_)
        return kStopPending;
    return answers_ && answers_() ? kRunning : kStartPending;
}

Request ProcessService::start(QString* error)
{
    if (!QFileInfo(program_).isExecutable()) {
        *error = program_ + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(ENOENT));
        return Request::NoService;
    }
    if (livePid() != 0)
        return Request::AlreadyDone;
    qint64 pid = 0;
    QProcess process;
    process.setProgram(program_);
    process.setArguments(QStringList{QStringLiteral("--foreground")} + arguments_);
    process.setWorkingDirectory(QFileInfo(program_).absolutePath());
    if (!process.startDetached(&pid)) {
        *error = process.errorString();
        return Request::Refused;
    }
    // A new process may be given the number of the one stopped earlier and would otherwise show as
    // stop pending.
    stopSentTo_ = 0;
    if (!writePid(pidFile_, pid)) {
        ::kill(pid_t(pid), SIGTERM); // a service we could not find again must not keep running
        *error = pidFile_ + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return Request::Refused;
    }
    return Request::Sent;
}

Request ProcessService::stop(QString* error)
{
    if (!QFileInfo(program_).isExecutable()) {
        *error = program_ + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(ENOENT));
        return Request::NoService;
    }
    const qint64 pid = livePid();
    if (pid == 0)
        return Request::AlreadyDone;
    if (::kill(pid_t(pid), SIGTERM) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return Request::Refused;
    }
    // Recorded only after the signal was accepted, so a refused stop does not show as pending.
    stopSentTo_ = pid;
    return Request::Sent;
}

} // namespace manager
