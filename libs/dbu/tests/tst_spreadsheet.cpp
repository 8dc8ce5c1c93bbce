// Spreadsheet export and import through the exports: exported files read by an independent
// reader (openpyxl) for cell positions, fonts and numeric cells; an export imported back into a
// dataset of the run's engine; the import's number rules; damaged and missing files.
#include "grid_sheet.h"
#include "xlsx_writer.h"
#include "spreadsheet_export.h"
#include "dbu/sheet_blocks.h"
#include "dbu/velt_dbu.h"

#include "db/connection.h"
#include "db/dataset_model.h"
#include "grid/grid_model.h"
#include "grid/number_format.h"
#include "db/dialect.h"
#include "testsupport/disk_full.h"
#include "testsupport/test_database.h"
#include "testsupport/xlsx_readback.h"
#include "text/cp1254.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

using db::Connection;

namespace {

// Identity, text and date types come from the dialect because the engines spell them differently.
// The identity column gives the insertion order that the tests sort by.
bool createStok(Connection& c, const QString& table = QStringLiteral("stok"))
{
    const db::Dialect& d = c.dialect();
    return c.exec(QStringLiteral("CREATE TABLE %1 (%2, KOD %3, FIYAT numeric(18,2), MIKTAR int, TARIH %4)")
                      .arg(table, d.identityColumn(QStringLiteral("ID")), d.columnType(QStringLiteral("nvarchar(20)")),
                           d.columnType(QStringLiteral("datetime"))));
}

// Fills the table named stok, so createStok must have run with its default name. The rows cover a
// fraction with a date, a negative price under a code with quotes and Turkish letters, and a code
// of digits only with a price above a thousand.
bool fillStok(Connection& c)
{
    return c.exec(QStringLiteral("INSERT INTO stok (KOD, FIYAT, MIKTAR, TARIH) VALUES ('A-1', 12.5, 3, '2024-03-07 09:05:03')"))
           && c.exec(QStringLiteral("INSERT INTO stok (KOD, FIYAT, MIKTAR, TARIH) VALUES ('Şeker ''İ''', -3.25, 0, NULL)"))
           && c.exec(QStringLiteral("INSERT INTO stok (KOD, FIYAT, MIKTAR, TARIH) VALUES ('1001', 1000000.75, 7, NULL)"));
}

QStringList list(std::initializer_list<const char*> items)
{
    QStringList l;
    for (const char* i : items)
        l << QString::fromUtf8(i);
    return l;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // QVERIFY returns from this helper only: a failed open marks the test as failed, but the
    // caller goes on. The file is closed when f leaves the scope, so the bytes are on disk before
    // the caller hands the path to an import.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A workbook of the given parts, stored without compression, as other programs write them.
void writeStoredZip(const QString& path, const QList<QPair<QString, QByteArray>>& parts)
{
    // body collects each part's header and data, directory collects one record per part that
    // points back into body. The file is then body, directory and end record, in that order.
    QByteArray body, directory;
    // Appends the lowest byte first, as zip fields require: 300 in two bytes becomes 2C 01.
    const auto le = [](QByteArray& to, quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            to.append(char((v >> (8 * i)) & 0xFF));
    };
    for (const auto& [name, data] : parts) {
        const QByteArray n = name.toUtf8();
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
        // Taken before the header is appended, because the directory record must point at the
        // start of the part's own header. The first part gets 0, the second the full length of the
        // first one's header, name and data.
        const quint32 offset = quint32(body.size());
        le(body, 0x04034b50, 4); le(body, 20, 2); le(body, 0, 2); le(body, 0, 2); le(body, 0, 4);
        // Without compression the packed and the unpacked size are the same, so the length is
        // written twice. The directory record repeats the checksum and both sizes, and the two
        // places must agree.
        le(body, crc, 4); le(body, quint32(data.size()), 4); le(body, quint32(data.size()), 4);
        le(body, quint32(n.size()), 2); le(body, 0, 2);
        body += n + data;
        le(directory, 0x02014b50, 4); le(directory, 20, 2); le(directory, 20, 2); le(directory, 0, 2);
        le(directory, 0, 2); le(directory, 0, 4); le(directory, crc, 4); le(directory, quint32(data.size()), 4);
        le(directory, quint32(data.size()), 4); le(directory, quint32(n.size()), 2); le(directory, 0, 2);
        le(directory, 0, 2); le(directory, 0, 2); le(directory, 0, 2); le(directory, 0, 4); le(directory, offset, 4);
        directory += n;
    }
    QByteArray end;
    // The part count appears twice, for this disk and for the whole archive. The directory starts
    // right after the parts, so its offset is the size of body.
    le(end, 0x06054b50, 4); le(end, 0, 2); le(end, 0, 2); le(end, quint32(parts.size()), 2);
    le(end, quint32(parts.size()), 2); le(end, quint32(directory.size()), 4); le(end, quint32(body.size()), 4);
    le(end, 0, 2);
    writeFile(path, body + directory + end);
}

} // namespace

// QTest calls init before every test function and every data row, so each row starts with an empty
// dialog record and with dir_ as export folder. The tests need no order among themselves, but the
// files they leave in dir_ stay until the object goes.
class TestSpreadsheet : public QObject {
    Q_OBJECT
private slots:
    void init();
    void datasetExportLayout_data();
    void datasetExportLayout();
    void fullDiskExportNotOpened();
    void gridExport();
    void gridExportTypedAmounts();
    void blockSheetDates();
    void cellsTheSheetCannotHold();
    void exportThenImportBack();
    void importNumberRules_data();
    void importNumberRules();
    void importTextMode();
    void importDatesAndPercentages();
    void importSheetWithoutCellAddresses();
    void importCsvWithCommasInQuotedCodes();
    void importNamesRefusedRows_data();
    void importNamesRefusedRows();
    void importRefusesDiscountAboveHundred_data();
    void importRefusesDiscountAboveHundred();
    void damagedOrMissingFiles_data();
    void damagedOrMissingFiles();
    void unwritableExportFolder();
    void noProgramToOpenTellsWhere();

private:
    QTemporaryDir dir_;
};

void TestSpreadsheet::init()
{
    // In scripted mode the tests read from the seam which dialog would have come up, by its kind
    // and text. noProgramToOpenTellsWhere turns the mode off for one call, so it is set again for
    // each test.
    ui::DialogSeam::instance().setScripted(true);
    ui::DialogSeam::instance().clear();
    VELT_DBU_hatamesajlistesi_sifirla();
    // cellsTheSheetCannotHold and unwritableExportFolder point the exports elsewhere. Setting the
    // folder here keeps that from reaching the next test.
    dbu::setExportFolder(dir_.path());
}

// An export that runs out of disk says so: no workbook is opened, and no cut file is left.
void TestSpreadsheet::fullDiskExportNotOpened()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY(createStok(c));
    // One transaction around the 3000 inserts saves a commit per row.
    QVERIFY(c.begin());
    for (int i = 0; i < 3000; ++i)
        QVERIFY(c.exec(QStringLiteral("INSERT INTO stok (KOD, FIYAT, MIKTAR, TARIH) VALUES (?, 12345678.90, ?, NULL)"),
                       {QStringLiteral("Şişe-%1").arg(QRandomGenerator::global()->generate64(), 0, 36), i}));
    QVERIFY(c.commit());
    db::Dataset data = c.query(QStringLiteral("SELECT * FROM stok ORDER BY ID"));
    QStringList fields = list({"KOD", "FIYAT", "MIKTAR"}), captions = list({"Kod", "Fiyat", "Miktar"}), lines;
    bool exported = true;
    {
        // The limit needs a file that surely outgrows it. Each code carries a random 64-bit
        // number, so 3000 rows hold about 24,000 bytes that no compression can remove, against
        // 16,384 allowed. The inner scope keeps the limit to the export alone, and active() is
        // checked because without a limit the export would simply succeed.
        testsupport::FileSizeLimit full(16 * 1024);
        QVERIFY(full.active());
        exported = VELT_DBU_transfer_excelegonder2(&data, &fields, &captions, &lines, "Stok");
    }
    QVERIFY(!exported);
    QVERIFY(!QString::fromUtf8(VELT_DBU_ver_sonhata()).isEmpty());
    // last() is asked only when something was shown. A dialog of another kind may appear; only
    // kind "excel", which a finished export records, must not.
    QVERIFY(ui::DialogSeam::instance().shown().isEmpty() || ui::DialogSeam::instance().last().kind != QStringLiteral("excel"));
    // The pattern wants a 2 right after the title, so a file called Stok Listesi from another test
    // in the same folder does not match.
    QCOMPARE(QDir(dbu::exportFolder()).entryList({QStringLiteral("Stok 2*")}, QDir::Files), QStringList{});
}

