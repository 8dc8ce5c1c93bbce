// The import reads the whole sheet first, so a damaged file changes nothing, then walks its
// rows and edits the first dataset row whose key equals the cell's key.
#include "spreadsheet_import.h"

#include "numbers.h"
#include "refused_rows.h"
#include "spreadsheet_reader.h"

#include "db/dataset.h"

#include <QLocale>

#include <cmath>

namespace dbu {
namespace {

bool isNumberCell(const QVariant& v)
{
    return v.typeId() == QMetaType::Double;
}

bool isDateCell(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

// The cell as the sheet shows it: whole numbers without decimals, others with the system's
// decimal separator; a date as the system writes dates.
QString cellText(const QVariant& v)
{
    if (isDateCell(v))
        return db::Dataset::toText(v);
    if (!isNumberCell(v))
        return v.typeId() == QMetaType::Bool ? (v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))
                                             : v.toString();
    const double d = v.toDouble();
    if (std::floor(d) == d && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    QString text = QString::number(d, 'g', 15);
    text.replace(u'.', QLocale::system().decimalPoint());
    return text;
}

// The number of a value cell: a number cell as it is; a text with everything but digits,
// separators and the minus sign dropped. False when it does not convert, and for a date,
// whose digits are no amount.
bool cellNumber(const QVariant& v, double* number)
{
    if (isDateCell(v))
        return false;
    if (isNumberCell(v)) {
        *number = v.toDouble();
        return true;
    }
    QString kept;
    for (const QChar ch : v.toString()) {
        if (ch.isDigit() || ch == u',' || ch == u'.' || ch == u'-')
            kept += ch;
    }
    return parseNumber(kept, number);
}

bool filled(const QVariant& v)
{
    return v.isValid() && !(v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

bool sameKey(const QVariant& stored, const QVariant& cell)
{
    if (isNumberCell(cell) && !stored.isNull() && stored.typeId() != QMetaType::QString) {
        bool ok = false;
        const double d = stored.toDouble(&ok);
        if (ok)
            return d == cell.toDouble();
    }
    return db::Dataset::toText(stored) == cellText(cell);
}

int findRow(const db::Dataset& data, int keyColumn, const QVariant& key)
{
    for (int i = 0; i < data.recordCount(); ++i) {
        if (sameKey(data.valueAt(i, keyColumn), key))
            return i;
    }
    return -1;
}

// A target field ISKONTO1, ISKONTO2, ... holds a discount rate, which is at most 100.
bool isRateField(const QString& field) { return field.startsWith(QLatin1String("ISKONTO"), Qt::CaseInsensitive); }

// Whether a numeric cell's value may be stored: above 0, and at most 100 for a rate.
bool takenNumber(double number, bool rate) { return number > 0 && (!rate || number <= 100); }

// Why a walked row was not taken.
QString refusal(int row, const QVariant& key, const QVariant& value, bool found, bool rate)
{
    const QString k = cellText(key);
    if (!found)
        return refusedRowLine(row, filled(key) ? Refusal::KeyNotFound : Refusal::NoKey, k);
    if (!filled(value))
        return refusedRowLine(row, Refusal::Blank, k);
    double number = 0;
    const Refusal why = !cellNumber(value, &number) ? Refusal::NotANumber
                        : rate && number > 100      ? Refusal::AboveHundred
                                                    : Refusal::NotAboveZero;
    return refusedRowLine(row, why, k, cellText(value));
}

} // namespace

int transfer_exceldenal_referansli(const QString& file, db::Dataset* data, const QString& keyField,
                                   const QString& valueField, bool numeric, int decimals, QString* error,
                                   QStringList* refused)
{
    if (!data) {
        *error = QStringLiteral("Veri kümesi yok");
        return -1;
    }
    for (const QString& field : {keyField, valueField}) {
        if (!data->hasField(field)) {
            *error = QStringLiteral("Alan bulunamadı: %1").arg(field);
            return -1;
        }
    }
    SheetCells sheet;
    if (!readSpreadsheet(file, &sheet, error))
        return -1;
    const int keyColumn = data->fieldIndex(keyField);
    const bool rate = isRateField(valueField);
    int count = 0;
    int row = 0;
    for (; row == 0 || filled(sheet.cell(row, 0)); ++row) {
        const QVariant value = sheet.cell(row, 1);
        const int found = findRow(*data, keyColumn, sheet.cell(row, 0));
        const auto refuse = [&] {
            if (refused)
                *refused << refusal(row, sheet.cell(row, 0), value, found >= 0, rate);
        };
        if (found < 0) {
            refuse();
            continue;
        }
        data->moveTo(found);
        if (!numeric) {
            data->setValue(valueField, value.isValid() ? cellText(value) : QString());
            ++count;
            continue;
        }
        // Only a number above 0 is a value: 0, a negative number (its sign kept, never turned
        // into a positive price), a discount rate above 100 and a text that does not convert
        // leave the row as it was.
        double number = 0;
        if (!cellNumber(value, &number) || !takenNumber(number, rate)) {
            refuse();
            continue;
        }
        if (decimals >= 0 && decimals <= 4)
            data->setValue(valueField, roundAt(number, -decimals));
        ++count;
    }
    if (refused)
        *refused << rowsAfterStop(row, sheet.rowCount(), [&](int r, int c) { return filled(sheet.cell(r, c)); });
    return count;
}

} // namespace dbu
