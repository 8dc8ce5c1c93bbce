// Reading and writing the library's Windows-1254 line files (a UTF-8 one is read too), and the
// KEY=VALUE split they share with the login reply and the caller's input list.
#include "loginfile/text_file.h"

#include "text/cp1254.h"
#include "text/save_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace lgn {
namespace {

// A file saved by a UTF-8 editor, the default on Linux, with or without a byte order mark:
// read as Windows-1254 its header would not match and the login would end. Turkish text in
// Windows-1254 never forms valid UTF-8 beyond ASCII.
bool isUtf8(QByteArray* bytes)
{
    if (bytes->startsWith("\xEF\xBB\xBF")) {
        bytes->remove(0, 3);
        return true;
    }
    if (std::all_of(bytes->cbegin(), bytes->cend(), [](char c) { return uchar(c) < 0x80; }))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)QString(decoder.decode(*bytes));
    return !decoder.hasError();
}

} // namespace

bool readTextLines(const QString& path, QStringList* lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    const bool utf8 = isUtf8(&bytes);
    const QList<QByteArray> raw = bytes.split('\n');
    lines->clear();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        QByteArray line = raw.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        if (i == raw.size() - 1 && line.isEmpty())
            break; // the end of the last line, not a line of its own
        lines->append(utf8 ? QString::fromUtf8(line) : text::fromCp1254(line));
    }
    return true;
}

bool writeTextLines(const QString& path, const QStringList& lines, QString* error)
{
    QSaveFile file(path);
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += text::toCp1254(line) + "\r\n";
    if (!file.open(QIODevice::WriteOnly) || !text::saveFileWhole(file, bytes)) {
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
