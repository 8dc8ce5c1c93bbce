// What the column commands of list windows read from one column of a grid: the value lists of a
// value filter, the containment filter it installs, and the searches of "search in column".
// Rows are the model's shown rows in its current order (view rows); fields are dataset fields.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QVariant;
namespace db { class Dataset; }

namespace grid {

class GridModel;

// A value as filters and value lists compare it: its plain text, decimals with ",".
QString valueText(const QVariant& value);

// The distinct non-empty texts of the field over the shown rows, in the order first seen.
QStringList distinctTexts(const GridModel& model, const QString& field);

// Keeps a source row whose field's text contains `text` as typed (case-sensitive); an empty
// text or a missing field keeps every row.
std::function<bool(int sourceRow)> containsFilter(const GridModel& model, const QString& field, const QString& text);

// True when the field's first non-empty value is a number (or a text that reads as one).
bool isNumericField(const db::Dataset& dataset, const QString& field);

// The first shown row whose field begins with the text under Turkish case rules; -1 when none.
int findPrefix(const GridModel& model, const QString& field, const QString& text);
// The first shown row whose field's number equals `number`; -1 when none.
int findNumber(const GridModel& model, const QString& field, double number);

} // namespace grid