void TestSpreadsheet::datasetExportLayout_data()
{
    QTest::addColumn<QString>("title");
    // A title takes row 1 and moves everything below it down by one: header lines in rows 1 and 2,
    // captions in 3 and data from 4 without it; 2 and 3, 4, and from 5 with it.
    QTest::addColumn<int>("headerRow"); // row of the first header line
    QTest::newRow("no title") << QString() << 1;
    QTest::newRow("title") << QStringLiteral("Stok Listesi") << 2;
}

void TestSpreadsheet::datasetExportLayout()
{
    QFETCH(QString, title);
    QFETCH(int, headerRow);
    VELT_REQUIRE_XLSX_READER();
    VELT_OPEN_TEST_DATABASE(tdb);
    QVERIFY(createStok(tdb->connection()) && fillStok(tdb->connection()));
    db::Dataset data = tdb->connection().query(QStringLiteral("SELECT * FROM stok ORDER BY ID"));
    // Four captions stand against three fields on purpose: the caption Fazla must still be
    // written, with nothing under it.
    QStringList fields = list({"KOD", "FIYAT", "TARIH"}), captions = list({"Kod", "Fiyat", "Tarih", "Fazla"}),
                lines = list({"Dönem: 2024", "Depo: Merkez"});
    QVERIFY2(VELT_DBU_transfer_excelegonder2(&data, &fields, &captions, &lines, title.toUtf8().constData()),
             VELT_DBU_ver_sonhata());
    const QString file = dbu::lastExportFile();
    QCOMPARE(ui::DialogSeam::instance().last().kind, QStringLiteral("excel"));
    QCOMPARE(ui::DialogSeam::instance().last().text, file);
    const QJsonObject sheet = testsupport::readXlsxBack(file);
    QVERIFY2(!sheet.isEmpty(), qPrintable(file));
    // Turns a column letter and a 1-based row into the cell's address, so at('B', 4) looks up B4.
    auto at = [&](char column, int row) { return testsupport::xlsxCell(sheet, QByteArray(1, column).append(QByteArray::number(row))); };

    if (!title.isEmpty()) {
        QCOMPARE(at('A', 1).value("v").toString(), title);
        QCOMPARE(at('A', 1).value("font").toString(), QStringLiteral("Arial Narrow"));
        QCOMPARE(at('A', 1).value("size").toDouble(), 16.0);
        QVERIFY(at('A', 1).value("bold").toBool());
        QCOMPARE(sheet.value("heights").toObject().value("1").toDouble(), 20.0);
    }
    // A header line is underlined but not bold, while the captions checked below are both. That
    // difference is what tells the two kinds of row apart in the sheet.
    const QJsonObject first = at('A', headerRow);
    QCOMPARE(first.value("v").toString(), QStringLiteral("Dönem: 2024"));
    QCOMPARE(first.value("font").toString(), QStringLiteral("Arial"));
    QCOMPARE(first.value("size").toDouble(), 8.0);
    QVERIFY(!first.value("bold").toBool());
    QCOMPARE(first.value("u").toString(), QStringLiteral("single"));
    QCOMPARE(at('A', headerRow + 1).value("v").toString(), QStringLiteral("Depo: Merkez"));
    // There are two header lines in lines, hence the 2; with another number of lines the caption
    // row would move with it.
    const int captionRow = headerRow + 2;
    for (char column : {'A', 'B', 'C', 'D'}) {
        QVERIFY(at(column, captionRow).value("bold").toBool());
        QCOMPARE(at(column, captionRow).value("u").toString(), QStringLiteral("single"));
    }
    QCOMPARE(at('D', captionRow).value("v").toString(), QStringLiteral("Fazla"));
    const int dataRow = captionRow + 1;
    QCOMPARE(at('A', dataRow).value("v").toString(), QStringLiteral("A-1"));
    // The cell type is checked besides the value, since a text cell reading 12.5 could not be
    // summed in the sheet.
    QVERIFY(testsupport::isXlsxNumber(at('B', dataRow)));
    QCOMPARE(at('B', dataRow).value("v").toDouble(), 12.5);
    QVERIFY(!at('B', dataRow).value("bold").toBool());
    QCOMPARE(at('B', dataRow).value("size").toDouble(), 8.0);
    // The date must arrive as a real date cell with its seconds, not as a text that only looks
    // like one.
    QCOMPARE(at('C', dataRow).value("t").toString(), QStringLiteral("datetime"));
    QCOMPARE(at('C', dataRow).value("v").toString(), QStringLiteral("2024-03-07T09:05:03"));
    QVERIFY(at('D', dataRow).isEmpty()); // more captions than fields: an empty cell
    QCOMPARE(at('A', dataRow + 1).value("v").toString(), QStringLiteral("Şeker 'İ'"));
    QCOMPARE(at('B', dataRow + 1).value("v").toDouble(), -3.25);
    QCOMPARE(at('A', dataRow + 2).value("v").toString(), QStringLiteral("1001")); // a code stays text
    // The table has three rows, so the row after them must be empty.
    QVERIFY(at('A', dataRow + 3).isEmpty());
}

