// The save of one large document (invoice, order) on a fresh firm database, in seconds; -1 when
// the save failed or stored other rows than the document's.
#pragma once

#include <QString>

namespace db { class Connection; }

// A firm database with 2,000 stock cards, one account and one warehouse.
bool saveFirmDatabase(const QString& connectionText);

double invoiceSaveSeconds(db::Connection& c, int lines);
double orderSaveSeconds(db::Connection& c, int lines);
