// How the number cells of an .xlsx workbook are shown, from the number formats of its cell
// styles: as numbers, as dates (and times) or as percentages.
#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace dbu {

enum class Shown { Number, Date, Percent };

struct SheetFormats {
    QVector<Shown> styles; // by cell style index (a cell's "s")
    bool from1904 = false; // the workbook counts dates from 1904
};

// The kind of each cell style of xl/styles.xml, by its index.
QVector<Shown> cellStyles(const QByteArray& xml);
// A number cell's value `v` in the cell style `style`: a number, a date (QDate, or QDateTime
// with its time) or a percentage's text as shown ("%18").
QVariant numberCell(const QString& v, int style, const SheetFormats& formats);
// A date cell written as an ISO 8601 text; the text itself when it does not read as one.
QVariant isoDate(const QString& v);

} // namespace dbu
