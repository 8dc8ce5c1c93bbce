// Numbers in the service's fields: decimal, surrounding blanks ignored; a text that is not a
// number gives the caller's fallback, since each field has its own rule for that case.
#include "fields.h"

namespace server {

int toInt(const QString& text, int fallback, bool* ok)
{
    bool good = false;
    const int v = text.trimmed().toInt(&good, 10);
    if (ok)
        *ok = good;
    return good ? v : fallback;
}

} // namespace server
