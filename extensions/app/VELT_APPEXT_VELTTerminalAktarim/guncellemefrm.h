// Tguncellemefrm "Ayarlar ve Yüklemeler": the user picks the handheld's make and model (or the
// advanced choice), the screen shows the components that model takes, and each button starts
// its installer from the program's Install/ folder without waiting. Modal, fixed size.
#pragma once

#include "terminal_profilleri.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace terminalaktarim {

class Tguncellemefrm : public QDialog {
    Q_OBJECT
public:
    // `programKlasoru` holds Install/; the client program's folder by default.
    explicit Tguncellemefrm(QWidget* parent = nullptr, const QString& programKlasoru = {});

    // Shown modally through the dialog seam (kind "guncelleme"); the modal result.
    int calistir();

    void devamEtClick();                     // applies the profile, hides the front panel
    void cihazSecClick();                    // brings the front panel back
    void profilUygula();
    void bilesenGoster(const QString& bilesenler, const QString& platform);
    void kur(Kurulum kurulum);               // the button's installer, started detached

    QStackedWidget* sayfalar = nullptr;
    QWidget* onpanel = nullptr;
    QRadioButton *profilSecenegi = nullptr, *gelismisSecenegi = nullptr;
    QLabel* modelEtiketi = nullptr;
    QComboBox* c2 = nullptr;
    QPushButton* devamEtButon = nullptr;
    QGroupBox *boxnetcf = nullptr, *boxveltticari = nullptr, *boxsqlce = nullptr, *boxveltgps = nullptr;
    QComboBox *netcfcombo = nullptr, *veltticaricombo = nullptr, *gpscombo = nullptr;
    QPushButton *netcfButon = nullptr, *veltticariButon = nullptr, *gpsButon = nullptr;
    QPushButton *sqlce1Buton = nullptr, *sqlce2Buton = nullptr, *sqlce3Buton = nullptr;
    QPushButton *cihazSecButon = nullptr, *kapatButon = nullptr;

private:
    void onPanelKur();
    void kutulariKur();
    QGroupBox* kutu(const char* ad, const QString& baslik, const QString& metin);
    QPushButton* kurulumButonu(QGroupBox* kutu, const QString& metin, Kurulum kurulum);

    QString programKlasoru_;
};

// Starts `dosya` (relative to `programKlasoru`) as its own process, no shell, its folder as the
// working folder; a missing file or a failed start is ignored. True when it started.
bool kurulumBaslat(const QString& programKlasoru, const QString& dosya);

} // namespace terminalaktarim
