// Test support for keys typed into real modal windows: runs an action on the first modal dialog
// that fits once the window system has given it the focus, so that keys sent to the focused
// window then reach it as a clerk's keys would; and a key pressed on a message box that opens
// over a dialog; and a date typed wrong into a dialog and then corrected. Header only: the window
// tests link Qt Widgets.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace testsupport {

// A watch given an `owner` ends with it.
inline void whenModalFocused(std::function<bool(QDialog*)> fits, std::function<void(QDialog*)> act,
                             QObject* owner = nullptr)
{
    auto* watch = new QTimer(owner);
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

// What a dialog did with an entry typed into one of its fields and then, after any refusal,
// typed again correctly.
struct WrongThenRight {
    QStringList boxTexts;      // the texts of the box shown after the first entry (none: no box)
    bool openAfterFirst = false; // the dialog was still open after the first entry
    QString keptText;          // the field's text then
    bool fieldFocused = false; // the field was the dialog's focused one then
};

// On the next modal dialog that gets the focus: in the line edit `field` (reached by Enter from
// the first field when `enterFirst`) types `first` from its start and Enter; presses Enter on
// the box that opens over the dialog; then, while the dialog is open, types `second` into the
// field and Enter until the dialog closes (the dialog is closed with 99 if the keys do not).
inline std::shared_ptr<WrongThenRight> typeWrongThenRight(const QString& field, bool enterFirst, const QString& first,
                                                           const QString& second)
{
    auto answer = std::make_shared<WrongThenRight>();
    whenModalFocused([](QDialog*) { return true; }, [=](QDialog* d) {
        QPointer<QDialog> dialog(d);
        auto* edit = d->findChild<QLineEdit*>(field);
        const auto type = [edit](const QString& digits) {
            edit->setFocus(Qt::TabFocusReason);
            edit->setText(QString());
            edit->setCursorPosition(0);
            QTest::keyClicks(edit, digits);
            QTest::keyClick(edit, Qt::Key_Return);
        };
        whenModalFocused([dialog](QDialog* box) { return dialog && box != dialog; }, [answer](QDialog* box) {
            for (QLabel* l : box->findChildren<QLabel*>())
                answer->boxTexts << l->text();
            QPointer<QDialog> watched(box);
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
            if (watched && watched->isVisible())
                watched->done(0);
        }, d);
        if (enterFirst)
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        type(first);
        for (int i = 0; i < 10 && answer->boxTexts.isEmpty(); ++i)
            QCoreApplication::processEvents();
        answer->openAfterFirst = dialog && dialog->isVisible();
        answer->keptText = edit->displayText();
        answer->fieldFocused = d->focusWidget() == edit;
        if (answer->openAfterFirst)
            type(second);
        for (int i = 0; i < 2 && dialog && dialog->isVisible(); ++i)
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        if (dialog && dialog->isVisible())
            dialog->done(99);
    });
    return answer;
}

} // namespace testsupport
