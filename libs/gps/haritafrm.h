// Tharitafrm: one map window. Set up from a map parameter list (haritaKur), it shows the points of
// its mode on its map page, watches the page load and drives it with script statements.
#pragma once

#include "history.h"
#include "map_parameters.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace gps {

class MapPage;
class HaritaPaneli;
class Tkontrolfrm;
class Tkontrol2frm;
class Tkatmanfrm;
class Tnoktadetayfrm;
class Tnoktadetaygecmisfrm;

// A stop of a history map's stop list: the history line it belongs to and its label.
struct Duraksama {
    int indeks = 0;
    QString etiket;   // "Baslama:hh:mm", "hh:mm/hh:mm" or "Bitis:hh:mm"
};

// Stop display modes of a history map.
enum DuraksamaGosterimi { DuraksamaYok = 0, DuraksamaTumu = 1, DuraksamaSecili = 2 };

// A statement the map page refused (it has not loaded).
struct BetikHatasi : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Tharitafrm : public QWidget {
    Q_OBJECT
public:
    // Opens a map window from a parameter list, as VELT_GPS_yeniharita does: null, with the
    // reason in the activity log, when the list is broken. `acan`: the map it was opened from.
    static Tharitafrm* ac(const QStringList& parametreler, Tharitafrm* acan = nullptr);

    explicit Tharitafrm(QWidget* uygulamaPenceresi);
    ~Tharitafrm() override;

    // Set-up from a read parameter list; shows the window.
    void haritaKur(const HaritaParametreleri& p);

    int mod() const { return mod_; }
    bool sayfaYuklendi() const { return sayfaYuklendi_; }
    int basarisizDeneme() const { return basarisizDeneme_; }
    int takipNokta() const { return takipNokta_; }
    int klavuzNokta() const { return klavuzNokta_; }
    bool klavuzAcik() const { return klavuz_; }
    // The followed point (-1 none); in mode 3 the top label names it.
    void takipNoktaAyarla(int indeks);
    Tharitafrm* acan() const { return acan_; }
    const HaritaParametreleri& parametreler() const { return p_; }
    MapPage* sayfa() const { return sayfa_.get(); }

    // The points this window shows: the point table (modes 0-2) or its own table (mode 3).
    int noktaSayisi() const;
    const HaritaNoktasi& nokta(int indeks) const;
    bool gosteriliyor(int indeks) const;

    // Page driving.
    void betikCalistir(const QString& betik);   // throws BetikHatasi when the page refuses
    void noktalariCiz();
    void noktaCiz(int indeks);
    void noktaKaldir(int n);
    void noktaYenile(int indeks);
    bool noktaGoster(int indeks, bool goster);
    void noktayaGit(int indeks);
    void klavuzYerlestir(int indeks);
    void zoomAyarla(int seviye);
    void klavuzGosterimAyarla(bool acik);        // cross-hair flag, statement and lines

    // Commands of the window; before the page has loaded they show "Haritanın yüklenmesini bekleyin".
    void btn_yukariClick();
    void btn_solaClick();
    void btn_asagiClick();
    void btn_sagaClick();
    void btn_yaklasClick();
    void btn_uzaklasClick();
    void btn_takipgitClick();
    void haritaTipiSec(int tip, bool takipCubugundan);

    // Panels: the bottom-bar buttons and set-up run these.
    void menu_kontrolClick();
    void menu_kontrol2Click();
    void menu_katmanClick();
    void menu_noktadetayClick();
    void menu_noktadetaygecmisClick();
    void menu_islemgecmisiClick();   // "İşlem Geçmişi": no visible entry opens it
    void img_logoClick();            // the about box
    // A closing panel leaves the window's panel references at once.
    void panelKapandi(HaritaPaneli* panel);
    // The open panels, in the order navigation, follow list, layers, details, history details.
    std::vector<HaritaPaneli*> acikPaneller() const;
    // The point details' last-seen time of a point becomes now (when the details are open).
    void sonBilgiYaz(int indeks);

    // History playback (mode 2). The window works on its own copy of the host's history list,
    // taken at set-up, and its own stop list.
    const std::vector<GecmisSatiri>& gecmis() const { return gecmis_; }
    const std::vector<Duraksama>& duraklar() const { return duraklar_; }
    bool duraksamaAnalizi() const { return p_.duraksamaDakika > 0; }
    int duraksamaGosterimi() const { return duraksamaGosterimi_; }
    void duraksamaGosterimiAyarla(int gosterim);   // and shows the position again
    bool durakGosteriliyor(int i) const { return i >= 0 && std::size_t(i) < durakGosterilen_.size() && durakGosterilen_[std::size_t(i)]; }
    void gecmisGoster();                // shows the slider's position
    void duraksamaIsaretle(int konum);
    int sonrakiDuraksama(int konum) const;
    void btn_oynatClick();
    void btn_duraklatClick();
    void tmr_gecmisTimer();             // playback step
    void cb_hizChange(int secim);
    // Pauses a running playback and shows position v (the details panel's rows).
    void gecmisKonumunaGit(int konum);
    bool oynatiliyor() const;
    QTimer* gecmisZamanlayicisi() const { return tmr_gecmis; }

