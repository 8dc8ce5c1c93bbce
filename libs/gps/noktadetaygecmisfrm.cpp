// The history details: filled from the window's copy of the history list and its own stops at
// opening; choosing a row moves the playback there; the options redraw the stop markers.
#include "noktadetaygecmisfrm.h"

#include "haritafrm.h"
#include "panel_positions.h"

#include "grid/grid_view.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace gps {

namespace {
// Ties two tables to the playback of a history map: rx lists the track's lines and rxd the stops.
// Both carry GNO, the zero-based history index plus one, and a chosen row is turned back into that
// index for gecmisKonumunaGit. The tables sit in two sections of which bolumAc keeps one open. The
// stop options are read from the window at opening and written back to it on a click.
constexpr int kBaslikYuksekligi = 26;
}

// The widgets must exist before the filling calls at the end, which use them. Without stop
// analysis the stop section is hidden, and so is the button of the track section, because there is
// nothing left to switch to.
Tnoktadetaygecmisfrm::Tnoktadetaygecmisfrm(Tharitafrm* harita)
    : HaritaPaneli(harita, QStringLiteral("Hareket Geçmişi"), 255)
    , rx(this,
         {QStringLiteral("GNO"), QStringLiteral("TARIHSAAT"), QStringLiteral("HAREKET"), QStringLiteral("ENLEM"),
          QStringLiteral("BOYLAM")},
         {sutun("GNO", "#", 28), sutun("TARIHSAAT", "Saat", 60), sutun("HAREKET", "Hareket", 70, 6),
          sutun("ENLEM", "Enlem", 70, 6), sutun("BOYLAM", "Boylam", 70, 6)})
    , rxd(this,
          {QStringLiteral("GNO"), QStringLiteral("ZAMANARALIK"), QStringLiteral("DURAKSAMA"), QStringLiteral("ENLEM"),
           QStringLiteral("BOYLAM")},
          {sutun("GNO", "#", 28), sutun("ZAMANARALIK", "Saat", 100), sutun("DURAKSAMA", "Duraklama", 60),
           sutun("ENLEM", "Enlem", 60), sutun("BOYLAM", "Boylam", 60)})
{
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(2, 2, 2, 2);
    y->setSpacing(2);
    QLabel* lbl_duraklar = nullptr;
    durak_bolum = bolumKur("Duraklama Posizyonları", &btn_duraklar, &lbl_duraklar, &durak_govde);
    auto* secenekler = new QWidget(durak_govde);
    auto* sy = new QGridLayout(secenekler);  // fits the panel's narrow default width
    sy->setContentsMargins(4, 0, 0, 0);
    sy->setVerticalSpacing(0);
    cb_duraksama = new QCheckBox(QStringLiteral("Duraksamaları İşaretle"), secenekler);
    rb_tumu = new QRadioButton(QStringLiteral("Tümü"), secenekler);
    rb_secili = new QRadioButton(QStringLiteral("Sadece Seçili"), secenekler);
    cb_duraksama->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    sy->addWidget(cb_duraksama, 0, 0, 1, 2);
    sy->addWidget(rb_tumu, 1, 0);
    sy->addWidget(rb_secili, 1, 1);
    durak_govde->layout()->addWidget(secenekler);
    durak_govde->layout()->addWidget(rxd.gorunum);
    hareket_bolum = bolumKur("Hareket Pozisyon Listesi", &btn_hareketler, &lbl_hareketler, &hareket_govde);
    hareket_govde->layout()->addWidget(rx.gorunum);
    y->addWidget(durak_bolum);
    y->addWidget(hareket_bolum);
    tb_opaklik = opaklikSurgusu(255);
    y->addWidget(tb_opaklik);

    connect(btn_duraklar, &QToolButton::clicked, this, [this] { bolumAc(true); });
    connect(btn_hareketler, &QToolButton::clicked, this, [this] { bolumAc(false); });
    connect(cb_duraksama, &QCheckBox::clicked, this, &Tnoktadetaygecmisfrm::cb_duraksamaClick);
    connect(rb_tumu, &QRadioButton::clicked, this, &Tnoktadetaygecmisfrm::rb_gosterimClick);
    connect(rb_secili, &QRadioButton::clicked, this, &Tnoktadetaygecmisfrm::rb_gosterimClick);
    connect(rx.gorunum, &QAbstractItemView::clicked, this, &Tnoktadetaygecmisfrm::rxClick);
    connect(rxd.gorunum, &QAbstractItemView::clicked, this, &Tnoktadetaygecmisfrm::rxdClick);
    // The clicked signal reports only the mouse; the filter lets the keyboard choose rows as well.
    rx.gorunum->installEventFilter(this);

    secenekleriKur();
    hareketleriDoldur();
    if (harita->duraksamaAnalizi()) {
        duraklariDoldur();
    } else {
        durak_bolum->hide();
        btn_hareketler->hide();
        // The cast relies on bolumKur giving the header a QHBoxLayout. The wider left margin
        // stands in for the hidden button.
        static_cast<QHBoxLayout*>(lbl_hareketler->parentWidget()->layout())->setContentsMargins(5, 0, 0, 0);
    }
}

