// The library's own field lists and the typed values remembered per list. A remembered value
// counts only while the list still holds the same entry at that place, so a list the caller
// changed by hand falls back to its literal.
#include "fieldlists/field_lists.h"

#include <QHash>
#include <QVector>

#include <memory>

namespace dbu {
namespace {

struct OwnLists {
    std::unique_ptr<QStringList> columns, values, assignments;
};

OwnLists& own()
{
    static OwnLists lists;
    return lists;
}

struct Remembered {
    QString entry;
    FieldValue value;
};

QHash<const QStringList*, QVector<Remembered>>& remembered()
{
    static QHash<const QStringList*, QVector<Remembered>> map;
    return map;
}

// The remembered values of a list; the last list asked for is kept at hand, since an adder
// and a bulk write ask for the same list again and again. Every insertion into the map goes
// through here and replaces the kept pointer, so it never points into a rehashed table.
QVector<Remembered>& rememberedOf(const QStringList* list)
{
    static const QStringList* lastList = nullptr;
    static QVector<Remembered>* lastValues = nullptr;
    if (list != lastList || !lastValues) {
        lastValues = &remembered()[list];
        lastList = list;
    }
    return *lastValues;
}

void appendEntry(QStringList* list, const QString& bare)
{
    list->append(list->isEmpty() ? bare : u',' + bare);
}

void append(QStringList* list, const QString& bare, const FieldValue& value)
{
    QVector<Remembered>& values = rememberedOf(list);
    if (list->isEmpty())
        values.clear();
    values.resize(list->size());
    values.append({bare, value});
    appendEntry(list, bare);
}

bool holdsColumn(const QStringList* list, const QString& column, bool assignment)
{
    for (const QString& entry : *list) {
        QStringView bare(entry);
        if (bare.startsWith(u','))
            bare = bare.mid(1);
        if (assignment)
            bare = bare.left(bare.indexOf(u'='));
        if (bare == column)
            return true;
    }
    return false;
}

} // namespace

FieldLists libraryLists()
{
    OwnLists& l = own();
    if (!l.columns)
        startLibraryLists();
    return {l.columns.get(), l.values.get(), l.assignments.get()};
}

void startLibraryLists()
{
    // The lists are emptied in place: no caller holds them, and a bulk write then reuses
    // their memory row after row.
    OwnLists& l = own();
    for (auto* list : {&l.columns, &l.values, &l.assignments}) {
        if (!*list)
            *list = std::make_unique<QStringList>();
        (*list)->clear();
        rememberedOf(list->get()).clear();
    }
}

QString bareEntry(const QString& entry)
{
    return entry.startsWith(u',') ? entry.mid(1) : entry;
}

void addInsertField(const FieldLists& lists, const QString& column, const FieldValue& value)
{
    if (!lists.columns || !lists.values || holdsColumn(lists.columns, column, false))
        return;
    appendEntry(lists.columns, column);
    append(lists.values, value.literal, value);
}

void addUpdateField(const FieldLists& lists, const QString& column, const FieldValue& value)
{
    if (!lists.assignments || holdsColumn(lists.assignments, column, true))
        return;
    append(lists.assignments, column + u'=' + value.literal, value);
}

FieldValue entryValue(const QStringList* list, int index, const QString& literal)
{
    const auto it = remembered().constFind(list);
    if (it != remembered().cend() && index < it->size()) {
        const Remembered& r = it->at(index);
        if (r.entry == bareEntry(list->at(index)) && r.value.literal == literal)
            return r.value;
    }
    return fromLiteral(literal);
}

void forgetList(const QStringList* list)
{
    rememberedOf(list).clear();
}

} // namespace dbu
