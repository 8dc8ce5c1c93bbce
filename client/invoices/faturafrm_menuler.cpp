// The document window's popup menus in their order, the barcode and lock marks with their two
// timers, the line grid's colours, the header hints and the income/expense button.
#include "invoices/faturafrm.h"

#include "invoices/invoice_store.h"

#include "bind_scm.h"
#include "kisayol.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QAction>
#include <QBoxLayout>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// Puts `sira` (missing entries skipped) first in `menu`, in that order; entries the list does
// not name keep their order after them.
void menuyuSirala(QMenu* menu, const QList<QAction*>& sira)
{
    QList<QAction*> digerleri = menu->actions();
    for (QAction* a : digerleri)
        menu->removeAction(a);
    for (QAction* a : sira)
        if (a && digerleri.removeOne(a))
            menu->addAction(a);
    menu->addActions(digerleri);
}

QAction* altMenu(QMenu* m) { return m ? m->menuAction() : nullptr; }

// A small padlock for the top bar.
QPixmap kilitResmi()
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    c.setPen(QPen(QColor(90, 90, 90), 2));
    c.drawArc(QRectF(4, 1, 8, 9), 0, 180 * 16);
    c.drawLine(QPointF(4, 5.5), QPointF(4, 8));
    c.drawLine(QPointF(12, 5.5), QPointF(12, 8));
    c.setPen(Qt::NoPen);
    c.setBrush(QColor(200, 150, 20));
    c.drawRoundedRect(QRectF(2, 7, 12, 8), 1.5, 1.5);
    return p;
}

const char* const f1Ipucu = "F2/Seriden Evrak Numarası Getir|F6/Seri Numarasını Bu Sistem İçin Özel Takip Et/İptal";
const char* const f1YazarkenIpucu = "F2/Seriden Evrak Numarası Getir";

} // namespace

