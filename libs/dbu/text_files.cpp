// Writing and reading the text files through QFile, converting at the file edge only.
#include "text_files.h"

#include "text/cp1254.h"
#include "text/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

namespace {

QByteArray linesBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += text::toCp1254(line) + "\r\n";
    return bytes;
}

bool appendBytes(const QString& path, const QByteArray& bytes, bool* opened)
{
    QFile f(path);
    *opened = f.open(QIODevice::WriteOnly | QIODevice::Append);
    if (!*opened)
        return false;
    const bool written = f.write(bytes) == bytes.size();
    f.close();
    return written && f.error() == QFileDevice::NoError;
}

// A replaced file takes its new lines whole or keeps what it held: they go into a new file that
// takes the old one's place only once written (straight into the file where its folder allows
// no new file). An uncommitted new file is removed.
bool replaceBytes(const QString& path, const QByteArray& bytes, bool* opened)
{
    QSaveFile f(path);
    f.setDirectWriteFallback(true);
    *opened = f.open(QIODevice::WriteOnly);
    return *opened && text::saveFileWhole(f, bytes);
}

} // namespace

bool writeLines(const QString& file, const QStringList& lines, WriteMode mode, QString* error)
{
    const QString path = programPath(file);
    if (mode == WriteMode::Append && !QFileInfo(path).isFile()) {
        *error = QStringLiteral("Dosya bulunamadı: %1").arg(file);
        return false;
    }
    bool opened = false;
    const bool written = !path.isEmpty()
                         && (mode == WriteMode::Append ? appendBytes(path, linesBytes(lines), &opened)
                                                       : replaceBytes(path, linesBytes(lines), &opened));
    if (!opened)
        *error = QStringLiteral("Dosya açılamadı: %1").arg(file);
    return written;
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
