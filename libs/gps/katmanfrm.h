// Tkatmanfrm: the layer panel "Katmanlar" of a map window: the group "Tüm Araçlar" and its
// vehicles to tick on and off, the layer selector and "Noktalar Seçilebilsin".
#pragma once

#include "harita_paneli.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QListWidgetItem;

namespace gps {

class Tkatmanfrm : public HaritaPaneli {
    Q_OBJECT
public:
    explicit Tkatmanfrm(Tharitafrm* harita);

    void listeyiKur();
    // The user ticked an entry; it already shows the new state.
    void cl_bClickCheck(QListWidgetItem* oge);

    QListWidget* cl_b;
    QComboBox* cb_katman;
    QCheckBox* cb_noktalarsecilebilsin;

protected:
    void yerKaydet() override;

private:
    void durumKoy(QListWidgetItem* oge, bool isaretli);
    void grupIsaretlendi(QListWidgetItem* grup, bool goster);
    bool kuruluyor_ = false;
};

} // namespace gps
