// The point details: filled once at opening from the window's points; only the last-seen time
// changes while the panel is open.
#include "noktadetayfrm.h"

#include "haritafrm.h"
#include "panel_positions.h"

#include "grid/grid_view.h"

#include <QDateTime>
#include <QSlider>
#include <QVBoxLayout>

namespace gps {

// Shows the map window's points in a table and stamps a row when its point is updated. The
// constructor sets up the columns and then calls tabloyuDoldur, which copies each point with its
// index in NO. sonBilgiYaz later uses that index to find the row again.
Tnoktadetayfrm::Tnoktadetayfrm(Tharitafrm* harita)
    : HaritaPaneli(harita, QStringLiteral("Haritadaki Noktalar"), 180)
    , tablo(this,
            {QStringLiteral("BILGI1"), QStringLiteral("BILGI2"), QStringLiteral("BILGI3"), QStringLiteral("BILGI4"),
             QStringLiteral("KATMAN"), QStringLiteral("Y"), QStringLiteral("X"), QStringLiteral("ID"), QStringLiteral("NO"),
             QStringLiteral("SONBILGI")},
            {sutun("BILGI1", "Nokta İsmi", 110), sutun("BILGI2", "Açıklama", 110), sutun("BILGI3", "", 60, -1, false),
             sutun("BILGI4", "", 60, -1, false), sutun("KATMAN", "", 40, -1, false), sutun("Y", "", 80, 6, false),
             sutun("X", "", 80, 6, false), sutun("ID", "", 40, -1, false), sutun("NO", "", 40, -1, false),
             sutun("SONBILGI", "Oturum Son Erişim", 120)})
{
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(2, 2, 2, 2);
    y->setSpacing(2);
    y->addWidget(tablo.gorunum, 1);
    tb_opaklik = opaklikSurgusu(180);
    y->addWidget(tb_opaklik);
    tabloyuDoldur();
}

void Tnoktadetayfrm::tabloyuDoldur()
{
    tablo.bosalt();
    const Tharitafrm* h = harita();
    for (int i = 0; i < h->noktaSayisi(); ++i) {
        const HaritaNoktasi& n = h->nokta(i);
        // The values must follow the column order given in the constructor. SONBILGI starts empty,
        // as no update has been seen yet.
        tablo.veri.append({n.isim, n.bilgi2, n.bilgi3, n.bilgi4, QString::number(n.katman), n.y, n.x, n.id, i, QVariant()});
    }
    tablo.yenile();
    tablo.gorunum->setCurrentViewRow(0);
}

void Tnoktadetayfrm::sonBilgiYaz(int indeks)
{
    // Searched by NO and not used as a row number, so the lookup does not rely on row order; an
    // index without a row is ignored.
    const int satir = tablo.satirBul(QStringLiteral("NO"), indeks);
    if (satir >= 0)
        tablo.degerKoy(satir, QStringLiteral("SONBILGI"), QDateTime::currentDateTime());
}

void Tnoktadetayfrm::yerKaydet()
{
    panelYerleri().noktaDetay.yer = alandakiYer();
}

} // namespace gps
