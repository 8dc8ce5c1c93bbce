// Tnoktadetayfrm: the point details "Haritadaki Noktalar" of a map window: one row per point
// with its name, description and the time its last update was seen while the panel is open.
#pragma once

#include "harita_paneli.h"
#include "panel_table.h"

class QSlider;

namespace gps {

class Tnoktadetayfrm : public HaritaPaneli {
    Q_OBJECT
public:
    explicit Tnoktadetayfrm(Tharitafrm* harita);

    // Empties the table and fills one row per point in index order; the first row is current.
    void tabloyuDoldur();
    // SONBILGI of the row of that point index becomes now.
    void sonBilgiYaz(int indeks);

    PanelTablosu tablo;
    QSlider* tb_opaklik;

protected:
    void yerKaydet() override;
};

} // namespace gps
