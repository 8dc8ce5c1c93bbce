// Writing and reading the text files through QFile, converting at the file edge only.
#include "text_files.h"

#include "text/cp1254.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace dbu {

QString programPath(const QString& file)
{
    QString path = file;
    path.replace(u'\\', u'/');
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(folder).filePath(path);
}

bool writeLines(const QString& file, const QStringList& lines, WriteMode mode, QString* error)
{
    const QString path = programPath(file);
    QFile f(path);
    if (mode == WriteMode::Append && !QFileInfo(path).isFile()) {
        *error = QStringLiteral("Dosya bulunamadı: %1").arg(file);
        return false;
    }
    const auto flags = mode == WriteMode::Append ? QIODevice::WriteOnly | QIODevice::Append
                                                 : QIODevice::WriteOnly | QIODevice::Truncate;
    if (path.isEmpty() || !f.open(flags)) {
        *error = QStringLiteral("Dosya açılamadı: %1").arg(file);
        return false;
    }
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += text::toCp1254(line) + "\r\n";
    const bool written = f.write(bytes) == bytes.size();
    f.close();
    return written && f.error() == QFileDevice::NoError;
}

bool readFirstLine(const QString& file, QStringList* out, QString* error)
{
    QFile f(programPath(file));
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Dosya açılamadı: %1").arg(file);
        return false;
    }
    QByteArray line = f.readLine();
    if (f.error() != QFileDevice::NoError)
        return true;
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    out->append(text::fromCp1254(line));
    return true;
}

} // namespace dbu