void TestSpreadsheet::gridExport()
{
    VELT_REQUIRE_XLSX_READER();
    // GIZLI is hidden further down, and the columns after it must close up: AD, the model's third
    // column, lands in B, FIYAT in C, and D stays empty.
    db::Dataset data(list({"KOD", "GIZLI", "AD", "FIYAT"}));
    data.append({QStringLiteral("K1"), QStringLiteral("görünmez"), QStringLiteral("Çay"), 42.5});
    data.append({QStringLiteral("K2"), QStringLiteral("görünmez"), QStringLiteral("Şeker"), 7});
    db::DatasetModel model(&data);
    QTableView grid;
    grid.setModel(&model);
    // 100 pixels are expected as 12 in the sheet. In plain proportion 20 pixels would give 2.4 and
    // 500 would give 60, but 6 and 40 are expected, so very narrow and very wide columns are held
    // within limits.
    grid.setColumnWidth(0, 100);
    grid.setColumnWidth(2, 20);
    grid.setColumnWidth(3, 500);
    grid.setColumnHidden(1, true);
    QVERIFY2(VELT_DBU_transfer_excelegonder(&grid, "Fiyatlar"), VELT_DBU_ver_sonhata());
    const QJsonObject sheet = testsupport::readXlsxBack(dbu::lastExportFile());
    QCOMPARE(testsupport::xlsxCell(sheet, "A1").value("v").toString(), QStringLiteral("Fiyatlar"));
    QCOMPARE(testsupport::xlsxCell(sheet, "A2").value("v").toString(), QStringLiteral("KOD"));
    QCOMPARE(testsupport::xlsxCell(sheet, "B2").value("v").toString(), QStringLiteral("AD"));
    QCOMPARE(testsupport::xlsxCell(sheet, "C2").value("v").toString(), QStringLiteral("FIYAT"));
    QVERIFY(testsupport::xlsxCell(sheet, "C2").value("bold").toBool());
    QVERIFY(testsupport::xlsxCell(sheet, "D2").isEmpty());
    QCOMPARE(testsupport::xlsxCell(sheet, "B3").value("v").toString(), QStringLiteral("Çay"));
    QVERIFY(testsupport::isXlsxNumber(testsupport::xlsxCell(sheet, "C3")));
    QCOMPARE(testsupport::xlsxCell(sheet, "C4").value("v").toDouble(), 7.0);
    const QJsonObject widths = sheet.value("widths").toObject();
    // The width is cut to a whole number before comparing, so a fraction stored in the file does
    // not matter.
    QCOMPARE(int(widths.value("A").toDouble()), 12);
    QCOMPARE(int(widths.value("B").toDouble()), 6);
    QCOMPARE(int(widths.value("C").toDouble()), 40);
    // A right-aligned column is written as numbers, whatever text the model holds.
    QStandardItemModel amounts(1, 1);
    amounts.setHorizontalHeaderLabels({QStringLiteral("TUTAR")});
    amounts.setItem(0, 0, new QStandardItem(QStringLiteral("12,50")));
    amounts.item(0, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid.setModel(&amounts);
    // With an empty title no title row is written: the caption moves up to A1 and the first value
    // to A2.
    QVERIFY(VELT_DBU_transfer_excelegonder(&grid, ""));
    const QJsonObject second = testsupport::readXlsxBack(dbu::lastExportFile());
    QCOMPARE(testsupport::xlsxCell(second, "A1").value("v").toString(), QStringLiteral("TUTAR"));
    QVERIFY(testsupport::isXlsxNumber(testsupport::xlsxCell(second, "A2")));
    QCOMPARE(testsupport::xlsxCell(second, "A2").value("v").toDouble(), 12.5);
    QCOMPARE(dbu::sheetColumnWidth(100), 12);
    QCOMPARE(dbu::sheetColumnWidth(20), 6);
    QCOMPARE(dbu::sheetColumnWidth(500), 40);
}

// Amounts of a grid whose price cells the clerk types into (the editor starts from the shown
// "1.234,50") go out as the stored numbers, not as the shown texts: a price of a thousand or
// more stayed a text cell, and a whole amount shown "1.234" became 1.234.
void TestSpreadsheet::gridExportTypedAmounts()
{
    VELT_REQUIRE_XLSX_READER();
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY(createStok(c));
    // Each row pairs what is typed with the number that must reach the table and the sheet. The
    // dot groups thousands and the comma marks decimals, so "1.234" typed into the count column
    // means 1234.
    const struct { const char* typed; double stored; const char* typedCount; int count; } rows[] = {
        {"42,50", 42.5, "3", 3}, {"1.234,50", 1234.5, "1.234", 1234},
        {"12.345.678,90", 12345678.9, "12.345.678", 12345678}, {"-1.234,56", -1234.56, "-1.000", -1000}};
    // Both amounts start at 0 and no expected value is 0, so a hook that stored nothing would show
    // in the sheet. KOD holds the typed price, which gives every row its own key for the update.
    for (const auto& r : rows)
        QVERIFY(c.exec(QStringLiteral("INSERT INTO stok (KOD, FIYAT, MIKTAR) VALUES (?, 0, 0)"),
                       {QString::fromUtf8(r.typed)}));
    db::Dataset data = c.query(QStringLiteral("SELECT KOD, FIYAT, MIKTAR FROM stok ORDER BY ID"));
    grid::GridModel model;
    model.setDataset(&data);
    grid::ColumnDef kod = grid::column("KOD", "Kod", 80), fiyat = grid::column("FIYAT", "Fiyat", 80),
                    miktar = grid::column("MIKTAR", "Miktar", 80, 0);
    grid::showAsPrice(fiyat);
    fiyat.editable = miktar.editable = true;
    miktar.thousands = true;
    fiyat.alignment = miktar.alignment = Qt::AlignRight | Qt::AlignVCenter;
    model.setColumns({kod, fiyat, miktar});
    // The typed text is stored through the hook, as the price windows store it.
    model.setCellEditor([&](int row, int column, const QString& text) {
        // A text that is no number makes the hook return false before any SQL runs. The column
        // name cannot be a bound parameter, so it is put into the statement, but only as one of
        // two fixed names; the value and the key are bound. The hook reads the key from data
        // through a reference, so data must outlive the edits.
        bool ok = false;
        const double value = grid::parseNumber(text, &ok);
        return ok && c.exec(QStringLiteral("UPDATE stok SET %1 = ? WHERE KOD = ?")
                                .arg(column == 1 ? QStringLiteral("FIYAT") : QStringLiteral("MIKTAR")),
                            {value, data.valueAt(row, 0)});
    });
    for (int i = 0; i < int(std::size(rows)); ++i) {
        QVERIFY(model.setData(model.index(i, 1), QString::fromUtf8(rows[i].typed), Qt::EditRole));
        QVERIFY(model.setData(model.index(i, 2), QString::fromUtf8(rows[i].typedCount), Qt::EditRole));
    }
    // The hook wrote to the table only, so the rows are fetched again. The export then starts from
    // what the database holds, not from what was typed.
    data = c.query(QStringLiteral("SELECT KOD, FIYAT, MIKTAR FROM stok ORDER BY ID"));
    model.setDataset(&data);
    // This pins the shown texts first: the view does display 1.234,50 and 1.234, and the export
    // must still write 1234.5 and 1234.
    QCOMPARE(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("1.234,50"));
    QCOMPARE(model.data(model.index(1, 2), Qt::DisplayRole).toString(), QStringLiteral("1.234"));
    QTableView view;
    view.setModel(&model);
    QVERIFY2(VELT_DBU_transfer_excelegonder(&view, ""), VELT_DBU_ver_sonhata());
    const QJsonObject sheet = testsupport::readXlsxBack(dbu::lastExportFile());
    for (int i = 0; i < int(std::size(rows)); ++i) {
        // Sheet row 1 holds the captions, as the title is empty, so the table's entry 0 is found
        // in row 2.
        const QByteArray row = QByteArray::number(i + 2);
        // The joined address is made a QByteArray of its own, which lives until the call is over,
        // so the pointer taken from it stays valid that long.
        const QJsonObject price = testsupport::xlsxCell(sheet, QByteArray("B" + row).constData());
        const QJsonObject count = testsupport::xlsxCell(sheet, QByteArray("C" + row).constData());
        QVERIFY2(testsupport::isXlsxNumber(price) && testsupport::isXlsxNumber(count), rows[i].typed);
        QCOMPARE(price.value("v").toDouble(), rows[i].stored);
        QCOMPARE(count.value("v").toDouble(), double(rows[i].count));
    }
}

// A report's sheet of blocks: a date of the database is a date in every block, the bold
// sub-list and grouped blocks as in the plain rows, on both engines' stored dates.
void TestSpreadsheet::blockSheetDates()
{
    VELT_REQUIRE_XLSX_READER();
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY(createStok(c) && fillStok(c));
    db::Dataset data = c.query(QStringLiteral("SELECT KOD, FIYAT, TARIH FROM stok WHERE TARIH IS NOT NULL"));
    // Only A-1 has a date. The check also guards the value() calls below, which take the fields of
    // that one record.
    QCOMPARE(data.recordCount(), 1);
    VELT_DBU_SheetBlocks sheet;
    // Without a title the captions are in row 1 and the two blocks of one row each follow in rows
    // 2 and 3. That is why the dates are looked for in C2 and C3, the bold one second.
    sheet.withTitle = false;
    sheet.captions = list({"Kod", "Fiyat", "Tarih"});
    for (bool bold : {false, true}) {
        VELT_DBU_SheetBlock block;
        block.bold = bold;
        // One flag per column, and only the price is marked as a number. The date column is not,
        // and its cell must come out as a date all the same.
        block.numeric = {false, true, false};
        block.rows << QVariantList{data.value(QStringLiteral("KOD")), data.value(QStringLiteral("FIYAT")),
                                   data.value(QStringLiteral("TARIH"))};
        sheet.blocks << block;
    }
    QVERIFY2(VELT_DBU_transfer_excelbloklari(&sheet), VELT_DBU_ver_sonhata());
    const QJsonObject read = testsupport::readXlsxBack(dbu::lastExportFile());
    const struct { const char* cell; bool bold; } rows[] = {{"C2", false}, {"C3", true}};
    for (const auto& r : rows) {
        const QJsonObject cell = testsupport::xlsxCell(read, r.cell);
        QVERIFY2(cell.value("t").toString() == QLatin1String("datetime"), r.cell);
        QCOMPARE(cell.value("v").toString(), QStringLiteral("2024-03-07T09:05:03"));
        QCOMPARE(cell.value("fmt").toString(), QStringLiteral("dd.mm.yyyy hh:mm:ss"));
        QCOMPARE(cell.value("bold").toBool(), r.bold);
        QCOMPARE(cell.value("font").toString(), QStringLiteral("Arial"));
    }
    // The bold block keeps its price as a number too, so bold changes the look and not the type.
    QCOMPARE(testsupport::xlsxCell(read, "B3").value("v").toDouble(), 12.5);
}

// A value the sheet cannot hold (a text over a cell's 32.767 characters, a row past the sheet's
// last one) fails the export with its reason and leaves no file, instead of a file that silently
// lacks it.
void TestSpreadsheet::cellsTheSheetCannotHold()
{
    // A folder of its own, because the test asks for no files at all and dir_ may hold exports of
    // other tests.
    QTemporaryDir folder;
    dbu::setExportFolder(folder.path());
    QStandardItemModel notes(2, 2);
    notes.setHorizontalHeaderLabels({QStringLiteral("KOD"), QStringLiteral("NOT")});
    notes.setItem(0, 0, new QStandardItem(QStringLiteral("K1")));
    notes.setItem(0, 1, new QStandardItem(QStringLiteral("kısa")));
    notes.setItem(1, 0, new QStandardItem(QStringLiteral("K2")));
    // 40,000 characters are more than the 32,767 a cell takes. The title is in row 1 and the
    // captions in row 2, so this second grid row is row 4, and the error must name B4.
    notes.setItem(1, 1, new QStandardItem(QString(40000, u'ş')));
    QTableView grid;
    grid.setModel(&notes);
    QVERIFY(!VELT_DBU_transfer_excelegonder(&grid, "Notlar"));
    QVERIFY2(QString::fromUtf8(VELT_DBU_ver_sonhata()).startsWith(QStringLiteral("Excel Veri Aktarım Hatası (B4")),
             VELT_DBU_ver_sonhata());
    QVERIFY(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(ui::DialogSeam::instance().shown().isEmpty()); // nothing handed to the desktop

    // The captions in the sheet's next-to-last row: the grid's second row falls past the end.
    notes.setItem(1, 1, new QStandardItem(QStringLiteral("uzun değil")));
    // The long text has just been replaced with a short one, so the row limit is the only reason
    // left for a failure.
    const QString file = folder.filePath(QStringLiteral("sonsatir.xlsx"));
    QString error;
    {
        dbu::XlsxWriter w(file);
        QVERIFY(w.ok());
        // Rows count from 0 here: 1048574 is sheet row 1048575 for the captions. The first grid
        // row takes 1048576, the sheet's last, and the second would be 1048577. Writing still
        // returns true; the failure comes out at close, which names the first cell that did not
        // fit.
        QVERIFY(dbu::writeGridSheet(w, &grid, 1048574, &error));
        QVERIFY(!w.close(&error));
    }
    QVERIFY2(error.startsWith(QStringLiteral("A1048577")), qPrintable(error));
    QVERIFY(!QFile::exists(file));
}

void TestSpreadsheet::exportThenImportBack()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    Connection& c = tdb->connection();
    QVERIFY(createStok(c) && fillStok(c));
    db::Dataset data = c.query(QStringLiteral("SELECT KOD, FIYAT FROM stok ORDER BY ID"));
    QStringList fields = list({"KOD", "FIYAT"});
    // The field names serve as captions too, and there are neither title nor header lines, so the
    // sheet is one caption row followed by the data.
    QVERIFY(VELT_DBU_transfer_excelegonder2(&data, &fields, &fields, nullptr, ""));
    QVERIFY(createStok(c, QStringLiteral("stok2")));
    // The second table has the same codes with every price at 0, so any other price found later
    // came from the file.
    QVERIFY(c.exec(QStringLiteral("INSERT INTO stok2 (KOD, FIYAT) SELECT KOD, 0 FROM stok")));
    db::Dataset target = c.query(QStringLiteral("SELECT KOD, FIYAT FROM stok2 ORDER BY ID"));
    const QByteArray file = dbu::lastExportFile().toUtf8();
    // The -3,25 price is no value to import: its row keeps the 0 it had.
    QCOMPARE(VELT_DBU_transfer_exceldenal_referansli(file.constData(), &target, "KOD", "FIYAT", 1, 2), 2);
    // The import only updates rows it finds. The caption row, whose key cell reads KOD, matches no
    // code and must not add a row.
    QCOMPARE(target.allRows().size(), data.allRows().size());
    for (int i = 0; i < data.recordCount(); ++i) {
        QCOMPARE(db::Dataset::toText(target.valueAt(i, 0)), db::Dataset::toText(data.valueAt(i, 0)));
        const double disari = db::Dataset::toNumber(data.valueAt(i, 1));
        // Works out what each row should hold: 12.5 and 1000000.75 are taken over, and -3.25 gives
        // the 0 that was there before.
        QCOMPARE(db::Dataset::toNumber(target.valueAt(i, 1)), disari > 0 ? disari : 0.0);
    }
}

void TestSpreadsheet::importNumberRules_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("count");
    // A half goes to the even neighbour: with 0 decimals 8,5 becomes 8 and 13,5 becomes 14. The
    // count of 3 is K1 twice and K2 once, so a code that appears again is counted again and its
    // last value stays.
    QTest::addColumn<QVariantList>("values"); // K1..K5 afterwards
    // K1 twice (12,5 then 8,5), K2 13,5, K3 -5 (below 0: skipped, not counted), K4 abc, K5 0,
    // K9 not in the dataset.
    QTest::newRow("0 decimals") << 0 << 3 << QVariantList{8.0, 14.0, 99.0, 99.0, 99.0};
    QTest::newRow("1 decimal") << 1 << 3 << QVariantList{8.5, 13.5, 99.0, 99.0, 99.0};
    // With 7 decimals the same three rows are counted, yet no price changes and the 99 stays
    // everywhere.
    QTest::newRow("7 decimals") << 7 << 3 << QVariantList{99.0, 99.0, 99.0, 99.0, 99.0};
}

