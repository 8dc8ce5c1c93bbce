// Panel frame: a tool window of the map window, so it floats above it, minimises with it and
// can be translucent; closing records its place and destroys it.
#include "harita_paneli.h"

#include "haritafrm.h"

#include <QCloseEvent>
#include <QSlider>
#include <QWindow>

#include <algorithm>

namespace gps {

HaritaPaneli::HaritaPaneli(Tharitafrm* harita, const QString& baslik, int opaklik)
    // Customised: the frame asks for the title and the close box only, no minimise or maximise.
    : QWidget(harita, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , harita_(harita)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);  // shown again after a restore without taking the focus
    setWindowTitle(baslik);
    setWindowOpacity(opaklik / 255.0);
    setFont(QFont(QStringLiteral("Arial"), 8));  // the panels are laid out for their small font
}

namespace {

// The narrowest panel whose title bar still shows its caption beside the frame's icon and boxes
// (the follow list opened 124 wide and its title read "...").
constexpr int kBaslikIcinEn = 160;

} // namespace

// Places are those of the panel's own area, without the frame: a window manager frames a panel
// only after it is shown, so a place set by the frame's corner before then came back one title
// bar higher at every close and the panel crept up from session to session.
void HaritaPaneli::alandaYerlestir(const QRect& yer)
{
    const QSize boyut(std::max(yer.width(), kBaslikIcinEn), yer.height());
    setGeometry(QRect(harita_->harita_panel->mapToGlobal(yer.topLeft()), boyut));
}

namespace {

// The least height a shrunk panel keeps: its title, a section header and a few rows.
constexpr int kEnAzYukseklik = 150;

// One side of a panel fitted into [0, alan): the start kept while the length, shrunk down to
// enAz, still fits after it; then the start moved back. Answers start and length.
std::pair<int, int> sigdir(int bas, int boy, int alan, int enAz)
{
    boy = std::min(boy, std::max(alan - std::max(bas, 0), std::min(enAz, boy)));
    boy = std::min(boy, alan);
    bas = std::clamp(bas, 0, std::max(alan - boy, 0));
    return {bas, boy};
}

} // namespace

void HaritaPaneli::alanaSigdir()
{
    const QSize alan = harita_->harita_panel->size();
    const QRect yer = alandakiYer();
    // Title bar and borders as the window system frames the panel now: the frame has to fit.
    const QMargins kenar = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect cerceve = yer.marginsAdded(kenar);
    const QSize kenarlar = cerceve.size() - yer.size();
    const auto [x, en] = sigdir(cerceve.x(), cerceve.width(), alan.width(), kBaslikIcinEn + kenarlar.width());
    const auto [y, boy] = sigdir(cerceve.y(), cerceve.height(), alan.height(), kEnAzYukseklik + kenarlar.height());
    const QRect yeni = QRect(x, y, en, boy).marginsRemoved(kenar);
    if (yeni != yer)
        alandaYerlestir(yeni);
}

QRect HaritaPaneli::alandakiYer() const
{
    return QRect(harita_->harita_panel->mapFromGlobal(geometry().topLeft()), size());
}

QSlider* HaritaPaneli::opaklikSurgusu(int baslangic)
{
    auto* s = new QSlider(Qt::Horizontal, this);
    s->setRange(20, 255);
    s->setValue(baslangic);
    s->setFocusPolicy(Qt::NoFocus);
    connect(s, &QSlider::valueChanged, this, [this](int v) { setWindowOpacity(v / 255.0); });
    return s;
}

void HaritaPaneli::closeEvent(QCloseEvent* olay)
{
    yerKaydet();
    QWidget::closeEvent(olay);
    harita_->panelKapandi(this);
}

void HaritaPaneli::mouseReleaseEvent(QMouseEvent* olay)
{
    QWidget::mouseReleaseEvent(olay);
    harita_->activateWindow();
}

} // namespace gps
