// The one seam through which every modal dialog of the system passes, so a test can answer it.
// Each dialog reports what it shows (kind, caption, exact text); while the seam is scripted,
// the dialog is not shown and takes the next queued answer instead (button, value, chosen
// rows). The latest 500 dialogs stay readable either way.
// Used by the common dialogs library, the database library's SQL error window and every form.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace ui {

struct ShownDialog {
    QString kind;    // the dialog's kind, e.g. "hata", "bilgi", "onay", "sqlhata", "deger"
    QString caption; // window title
    QString text;    // the message or prompt exactly as shown
    QStringList details{}; // lines shown beside the text: list items, a list confirmation's rows
};

struct DialogAnswer {
    int result = 0;        // the dialog's result code (button / modal result)
    QVariant value;        // an entered or chosen value, when the dialog asks for one
    QList<int> rows;       // chosen rows of a list or grid picker
    bool useDefault = true; // no queued answer: the dialog's own default is taken
};

class DialogSeam {
public:
    static DialogSeam& instance();

    // Test side. While scripted no dialog is shown; unanswered dialogs take their default.
    // An answer queued with an expected kind may only be taken by a dialog of that kind: a
    // dialog of another kind reaching it is a script out of step, reported to the mismatch
    // handler (the answer stays queued, the dialog takes its default).
    void setScripted(bool scripted);
    bool scripted() const;
    void queue(const DialogAnswer& answer, const QString& expectedKind = {});
    void queueResult(int result, const QVariant& value = {}, const QList<int>& rows = {},
                     const QString& expectedKind = {});
    // The default handler stops the process with a fatal message naming both kinds, so the
    // test fails loudly; a test of the seam itself may record the message instead. An empty
    // handler restores the default.
    using MismatchHandler = std::function<void(const QString& message)>;
    void setMismatchHandler(MismatchHandler handler);
    QList<ShownDialog> shown() const;
    ShownDialog last() const;    // the latest shown dialog (empty when none)
    void clear();                // forgets queued answers and shown dialogs

    // Dialog side: records the dialog; answers true with the scripted answer when the dialog
    // must not be shown, false when it runs for a person.
    bool intercept(const ShownDialog& dialog, DialogAnswer* answer);
    // Records a window that asks nothing (a self-closing message, the wait window) without
    // taking a queued answer; answers true when it must not be shown.
    bool note(const ShownDialog& dialog);

private:
    DialogSeam() = default;
};

} // namespace ui
