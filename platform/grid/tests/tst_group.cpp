// Tests of the grid's grouping layer: groups outermost first with Turkish case rules, the three
// row kinds and footer modes, summaries at three positions with NULLs ignored, display texts,
// the group tree's expand and collapse, date-time modes, and the group-by box under the mouse.
#include "db/dataset.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using grid::GroupModel;
using grid::RowKind;
using grid::Summary;
using grid::SummaryPosition;

namespace {

// The expected values in the tests below are worked out from these six rows. The amounts of type A
// are 1000 + 5 + 1 = 1006 and those of type B 20 + 234.5 = 254.5, together 1260.5; Ankara has one
// amount and one NULL. A changed row therefore shifts sums, counts, group order and captions in
// several tests at once.
db::Dataset sales()
{
    db::Dataset ds({"SEHIR", "TUR", "TUTAR", "TARIH"});
    const QList<QVariantList> rows = {
        {"istanbul", "A", 1000.0, QDate(2026, 12, 17)}, {"Ankara", "B", 20.0, QDate(2026, 12, 16)},
        {"İSTANBUL", "B", 234.5, QDate(2026, 12, 15)}, {"Ankara", "B", QVariant(), QDate(2026, 11, 30)},
        {"İstanbul", "A", 5.0, QDate(2026, 12, 8)}, {"Istanbul", "A", 1.0, QDate(2025, 1, 1)}};
    for (const auto& r : rows)
        ds.append(r);
    return ds;
}

// Column definitions in the same order as the dataset fields, since the tests address columns by
// position: 0 is the city, 1 the type, 2 the amount, 3 the date. The city alone has a caption that
// differs from its field name, which shows that group captions are built from the caption.
QList<grid::ColumnDef> columns()
{
    QList<grid::ColumnDef> out;
    for (const char* f : {"SEHIR", "TUR", "TUTAR", "TARIH"}) {
        grid::ColumnDef c;
        c.field = QLatin1String(f);
        // Comparing with a QByteArray compares the characters; two plain char pointers would be
        // compared by address.
        c.caption = QString::fromUtf8(f == QByteArray("SEHIR") ? "Şehir" : f);
        out << c;
    }
    return out;
}

// Dataset, grid model and group model wired together over the sample rows. The member order
// matters: `groups` is built from the address of `rows`, and members are destroyed in reverse, so
// the group model goes first and the dataset last.
struct Fixture {
    db::Dataset ds = sales();
    grid::GridModel rows;
    GroupModel groups{&rows};
    Fixture()
    {
        rows.setColumns(columns());
        rows.setDataset(&ds);
    }
    // The amount column summed up one way at the footer and on the group rows, in `format`,
    // grouped by city; the footer's and the first group's (Ankara's) texts are checked.
    void summariseAmounts(int kind, const QString& format, const QString& footer, const QString& ankara)
    {
        groups.setSummary(2, SummaryPosition::Footer, Summary(kind));
        groups.setSummary(2, SummaryPosition::GroupRow, Summary(kind));
        groups.setSummaryFormat(2, format);
        // Grouping comes after the summaries and their format, so the checks read texts computed
        // with all of them in place.
        groups.setGrouping({0});
        QCOMPARE(groups.footerText(2), footer);
        QCOMPARE(groups.summaryText(2, SummaryPosition::GroupRow, 0), ankara);
    }
};

// Rows as "G0:caption", "D", "F1" for a compact comparison.
QStringList shape(const GroupModel& m)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r) {
        switch (m.rowKind(r)) {
        case RowKind::Group:
            out << QStringLiteral("G%1:%2").arg(m.rowLevel(r)).arg(m.groupCaption(m.rowGroup(r)));
            break;
        case RowKind::Data:
            out << QStringLiteral("D");
            break;
        case RowKind::GroupFooter:
            out << QStringLiteral("F%1").arg(m.rowLevel(r));
            break;
        }
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is run before its
// namesake and fills a table, and the namesake then runs once for each row of it. The tests build
// their own models, so none depends on what another left behind.
class TstGroup : public QObject {
    Q_OBJECT
private slots:
    void ungroupedShowsGridRows();
    void appendedRowsJoin();
    void twoLevelsOutermostFirst();
    void innerGroupsOfSharedTexts();
    void footerModes_data();
    void footerModes();
    void summariesIgnoreNulls_data();
    void summariesIgnoreNulls();
    void summaryFormatWithText_data();
    void summaryFormatWithText();
    void displayTextInOneGroup();
    void signalsOncePerChange();
    void expandAndCollapse();
    void dateModes_data();
    void dateModes();
    void isoTextDates();
    void followsGridFilter();
    void headerDroppedOnBox();
    void headerMenus();
    void bestFitSamples();
    void selectionSkipsGroupRows();
};

// With no grouping the model passes the grid's rows through one to one: row 2 is source row 2, and
// the level is 0 because there are no group levels above the data.
void TstGroup::ungroupedShowsGridRows()
{
    Fixture f;
    QCOMPARE(f.groups.rowCount(), 6);
    QCOMPARE(f.groups.groupCount(), 0);
    QCOMPARE(f.groups.sourceRow(2), 2);
    QCOMPARE(f.groups.rowLevel(0), 0);
    QCOMPARE(f.groups.index(0, 0).data().toString(), QStringLiteral("istanbul"));
}

// Rows a list appends in portions join the shown rows (inserted, not reset) with the footer
// summed again; grouped, they land in their groups.
void TstGroup::appendedRowsJoin()
{
    Fixture f;
    f.groups.setSummary(2, SummaryPosition::Footer, Summary::Sum);
    f.groups.setSummary(2, SummaryPosition::GroupRow, Summary::Sum);
    QSignalSpy inserted(&f.groups, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&f.groups, &QAbstractItemModel::modelReset);
    // Appending to the dataset and telling the grid model are two steps; it is rowsAppended() that
    // is expected to bring the new rows into the group model. Two rows in one portion must arrive
    // as a single rowsInserted.
    f.ds.appendRows({{"Van", "A", 10.0, QDate(2026, 1, 1)}, {"Ankara", "B", 5.5, QDate(2026, 1, 2)}});
    f.rows.rowsAppended();
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(reset.size(), 0);
    QCOMPARE(f.groups.rowCount(), 8);
    QCOMPARE(f.groups.sourceRow(7), 7);
    // The footer takes in the new amounts: 1260.5 + 10 + 5.5 = 1276.
    QCOMPARE(f.groups.summaryValue(QStringLiteral("TUTAR"), SummaryPosition::Footer).toDouble(), 1276.0);
    // From here the rows are grouped by type, where group 0 is A and group 1 is B. The signal
    // counts are not checked any more, only the resulting groups.
    f.groups.setGrouping({1});
    f.ds.appendRows({{"Muş", "B", 4.5, QDate(2026, 1, 3)}});
    f.rows.rowsAppended();
    QCOMPARE(f.groups.groupCount(), 2);
    // Type B has three sample rows, the appended Ankara row and the new one, so 5 records; the sum
    // is 254.5 + 5.5 + 4.5 = 264.5. The NULL amount counts as a record but adds nothing.
    QCOMPARE(f.groups.groupRecordCount(1), 5);
    QCOMPARE(f.groups.summaryValue(QStringLiteral("TUTAR"), SummaryPosition::GroupRow, 1).toDouble(), 264.5);
}

// Groups are numbered depth first, so a group number and a visible row number differ. The row
// numbers used here (7 and 8) are positions in the fully expanded list compared first.
void TstGroup::twoLevelsOutermostFirst()
{
    Fixture f;
    f.groups.setSummary(2, SummaryPosition::GroupRow, Summary::Sum);
    f.groups.setSummaryFormat(2, QStringLiteral(",0.00"));
    f.groups.setGrouping({0, 1});
    f.groups.expandAll();
    // "istanbul", "İSTANBUL" and "İstanbul" are one group; "Istanbul" (dotless I) is another.
    QCOMPARE(shape(f.groups), (QStringList{"G0:Şehir: Ankara", "G1:TUR: B", "D", "D",
                                           "G0:Şehir: Istanbul", "G1:TUR: A", "D",
                                           "G0:Şehir: istanbul", "G1:TUR: A", "D", "D", "G1:TUR: B", "D"}));
    // Three cities plus four types within them: Ankara has B, Istanbul has A, istanbul has A and
    // B. Data rows are not counted.
    QCOMPARE(f.groups.groupCount(), 7);
    const int istanbul = f.groups.rowGroup(7);
    // Records are counted through all levels below, so the outer group has 3: two under A and one
    // under B.
    QCOMPARE(f.groups.groupRecordCount(istanbul), 3);
    QCOMPARE(f.groups.groupLevel(f.groups.rowGroup(8)), 1);
    QCOMPARE(f.groups.groupParent(f.groups.rowGroup(8)), istanbul);
    // Group sums sit under their column, formatted.
    QCOMPARE(f.groups.index(7, 2).data().toString(), QStringLiteral("1.239,50"));
    // The outer sum is 1000 + 234.5 + 5 = 1239.5, and its inner group A has 1000 + 5 = 1005.
    QCOMPARE(f.groups.index(8, 2).data().toString(), QStringLiteral("1.005,00"));
    // The cell of a column without a summary is empty on a group row, even in the first column;
    // the caption comes from groupCaption() and not from the cell text.
    QCOMPARE(f.groups.index(7, 0).data().toString(), QString());
    // The field is found although it is written in lower case. Ankara's sum is 20 because its
    // other amount is NULL.
    QCOMPARE(f.groups.summaryValue("tutar", SummaryPosition::GroupRow, f.groups.rowGroup(0)).toDouble(), 20.0);
}

// Inner groups over texts as a read gives them, a text repeated down the column sharing one
// string: each outer group takes its inner group's text from its own first row, the other case
// of the same text and a NULL beside it; counts and sums per group and at the footer.
void TstGroup::innerGroupsOfSharedTexts()
{
    // Copies of this QString share one buffer, while the upper-case literals in the rows below
    // make strings of their own. Equal texts thus occur both with and without shared storage.
    const QString cay = QStringLiteral("çay");
    db::Dataset ds({"SEHIR", "TUR", "TUTAR", "TARIH"});
    // The amounts are powers of two, so a sum tells exactly which rows went into it: 25 is 1 + 8 +
    // 16, the three tea rows of Ankara, and 38 is 2 + 4 + 32, those of Bursa.
    const QList<QVariantList> rows = {{"Ankara", cay, 1.0, QVariant()},   {"Bursa", "ÇAY", 2.0, QVariant()},
                                      {"Bursa", cay, 4.0, QVariant()},    {"Ankara", "ÇAY", 8.0, QVariant()},
                                      {"Ankara", cay, 16.0, QVariant()},  {"Bursa", cay, 32.0, QVariant()},
                                      {"Ankara", QVariant(), 64.0, QVariant()}, {"Bursa", "süt", 128.0, QVariant()}};
    for (const auto& r : rows)
        ds.append(r);
    grid::GridModel grid;
    grid.setColumns(columns());
    grid.setDataset(&ds);
    GroupModel groups(&grid);
    groups.setSummary(2, SummaryPosition::Footer, Summary::Sum);
    groups.setSummary(2, SummaryPosition::GroupRow, Summary::Sum);
    groups.setSummary(0, SummaryPosition::GroupRow, Summary::Count);
    groups.setGrouping({0, 1});
    // One line per group: a space of indent per level, the group's text, its count and its sum.
    // The NULL group has an empty text, which leaves two spaces before its count, and it sorts
    // ahead of the other texts.
    QStringList got;
    for (int g = 0; g < groups.groupCount(); ++g)
        got << QStringLiteral("%1%2 %3 %4").arg(QString(groups.groupLevel(g), u' '), groups.groupText(g))
                   .arg(groups.summaryText(0, SummaryPosition::GroupRow, g), groups.summaryText(2, SummaryPosition::GroupRow, g));
    QCOMPARE(got, (QStringList{"Ankara 4 89", "  1 64", " çay 3 25", "Bursa 4 166", " ÇAY 3 38", " süt 1 128"}));
    QCOMPARE(groups.footerText(2), QStringLiteral("255"));
}

// Group A is opened and B stays closed, which is what tells the modes apart: Expanded gives a
// footer to A alone, Always gives one to the closed B as well.
void TstGroup::footerModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("hidden") << int(grid::GroupFooterMode::Hidden) << QStringList{"G0:TUR: A", "D", "D", "D", "G0:TUR: B"};
    QTest::newRow("expanded") << int(grid::GroupFooterMode::Expanded)
                              << QStringList{"G0:TUR: A", "D", "D", "D", "F0", "G0:TUR: B"};
    QTest::newRow("always") << int(grid::GroupFooterMode::Always)
                            << QStringList{"G0:TUR: A", "D", "D", "D", "F0", "G0:TUR: B", "F0"};
}

