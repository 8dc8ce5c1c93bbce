// Grouping layer of the platform grid: a table model over a GridModel's shown rows (its sort,
// search and filters stay in force) that groups them by a list of columns, outermost first, and
// shows three kinds of rows: group rows, data rows and group footers. Summaries per column at
// three positions (footer, group row, group footer) are computed in one pass over the rows.
#pragma once

#include "grid/column_def.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QDate>
#include <QFont>
#include <QHash>
#include <QSet>
#include <QVector>

namespace grid {

class GridModel;

enum class SummaryPosition { Footer, GroupRow, GroupFooter };
enum class RowKind { Group, Data, GroupFooter };
// How group footers show: never, under expanded groups, under every group.
enum class GroupFooterMode { Hidden, Expanded, Always };
// Granularity of date and time columns that are grouping levels.
enum class DateGrouping { Default, Date, DateTime, Hour, Month, Year, RelativeToToday };
enum class ContentStyle { Regular, Italic, Bold, BoldItalic };

// ",0" ... ",0.0000" as a number of decimals; -1 for an empty or unknown code.
int summaryFormatDecimals(const QString& code);
// A summary format: a number code with text around it ("Kart Sayısı : ,0" shows
// "Kart Sayısı : 1.234"); decimals -1 when the format holds no number code.
struct SummaryFormat {
    QString prefix;
    int decimals = -1;
    QString suffix;
    bool thousands = true; // false for the plain "0.00" code
};
SummaryFormat parseSummaryFormat(const QString& code);

class GroupModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int RowKindRole = Qt::UserRole + 10;
    static constexpr int LevelRole = Qt::UserRole + 11;
    static constexpr int GroupCaptionRole = Qt::UserRole + 12; // group rows: "Caption: value"
    static constexpr int ExpandedRole = Qt::UserRole + 13;

    explicit GroupModel(GridModel* rows, QObject* parent = nullptr);
    GridModel* rows() const { return rows_; }

    // Grouping: definition columns, outermost first. A column's group index is its place in it.
    void setGrouping(const QList<int>& defColumns);
    const QList<int>& grouping() const { return grouping_; }
    int groupIndex(int defColumn) const { return int(grouping_.indexOf(defColumn)); }
    // Puts a column at a place among the grouping columns (-1 ungroups it).
    void setGroupIndex(int defColumn, int index);

    // Summaries: a kind per column and position, one number format per column.
    void setSummary(int defColumn, SummaryPosition position, Summary kind);
    Summary summary(int defColumn, SummaryPosition position) const;
    // "" or ",0" ... ",0.0000", optionally with text around the code (parseSummaryFormat).
    void setSummaryFormat(int defColumn, const QString& code);
    QString summaryFormat(int defColumn) const { return formats_.value(defColumn); }
    bool hasSummaryItem(int defColumn, SummaryPosition position) const;
    void clearSummaries();
    // Group -1 is the footer. Null when the column has no summary item there.
    QVariant summaryValue(const QString& field, SummaryPosition position, int group = -1) const;
    // The data layer's error for the first value of the column in that group that is not a
    // number (it counts as 0 in the value); empty when every value read, or for a count.
    QString summaryError(const QString& field, SummaryPosition position, int group = -1) const;
    QString summaryText(int defColumn, SummaryPosition position, int group = -1) const;
    // A text shown in place of the computed value until the next recomputation.
    void setSummaryDisplayText(const QString& field, SummaryPosition position, int group, const QString& text);
    QString footerText(int modelColumn) const;
    // A summary as a spreadsheet cell takes it: the number with its sheet number format (the
    // summary's format, "0" for a count); where a text stands in for the value, the number it
    // shows ("%12,50" as 12.5 under "%"#,##0.00), or the text when it shows none; a null value
    // when the column has no summary there.
    struct SummaryCell {
        QVariant value;
        QString numberFormat;
    };
    SummaryCell summaryCell(int defColumn, SummaryPosition position, int group = -1) const;

