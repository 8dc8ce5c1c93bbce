// The library's own field lists and the typed values remembered per list. A remembered value
// counts only while the list still holds the same entry at that place, so a list the caller
// changed by hand falls back to its literal.
#include "field_lists.h"

#include <QHash>
#include <QVector>

#include <memory>

namespace dbu {
namespace {

// Builds the column, value and assignment lists of SQL statements and remembers the typed value
// behind each entry. The adders skip a column that is already listed and go through append, which
// updates a list and its remembered values together; entryValue finds them again by list address
// and index. Because the address is the key, a list must be forgotten before it is destroyed, or a
// new list at that address could inherit its values.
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

void append(QStringList* list, const QString& bare, const FieldValue& value)
{
    QVector<Remembered>& values = remembered()[list];
    if (list->isEmpty()) {
        values.clear();
        values.reserve(16);
    }
    // Keeps remembered index and list index equal after edits by hand, so it must run before the
    // list grows. With 3 entries and 1 remembered value, two blanks are added and the new value
    // lands at index 3.
    values.resize(list->size());
    values.append({bare, value});
    list->append(list->isEmpty() ? bare : u',' + bare);
}

bool holdsColumn(const QStringList* list, const QString& column, bool assignment)
{
    for (const QString& entry : *list) {
        QStringView bare(entry);
        if (bare.startsWith(u','))
            bare = bare.mid(1);
        // Cuts at the first "=", so ",AD='a=b'" yields AD. The comparison below is case-sensitive.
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

// Replaces all three lists, so pointers handed out earlier by libraryLists become invalid.
void startLibraryLists()
{
    OwnLists& l = own();
    for (auto* list : {&l.columns, &l.values, &l.assignments}) {
        if (*list)
            forgetList(list->get());
        *list = std::make_unique<QStringList>();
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
    // Both lists grow together, which keeps each column and its value at the same index.
    append(lists.columns, column, rawValue(column));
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
        // If the entry "AD=5" was changed by hand to "AD=7", the texts differ and the value is
        // rebuilt from the literal "7".
        if (r.entry == bareEntry(list->at(index)) && r.value.literal == literal)
            return r.value;
    }
    return fromLiteral(literal);
}

void forgetList(const QStringList* list)
{
    remembered().remove(list);
}

} // namespace dbu