// Builds one section, a header above a body, and hands its parts back through the three pointers,
// which must not be null. The body comes with an empty vertical layout for the caller to fill;
// Qt's parent chain owns it all.
QWidget* Tnoktadetaygecmisfrm::bolumKur(const char* baslik, QToolButton** dugme, QLabel** etiket, QWidget** govde)
{
    auto* bolum = new QWidget(this);
    auto* y = new QVBoxLayout(bolum);
    y->setContentsMargins(0, 0, 0, 0);
    y->setSpacing(1);
    auto* ust = new QWidget(bolum);
    ust->setFixedHeight(kBaslikYuksekligi);
    ust->setAutoFillBackground(true);
    ust->setStyleSheet(QStringLiteral("background: #dfe7ef;"));
    auto* uy = new QHBoxLayout(ust);
    uy->setContentsMargins(2, 0, 2, 0);
    *dugme = new QToolButton(ust);
    (*dugme)->setArrowType(Qt::RightArrow);
    (*dugme)->setAutoRaise(true);
    *etiket = new QLabel(QString::fromUtf8(baslik), ust);
    (*etiket)->setStyleSheet(QStringLiteral("font-weight: bold;"));
    (*etiket)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // clipped, as the panel may be narrow
    uy->addWidget(*dugme);
    uy->addWidget(*etiket, 1);
    *govde = new QWidget(bolum);
    auto* gy = new QVBoxLayout(*govde);
    gy->setContentsMargins(0, 0, 0, 0);
    gy->setSpacing(2);
    y->addWidget(ust);
    y->addWidget(*govde, 1);
    return bolum;
}

// Opens one section and folds the other. Hiding the body is not enough: the folded section is also
// capped at its header height so that the open one gets the freed space, and QWIDGETSIZE_MAX lifts
// that cap again.
void Tnoktadetaygecmisfrm::bolumAc(bool duraklar)
{
    duraklarAcik_ = duraklar;
    durak_govde->setVisible(duraklar);
    hareket_govde->setVisible(!duraklar);
    btn_duraklar->setArrowType(duraklar ? Qt::DownArrow : Qt::RightArrow);
    btn_hareketler->setArrowType(duraklar ? Qt::RightArrow : Qt::DownArrow);
    durak_bolum->setMaximumHeight(duraklar ? QWIDGETSIZE_MAX : kBaslikYuksekligi);
    hareket_bolum->setMaximumHeight(duraklar ? kBaslikYuksekligi : QWIDGETSIZE_MAX);
}

void Tnoktadetaygecmisfrm::secenekleriKur()
{
    // Set from the window's display mode without running the options' own handlers.
    const int gosterim = harita()->duraksamaGosterimi();
    // The blockers act until the method returns, and then the three controls signal again.
    const QSignalBlocker b1(cb_duraksama), b2(rb_tumu), b3(rb_secili);
    // With DuraksamaYok the box is clear, yet rb_tumu is still checked though disabled, so ticking
    // the box later starts with all stops.
    cb_duraksama->setChecked(gosterim != DuraksamaYok);
    (gosterim == DuraksamaSecili ? rb_secili : rb_tumu)->setChecked(true);
    rb_tumu->setEnabled(gosterim != DuraksamaYok);
    rb_secili->setEnabled(gosterim != DuraksamaYok);
    bolumAc(gosterim == DuraksamaSecili);
}

