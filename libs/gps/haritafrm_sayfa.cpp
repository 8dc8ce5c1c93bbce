// The map window driving its page: the page-load watch, drawing, moving and removing points,
// the followed and guide points, and the browser's layout inside the map area.
#include "haritafrm.h"

#include "activity_log.h"
#include "browser_layout.h"
#include "katmanfrm.h"
#include "kontrol2frm.h"
#include "library_state.h"
#include "map_page.h"
#include "mesajfrm.h"
#include "noktadetayfrm.h"
#include "noktadetaygecmisfrm.h"
#include "script_statements.h"

#include "ui/close_key.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace gps {

// Turns the page's refusal into an exception, so a sequence of scripts stops at the first one that
// fails. Callers that must not let it escape catch BetikHatasi and log it.
void Tharitafrm::betikCalistir(const QString& betik)
{
    if (!sayfa_->calistir(betik))
        throw BetikHatasi("harita sayfası betiği kabul etmedi");
}

void Tharitafrm::tmr_yuklemeTimer()
{
    // The limit is tested before the next attempt. Counting from 0, failures 1 to 11 each leave
    // the timer running, and the tick after the eleventh finds 11 > 10 and gives up.
    if (basarisizDeneme_ > 10) {
        tmr_yukleme->stop();
        bekleme_panel->hide();
        update();
        mesaj_goster(QStringLiteral("Harita Yüklenemiyor"));
        gecmis_ekle(QStringLiteral("Bağlantı İptal Edildi"));
        return;
    }
    try {
        // Any BetikHatasi raised inside counts as one failed attempt. While the timer still runs,
        // the next tick starts the whole sequence again.
        sayfaBaglan();
    } catch (const BetikHatasi&) {
        ++basarisizDeneme_;
        gecmis_ekle(QStringLiteral("Bağlantı kurulamadı, tekrar deneniyor"));
    }
}

// Brings a loaded page to the window's state: centre, guide, map type, points, then layout. The
// scripts up to boyutla come before the timer is stopped and sayfaYuklendi_ is set, so a refusal
// among them leaves the window in its waiting state and the timer repeats them all.
void Tharitafrm::sayfaBaglan()
{
    if (!sayfa_->hazir())
        throw BetikHatasi("harita sayfası yüklenmedi");
    betikCalistir(betik::merkez(p_.merkezY, p_.merkezX, p_.zoom));
    klavuzGosterimAyarla(klavuz_);
    const QString tip = betik::haritaTipi(cb_haritatipi->currentIndex());
    if (!tip.isEmpty())
        betikCalistir(tip);
    noktalariCiz();
    tarayiciYerlestir();
    // Sent after tarayiciYerlestir, when the browser widget already has its final geometry.
    betikCalistir(betik::boyutla());
    tmr_yukleme->stop();
    sayfaYuklendi_ = true;
    gecmis_ekle(QStringLiteral("Bağlantı kuruldu"));
    if (mod_ == GecmisHaritasi) {
        gecmis_panel->setEnabled(!gecmis_.empty());  // an empty history has nothing to play
        gecmisGoster();
    }
    // A single-point window opens on its followed point, which overrides the centre sent above.
    // noktayaGit ignores an index outside the table, so -1 does no harm here.
    if (mod_ == TekNoktaHaritasi)
        noktayaGit(takipNokta_);
    tmr_animasyon->start();
    bekleme_panel->hide();
    update();
    tarayiciOdakla();
}

void Tharitafrm::klavuzGosterimAyarla(bool acik)
{
    klavuz_ = acik;
    betikCalistir(betik::klavuzGosterim(acik));
    klavuz_yatay->setVisible(acik);
    klavuz_dikey->setVisible(acik);
    if (acik) {
        // Both lines share their parent's area with the browser widget. Raising them puts them on
        // top of their siblings, so the browser does not cover them.
        klavuz_yatay->raise();
        klavuz_dikey->raise();
    }
}

void Tharitafrm::noktalariCiz()
{
    // General and single-point maps draw the whole table, a follow map draws its followed point,
    // and a history map draws its own marker instead of table points.
    if (mod_ == GenelHarita || mod_ == TekNoktaHaritasi) {
        for (int i = 0; i < noktaSayisi(); ++i)
            noktaCiz(i);
    } else if (mod_ == TakipHaritasi) {
        if (takipNokta_ < noktaSayisi())  // the host may have reloaded its table without it since set-up
            noktaCiz(takipNokta_);
    } else if (mod_ == GecmisHaritasi) {
        gecmisIsaretciCiz();
    }
}

void Tharitafrm::noktaCiz(int indeks)
{
    const HaritaNoktasi& n = nokta(indeks);
    // The last argument is the name without its spaces: "34 ABC 12" is sent as "34ABC12". The
    // visible name keeps them.
    QString anahtar = n.isim;
    anahtar.remove(QLatin1Char(' '));
    betikCalistir(betik::objeOlustur(n.y, n.x, n.isim, indeks, n.isim, n.bilgi2, n.bilgi3, n.bilgi4, n.sembol, anahtar));
}

void Tharitafrm::noktaKaldir(int n)
{
    // The followed and guide references are dropped before the script is sent. Even if the page
    // refuses it, noktaYenile no longer moves the map or the guide after this point.
    if (takipNokta_ == n)
        takipNokta_ = -1;
    if (klavuzNokta_ == n)
        klavuzNokta_ = -1;
    betikCalistir(betik::objeKaldir(n));
}

