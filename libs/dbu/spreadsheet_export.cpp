// The two exports: each writes a new workbook in the export folder, cell by cell from A1 as
// the sheet layout says, and hands the file to the desktop (through the dialog seam's record).
#include "spreadsheet_export.h"

#include "error_log.h"
#include "numbers.h"
#include "sqlhatafrm.h"
#include "xlsx_writer.h"

#include "grid/grid_export.h"

#include "db/dataset.h"
#include "ui/dialog_seam.h"
#include "ui/can_show_windows.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTableView>
#include <QUrl>

#include <functional>

namespace dbu {
namespace {

using Style = XlsxWriter::Style;

QString& folderSetting()
{
    static QString folder;
    return folder;
}

QString& lastFile()
{
    static QString file;
    return file;
}

// A name no earlier export took: the title (without path characters) and the time.
QString newFileName(const QString& title)
{
    QString base = title.trimmed().isEmpty() ? QStringLiteral("VELT") : title.trimmed().left(60);
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    for (QChar& ch : base) {
        if (unsafe.contains(ch) || ch.unicode() < 32)
            ch = u'_';
    }
    base += QDateTime::currentDateTime().toString(QStringLiteral(" yyyyMMdd-HHmmss"));
    const QDir dir(exportFolder());
    QString name = dir.filePath(base + QStringLiteral(".xlsx"));
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = dir.filePath(base + QStringLiteral(" (%1).xlsx").arg(n));
    return name;
}

void openWithDesktop(const QString& file)
{
    const ui::ShownDialog shown{QStringLiteral("excel"), QFileInfo(file).fileName(), file, {}};
    if (!ui::DialogSeam::instance().note(shown) && ui::canShowWindows())
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

// Runs the body on a new workbook; failures become the export's error-list entry.
bool exportWith(const QString& title, const std::function<bool(XlsxWriter&, QString*)>& body)
{
    QString error;
    QDir().mkpath(exportFolder());
    const QString file = newFileName(title);
    bool ok = false;
    {
        XlsxWriter writer(file);
        if (!writer.ok())
            error = QStringLiteral("%1 yazılamıyor").arg(file);
        else
            ok = body(writer, &error) && writer.close(&error);
    }
    if (!ok) {
        ErrorLog::instance().record(QStringLiteral("Excel Veri Aktarım Hatası (") + error + u')');
        return false;
    }
    lastFile() = file;
    openWithDesktop(file);
    return true;
}

// The grid's visible columns in the order the user sees them.
QList<int> visibleColumns(const QTableView* grid)
{
    QList<int> columns;
    const QHeaderView* header = grid->horizontalHeader();
    for (int v = 0; v < header->count(); ++v) {
        const int logical = header->logicalIndex(v);
        if (!grid->isColumnHidden(logical))
            columns << logical;
    }
    return columns;
}

// A right-aligned column's value as a number when it reads as one (either decimal separator).
QVariant asNumber(const QVariant& value)
{
    bool ok = false;
    const double direct = value.toDouble(&ok);
    if (ok || value.isNull())
        return value.isNull() ? value : QVariant(direct);
    double parsed = 0;
    return parseNumber(value.toString(), &parsed) ? QVariant(parsed) : value;
}

// The title in A1 when there is one; the row that follows it.
int writeTitle(XlsxWriter& w, const QString& title)
{
    if (title.isEmpty())
        return 0;
    w.setTitleRow(0);
    w.write(0, 0, title, Style::Title);
    return 1;
}

} // namespace

void setExportFolder(const QString& folder)
{
    folderSetting() = folder;
}

QString exportFolder()
{
    if (!folderSetting().isEmpty())
        return folderSetting();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir()
               ? documents
               : QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

QString lastExportFile()
{
    return lastFile();
}

int sheetColumnWidth(int pixels)
{
    return qBound(6, pixels / 8, 40);
}

bool transfer_excelegonder2(db::Dataset* data, const QStringList& fields, const QStringList& captions,
                            const QStringList& headerLines, const QString& title)
{
    return exportWith(title, [&](XlsxWriter& w, QString* error) {
        if (!data) {
            *error = QStringLiteral("Veri kümesi yok");
            return false;
        }
        int r = writeTitle(w, title);
        for (const QString& line : headerLines)
            w.write(r++, 0, line, Style::HeaderLine);
        for (int c = 0; c < captions.size(); ++c)
            w.write(r, c, captions.at(c), Style::Caption);
        for (data->first(); !data->eof(); data->next()) {
            ++r;
            for (int c = 0; c < captions.size(); ++c) {
                const bool known = c < fields.size() && data->hasField(fields.at(c));
                w.write(r, c, known ? data->value(fields.at(c)) : QVariant(QString()), Style::Data);
            }
        }
        return true;
    });
}

bool transfer_excelegonder(QTableView* grid, const QString& title)
{
    return exportWith(title, [&](XlsxWriter& w, QString* error) {
        QAbstractItemModel* model = grid ? grid->model() : nullptr;
        if (!model) {
            *error = QStringLiteral("Tabloda veri yok");
            return false;
        }
        int r = writeTitle(w, title);
        const QList<int> columns = visibleColumns(grid);
        for (int c = 0; c < columns.size(); ++c) {
            w.setColumnWidth(c, sheetColumnWidth(grid->columnWidth(columns.at(c))));
            w.write(r, c, model->headerData(columns.at(c), Qt::Horizontal).toString(), Style::Caption);
        }
        while (model->canFetchMore({}))
            model->fetchMore({});
        for (int row = 0; row < model->rowCount(); ++row) {
            ++r;
            for (int c = 0; c < columns.size(); ++c) {
                const QModelIndex index = model->index(row, columns.at(c));
                QVariant value = model->data(index, Qt::EditRole);
                const int align = model->data(index, Qt::TextAlignmentRole).toInt();
                if (align & Qt::AlignRight)
                    value = asNumber(value);
                w.write(r, c, value, Style::Data);
            }
        }
        return true;
    });
}

namespace {

class XlsxSink : public grid::SheetSink {
public:
    explicit XlsxSink(XlsxWriter& w) : w_(w) {}
    void cell(int row, int column, const QVariant& value, Style style) override
    {
        w_.write(row, column, value,
                 style == Style::Data ? XlsxWriter::Style::Data
                 : style == Style::Caption ? XlsxWriter::Style::Caption : XlsxWriter::Style::HeaderLine);
    }

private:
    XlsxWriter& w_;
};

} // namespace

bool transfer_tablokaydet(const grid::ShownTable& tablo, const QString& file, QString* error)
{
    XlsxWriter writer(file);
    if (!writer.ok()) {
        *error = QStringLiteral("%1 yazılamıyor").arg(file);
        return false;
    }
    XlsxSink sink(writer);
    grid::writeSheet(tablo, sink);
    return writer.close(error);
}

} // namespace dbu
