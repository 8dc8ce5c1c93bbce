// The service's version is asked once, by the timer, so the box is on the screen while the
// command waits.
#include "hakkindafrm.h"

#include "library_wrappers.h"
#include "manager_form.h"
#include "mainfrm.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace manager {

// Shows the manager's version at once and a placeholder for the service's, which Timer1Timer later
// replaces with the outcome of an "SRM" command. The one-shot timer starts in the constructor, and
// beforeScriptedRun calls the same slot directly, so a scripted run need not wait for it. seamText
// joins the two version labels as they stand at that moment, placeholder included.
Thakkindafrm::Thakkindafrm(QWidget* parent) : ManagerForm(parent, QStringLiteral("Hakkında"))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontLabel(QStringLiteral("VELTServer Servis Yöneticisi"), 12, true, this));
    layout->addWidget(new QLabel(QStringLiteral("Yönetici"), this));
    lbl_yoneticisurum = new QLabel(QStringLiteral("Versiyon 4.0.0 DNo:") + QLatin1String(kBuildTag), this);
    lbl_yoneticisurum->setObjectName(QStringLiteral("lbl_yoneticisurum"));
    layout->addWidget(lbl_yoneticisurum);
    layout->addWidget(new QLabel(QStringLiteral("Servis"), this));
    lbl_servissurum = new QLabel(QStringLiteral("...Bilgi Alınıyor..."), this);
    lbl_servissurum->setObjectName(QStringLiteral("lbl_servissurum"));
    layout->addWidget(lbl_servissurum);
    auto* close = new QPushButton(QStringLiteral("Tamam"), this);
    close->setObjectName(QStringLiteral("Button1"));
    setButtonResult(close, kAccept);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Thakkindafrm::Timer1Timer);
    Timer1->start();
    resize(320, 190);
}

void Thakkindafrm::Timer1Timer()
{
    // Needed for the direct call from beforeScriptedRun: a timeout still pending would send the
    // command a second time.
    Timer1->stop();
    const QString reply = komut(QStringLiteral("SRM"));
    // A reply "OK|17" shows "Versiyon 5.0 DNo:17". With any other first field, such as the "W1"
    // komut gives without a main window, the label says the version cannot be read.
    lbl_servissurum->setText(strparam(reply, 1, QStringLiteral("|")) == QStringLiteral("OK")
                                 ? QStringLiteral("Versiyon 5.0 DNo:") + strparam(reply, 2, QStringLiteral("|"))
                                 : QStringLiteral("Servisten Okunamıyor"));
}

QString Thakkindafrm::seamText() const
{
    return lbl_yoneticisurum->text() + u'\n' + lbl_servissurum->text();
}

} // namespace manager
