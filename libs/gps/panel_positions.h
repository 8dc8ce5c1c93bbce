// Where the map windows' panels stood and which were open, kept between sessions: 31 values
// read and written as text in the user's INI file VELT/VELT_GPS_dll.ini (one set for all windows).
#pragma once

#include <QRect>
#include <QString>

namespace gps {

// Reads a value; a missing one, or one of a type that does not read as text, gets the default,
// which is also written (a failing write is ignored).
QString registry_oku(const QString& bolum, const QString& ad, const QString& degerAdi, const QString& varsayilan);
void registry_yaz(const QString& bolum, const QString& ad, const QString& degerAdi, const QString& deger);

struct PanelYeri {
    bool acik = true;
    QRect yer;
};

struct PanelYerleri {
    PanelYeri navi{true, {5, 60, 126, 224}};
    PanelYeri naviGecmis{true, {5, 60, 126, 224}};
    PanelYeri takip{true, {858, 60, 159, 354}};
    int takipMod = 0;   // 0 "Takip Et", 1 "Klavuzla Göster"
    PanelYeri katman{true, {5, 306, 182, 378}};
    PanelYeri noktaDetay{true, {5, 306, 352, 372}};
    PanelYeri noktaDetayGecmis{true, {5, 306, 168, 524}};
};

// The values in memory, shared by all map windows.
PanelYerleri& panelYerleri();
// Reads all 31 values (a number that is not an integer reads as its default).
void fpos_oku();
// Writes all 31 values.
void fpos_yaz();

} // namespace gps
