// One document line of a terminal invoice or order as read from its record field: thirteen
// sub-fields, strict integers and required decimals, read whole before anything is written.
#pragma once

#include <QList>
#include <QString>

namespace tcpext {
class KayitSatiri;
}

namespace mobil {

struct EvrakKalemi {
    QString alan;             // the field as received
    qint64 stokId = 0;        // sub-field 1
    qint64 kdvOrani = 0;      // sub-field 2, whole percent
    double miktar = 0;        // 3
    QString birim;            // 4
    double fiyat = 0;         // 5
    double ambalajMiktar = 0; // 6
    double iskonto1 = 0, iskonto2 = 0, iskonto3 = 0; // 8, 9, 10
    QString birim2;           // 11, or the first unit
    double miktar2 = 0;       // 12, or the first quantity
    double fiyat2 = 0;        // 13, or the first price
};

// A required decimal with a point or a comma; raises KayitHatasi when it does not read.
double ondalik_oku(const QString& text);

// The lines of fields ilkAlan, ilkAlan + 1, ... up to the first empty field; a line that does
// not read raises KayitHatasi.
QList<EvrakKalemi> kalemleri_oku(const tcpext::KayitSatiri& satir, int ilkAlan);

} // namespace mobil