void TstGroup::footerModes()
{
    QFETCH(int, mode);
    QFETCH(QStringList, rows);
    Fixture f;
    f.groups.setSummary(2, SummaryPosition::GroupFooter, Summary::Sum);
    f.groups.setGrouping({1});
    f.groups.setFooterMode(grid::GroupFooterMode(mode));
    f.groups.setExpanded(0, true);
    QCOMPARE(shape(f.groups), rows);
    // The first footer belongs to A and shows 1000 + 5 + 1 = 1006. With footers hidden there is no
    // such row to read.
    if (rows.contains("F0"))
        QCOMPARE(f.groups.index(int(rows.indexOf("F0")), 2).data().toString(), QStringLiteral("1006"));
}

void TstGroup::summariesIgnoreNulls_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("footer");
    QTest::addColumn<QString>("ankara"); // one value and one NULL
    QTest::newRow("sum") << int(Summary::Sum) << ",0.00" << "1.260,50" << "20,00";
    // The average divides by the amounts present: 1260.5 / 5 = 252.1. Counting the NULL row would
    // give about 210.1, and 10 instead of 20 for Ankara.
    QTest::newRow("average") << int(Summary::Average) << ",0.0" << "252,1" << "20,0";
    QTest::newRow("largest") << int(Summary::Max) << "" << "1000" << "20";
    QTest::newRow("smallest") << int(Summary::Min) << ",0.0000" << "1,0000" << "20,0000";
    // Count on the amount column counts values, not rows: 5 of the 6 rows, and 1 of Ankara's 2.
    QTest::newRow("count") << int(Summary::Count) << "" << "5" << "1";
    QTest::newRow("count formatted") << int(Summary::Count) << ",0" << "5" << "1";
}

