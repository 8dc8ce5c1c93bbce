// The background of a movement's "Kod" cell by the first letter of its two-letter kind, as the
// financial journal and the account detail window colour it.
#pragma once

#include <QColor>
#include <QString>

// N green, B turquoise, M red, C grey, F orange, P yellow, T lilac; K (firm cheques) blue only when
// `firmaCekiRenkli`, for the detail window leaves it plain. G, Q, Z and anything not two letters
// long give an invalid colour (the cell keeps the grid's own).
QColor hareketTipiRengi(const QString& tip, bool firmaCekiRenkli);
