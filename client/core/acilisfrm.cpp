// The splash window: 390 x 231, white, borderless, centred; its library labels are filled from
// the version exports when it is made, so all six libraries answer before anything else runs.
#include "acilisfrm.h"

#include "bind_dbu.h"
#include "bind_gps.h"
#include "bind_lgn.h"
#include "bind_msg.h"
#include "bind_rpr.h"
#include "bind_scm.h"
#include "startup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

namespace core {
namespace {

// Lays out a splash window at fixed pixel positions and paints its background by hand. The
// constructor makes the labels through one helper, which fits each to its text, and keeps them in
// the public members. During start-up adimGoster rewrites label4 and the progress bar, and
// pozisyon reads the step back from that hidden bar, its only store.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int pointSize, bool bold)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    QFont f(QStringLiteral("Arial"), pointSize);
    f.setBold(bold);
    l->setFont(f);
    l->adjustSize();
    l->move(x, y);
    return l;
}

} // namespace

Tacilisfrm::Tacilisfrm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), surum_(QString::fromLatin1(kProgramVersion))
{
    setObjectName(QStringLiteral("acilisfrm"));
    setWindowTitle(QStringLiteral("VELTEntegre"));
    setFixedSize(390, 231);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, QColor(0x20, 0x30, 0x48));
    setPalette(p);
    setAutoFillBackground(true);

    urunLabel = label(this, "urunLabel", QStringLiteral("VELTEntegre ") + surum_, 24, 52, 20, true);
    surumAciklamaLabel = label(this, "surumAciklamaLabel", QStringLiteral("(VELTEntegre V5.0 Ara Sürümüdür)"), 26, 88, 9, false);
    // Each row holds the address of a label member, so the loop can fill it in. The six version
    // calls run while this table is built, before the first library label exists.
    const struct { QLabel** target; const char* name; const char* library; QString version; } libraries[] = {
        {&label_SCM, "label_SCM", "VELT_SCM", scm_ver_surum()}, {&label_RPR, "label_RPR", "VELT_RPR", rpr_ver_surum()},
        {&label_GPS, "label_GPS", "VELT_GPS", gps_ver_surum()}, {&label_LGN, "label_LGN", "VELT_LGN", lgn_ver_surum()},
        {&label_DBU, "label_DBU", "VELT_DBU", dbu_ver_surum()}, {&label_MSG, "label_MSG", "VELT_MSG", msg_ver_surum()},
    };
    // The rows step down by 14 pixels: 118, 132 and so on to 188 for the sixth.
    int top = 118;
    for (const auto& lib : libraries) {
        *lib.target = label(this, lib.name, QLatin1String(lib.library) + QStringLiteral(".dll V") + lib.version, 26, top, 7,
                            false);
        top += 14;
    }
    label4 = label(this, "label4", QString(), 250, 210, 7, false);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 95);
    // A new QProgressBar has no progress and reports -1, so this makes pozisyon() start at 0.
    ProgressBar1->setValue(0);
    ProgressBar1->setGeometry(0, 400, 390, 10); // outside the window, and hidden
    ProgressBar1->hide();

    // On a 1920 x 1080 screen at the origin this gives (959,539) - (194,115) = (765,424). Without
    // a screen the position is left alone.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void Tacilisfrm::adimGoster(int pozisyon, const QString& adim)
{
    label4->setText(adim);
    label4->adjustSize();
    // Needs the width adjustSize has just set: a label 100 wide goes to x = 280, ending 10 pixels
    // from the edge.
    label4->move(width() - label4->width() - 10, 212);
    // QProgressBar ignores a value outside its range, so 96 would leave the previous position
    // standing.
    ProgressBar1->setValue(pozisyon);
    if (isVisible())
        repaint();
}

int Tacilisfrm::pozisyon() const { return ProgressBar1->value(); }

// The built-in background: a band of the product's blue across the top and a thin rule at the
// foot, on white.
void Tacilisfrm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QLinearGradient band(0, 0, width(), 0);
    band.setColorAt(0, QColor(0x0B, 0x3C, 0x74));
    band.setColorAt(1, QColor(0x3A, 0x8F, 0xD8));
    painter.fillRect(QRect(0, 0, width(), 40), band);
    painter.fillRect(QRect(0, height() - 26, width(), 1), QColor(0xC8, 0xD2, 0xDE));
    painter.setPen(QColor(0x0B, 0x3C, 0x74));
    // A one-pixel pen draws the right and bottom lines just past the rectangle's size, so it is
    // shrunk by one to keep them inside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace core
