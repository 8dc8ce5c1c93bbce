// Binding a statement's parameters on the SQLite handle, each by the type its value holds.
// Internal to the connection.
#pragma once

#include <QVariantList>

#include <vector>

struct sqlite3_stmt;

namespace db {

// Binds a list of values to one statement for one run. Texts are written as UTF-8 into a
// buffer kept from run to run, and blobs are bound where their values hold them: the engine
// reads both in place instead of copying each into memory of its own, so the buffer and the
// values must stay unchanged until the statement's bindings are cleared after the run.
class SqliteBinder {
public:
    // False at the first value the engine refuses (its message is the handle's).
    bool bind(sqlite3_stmt* st, const QVariantList& params);

private:
    bool bindOne(sqlite3_stmt* st, int index, const QVariant& v);
    bool bindText(sqlite3_stmt* st, int index, const QString& t);
    std::vector<char> texts_; // every text of the run, one after another
    size_t used_ = 0;
};

} // namespace db
