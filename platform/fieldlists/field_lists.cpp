// The library's own field lists and what the adders made of each list's entries, kept per
// thread so that connection threads writing rows at once never share them.
//
// Beside every list the state holds a copy of the list as the adders left it, sharing its data:
// any change the caller makes by hand detaches the list from that copy, so an untouched list is
// known at a glance and a changed one is read from its texts again. A list its owner changes
// only through these functions (the library's own, a record writer's) needs no copy: its size
// tells it apart. Beside a value or assignment list the state keeps the typed value of every
// entry an adder made. Column names get numbers per thread and each list marks the numbers it
// holds, so that the check "is this column listed already", run for every field of every row,
// is one look instead of a walk through the list.
//
// The library's own lists are seen by nobody else, so they do two more things for bulk writes:
// the value list spells a literal only when it is shown, and a new row takes over the previous
// row's entries where it names the same columns in the same order.
#include "fieldlists/field_lists.h"

#include <QHash>
#include <QVector>

#include <cstring>

#include <memory>
#include <unordered_map>
#include <vector>

namespace dbu {
namespace {

// What an adder put at one place of a value or assignment list; its typed value is kept beside.
struct Value {
    bool known = false;
    bool raw = false;
    bool unspelled = false; // the list holds a null text until its literal is asked for
    Spelling spelling = Spelling::Given;
};

struct ListState {
    bool owned = false;       // changed only through these functions
    qsizetype size = 0;       // the list's size as the adders left it
    QStringList seen;         // shares the list's data while the list is as the adders left it
    QVector<Value> values;    // value and assignment lists: one per entry
    QVariantList bounds;      // the typed value of each entry, in step with `values`
    int unspelled = 0;        // entries whose literal is not spelled yet
    QVector<quint32> marks;   // per name number: `generation` while the list holds the name
    quint32 generation = 1;
    int unnamed = 0;          // entries without a number
    quint64 lastUse = 0;

    bool unchanged(const QStringList* list) const
    {
        return list->size() == size && (owned || list->constData() == seen.constData());
    }
    // Lets go of the list before it is changed here (so that it does not copy itself away from
    // the copy), and takes it again after.
    void letGo()
    {
        if (!owned)
            seen = QStringList();
    }
    void saw(const QStringList* list)
    {
        size = list->size();
        if (!owned)
            seen = *list;
    }
    bool holds(int name) const { return name >= 0 && name < marks.size() && marks.at(name) == generation; }
    void mark(int name)
    {
        if (name < 0) {
            ++unnamed;
            return;
        }
        if (name >= marks.size())
            marks.resize(name + 1);
        marks[name] = generation;
    }
    void forgetMarks()
    {
        unnamed = 0;
        if (++generation == 0) { // after four billion rows the marks start afresh
            marks.fill(0);
            generation = 1;
        }
    }
};

// The two spellings of a numbered column name: first entry and later entry.
struct Name {
    QString bare, later;
};

// Caller-owned lists are freed without telling the library; beyond this many, the state of the
// list used longest ago is forgotten (its entries then read back from their texts).
constexpr int kMaxRememberedLists = 256;
// Callers may name anything: numbering stops here and further names are compared as texts.
constexpr int kMaxNames = 4096;
// A row's adders name the same columns in the same order row after row, so the name seen last
// at each place of a list is compared first.
constexpr int kPlaces = 256;

struct WriterState {
    std::unique_ptr<QStringList> columns, values, assignments;
    ListState* columnsState = nullptr; // the states of the library's own lists, at hand
    ListState* valuesState = nullptr;
    // Entries of the previous row still at the end of the library's column and value lists: a
    // new row that names the same columns in the same order takes them over one by one instead
    // of emptying the lists and appending again; what it does not take is dropped before the
    // lists are used.
    qsizetype kept = 0;
    std::unordered_map<const QStringList*, std::unique_ptr<ListState>> lists;
    const QStringList* recent[2] = {nullptr, nullptr}; // the two lists asked for last
    ListState* recentState[2] = {nullptr, nullptr};
    quint64 clock = 0;

    QHash<QString, int> nameNumbers;
    QVector<Name> names;
    struct Place {
        QByteArray bytes; // the UTF-8 name the column was given in, when it came so
        QString column;
        int name = -1;
    };
    std::vector<Place> places = std::vector<Place>(kPlaces);
    Place beyond; // a place past kPlaces, looked up every time

