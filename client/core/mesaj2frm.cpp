// The count goes down once a second on the main thread's timer; a count below 1 counts as 1.
#include "mesaj2frm.h"

#include "yerel_dialog_sonuclari.h"

#include "ui/dialog_seam.h"

#include <QFrame>
#include <QTimer>

namespace core {
namespace {
// Shows a message that closes itself: the four public forms differ only in the two flags they hand
// to goster, which lays the window out and starts the timer, and Timer1Timer counts down and
// closes it. When the dialog seam takes the message, neither window nor timer starts.
constexpr int kYukseklik = 80;
} // namespace

Tmesaj2frm::Tmesaj2frm(QWidget* parent) : YerelDialog("Tmesaj2frm", QString(), true, parent), gorunum(this)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    gorunum.altCubuk->hide();
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Tmesaj2frm::Timer1Timer);
}

void Tmesaj2frm::goster(const QString& mesaj, int saniye, QWidget* sahip, bool basarisiz, bool bekle)
{
    if (sahip)
        sahip->repaint();
    // A message still counting is dropped first, so the new one gets its full time.
    Timer1->stop();
    hide();
    kalan_ = std::max(saniye, 1);
    bekle_ = bekle;
    gorunum.yerlestir(mesaj, basarisiz, kYukseklik);
    const ui::ShownDialog shown{QLatin1String(basarisiz ? yerel::basarisiz2 : yerel::basarili2), windowTitle(), mesaj, {}};
    if (!ui::DialogSeam::instance().note(shown)) {
        // Started before exec, which returns only after the dialog closes.
        Timer1->start();
        if (bekle)
            exec();
        else
            show();
    }
    if (sahip) {
        sahip->show();
        sahip->repaint();
    }
}

void Tmesaj2frm::Timer1Timer()
{
    // With 3 seconds the ticks leave 2, 1 and 0, and the third closes the message.
    if (--kalan_ > 0)
        return;
    Timer1->stop();
    // A waiting caller sits in exec, and done ends it with a result.
    if (bekle_)
        done(kTamam);
    else
        hide();
    emit kendiliginden_kapandi();
}

void Tmesaj2frm::basarisizGosterBekle(const QString& m, int s, QWidget* o) { goster(m, s, o, true, true); }
void Tmesaj2frm::basariliGosterBekle(const QString& m, int s, QWidget* o) { goster(m, s, o, false, true); }
void Tmesaj2frm::basarisizGoster(const QString& m, int s, QWidget* o) { goster(m, s, o, true, false); }
void Tmesaj2frm::basariliGoster(const QString& m, int s, QWidget* o) { goster(m, s, o, false, false); }

} // namespace core
