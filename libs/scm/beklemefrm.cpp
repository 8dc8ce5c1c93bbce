// Wait window: borderless and on top, drawn at once on every show call so it reads right even
// while the caller keeps the main thread busy.
#include "beklemefrm.h"

#include "ui/dialog_seam.h"

#include "scm/dialog_sonuclari.h"
#include "pencere.h"
#include "scm_durum.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>

namespace scm {
namespace {

QPointer<Tbeklemefrm>& tutulan()
{
    static QPointer<Tbeklemefrm> p;
    return p;
}

} // namespace

Tbeklemefrm::Tbeklemefrm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Tbeklemefrm"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    pencere_hazirla(this);
    setFixedSize(240, 61);
    auto* lay = new QHBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    lay->addWidget(Label1);
}

void Tbeklemefrm::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xf4, 0xf4, 0xf4));
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void bekleme_goster(const QString& metin)
{
    if (!tutulan()) {
        tutulan() = new Tbeklemefrm(sahip());
        ekranOrtala(tutulan());
    }
    Tbeklemefrm* f = tutulan();
    f->Label1->setText(metin);
    // Recorded like every window; it asks nothing, so it takes no scripted answer.
    ui::DialogSeam::instance().note(ui::ShownDialog{QLatin1String(tur::bekleme), f->windowTitle(), metin, {}});
    f->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    f->show();
    f->raise();
    f->repaint();
}

void bekleme_kapat()
{
    if (Tbeklemefrm* f = tutulan()) {
        tutulan() = nullptr;
        f->close();
        delete f;
    }
}

Tbeklemefrm* bekleme_penceresi()
{
    return tutulan();
}

} // namespace scm
