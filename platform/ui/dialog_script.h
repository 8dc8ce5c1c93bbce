// The seam's file mode for whole programs under test: VELT_DIALOG_SCRIPT names a file of answers
// (one JSON object per line), VELT_DIALOG_LOG a file that gets one JSON line per shown dialog.
#pragma once

#include "ui/dialog_seam.h"

#include <QList>
#include <QString>

namespace ui {

class DialogScript {
public:
    // Reads the variables once; without VELT_DIALOG_SCRIPT the script is inactive.
    static DialogScript fromEnvironment();
    // Answer lines: {"result": 1, "value": {...} or a plain value, "rows": [0, 2]}; a line that
    // is not a JSON object is skipped with a warning, so one typo cannot shift later answers.
    static QList<DialogAnswer> parse(const QByteArray& lines);

    bool active() const { return active_; }
    const QList<DialogAnswer>& answers() const { return answers_; }
    // Appends {"kind", "caption", "text", "details"} to the log file, when one is named.
    void log(const ShownDialog& dialog) const;

private:
    bool active_ = false;
    QList<DialogAnswer> answers_;
    QString logPath_;
};

} // namespace ui
