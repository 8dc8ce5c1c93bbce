// The rules of applying a recipe to a production slip: the price of a recipe line from the
// side's price list or its criterion's card price, and the scaling of one side's targets from
// the other side's targets by the smallest target/template ratio.
#pragma once

#include "stock/recipe.h"

#include <QList>

namespace db { class Connection; }

namespace stock {

// Timalatgirisfrm.receteFiyatiBul: side 0 input, 1 output. A list above 0 whose line for the
// card has a FIYAT other than -1 gives that price (NULL as 0); otherwise the side's criterion:
// 0 gives 0, 1-7 the card's FIYAT1..FIYAT5, FIYATALIS, FIYATPERAKENDE (NULL as 0). A read that
// fails gives 0 with the database's error in `hata` (when given), so that no line takes a
// price it was not meant to.
double receteFiyatiBul(db::Connection& c, int girenKriter, qint64 girenListe, int taraf, qint64 stokId,
                       qint64 cikanListe, int cikanKriter, QString* hata = nullptr);

// The smallest target/template ratio of the driving side (a template of 0 counts 0; no lines 0).
double olcekOrani(const QList<ReceteSatiri>& surucu);
// Every line of `diger` with a card gets target = ratio × its template, on 3 decimals.
void hedefleriOlcekle(const QList<ReceteSatiri>& surucu, QList<ReceteSatiri>& diger);

} // namespace stock
