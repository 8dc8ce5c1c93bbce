// The one form both engines store bound values in: dates and times as ISO text, booleans as 0/1.
#include "db/connection_parts.h"

#include <QDateTime>

namespace db {

// Written digit by digit: a format string per date would cost more than the rest of a
// bulk-written row. The day's parts are taken once, each part asked alone reckons them anew.
int writeIsoText(char* out, const QDate& d, const QTime& t, int msec)
{
    int year = 0, month = 0, day = 0;
    d.getDate(&year, &month, &day);
    if (year < 0 || year > 9999)
        return -1;
    char* p = out;
    const auto put = [&p](int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            p[i] = char('0' + value % 10);
        p += width;
    };
    put(year, 4);
    *p++ = '-';
    put(month, 2);
    *p++ = '-';
    put(day, 2);
    *p++ = ' ';
    put(t.hour(), 2);
    *p++ = ':';
    put(t.minute(), 2);
    *p++ = ':';
    put(t.second(), 2);
    if (msec) {
        *p++ = '.';
        put(msec, 3);
    }
    return int(p - out);
}

namespace {

// "yyyy-MM-dd hh:mm:ss" (".zzz" when given milliseconds).
QString isoText(const QDate& d, const QTime& t, int msec)
{
    char buffer[kIsoRoom];
    if (const int n = writeIsoText(buffer, d, t, msec); n >= 0)
        return QString::fromLatin1(buffer, n);
    // Wider than four digits: as the C format writes it.
    return msec ? QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.%03d", d.year(), d.month(), d.day(), t.hour(),
                                    t.minute(), t.second(), msec)
                : QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(),
                                    t.minute(), t.second());
}

} // namespace

bool needsNormalizing(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime: return !v.isNull();
    default: return false;
    }
}

QVariant normalizeParam(const QVariant& v)
{
    if (v.isNull())
        return v;
    switch (v.metaType().id()) {
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::QDateTime: {
        // Formatted from its parts: asking a local time for validity or its offset reads the
        // time-zone rules on every call, which would dominate a bulk write.
        const QDateTime dt = v.toDateTime();
        const QDate d = dt.date();
        if (!d.isValid())
            return QVariant();
        const QTime t = dt.time();
        return isoText(d, t, t.msec());
    }
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        return d.isValid() ? QVariant(isoText(d, QTime(0, 0), 0)) : QVariant();
    }
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    default: return v;
    }
}

} // namespace db
