// Test helpers for the dialogs: a private settings folder, a scripted seam, and a way to act on
// the next modal dialog once it is up (with a watchdog so no test ever hangs on a window).
#pragma once

#include "ui/dialog_seam.h"

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace scmtest {

// Points the library's settings file into a temporary folder; call before the first dialog.
inline QTemporaryDir& ayarKlasoru()
{
    static QTemporaryDir d;
    static bool kuruldu = [] {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, d.path());
        return true;
    }();
    Q_UNUSED(kuruldu);
    return d;
}

inline void betikli(bool acik)
{
    ui::DialogSeam::instance().clear();
    ui::DialogSeam::instance().setScripted(acik);
}

// Runs `eylem` on the next modal dialog once it is shown. A dialog still open 5 s later is
// closed with the result 99, so a fault shows as a wrong result instead of a hung test.
inline void modaldaYap(std::function<void(QDialog*)> eylem)
{
    auto* zamanlayici = new QTimer;
    zamanlayici->setInterval(5);
    QObject::connect(zamanlayici, &QTimer::timeout, [zamanlayici, eylem] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        zamanlayici->stop();
        zamanlayici->deleteLater();
        QPointer<QDialog> izlenen(d);
        eylem(d);
        QTimer::singleShot(5000, [izlenen] {
            if (izlenen && izlenen->isVisible())
                izlenen->done(99);
        });
    });
    zamanlayici->start();
}

template <typename T>
T* bul(QWidget* ust, const char* ad)
{
    return ust->findChild<T*>(QLatin1String(ad));
}

} // namespace scmtest
