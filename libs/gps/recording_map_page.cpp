// The recording map page: statements are kept, not run; a refusing page keeps none.
#include "recording_map_page.h"

#include <QWidget>

namespace gps {

RecordingMapPage::RecordingMapPage(QWidget* ebeveyn) : widget_(new QWidget(ebeveyn))
{
    widget_->setAutoFillBackground(true);
}

RecordingMapPage::~RecordingMapPage() = default;  // the widget goes with its parent

bool RecordingMapPage::calistir(const QString& betik)
{
    if (reddet_)
        return false;
    betikler_.append(betik);
    return true;
}

} // namespace gps
