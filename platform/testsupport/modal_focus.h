// Test support for keys typed into real modal windows: runs an action on the first modal dialog
// that fits once the window system has given it the focus, so that keys sent to the focused
// window then reach it as a clerk's keys would; and a key pressed on a message box that opens
// over a dialog. Header only: the window tests link Qt Widgets.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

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

// What a key did to a message box that opened over a dialog.
struct KeyOnBox {
    QStringList boxTexts;    // the texts of the box's labels
    bool boxClosed = false;  // the key closed the box
    bool dialogOpen = false; // the dialog under it was still open afterwards
};

// On the next modal dialog that gets the focus: types `typed` and Enter; on the box that then
// opens over it, presses `key`; then closes both (the dialog with `dialogResult`). Read the
// answer once the dialog's run has returned.
inline std::shared_ptr<KeyOnBox> pressOnBoxOverDialog(const char* typed, Qt::Key key, int dialogResult)
{
    auto answer = std::make_shared<KeyOnBox>();
    whenModalFocused([](QDialog*) { return true; }, [answer, typed, key, dialogResult](QDialog* d) {
        QPointer<QDialog> dialog(d);
        whenModalFocused([dialog](QDialog* box) { return box != dialog; }, [answer, key](QDialog* box) {
            for (QLabel* l : box->findChildren<QLabel*>())
                answer->boxTexts << l->text();
            QPointer<QDialog> watched(box);
            QTest::keyClick(QGuiApplication::focusWindow(), key);
            answer->boxClosed = !watched || !watched->isVisible();
            if (watched && watched->isVisible())
                watched->done(0);
        });
        typeIntoFocusedWindow(typed, Qt::Key_Return);
        answer->dialogOpen = dialog && dialog->isVisible();
        if (dialog)
            dialog->done(dialogResult);
    });
    return answer;
}

} // namespace testsupport
