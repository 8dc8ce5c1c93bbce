// The kind colours of the movement lists, one table for every window that shows them.
#include "hareket_tipi_rengi.h"

QColor hareketTipiRengi(const QString& tip, bool firmaCekiRenkli)
{
    if (tip.size() != 2)
        return {};
    switch (tip.at(0).unicode()) {
    case 'N': return {0, 149, 52};
    case 'B': return {109, 254, 236};
    case 'K': return firmaCekiRenkli ? QColor(62, 77, 253) : QColor();
    case 'M': return {252, 31, 48};
    case 'C': return {205, 205, 205};
    case 'F': return {255, 167, 79};
    case 'P': return {255, 255, 108};
    case 'T': return {216, 164, 251};
    default: return {};
    }
}
