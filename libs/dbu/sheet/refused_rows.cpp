// Texts of the rows an import from a sheet did not take.
#include "refused_rows.h"

namespace dbu {

// Builds the Turkish texts for rows an import left out: one line per row, then a summary that
// joins them. rowsAfterStop gets its lines from refusedRowLine, while refusedRowsSummary takes a
// finished list, so the functions share no state. Key and value go in through one two-argument arg
// call, so a key that itself holds "%2" is not filled with the value.
QString refusedRowLine(int row, Refusal why, const QString& key, const QString& value)
{
    const QString at = QStringLiteral("Satır %1: ").arg(row + 1);
    switch (why) {
    case Refusal::NoKey:
        return at + QStringLiteral("kod boş");
    case Refusal::KeyNotFound:
        return at + QStringLiteral("%1 kodu bulunamadı").arg(key);
    case Refusal::Blank:
        return at + QStringLiteral("%1 için değer boş").arg(key);
    case Refusal::NotANumber:
        return at + QStringLiteral("%1 için '%2' sayı olarak okunamadı").arg(key, value);
    case Refusal::NotAboveZero:
        return at + QStringLiteral("%1 için %2 sıfırdan büyük değil").arg(key, value);
    case Refusal::AboveHundred:
        return at + QStringLiteral("%1 için %2 iskonto oranı olamaz: 0 ile 100 arasında olmalıdır").arg(key, value);
    case Refusal::Negative:
        return at + QStringLiteral("%1 için %2 eksi bir değer").arg(key, value);
    case Refusal::AfterBlankRow:
        return at + QStringLiteral("boş satırdan sonra geldiği için okunmadı");
    }
    return at;
}

QStringList rowsAfterStop(int stop, int rowCount, const std::function<bool(int row, int column)>& filled)
{
    QStringList lines;
    // With stop 3, rowCount 6 and only rows 3 and 5 filled, row 3 gives NoKey, row 5 gives
    // AfterBlankRow and row 4 gives nothing.
    for (int row = stop; row < rowCount; ++row)
        if (filled(row, 0) || filled(row, 1))
            lines << refusedRowLine(row, row == stop ? Refusal::NoKey : Refusal::AfterBlankRow, {});
    return lines;
}

QString refusedRowsSummary(int taken, const QStringList& refused)
{
    constexpr int kShown = 10; // the rest are in the caller's log or visible by counting
    if (refused.isEmpty())
        return {};
    // A negative taken counts as zero. With 12 taken and 13 refused the text says 13 of 25, lists
    // ten lines and ends with 3 more.
    QString text = QStringLiteral("\n\n%1 satırdan %2 satır alınmadı:")
                       .arg(qMax(taken, 0) + refused.size())
                       .arg(refused.size());
    for (const QString& line : refused.mid(0, kShown))
        text += u'\n' + line;
    if (refused.size() > kShown)
        text += QStringLiteral("\n… ve %1 satır daha").arg(refused.size() - kShown);
    return text;
}

} // namespace dbu