void TstGroup::summariesIgnoreNulls()
{
    QFETCH(int, kind);
    QFETCH(QString, format);
    QFETCH(QString, footer);
    QFETCH(QString, ankara);
    Fixture f;
    f.summariseAmounts(kind, format, footer, ankara);
    // Without this check the test would go on after a failure inside the helper.
    if (QTest::currentTestFailed())
        return;
    // No item at the group-footer position: nothing to read there.
    if (format.isEmpty())
        QVERIFY(f.groups.summaryValue("TUTAR", SummaryPosition::GroupFooter, 0).isNull());
}

// Text before and after the number code is kept as written, and only the code is replaced by the
// formatted value. The footer and the group rows go through the same format.
void TstGroup::summaryFormatWithText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("footer");
    QTest::addColumn<QString>("ankara");
    QTest::newRow("count with caption") << int(Summary::Count) << "Kart Sayısı : ,0" << "Kart Sayısı : 5"
                                        << "Kart Sayısı : 1";
    QTest::newRow("sum with unit") << int(Summary::Sum) << ",0.00 TL" << "1.260,50 TL" << "20,00 TL";
    QTest::newRow("text around") << int(Summary::Max) << "En Büyük: ,0.0 (TL)" << "En Büyük: 1.000,0 (TL)"
                                 << "En Büyük: 20,0 (TL)";
    // A format without a number code is no format: the plain value.
    QTest::newRow("text only") << int(Summary::Sum) << "Toplam" << "1260,5" << "20";
}

