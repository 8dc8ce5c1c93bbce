// Tmesaj2frm: a caption-less notice that stays on top, centred on the screen, and closes itself
// after the given seconds; mesaj2_goster shows it without blocking.
#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace gps {

class Tmesaj2frm : public QWidget {
    Q_OBJECT
public:
    Tmesaj2frm(const QString& mesaj, int saniye, QWidget* ebeveyn = nullptr);

    QLabel* Label1;
    QTimer* tmr_sure;   // one-second count-down

private:
    void tmr_sureTimer();
    int kalan_;
};

// Shows the notice and gives the focus back to the map window; returns at once. While a test
// scripts the dialog seam the notice is only recorded (kind "bilgi2").
void mesaj2_goster(const QString& mesaj, int saniye, QWidget* harita);

} // namespace gps
