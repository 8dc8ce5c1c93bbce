// What the map window tests share: opening windows through the export with their page-load watch
// stopped, so a test steps it, their recording pages, and the activity log without time stamps.
#pragma once

#include "activity_log.h"
#include "gps/velt_gps.h"
#include "haritafrm.h"
#include "recording_map_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace gps_test {

// Messages of the activity log from line `bas` on, without their time stamps.
inline QStringList mesajlar(qsizetype bas)
{
    QStringList m;
    const QStringList& satirlar = gps::islemGecmisi().satirlar();
    for (qsizetype i = bas; i < satirlar.size(); ++i)
        m.append(satirlar[i].section(QStringLiteral("] "), 1));
    return m;
}

inline gps::RecordingMapPage* sayfa(gps::Tharitafrm* w)
{
    return static_cast<gps::RecordingMapPage*>(w->sayfa());
}

// A window opened through the export, its watch timer stopped so the test steps it.
inline gps::Tharitafrm* ac(const QStringList& l)
{
    auto* w = qobject_cast<gps::Tharitafrm*>(VELT_GPS_yeniharita(&l));
    if (w)
        w->yuklemeZamanlayicisi()->stop();
    return w;
}

// Opened, its page loaded, and the statements of the load forgotten.
inline gps::Tharitafrm* yuklenmis(const QStringList& l)
{
    gps::Tharitafrm* w = ac(l);
    if (w) {
        w->tmr_yuklemeTimer();
        sayfa(w)->temizle();
    }
    return w;
}

// The folder the screenshot tests write their pictures to.
inline QString resimKlasoru()
{
    const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/gps_ekran_goruntuleri");
    QDir().mkpath(klasor);
    return klasor;
}

} // namespace gps_test
