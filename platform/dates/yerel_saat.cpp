#include "dates/yerel_saat.h"

#include <QMutex>

#include <limits>

namespace dates {

namespace {

struct Saniye {
    qint64 saniye = std::numeric_limits<qint64>::min();
    QDateTime zaman;
};

// The second last turned into local time for the whole process: a thread whose own copy is
// of an earlier second takes it from here, and only the first thread of a new second asks the
// zone's rules (which the C library reads under a lock of its own).
QMutex ortakKilit;
Saniye ortak;

QDateTime saniyesi(qint64 s)
{
    const QMutexLocker lock(&ortakKilit);
    if (ortak.saniye != s) {
        ortak.zaman = QDateTime::fromSecsSinceEpoch(s, Qt::LocalTime);
        ortak.saniye = s;
    }
    return ortak.zaman;
}

} // namespace

QDateTime yerelSaat()
{
    thread_local Saniye bu;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const qint64 s = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    if (s != bu.saniye) {
        bu.zaman = saniyesi(s);
        bu.saniye = s;
    }
    return bu.zaman;
}

} // namespace dates
