// The wait window: one instance for the life of the library, repainted when shown because the
// call that follows blocks the event loop.
#include "beklemefrm.h"

#include "mesajkutusufrm.h"
#include "ui/dialog_seam.h"

#include <QLabel>
#include <QStyle>

namespace lgn {

Tbeklemefrm& Tbeklemefrm::instance()
{
    static Tbeklemefrm* window = new Tbeklemefrm; // lives as long as the process
    return *window;
}

Tbeklemefrm::Tbeklemefrm() : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("VELT"));
    icon_ = new QLabel(this);
    icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    label_ = new QLabel(this);
}

void Tbeklemefrm::goster(const QString& text)
{
    label_->setText(text);
    layOutTextWindow(this, icon_, label_, 0);
    // Recorded like every window of the system; it asks nothing, so it takes no scripted answer.
    ui::DialogSeam::instance().note(ui::ShownDialog{QStringLiteral("bekleme"), windowTitle(), text, {}});
    show();
    repaint();
}

void Tbeklemefrm::kapat()
{
    hide();
}

QString Tbeklemefrm::text() const
{
    return label_->text();
}

} // namespace lgn
