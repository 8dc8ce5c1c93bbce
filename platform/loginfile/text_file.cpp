// Reading and writing the library's Windows-1254 line files, and the KEY=VALUE split they share
// with the login reply and the caller's input list.
#include "loginfile/text_file.h"

#include "text/cp1254.h"

#include <QFile>
#include <QSaveFile>

namespace lgn {

bool readTextLines(const QString& path, QStringList* lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> raw = file.readAll().split('\n');
    lines->clear();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        QByteArray line = raw.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        if (i == raw.size() - 1 && line.isEmpty())
            break; // the end of the last line, not a line of its own
        lines->append(text::fromCp1254(line));
    }
    return true;
}

bool writeTextLines(const QString& path, const QStringList& lines, QString* error)
{
    QSaveFile file(path);
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += text::toCp1254(line) + "\r\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool splitKeyValue(const QString& line, QString* key, QString* value)
{
    const qsizetype at = line.indexOf(QLatin1Char('='));
    if (at < 0)
        return false;
    *key = line.left(at);
    *value = line.mid(at + 1);
    return true;
}

} // namespace lgn
