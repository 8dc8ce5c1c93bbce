// Reading the answer file and writing the dialog log of the seam's file mode.
#include "ui/dialog_script.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtGlobal>

#include <climits>

namespace ui {
namespace {

// A JSON number without a fraction becomes an int (JSON reads it as a 64-bit or a double),
// as the dialogs take a combo index or a row as an int.
QVariant withWholeNumbers(const QVariant& v)
{
    // Works down through maps and lists, so a number nested in {"combo": 2} becomes an int as
    // well. fillNamedFields relies on this: it takes an int for a combo index and other values for
    // text.
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Double: {
        const double d = v.toDouble();
        // 2.0 becomes the int 2; 2.5 has a fraction and 3000000000 exceeds INT_MAX, so both stay
        // as they were read.
        const bool whole = d == double(qint64(d)) && d >= double(INT_MIN) && d <= double(INT_MAX);
        return whole ? QVariant(int(d)) : v;
    }
    case QMetaType::QVariantMap: {
        QVariantMap m = v.toMap();
        for (auto it = m.begin(); it != m.end(); ++it)
            *it = withWholeNumbers(*it);
        return m;
    }
    case QMetaType::QVariantList: {
        QVariantList l = v.toList();
        for (QVariant& item : l)
            item = withWholeNumbers(item);
        return l;
    }
    default:
        return v;
    }
}

} // namespace

DialogScript DialogScript::fromEnvironment()
{
    DialogScript s;
    // Read before the early return, so dialogs can be logged without a script.
    s.logPath_ = qEnvironmentVariable("VELT_DIALOG_LOG");
    const QString path = qEnvironmentVariable("VELT_DIALOG_SCRIPT");
    if (path.isEmpty())
        return s;
    // Set before the file is opened: with an unreadable file the seam is still scripted, and no
    // dialog waits for a person.
    s.active_ = true;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        s.answers_ = parse(f.readAll());
    else
        qWarning("VELT_DIALOG_SCRIPT: %s cannot be read; every dialog takes its default", qPrintable(path));
    return s;
}

QList<DialogAnswer> DialogScript::parse(const QByteArray& lines)
{
    QList<DialogAnswer> out;
    int number = 0;
    for (const QByteArray& raw : lines.split('\n')) {
        // Blank lines count too, so the warning names the line as an editor shows it.
        ++number;
        const QByteArray line = raw.trimmed();
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        if (!doc.isObject()) {
            qWarning("VELT_DIALOG_SCRIPT line %d is not a JSON object; skipped", number);
            continue;
        }
        const QJsonObject o = doc.object();
        DialogAnswer a;
        // Even {} is an answer, with result 0 and no value, and not a request for the dialog's
        // default.
        a.useDefault = false;
        a.result = o.value(QStringLiteral("result")).toInt();
        a.value = withWholeNumbers(o.value(QStringLiteral("value")).toVariant());
        for (const QJsonValue& row : o.value(QStringLiteral("rows")).toArray())
            a.rows << row.toInt();
        out << a;
    }
    return out;
}

void DialogScript::log(const ShownDialog& dialog) const
{
    if (logPath_.isEmpty())
        return;
    // Opened and closed for each dialog, so the line is already in the file when a mismatch,
    // checked after logging, ends the process.
    QFile f(logPath_);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QJsonObject o{{QStringLiteral("kind"), dialog.kind},
                        {QStringLiteral("caption"), dialog.caption},
                        {QStringLiteral("text"), dialog.text},
                        {QStringLiteral("details"), QJsonArray::fromStringList(dialog.details)}};
    // Compact JSON escapes line breaks inside the texts, which keeps each dialog on one line.
    f.write(QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n');
}

} // namespace ui
