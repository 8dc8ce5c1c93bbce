// Self-closing box: shown without waiting, counts down once a second and frees itself on the
// tick that finds one second left; a count of 0 or less never reaches that tick.
#include "mesaj2frm.h"

#include "mesaj_gorunum.h"
#include "pencere.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace scm {

namespace {
// Shows a short message in a frameless tool window that does not take the focus. The constructor
// builds the parts and starts the timer, hazirla then sets the count, text, size and icon, and
// Timer1Timer closes the window. WA_DeleteOnClose makes that close delete the object, so it must
// live on the heap and no pointer to it may be used afterwards.
constexpr int kYukseklik = 80;
}

Tmesaj2frm::Tmesaj2frm(QWidget* parent)
    : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("Tmesaj2frm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    pencere_hazirla(this);
    QWidget* ic = mesajCercevesi(this);
    Label1 = mesajEtiketi(ic);
    Image1 = mesajResmi(ic, QStyle::SP_MessageBoxCritical, "Image1");
    Image2 = mesajResmi(ic, QStyle::SP_MessageBoxInformation, "Image2");
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Tmesaj2frm::Timer1Timer);
    Timer1->start();
}

void Tmesaj2frm::hazirla(const QString& mesaj, int saniye, bool kritik)
{
    kalan = saniye;
    // Must precede the width, as it sizes the label; a one-line text adds 0 and leaves h at 80.
    const int h = kYukseklik + mesajiYerlestir(Label1, mesaj, 120);
    const int w = Label1->width() + 120;
    Label1->move(75, 30);
    Image1->move(35, 22);
    Image2->move(35, 22);
    QWidget* ic = Label1->parentWidget();
    ic->parentWidget()->setGeometry(0, 0, w, h);
    ic->setGeometry(2, 2, w - 4, h - 4);
    setFixedSize(w, h);
    const QScreen* ekran = QGuiApplication::primaryScreen();
    move(ekranSolu(w), ekran ? (ekran->geometry().height() - h) / 2 : 0);
    Image1->setVisible(kritik);
    Image2->setVisible(!kritik);
    // Changing a window flag hides a visible widget, so hazirla belongs before show().
    if (!kritik)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void Tmesaj2frm::Timer1Timer()
{
    // With saniye 3 the ticks find 3, 2 and 1, and the third one closes.
    if (kalan == 1) {
        Timer1->stop();
        close();
        return;
    }
    --kalan;
}

} // namespace scm
