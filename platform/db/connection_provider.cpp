// Per-thread connections: QThreadStorage deletes each thread's connection when the thread ends.
#include "db/connection_provider.h"

#include "db/connection.h"

namespace db {

ConnectionProvider::ConnectionProvider(const QString& connectionText) : text_(connectionText) {}

ConnectionProvider::~ConnectionProvider() = default;

Connection& ConnectionProvider::connection()
{
    if (!perThread_.hasLocalData())
        perThread_.setLocalData(new Connection);
    Connection* c = perThread_.localData();
    if (!c->isOpen())
        c->open(text_);
    return *c;
}

} // namespace db
