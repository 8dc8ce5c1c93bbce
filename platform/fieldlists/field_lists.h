// Field lists of the row writer: the column list, the value list and the assignment list,
// either the library's own or three lists of the caller. Entries after the first begin with
// ","; the typed value of every entry an adder made is remembered beside the list. Both the
// own lists and the remembered values are kept per thread.
#pragma once

#include "fieldlists/literals.h"

#include <QString>
#include <QStringList>

namespace dbu {

struct FieldLists {
    QStringList* columns = nullptr;
    QStringList* values = nullptr;
    QStringList* assignments = nullptr;
};

// The library's lists; created on first use when no caller started them.
FieldLists libraryLists();
// Replaces the library's lists with new empty ones.
void startLibraryLists();

// Insert adder: a column already in the column list (compared exactly) is left as it is.
void addInsertField(const FieldLists& lists, const QString& column, FieldValue value);
// Update adder: a column already assigned keeps its first value, so that both engines write
// the same row (one refuses a repeated column, the other takes the last).
void addUpdateField(const FieldLists& lists, const QString& column, FieldValue value);

// An entry without its leading ",".
QString bareEntry(const QString& entry);
// The value of entry `index` of a value list, or of the literal part of an assignment-list
// entry: the typed value an adder stored, else the literal read back.
FieldValue entryValue(const QStringList* list, int index, const QString& literal);
// The value of entry `index` of a value list (its literal is the entry), the same way.
FieldValue valueEntryValue(const QStringList* list, int index);

// Empties a list that stays in use and what was remembered for it, keeping the memory of
// both for the next row.
void emptyList(QStringList* list);
// Forgets what was remembered for a list that is being freed.
void forgetList(const QStringList* list);
// Lists with remembered values on this thread (bounded: callers free theirs without a word).
int rememberedListCount();

} // namespace dbu