void TstGroup::summaryFormatWithText()
{
    QFETCH(int, kind);
    QFETCH(QString, format);
    QFETCH(QString, footer);
    QFETCH(QString, ankara);
    Fixture f;
    f.summariseAmounts(kind, format, footer, ankara);
    if (QTest::currentTestFailed())
        return;
    // The cell on the group row must show the same text that summaryText() returns. The group's
    // visible row is looked up with rowOfGroup(), as group numbers are not row numbers.
    QCOMPARE(f.groups.index(f.groups.rowOfGroup(0), 2).data().toString(), ankara);
}

void TstGroup::displayTextInOneGroup()
{
    Fixture f;
    f.groups.setSummary(2, SummaryPosition::GroupRow, Summary::Sum);
    f.groups.setGrouping({1});
    // The text is set for group 1 (type B) alone, so group 0 must keep its computed 1006.
    f.groups.setSummaryDisplayText("TUTAR", SummaryPosition::GroupRow, 1, QStringLiteral("%12,50"));
    QCOMPARE(f.groups.index(f.groups.rowOfGroup(1), 2).data().toString(), QStringLiteral("%12,50"));
    QCOMPARE(f.groups.index(f.groups.rowOfGroup(0), 2).data().toString(), QStringLiteral("1006"));
    QCOMPARE(f.groups.footerText(2), QString()); // no footer item
    f.rows.setSearch(QStringLiteral("B"), {1});    // a recomputation forgets the text
    // The search leaves type B only, which moves it from group 1 to group 0. Its cell shows the
    // sum again, 20 + 234.5.
    QCOMPARE(f.groups.index(f.groups.rowOfGroup(0), 2).data().toString(), QStringLiteral("254,5"));
}

