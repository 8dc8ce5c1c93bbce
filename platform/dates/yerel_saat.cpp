#include "dates/yerel_saat.h"

#include <limits>

namespace dates {

QDateTime yerelSaat()
{
    thread_local qint64 saniye = std::numeric_limits<qint64>::min();
    thread_local QDateTime zaman;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const qint64 s = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    if (s != saniye) {
        zaman = QDateTime::fromSecsSinceEpoch(s, Qt::LocalTime);
        saniye = s;
    }
    return zaman;
}

} // namespace dates