void TestSpreadsheet::importNumberRules()
{
    QFETCH(int, decimals);
    QFETCH(int, count);
    QFETCH(QVariantList, values);
    const QString file = dir_.filePath(QStringLiteral("fiyat.csv"));
    // The empty line ends the reading, so the K2;1 after it must not replace 13,5. The quotes
    // around 13,5 belong to the file format and not to the value.
    writeFile(file, "K1;12,5\r\nK2;\"13,5\"\r\nK3;-5 TL\r\nK4;abc\r\nK5;0\r\nK9;4\r\nK1;8,5\r\n\r\nK2;1\r\n");
    db::Dataset data(list({"KOD", "FIYAT"}));
    // 99 appears nowhere in the file, so a row that still has it was not written.
    for (const char* k : {"K1", "K2", "K3", "K4", "K5"})
        data.append({QString::fromLatin1(k), 99.0});
    QCOMPARE(VELT_DBU_transfer_exceldenal_referansli(file.toUtf8().constData(), &data, "KOD", "FIYAT", 1, decimals), count);
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(db::Dataset::toNumber(data.valueAt(i, 1)), values.at(i).toDouble());
}

// Every walked row is either counted or named with its reason, whichever reader read the sheet:
// a Windows-1254 .csv with CR LF, a UTF-8 one with a byte-order mark, and an .xlsx with text
// and number cells. Nothing already in the dataset is lost for a refused row.
void TestSpreadsheet::importNamesRefusedRows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("csv 1254") << "csv1254";
    QTest::newRow("csv utf-8 bom") << "csvbom";
    QTest::newRow("xlsx") << "xlsx";
}