// Fixes which change raises which signal. A new grouping raises both, new rows from a search or a
// dataset raise only summariesRecomputed, and each change raises its signal once, so listeners do
// not work twice.
void TstGroup::signalsOncePerChange()
{
    Fixture f;
    QSignalSpy computed(&f.groups, &GroupModel::summariesRecomputed);
    QSignalSpy grouped(&f.groups, &GroupModel::groupingChanged);
    f.groups.setGrouping({0});
    QCOMPARE(computed.count(), 1);
    QCOMPARE(grouped.count(), 1);
    f.rows.setSearch(QStringLiteral("A"), {1});
    QCOMPARE(computed.count(), 2);
    QCOMPARE(grouped.count(), 1);
    // Setting the same dataset again still counts as a change of data.
    f.rows.setDataset(&f.ds);
    QCOMPARE(computed.count(), 3);
    // Puts column 1 at level 0 and pushes the city down to level 1. This is a change of grouping
    // and a recomputation, which accounts for the fourth count checked at the end.
    f.groups.setGroupIndex(1, 0);
    QCOMPARE(grouped.count(), 2);
    QCOMPARE(f.groups.grouping(), (QList<int>{1, 0}));
    f.groups.setExpanded(0, true); // expanding is no recomputation
    QCOMPARE(computed.count(), 4);
}

void TstGroup::expandAndCollapse()
{
    Fixture f;
    f.groups.setGrouping({0, 1});
    QCOMPARE(shape(f.groups), (QStringList{"G0:Şehir: Ankara", "G0:Şehir: Istanbul", "G0:Şehir: istanbul"}));
    // The group number is kept while rows open and close around it; the visible row number would
    // change with them.
    const int istanbul = f.groups.rowGroup(2);
    f.groups.setExpanded(istanbul, true);
    QCOMPARE(shape(f.groups).mid(2), (QStringList{"G0:Şehir: istanbul", "G1:TUR: A", "G1:TUR: B"}));
    // The third argument extends the change to the groups below. Without it, as in the call
    // before, the types appear but stay closed.
    f.groups.setExpanded(istanbul, true, true);
    QCOMPARE(shape(f.groups).mid(2), (QStringList{"G0:Şehir: istanbul", "G1:TUR: A", "D", "D", "G1:TUR: B", "D"}));
    QCOMPARE(f.groups.rowLevel(4), 2); // data rows: the number of levels
    f.groups.setExpanded(istanbul, false);
    QCOMPARE(f.groups.rowCount(), 3);
    f.groups.setExpanded(istanbul, true); // its children stayed expanded
    // Three cities, two types and three data rows make 8.
    QCOMPARE(f.groups.rowCount(), 8);
    // Closing with the groups below included forgets their state, so opening the group again shows
    // just the two types: 3 + 2 = 5 rows.
    f.groups.setExpanded(istanbul, false, true);
    f.groups.setExpanded(istanbul, true);
    QCOMPARE(f.groups.rowCount(), 5);
    f.groups.expandAll();
    // All 7 groups and 6 data rows.
    QCOMPARE(f.groups.rowCount(), 13);
    f.groups.collapseAll();
    QCOMPARE(f.groups.rowCount(), 3);
    // Expanded groups are kept when the data changes.
    f.groups.setExpanded(0, true);
    // The sort rebuilds the rows, yet Ankara stays open. Its one type is closed since
    // collapseAll(), so there are 3 + 1 = 4 rows.
    f.rows.sortByDefColumn(2, Qt::DescendingOrder);
    QVERIFY(f.groups.isExpanded(0));
    QCOMPARE(f.groups.rowCount(), 4);
}

