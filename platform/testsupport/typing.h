// Typing as a keyboard does, Turkish letters included: QTest::keyClicks takes ASCII only. Kept
// in the header so that only the window tests that type need the GUI module.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>

namespace testsupport {

// One key press and release per character of `text`, sent to `target`, each carrying the
// character's text and no key code, as an input method gives them.
inline void typeText(QObject* target, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(target, &release);
    }
}

} // namespace testsupport
