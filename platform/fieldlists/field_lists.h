// Field lists of the row writer: the column list, the value list and the assignment list,
// either the library's own or three lists of the caller. Entries after the first begin with
// ","; the typed value of every entry an adder made is remembered beside the list. Both the
// own lists and the remembered values are kept per thread.
#pragma once

#include "fieldlists/literals.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>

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
// The same for a column named in UTF-8, as the C exports get it: the adders of a row name the
// same columns at the same places row after row, so a name is converted once per place.
void addInsertField(const FieldLists& lists, const char* column, FieldValue value);
// Insert adder on the library's lists (libraryLists()).
void addLibraryInsertField(const char* column, FieldValue value);
// Update adder: a column already assigned keeps its first value, so that both engines write
// the same row (one refuses a repeated column, the other takes the last).
void addUpdateField(const FieldLists& lists, const QString& column, FieldValue value);
void addUpdateField(const FieldLists& lists, const char* column, FieldValue value);
void addLibraryUpdateField(const char* column, FieldValue value);

// The entries of a list as texts (empty for none). The library's own value list keeps the
// literals of typed values unspelled until they are shown; here they are spelled.
QStringList spelledList(const QStringList* list);

// An entry without its leading ",".
QString bareEntry(const QString& entry);
// The literal of an entry: the bare entry of a value list, the part after "=" of an assignment
// entry (empty when it has none).
QStringView literalOf(const QString& entry, bool assignment);
// What stands for entry `index` of a value or assignment list in a statement: "?", with the
// entry's value appended to `params`, or the expression of a raw value as the engine runs it
// (GETDATE() as `now`). The value is the typed one an adder stored while the list still holds
// its entry, else the `literal` read back.
QString boundMark(const QStringList* list, int index, QStringView literal, const QString& now,
                  QVariantList* params);
// The marks of every entry of a value list, joined with ",", as boundMark gives them.
QString valueMarks(const QStringList* list, const QString& now, QVariantList* params);

// Marks a list its owner changes only through these functions (never by hand), which spares
// the check for changes made by hand; forgetList ends the mark.
void ownList(const QStringList* list);
// Empties a list that stays in use and what was remembered for it, keeping the memory of
// both for the next row.
void emptyList(QStringList* list);
// Forgets what was remembered for a list that is being freed.
void forgetList(const QStringList* list);
// Lists with remembered values on this thread (bounded: callers free theirs without a word).
int rememberedListCount();

} // namespace dbu