// Groups come in order of date, not of their texts: by text, "Aralık 2026" would stand before
// "Ocak 2025".
void TstGroup::dateModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("longDates");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("month") << int(grid::DateGrouping::Month) << false
                           << QStringList{"Ocak 2025", "Kasım 2026", "Aralık 2026"};
    QTest::newRow("year") << int(grid::DateGrouping::Year) << false << QStringList{"2025", "2026"};
    // Counted from Thursday, 17 December 2026, each sample date falls into a different group: the
    // 15th is in the same week, the 8th in the week before, 30 November in the month before, and 1
    // January 2025 earlier than all of these.
    QTest::newRow("relative") << int(grid::DateGrouping::RelativeToToday) << false
                              << QStringList{"Daha Önce", "Geçen Ay", "Geçen Hafta", "Bu Hafta", "Dün", "Bugün"};
    QTest::newRow("date long") << int(grid::DateGrouping::Date) << true
                               << QStringList{"1 Ocak 2025 Çarşamba", "30 Kasım 2026 Pazartesi",
                                              "8 Aralık 2026 Salı", "15 Aralık 2026 Salı",
                                              "16 Aralık 2026 Çarşamba", "17 Aralık 2026 Perşembe"};
}

void TstGroup::dateModes()
{
    QFETCH(int, mode);
    QFETCH(bool, longDates);
    QFETCH(QStringList, captions);
    Fixture f;
    // A fixed day keeps the relative groups independent of the clock of the machine running the
    // test.
    f.groups.setToday(QDate(2026, 12, 17)); // a Thursday
    f.groups.setDateGrouping(grid::DateGrouping(mode));
    f.groups.setLongDates(longDates);
    f.groups.setGrouping({3});
    QStringList got;
    for (int g = 0; g < f.groups.groupCount(); ++g)
        got << f.groups.groupText(g);
    QCOMPARE(got, captions);
}

// SQLite hands timestamps back as ISO text: date modes read them as dates, the default mode as text.
void TstGroup::isoTextDates()
{
    db::Dataset ds({"SEHIR", "TUR", "TUTAR", "TARIH"});
    for (const char* t : {"2026-12-17 10:15:00", "2026-12-17 11:00:00", "2026-11-02 09:00:00"})
        ds.append({"A", "A", 1, QString::fromLatin1(t)});
    grid::GridModel rows;
    rows.setColumns(columns());
    rows.setDataset(&ds);
    GroupModel groups(&rows);
    groups.setGrouping({3});
    // As texts the three timestamps all differ, so there are three groups.
    QCOMPARE(groups.groupCount(), 3);
    groups.setDateGrouping(grid::DateGrouping::Hour);
    // Changing the mode regroups at once, without another setGrouping(). The groups run from the
    // November row to 11:00 on 17 December, which is therefore group 2.
    QCOMPARE(groups.groupText(2), QStringLiteral("17.12.2026 11:00"));
    groups.setDateGrouping(grid::DateGrouping::Month);
    QCOMPARE(groups.groupCount(), 2);
    // November has one row and December two; the later month is group 1.
    QCOMPARE(groups.groupRecordCount(1), 2);
}

