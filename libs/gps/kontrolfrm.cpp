// The navigation panel: its buttons press the map window's commands; the zoom slider keeps
// within 6 to 16 and zooms the map to its level.
#include "kontrolfrm.h"

#include "activity_log.h"
#include "haritafrm.h"
#include "mesajfrm.h"
#include "panel_positions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSlider>

namespace gps {

// Builds the panel and turns its controls into calls on the map window. The four pan buttons go
// straight to the window's own slots, while the zoom buttons pass through this class, because the
// slider has to move before its value is sent. A slider drag, a type choice and the guide box also
// end in calls on harita(). The starting values are taken from the window before the signals are
// connected.
Tkontrolfrm::Tkontrolfrm(Tharitafrm* harita) : HaritaPaneli(harita, QStringLiteral("Kontrol"), 180)
{
    auto* y = new QGridLayout(this);
    y->setContentsMargins(4, 4, 4, 4);
    const auto dugme = [this](const char* metin) {
        auto* d = new QPushButton(QString::fromUtf8(metin), this);
        d->setFixedSize(30, 26);
        d->setFocusPolicy(Qt::NoFocus);
        return d;
    };
    btn_yukari = dugme("▲");
    btn_sola = dugme("◀");
    btn_asagi = dugme("▼");
    btn_saga = dugme("▶");
    btn_yaklas = dugme("+");
    btn_uzaklas = dugme("-");
    y->addWidget(btn_yukari, 0, 1);
    y->addWidget(btn_sola, 1, 0);
    y->addWidget(btn_saga, 1, 2);
    y->addWidget(btn_asagi, 2, 1);
    y->addWidget(btn_yaklas, 3, 0);
    y->addWidget(btn_uzaklas, 3, 2);
    tb_zoom = new QSlider(Qt::Horizontal, this);
    tb_zoom->setRange(6, 16);
    // The zoom in the parameter list is not limited when it is read, so it is brought into the
    // slider's range here: 3 shows as 6 and 20 as 16.
    tb_zoom->setValue(std::clamp(harita->parametreler().zoom, 6, 16));
    y->addWidget(tb_zoom, 4, 0, 1, 3);
    cb_haritatipi = new QComboBox(this);
    cb_haritatipi->addItems({QStringLiteral("Harita"), QStringLiteral("Uydu"), QStringLiteral("Karma")});
    cb_haritatipi->setCurrentIndex(harita->cb_haritatipi->currentIndex());
    y->addWidget(cb_haritatipi, 5, 0, 1, 3);
    cb_klavuz = new QCheckBox(QStringLiteral("Klavuzu Göster"), this);
    y->addWidget(cb_klavuz, 6, 0, 1, 3);

    connect(btn_yukari, &QPushButton::clicked, harita, &Tharitafrm::btn_yukariClick);
    connect(btn_sola, &QPushButton::clicked, harita, &Tharitafrm::btn_solaClick);
    connect(btn_asagi, &QPushButton::clicked, harita, &Tharitafrm::btn_asagiClick);
    connect(btn_saga, &QPushButton::clicked, harita, &Tharitafrm::btn_sagaClick);
    connect(btn_yaklas, &QPushButton::clicked, this, &Tkontrolfrm::btn_yaklasClick);
    connect(btn_uzaklas, &QPushButton::clicked, this, &Tkontrolfrm::btn_uzaklasClick);
    // Released rather than value-changed: a drag sends one zoom when it ends, and setValue calls
    // from code send none.
    connect(tb_zoom, &QSlider::sliderReleased, this, [this] { this->harita()->zoomAyarla(tb_zoom->value()); });
    connect(cb_haritatipi, &QComboBox::activated, this, &Tkontrolfrm::cb_haritatipiChange);
    connect(cb_klavuz, &QCheckBox::clicked, this, &Tkontrolfrm::cb_klavuzClick);
}

// setValue does not raise sliderReleased, so the zoom is passed on explicitly. At 16 nothing is
// sent.
void Tkontrolfrm::btn_yaklasClick()
{
    if (tb_zoom->value() >= 16)
        return;
    tb_zoom->setValue(tb_zoom->value() + 1);
    harita()->zoomAyarla(tb_zoom->value());
}

void Tkontrolfrm::btn_uzaklasClick()
{
    if (tb_zoom->value() <= 6)
        return;
    tb_zoom->setValue(tb_zoom->value() - 1);
    harita()->zoomAyarla(tb_zoom->value());
}

void Tkontrolfrm::cb_haritatipiChange(int tip)
{
    if (!harita()->sayfaYuklendi()) {
        mesaj_goster(QStringLiteral("Haritanın yüklenmesini bekleyin"));
        return;
    }
    harita()->haritaTipiSec(tip, true);
}

void Tkontrolfrm::cb_klavuzClick(bool acik)
{
    // An exception must not escape a slot into Qt's event handling, so a script error ends here as
    // a line in the history.
    try {
        harita()->klavuzGosterimAyarla(acik);
    } catch (const BetikHatasi& h) {
        gecmis_ekle(QString::fromUtf8(h.what()));
    }
}

void Tkontrolfrm::yerKaydet()
{
    // A history map remembers its panel place apart from the other modes, which share p.navi.
    PanelYerleri& p = panelYerleri();
    (harita()->mod() == GecmisHaritasi ? p.naviGecmis : p.navi).yer = alandakiYer();
}

} // namespace gps
