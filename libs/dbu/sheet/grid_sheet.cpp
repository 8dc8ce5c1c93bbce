// The grid-to-sheet walk and the export file's name and hand-over, shared by VELT_DBU and the
// client so that both exports write the same sheet from a grid.
#include "grid_sheet.h"

#include "numbers.h"
#include "xlsx_writer.h"

#include "grid/grid_export.h"
#include "grid/grid_model.h"
#include "ui/can_show_windows.h"
#include "ui/dialog_seam.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTableView>
#include <QUrl>

namespace dbu {

namespace {

// Passes the cells that grid::writeSheet produces on to the workbook writer, translating the style
// names. It holds only a reference, so the writer must outlive the sink.
class XlsxSink : public grid::SheetSink {
public:
    explicit XlsxSink(XlsxWriter& w) : w_(w) {}
    void cell(int row, int column, const QVariant& value, Style style, const QString& numberFormat) override
    {
        // Every style other than Data and Caption is written as HeaderLine, so a style added to
        // the sink interface would land there too.
        w_.write(row, column, value,
                 style == Style::Data ? XlsxWriter::Style::Data
                 : style == Style::Caption ? XlsxWriter::Style::Caption : XlsxWriter::Style::HeaderLine,
                 numberFormat);
    }

private:
    XlsxWriter& w_;
};

} // namespace

// The writer reports a file it could not create before any cell is written; later failures come
// out of close(), whose answer is the result. The creation step accepts a null error pointer.
bool writeShownTableFile(const grid::ShownTable& table, const QString& file, QString* error)
{
    XlsxWriter writer(file);
    if (!writer.ok()) {
        if (error)
            *error = fileNotCreated(file);
        return false;
    }
    XlsxSink sink(writer);
    grid::writeSheet(table, sink);
    return writer.close(error);
}

QVariant asNumber(const QVariant& value)
{
    bool ok = false;
    const double direct = value.toDouble(&ok);
    // A null value stays null, so an empty cell does not turn into 0.
    if (ok || value.isNull())
        return value.isNull() ? value : QVariant(direct);
    double parsed = 0;
    return parseNumber(value.toString(), &parsed) ? QVariant(parsed) : value;
}

QList<int> visibleColumns(const QTableView* grid)
{
    QList<int> columns;
    const QHeaderView* header = grid->horizontalHeader();
    for (int v = 0; v < header->count(); ++v) {
        // The loop runs over screen positions, and logicalIndex turns each into the model's
        // column. If the user drags column 2 to the front, the list starts with 2.
        const int logical = header->logicalIndex(v);
        if (!grid->isColumnHidden(logical))
            columns << logical;
    }
    return columns;
}

namespace {

// The value behind a cell: a platform grid's column that the clerk types into hands its editor
// the shown text ("1.234,50"), which is no number to the sheet; the stored value is.
QVariant cellValue(const QAbstractItemModel* model, const grid::GridModel* rows, const QModelIndex& index)
{
    // The grid's row and column are mapped back to the source row and the column definition before
    // the stored value is fetched. A column without a definition, or another kind of model, falls
    // back to the edit value.
    if (rows) {
        const int def = rows->defColumnOf(index.column());
        if (def >= 0 && def < rows->columns().size())
            return rows->value(rows->sourceRow(index.row()), rows->columns().at(def).field);
    }
    return model->data(index, Qt::EditRole);
}

} // namespace

int sheetColumnWidth(int pixels)
{
    // A 40 pixel column gives 5 and is raised to 6, 120 pixels give 15, and 500 give 62, lowered
    // to 40.
    return qBound(6, pixels / 8, 40);
}

// The row passed in takes the captions, and the data starts one row below. Sheet columns are
// numbered by position in the visible list, so hidden columns leave no gap. The error pointer must
// not be null.
bool writeGridSheet(XlsxWriter& w, QTableView* grid, int r, QString* error)
{
    QAbstractItemModel* model = grid ? grid->model() : nullptr;
    if (!model) {
        *error = QStringLiteral("Tabloda veri yok");
        return false;
    }
    const QList<int> columns = visibleColumns(grid);
    for (int c = 0; c < columns.size(); ++c) {
        w.setColumnWidth(c, sheetColumnWidth(grid->columnWidth(columns.at(c))));
        w.write(r, c, model->headerData(columns.at(c), Qt::Horizontal).toString(), XlsxWriter::Style::Caption);
    }
    // A model that loads in portions counts only the rows fetched so far, so everything is fetched
    // before rowCount is used; otherwise the sheet would end at the rows already loaded.
    while (model->canFetchMore({}))
        model->fetchMore({});
    // Null for any other kind of model, which cellValue allows for.
    const auto* gridModel = qobject_cast<const grid::GridModel*>(model);
    for (int row = 0; row < model->rowCount(); ++row) {
        ++r;
        for (int c = 0; c < columns.size(); ++c) {
            const QModelIndex index = model->index(row, columns.at(c));
            QVariant value = cellValue(model, gridModel, index);
            const int align = model->data(index, Qt::TextAlignmentRole).toInt();
            // Right alignment is the sign of a numeric column. Converting every column would
            // damage codes: a left-aligned text "007" stays as it is instead of becoming 7.
            if (align & Qt::AlignRight)
                value = asNumber(value);
            w.write(r, c, value, XlsxWriter::Style::Data);
        }
    }
    return true;
}

namespace {

// A name in `folder` no earlier export took: the title (without path characters) and the time.
QString newFileName(const QString& folder, const QString& title)
{
    // A blank title becomes VELT, and a long one is cut to 60 characters before the time is added.
    QString base = title.trimmed().isEmpty() ? QStringLiteral("VELT") : title.trimmed().left(60);
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    for (QChar& ch : base) {
        // Path characters and control characters become underscores, so the title "A/B" gives a
        // name starting with A_B and cannot point into another folder.
        if (unsafe.contains(ch) || ch.unicode() < 32)
            ch = u'_';
    }
    base += QDateTime::currentDateTime().toString(QStringLiteral(" yyyyMMdd-HHmmss"));
    const QDir dir(folder);
    QString name = dir.filePath(base + QStringLiteral(".xlsx"));
    // Two exports with one title in the same second would share a name, so the later one gets "
    // (2)", then " (3)", until a free name is found.
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = dir.filePath(base + QStringLiteral(" (%1).xlsx").arg(n));
    return name;
}

// A computer with no program for .xlsx files opens nothing: the clerk is told where the file is,
// so the export is not lost without a word.
void openWithDesktop(const QString& file)
{
    const ui::ShownDialog shown{QStringLiteral("excel"), QFileInfo(file).fileName(), file, {}};
    // The order matters: the seam records the file first, and the desktop is asked only if the
    // seam did not take it and windows can be shown. Only a failed openUrl goes on to the message
    // below.
    if (ui::DialogSeam::instance().note(shown) || !ui::canShowWindows()
        || QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        return;
    const QString text = QStringLiteral("Excel dosyası yazıldı, ancak bu bilgisayarda onu açacak bir program "
                                        "bulunamadı. Dosya: %1")
                             .arg(QDir::toNativeSeparators(file));
    const QString caption = QGuiApplication::applicationDisplayName();
    ui::DialogAnswer answer;
    if (!ui::DialogSeam::instance().intercept({QStringLiteral("bilgi"), caption, text, {}}, &answer))
        QMessageBox(QMessageBox::Information, caption, text, QMessageBox::Ok, QApplication::activeWindow()).exec();
}

} // namespace

QString writeNewWorkbook(const QString& folder, const QString& title, const SheetBody& body, QString* error)
{
    QDir().mkpath(folder);
    const QString file = newFileName(folder, title);
    bool ok = false;
    {
        // The inner block destroys the writer before the file is handed to the desktop, so no
        // other program opens it while the writer still exists.
        XlsxWriter writer(file);
        if (!writer.ok())
            *error = fileNotCreated(file);
        else
            ok = body(writer, error) && writer.close(error);
    }
    if (!ok)
        return {};
    openWithDesktop(file);
    return file;
}

QString defaultExportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can be a path that does not exist yet, so it is used only when it is
    // a real folder.
    return !documents.isEmpty() && QFileInfo(documents).isDir()
               ? documents
               : QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

} // namespace dbu
