// Tables of sample rows for the report engine's tests, written the same way on both engines.
#pragma once

#include <QString>
#include <QStringList>

namespace db { class Connection; }

namespace deneme_tablosu {

// Creates table `ad` with the column list `kolonlar` (the type "datetime" becomes the engine's
// own) and inserts each row, given as the SQL of its VALUES list, in which "{yyyy-MM-dd}" stands
// for that day's date literal. Empty on success, else the engine's message.
QString kur(db::Connection& c, const QString& ad, const QString& kolonlar, const QStringList& satirlar);

} // namespace deneme_tablosu
