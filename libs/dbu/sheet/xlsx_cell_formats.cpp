// The number formats of a workbook's cell styles, and number cells read as they are shown:
// a serial number in a date style as the date, a fraction in a percent style as "%18".
#include "xlsx_cell_formats.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QXmlStreamReader>

#include <cmath>

namespace dbu {
namespace {

bool builtInDate(int id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// The kind of a format code, from its first section: quoted texts, escaped characters and
// bracketed colours, conditions and locales say nothing; an elapsed-time bracket ([h]) does.
Shown kindOfCode(const QString& code)
{
    QString kept;
    for (int i = 0; i < code.size(); ++i) {
        const QChar ch = code.at(i);
        if (ch == u';')
            break;
        if (ch == u'"') {
            i = int(code.indexOf(u'"', i + 1));
            if (i < 0)
                break;
        } else if (ch == u'\\' || ch == u'_' || ch == u'*') {
            ++i;
        } else if (ch == u'[') {
            const qsizetype close = code.indexOf(u']', i);
            if (close < 0)
                break;
            const QString inside = code.mid(i + 1, close - i - 1).toLower();
            if (!inside.isEmpty() && inside.count(inside.at(0)) == inside.size() && QStringLiteral("hms").contains(inside.at(0)))
                kept += inside.at(0);
            i = int(close);
        } else {
            kept += ch.toLower();
        }
    }
    if (kept.contains(u'%'))
        return Shown::Percent;
    if (kept == QLatin1StringView("general"))
        return Shown::Number;
    for (const QChar ch : kept)
        if (QStringLiteral("dmyhs").contains(ch))
            return Shown::Date;
    return Shown::Number;
}

// A date serial of the workbook's date system as the day and time it shows; invalid when it is
// no date.
QVariant dateOf(double serial, bool from1904)
{
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466)
        return {};
    qint64 days = qint64(std::floor(serial));
    qint64 seconds = qRound64((serial - double(days)) * 86400.0);
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    // The 1900 system counts a 29 February 1900 that never was: serial 60.
    const QDate base = from1904 ? QDate(1904, 1, 1) : days < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    const QDate day = base.addDays(days);
    if (seconds == 0)
        return day;
    return QDateTime(day, QTime(0, 0).addSecs(int(seconds)));
}

// The percentage as the sheet shows it: 0.185 as "%18,5".
QString percentText(double value)
{
    return u'%' + QString::number(value * 100.0, 'g', 15).replace(u'.', QLocale::system().decimalPoint());
}

} // namespace

QVector<Shown> cellStyles(const QByteArray& xml)
{
    QHash<int, QString> codes;
    QVector<Shown> styles;
    bool inCellXfs = false;
    for (QXmlStreamReader x(xml); !x.atEnd(); x.readNext()) {
        if (x.isEndElement() && x.name() == u"cellXfs")
            inCellXfs = false;
        if (!x.isStartElement())
            continue;
        const QXmlStreamAttributes a = x.attributes();
        if (x.name() == u"numFmt") {
            codes.insert(a.value(QLatin1StringView("numFmtId")).toInt(), a.value(QLatin1StringView("formatCode")).toString());
        } else if (x.name() == u"cellXfs") {
            inCellXfs = true;
        } else if (inCellXfs && x.name() == u"xf") {
            const int id = a.value(QLatin1StringView("numFmtId")).toInt();
            styles << (codes.contains(id) ? kindOfCode(codes.value(id))
                       : builtInDate(id)  ? Shown::Date
                       : id == 9 || id == 10 ? Shown::Percent
                                             : Shown::Number);
        }
    }
    return styles;
}

QVariant isoDate(const QString& v)
{
    const QDateTime when = QDateTime::fromString(v.left(19), Qt::ISODate);
    if (!when.isValid()) {
        const QDate day = QDate::fromString(v.left(10), Qt::ISODate);
        return day.isValid() ? QVariant(day) : QVariant(v);
    }
    return when.time() == QTime(0, 0) ? QVariant(when.date()) : QVariant(when);
}

QVariant numberCell(const QString& v, int style, const SheetFormats& formats)
{
    const double number = v.toDouble();
    switch (formats.styles.value(style, Shown::Number)) {
    case Shown::Date:
        if (const QVariant day = dateOf(number, formats.from1904); day.isValid())
            return day;
        break;
    case Shown::Percent:
        return percentText(number);
    case Shown::Number:
        break;
    }
    return number;
}

} // namespace dbu