    void setFooterMode(GroupFooterMode mode);
    GroupFooterMode footerMode() const { return footerMode_; }
    void setDateGrouping(DateGrouping mode);
    DateGrouping dateGrouping() const { return dateGrouping_; }
    void setLongDates(bool on);
    bool longDates() const { return longDates_; }
    void setToday(const QDate& today); // invalid: the computer's date
    void setContentStyle(int defColumn, ContentStyle style);
    ContentStyle contentStyle(int defColumn) const { return styles_.value(defColumn, ContentStyle::Regular); }
    void setGroupRowColours(const QList<QColor>& colours) { groupColours_ = colours; }
    // Font of styled cells and of group rows and footers (bold); Arial unless set.
    void setBaseFont(const QFont& font) { font_ = font; }

    // Group tree: groups numbered in grid order.
    int groupCount() const { return int(groups_.size()); }
    int groupLevel(int group) const;
    int groupParent(int group) const;
    QString groupText(int group) const;
    QString groupCaption(int group) const;
    int groupRecordCount(int group) const;
    bool isExpanded(int group) const;
    void setExpanded(int group, bool expanded, bool withDescendants = false);
    // Several groups at once, the shown rows rebuilt once.
    void setExpanded(const QList<int>& groups, bool expanded, bool withDescendants = false);
    // Expands the groups above a dataset row so that it shows; false when the row is filtered out.
    bool expandToSource(int sourceRow);
    void expandAll() { setAllExpanded(true); }
    void collapseAll() { setAllExpanded(false); }

    // Shown rows.
    RowKind rowKind(int row) const;
    int rowLevel(int row) const;  // groups: their level; data rows: the number of levels
    int rowGroup(int row) const;  // group and footer rows: their group; data rows: innermost group or -1
    int sourceRow(int row) const; // data rows: the dataset row; -1 otherwise
    int rowOfSource(int sourceRow) const;
    int rowOfGroup(int group) const; // -1 when hidden under a collapsed parent
    // The row showing a dataset row: its data row, else the outermost collapsed group above it;
    // -1 when the row is filtered out.
    int shownRowOfSource(int sourceRow) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    void summariesRecomputed();
    void groupingChanged();

private:
    struct Group {
        int level = 0;
        int parent = -1;
        QString key, text;
        QVariant order;
        QVector<int> children;  // subgroups
        QVector<int> members;   // GridModel view rows, innermost level only
        int count = 0;
        bool expanded = false;
        QString path;
    };
    struct Accumulator {
        double sum = 0, low = 0, high = 0;
        qint64 count = 0;
        QString error; // the first value that was not a number
    };
    struct ViewRow {
        RowKind kind;
        int group;
        int gridRow;
    };

    void regroup();
    void rowsJoined(const QModelIndex& parent, int first, int last);
    void buildGroups();
    void computeSummaries();
    void buildRows(QVector<ViewRow>& out) const;
    void appendGroup(int group, QVector<ViewRow>& out) const;
    void setAllExpanded(bool expanded);
    void changeRows(int firstChanged);
    QString groupKey(const QVariant& value, int defColumn, QVariant* order, QString* text, int gridRow) const;
    const Accumulator* accumulator(int defColumn, int group) const;
    QString summaryKey(const QString& field, SummaryPosition position, int group) const;

    GridModel* rows_;
    QList<int> grouping_;
    QHash<int, QHash<int, Summary>> kinds_;  // defColumn -> position -> kind
    QHash<int, QString> formats_;
    QHash<int, ContentStyle> styles_;
    QList<QColor> groupColours_;
    GroupFooterMode footerMode_ = GroupFooterMode::Hidden;
    DateGrouping dateGrouping_ = DateGrouping::Default;
    bool longDates_ = false;
    QFont font_{QStringLiteral("Arial")};
    QDate today_;

    QVector<Group> groups_;                  // in grid order
    QVector<int> topGroups_;
    QVector<ViewRow> view_;
    QVector<int> summaryColumns_;            // defColumns with any summary item
    QVector<Accumulator> acc_;               // (group + 1) * summaryColumns_ + column slot
    QHash<QString, QString> displayTexts_;
    QSet<QString> expandedPaths_;            // kept when the data changes
};

} // namespace grid
