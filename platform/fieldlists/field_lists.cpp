// The library's own field lists and the typed values remembered per list, kept per thread so
// that connection threads writing rows at once never share them. A remembered value counts
// only while the list still holds the same entry at that place, so a list the caller changed
// by hand falls back to its literal.
#include "fieldlists/field_lists.h"

#include <QHash>
#include <QVector>

#include <cstring>

#include <memory>

namespace dbu {
namespace {

struct Remembered {
    QString entry;
    FieldValue value;
};

// Caller-owned lists are freed without telling the library; beyond this many, the values of
// the list used longest ago are forgotten (its entries then read back from their literals).
constexpr int kMaxRememberedLists = 256;

struct WriterState {
    std::unique_ptr<QStringList> columns, values, assignments;
    QHash<const QStringList*, QVector<Remembered>> remembered;
    QVector<const QStringList*> used; // lists with remembered values, used longest ago first
    const QStringList* lastList = nullptr;
    QVector<Remembered>* lastValues = nullptr;

    bool own(const QStringList* list) const
    {
        return list == columns.get() || list == values.get() || list == assignments.get();
    }
};

WriterState& state()
{
    thread_local WriterState s;
    return s;
}

QStringView bareView(const QString& entry)
{
    QStringView v(entry);
    return v.startsWith(u',') ? v.mid(1) : v;
}

// Whether `entry`, after its leading "," when it has one, is `name` (a column entry) or is
// `name` followed by "=" or by nothing (an assignment entry; `name` holds no "="). Compared in
// place: the list is read once for every field a row adds.
bool entryNames(const QString& entry, const QString& name, bool assignment)
{
    const qsizetype n = name.size(), size = entry.size();
    const QChar* e = entry.constData();
    const qsizetype from = size > 0 && e[0] == u',' ? 1 : 0;
    if (assignment ? size < from + n || (size > from + n && e[from + n] != u'=') : size != from + n)
        return false;
    return std::memcmp(e + from, name.constData(), size_t(n) * sizeof(QChar)) == 0;
}

void forgetOldestCallerList(WriterState& s)
{
    for (int i = 0; i < s.used.size(); ++i) {
        if (!s.own(s.used.at(i))) {
            s.remembered.remove(s.used.at(i)); // the caller drops the kept pointer after this
            s.used.removeAt(i);
            return;
        }
    }
}

// The remembered values of a list; the last list asked for is kept at hand, since an adder
// and a bulk write ask for the same list again and again. Every insertion into the map goes
// through here and replaces the kept pointer, so it never points into a rehashed table.
QVector<Remembered>& rememberedOf(const QStringList* list)
{
    WriterState& s = state();
    if (list != s.lastList || !s.lastValues) {
        if (!s.remembered.contains(list) && s.remembered.size() >= kMaxRememberedLists)
            forgetOldestCallerList(s);
        s.used.removeOne(list);
        s.used.append(list);
        s.lastValues = &s.remembered[list];
        s.lastList = list;
    }
    return *s.lastValues;
}

// "," and the entry in one allocation.
QString commaEntry(const QString& bare)
{
    QString entry(bare.size() + 1, Qt::Uninitialized);
    QChar* out = entry.data();
    out[0] = u',';
    std::memcpy(out + 1, bare.constData(), size_t(bare.size()) * sizeof(QChar));
    return entry;
}

// The entry of a later column (",NAME"): a document writes the same columns row after row, so
// each is made once per thread and shared; a bounded table, as callers may name anything.
QString laterColumnEntry(const QString& column)
{
    constexpr int kMaxColumns = 4096;
    thread_local QHash<QString, QString> entries;
    if (const auto it = entries.constFind(column); it != entries.cend())
        return *it;
    if (entries.size() >= kMaxColumns)
        entries.clear();
    return *entries.insert(column, commaEntry(column));
}

void appendEntry(QStringList* list, const QString& bare, bool column)
{
    if (list->isEmpty())
        list->append(bare);
    else
        list->append(column ? laterColumnEntry(bare) : commaEntry(bare));
}

void append(QStringList* list, QString bare, FieldValue value)
{
    QVector<Remembered>& values = rememberedOf(list);
    if (list->isEmpty())
        values.clear();
    values.resize(list->size());
    values.append({std::move(bare), std::move(value)});
    appendEntry(list, values.constLast().entry, false);
}

bool holdsColumn(const QStringList* list, const QString& column, bool assignment)
{
    if (assignment && column.contains(u'=')) {
        // Never a column name; compared the long way, up to each entry's first "=".
        for (const QString& entry : *list) {
            const QStringView bare = bareView(entry);
            if (bare.left(bare.indexOf(u'=')) == column)
                return true;
        }
        return false;
    }
    for (const QString& entry : *list)
        if (entryNames(entry, column, assignment))
            return true;
    return false;
}

} // namespace

FieldLists libraryLists()
{
    WriterState& s = state();
    if (!s.columns)
        startLibraryLists();
    return {s.columns.get(), s.values.get(), s.assignments.get()};
}

void startLibraryLists()
{
    // The lists are emptied in place: no caller holds them, and a bulk write then reuses
    // their memory row after row.
    WriterState& s = state();
    for (auto* list : {&s.columns, &s.values, &s.assignments}) {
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

void addInsertField(const FieldLists& lists, const QString& column, FieldValue value)
{
    if (!lists.columns || !lists.values || holdsColumn(lists.columns, column, false))
        return;
    appendEntry(lists.columns, column, true);
    QString literal = value.literal;
    append(lists.values, std::move(literal), std::move(value));
}

void addUpdateField(const FieldLists& lists, const QString& column, FieldValue value)
{
    if (!lists.assignments || holdsColumn(lists.assignments, column, true))
        return;
    QString entry = column + u'=' + value.literal;
    append(lists.assignments, std::move(entry), std::move(value));
}

namespace {

// The remembered value of entry `index` while the list still holds that entry, else null.
const FieldValue* rememberedValue(const QStringList* list, int index)
{
    // The list an adder filled last is at hand; a statement reads its entries one by one.
    const WriterState& s = state();
    const QVector<Remembered>* values = list == s.lastList ? s.lastValues : nullptr;
    if (!values) {
        const auto it = s.remembered.constFind(list);
        if (it == s.remembered.cend())
            return nullptr;
        values = &*it;
    }
    if (index >= values->size() || index >= list->size())
        return nullptr;
    const Remembered& r = values->at(index);
    return r.entry == bareView(list->at(index)) ? &r.value : nullptr;
}

} // namespace

FieldValue entryValue(const QStringList* list, int index, const QString& literal)
{
    if (const FieldValue* v = rememberedValue(list, index); v && v->literal == literal)
        return *v;
    return fromLiteral(literal);
}

FieldValue valueEntryValue(const QStringList* list, int index)
{
    // A value entry is the literal itself.
    if (const FieldValue* v = rememberedValue(list, index); v && v->literal == bareView(list->at(index)))
        return *v;
    return fromLiteral(bareEntry(list->at(index)));
}

int rememberedListCount()
{
    return int(state().remembered.size());
}

void emptyList(QStringList* list)
{
    list->clear();
    rememberedOf(list).clear();
}

void forgetList(const QStringList* list)
{
    WriterState& s = state();
    if (s.own(list)) {
        rememberedOf(list).clear();
        return;
    }
    s.remembered.remove(list);
    s.used.removeOne(list);
    s.lastList = nullptr; // a removal may move the other entries of the table
    s.lastValues = nullptr;
}

} // namespace dbu