void TestSpreadsheet::importNamesRefusedRows()
{
    QFETCH(QString, kind);
    // The messages count from 1, so index 5 is reported as Satır 6. Only rows 2 and 7 are good,
    // ŞEKER with 12.5 and ÇAY with 12,5: a single dot or a single comma is read as the decimal
    // mark.
    const QList<QPair<QString, QVariant>> rows{
        {QStringLiteral("Stok Kod"), QStringLiteral("Fiyat")}, {QStringLiteral("ŞEKER"), QStringLiteral("12.5")},
        {QStringLiteral("ÇAY"), QStringLiteral("1.234,50")},   {QStringLiteral("ÇAY"), QStringLiteral("12.345.678,90")},
        {QStringLiteral("İNCİR"), QString()},                   {QStringLiteral("ŞEKER"), QStringLiteral("-3")},
        {QStringLiteral("ÇAY"), QStringLiteral("12,5")},       {QStringLiteral("ÜZÜM"), QStringLiteral("0")},
        {QStringLiteral("çay"), QStringLiteral("5")},          {QString(), QString()},
        {QStringLiteral("ŞEKER"), QStringLiteral("9")}};
    QString file;
    if (kind == QLatin1String("xlsx")) {
        file = dir_.filePath(QStringLiteral("red.xlsx"));
        dbu::XlsxWriter w(file);
        for (int r = 0; r < rows.size(); ++r) {
            w.write(r, 0, rows[r].first, dbu::XlsxWriter::Style::Data);
            // In the workbook these two are number cells, in the .csv they are text. Both must
            // lead to the same messages, with -3 and 0 written alike.
            const bool sayi = r == 5 || r == 7; // -3 and 0 as number cells
            w.write(r, 1, sayi ? QVariant(rows[r].second.toDouble()) : rows[r].second, dbu::XlsxWriter::Style::Data);
        }
        QString error;
        QVERIFY2(w.close(&error), qPrintable(error));
    } else {
        QString text;
        for (const auto& [key, value] : rows)
            text += key + u';' + value.toString() + QStringLiteral("\r\n");
        file = dir_.filePath(QStringLiteral("red.csv"));
        // The two .csv files differ only in encoding. The codes hold Turkish letters, so a wrongly
        // read encoding would find no key and refuse every row.
        writeFile(file, kind == QLatin1String("csvbom") ? "\xEF\xBB\xBF" + text.toUtf8() : text::toCp1254(text));
    }
    db::Dataset data(list({"KOD", "FIYAT"}));
    for (const char* k : {"ŞEKER", "ÇAY", "İNCİR", "ÜZÜM"})
        data.append({QString::fromUtf8(k), 7.0});
    // The line put in beforehand must be gone afterwards: the list is replaced by each call, not
    // added to.
    QStringList refused{QStringLiteral("an earlier call's line")};
    QCOMPARE(VELT_DBU_transfer_exceldenal_referansli2(file.toUtf8().constData(), &data, "KOD", "FIYAT", 1, 2, &refused), 2);
    // A number with both dot and comma is refused, not interpreted, so 1.234,50 cannot turn into
    // some other price. Codes are compared with their case, so çay is not ÇAY. The empty row 10
    // ends the reading without a message of its own, and row 11 is named because it was never
    // read.
    QCOMPARE(refused, (QStringList{QString::fromUtf8("Satır 1: Stok Kod kodu bulunamadı"),
                                   QString::fromUtf8("Satır 3: ÇAY için '1.234,50' sayı olarak okunamadı"),
                                   QString::fromUtf8("Satır 4: ÇAY için '12.345.678,90' sayı olarak okunamadı"),
                                   QString::fromUtf8("Satır 5: İNCİR için değer boş"),
                                   QString::fromUtf8("Satır 6: ŞEKER için -3 sıfırdan büyük değil"),
                                   QString::fromUtf8("Satır 8: ÜZÜM için 0 sıfırdan büyük değil"),
                                   QString::fromUtf8("Satır 9: çay kodu bulunamadı"),
                                   QString::fromUtf8("Satır 11: boş satırdan sonra geldiği için okunmadı")}));
    // ÇAY keeps the 12.5 of row 7 although two of its rows were refused before; İNCİR and ÜZÜM
    // still have their starting 7.
    QCOMPARE((QVariantList{data.valueAt(0, 1), data.valueAt(1, 1), data.valueAt(2, 1), data.valueAt(3, 1)}),
             (QVariantList{12.5, 12.5, 7.0, 7.0}));
    // The first export gives the same count and changes nothing else.
    QCOMPARE(VELT_DBU_transfer_exceldenal_referansli(file.toUtf8().constData(), &data, "KOD", "FIYAT", 1, 2), 2);
}

