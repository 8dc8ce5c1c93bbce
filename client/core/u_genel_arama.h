// u_genel's grid text search (first, next, previous record whose fields contain a text, walked
// without repainting under the wait window "Aranıyor"), the card stepping of card windows
// (previous/next or last/first card of a table, within the user's centre) and the re-query
// that keeps the row number.
#pragma once

#include <QString>

class QWidget;
namespace db { class Dataset; }
namespace grid { class GridModel; }

namespace core {

class Query;

// Whether `deger` contains `metin`, ignoring the case of the letters a-z only.
bool arama_iceriyormu(const QString& metin, const QString& deger);

// The search over a grid's dataset: only the records the grid lists are searched (those its
// filters hide are skipped); the grid model (the data source) is detached during the walk and
// attached again; not found: "Arama Metni Bulunamadı" over `sahip`, the dataset on
// the start record. True when found (the dataset on that record). `model` may be null.
bool arama_ilk(db::Dataset& veri, grid::GridModel* model, const QString& metin, QWidget* sahip);
bool arama_sonraki(db::Dataset& veri, grid::GridModel* model, const QString& metin, QWidget* sahip);
bool arama_onceki(db::Dataset& veri, grid::GridModel* model, const QString& metin, QWidget* sahip);

// The ID of the previous card (with `son` the last), the next card (with `ilk` the first) of a
// card table or one of the pseudo-names bankahesaptanim, postanim, kredikartitanim, kasatanim;
// 0 when there is none.
qint64 kart_onceki(const QString& tablo, bool son, qint64 mevcutId);
qint64 kart_sonraki(const QString& tablo, bool ilk, qint64 mevcutId);

// Re-runs the query and returns to the same row number (or where the dataset stops), the grid
// model detached meanwhile, under the client's query wait state.
void sorgu_yenile(Query& sorgu, grid::GridModel* model);

} // namespace core