void Tnoktadetaygecmisfrm::hareketleriDoldur()
{
    rx.bosalt();
    // A line whose date or time does not read is left out of the track, as in the stop analysis:
    // it moves 0, and the next line's movement counts from the last line that reads.
    const std::vector<GecmisSatiri>& gecmis = harita()->gecmis();
    // Points into the window's own vector, which this loop leaves unchanged. For lines A, B, C
    // with an unreadable time in B, the rows show 0, 0 and the distance from A to C.
    const GecmisSatiri* onceki = nullptr;
    for (std::size_t k = 0; k < gecmis.size(); ++k) {
        const GecmisSatiri& g = gecmis[k];
        double hareket = 0;
        if (g.zaman.isValid()) {
            if (onceki)
                hareket = hareketMesafesi(*onceki, g);
            onceki = &g;
        }
        // An unreadable line still gets its row, so GNO stays equal to index + 1 and the row
        // lookups hold.
        rx.veri.append({int(k) + 1, g.saat, hareket, g.y, g.x});
    }
    rx.yenile();
    // The slider counts from 0 and GNO from 1: slider value 4 selects the row with GNO 5.
    hareketSatiriniSec(harita()->gecmis_slider->value() + 1);
}

// Needs the window's stops to be worked out already. A label "a/b" becomes "a - b"; only the first
// slash is replaced, and a label without one is shown unchanged.
void Tnoktadetaygecmisfrm::duraklariDoldur()
{
    rxd.bosalt();
    for (const Duraksama& d : harita()->duraklar()) {
        QString aralik = d.etiket;
        if (aralik.contains(QLatin1Char('/')))
            aralik = aralik.section(QLatin1Char('/'), 0, 0) + QStringLiteral(" - ") + aralik.section(QLatin1Char('/'), 1);
        // GNO is that of the track line at which the stop is recorded, which is how rxdClick finds
        // it in rx. The last three columns are left empty.
        rxd.veri.append({d.indeks + 1, aralik, QVariant(), QVariant(), QVariant()});
    }
    rxd.yenile();
}

// Returns what satiraGit reports for the row with this GNO.
bool Tnoktadetaygecmisfrm::hareketSatiriniSec(int gno)
{
    return rx.satiraGit(QStringLiteral("GNO"), gno);
}

// Column 0 is GNO, so GNO 5 moves the playback to index 4. With no row selected nothing moves.
void Tnoktadetaygecmisfrm::rxClick()
{
    const int satir = rx.seciliSatir();
    if (satir >= 0)
        harita()->gecmisKonumunaGit(rx.veri.allRows()[satir].value(0).toInt() - 1);
}

void Tnoktadetaygecmisfrm::rxdClick()
{
    const int satir = rxd.seciliSatir();
    if (satir < 0)
        return;
    const int gno = rxd.veri.allRows()[satir].value(0).toInt();
    // The playback moves only when the track table has a row with this number.
    if (rx.satirBul(QStringLiteral("GNO"), gno) >= 0)
        harita()->gecmisKonumunaGit(gno - 1);
}

void Tnoktadetaygecmisfrm::cb_duraksamaClick()
{
    const bool isaretle = cb_duraksama->isChecked();
    rb_tumu->setEnabled(isaretle);
    rb_secili->setEnabled(isaretle);
    // A cleared box wins over the radio buttons, whose choice is kept for the next time it is
    // ticked.
    harita()->duraksamaGosterimiAyarla(!isaretle ? DuraksamaYok : rb_tumu->isChecked() ? DuraksamaTumu : DuraksamaSecili);
}

// The radio buttons are enabled only while the box is ticked, so DuraksamaYok is not a case here.
void Tnoktadetaygecmisfrm::rb_gosterimClick()
{
    harita()->duraksamaGosterimiAyarla(rb_tumu->isChecked() ? DuraksamaTumu : DuraksamaSecili);
}

bool Tnoktadetaygecmisfrm::eventFilter(QObject* nesne, QEvent* olay)
{
    // On release the table has already handled the key press, so the selection read by rxClick is
    // the new one. The event is not consumed but goes on to the base class.
    if (nesne == rx.gorunum && olay->type() == QEvent::KeyRelease)
        rxClick();
    return HaritaPaneli::eventFilter(nesne, olay);
}

void Tnoktadetaygecmisfrm::yerKaydet()
{
    panelYerleri().noktaDetayGecmis.yer = alandakiYer();
}

} // namespace gps
