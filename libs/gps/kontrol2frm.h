// Tkontrol2frm: the follow list "Takip" of a map window: "<Serbest>" and the shown points, follow
// or guide marking by the radio choice, follow windows by double click, the host's right-click menu.
#pragma once

#include "harita_paneli.h"

#include <QList>

class QListWidget;
class QMenu;
class QAction;
class QRadioButton;
class QToolButton;
class QWidget;

namespace gps {

class Tkontrol2frm : public HaritaPaneli {
    Q_OBJECT
public:
    explicit Tkontrol2frm(Tharitafrm* harita);

    void listeyiDoldur();
    void lb_listeClick();
    void lb_listeDblClick();
    void rb_degisti();
    void menuHazirla();             // shows the host's captions for a selected point
    void menuSecildi(int islem);    // 1..5: calls the host's right-click callback

    // The point index of the selected item, -1 for "<Serbest>" and for a point no longer in the table.
    int seciliNokta() const;

    QListWidget* lb_liste;
    QToolButton* btn_ayar;
    QWidget* ayar_panel;
    QRadioButton* rb_takipet;
    QRadioButton* rb_klavuz;
    QMenu* menu;
    QList<QAction*> menu_islemler;

protected:
    void yerKaydet() override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    void serbestSec();
    QList<int> indeksler_;  // point index per item after "<Serbest>"
    int menuNoktasi_ = 0;
};

} // namespace gps