void TstGroup::followsGridFilter()
{
    Fixture f;
    f.groups.setSummary(2, SummaryPosition::Footer, Summary::Sum);
    f.groups.setGrouping({0});
    // The filter is given the row's number in the dataset, so it reads the dataset directly. Rows
    // 0, 4 and 5 pass, which leaves two cities (Ankara has no A row) and the sum 1006.
    f.rows.setRowFilter([&](int source) { return f.ds.allRows()[source][1] == QVariant("A"); });
    QCOMPARE(f.groups.groupCount(), 2);
    QCOMPARE(f.groups.footerText(2), QStringLiteral("1006"));
}

void TstGroup::headerDroppedOnBox()
{
    Fixture f;
    grid::GroupGrid control;
    control.setModels(&f.rows, &f.groups);
    control.setGroupByBoxVisible(true);
    control.resize(500, 300);
    control.show();
    // Section positions and the mapping between widgets are used below, so the window has to be
    // laid out and on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&control));
    QHeaderView* header = control.view()->horizontalHeader();
    const int section = 1;
    const QPoint from(header->sectionViewportPosition(section) + 10, header->height() / 2);
    const QPoint boxPoint = control.groupByBox()->rect().center();
    // The drag's events all go to the header's viewport, as they do for a widget holding the
    // mouse, so the drop point over the box is expressed in the header's coordinates.
    const QPoint to = header->viewport()->mapFromGlobal(control.groupByBox()->mapToGlobal(boxPoint));
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, from);
    // A short move precedes the long one, so the header sees the drag begin within itself before
    // the pointer reaches the box.
    QTest::mouseMove(header->viewport(), from + QPoint(0, -5));
    QTest::mouseMove(header->viewport(), to);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, to);
    QCOMPARE(f.groups.grouping(), (QList<int>{1}));
    // A grouped column leaves the header, as its values are shown on the group rows.
    QVERIFY(header->isSectionHidden(1));
    QCOMPARE(f.groups.rowKind(0), RowKind::Group);
    // Its box entry dragged back onto the header ungroups it.
    const QPoint entry = f.groups.grouping().isEmpty() ? QPoint() : control.groupByBox()->entryRect(0).center();
    QTest::mousePress(control.groupByBox(), Qt::LeftButton, {}, entry);
    // The same mapping the other way round: the release goes to the box, at a point that lies over
    // the header.
    const QPoint back = control.groupByBox()->mapFromGlobal(header->mapToGlobal(header->rect().center()));
    QTest::mouseRelease(control.groupByBox(), Qt::LeftButton, {}, back);
    QVERIFY(f.groups.grouping().isEmpty());
    QVERIFY(!header->isSectionHidden(1));
}

