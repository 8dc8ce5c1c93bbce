// The splitting behind the service's field routine, kept in one place so that the shared
// delimited-field routine of the database utilities can take its place.
#include "fields.h"

#include <QStringList>

namespace server {

QString field(const QString& text, int n, const QString& sep)
{
    if (n < 1 || sep.isEmpty())
        return n == 1 ? text : QString();
    const QStringList parts = (text + sep).split(sep, Qt::KeepEmptyParts);
    return n <= parts.size() ? parts.at(n - 1) : QString();
}

int fieldCount(const QString& text, const QString& sep)
{
    if (sep.isEmpty())
        return text.isEmpty() ? 0 : 1;
    const QStringList parts = text.split(sep, Qt::KeepEmptyParts);
    int n = 0;
    while (n < parts.size() && !parts.at(n).isEmpty())
        ++n;
    return n;
}

int toInt(const QString& text, int fallback, bool* ok)
{
    bool good = false;
    const int v = text.trimmed().toInt(&good, 10);
    if (ok)
        *ok = good;
    return good ? v : fallback;
}

} // namespace server
