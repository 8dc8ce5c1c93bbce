// History playback of a history map: the moving marker along the window's copy of the history
// list, under the slider and the playback timer, and the stop markers by the display mode.
#include "haritafrm.h"

#include "activity_log.h"
#include "library_state.h"
#include "map_page.h"
#include "noktadetaygecmisfrm.h"
#include "script_statements.h"
#include "text_fields.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace gps {

namespace {
// Milliseconds between playback steps, indexed by the speed selector's entry, so the order here
// must match the order of its entries.
constexpr int kHizlar[] = {500, 1000, 2000, 5000, 10000};  // "0,5 sn" .. "10 sn"
}

// Resets the playback state from the host's list: rows first, then the stops found in the same
// lines, then the bar. Stop indexes point into gecmis_, so both lists must come from the same
// snapshot.
void Tharitafrm::gecmisKur()
{
    // The host keeps its list; this window reads it once, so a second history window or a
    // host that changes its list later cannot change what this one plays back.
    const QStringList* liste = kutuphane().gecmisListesi;
    const QStringList satirlar = liste ? *liste : QStringList();
    gecmis_.clear();
    for (const QString& s : satirlar)
        gecmis_.push_back(gecmisSatiriOku(s));
    duraklar_.clear();
    if (duraksamaAnalizi())
        for (const QString& d : gecmis_duraksamaBul(satirlar, p_.duraksamaDakika))
            duraklar_.push_back({tamsayiOku(alan(d, 1, QLatin1Char('|'))).value_or(0), d.section(QLatin1Char('|'), 1)});
    // Runs parallel to duraklar_ and is indexed without a check while marking, so it must be
    // resized whenever the stop list changes.
    durakGosterilen_.assign(duraklar_.size(), false);
    duraksamaGosterimi_ = DuraksamaTumu;
    gecmisIsaretci_ = true;

    gecmis_panel->show();
    gecmis_panel->setEnabled(false);
    tmr_gecmis->stop();
    btn_oynat->show();
    btn_duraklat->hide();
    // Keeps the range and value changes below from signalling until the method ends, which is why
    // the label is filled in by hand.
    const QSignalBlocker sessiz(gecmis_slider);
    // Five lines give positions 0 to 4; an empty list would give -1 and is held at 0.
    gecmis_slider->setRange(0, std::max(int(gecmis_.size()) - 1, 0));
    gecmis_slider->setValue(0);
    lbl_gecmis->setText(gecmis_.empty() ? QString() : gecmis_[0].tarih + QStringLiteral(" - ") + gecmis_[0].saat);
}

void Tharitafrm::gecmisIsaretciCiz()
{
    if (gecmis_.empty())
        return;
    const GecmisSatiri& g = gecmis_[0];
    // Object number 0 is the moving marker. This goes straight to betikCalistir, so a refusal
    // reaches the caller as BetikHatasi instead of being logged.
    betikCalistir(betik::objeOlustur(g.y, g.x, QString(), 0, {}, {}, {}, {}, 0, kutuphane().gecmisEtiketi));
    gecmisIsaretci_ = true;
    durakGosterilen_.assign(duraklar_.size(), false);
    if (!durakGosterilen_.empty())
        durakGosterilen_[0] = true;
}

void Tharitafrm::gecmisBetik(const QString& b)
{
    if (!sayfaYuklendi_)
        return;
    try {
        betikCalistir(b);
    } catch (const BetikHatasi& h) {
        gecmis_ekle(QString::fromUtf8(h.what()));
    }
}

void Tharitafrm::gecmisGoster()
{
    const int v = gecmis_slider->value();
    // With an empty history the slider still stands at 0, and this check catches it.
    if (v < 0 || std::size_t(v) >= gecmis_.size())
        return;
    const GecmisSatiri& g = gecmis_[std::size_t(v)];
    lbl_gecmis->setText(g.tarih + QStringLiteral(" - ") + g.saat);
    if (sayfaYuklendi_) {
        // Positions go to the page as the numbers they read as, so a line with a decimal comma
        // or stray text still gives a valid statement.
        if (duraksamaGosterimi_ == DuraksamaSecili) {
            // In this mode only the stop at the current position is drawn, so the moving marker
            // comes off once and the flag prevents repeated removals.
            if (gecmisIsaretci_) {
                gecmisBetik(betik::objeKaldir(0));
                gecmisIsaretci_ = false;
            }
            gecmisBetik(betik::git(g.y, g.x));
        } else if (gecmisIsaretci_) {
            gecmisBetik(betik::objeTasi(g.y, g.x, 0, {}, {}, {}));
            gecmisBetik(betik::git(g.y, g.x));
        } else {
            gecmisBetik(betik::objeOlustur(g.y, g.x, QString(), 0, {}, {}, {}, {}, 0, kutuphane().gecmisEtiketi));
            gecmisIsaretci_ = true;
        }
        if (duraksamaAnalizi())
            duraksamaIsaretle(v);
    }
    if (noktadetaygecmisfrm)
        noktadetaygecmisfrm->hareketSatiriniSec(v + 1);
}

