// The slots are plain widgets placed by hand; mouse movement and clicks on a slot's panel,
// label or picture reach the slot through one event filter.
#include "solmenu.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

#include <cmath>

namespace core {
namespace {

void siyahYap(QWidget* w)
{
    // A plain child widget does not paint its palette background by itself, so without this flag
    // the black colour below would have no effect.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::black);
    w->setPalette(p);
}

// The built-in header picture `sagbutonimage`: a small arrow pointing right.
const QPixmap& sagbutonimage()
{
    // Drawn once, at the first call, and shared by the headers afterwards. A pixmap needs the
    // running GUI application, which is why this is a function and not a namespace constant.
    static const QPixmap picture = [] {
        QPixmap p(12, 12);
        p.fill(Qt::transparent);
        QPainter painter(&p);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x3A, 0x8F, 0xD8));
        const QPointF arrow[] = {{3, 1}, {10, 6}, {3, 11}};
        painter.drawPolygon(arrow, 3);
        return p;
    }();
    return picture;
}

void renkVer(QLabel* label, const QColor& color)
{
    QPalette p = label->palette();
    if (p.color(QPalette::WindowText) == color)
        return; // only set on change: no repaint of unchanged labels while the mouse moves
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

} // namespace

SolMenu::SolMenu(QWidget* arkaPanel, std::function<bool(const QString&)> izinli, QObject* parent)
    : QObject(parent), arkaPanel_(arkaPanel), izinli_(std::move(izinli))
{
    menuPanel_ = new QWidget(arkaPanel_);
    menuPanel_->setObjectName(QStringLiteral("solmenupanel"));
    siyahYap(menuPanel_);
    siyahYap(arkaPanel_);
    yonlendir(menuPanel_);
    kaydirma_ = new QScrollBar(Qt::Vertical, arkaPanel_);
    kaydirma_->setObjectName(QStringLiteral("solpanelkaydirma"));
    kaydirma_->setMinimum(0);
    kaydirma_->hide();
    // Scroll positions are steps, not pixels: position 3 puts the menu panel at y = -66. The x
    // coordinate is left alone.
    connect(kaydirma_, &QScrollBar::valueChanged, this, [this](int p) { menuPanel_->move(menuPanel_->x(), -kAdim * p); });
    // The back panel is watched for its resize events and needs no mouse tracking, so it does not
    // go through yonlendir.
    arkaPanel_->installEventFilter(this);
}

