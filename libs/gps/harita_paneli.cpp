// Panel frame: a tool window of the map window, so it floats above it, minimises with it and
// can be translucent; closing records its place and destroys it.
#include "harita_paneli.h"

#include "haritafrm.h"

#include <QCloseEvent>
#include <QSlider>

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

void HaritaPaneli::alandaYerlestir(const QRect& yer)
{
    resize(std::max(yer.width(), kBaslikIcinEn), yer.height());
    move(harita_->harita_panel->mapToGlobal(yer.topLeft()));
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
    const QSize cerceve = frameGeometry().size() - size();  // title bar and borders, once shown
    const QRect yer = alandakiYer();
    const auto [x, en] = sigdir(yer.x(), yer.width() + cerceve.width(), alan.width(), kBaslikIcinEn + cerceve.width());
    const auto [y, boy] = sigdir(yer.y(), yer.height() + cerceve.height(), alan.height(), kEnAzYukseklik + cerceve.height());
    const QRect yeni(x, y, en - cerceve.width(), boy - cerceve.height());
    if (yeni == yer)
        return;
    resize(yeni.size());
    move(harita_->harita_panel->mapToGlobal(yeni.topLeft()));
}

QRect HaritaPaneli::alandakiYer() const
{
    return QRect(harita_->harita_panel->mapFromGlobal(pos()), size());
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
