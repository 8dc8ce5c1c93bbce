// Panel frame: a tool window of the map window, so it floats above it, minimises with it and
// can be translucent; closing records its place and destroys it.
#include "harita_paneli.h"

#include "haritafrm.h"

#include <QCloseEvent>

namespace gps {

HaritaPaneli::HaritaPaneli(Tharitafrm* harita, const QString& baslik, int opaklik)
    : QWidget(harita, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , harita_(harita)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(baslik);
    setWindowOpacity(opaklik / 255.0);
}

void HaritaPaneli::alandaYerlestir(const QRect& yer)
{
    resize(yer.size());
    move(harita_->harita_panel->mapToGlobal(yer.topLeft()));
}

QRect HaritaPaneli::alandakiYer() const
{
    return QRect(harita_->harita_panel->mapFromGlobal(pos()), size());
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
