// What the map window's floating panels share: a translucent tool window owned by its map window,
// placed over the map area in screen coordinates, recording its place when it closes.
#pragma once

#include <QWidget>

class QSlider;

namespace gps {

class Tharitafrm;

class HaritaPaneli : public QWidget {
    Q_OBJECT
public:
    // opaklik: 0..255 of full opacity.
    HaritaPaneli(Tharitafrm* harita, const QString& baslik, int opaklik);

    Tharitafrm* harita() const { return harita_; }
    // Place and size given in the map area's coordinates.
    void alandaYerlestir(const QRect& yer);
    QRect alandakiYer() const;
    // Moves and, where it must, shrinks the panel, frame included, into the map area, so that it
    // covers neither the bars below the map nor reaches past the window; the top and left stay
    // where they are while the panel can shrink to its least size.
    void alanaSigdir();
    // An opacity slider from 20 to 255 that sets the panel's translucency directly.
    QSlider* opaklikSurgusu(int baslangic);

protected:
    // Records the panel's place (and choices) in the panel positions before it closes.
    virtual void yerKaydet() = 0;
    void closeEvent(QCloseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;  // the background gives the focus back

private:
    Tharitafrm* harita_;
};

} // namespace gps
