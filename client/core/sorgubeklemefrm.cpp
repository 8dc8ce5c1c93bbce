// The wait form: borderless, centred, a framed label.
#include "sorgubeklemefrm.h"

#include "yerel_dialog.h"
#include "yerel_dialog_sonuclari.h"

#include "ui/dialog_seam.h"

#include <QLabel>

namespace core {

Tsorgubeklemefrm::Tsorgubeklemefrm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Tsorgubeklemefrm"));
    // The selector names the form itself, so the border is not inherited by the label inside it.
    setStyleSheet(QStringLiteral("#Tsorgubeklemefrm{border:2px solid #303030;background:white;}"));
    Label1 = new QLabel(QStringLiteral("Lütfen Bekleyin..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setBold(true);
    f.setPointSize(10);
    Label1->setFont(f);
    // Leaves a margin of 4 pixels on each side within the 280 by 60 form: 4 + 272 + 4 and 4 + 52 +
    // 4.
    Label1->setGeometry(4, 4, 272, 52);
    setFixedSize(280, 60);
    YerelDialog::ekranOrtala(this, true, true);
}

void Tsorgubeklemefrm::metinleGoster(const QString& metin)
{
    Label1->setText(metin);
    // This flag is also the state that usttenMi reports. In Qt, changing a window flag hides a
    // widget that was visible.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    ui::DialogSeam::instance().note(ui::ShownDialog{QLatin1String(yerel::bekleme), QString(), metin, {}});
    // Paints at once instead of waiting for the event loop, which a long operation keeps busy. Qt
    // ignores the call while the form is hidden.
    repaint();
}

void Tsorgubeklemefrm::goster()
{
    metinleGoster(QStringLiteral("Lütfen Bekleyin"));
}

void Tsorgubeklemefrm::kapat()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    close();
}

bool Tsorgubeklemefrm::usttenMi() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace core