    bool own(const QStringList* list) const
    {
        return list == columns.get() || list == values.get() || list == assignments.get();
    }
    // Whether the lists are the library's own column and value lists as the adders left them.
    bool ownInsertLists(const FieldLists& lists) const
    {
        return lists.columns == columns.get() && lists.values == values.get() && columnsState
               && columnsState->unchanged(lists.columns) && valuesState->unchanged(lists.values);
    }
};

thread_local WriterState* threadState = nullptr;

// Frees the thread's state when the thread ends, and forgets it.
struct StateOwner {
    std::unique_ptr<WriterState> state;
    ~StateOwner() { threadState = nullptr; }
};

// Not inlined: the callers pass the state on, and an inlined thread-local address would be
// looked up again in every function it reaches. The plain pointer needs no check of a first use,
// which a thread-local object would make at every call.
Q_NEVER_INLINE WriterState& state()
{
    if (Q_LIKELY(threadState))
        return *threadState;
    thread_local StateOwner owner;
    owner.state = std::make_unique<WriterState>();
    threadState = owner.state.get();
    return *threadState;
}

bool sameText(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

QStringView bareView(const QString& entry)
{
    QStringView v(entry);
    return v.startsWith(u',') ? v.mid(1) : v;
}

// The column name of an entry: the whole bare entry of a column list, the part before the
// first "=" of an assignment entry.
QStringView nameView(const QString& entry, bool assignment)
{
    const QStringView bare = bareView(entry);
    return assignment ? bare.left(bare.indexOf(u'=')) : bare;
}

void forgetRecent(WriterState& s)
{
    s.recent[0] = s.recent[1] = nullptr;
    s.recentState[0] = s.recentState[1] = nullptr;
}

void forgetOldestCallerList(WriterState& s)
{
    auto oldest = s.lists.end();
    for (auto it = s.lists.begin(); it != s.lists.end(); ++it)
        if (!s.own(it->first) && !it->second->owned
            && (oldest == s.lists.end() || it->second->lastUse < oldest->second->lastUse))
            oldest = it;
    if (oldest != s.lists.end()) {
        s.lists.erase(oldest);
        forgetRecent(s);
    }
}

// The state of a list; the two lists asked for last (a column list and its value list) are at
// hand without a lookup. States are held by pointer, so a reference stays valid while others
// are added.
ListState& stateOf(WriterState& s, const QStringList* list)
{
    for (int i = 0; i < 2; ++i)
        if (s.recent[i] == list && s.recentState[i])
            return *s.recentState[i];
    auto it = s.lists.find(list);
    if (it == s.lists.end()) {
        if (int(s.lists.size()) >= kMaxRememberedLists)
            forgetOldestCallerList(s);
        it = s.lists.emplace(list, std::make_unique<ListState>()).first;
    }
    ListState* st = it->second.get();
    st->lastUse = ++s.clock;
    s.recent[1] = s.recent[0];
    s.recentState[1] = s.recentState[0];
    s.recent[0] = list;
    s.recentState[0] = st;
    return *st;
}

// "," and the entry in one allocation.
QString commaEntry(QStringView bare)
{
    QString entry(bare.size() + 1, Qt::Uninitialized);
    QChar* out = entry.data();
    out[0] = u',';
    std::memcpy(out + 1, bare.data(), size_t(bare.size()) * sizeof(QChar));
    return entry;
}

// The number of a column name, or -1 once the numbering is full.
int nameNumber(WriterState& s, QStringView column)
{
    const QString bare = column.toString();
    if (const auto it = s.nameNumbers.constFind(bare); it != s.nameNumbers.cend())
        return *it;
    if (s.names.size() >= kMaxNames)
        return -1;
    s.names.append({bare, commaEntry(bare)});
    return *s.nameNumbers.insert(bare, int(s.names.size() - 1));
}

// The column an adder names at place `place` of its list, with its number.
const WriterState::Place& nameAtPlace(WriterState& s, const QString& column, qsizetype place)
{
    WriterState::Place& p = place < kPlaces ? s.places[place] : s.beyond;
    if (p.name < 0 || !sameText(p.column, column))
        p = {QByteArray(), column, nameNumber(s, column)};
    return p;
}

// The same for a column named by its UTF-8 bytes (none: an empty name), converted only when the
// place's name changes.
const WriterState::Place& nameAtPlace(WriterState& s, const char* column, qsizetype place)
{
    if (!column)
        return nameAtPlace(s, QString(), place);
    WriterState::Place& p = place < kPlaces ? s.places[place] : s.beyond;
    if (p.name < 0 || p.bytes.isNull() || qstrcmp(p.bytes.constData(), column) != 0) {
        const QString text = QString::fromUtf8(column);
        p = {QByteArray(column), text, nameNumber(s, text)};
    }
    return p;
}

// The literal of an unspelled entry, spelled from its typed value.
QString spelledEntry(const ListState& st, qsizetype i)
{
    return entryOf(st.values.at(i).spelling, st.bounds.at(i), i == 0);
}

// Writes the literals of a list's unspelled entries into `texts`, the list or a copy of it.
void spellInto(QStringList& texts, const ListState& st)
{
    for (qsizetype i = 0; i < st.values.size() && i < texts.size(); ++i)
        if (st.values.at(i).unspelled)
            texts[i] = spelledEntry(st, i);
}

// Writes the literals of the unspelled entries into the list, before the values they are
// spelled from are forgotten.
void spellAll(QStringList* list, ListState& st)
{
    if (st.unspelled == 0)
        return;
    spellInto(*list, st);
    for (Value& v : st.values)
        v.unspelled = false;
    st.unspelled = 0;
}

// Forgets the values of the entries the caller changed by hand, by the texts the state saw.
void forgetChangedValues(const QStringList* list, ListState& st)
{
    spellAll(const_cast<QStringList*>(list), st);
    st.values.resize(list->size());
    st.bounds.resize(list->size());
    for (qsizetype i = 0; i < list->size(); ++i)
        if (st.owned || i >= st.seen.size() || !sameText(st.seen.at(i), list->at(i))) {
            st.values[i] = {};
            st.bounds[i] = QVariant();
        }
}

// Brings the state of a list in line with its entries when the caller changed the list since
// the adders last saw it: the marks of a column or assignment list are made again from its
// texts, the values of changed entries are forgotten.
void follow(WriterState& s, const QStringList* list, ListState& st, bool names, bool assignment)
{
    if (st.unchanged(list))
        return;
    if (names) {
        st.forgetMarks();
        for (const QString& entry : *list)
            st.mark(nameNumber(s, nameView(entry, assignment)));
    }
    if (!names || assignment)
        forgetChangedValues(list, st);
    st.saw(list);
}

// Whether a list whose state follows it holds the column (numbered `name`, or -1): by its
// mark, and by the texts when the list holds entries without a number.
bool listed(const QStringList* list, const ListState& st, const QString& column, int name, bool assignment)
{
    if (st.holds(name))
        return true;
    if (name >= 0 && st.unnamed == 0)
        return false;
    for (const QString& entry : *list)
        if (nameView(entry, assignment) == column)
            return true;
    return false;
}

// Appends an entry to a list. The state lets go of the list for the append, so that the list
// does not copy itself away from the state's copy, and shares it again after.
void appendEntry(QStringList* list, ListState& st, QString entry)
{
    st.letGo();
    list->append(std::move(entry));
    st.saw(list);
}

// Appends a value's entry and keeps its typed value; an unspelled entry is a null text.
void appendValue(QStringList* list, ListState& st, QString entry, FieldValue&& value, bool unspelled)
{
    appendEntry(list, st, std::move(entry));
    st.values.append({true, value.raw, unspelled, value.spelling});
    st.bounds.append(std::move(value.bound));
    st.unspelled += unspelled ? 1 : 0;
}

// Empties a list and its state; the list's memory is kept for the next row.
void emptyState(QStringList* list, ListState& st)
{
    st.letGo();
    list->clear();
    st.values.clear();
    st.bounds.clear();
    st.unspelled = 0;
    st.forgetMarks();
    st.saw(list);
}

// The state of a list when entry `index` still is the entry an adder made, else null.
const ListState* knownAt(WriterState& s, const QStringList* list, int index)
{
    if (index < 0 || index >= list->size())
        return nullptr;
    const ListState& st = stateOf(s, list);
    if (index >= st.values.size() || !st.values.at(index).known)
        return nullptr;
    if (!st.unchanged(list) && (st.owned || index >= st.seen.size() || !sameText(st.seen.at(index), list->at(index))))
        return nullptr;
    return &st;
}

// Drops the previous row's entries that the new row did not take over.
void dropKept(WriterState& s)
{
    if (s.kept == 0)
        return;
    const qsizetype n = s.columns->size() - s.kept;
    s.kept = 0;
    ListState& values = *s.valuesState;
    s.columns->resize(n);
    s.values->resize(n);
    values.values.resize(n);
    values.bounds.resize(n);
    values.unspelled = 0;
    for (const Value& v : values.values)
        values.unspelled += v.unspelled ? 1 : 0;
    s.columnsState->saw(s.columns.get());
    values.saw(s.values.get());
}

// Takes the previous row's entry at the next place over for the column numbered `name`, with
// the new value, when that entry names the same column; false when it does not (nothing kept,
// another column, a column without a number).
bool takeKept(WriterState& s, int name, FieldValue& value)
{
    if (s.kept == 0 || name < 0)
        return false;
    const qsizetype place = s.columns->size() - s.kept;
    const QString& entry = place == 0 ? s.names.at(name).bare : s.names.at(name).later;
    if (s.columns->at(place).constData() != entry.constData())
        return false;
    --s.kept;
    s.columnsState->mark(name);
    ListState& values = *s.valuesState;
    const bool unspelled = value.spelling != Spelling::Given;
    if (!unspelled)
        (*s.values)[place] = entryOf(value, place == 0);
    else if (!s.values->at(place).isNull())
        (*s.values)[place] = QString();
    Value& v = values.values[place];
    values.unspelled += (unspelled ? 1 : 0) - (v.unspelled ? 1 : 0);
    v = {true, value.raw, unspelled, value.spelling};
    values.bounds[place] = std::move(value.bound);
    return true;
}

// The library's own lists, started when no adder started them yet.
FieldLists ownLists(WriterState& s)
{
    if (!s.columns)
        startLibraryLists();
    return {s.columns.get(), s.values.get(), s.assignments.get()};
}

} // namespace

FieldLists libraryLists()
{
    WriterState& s = state();
    dropKept(s);
    return ownLists(s);
}

void startLibraryLists()
{
    // The lists are emptied in place: no caller holds them, and a bulk write then reuses
    // their memory row after row. The column and value lists keep the previous row's entries
    // for the new row to take over, while they are as the adders left them.
    WriterState& s = state();
    const bool keep = s.columnsState && s.ownInsertLists({s.columns.get(), s.values.get(), nullptr})
                      && s.columns->size() == s.values->size() && s.valuesState->values.size() == s.values->size();
    if (!keep)
        s.kept = 0;
    for (auto* list : {&s.columns, &s.values, &s.assignments}) {
        if (!*list)
            *list = std::make_unique<QStringList>();
        ListState& st = stateOf(s, list->get());
        st.owned = true;
        if (keep && list != &s.assignments)
            st.forgetMarks();
        else
            emptyState(list->get(), st);
    }
    s.columnsState = &stateOf(s, s.columns.get());
    s.valuesState = &stateOf(s, s.values.get());
    if (keep)
        s.kept = s.columns->size();
}

QStringList spelledList(const QStringList* list)
{
    if (!list)
        return QStringList();
    WriterState& s = state();
    if (s.own(list))
        dropKept(s);
    const ListState& st = stateOf(s, list);
    if (st.unspelled == 0)
        return *list;
    QStringList texts = *list;
    spellInto(texts, st);
    return texts;
}

QString bareEntry(const QString& entry)
{
    return entry.startsWith(u',') ? entry.mid(1) : entry;
}

namespace {

template <typename Name>
void addInsert(WriterState& s, const FieldLists& lists, Name column, FieldValue& value)
{
    if (!lists.columns || !lists.values)
        return;
    // The library's own lists, as the adders left them, need no lookup and no check.
    const bool own = s.ownInsertLists(lists);
    if (!own && (s.own(lists.columns) || s.own(lists.values)))
        dropKept(s);
    ListState& columns = own ? *s.columnsState : stateOf(s, lists.columns);
    if (!own)
        follow(s, lists.columns, columns, true, false);
    const qsizetype at = lists.columns->size() - (own ? s.kept : 0);
    const WriterState::Place& place = nameAtPlace(s, column, at);
    const int name = place.name;
    if (own) {
        if (columns.holds(name) || takeKept(s, name, value))
            return;
        dropKept(s);
    }
    if (listed(lists.columns, columns, place.column, name, false))
        return;
    // A numbered column's entry is made once per thread and shared by every row.
    const bool first = lists.columns->isEmpty();
    columns.mark(name);
    appendEntry(lists.columns, columns,
                name < 0 ? (first ? place.column : commaEntry(place.column))
                         : (first ? s.names.at(name).bare : s.names.at(name).later));
    ListState& values = own ? *s.valuesState : stateOf(s, lists.values);
    if (!own)
        follow(s, lists.values, values, false, false);
    // Only the library sees its own value list: its literals are spelled when they are shown.
    const bool unspelled = lists.values == s.values.get() && value.spelling != Spelling::Given;
    QString entry = unspelled ? QString() : entryOf(value, lists.values->isEmpty());
    appendValue(lists.values, values, std::move(entry), std::move(value), unspelled);
}

template <typename Name>
void addUpdate(WriterState& s, const FieldLists& lists, Name columnName, FieldValue& value)
{
    if (!lists.assignments)
        return;
    ListState& assignments = stateOf(s, lists.assignments);
    follow(s, lists.assignments, assignments, true, true);
    const WriterState::Place& place = nameAtPlace(s, columnName, lists.assignments->size());
    const QString& column = place.column;
    // An assignment entry's name ends at its first "=": a column holding one stays unnumbered.
    const int name = column.contains(u'=') ? -1 : place.name;
    if (listed(lists.assignments, assignments, column, name, true))
        return;
    const QString literal = entryOf(value, true);
    QString entry;
    entry.reserve(column.size() + literal.size() + 2);
    if (!lists.assignments->isEmpty())
        entry += u',';
    entry += column;
    entry += u'=';
    entry += literal;
    assignments.mark(name);
    appendValue(lists.assignments, assignments, std::move(entry), std::move(value), false);
}

} // namespace

void addInsertField(const FieldLists& lists, const QString& column, FieldValue value)
{
    addInsert(state(), lists, column, value);
}

void addInsertField(const FieldLists& lists, const char* column, FieldValue value)
{
    addInsert(state(), lists, column, value);
}

void addLibraryInsertField(const char* column, FieldValue value)
{
    WriterState& s = state();
    addInsert(s, ownLists(s), column, value);
}

void addUpdateField(const FieldLists& lists, const QString& column, FieldValue value)
{
    addUpdate(state(), lists, column, value);
}

void addUpdateField(const FieldLists& lists, const char* column, FieldValue value)
{
    addUpdate(state(), lists, column, value);
}

void addLibraryUpdateField(const char* column, FieldValue value)
{
    WriterState& s = state();
    addUpdate(s, ownLists(s), column, value);
}

QString boundMark(const QStringList* list, int index, QStringView literal, const QString& now,
                  QVariantList* params)
{
    static const QString mark = QStringLiteral("?");
    if (const ListState* st = knownAt(state(), list, index)) {
        if (st->values.at(index).raw)
            return expressionFor(literal, now);
        params->append(st->bounds.at(index));
        return mark;
    }
    FieldValue read = fromLiteral(literal.toString());
    if (read.raw)
        return expressionFor(literal, now);
    params->append(std::move(read.bound));
    return mark;
}

QString valueMarks(const QStringList* list, const QString& now, QVariantList* params)
{
    if (!list || list->isEmpty())
        return QString();
    const qsizetype n = list->size();
    WriterState& s = state();
    const ListState& st = stateOf(s, list);
    bool allBound = st.unchanged(list) && st.values.size() == n;
    for (qsizetype i = 0; allBound && i < n; ++i)
        allBound = st.values.at(i).known && !st.values.at(i).raw;
    if (allBound) {
        // A row of bound values only, the common case: the marks of n values are made once.
        thread_local QVector<QString> questionMarks;
        if (questionMarks.size() <= n)
            questionMarks.resize(n + 1);
        QString& marks = questionMarks[n];
        if (marks.isEmpty()) {
            marks.fill(u'?', 2 * n - 1);
            for (qsizetype i = 1; i < marks.size(); i += 2)
                marks[i] = u',';
        }
        if (params->isEmpty())
            *params = st.bounds; // shared, not copied value by value
        else
            params->append(st.bounds);
        return marks;
    }
    QString marks;
    for (qsizetype i = 0; i < n; ++i) {
        if (i)
            marks += u',';
        marks += boundMark(list, int(i), literalOf(list->at(i), false), now, params);
    }
    return marks;
}

QStringView literalOf(const QString& entry, bool assignment)
{
    const QStringView bare = bareView(entry);
    if (!assignment)
        return bare;
    const qsizetype eq = bare.indexOf(u'=');
    return eq < 0 ? QStringView() : bare.mid(eq + 1);
}

int rememberedListCount()
{
    return int(state().lists.size());
}

void ownList(const QStringList* list)
{
    stateOf(state(), list).owned = true;
}

void emptyList(QStringList* list)
{
    WriterState& s = state();
    if (s.own(list))
        dropKept(s);
    emptyState(list, stateOf(s, list));
}

void forgetList(const QStringList* list)
{
    WriterState& s = state();
    if (s.own(list)) {
        dropKept(s);
        ListState& st = stateOf(s, list);
        spellAll(const_cast<QStringList*>(list), st);
        st.letGo();
        st.size = -1; // read from its texts at the next use
        st.values.clear();
        st.bounds.clear();
        st.forgetMarks();
        return;
    }
    s.lists.erase(list);
    forgetRecent(s);
}

} // namespace dbu
