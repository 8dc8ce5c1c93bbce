// Tnoktadetaygecmisfrm: the history details "Hareket Geçmişi" of a history map: the stops on top,
// the positions with the distance moved below, and the stop markers' display options.
#pragma once

#include "harita_paneli.h"
#include "panel_table.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSlider;
class QToolButton;

namespace gps {

class Tnoktadetaygecmisfrm : public HaritaPaneli {
    Q_OBJECT
public:
    explicit Tnoktadetaygecmisfrm(Tharitafrm* harita);

    // Makes the movement row with that GNO current; false when there is none.
    bool hareketSatiriniSec(int gno);
    void rxClick();          // a movement row clicked, or a key released in its grid
    void rxdClick();         // a stop row clicked
    void cb_duraksamaClick();
    void rb_gosterimClick(); // "Tümü" or "Sadece Seçili"
    // Opens the stops (true) or the movements section and shrinks the other to its header.
    void bolumAc(bool duraklar);
    bool duraklarAcik() const { return duraklarAcik_; }

    PanelTablosu rx;         // movements
    PanelTablosu rxd;        // stops
    QWidget* durak_bolum;
    QWidget* durak_govde;
    QToolButton* btn_duraklar;
    QWidget* hareket_bolum;
    QWidget* hareket_govde;
    QToolButton* btn_hareketler;
    QLabel* lbl_hareketler;
    QCheckBox* cb_duraksama;
    QRadioButton* rb_tumu;
    QRadioButton* rb_secili;
    QSlider* tb_opaklik;

protected:
    void yerKaydet() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QWidget* bolumKur(const char* baslik, QToolButton** dugme, QLabel** etiket, QWidget** govde);
    void secenekleriKur();
    void hareketleriDoldur();
    void duraklariDoldur();
    bool duraklarAcik_ = false;
};

} // namespace gps
