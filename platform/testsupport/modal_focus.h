// Test support for keys typed into real modal windows: runs an action on the first modal dialog
// that fits once the window system has given it the focus, so that keys sent to the focused
// window then reach it as a clerk's keys would. Header only: the window tests link Qt Widgets.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace testsupport {

inline void whenModalFocused(std::function<bool(QDialog*)> fits, std::function<void(QDialog*)> act)
{
    auto* watch = new QTimer;
    watch->setInterval(5);
    QObject::connect(watch, &QTimer::timeout, [watch, fits = std::move(fits), act = std::move(act)] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || !fits(d) || QGuiApplication::focusWindow() != d->windowHandle())
            return;
        watch->stop();
        watch->deleteLater();
        act(d);
    });
    watch->start();
}

// Types `text` (plain letters) and then presses `key` on the window that has the focus.
inline void typeIntoFocusedWindow(const char* text, Qt::Key key)
{
    for (const char* c = text; *c; ++c)
        QTest::keyClick(QGuiApplication::focusWindow(), *c);
    QTest::keyClick(QGuiApplication::focusWindow(), key);
}

} // namespace testsupport