// A discount rate above 100 read into ISKONTO1..3 is refused with its reason and leaves the row
// as it was; 100 itself and the rows around it are taken. A price field takes the same numbers.
void TestSpreadsheet::importRefusesDiscountAboveHundred_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVariantList>("values"); // ÇAY, ŞEKER, İNCİR, ÜZÜM, SÜT afterwards
    QTest::addColumn<QStringList>("refused");
    // The refusal texts differ only in row, code and rate, so the common ending is added here.
    const auto line = [](const char* row) {
        return QString::fromUtf8(row) + QString::fromUtf8(" iskonto oranı olamaz: 0 ile 100 arasında olmalıdır");
    };
    const QStringList rateRefusals{line("Satır 2: ŞEKER için 150"), line("Satır 4: ÜZÜM için 100,01"),
                                   line("Satır 5: SÜT için 1000")};
    // The lower-case iskonto1 is there because the limit must hold however the field name is
    // written. 100 is taken and 100,01 is not, which puts the limit exactly at 100.
    for (const char* f : {"ISKONTO1", "ISKONTO2", "ISKONTO3", "iskonto1"})
        QTest::newRow(f) << QString::fromLatin1(f) << 2 << QVariantList{12.5, 7.0, 100.0, 7.0, 7.0} << rateRefusals;
    QTest::newRow("FIYAT") << "FIYAT" << 5 << QVariantList{12.5, 150.0, 100.0, 100.01, 1000.0} << QStringList();
}

void TestSpreadsheet::importRefusesDiscountAboveHundred()
{
    QFETCH(QString, field);
    QFETCH(int, count);
    QFETCH(QVariantList, values);
    QFETCH(QStringList, refused);
    const QString file = dir_.filePath(QStringLiteral("iskonto.csv"));
    // There is no caption row, so ÇAY is row 1 of the messages.
    writeFile(file, text::toCp1254(QString::fromUtf8("ÇAY;12,5\r\nŞEKER;150\r\nİNCİR;100\r\nÜZÜM;\"100,01\"\r\nSÜT;1000\r\n")));
    // The column is named after the data row's field: the same file and the same codes are refused
    // or taken by this name alone.
    db::Dataset data(QStringList{QStringLiteral("KOD"), field});
    for (const char* k : {"ÇAY", "ŞEKER", "İNCİR", "ÜZÜM", "SÜT"})
        data.append({QString::fromUtf8(k), 7.0});
    QStringList lines;
    QCOMPARE(VELT_DBU_transfer_exceldenal_referansli2(file.toUtf8().constData(), &data, "KOD", field.toLatin1().constData(), 1,
                                                      2, &lines),
             count);
    QCOMPARE(lines, refused);
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(db::Dataset::toNumber(data.valueAt(i, 1)), values.at(i).toDouble());
}

void TestSpreadsheet::importTextMode()
{
    // The target has the two codes in the opposite order to the source, so a match by position
    // instead of by key would swap the texts.
    db::Dataset data(list({"KOD", "AD"}));
    data.append({QStringLiteral("A-1"), QStringLiteral("eski")});
    data.append({QStringLiteral("Şeker 'İ'"), QStringLiteral("eski")});
    db::Dataset source(list({"K", "V"}));
    // The semicolon is part of the value and must come through whole, although it separates fields
    // in a .csv.
    source.append({QStringLiteral("Şeker 'İ'"), QStringLiteral("Toz şeker; 1 kg")});
    source.append({QStringLiteral("A-1"), 12.5});
    QStringList fields = list({"K", "V"});
    QVERIFY(VELT_DBU_transfer_excelegonder2(&source, &fields, &fields, nullptr, ""));
    const QByteArray file = dbu::lastExportFile().toUtf8();
    // The first 0 asks for text, where the price imports pass 1 for numbers. The caption row finds
    // no code named K, so 2 rows are counted.
    QCOMPARE(VELT_DBU_transfer_exceldenal_referansli(file.constData(), &data, "KOD", "AD", 0, 0), 2);
    QCOMPARE(db::Dataset::toText(data.valueAt(1, 1)), QStringLiteral("Toz şeker; 1 kg"));
    // The source value is a number, whose decimal mark as text may vary, so only the part before
    // the mark is compared.
    QVERIFY(db::Dataset::toText(data.valueAt(0, 1)).startsWith(QStringLiteral("12")));
}

