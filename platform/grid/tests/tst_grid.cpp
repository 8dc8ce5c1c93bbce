// Tests of the platform grid: Turkish number display, columns from definitions, sort, search and
// filters that keep ticks by source row, colour rules, footer summaries and saved layouts.
#include "db/dataset.h"
#include "grid/column_values.h"
#include "grid/grid_export.h"
#include "grid/grid_footer.h"
#include "grid/grid_layout.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "grid/number_format.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

using grid::ColumnDef;
using grid::GridModel;

namespace {

db::Dataset cities()
{
    db::Dataset ds({"ID", "KOD", "ISIM", "TUTAR"});
    const QList<QVariantList> rows = {
        {1, "K3", "İSTANBUL", 1500.5}, {2, "K1", "Ankara", 20.0}, {3, "K2", "izmir", 300.25},
        {4, "K5", "Iğdır", QVariant()}, {5, "K4", "ANKARA", 7.0}};
    for (const auto& r : rows)
        ds.append(r);
    return ds;
}

ColumnDef col(const QString& field, const QString& caption, int width)
{
    ColumnDef c;
    c.field = field;
    c.caption = caption;
    c.width = width;
    return c;
}

QList<ColumnDef> cityColumns()
{
    ColumnDef kod = col("KOD", "Kod", 60);
    kod.bold = true;
    kod.background = QColor(252, 31, 48);
    ColumnDef isim = col("ISIM", "İsim", 200);
    ColumnDef tutar = col("TUTAR", "Tutar", 80);
    tutar.decimals = 2;
    tutar.thousands = true;
    tutar.summary = grid::Summary::Sum;
    return {kod, isim, tutar};
}

// The city rows in a model over the city columns, in a view.
struct CityGrid {
    db::Dataset ds = cities();
    GridModel m;
    grid::GridView v;
    CityGrid()
    {
        m.setColumns(cityColumns());
        m.setDataset(&ds);
        v.setGridModel(&m);
    }
};

QStringList shownIds(const GridModel& m)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.text(m.sourceRow(r), "ID");
    return out;
}

} // namespace

class TestGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numberFormat_data();
    void numberFormat();
    void sectionedFormats_data();
    void sectionedFormats();
    void cellsFollowDefinitions();
    void sameCountRedefinitionRebuilds();
    void sortKeepsTicksAndReturnsToOwnOrder();
    void searchAndFilterKeepTicks();
    void appendedRowsJoinSearchTicksAndFooter();
    void turkishCaseSearch();
    void rowChangedInPlace();
    void fieldsAddedLater();
    void colourRulesLastWins();
    void rowBackgroundUnderRules();
    void columnDefInPlace();
    void footerSummariesFollowFilter();
    void footerTextFitsItsColumn();
    void viewKeepsWidthsAndTogglesTicks();
    void fillColumnTakesTheRest();
    void layoutRoundTrip();
    void layoutMissingOrForeign();
    void parseTurkishNumbers_data();
    void parseTurkishNumbers();
    void numericFields_data();
    void numericFields();
    void editableCellsAndStyles();
    void fixedColumnsAndFitting();
    void dateFitsItsSixtyPixelColumn();
};

void TestGrid::numberFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("thousands");
    QTest::addColumn<QString>("expected");
    QTest::newRow("groups and decimals") << 1234567.891 << 2 << true << "1.234.567,89";
    QTest::newRow("no groups") << 1234567.891 << 2 << false << "1234567,89";
    QTest::newRow("whole") << 1234.5 << 0 << true << "1.235";
    QTest::newRow("three digits") << 999.0 << 1 << true << "999,0";
    QTest::newRow("thousand") << 1000.0 << 3 << true << "1.000,000";
    QTest::newRow("negative") << -98765.4321 << 2 << true << "-98.765,43";
    QTest::newRow("negative rounds to zero") << -0.004 << 2 << true << "0,00";
    QTest::newRow("half away from zero") << 2.675 << 2 << true << "2,68";
    QTest::newRow("big") << 123456789012.0 << 0 << true << "123.456.789.012";
}

void TestGrid::numberFormat()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(bool, thousands);
    QFETCH(QString, expected);
    QCOMPARE(grid::formatNumber(value, decimals, thousands), expected);
}