void SolMenu::yonlendir(QWidget* w)
{
    // Without tracking Qt sends move events only while a button is held down, and hovering would
    // not colour the labels.
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

void SolMenu::slotlariBirak()
{
    // Deleting the panel also deletes its label and picture, which are its children. The pointers
    // left in the list are dead until it is cleared just below.
    for (const Slot& s : slotlar_)
        delete s.panel;
    slotlar_.clear();
    // Back to a value no hover can pass, so the first move over the new labels is not taken for an
    // unchanged one.
    vurgulu_ = -2;
}

// Can be called again with another table, since the old slots are dropped first. The rights must
// be worked out before the layout, which hides the slots that are not permitted.
void SolMenu::solMenuOlustur(const QList<SolMenuGirdisi>& tablo)
{
    slotlariBirak();
    for (int i = 0; i < kSlotSayisi; ++i) {
        Slot s;
        s.panel = new QWidget(menuPanel_);
        s.panel->setObjectName(QStringLiteral("solmenuslot%1").arg(i));
        s.etiket = new QLabel(s.panel);
        s.etiket->move(25, 4);
        renkVer(s.etiket, Qt::white);
        s.resim = new QLabel(s.panel);
        s.resim->move(4, 4);
        s.resim->setScaledContents(true);
        // The label and the picture cover parts of the panel and get their own mouse events, so
        // they need the filter as much as the panel does.
        for (QWidget* w : {s.panel, static_cast<QWidget*>(s.etiket), static_cast<QWidget*>(s.resim)})
            yonlendir(w);
        // Slots without a table row keep the defaults: group 0, index 0, no text and no command.
        if (i < tablo.size() && i < 54) {
            const SolMenuGirdisi& g = tablo.at(i);
            s.grup = g.grup;
            s.indeks = g.indeks;
            s.anahtar = g.anahtar;
            s.komut = g.komut;
            s.etiket->setText(g.metin);
        }
        // Headers start visible and entries hidden, so the groups come up collapsed.
        s.panel->setVisible(s.indeks == 0 && i < 54);
        slotlar_ << s;
    }
    solMenuYetkiUygula();
    solMenuYerlestir();
}

// Works in two passes, because a header's right depends on the rights of its entries. It changes
// only the flags; solMenuYerlestir has to follow for the screen to show them.
void SolMenu::solMenuYetkiUygula()
{
    for (int i = 0; i < slotlar_.size(); ++i) {
        Slot& s = slotlar_[i];
        // A header counts as permitted for now, and an entry without a key needs no right. With no
        // permission function set, an entry that has a key is refused.
        s.izinli = i < 54 && (s.indeks == 0 || s.anahtar.isEmpty() || (izinli_ && izinli_(s.anahtar)));
    }
    for (int i = 0; i < 54 && i < slotlar_.size(); ++i) {
        Slot& baslik = slotlar_[i];
        if (baslik.indeks != 0)
            continue;
        bool girdiVar = false, izinliGirdi = false;
        for (const Slot& s : slotlar_)
            if (s.grup == baslik.grup && s.indeks > 0) {
                girdiVar = true;
                izinliGirdi = izinliGirdi || s.izinli;
            }
        // A header whose entries are all refused disappears with them, while one without entries
        // stays, so it can act as a command of its own.
        baslik.izinli = !girdiVar || izinliGirdi;
    }
}

void SolMenu::solMenuYerlestir()
{
    QList<Slot*> gorunen;
    for (Slot& s : slotlar_) {
        if (!s.izinli)
            s.panel->hide();
        else if (s.panel->isVisibleTo(menuPanel_))
            gorunen << &s;
    }
    const int yukseklik = int(gorunen.size()) * kSlotYuksekligi;
    const int arkaYukseklik = arkaPanel_->height();
    const int cubuk = kaydirma_->sizeHint().width();
    if (arkaYukseklik < yukseklik) {
        // With 30 visible slots the menu is 600 pixels high; in a back panel of 440 the excess of
        // 160 gives 8 + 1 = 9 steps. Nine steps of 22 move it by 198, enough to reach the last
        // slot.
        const int azami = int(std::nearbyint(double(yukseklik - arkaYukseklik) / kSlotYuksekligi)) + 1;
        kaydirma_->setGeometry(arkaPanel_->width() - cubuk, 0, cubuk, arkaYukseklik);
        kaydirma_->setMaximum(azami); // keeps the position, lowered to the new maximum
        kaydirma_->show();
        // Read after setMaximum, which may have lowered the position. The width leaves room for
        // the bar.
        menuPanel_->setGeometry(0, -kAdim * kaydirma_->value(), arkaPanel_->width() - cubuk, yukseklik);
    } else {
        // The bar keeps its position while hidden, so the menu panel is placed explicitly at the
        // top and does not follow it.
        kaydirma_->hide();
        kaydirma_->setGeometry(arkaPanel_->width() - cubuk, 2, cubuk, arkaYukseklik);
        menuPanel_->setGeometry(0, 2, arkaPanel_->width(), yukseklik);
    }
    kaydirma_->raise();
    for (int n = 0; n < gorunen.size(); ++n) {
        Slot& s = *gorunen[n];
        // The place comes from the position among the visible slots, not from the slot number, so
        // collapsed groups leave no gap: the third visible slot sits at y = 42.
        s.panel->setGeometry(2, n * kSlotYuksekligi + 2, menuPanel_->width() - 4, kSlotYuksekligi);
        QFont f = s.etiket->font();
        f.setBold(s.indeks == 0);
        s.etiket->setFont(f);
        s.etiket->move(s.indeks == 0 ? 25 : 35, 4);
        s.etiket->adjustSize();
        if (s.indeks == 0) {
            s.resim->setPixmap(sagbutonimage());
            s.resim->resize(sagbutonimage().size());
        }
    }
}

// With -1 no index matches and the labels all turn white.
void SolMenu::solMenuVurgula(int slot)
{
    if (slot == vurgulu_)
        return;
    vurgulu_ = slot;
    for (int i = 0; i < slotlar_.size(); ++i)
        renkVer(slotlar_[i].etiket, i == slot ? QColor(Qt::green) : QColor(Qt::white));
}

// A header with permitted entries toggles them and does not run its own command; a header without
// them runs it. Numbers outside the list are ignored, so slotOf's -1 may be passed.
void SolMenu::solMenuTikla(int slot)
{
    if (slot < 0 || slot >= slotlar_.size())
        return;
    const Slot& s = slotlar_.at(slot);
    int sayilan = 0;
    if (s.indeks == 0) {
        for (Slot& g : slotlar_)
            if (g.grup == s.grup && g.indeks > 0 && g.izinli) {
                // Entries are flipped one by one from their own state. Refused entries are skipped
                // above, so expanding a group cannot bring them onto the screen.
                g.panel->setVisible(!g.panel->isVisibleTo(menuPanel_));
                ++sayilan;
            }
        // Closes or opens the gap that the toggled entries leave, and adjusts the scroll bar to
        // the new height.
        solMenuYerlestir();
    }
    // For a header, zero counted entries means there was nothing to toggle. A slot without a
    // command does nothing here.
    if ((s.indeks > 0 || sayilan == 0) && s.komut)
        s.komut();
}

int SolMenu::slotOf(const QObject* nesne) const
{
    for (int i = 0; i < slotlar_.size(); ++i) {
        const Slot& s = slotlar_.at(i);
        if (nesne == s.panel || nesne == s.etiket || nesne == s.resim)
            return i;
    }
    return -1;
}

bool SolMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == arkaPanel_) {
        // The widget already has its new size when Qt sends this event, so the layout can read it.
        // The event is passed on untouched.
        if (event->type() == QEvent::Resize)
            solMenuYerlestir();
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        // Taken here, so the move does not travel on to the menu panel, which would undo it.
        const int slot = watched == menuPanel_ ? -1 : slotOf(watched);
        solMenuVurgula(slot);
        // Over the bare menu panel the event goes on to the panel itself.
        return slot >= 0;
    } else if (event->type() == QEvent::MouseButtonRelease
               && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // A click counts when the left button is released. A release on the bare menu panel finds
        // no slot and is passed on.
        const int slot = slotOf(watched);
        if (slot >= 0) {
            solMenuTikla(slot);
            return true;
        }
    }
    return false;
}

} // namespace core
