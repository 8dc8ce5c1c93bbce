// Settings of the map page in VELT_GPS.ini beside the program: the page's address
// ([Harita] Adres, default our own GPS/harita.html) and the tile server ([Harita] Karolar, empty).
#pragma once

#include <QString>
#include <QUrl>

namespace gps {

// The folder that holds VELT_GPS.ini and against which a relative address is read: the
// program's folder unless a test named another one.
QString ayarKlasoru();
void ayarKlasorunuBelirle(const QString& klasor);

// The address the map windows load; the tile server, when set, travels as "karolar=" in the query.
QUrl haritaSayfasiAdresi();

} // namespace gps