void Tharitafrm::duraksamaIsaretle(int v)
{
    for (std::size_t i = 0; i < duraklar_.size(); ++i) {
        const Duraksama& d = duraklar_[i];
        // Stops are numbered from 1 because 0 belongs to the moving marker.
        const int n = int(i) + 1;
        const auto olustur = [&] {
            if (d.indeks < 0 || std::size_t(d.indeks) >= gecmis_.size())
                return;
            const GecmisSatiri& g = gecmis_[std::size_t(d.indeks)];
            gecmisBetik(betik::objeOlustur(g.y, g.x, QString(), n, {}, {}, {}, {}, 2, d.etiket));
            durakGosterilen_[i] = true;
        };
        const auto kaldir = [&] {
            gecmisBetik(betik::objeKaldir(n));
            durakGosterilen_[i] = false;
        };
        const bool gosterilen = durakGosterilen_[i];
        if (duraksamaGosterimi_ == DuraksamaYok) {
            kaldir();
        } else if (duraksamaGosterimi_ == DuraksamaTumu) {
            if (d.indeks < v && !gosterilen)
                olustur();
            else if (d.indeks >= v && gosterilen)
                kaldir();
        } else if (d.indeks == v) {
            // The same position can be shown again, so the old marker is removed before its number
            // is reused.
            if (gosterilen)
                kaldir();
            olustur();
        } else if (gosterilen) {
            kaldir();
        }
    }
}

// Returns the first match in list order, which is the nearest stop only while the list ascends; -1
// means none lies ahead.
int Tharitafrm::sonrakiDuraksama(int konum) const
{
    for (const Duraksama& d : duraklar_)
        if (d.indeks > konum)
            return d.indeks;
    return -1;
}

void Tharitafrm::duraksamaGosterimiAyarla(int gosterim)
{
    duraksamaGosterimi_ = gosterim;
    gecmisGoster();
}

bool Tharitafrm::oynatiliyor() const
{
    return tmr_gecmis->isActive();
}

void Tharitafrm::gecmisKonumAyarla(int konum, bool herDurumdaGoster)
{
    // A changed value shows itself through the slider; an unchanged one only when asked.
    if (gecmis_slider->value() != konum)
        gecmis_slider->setValue(konum);
    else if (herDurumdaGoster)
        gecmisGoster();
}

void Tharitafrm::btn_oynatClick()
{
    // Pressing play at the end starts over from the first line.
    if (gecmis_slider->value() >= gecmis_slider->maximum())
        gecmisKonumAyarla(0, false);
    tmr_gecmis->start();
    btn_oynat->hide();
    btn_duraklat->show();
}

void Tharitafrm::btn_duraklatClick()
{
    tmr_gecmis->stop();
    btn_duraklat->hide();
    btn_oynat->show();
}

void Tharitafrm::tmr_gecmisTimer()
{
    const int v = gecmis_slider->value();
    if (v >= gecmis_slider->maximum())
        return;
    int yeni = v + 1;
    // Playback jumps from stop to stop here; when none lies ahead, the -1 is raised to the
    // slider's minimum, 0.
    if (duraksamaGosterimi_ == DuraksamaSecili)
        yeni = std::max(sonrakiDuraksama(v), gecmis_slider->minimum());
    gecmisKonumAyarla(yeni, true);
    // Checked after the move, so with a maximum of 4 the step from 3 to 4 also pauses playback and
    // restores the play button.
    if (gecmis_slider->value() >= gecmis_slider->maximum())
        btn_duraklatClick();
}

void Tharitafrm::cb_hizChange(int secim)
{
    // A selector with no choice reports -1, which leaves the interval unchanged.
    if (secim >= 0 && secim < int(std::size(kHizlar)))
        tmr_gecmis->setInterval(kHizlar[secim]);
}

void Tharitafrm::gecmisKonumunaGit(int konum)
{
    // Pausing first keeps the next tick from moving off the requested row.
    if (oynatiliyor())
        btn_duraklatClick();
    gecmisKonumAyarla(konum, true);
}

} // namespace gps