// Cells the sheet shows as dates or percentages hold serial numbers (45358 for 07.03.2024) and
// fractions (0,18 for "%18"): a date comes in as the date, a percentage as the number shown, and
// a date in a number column is refused, not taken as an amount. Built-in and own formats both.
void TestSpreadsheet::importDatesAndPercentages()
{
    const QString file = dir_.filePath(QStringLiteral("tarih.xlsx"));
    // In text mode a number is written with the system's decimal mark, so the expected texts are
    // built with it.
    const QString point = QLocale::system().decimalPoint();
    // One cell to write and what it must turn into; an empty format leaves the choice to the
    // writer.
    struct Cell {
        QVariant value;
        QString format;
        QString text; // as text mode takes it
    };
    // The format decides, not the value: 45358 is 2024-03-07 under a date format and plain 45358
    // under #,##0. The half day under [h]:mm is noon of day 0, 1899-12-31. A colour in brackets
    // and a quoted "TL" must not make an amount look like a date.
    const QList<Cell> cells{
        {QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3)), {}, QStringLiteral("2024-03-07 09:05:03")},
        {QDate(2024, 3, 7), {}, QStringLiteral("2024-03-07")},
        {45358.0, QStringLiteral("[$-41F]d mmmm yyyy;@"), QStringLiteral("2024-03-07")},
        {0.5, QStringLiteral("[h]:mm"), QStringLiteral("1899-12-31 12:00:00")},
        {0.18, QStringLiteral("0%"), QStringLiteral("%18")},
        {0.125, QStringLiteral("0.0%"), QStringLiteral("%12") + point + u'5'},
        {1234.5, QStringLiteral("[Blue]#,##0.00 \"TL\""), QStringLiteral("1234") + point + u'5'},
        {45358.0, QStringLiteral("#,##0"), QStringLiteral("45358")}};
    {
        dbu::XlsxWriter w(file);
        for (int r = 0; r < cells.size(); ++r) {
            w.write(r, 0, QStringLiteral("K%1").arg(r + 1), dbu::XlsxWriter::Style::Data);
            w.write(r, 1, cells[r].value, dbu::XlsxWriter::Style::Data, cells[r].format);
        }
        QString error;
        QVERIFY2(w.close(&error), qPrintable(error));
    }
    // The same workbook is read twice, once into a text field and once into a discount field, so
    // each cell is checked under both sets of rules.
    db::Dataset text(list({"KOD", "NOT"})), number(list({"KOD", "ISKONTO1"}));
    for (int r = 0; r < cells.size(); ++r) {
        text.append({QStringLiteral("K%1").arg(r + 1), QStringLiteral("eski")});
        number.append({QStringLiteral("K%1").arg(r + 1), 7.0});
    }
    const QByteArray name = file.toUtf8();
    QCOMPARE(VELT_DBU_transfer_exceldenal_referansli(name.constData(), &text, "KOD", "NOT", 0, 0), int(cells.size()));
    for (int r = 0; r < cells.size(); ++r)
        QCOMPARE(db::Dataset::toText(text.valueAt(r, 1)), cells[r].text);

    QStringList refused;
    // Only K5 and K6 are taken, as 18 and 12.5, the numbers shown and not the fractions stored. K1
    // to K4 are dates, and K7 and K8 are above the 100 a discount may reach, which makes the six
    // refusals.
    QCOMPARE(VELT_DBU_transfer_exceldenal_referansli2(name.constData(), &number, "KOD", "ISKONTO1", 1, 2, &refused), 2);
    QCOMPARE((QVariantList{number.valueAt(0, 1), number.valueAt(3, 1), number.valueAt(4, 1), number.valueAt(5, 1),
                           number.valueAt(6, 1)}),
             (QVariantList{7.0, 7.0, 18.0, 12.5, 7.0}));
    QCOMPARE(refused.size(), 6);
    QCOMPARE(refused.at(0), QString::fromUtf8("Satır 1: K1 için '2024-03-07 09:05:03' sayı olarak okunamadı"));
    QCOMPARE(refused.at(2), QString::fromUtf8("Satır 3: K3 için '2024-03-07' sayı olarak okunamadı"));
}

