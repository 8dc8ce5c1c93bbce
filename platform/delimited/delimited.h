// Delimited fields: field n of a text split at a separator and the count of leading non-empty
// fields, with the system's exact rules. Every protocol and settings line is read with these.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace delimited {

// Field n (counted from 1; 0 or less gives field 1) of `text` split at `separator`. One
// separator is appended first, so fields past the end are empty and empty fields keep their
// place. Each step past a separator moves one character beyond the start of it, so with a
// multi-character separator its remaining characters open every later field. An empty
// separator never matches: field 1 is the text and every later field is empty.
QString field(const QString& text, int n, const QString& separator);
// The number of fields before the first empty one ("a||c" gives 1, "|a" gives 0).
int fieldCount(const QString& text, const QString& separator);
// Fields 1 to fieldCount, in order.
QStringList fields(const QString& text, const QString& separator);

// The same rules on bytes, for lines that are split before they are decoded (Windows-1254).
QByteArray field(const QByteArray& text, int n, const QByteArray& separator);
int fieldCount(const QByteArray& text, const QByteArray& separator);
QList<QByteArray> fields(const QByteArray& text, const QByteArray& separator);

} // namespace delimited