    // Timer ticks, public so tests can step them.
    void tmr_yuklemeTimer();   // page-load watch, every 3000 ms
    void tmr_saatTimer();      // clock, every 500 ms
    void tmr_veriyokTimer();   // no-data notice, every 10 s
    QTimer* yuklemeZamanlayicisi() const { return tmr_yukleme; }

    // Parts of the window, named as the system names them.
    QFrame* ust_panel;          // title and clock
    QLabel* lbl_baslik;
    QLabel* lbl_saat;
    QFrame* takip_ust_panel;    // follow bar on top (modes 1 and 3)
    QLabel* lbl_takip;
    QComboBox* cb_haritatipi2;
    QPushButton* btn_yaklas2;
    QPushButton* btn_uzaklas2;
    QPushButton* btn_takipgit;
    QWidget* harita_panel;      // map area
    QWidget* wb;                // the browser control
    QFrame* bekleme_panel;      // "Harita Yükleniyor, Lütfen Bekleyin"
    QFrame* klavuz_yatay;
    QFrame* klavuz_dikey;
    QFrame* takip_alt_panel;    // follow bar at the foot (mode 1)
    QLabel* lbl_alt1;
    QLabel* lbl_alt2;
    QLabel* lbl_animasyon;
    QFrame* gecmis_panel;       // history bar (mode 2)
    QComboBox* cb_hiz;
    QPushButton* btn_oynat;
    QPushButton* btn_duraklat;
    QSlider* gecmis_slider;
    QLabel* lbl_gecmis;
    QFrame* alt_panel;          // bottom bar
    QLabel* img_logo;
    QPushButton* btn_katman;
    QPushButton* btn_takip;
    QPushButton* btn_navigasyon;
    QPushButton* btn_noktadetay;
    QPushButton* btn_gecmisdetay;
    QPushButton* btn_kapat;
    QComboBox* cb_haritatipi;   // map-type selector of the built-in navigation block, never shown
    QPointer<Tkontrolfrm> kontrolfrm;  // navigation panel while open
    QPointer<Tkontrol2frm> kontrol2frm; // follow list while open
    QPointer<Tkatmanfrm> katmanfrm;     // layer panel while open
    QPointer<Tnoktadetayfrm> noktadetayfrm;            // point details while open
    QPointer<Tnoktadetaygecmisfrm> noktadetaygecmisfrm; // history details while open

protected:
    void closeEvent(QCloseEvent* olay) override;
    void showEvent(QShowEvent* olay) override;
    void changeEvent(QEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void arayuzKur();
    QFrame* ustCubukKur();
    QFrame* takipUstCubukKur();
    void haritaAlaniKur();
    QFrame* takipAltCubukKur();
    QFrame* gecmisCubukKur();
    QFrame* altCubukKur();
    void pencereYerlestir(const HaritaParametreleri& p);
    void moduKur();
    void dugmeleriGoster();
    void sayfaBaglan();            // step 2 of the page-load watch; throws on a refusal
    void tarayiciYerlestir();
    void beklemeGoster();
    void panelleriAc();            // reopens the panels that were open last time
    void panelleriKaydet();        // records open panels and writes all positions
    bool yuklendiMi();             // false shows "Haritanın yüklenmesini bekleyin"
    void komut(const QString& betik, bool odakla);
    bool tusla(int tus, Qt::KeyboardModifiers degistirici);
    void tarayiciOdakla();
    void gecmisKur();              // set-up of a history map: its copy, stops, bar
    void gecmisIsaretciCiz();      // the moving marker and the stop flags at page load
    void gecmisKonumAyarla(int konum, bool herDurumdaGoster);
    void panelleriEsle();          // clock tick: panels hidden while minimised
    // The open panels move with the map area, as children of it would: when the window is moved,
    // or framed by a window manager after its panels were placed, or its bars change.
    void panelleriAlanlaTasi();
    // Opens a panel at its place in the map area, or shows the one already open; sigsin fits it
    // into the area.
    template <typename Panel>
    void panelAc(QPointer<Panel>& panel, const QRect& yer, bool sigsin = false);
    void gecmisBetik(const QString& betik);  // sends only to a loaded page; errors are logged

    std::unique_ptr<MapPage> sayfa_;
    HaritaParametreleri p_;
    int mod_ = GenelHarita;
    bool sayfaYuklendi_ = false;
    int basarisizDeneme_ = 0;
    int takipNokta_ = -1;
    int klavuzNokta_ = -1;
    bool klavuz_ = false;
    std::vector<bool> gosterilen_;
    QPointer<Tharitafrm> acan_;
    QTimer* tmr_yukleme;
    QTimer* tmr_saat;
    QTimer* tmr_veriyok;
    QTimer* tmr_animasyon;
    int animasyonAdim_ = 0;
    QTimer* tmr_gecmis;
    std::vector<GecmisSatiri> gecmis_;
    std::vector<Duraksama> duraklar_;
    std::vector<bool> durakGosterilen_;
    int duraksamaGosterimi_ = DuraksamaTumu;
    bool gecmisIsaretci_ = true;   // the moving marker is on the page
    QPoint alanKonumu_;            // the map area's screen position the open panels stand by
};

} // namespace gps