// Row and cell addresses are optional in a sheet, and a date may be a cell of its own type
// holding an ISO text: such a workbook was refused whole as damaged, and the date read as 0.
void TestSpreadsheet::importSheetWithoutCellAddresses()
{
    const QString file = dir_.filePath(QStringLiteral("adressiz.xlsx"));
    const QString point = QLocale::system().decimalPoint();
    // These are the three parts the import needs to find the sheet: the workbook names it with an
    // id, and the relations part leads from that id to the file. In the sheet only row 3 and its
    // cell A3 have addresses; every other row and cell takes the place after the one before it.
    writeStoredZip(file,
                   {{QStringLiteral("xl/workbook.xml"),
                     "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                     "<sheets><sheet name=\"Fiyat\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
                    {QStringLiteral("xl/_rels/workbook.xml.rels"),
                     "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
                    {QStringLiteral("xl/worksheets/sheet1.xml"),
                     QString::fromUtf8("<worksheet><sheetData>"
                                       "<row><c t=\"inlineStr\"><is><t>ÇAY</t></is></c><c t=\"d\"><v>2024-03-07T09:05:03</v></c></row>"
                                       "<row><c t=\"inlineStr\"><is><t>şeker</t></is></c><c><v>12.5</v></c></row>"
                                       "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>K3</t></is></c><c><v>7</v></c></row>"
                                       "<row><c t=\"inlineStr\"><is><t>K4</t></is></c><c t=\"d\"><v>2024-03-08</v></c></row>"
                                       "</sheetData></worksheet>")
                         .toUtf8()}});
    db::Dataset data(list({"KOD", "NOT"}));
    for (const char* k : {"ÇAY", "şeker", "K3", "K4"})
        data.append({QString::fromUtf8(k), QStringLiteral("eski")});
    // All four codes are found only if the missing addresses are counted right. The cell after A3
    // must land in column B, and the row after row 3 must be row 4.
    QCOMPARE(VELT_DBU_transfer_exceldenal_referansli(file.toUtf8().constData(), &data, "KOD", "NOT", 0, 0), 4);
    QStringList taken;
    for (int r = 0; r < data.recordCount(); ++r)
        taken << db::Dataset::toText(data.valueAt(r, 1));
    // A date cell without a time gives the day alone, while one with a time keeps it down to the
    // seconds.
    QCOMPARE(taken, (QStringList{QStringLiteral("2024-03-07 09:05:03"), QStringLiteral("12") + point + u'5',
                                 QStringLiteral("7"), QStringLiteral("2024-03-08")}));
}

// A .csv whose first code is quoted for the commas in it ("Çay, siyah, 500 g") is split at its
// semicolons: those commas made the comma the separator, and every row was refused.
void TestSpreadsheet::importCsvWithCommasInQuotedCodes()
{
    const QString file = dir_.filePath(QStringLiteral("virgullu.csv"));
    // The first line has three commas, two in the quoted code and one in 12,5, but only one
    // semicolon, so a plain count would pick the comma. The file is UTF-8 without a byte-order
    // mark, which the reader has to recognise by itself for the codes to match.
    writeFile(file, QString::fromUtf8("\"Çay, siyah, 500 g\";12,5\r\nŞEKER;8\r\n\"İncir, kuru\";\"1,25\"\r\n").toUtf8());
    db::Dataset data(list({"KOD", "FIYAT"}));
    for (const char* k : {"Çay, siyah, 500 g", "ŞEKER", "İncir, kuru"})
        data.append({QString::fromUtf8(k), 0.0});
    QStringList refused;
    QCOMPARE(VELT_DBU_transfer_exceldenal_referansli2(file.toUtf8().constData(), &data, "KOD", "FIYAT", 1, 2, &refused), 3);
    QCOMPARE(refused, QStringList());
    // The quoted 1,25 comes in as 1.25, so quotes around a number do not turn it into text.
    QCOMPARE((QVariantList{data.valueAt(0, 1), data.valueAt(1, 1), data.valueAt(2, 1)}), (QVariantList{12.5, 8.0, 1.25}));
}

void TestSpreadsheet::damagedOrMissingFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<QString>("keyField");
    QTest::newRow("garbage .xlsx") << "bozuk.xlsx" << QByteArray("bu bir Excel dosyası değil") << "KOD";
    // The length is passed because the bytes contain zeros; taken as a C string the content would
    // end after the first four bytes.
    QTest::newRow("zip without a workbook") << "bos.xlsx" << QByteArray("PK\x03\x04\x00\x00garbage", 14) << "KOD";
    QTest::newRow("garbage .xls") << "bozuk.xls" << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 kırık", 16) << "KOD";
    QTest::newRow("missing file") << "yok.xlsx" << QByteArray() << "KOD";
    // Here the file is good and the dataset lacks the key field. It must fail like a damaged file
    // instead of reporting 0 rows.
    QTest::newRow("missing field") << "iyi.csv" << QByteArray("A;1\r\n") << "OLMAYAN";
}

void TestSpreadsheet::damagedOrMissingFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, keyField);
    const QString file = dir_.filePath(name);
    // For the missing file nothing is written, so the path leads to no file.
    if (!bytes.isEmpty())
        writeFile(file, bytes);
    db::Dataset data(list({"KOD", "FIYAT"}));
    data.append({QStringLiteral("A"), 5.0});
    // -1 means that the import failed as a whole, which keeps it apart from 0, a file read without
    // one usable row.
    QCOMPARE(VELT_DBU_transfer_exceldenal_referansli(file.toUtf8().constData(), &data, keyField.toUtf8().constData(),
                                                     "FIYAT", 1, 2),
             -1);
    QVERIFY(QString::fromUtf8(VELT_DBU_ver_sonhata()).startsWith(QStringLiteral("Excel Veri Aktarım Hatası (")));
    QCOMPARE(data.valueAt(0, 1).toDouble(), 5.0);
}

void TestSpreadsheet::unwritableExportFolder()
{
    const QString notAFolder = dir_.filePath(QStringLiteral("dosya"));
    // A plain file stands where the folder should be. No file can be created below it, not even by
    // an administrator, whom a write-protected folder might not stop.
    writeFile(notAFolder, "x");
    dbu::setExportFolder(notAFolder);
    db::Dataset data(list({"KOD"}));
    QStringList fields = list({"KOD"});
    QVERIFY(!VELT_DBU_transfer_excelegonder2(&data, &fields, &fields, nullptr, "Başlık"));
    QVERIFY(QString::fromUtf8(VELT_DBU_ver_sonhata()).startsWith(QStringLiteral("Excel Veri Aktarım Hatası (")));
    // A null grid must be answered with false and not with a crash.
    QVERIFY(!VELT_DBU_transfer_excelegonder(nullptr, ""));
}


// A computer without a program for .xlsx files (no launcher on the path, no desktop session):
// the export is written and the clerk is told where, in a box that Enter closes.
void TestSpreadsheet::noProgramToOpenTellsWhere()
{
    VELT_OPEN_TEST_DATABASE(tdb);
    QVERIFY(createStok(tdb->connection()) && fillStok(tdb->connection()));
    db::Dataset data = tdb->connection().query(QStringLiteral("SELECT * FROM stok ORDER BY ID"));
    // Kept so that PATH can be put back after the call, since later tests run in this same
    // process.
    const QByteArray path = qgetenv("PATH");
    QTemporaryDir emptyBin;
    qputenv("PATH", emptyBin.path().toLocal8Bit());
    const char* const desktop[] = {"BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                                   "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"};
    for (const char* name : desktop)
        qunsetenv(name);
    // Here the real message box has to open, because the test checks its text and that Enter
    // closes it.
    ui::DialogSeam::instance().setScripted(false);
    QString shownText;
    bool closed = false;
    // The export call does not return while its modal box is open, so the box must be handled from
    // inside that wait. The timer keeps firing in the box's event loop. The locals captured by
    // reference are still alive then, because this function is waiting in the call.
    auto* watch = new QTimer;
    watch->setInterval(10);
    QObject::connect(watch, &QTimer::timeout, [&, watch] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Ticks before the box is up find no modal window and simply wait for the next one.
        if (!box)
            return;
        watch->stop();
        watch->deleteLater();
        // The text is copied before the key is sent, because the box may be gone once it has
        // closed.
        shownText = box->text();
        QTest::keyClick(box, Qt::Key_Return);
        closed = !box->isVisible();
    });
    watch->start();
    QStringList fields = list({"KOD", "FIYAT"}), captions = list({"Kod", "Fiyat"}), lines;
    const bool ok = VELT_DBU_transfer_excelegonder2(&data, &fields, &captions, &lines, "Stok Listesi");
    // The mode and PATH are restored before the first check, since a failing QVERIFY leaves the
    // function at once and would skip them.
    ui::DialogSeam::instance().setScripted(true);
    qputenv("PATH", path);
    QVERIFY2(ok, VELT_DBU_ver_sonhata());
    const QString file = dbu::lastExportFile();
    QVERIFY(QFile::exists(file));
    // The box must name the full path, the only way to find the workbook when nothing opens it.
    QVERIFY2(shownText.contains(file), qPrintable(shownText));
    QVERIFY(closed);
    // The seam has recorded the box although it was really shown, and its kind is "bilgi", not the
    // "excel" of an opened workbook.
    QCOMPARE(ui::DialogSeam::instance().last().kind, QStringLiteral("bilgi"));
}

// Supplies a main with an application object, which the table views and the message box need
// before they can be created.
QTEST_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"