// Passes a point's new position on to the page. The three tests are independent: a shown point
// that is both followed and marked by the guide is moved, centred on and has the guide placed
// again, in that order. A history map is left alone.
void Tharitafrm::noktaYenile(int indeks)
{
    if (mod_ == GecmisHaritasi || !sayfaYuklendi_ || indeks < 0 || indeks >= noktaSayisi())
        return;
    sonBilgiYaz(indeks);
    const HaritaNoktasi& n = nokta(indeks);
    if (gosteriliyor(indeks))
        betikCalistir(betik::objeTasi(n.y, n.x, indeks, n.bilgi2, n.bilgi3, n.bilgi4));
    if (indeks == takipNokta_)
        betikCalistir(betik::git(n.y, n.x));
    if (indeks == klavuzNokta_)
        betikCalistir(betik::klavuzYerlestir(n.y, n.x));
}

// Returns true only when the change was made. Tkatmanfrm relies on this to put back a tick the map
// did not follow. A script error leaves through the exception before gosterilen_ is touched, so
// the flag keeps its old value.
bool Tharitafrm::noktaGoster(int indeks, bool goster)
{
    if (!sayfaYuklendi_ || indeks < 0 || indeks >= noktaSayisi())
        return false;
    if (goster)
        noktaCiz(indeks);
    else
        noktaKaldir(indeks);
    // The flags grow on demand, with false for the gap: index 7 with three flags stored resizes to
    // eight, and 3 to 6 read as not shown.
    if (std::size_t(indeks) >= gosterilen_.size())
        gosterilen_.resize(std::size_t(indeks) + 1, false);
    gosterilen_[std::size_t(indeks)] = goster;
    // The follow list holds just the shown points, so it is rebuilt after the change. That also
    // puts its selection back on the first row.
    if (kontrol2frm)
        kontrol2frm->listeyiDoldur();
    return true;
}

void Tharitafrm::noktayaGit(int indeks)
{
    if (indeks < 0 || indeks >= noktaSayisi())
        return;
    // Own points are sent from their read values, so a line written with a decimal comma
    // still gives a valid position.
    const HaritaNoktasi& n = nokta(indeks);
    betikCalistir(betik::git(n.y, n.x));
    if (indeks == klavuzNokta_)
        betikCalistir(betik::klavuzYerlestir(n.y, n.x));
}

void Tharitafrm::klavuzYerlestir(int indeks)
{
    // An index outside the table becomes -1, so callers pass -1 to remove the guide from the page.
    klavuzNokta_ = indeks >= 0 && indeks < noktaSayisi() ? indeks : -1;
    if (klavuzNokta_ < 0) {
        betikCalistir(betik::klavuzKaldir());
        return;
    }
    const HaritaNoktasi& n = nokta(klavuzNokta_);
    betikCalistir(betik::klavuzYerlestir(n.y, n.x));
}

void Tharitafrm::tarayiciYerlestir()
{
    // Falls back from the window's screen to the primary one, and to 1024 by 768 when there is
    // neither, so the layout gets a usable size.
    const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize e = ekran ? ekran->geometry().size() : QSize(1024, 768);
    const TarayiciYerlesimi y = tarayiciYerlesimi(harita_panel->size(), e);
    wb->setGeometry(y.tarayici);
    klavuz_yatay->setGeometry(y.yatayCizgi);
    klavuz_dikey->setGeometry(y.dikeyCizgi);
}

bool Tharitafrm::eventFilter(QObject* nesne, QEvent* olay)
{
    if ((nesne == this || nesne == harita_panel) && olay->type() == QEvent::Move) {
        panelleriAlanlaTasi();
    } else if (nesne == harita_panel && olay->type() == QEvent::Resize) {
        // Before the page connects, only the waiting panel is centred again. The browser gets its
        // place from sayfaBaglan later.
        if (sayfaYuklendi_)
            tarayiciYerlestir();
        else
            bekleme_panel->move(ortala(harita_panel->size(), bekleme_panel->size()));
        // The panels opened at a stored place stay inside the area as it shrinks.
        for (HaritaPaneli* p : std::initializer_list<HaritaPaneli*>{katmanfrm, noktadetayfrm, noktadetaygecmisfrm})
            if (p)
                p->alanaSigdir();
    } else if (nesne == static_cast<QObject*>(img_logo) && olay->type() == QEvent::MouseButtonRelease) {
        img_logoClick();
        return true;
    } else if (olay->type() == QEvent::KeyPress && nesne->isWidgetType()
               && static_cast<QWidget*>(nesne)->window() == this) {
        // Only keys for widgets of this window get here; those of another top-level window pass
        // on. When tusla returns true the key is consumed, so an arrow pressed in one of this
        // window's child widgets pans the map and does not reach that widget.
        const auto* tus = static_cast<QKeyEvent*>(olay);
        if (ui::isCloseKey(*tus)) { // Esc and F4 close the map as they close the program's lists
            btn_kapat->click();
            return true;
        }
        return tusla(tus->key(), tus->modifiers());
    }
    return QWidget::eventFilter(nesne, olay);
}

} // namespace gps
