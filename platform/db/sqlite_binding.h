// Binding a statement's parameters on the SQLite handle, each by the type its value holds.
// Internal to the connection.
#pragma once

#include <QVariantList>

#include <vector>

class QDate;
class QTime;
struct sqlite3_stmt;

namespace db {

// Binds a list of values to one statement for one run. Texts (dates and times among them, as
// their ISO text) are written as UTF-8 into a buffer kept from run to run, and blobs are bound
// where their values hold them: the engine reads both in place instead of copying each into
// memory of its own, so the buffer and the values must stay unchanged until the statement has
// run; they are not read again before the next run binds every value anew. The buffer is sized before a run for what the run before
// needed (it must not move while texts are bound to it); a text without room in it is bound as a
// copy of the engine's, so a new statement's first run costs a little more.
class SqliteBinder {
public:
    // False at the first value the engine refuses (its message is the handle's).
    bool bind(sqlite3_stmt* st, const QVariantList& params);

private:
    bool bindOne(sqlite3_stmt* st, int index, const QVariant& v);
    bool bindText(sqlite3_stmt* st, int index, const QString& t);
    bool bindIso(sqlite3_stmt* st, int index, const QVariant& v, const QDate& d, const QTime& t, int msec);
    char* room(size_t bytes); // where `bytes` fit in the buffer, or null
    std::vector<char> texts_; // every text of the run, one after another
    size_t used_ = 0;
    size_t wanted_ = 0; // the room the run asked for
};

} // namespace db