// A column with negative and zero sections: the cell as shown and the spreadsheet code that
// shows the stored number alike (its negative section reads the magnitude, as the cell does).
void TestGrid::sectionedFormats_data()
{
    using Section = std::optional<grid::NumberSection>;
    QTest::addColumn<Section>("negative");
    QTest::addColumn<Section>("zero");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("sheet");
    const Section parens = grid::NumberSection{2, true, "(", ")"};
    const Section dash = grid::NumberSection{-1, false, "-", {}};
    QTest::newRow("plain") << Section() << Section() << -1234.5 << "-1.234,50" << "#,##0.00";
    QTest::newRow("negative section") << parens << Section() << -12345678.9 << "(12.345.678,90)"
                                      << "#,##0.00;\"(\"#,##0.00\")\"";
    QTest::newRow("positive beside it") << parens << Section() << 12.5 << "12,50" << "#,##0.00;\"(\"#,##0.00\")\"";
    QTest::newRow("text zero") << parens << dash << 0.0 << "-" << "#,##0.00;\"(\"#,##0.00\")\";\"-\"";
    QTest::newRow("negative rounds to zero") << parens << dash << -0.001 << "-" << "#,##0.00;\"(\"#,##0.00\")\";\"-\"";
    QTest::newRow("zero without negative") << Section() << Section(grid::NumberSection{0, false, {}, {}}) << -7.0 << "-7,00"
                                           << "#,##0.00;-#,##0.00;0";
}

void TestGrid::sectionedFormats()
{
    using Section = std::optional<grid::NumberSection>;
    QFETCH(Section, negative);
    QFETCH(Section, zero);
    QFETCH(double, value);
    QFETCH(QString, cell);
    QFETCH(QString, sheet);
    db::Dataset ds({"TUTAR"});
    ds.append({value});
    ColumnDef c = grid::column("TUTAR", "Tutar", 80, 2);
    c.thousands = true;
    c.negativeSection = negative;
    c.zeroSection = zero;
    GridModel m;
    m.setColumns({c});
    m.setDataset(&ds);
    QCOMPARE(m.displayText(0, 0), cell);
    QCOMPARE(grid::sheetNumberFormat(c), sheet);
}

