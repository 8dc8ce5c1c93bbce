// Dialog seam state, kept process-wide behind a mutex (dialogs run on the main thread, but
// the SQL error window may be reached from any thread that logs an error).
#include "ui/dialog_seam.h"

#include "ui/dialog_script.h"

#include <QMutex>
#include <QMutexLocker>

namespace ui {
namespace {

struct QueuedAnswer {
    DialogAnswer answer;
    QString expectedKind; // empty: any dialog may take it
};

struct SeamState {
    // A program started with a dialog script answers from it from the first dialog on.
    SeamState() : script(DialogScript::fromEnvironment())
    {
        if (script.active()) {
            scripted = true;
            for (const DialogAnswer& a : script.answers())
                answers.append({a, {}});
        }
    }
    QMutex mutex;
    DialogScript script;
    bool scripted = false;
    QList<QueuedAnswer> answers;
    QList<ShownDialog> shown;
    DialogSeam::MismatchHandler onMismatch;
};

SeamState& state()
{
    static SeamState s;
    return s;
}

// Keeps the latest dialogs only, so a program running all day does not grow with its messages.
constexpr int kKeptDialogs = 500;
void remember(const ShownDialog& dialog)
{
    if (state().shown.size() >= kKeptDialogs)
        state().shown.removeFirst();
    state().shown.append(dialog);
    state().script.log(dialog);
}

QString mismatchMessage(const QString& expected, const ShownDialog& dialog)
{
    return QStringLiteral("dialog seam: the next answer is for a \"%1\" dialog, but a \"%2\" dialog "
                          "(\"%3\": \"%4\") came first")
        .arg(expected, dialog.kind, dialog.caption, dialog.text);
}

} // namespace

DialogSeam& DialogSeam::instance()
{
    static DialogSeam seam;
    return seam;
}

void DialogSeam::setScripted(bool scripted)
{
    QMutexLocker lock(&state().mutex);
    state().scripted = scripted;
}

bool DialogSeam::scripted() const
{
    QMutexLocker lock(&state().mutex);
    return state().scripted;
}

void DialogSeam::queue(const DialogAnswer& answer, const QString& expectedKind)
{
    QMutexLocker lock(&state().mutex);
    DialogAnswer a = answer;
    a.useDefault = false;
    state().answers.append({a, expectedKind});
}

void DialogSeam::queueResult(int result, const QVariant& value, const QList<int>& rows, const QString& expectedKind)
{
    DialogAnswer a;
    a.result = result;
    a.value = value;
    a.rows = rows;
    queue(a, expectedKind);
}

void DialogSeam::setMismatchHandler(MismatchHandler handler)
{
    QMutexLocker lock(&state().mutex);
    state().onMismatch = std::move(handler);
}

QList<ShownDialog> DialogSeam::shown() const
{
    QMutexLocker lock(&state().mutex);
    return state().shown;
}

ShownDialog DialogSeam::last() const
{
    QMutexLocker lock(&state().mutex);
    return state().shown.isEmpty() ? ShownDialog{} : state().shown.last();
}

void DialogSeam::clear()
{
    QMutexLocker lock(&state().mutex);
    state().answers.clear();
    state().shown.clear();
}

bool DialogSeam::intercept(const ShownDialog& dialog, DialogAnswer* answer)
{
    QMutexLocker lock(&state().mutex);
    remember(dialog);
    if (!state().scripted)
        return false;
    DialogAnswer a;
    QString mismatch;
    if (!state().answers.isEmpty()) {
        const QString& expected = state().answers.first().expectedKind;
        if (expected.isEmpty() || expected == dialog.kind)
            a = state().answers.takeFirst().answer;
        else
            mismatch = mismatchMessage(expected, dialog);
    }
    const MismatchHandler handler = state().onMismatch;
    lock.unlock(); // the handler may call the seam
    if (!mismatch.isEmpty()) {
        if (handler)
            handler(mismatch);
        else
            qFatal("%s", qPrintable(mismatch));
    }
    if (answer)
        *answer = a;
    return true;
}

bool DialogSeam::note(const ShownDialog& dialog)
{
    QMutexLocker lock(&state().mutex);
    remember(dialog);
    return state().scripted;
}

} // namespace ui
