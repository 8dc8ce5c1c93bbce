// The recorders' call list and their canned texts.
#include "recording_exports.h"

namespace recording {

QStringList& calls()
{
    // One list for the whole process, created on first use; it keeps growing until a caller clears
    // it.
    static QStringList list;
    return list;
}

// The quotes keep a null pointer, null, apart from the text 'null'.
QString shown(const char* text) { return text ? u'\'' + QString::fromUtf8(text) + u'\'' : QStringLiteral("null"); }
QString shown(const char16_t* text) { return text ? u'\'' + QString::fromUtf16(text) + u'\'' : QStringLiteral("null"); }
QString shown(const QStringList* list) { return list ? u'[' + list->join(u'|') + u']' : QStringLiteral("null"); }
QString shown(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
QString shown(int value) { return QString::number(value); }
// The b marks a byte: 5 reads b5, where an int reads 5.
QString shown(unsigned char value) { return QStringLiteral("b%1").arg(int(value)); }
QString shown(double value) { return QString::number(value, 'g', 12); }

const char* textResult(const QString& name)
{
    // Each call overwrites the buffer, so the previous pointer must no longer be used. The count
    // runs across all names.
    static QByteArray buffer;
    static int count = 0;
    buffer = QStringLiteral("%1 sonucu %2").arg(name).arg(++count).toUtf8();
    return buffer.constData();
}

const char16_t* wideResult(const QString& name)
{
    // Kept static so the returned pointer outlives the call, until the next one.
    static QString buffer;
    buffer = QStringLiteral("Provider=QSQLITE;Initial Catalog=%1").arg(name);
    return reinterpret_cast<const char16_t*>(buffer.utf16());
}

} // namespace recording
