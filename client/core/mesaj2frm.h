// Tmesaj2frm, the self-closing message: the failure/success look without a button, on top.
// The waiting forms are modal and close themselves after their seconds with the confirm
// result; the others return at once and hide themselves when the seconds have passed.
#pragma once

#include "mesaj_gorunumu.h"
#include "yerel_dialog.h"

class QTimer;

namespace core {

class Tmesaj2frm : public YerelDialog {
    Q_OBJECT
public:
    explicit Tmesaj2frm(QWidget* parent = nullptr);
    void basarisizGosterBekle(const QString& mesaj, int saniye, QWidget* sahip);
    void basariliGosterBekle(const QString& mesaj, int saniye, QWidget* sahip);
    void basarisizGoster(const QString& mesaj, int saniye, QWidget* sahip);
    void basariliGoster(const QString& mesaj, int saniye, QWidget* sahip);

    MesajGorunumu gorunum;
    QTimer* Timer1;
    int kalan() const { return kalan_; }
    bool bekliyor() const { return bekle_; }

signals:
    void kendiliginden_kapandi(); // the seconds have passed and the message went

private:
    void goster(const QString& mesaj, int saniye, QWidget* sahip, bool basarisiz, bool bekle);
    void Timer1Timer();
    int kalan_ = 0;
    bool bekle_ = false;
};

} // namespace core
