// The firm table of a server extension: one in-memory row per firm of the service, filled from
// "FIRMALISTESIVER" and one "FIRMAVER|id|" per firm, texts kept whole.
#pragma once

#include "db/dataset.h"

#include <QStringList>

namespace srvframe {

// ID, FIRMAID, FIRMAISIM, CALISMAYILI, DBSERVER, DBUSER, DBPASS, DBNAME, then `extraFields`.
db::Dataset firmaTablosu(const QStringList& extraFields = {});

// The message for a channel code ("W1", "W2...", "X"); empty for a reply to read.
QString kanalMesaji(const QString& reply);

// Empties `table` and appends one row per item of the list reply `list`, in its order, each from
// its own "FIRMAVER" (extra fields stay null); leaves the first row current.
void firmalariDoldur(db::Dataset& table, const QString& list);

} // namespace srvframe