void TstGroup::headerMenus()
{
    Fixture f;
    grid::GroupGrid control;
    control.setModels(&f.rows, &f.groups);
    grid::GroupTableView* view = control.view();
    // The column menu hides and shows columns.
    QMenu* columns = view->columnMenu();
    QCOMPARE(columns->actions().size(), 4);
    // Unchecking an entry must change both the view and the column definition in the grid model.
    columns->actions().at(1)->setChecked(false);
    QVERIFY(view->isColumnHidden(1));
    QVERIFY(!f.rows.columns()[1].visible);
    columns->actions().at(1)->setChecked(true);
    QVERIFY(!view->isColumnHidden(1));
    // The value drop-down: "<Tümü>" and the distinct values in Turkish order; a choice keeps equal rows.
    QMenu* values = view->valueMenu(0);
    // Grouping joins the spellings that differ in case, but this list keeps them apart: five
    // distinct texts and the entry for all.
    QStringList texts;
    for (QAction* a : values->actions())
        texts << a->text();
    QCOMPARE(texts, (QStringList{"<Tümü>", "Ankara", "Istanbul", "istanbul", "İstanbul", "İSTANBUL"}));
    // Ankara, which two rows have; entry 0 takes the filter away again.
    values->actions().at(1)->trigger();
    QCOMPARE(f.groups.rowCount(), 2);
    QCOMPARE(view->valueFilter(), QStringLiteral("Ankara"));
    view->valueMenu(0)->actions().at(0)->trigger();
    QCOMPARE(f.groups.rowCount(), 6);
    // At most 30 values are listed.
    db::Dataset many({"SEHIR", "TUR", "TUTAR", "TARIH"});
    // The numbers are padded to three digits so that the text order is the numeric order, and the
    // thirtieth value is S029.
    for (int i = 0; i < 100; ++i)
        many.append({QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0')), "A", i, QVariant()});
    f.rows.setDataset(&many);
    // 30 values and the entry for all make 31.
    QCOMPARE(view->valueMenu(0)->actions().size(), 31);
    QCOMPARE(view->valueMenu(0)->actions().at(30)->text(), QStringLiteral("S029"));
}

void TstGroup::bestFitSamples()
{
    db::Dataset ds({"SEHIR", "TUR", "TUTAR", "TARIH"});
    for (int i = 0; i < 5000; ++i)
        ds.append({i == 4999 ? QString(400, QLatin1Char('W')) : QStringLiteral("Kısa"), "A", i, QVariant()});
    grid::GridModel rows;
    rows.setColumns(columns());
    rows.setDataset(&ds);
    GroupModel groups(&rows);
    grid::GroupTableView view;
    view.setModels(&rows, &groups);
    view.bestFit(1000);
    // The one long text lies past the sampled rows: the column fits the short ones.
    const int width = rows.columns()[0].width;
    QVERIFY(width < view.fontMetrics().horizontalAdvance(QString(400, QLatin1Char('W'))));
    QVERIFY(width >= view.fontMetrics().horizontalAdvance(QStringLiteral("Kısa")));
    // The fitted width must reach both the column definition and the header's section.
    QCOMPARE(view.horizontalHeader()->sectionSize(0), width);
    // With all 5000 rows sampled, the long text in the last one sets the width.
    view.bestFit(5000);
    QVERIFY(rows.columns()[0].width > view.fontMetrics().horizontalAdvance(QString(400, QLatin1Char('W'))) - 1);
}

// Several rows picked with the mouse under a grouping: the dataset rows in the order picked, group
// rows left out; a row inside a collapsed group is shown by opening the groups above it.
void TstGroup::selectionSkipsGroupRows()
{
    Fixture f;
    grid::GroupTableView view;
    view.setModels(&f.rows, &f.groups);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.resize(500, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    f.groups.setGrouping({1});
    f.groups.expandAll();
    QCOMPARE(shape(f.groups), (QStringList{"G0:TUR: A", "D", "D", "D", "G0:TUR: B", "D", "D", "D"}));
    auto click = [&](int row, Qt::KeyboardModifiers m) {
        const QRect r = view.visualRect(f.groups.index(row, 2));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, m, r.center());
    };
    click(6, Qt::NoModifier);
    click(2, Qt::ControlModifier);
    click(4, Qt::ControlModifier); // the group row "B"
    click(1, Qt::ControlModifier);
    // Source rows in the order of the clicks, not from top to bottom; visible row 4 is a group row
    // and has no place in the list.
    const QList<int> expected{f.groups.sourceRow(6), f.groups.sourceRow(2), f.groups.sourceRow(1)};
    QCOMPARE(view.selectedSourceRows(), expected);
    // A range picked with Shift counts each row once.
    click(5, Qt::NoModifier);
    // Visible rows 5 to 7 are the three data rows of group B.
    click(7, Qt::ShiftModifier);
    QCOMPARE(view.selectedSourceRows().size(), 3);

    f.groups.collapseAll();
    const int hidden = 3; // Ankara, B
    // A row inside a collapsed group has no visible row, which rowOfSource() reports as -1.
    QCOMPARE(f.groups.rowOfSource(hidden), -1);
    QVERIFY(view.revealSourceRow(hidden));
    QCOMPARE(view.currentSourceRow(), hidden);
    // Opening groups can't bring back a row that the search has removed, so revealSourceRow() must
    // return false here.
    f.rows.setSearch(QStringLiteral("Ankara"), {0});
    QVERIFY(!view.revealSourceRow(0)); // "istanbul" is filtered out
}

QTEST_MAIN(TstGroup)
#include "tst_group.moc"
