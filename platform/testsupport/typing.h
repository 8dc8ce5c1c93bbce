// Typing as a keyboard does, Turkish letters included: QTest::keyClicks takes ASCII only. Kept
// in the header so that only the window tests that type need the GUI module.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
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

// Opens the editor of cell `index` in `view` as a clerk does, types `text` over its text and
// leaves the editor open; returns it, or null when no single editor opened. A closed editor may
// still sit in the viewport awaiting deletion, so only a visible one counts.
inline QLineEdit* typeIntoCell(QAbstractItemView* view, const QModelIndex& index, const QString& text)
{
    view->setFocus();
    view->setCurrentIndex(index);
    view->edit(index);
    QApplication::processEvents();
    QList<QLineEdit*> editors = view->viewport()->findChildren<QLineEdit*>();
    editors.removeIf([](const QLineEdit* e) { return !e->isVisible(); });
    if (editors.size() != 1)
        return nullptr;
    editors.first()->selectAll();
    typeText(editors.first(), text);
    return editors.first();
}

} // namespace testsupport
