// The extension manager's panels are placed by hand at their fixed positions, as designed.
#include "eklentiyoneticisifrm.h"

#include "bind_scm.h"
#include "eklenti_host.h"
#include "formliste.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace core {
namespace {

const QColor kZemin(217, 214, 197);

void zeminVer(QWidget* w)
{
    // A plain child widget paints its palette's Window colour only with this switched on.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kZemin);
    w->setPalette(p);
}

QLabel* etiket(QWidget* parent, const QString& text, int left, int top, int pointSize, bool bold, bool italic)
{
    auto* label = new QLabel(text, parent);
    QFont f(QStringLiteral("Arial"), pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    label->setFont(f);
    label->move(left, top);
    // Measured after the font is set, since the size depends on it. A caller that needs a fixed
    // box sets the size afterwards, as the description label does.
    label->adjustSize();
    return label;
}

} // namespace

Teklentiyoneticisifrm::Teklentiyoneticisifrm(EklentiHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      host_(host)
{
    setObjectName(QStringLiteral("eklentiyoneticisifrm"));
    setWindowTitle(QStringLiteral("Eklentiler Yöneticisi"));
    // Closing also deletes the window, so it has to be created with new and no pointer to it may
    // be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(618, 433);
    zeminVer(this);
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    kaydirici_ = new QScrollArea(this);
    kaydirici_->setObjectName(QStringLiteral("PageScroller1"));
    kaydirici_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirici_->setFrameShape(QFrame::NoFrame);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    icPanel_ = new QWidget;
    icPanel_->setObjectName(QStringLiteral("icpanel"));
    zeminVer(icPanel_);
    kaydirici_->setWidget(icPanel_);
    // Keeps the size goster() gives the inner panel. The view is 433 - 34 = 399 high: three
    // plug-ins need 3 * 111 + 12 = 345 and fit, four need 456 and scroll.
    kaydirici_->setWidgetResizable(false);
    zeminVer(kaydirici_->viewport());
    dikey->addWidget(kaydirici_, 1);

    auto* alt = new QWidget(this);
    alt->setObjectName(QStringLiteral("altpanel"));
    alt->setFixedHeight(34);
    auto* altYatay = new QHBoxLayout(alt);
    altYatay->setContentsMargins(6, 4, 6, 4);
    altYatay->addStretch(1);
    auto* kapat = new QPushButton(QStringLiteral("Kapat [Esc]"), alt);
    kapat->setObjectName(QStringLiteral("btn_kapat"));
    kapat->setFixedSize(112, 24);
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);
    altYatay->addWidget(kapat);
    dikey->addWidget(alt);
    formliste_ekle(this);
}

Teklentiyoneticisifrm::~Teklentiyoneticisifrm()
{
    // Done in the destructor so that the window leaves the list however it is destroyed, not only
    // through the close button.
    formliste_kaldir(this);
}

// To be called once per window: panelOlustur appends to the panel and button lists without
// emptying them, and the button positions must stay equal to the plug-in indexes.
void Teklentiyoneticisifrm::goster()
{
    // As wide as the window leaves beside the scroll bar; the window's size is fixed.
    icPanel_->resize(width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent), host_.sayi() * kPanelYuksekligi + 12);
    for (int i = 0; i < host_.sayi(); ++i)
        panelOlustur(i);
    // Comes last because children created before their parent is shown appear with it; panels
    // added afterwards would each need their own show().
    show();
}

void Teklentiyoneticisifrm::panelOlustur(int indeks)
{
    // The texts are copied into labels, so a later reload of the host does not change panels
    // already built.
    const Eklenti& e = host_.eklentiler().at(indeks);
    auto* panel = new QFrame(icPanel_);
    panel->setObjectName(QStringLiteral("eklentipanel%1").arg(indeks));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setLineWidth(2);
    zeminVer(panel);
    // Panels are stacked without gaps: index 2 starts at 2 * 111 = 222. The width is the one
    // goster() set just before.
    panel->setGeometry(0, indeks * kPanelYuksekligi, icPanel_->width(), kPanelYuksekligi);
    etiket(panel, e.isim, 8, 8, 14, false, false)->setObjectName(QStringLiteral("isim"));
    QLabel* bilgi = etiket(panel, e.bilgi, 8, 32, 8, false, true);
    bilgi->setObjectName(QStringLiteral("bilgi"));
    bilgi->setWordWrap(true);
    bilgi->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Replaces the one-line size from etiket with a box in which the text can wrap; what does not
    // fit is cut off rather than running into the "Dll" line at 62.
    bilgi->setFixedSize(581, 29);
    etiket(panel, QStringLiteral("Dll : ") + e.dosyaAdi, 8, 62, 8, true, false)->setObjectName(QStringLiteral("dll"));
    etiket(panel, QStringLiteral("Surum : ") + e.surum, 8, 76, 8, true, false)->setObjectName(QStringLiteral("surum"));
    etiket(panel, QStringLiteral("Hazırlayan : ") + e.hazirlayan, 8, 90, 8, false, false)
        ->setObjectName(QStringLiteral("hazirlayan"));
    auto* calistir = new QPushButton(QStringLiteral("Çalıştır"), panel);
    calistir->setObjectName(QStringLiteral("calistir"));
    calistir->setFlat(true);
    calistir->setGeometry(475, 78, 112, 24);
    connect(calistir, &QPushButton::clicked, this, [this, calistir] { calistirTikla(calistir); });
    // Both lists grow together, in index order; calistirTikla turns a button back into its plug-in
    // index by its position here.
    paneller_ << panel;
    butonlar_ << calistir;
}

void Teklentiyoneticisifrm::calistirTikla(QObject* buton)
{
    // A null or foreign object gives -1. The upper bound covers a host that was reloaded with
    // fewer plug-ins while this window stayed open.
    const int indeks = int(butonlar_.indexOf(qobject_cast<QPushButton*>(buton)));
    if (indeks < 0 || indeks >= host_.sayi()) {
        scm_mesaj_kritikdur(QStringLiteral("Eklenti ile Habeleşilemiyor"));
        return;
    }
    // The result is not used, so a plug-in that fails shows nothing here; the host only logs it.
    host_.eklenti_calistir(indeks, 0);
}

void Teklentiyoneticisifrm::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must match exactly, so Shift+Esc, for example, goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
        formliste_sec();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace core
