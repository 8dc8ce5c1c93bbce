// The about box: a small fixed dialog with the library name "VELT_GPS.dll" and its version.
#include "hakkindafrm.h"

#include "library_state.h"
#include "ui/dialog_seam.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace gps {

namespace {
// Used for the dialog's label and for the dialog seam's record, so both carry the same text.
QString surumMetni()
{
    return QStringLiteral("Sürüm %1").arg(QLatin1String(kSurum));
}
} // namespace

Thakkindafrm::Thakkindafrm(QWidget* ebeveyn)
    : QDialog(ebeveyn)
    , lbl_kutuphane(new QLabel(QLatin1String(kKutuphaneAdi), this))
    , lbl_surum(new QLabel(surumMetni(), this))
    , btn_tamam(new QPushButton(QStringLiteral("Tamam"), this))
{
    setWindowTitle(QStringLiteral("Hakkında"));
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(16, 12, 16, 12);
    auto* logo = new QLabel(QStringLiteral("VELTGPS"), this);
    logo->setStyleSheet(QStringLiteral("color: #1f3b5a; font-size: 18pt; font-weight: bold; font-style: italic;"));
    lbl_kutuphane->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* aciklama = new QLabel(QStringLiteral("GPS Takip Modülü"), this);
    auto* cizgi = new QFrame(this);
    cizgi->setFrameShape(QFrame::HLine);
    // The order of this list is the order from top to bottom; the button follows below it.
    for (QWidget* w : std::initializer_list<QWidget*>{logo, lbl_kutuphane, aciklama, lbl_surum, cizgi})
        y->addWidget(w, 0, Qt::AlignHCenter);
    y->addWidget(btn_tamam, 0, Qt::AlignHCenter);
    btn_tamam->setDefault(true);
    connect(btn_tamam, &QPushButton::clicked, this, &QDialog::accept);
    // Taken last, because the size hint depends on everything added above. The width is at least
    // 260: a hint of 210 by 190 gives 260 by 190.
    setFixedSize(sizeHint().expandedTo(QSize(260, 0)));
}

void hakkinda_goster(QWidget* ebeveyn)
{
    ui::DialogAnswer cevap;
    // When the seam takes the message, no dialog is built and the call returns at once; the answer
    // is not looked at, as there is nothing to choose.
    if (ui::DialogSeam::instance().intercept(
            {QStringLiteral("bilgi"), QStringLiteral("Hakkında"), QLatin1String(kKutuphaneAdi), {surumMetni()}}, &cevap))
        return;
    // Lives on the stack: exec blocks until the box is closed, then it is destroyed.
    Thakkindafrm f(ebeveyn);
    f.exec();
}

} // namespace gps
