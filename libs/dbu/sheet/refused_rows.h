// The lines an import from a sheet gives for the rows it read but did not take, and the summary
// a window shows of them, so that every fill from a sheet tells the user the same way.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace dbu {

enum class Refusal { NoKey, KeyNotFound, Blank, NotANumber, NotAboveZero, AboveHundred, Negative, AfterBlankRow };

// "Satır 3: S9 kodu bulunamadı", "Satır 4: S2 için '1,234.50' sayı olarak okunamadı", …; `row`
// counts from 0, the text from 1.
QString refusedRowLine(int row, Refusal why, const QString& key, const QString& value = {});

// The lines for the rows an import stopped before: it reads until the first row whose column A
// is empty (`stop`); that row, when it holds a value, has no key, and every later row holding
// anything was not read at all.
QStringList rowsAfterStop(int stop, int rowCount, const std::function<bool(int row, int column)>& filled);

// Empty without refused rows; otherwise a paragraph to append to the import's message: how many
// rows the import met (taken plus refused), how many of them were not taken, and the first lines.
QString refusedRowsSummary(int taken, const QStringList& refused);

} // namespace dbu
