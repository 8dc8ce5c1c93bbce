// A second server that could not bind its ports never reaches write(), so it never takes over
// the file of the server that holds them.
#include "pid_file.h"

#include "text/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace server {

QString PidFile::pathIn(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("VELTServerSV.pid"));
}

bool PidFile::write()
{
    QSaveFile f(path_);
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    written_ = f.open(QIODevice::WriteOnly) && text::saveFileWhole(f, pid);
    return written_;
}

PidFile::~PidFile()
{
    if (!written_)
        return;
    QFile f(path_);
    if (f.open(QIODevice::ReadOnly) && f.readAll().trimmed() == QByteArray::number(QCoreApplication::applicationPid())) {
        f.close();
        QFile::remove(path_);
    }
}

} // namespace server
