// Checksum: the sum of the values of every digit of every record line as written. Records are
// Windows-1254 bytes before the scramble; lines end with CR LF.
#include "settings_file.h"

#include "fields.h"
#include "text/cp1254.h"
#include "text/save_file.h"

#include <QFile>
#include <QSaveFile>

namespace server {
namespace {

const QString kChecksumKey = QStringLiteral("VELTSERVERFILECHECKSUM");

qint64 digitSum(const QByteArray& line)
{
    qint64 sum = 0;
    for (char c : line)
        if (c >= '0' && c <= '9')
            sum += c - '0';
    return sum;
}

} // namespace

SettingsFileContent SettingsFileFormat::read(const QString& path) const
{
    SettingsFileContent out;
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        out.status = SettingsFileContent::Missing;
        return out;
    }
    qint64 computed = 0;
    qint64 expected = 0;
    bool expectedValid = true;
    QStringList records;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        bool ok = false;
        const QString plain = text::fromCp1254(scramble_.decode(line, &ok));
        if (!ok) {
            out.status = SettingsFileContent::Refused;
            return out;
        }
        if (field(plain, 1, QStringLiteral("=")) == kChecksumKey) {
            bool numberOk = false;
            expected = field(plain, 2, QStringLiteral("=")).toLongLong(&numberOk);
            expectedValid = numberOk;
            continue;
        }
        records << plain;
        computed += digitSum(line);
    }
    if (!expectedValid || computed != expected) {
        out.status = SettingsFileContent::Refused;
        return out;
    }
    out.status = SettingsFileContent::Accepted;
    out.records = records;
    return out;
}

bool SettingsFileFormat::write(const QString& path, const QStringList& records) const
{
    QByteArray body;
    qint64 sum = 0;
    for (const QString& record : records) {
        const QByteArray line = scramble_.encode(text::toCp1254(record));
        sum += digitSum(line);
        body += line + "\r\n";
    }
    body += scramble_.encode(text::toCp1254(kChecksumKey + u'=' + QString::number(sum))) + "\r\n";
    // The new file takes the old one's place only once all of it is written.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && text::saveFileWhole(file, body);
}

} // namespace server
