// What the map window tests share: opening windows through the export with their page-load watch
// stopped, so a test steps it, their recording pages, and the activity log without time stamps.
#pragma once

#include "activity_log.h"
#include "gps/velt_gps.h"
#include "haritafrm.h"
#include "library_state.h"
#include "map_page.h"
#include "map_settings.h"
#include "recording_map_page.h"
#include "ui/dialog_seam.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTimer>

namespace gps_test {

// Settings and panel positions in the folder given, every new window over a recording page,
// and dialogs answered by the seam.
inline void ortamiKur(const QString& klasor)
{
    gps::ayarKlasorunuBelirle(klasor);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, klasor);
    gps::haritaSayfasiUreticisi([](QWidget* e) { return std::make_unique<gps::RecordingMapPage>(e); });
    ui::DialogSeam::instance().setScripted(true);
}

// After each test: every open map window closed and destroyed, the seam's record forgotten.
inline void pencereleriKapat()
{
    for (gps::Tharitafrm* w : gps::kutuphane().acikPencereler())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::DialogSeam::instance().clear();
}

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