void TestGrid::cellsFollowDefinitions()
{
    db::Dataset ds = cities();
    GridModel m;
    m.setColumns(cityColumns() << col("YOK", "Eksik", 40));
    m.setDataset(&ds);
    QCOMPARE(m.columnCount(), 4);
    QCOMPARE(m.rowCount(), 5);
    QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QString("İsim"));
    QCOMPARE(m.data(m.index(0, 2)).toString(), QString("1.500,50"));
    QCOMPARE(m.data(m.index(3, 2)).toString(), QString()); // NULL stays empty
    QCOMPARE(m.data(m.index(0, 3)).toString(), QString()); // a field the result lacks
    QVERIFY(m.data(m.index(0, 0), Qt::FontRole).value<QFont>().bold());
    QVERIFY(!m.data(m.index(0, 1), Qt::FontRole).isValid());
    QCOMPARE(m.data(m.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(252, 31, 48));
    QVERIFY(m.data(m.index(0, 2), Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    QVERIFY(m.data(m.index(0, 1), Qt::TextAlignmentRole).toInt() & Qt::AlignLeft);

    m.setTickColumn(true);
    QCOMPARE(m.columnCount(), 5);
    QCOMPARE(m.data(m.index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(m.data(m.index(0, 1)).toString(), QString("K3"));
    QVERIFY(m.flags(m.index(0, 0)) & Qt::ItemIsUserCheckable);
    QVERIFY(m.setData(m.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(m.isTicked(1));
}

void TestGrid::sameCountRedefinitionRebuilds()
{
    db::Dataset ds = cities();
    GridModel m;
    m.setColumns({col("KOD", "Kod", 60), col("ISIM", "İsim", 200)});
    m.setDataset(&ds);
    m.sortByDefColumn(0, Qt::AscendingOrder); // by KOD: K1 K2 K3 K4 K5
    m.setSearch("K", {0}, GridModel::Match::CaseSensitive);
    QCOMPARE(shownIds(m), QStringList({"2", "3", "1", "5", "4"}));
    int resets = 0;
    connect(&m, &QAbstractItemModel::modelReset, this, [&] { ++resets; });

    // Two columns again, now ISIM and ID: the cells, the sort on the first column and the search
    // in it follow the new fields.
    m.setColumns({col("ISIM", "İsim", 200), col("ID", "No", 40)});
    QCOMPARE(resets, 1);
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QString("İsim"));
    QCOMPARE(m.data(m.index(0, 1)).toString(), m.text(m.sourceRow(0), "ID"));
    QCOMPARE(shownIds(m), QStringList({"5"})); // "ANKARA" is the one name with a capital K
    m.clearSearch();
    // By ISIM under Turkish order: the two Ankaras, then I, İ.
    QCOMPARE(shownIds(m).mid(2), QStringList({"4", "1", "3"}));
    QVERIFY(m.data(m.index(0, 0)).toString().compare("ankara", Qt::CaseInsensitive) == 0);
}

void TestGrid::sortKeepsTicksAndReturnsToOwnOrder()
{
    db::Dataset ds = cities();
    GridModel m;
    m.setColumns(cityColumns());
    m.setTickColumn(true);
    m.setDataset(&ds);
    m.setTicked(0, true); // ID 1
    m.setTicked(3, true); // ID 4
    m.sortByDefColumn(0, Qt::AscendingOrder);
    QCOMPARE(shownIds(m), QStringList({"2", "3", "1", "5", "4"}));
    QCOMPARE(m.data(m.index(2, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(m.data(m.index(4, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    m.sortByDefColumn(2, Qt::DescendingOrder); // numbers by value, NULL last when descending
    QCOMPARE(shownIds(m), QStringList({"1", "3", "2", "5", "4"}));
    m.sortByDefColumn(-1, Qt::AscendingOrder);
    QCOMPARE(shownIds(m), QStringList({"1", "2", "3", "4", "5"}));
    QCOMPARE(m.tickedSourceRows(), QList<int>({0, 3}));
    m.invertTicks();
    QCOMPARE(m.tickedSourceRows(), QList<int>({1, 2, 4}));
    m.setAllTicks(false);
    QCOMPARE(m.tickCount(), 0);
}

void TestGrid::searchAndFilterKeepTicks()
{
    db::Dataset ds = cities();
    GridModel m;
    m.setColumns(cityColumns());
    m.setTickColumn(true);
    m.setDataset(&ds);
    m.setSearch("ANK", {1});
    QCOMPARE(shownIds(m), QStringList({"5"})); // case-sensitive: "Ankara" stays hidden
    m.setTicked(m.sourceRow(0), true);
    m.setSearch("K", {0});
    QCOMPARE(m.rowCount(), 5);
    m.setSearch("K", {});
    QCOMPARE(m.rowCount(), 0); // text but no searched column: nothing shows
    m.clearSearch();
    QCOMPARE(m.rowCount(), 5);
    QCOMPARE(m.tickedSourceRows(), QList<int>({4}));
    m.setRowFilter([&](int src) { return m.text(src, "ID").toInt() % 2 == 1; });
    QCOMPARE(shownIds(m), QStringList({"1", "3", "5"}));
    m.setSearch("1", {0, 2}); // searches the formatted text too
    QCOMPARE(shownIds(m), QStringList({"1"}));
    m.setRowFilter(nullptr);
    QCOMPARE(shownIds(m), QStringList({"1", "2"}));
    QCOMPARE(m.viewRow(4), -1);
}

void TestGrid::rowChangedInPlace()
{
    db::Dataset ds = cities();
    GridModel m;
    m.setColumns(cityColumns());
    m.setDataset(&ds);
    m.sortByDefColumn(0, Qt::AscendingOrder);
    QSignalSpy changed(&m, &GridModel::dataChanged);
    ds.moveTo(1);
    ds.setValue("ISIM", "Bursa");
    m.sourceRowChanged(1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toModelIndex().row(), 0); // "K1" leads the sorted rows and stays there
    QCOMPARE(m.data(m.index(0, 1)).toString(), QStringLiteral("Bursa"));
    m.setSearch("Bursa", {1});
    QCOMPARE(shownIds(m), QStringList({"2"}));
    m.sourceRowChanged(99); // no such row: nothing
    QCOMPARE(changed.size(), 1);
}

// Columns read after the rows (a field the dataset gains later): shown once added, ticks kept; an
// unsorted model only repaints, a model sorted on the new field sorts again and a search on it
// finds its rows.
void TestGrid::fieldsAddedLater()
{
    db::Dataset ds({"ID", "KOD", "ISIM"});
    for (const QVariantList& r : {QVariantList{1, "K3", "İSTANBUL"}, {2, "K1", "Ankara"}, {3, "K2", "izmir"}})
        ds.append(r);
    GridModel m;
    m.setColumns(cityColumns());
    m.setColourRules({{"TUTAR", "20", 0, 2, QColor(0, 128, 0)}});
    m.setDataset(&ds);
    m.setTicked(2, true);
    QVERIFY(m.data(m.index(1, 2)).toString().isEmpty());
    QSignalSpy changed(&m, &GridModel::dataChanged);
    QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
    ds.addFields({"TUTAR", "ISIM"}); // a field already there is not added again
    QCOMPARE(ds.fieldNames(), (QStringList{"ID", "KOD", "ISIM", "TUTAR"}));
    const QList<double> tutarlar{1500.5, 20.0, 300.25};
    for (int r = 0; r < 3; ++r) {
        ds.moveTo(r);
        ds.setValue("TUTAR", tutarlar[r]);
    }
    m.fieldsAdded();
    QCOMPARE(reset.size(), 0);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m.data(m.index(1, 2)).toString(), QStringLiteral("20,00"));
    QCOMPARE(m.data(m.index(1, 2), Qt::BackgroundRole).value<QColor>(), QColor(0, 128, 0));
    QCOMPARE(m.tickedSourceRows(), QList<int>({2}));

    m.setColumns(cityColumns() << col("ULKE", "Ülke", 60));
    m.sortByDefColumn(3, Qt::AscendingOrder);
    QCOMPARE(shownIds(m), QStringList({"1", "2", "3"}));
    const qsizetype resets = reset.size();
    ds.addFields({"ULKE"});
    for (int r = 0; r < 3; ++r) {
        ds.moveTo(r);
        ds.setValue("ULKE", QStringList{"TR-3", "TR-1", "TR-2"}[r]);
    }
    m.fieldsAdded();
    QCOMPARE(reset.size(), resets + 1);
    QCOMPARE(shownIds(m), QStringList({"2", "3", "1"}));
    m.setSearch("tr-2", {3}, GridModel::Match::TurkishIgnoreCase);
    QCOMPARE(shownIds(m), QStringList({"3"}));
}

// Rows read later (a list read in portions) join as inserted rows: searched like the first ones,
// unticked, counted in the footer, and placed by a sort; the dataset's current row stays.
void TestGrid::appendedRowsJoinSearchTicksAndFooter()
{
    db::Dataset ds = cities();
    GridModel m;
    m.setColumns(cityColumns()); // the amount column sums
    m.setTickColumn(true);
    m.setDataset(&ds);
    m.setSearch("K", {0});
    m.setTicked(1, true);
    ds.moveTo(2);
    QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
    ds.appendRows({{6, "K6", "Bursa", 10.0}, {7, "X7", "Van", 1.0}, {8, "K8", "Muş", 100.0}});
    m.rowsAppended();
    QCOMPARE(ds.recNo(), 2);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(reset.size(), 0);
    QCOMPARE(shownIds(m), QStringList({"1", "2", "3", "4", "5", "6", "8"}));
    QCOMPARE(m.tickedSourceRows(), QList<int>({1}));
    QCOMPARE(m.summaryValue(2), 1500.5 + 20.0 + 300.25 + 7.0 + 10.0 + 100.0);
    m.clearSearch();
    QCOMPARE(m.rowCount(), 8);
    m.setTicked(6, true);
    QCOMPARE(m.tickedSourceRows(), QList<int>({1, 6}));

    m.sortByDefColumn(0, Qt::DescendingOrder);
    const qsizetype resets = reset.size();
    ds.appendRows({{9, "K9", "Rize", 2.0}});
    m.rowsAppended();
    QCOMPARE(reset.size(), resets + 1); // a sorted model takes the row in by a reset
    QCOMPARE(shownIds(m).first(), QString("7")); // X7 stays first, K9 comes next
    QCOMPARE(shownIds(m).at(1), QString("9"));
    m.rowsAppended(); // nothing new: nothing happens
    QCOMPARE(reset.size(), resets + 1);
}

void TestGrid::turkishCaseSearch()
{
    db::Dataset ds = cities();
    GridModel m;
    m.setColumns(cityColumns());
    m.setDataset(&ds);
    m.setSearch("istanbul", {1}, GridModel::Match::TurkishIgnoreCase);
    QCOMPARE(shownIds(m), QStringList({"1"}));
    m.setSearch("ığ", {1}, GridModel::Match::TurkishIgnoreCase);
    QCOMPARE(shownIds(m), QStringList({"4"}));
    m.setSearch("IZ", {1}, GridModel::Match::TurkishIgnoreCase); // "izmir" upper-cases to İZMİR
    QCOMPARE(shownIds(m), QStringList());
}

void TestGrid::colourRulesLastWins()
{
    db::Dataset ds = cities();
    GridModel m;
    m.setColumns(cityColumns());
    m.setColourRules({{"KOD", "K1", 0, 2, QColor(0, 0, 255)}, {"KOD", "K1", 1, 1, QColor(0, 128, 0)},
                      {"ID", "3", -1, -1, QColor(255, 255, 0)}});
    m.setDataset(&ds);
    const int k1 = m.viewRow(1);
    QCOMPARE(m.data(m.index(k1, 0), Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 255));
    QCOMPARE(m.data(m.index(k1, 1), Qt::BackgroundRole).value<QColor>(), QColor(0, 128, 0));
    QCOMPARE(m.data(m.index(k1, 2), Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 255));
    // Row 0 keeps its column colour; a rule whose range is -1..-1 paints nothing.
    QCOMPARE(m.data(m.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(252, 31, 48));
    QVERIFY(!m.data(m.index(m.viewRow(2), 1), Qt::BackgroundRole).isValid());
}

// The row hook paints by view row over the column colour; rules still win over it.
void TestGrid::rowBackgroundUnderRules()
{
    db::Dataset ds = cities();
    GridModel m;
    m.setColumns(cityColumns());
    m.setColourRules({{"KOD", "K1", 0, 2, QColor(0, 0, 255)}});
    m.setDataset(&ds);
    m.setRowBackground([](int viewRow, int, int defColumn) {
        return defColumn == 1 || viewRow % 2 ? QColor(viewRow % 2 ? Qt::gray : Qt::green) : QColor();
    });
    QCOMPARE(m.data(m.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(252, 31, 48)); // hook: none
    QCOMPARE(m.data(m.index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
    QCOMPARE(m.data(m.index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 255)); // K1's rule
    QCOMPARE(m.data(m.index(3, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::gray));
    m.sortByDefColumn(0, Qt::AscendingOrder); // K1 first: the hook follows the view rows
    QCOMPARE(m.data(m.index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 255));
    QCOMPARE(m.data(m.index(1, 2), Qt::BackgroundRole).value<QColor>(), QColor(Qt::gray));
}

// One column changes without a reset: order, filter and the other columns stay.
void TestGrid::columnDefInPlace()
{
    db::Dataset ds = cities();
    GridModel m;
    m.setColumns(cityColumns());
    m.setDataset(&ds);
    m.sortByDefColumn(0, Qt::DescendingOrder);
    int resets = 0, headers = 0;
    connect(&m, &QAbstractItemModel::modelReset, [&] { ++resets; });
    connect(&m, &QAbstractItemModel::headerDataChanged, [&] { ++headers; });
    ColumnDef tutar = m.columns()[2];
    tutar.caption = "Tutar TL";
    tutar.decimals = 1;
    tutar.suffix = " TL";
    m.setColumnDef(2, tutar);
    QCOMPARE(resets, 0);
    QCOMPARE(headers, 1);
    QCOMPARE(m.headerData(2, Qt::Horizontal).toString(), QString("Tutar TL"));
    QCOMPARE(m.displayText(0, 2), QString("1.500,5 TL"));
    QCOMPARE(m.text(m.sourceRow(0), "KOD"), QString("K5"));
    m.setSearch("TL", {2});
    QCOMPARE(m.rowCount(), 4); // the searched texts follow the new format
}

void TestGrid::footerSummariesFollowFilter()
{
    db::Dataset ds = cities();
    GridModel m;
    QList<ColumnDef> cols = cityColumns();
    cols[0].summary = grid::Summary::Count;
    m.setColumns(cols);
    m.setDataset(&ds);
    QCOMPARE(m.footerText(2), QString("1.827,75"));
    QCOMPARE(m.footerText(0), QString("5"));
    QCOMPARE(m.footerText(1), QString());
    m.setSearch("ANKARA", {1});
    QCOMPARE(m.footerText(2), QString("7,00"));
    QCOMPARE(m.footerText(0), QString("1"));
    cols[2].summary = grid::Summary::Max;
    m.setColumns(cols);
    m.clearSearch();
    QCOMPARE(m.summaryValue(2), 1500.5);
    // An empty cell (Iğdır's) is no zero: the average is over the four values only.
    cols[2].summary = grid::Summary::Average;
    m.setColumns(cols);
    QCOMPARE(m.summaryValue(2), 1827.75 / 4);
}

// A sum wider than its column shows its leading digits and an ellipsis, as the cells do: cut
// at the column's left edge, "37.040.692,76" read as "7.040.692,76".
void TestGrid::footerTextFitsItsColumn()
{
    db::Dataset ds({"KOD", "TUTAR"});
    ds.append({"A", 37037792.76});
    ds.append({"B", 2900.0});
    GridModel m;
    ColumnDef amount = col("TUTAR", "Tutar", 200);
    amount.decimals = 2;
    amount.thousands = true;
    amount.summary = grid::Summary::Sum;
    m.setColumns({col("KOD", "Kod", 60), amount});
    m.setDataset(&ds);
    grid::GridView v;
    v.setGridModel(&m);
    v.setFooterVisible(true);
    v.resize(400, 200);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    auto* footer = v.findChild<grid::GridFooter*>();
    QVERIFY(footer);
    QCOMPARE(footer->shownText(1), QString("37.040.692,76"));
    QFont bold = footer->font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    const int width = fm.horizontalAdvance(QStringLiteral("37.040")) + 6;
    v.horizontalHeader()->resizeSection(1, width);
    const QString narrow = footer->shownText(1);
    QVERIFY2(narrow.startsWith(QStringLiteral("37.")) && narrow.endsWith(QChar(0x2026)), qPrintable(narrow));
    QVERIFY2(fm.horizontalAdvance(narrow) <= width - 6, qPrintable(narrow));
}

void TestGrid::viewKeepsWidthsAndTogglesTicks()
{
    db::Dataset ds = cities();
    GridModel m;
    m.setColumns(cityColumns());
    m.setTickColumn(true);
    m.setDataset(&ds);
    grid::GridView v;
    v.setGridModel(&m);
    v.setFooterVisible(true);
    v.resize(500, 300);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QCOMPARE(v.horizontalHeader()->sectionSize(2), 200);
    v.horizontalHeader()->resizeSection(2, 150);
    m.setSearch("K", {0});
    QCOMPARE(v.horizontalHeader()->sectionSize(2), 150);
    QVERIFY(v.setCurrentSourceRow(2));
    QCOMPARE(v.currentSourceRow(), 2);
    QTest::keyClick(&v, Qt::Key_Space);
    QVERIFY(m.isTicked(2));
    QTest::keyClick(&v, Qt::Key_Space);
    QVERIFY(!m.isTicked(2));
    QVERIFY(v.footerVisible());
    m.setSearch("ZZZ", {0});
    QVERIFY(!v.setCurrentSourceRow(2));
    QCOMPARE(v.currentSourceRow(), -1);
}

// The name column takes what the others leave: on showing, after a reset (a dataset set again,
// as a document window does for every added line), when a column is resized or hidden, when the
// view is resized and when rows bring the vertical scroll bar; never narrower than its minimum.
void TestGrid::fillColumnTakesTheRest()
{
    CityGrid g;
    auto& [ds, m, v] = g;
    v.setFillColumn(1);
    v.resize(500, 300);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    const QHeaderView* h = v.horizontalHeader();
    const auto dolu = [&] { return h->sectionSize(0) + h->sectionSize(1) + h->sectionSize(2) == v.viewport()->width(); };
    QVERIFY(dolu());
    m.setDataset(&ds);
    QVERIFY(dolu());
    QCOMPARE(h->sectionSize(0), 60);
    v.horizontalHeader()->resizeSection(2, 140);
    QVERIFY(dolu());
    v.resize(640, 300);
    QTRY_VERIFY(dolu());
    for (int i = 0; i < 40; ++i)
        ds.append({100 + i, "K", "Sivas", 1.0});
    m.rowsAppended();
    QTRY_VERIFY(v.verticalScrollBar()->isVisible());
    QTRY_VERIFY(dolu());
    v.setColumnHidden(2, true);
    QCOMPARE(h->sectionSize(0) + h->sectionSize(1), v.viewport()->width());
    v.resize(90, 300);
    QTRY_COMPARE(h->sectionSize(1), grid::GridView::kMinFillWidth);
}

void TestGrid::layoutRoundTrip()
{
    QTemporaryDir dir;
    db::Dataset ds = cities();
    const QString path = grid::layoutPath(dir.path(), "stoklistesi");
    QVERIFY(path.endsWith("/DATA/stoklistesi.velttablo"));
    {
        GridModel m;
        m.setColumns(cityColumns());
        m.setDataset(&ds);
        grid::GridView v;
        v.setGridModel(&m);
        v.horizontalHeader()->resizeSection(1, 123);
        v.horizontalHeader()->moveSection(2, 0); // TUTAR first
        v.setColumnHidden(0, true);
        m.sortByDefColumn(1, Qt::DescendingOrder);
        QVERIFY(grid::saveLayout(path, grid::captureLayout(v)));
    }
    const auto layout = grid::loadLayout(path);
    QVERIFY(layout.has_value());
    GridModel m;
    m.setColumns(cityColumns());
    m.setDataset(&ds);
    grid::GridView v;
    v.setGridModel(&m);
    grid::applyLayout(v, *layout);
    QCOMPARE(v.horizontalHeader()->sectionSize(1), 123);
    QVERIFY(v.isColumnHidden(0));
    QCOMPARE(v.horizontalHeader()->logicalIndex(0), 2);
    QCOMPARE(m.sortDefColumn(), 1);
    QCOMPARE(m.sortOrder(), Qt::DescendingOrder);
    QCOMPARE(shownIds(m).mid(0, 3), QStringList({"3", "1", "4"})); // Turkish order: ı < i
}

void TestGrid::layoutMissingOrForeign()
{
    QTemporaryDir dir;
    QVERIFY(!grid::loadLayout(dir.filePath("yok.velttablo")).has_value());
    grid::GridLayout foreign;
    foreign.columns = {{"BASKA", 90, false, 0}, {"ISIM", 77, true, 1}};
    foreign.sortField = "BASKA";
    const QString path = dir.filePath("DATA/x.velttablo");
    QVERIFY(grid::saveLayout(path, foreign));
    CityGrid g;
    auto& [ds, m, v] = g;
    grid::applyLayout(v, *grid::loadLayout(path));
    QCOMPARE(v.horizontalHeader()->sectionSize(1), 77);
    QCOMPARE(m.sortDefColumn(), -1);
    QVERIFY(!v.isColumnHidden(0));
}

void TestGrid::parseTurkishNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("decimal comma") << "12,5" << true << 12.5;
    QTest::newRow("grouped") << "1.234,50" << true << 1234.5;
    QTest::newRow("grouped, no decimals") << "1.234" << true << 1234.0;
    QTest::newRow("decimal point") << "12.5" << true << 12.5;
    QTest::newRow("decimal point after 0") << "0.125" << true << 0.125;
    QTest::newRow("negative, blanks") << " -3 " << true << -3.0;
    QTest::newRow("words") << "on iki" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
}

void TestGrid::parseTurkishNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    bool got = !ok;
    QCOMPARE(grid::parseNumber(text, &got), value);
    QCOMPARE(got, ok);
}

void TestGrid::numericFields_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("numeric");
    QTest::newRow("double") << QVariant(12.5) << true;
    QTest::newRow("integer") << QVariant(0) << true;
    QTest::newRow("number as text") << QVariant(QStringLiteral("1234.5")) << true;
    QTest::newRow("zero and fraction as text") << QVariant(QStringLiteral("0.5")) << true;
    QTest::newRow("negative as text") << QVariant(QStringLiteral("-12")) << true;
    QTest::newRow("code with leading zeros") << QVariant(QStringLiteral("00120")) << false;
    QTest::newRow("negative code") << QVariant(QStringLiteral("-007")) << false;
    QTest::newRow("words") << QVariant(QStringLiteral("çay")) << false;
}

// Whether a field's cells read as numbers: a code such as an account or item number with
// leading zeros is text, so no number format can drop its zeros.
void TestGrid::numericFields()
{
    QFETCH(QVariant, value);
    QFETCH(bool, numeric);
    db::Dataset ds({"ALAN"});
    ds.append({QVariant()});
    ds.append({value});
    QCOMPARE(grid::isNumericField(ds, QStringLiteral("ALAN")), numeric);
    QVERIFY(grid::isNumericField(db::Dataset({"ALAN"}), QStringLiteral("ALAN"), true));
}

// An editable column takes typed text through the editor hook, starting from the shown text; a
// refused text changes nothing; the style hook's font and background win over the column's.
void TestGrid::editableCellsAndStyles()
{
    db::Dataset ds = cities();
    GridModel m;
    m.setDataset(&ds);
    ColumnDef tutar = col("TUTAR", "Tutar", 80);
    QList<ColumnDef> defs{col("KOD", "Kod", 40), tutar};
    m.setColumns(defs);
    QVERIFY(!(m.flags(m.index(0, 1)) & Qt::ItemIsEditable)); // not editable, no hook
    defs[1].editable = true;
    m.setColumns(defs);
    QVERIFY(!(m.flags(m.index(0, 1)) & Qt::ItemIsEditable)); // editable, still no hook
    QStringList typed;
    m.setCellEditor([&](int src, int def, const QString& text) {
        typed << QStringLiteral("%1/%2/%3").arg(src).arg(def).arg(text);
        if (text == QLatin1String("x"))
            return false;
        ds.moveTo(src);
        ds.setValue(QStringLiteral("TUTAR"), grid::parseNumber(text, nullptr));
        return true;
    });
    QVERIFY(m.flags(m.index(0, 1)) & Qt::ItemIsEditable);
    QVERIFY(!(m.flags(m.index(0, 0)) & Qt::ItemIsEditable));
    QCOMPARE(m.data(m.index(0, 1), Qt::EditRole).toString(), QStringLiteral("1500,5"));
    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    QVERIFY(m.setData(m.index(1, 1), QStringLiteral("1.234,5"), Qt::EditRole));
    QVERIFY(!m.setData(m.index(1, 1), QStringLiteral("x"), Qt::EditRole));
    QVERIFY(!m.setData(m.index(1, 0), QStringLiteral("K9"), Qt::EditRole));
    QCOMPARE(typed, (QStringList{QStringLiteral("1/1/1.234,5"), QStringLiteral("1/1/x")}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m.data(m.index(1, 1)).toString(), QStringLiteral("1234,5"));

    m.setCellStyler([](int src, int def, GridModel::CellStyle* st) {
        if (src == 2 && def == 1) {
            st->font.setItalic(true);
            st->hasFont = true;
            st->background = Qt::red;
        }
    });
    QVERIFY(m.data(m.index(2, 1), Qt::FontRole).value<QFont>().italic());
    QCOMPARE(m.data(m.index(2, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    QVERIFY(!m.data(m.index(1, 1), Qt::FontRole).isValid());
}

// Fixed columns stay in a view of their own over the left edge, with the main view's widths and
// hidden columns; fitting a column never exceeds the maximum.
void TestGrid::fixedColumnsAndFitting()
{
    db::Dataset ds = cities();
    GridModel m;
    m.setDataset(&ds);
    ColumnDef id = col("ID", "ID", 30);
    id.visible = false;
    m.setColumns({id, col("KOD", "Kod", 40), col("ISIM", "İsim", 120), col("TUTAR", "Tutar", 80)});
    grid::GridView v;
    v.setGridModel(&m);
    v.setFixedColumns(3);
    v.resize(300, 200);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    auto* fixed = v.findChild<QTableView*>(QStringLiteral("sabitKolonlar"));
    QVERIFY(fixed && fixed->isVisible());
    QVERIFY(fixed->isColumnHidden(0) && !fixed->isColumnHidden(1) && !fixed->isColumnHidden(2) && fixed->isColumnHidden(3));
    QCOMPARE(fixed->width(), 160);
    v.setColumnWidth(2, 150);
    QCOMPARE(fixed->columnWidth(2), 150);
    QCOMPARE(fixed->width(), 190);
    QCOMPARE(fixed->selectionModel(), v.selectionModel());
    v.fitColumn(2, 40);
    QCOMPARE(v.columnWidth(2), 40);
    v.fitColumn(1, 500);
    QVERIFY(v.columnWidth(1) > 0 && v.columnWidth(1) < 500);

    // A right-click on a fixed column asks for the grid's own menu, at that place of its viewport.
    v.setContextMenuPolicy(Qt::CustomContextMenu);
    QSignalSpy menu(&v, &QWidget::customContextMenuRequested);
    const QPoint yer = fixed->viewport()->mapTo(v.window(), QPoint(20, 10));
    QTest::mousePress(v.windowHandle(), Qt::RightButton, {}, yer);
    QTest::mouseRelease(v.windowHandle(), Qt::RightButton, {}, yer);
    QCOMPARE(menu.count(), 1);
    QCOMPARE(menu.at(0).at(0).toPoint(), v.viewport()->mapFrom(v.window(), yer));

    // A click on a fixed column's title is the grid's title click, below that title.
    QSignalSpy title(&v, &grid::GridView::headerClicked);
    QHeaderView* fixedTitles = fixed->horizontalHeader();
    QTest::mouseClick(fixedTitles->viewport(), Qt::LeftButton, {}, QPoint(fixedTitles->sectionViewportPosition(2) + 5, 5));
    QCOMPARE(title.count(), 1);
    QCOMPARE(title.at(0).at(0).toInt(), 2);
    QCOMPARE(title.at(0).at(1).toPoint(),
             fixedTitles->mapToGlobal(QPoint(fixedTitles->sectionViewportPosition(2), fixedTitles->height())));

    v.setFixedColumns(0);
    QVERIFY(fixed->isHidden());
}

// The document pickers give a date 60 pixels in bold 8-point Arial: the whole date must show, the
// year included. The cell is drawn as it is and again in a wide column: the same pixels.
void TestGrid::dateFitsItsSixtyPixelColumn()
{
    db::Dataset ds({"TARIH", "EVRAKNO"});
    ds.append({"25.12.2026", "A-1"});
    GridModel m;
    ColumnDef tarih = col("TARIH", "Tarih", 60);
    tarih.bold = true;
    m.setColumns({tarih, col("EVRAKNO", "Evrak No", 80)});
    QFont font(QStringLiteral("Arial"), 8);
    font.setBold(true);
    m.setBaseFont(font);
    m.setDataset(&ds);
    grid::GridView v;
    v.setFont(font);
    v.setGridModel(&m);
    v.clearSelection();
    v.setCurrentIndex(QModelIndex());
    v.resize(400, 120);
    v.show();
    QVERIFY(QTest::qWaitForWindowExposed(&v));
    QCOMPARE(v.horizontalHeader()->sectionSize(0), 60);
    const QRect cell = v.visualRect(m.index(0, 0)).adjusted(0, 0, -1, 0);
    const QImage narrow = v.viewport()->grab(cell).toImage();
    v.horizontalHeader()->resizeSection(0, 200);
    const QImage wide = v.viewport()->grab(cell).toImage();
    QCOMPARE(narrow, wide);
}

QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
