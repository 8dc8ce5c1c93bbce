// Tkontrolfrm: the navigation panel "Kontrol" of a map window: pan and zoom buttons, the zoom
// slider from 6 to 16, a map-type selector and "Klavuzu Göster".
#pragma once

#include "harita_paneli.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSlider;

namespace gps {

class Tkontrolfrm : public HaritaPaneli {
    Q_OBJECT
public:
    explicit Tkontrolfrm(Tharitafrm* harita);

    void btn_yaklasClick();
    void btn_uzaklasClick();
    void cb_haritatipiChange(int tip);
    void cb_klavuzClick(bool acik);

    QPushButton* btn_yukari;
    QPushButton* btn_sola;
    QPushButton* btn_asagi;
    QPushButton* btn_saga;
    QPushButton* btn_yaklas;
    QPushButton* btn_uzaklas;
    QSlider* tb_zoom;
    QComboBox* cb_haritatipi;
    QCheckBox* cb_klavuz;

protected:
    void yerKaydet() override;
};

} // namespace gps