void Tfaturafrm::kurTuslarVeMenuler()
{
    // "Ek Seçenekler": the F9, F11 and F12 items, then the others in their order.
    blabel3 = popupEntries.value(1);
    blabel4 = popupEntries.value(2);
    connect(blabel3, &QAction::triggered, this, &Tfaturafrm::blabel3Click);
    connect(blabel4, &QAction::triggered, this, &Tfaturafrm::blabel4Click);
    popup->setObjectName(s("PopupMenu3"));
    ekSecenekler->setObjectName(s("eksecenekbuton"));
    menuyuSirala(popup, {blabel3, blabel4, f12menuitem, altMenu(yeniCariHareketMenusu), altMenu(ftd), tevkifatmenuitem,
                         terminalidmenuitem, utarKampanyalarnUygula1, altMenu(iskontoYansitmalari), BarkodDetaylar1,
                         MerkezBankasDvizKurlar1, MatbuYazdr1, YazdrBoA41, YazdrBoA51});

    // The line grid's popup; a double click moves the line back into the editor.
    kalemPopup->setObjectName(s("PopupMenu1"));
    QAction* kdat = new QAction(s("Kalemi Düzeltme Alanlarına Taşı"), kalemPopup);
    QAction* sil = new QAction(s("Satırı Sil"), kalemPopup);
    kalemPopup->addActions({kdat, sil});
    connect(kdat, &QAction::triggered, this, &Tfaturafrm::kdatClick);
    connect(sil, &QAction::triggered, this, &Tfaturafrm::satirisilClick);
    menuyuSirala(kalemPopup, {kdat, sil, evkifatOrannBelirle1, rninDepoDalm1, KalemDetaylar1, FiyatlarFiyatListesindenAl1,
                              ExceleGnder2});
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, &Tfaturafrm::kdatClick);
    PopupMenu2->setObjectName(s("PopupMenu2"));

    // The first column coloured by the line's kind: stock, income/expense, deposit.
    kalemModeli_->setRowBackground([this](int, int kaynak, int sutun) -> QColor {
        const db::Dataset& rx = store_->rx();
        if (sutun != 0 || kaynak < 0 || kaynak >= rx.recordCount())
            return {};
        switch (db::Dataset::toInteger(rx.valueAt(kaynak, rx.fieldIndex(s("KALEMTIP"))))) {
        case 0: return QColor(Qt::blue);
        case 1: return QColor(Qt::red);
        case 2: return QColor(255, 102, 255);
        default: return {};
        }
    });

    // "Barkod" on the bottom bar and the lock picture on the top bar, each with its timer.
    barkodlabel = new QLabel(s("Barkod"), this);
    barkodlabel->setObjectName(s("barkodlabel"));
    barkodlabel->setStyleSheet(s("color: #b00000; font-weight: bold;"));
    barkodlabel->hide();
    dugmeler()->insertWidget(0, barkodlabel);
    kilitimage = new QLabel(panelfaturaust);
    kilitimage->setObjectName(s("kilitimage"));
    kilitimage->setPixmap(kilitResmi());
    kilitimage->hide();
    if (auto* satir = qobject_cast<QBoxLayout*>(panelfaturaust->layout()->itemAt(1)->layout()))
        satir->insertWidget(satir->indexOf(kilitbutonpanel), kilitimage);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(s("Timer1"));
    kilittimer = new QTimer(this);
    kilittimer->setObjectName(s("kilittimer"));
    for (QTimer* t : {Timer1, kilittimer})
        t->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &Tfaturafrm::Timer1Timer);
    connect(kilittimer, &QTimer::timeout, this, &Tfaturafrm::kilittimerTimer);
    Timer1->start();
    kilittimer->start();

    // Header hints: fixed ones by the record window, the number fields' by their text.
    ipucuBagla(dedit1, s("Enter/Kodu Bul|F2/Listeden Seç|Ctrl+D/Listeden Seç (Tüm Pencere İçin)"), 0);
    const QString iskontoIpucu = s("F6/Fatura Tutarı Belirterek Yüzde Cari İskonto Oluştur|F7/İskonto Tutarı "
                                   "Belirterek Yüzde Cari İskonto Oluştur");
    for (QLineEdit* e : {i1, i2})
        ipucuBagla(e, iskontoIpucu, 1);
    for (QLineEdit* e : {f1, f5, f3}) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this, e] { baslikIpucu(e, false); });
    }
    for (QWidget* w : gpanel1->findChildren<QWidget*>())
        w->installEventFilter(this);

    // The income/expense code's button picks as F2 does; a name typed without a card is refused.
    g1Buton = g1->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    g1Buton->setObjectName(s("g1Buton"));
    connect(g1Buton, &QAction::triggered, this, [this] { gelirGiderSec(false); });
    connect(g2, &QLineEdit::textEdited, this, &Tfaturafrm::g2Change);
}

void Tfaturafrm::eksecenekbutonClick() { popup->popup(QCursor::pos()); } // aboutToShow sets the kind items

void Tfaturafrm::baslikIpucu(QLineEdit* alan, bool giris)
{
    if (alan->text().isEmpty())
        core::kisayol_gizle(baslikIpucu_);
    else
        core::kisayol_goster(baslikIpucu_, alan, this, 0, s(giris ? f1Ipucu : f1YazarkenIpucu), this);
}

// The header's own events: entering it shows the middle part, the number fields' hints.
bool Tfaturafrm::baslikOlayi(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusIn && w && gpanel1->isAncestorOf(w))
        gpanel1Enter();
    auto* alan = qobject_cast<QLineEdit*>(watched);
    if (!alan || (alan != f1 && alan != f3 && alan != f5))
        return false;
    if (event->type() == QEvent::FocusIn)
        baslikIpucu(alan, true);
    else if (event->type() == QEvent::FocusOut || event->type() == QEvent::KeyPress)
        core::kisayol_gizle(baslikIpucu_);
    return false;
}

void Tfaturafrm::g2Change()
{
    if (!g2->hasFocus() || editor_.gelirGiderId > 0 || editor_.stokId > 0)
        return;
    scm_mesaj2_kritikdur(s("Gelir/Gider/Hizmet kartı seçin"), 1, this);
    g1->setFocus();
}

} // namespace invoices
