// The layer panel: ticking a vehicle shows or hides it on the map once the page has loaded; the
// group entry follows its vehicles and ticks or unticks them all.
#include "katmanfrm.h"

#include "activity_log.h"
#include "haritafrm.h"
#include "library_state.h"
#include "panel_positions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace gps {

namespace {
constexpr int kIndeks = Qt::UserRole;      // point index, -1 for a group entry
constexpr int kGrup = Qt::UserRole + 1;    // 1 vehicles, 2 other points

bool isaretli(const QListWidgetItem* o) { return o->checkState() == Qt::Checked; }
} // namespace

Tkatmanfrm::Tkatmanfrm(Tharitafrm* harita) : HaritaPaneli(harita, QStringLiteral("Katmanlar"), 225)
{
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(2, 2, 2, 2);
    cl_b = new QListWidget(this);
    y->addWidget(cl_b, 1);
    y->addWidget(new QLabel(QStringLiteral("Katman Görünümü"), this));
    cb_katman = new QComboBox(this);
    y->addWidget(cb_katman);
    cb_noktalarsecilebilsin = new QCheckBox(QStringLiteral("Noktalar Seçilebilsin"), this);
    cb_noktalarsecilebilsin->setChecked(true);
    y->addWidget(cb_noktalarsecilebilsin);
    // itemChanged also fires when code changes an entry. kuruluyor_ lets only the user's own ticks
    // through to cl_bClickCheck.
    connect(cl_b, &QListWidget::itemChanged, this, [this](QListWidgetItem* o) {
        if (!kuruluyor_)
            cl_bClickCheck(o);
    });
    // The clicked signal comes after the box has changed, so listeyiKur reads the new state.
    connect(cb_noktalarsecilebilsin, &QCheckBox::clicked, this, &Tkatmanfrm::listeyiKur);
    listeyiKur();
}

// Sets a tick without it being handled as the user's. The earlier flag value is put back instead
// of false, so a call made while the flag is already set does not clear it too soon.
void Tkatmanfrm::durumKoy(QListWidgetItem* oge, bool durum)
{
    const bool onceki = kuruluyor_;
    kuruluyor_ = true;
    oge->setCheckState(durum ? Qt::Checked : Qt::Unchecked);
    kuruluyor_ = onceki;
}

void Tkatmanfrm::listeyiKur()
{
    // The flag covers the whole rebuild. Entries join cl_b as they are constructed, so each later
    // change of state or data would otherwise reach cl_bClickCheck and draw or remove points.
    kuruluyor_ = true;
    cb_katman->clear();
    cb_katman->addItem(QStringLiteral("Serbest Katman"));
    for (const Katman& k : kutuphane().katmanlar)
        cb_katman->addItem(k.isim);
    cb_katman->setCurrentIndex(0);
    cl_b->clear();
    const auto ekle = [this](const QString& metin, bool durum, int indeks) {
        auto* o = new QListWidgetItem(metin, cl_b);
        o->setFlags(o->flags() | Qt::ItemIsUserCheckable);
        o->setCheckState(durum ? Qt::Checked : Qt::Unchecked);
        o->setData(kIndeks, indeks);
        o->setData(kGrup, 1);
    };
    ekle(QStringLiteral("Tüm Araçlar"), true, -1);
    // With the box unticked the list holds the group entry alone, and grupIsaretlendi then works
    // from the point table instead of the entries.
    if (cb_noktalarsecilebilsin->isChecked()) {
        const NoktaTablosu& t = kutuphane().noktalar;
        // The stored index is the place in the full table, not the row. If point 1 is not a
        // vehicle, points 0 and 2 stand in rows 1 and 2 but carry 0 and 2.
        for (int i = 0; i < t.sayi(); ++i)
            if (t.nokta(i).arac)
                ekle(QStringLiteral("   ") + t.nokta(i).isim, harita()->gosteriliyor(i), i);
    }
    kuruluyor_ = false;
}

// The entry already shows the new state, so the map is made to follow it. A group entry, with
// index -1, goes to grupIsaretlendi instead.
void Tkatmanfrm::cl_bClickCheck(QListWidgetItem* oge)
{
    const bool durum = isaretli(oge);
    const int indeks = oge->data(kIndeks).toInt();
    if (indeks < 0) {
        grupIsaretlendi(oge, durum);
        return;
    }
    // Stays false both when noktaGoster declines and when it throws, so the two cases share the
    // undo below.
    bool oldu = false;
    try {
        oldu = harita()->noktaGoster(indeks, durum);
    } catch (const BetikHatasi& h) {
        gecmis_ekle(QString::fromUtf8(h.what()));
    }
    if (!oldu) {
        durumKoy(oge, !durum);  // the map did not change, nor does the entry
        return;
    }
    // The group entry changes only when all its vehicles agree. With three vehicles, unticking one
    // leaves the group ticked; it is unticked once the third is unticked too.
    QListWidgetItem* grup = nullptr;
    bool farkli = false;
    for (int i = 0; i < cl_b->count(); ++i) {
        QListWidgetItem* o = cl_b->item(i);
        if (o->data(kGrup) != oge->data(kGrup))
            continue;
        if (o->data(kIndeks).toInt() < 0)
            grup = o;
        else if (o != oge && isaretli(o) != durum)
            farkli = true;
    }
    if (grup && !farkli)
        durumKoy(grup, durum);
}

void Tkatmanfrm::grupIsaretlendi(QListWidgetItem* grup, bool goster)
{
    Tharitafrm* h = harita();
    // Nothing can be drawn yet, so the group's tick is turned back and its vehicles stay as they
    // are.
    if (!h->sayfaYuklendi()) {
        durumKoy(grup, !goster);
        return;
    }
    const int anahtar = grup->data(kGrup).toInt();
    try {
        if (cb_noktalarsecilebilsin->isChecked()) {
            for (int i = 0; i < cl_b->count(); ++i) {
                QListWidgetItem* o = cl_b->item(i);
                const int n = o->data(kIndeks).toInt();
                // Entries already in the wanted state are skipped, so no point is drawn or removed
                // twice. The tick follows only after the map has changed, and durumKoy keeps it
                // from calling cl_bClickCheck again.
                if (n >= 0 && o->data(kGrup).toInt() == anahtar && isaretli(o) != goster && h->noktaGoster(n, goster))
                    durumKoy(o, goster);
            }
        } else {
            const NoktaTablosu& t = kutuphane().noktalar;
            // There are no vehicle entries to compare here, so the map's own shown state decides.
            // Key 1 picks the points with arac set, another key picks the rest.
            for (int i = 0; i < t.sayi(); ++i)
                if ((anahtar == 1) == t.nokta(i).arac && h->gosteriliyor(i) != goster)
                    h->noktaGoster(i, goster);
        }
    } catch (const BetikHatasi& e) {
        gecmis_ekle(QString::fromUtf8(e.what()));
    }
}

void Tkatmanfrm::yerKaydet()
{
    panelYerleri().katman.yer = alandakiYer();
}

} // namespace gps
