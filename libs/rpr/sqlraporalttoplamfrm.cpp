// The grouped-subtotal dialog, made directly over the report window.
#include "sqlraporalttoplamfrm.h"

#include "rapor_gorunumu.h"
#include "rpr/rapor_diyaloglari.h"

#include "ui/dialog_seam.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace rpr {

// Asks which columns to group by and which to sum. Both check lists show the same captions, so a
// row number means the same column in c1 and c2. Buttons and keys end in the same slots, and the
// Sonuc code passed to done() tells altToplamSor whether to write back. altToplamSor takes a
// scripted answer from the dialog seam when there is one and otherwise runs the window.
Tsqlraporalttoplamfrm::Tsqlraporalttoplamfrm(QWidget* sahip, const QStringList& basliklar, const QList<bool>& grup,
                                             const QList<bool>& toplam)
    : QDialog(sahip)
{
    setObjectName(QStringLiteral("Tsqlraporalttoplamfrm"));
    setWindowTitle(QStringLiteral("Alt Toplam"));
    raporGorunumu(this);
    c1 = isaretListesi(this, basliklar, grup);
    c2 = isaretListesi(this, basliklar, toplam);
    tamam = new QPushButton(QStringLiteral("Tamam [Enter]"), this);
    iptal = new QPushButton(QStringLiteral("Alt Toplam İptal [Del]"), this);
    connect(tamam, &QPushButton::clicked, this, &Tsqlraporalttoplamfrm::tamamClick);
    connect(iptal, &QPushButton::clicked, this, &Tsqlraporalttoplamfrm::iptalClick);
    auto* yerlesim = new QGridLayout(this);
    yerlesim->setContentsMargins(6, 6, 6, 6);
    yerlesim->addWidget(new QLabel(QStringLiteral("Gruplanacak Alanlar"), this), 0, 0);
    yerlesim->addWidget(new QLabel(QStringLiteral("Toplanacak Alanlar"), this), 0, 1);
    yerlesim->addWidget(c1, 1, 0);
    yerlesim->addWidget(c2, 1, 1);
    auto* alt = new QHBoxLayout;
    alt->addWidget(iptal);
    alt->addStretch();
    alt->addWidget(tamam);
    yerlesim->addLayout(alt, 2, 0, 1, 2);
    resize(420, 360);
}

void Tsqlraporalttoplamfrm::keyPressEvent(QKeyEvent* olay)
{
    // These keys return without reaching QDialog, so Enter accepts whichever button is the
    // default. Escape ends with Iptal, the code altToplamSor treats as no change.
    switch (olay->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: tamamClick(); return;
    case Qt::Key_Delete: iptalClick(); return;
    case Qt::Key_Escape: done(Iptal); return;
    default: QDialog::keyPressEvent(olay);
    }
}

void Tsqlraporalttoplamfrm::tamamClick() { done(Tamam); }

void Tsqlraporalttoplamfrm::iptalClick()
{
    // Only the summed list is cleared; the group ticks stay and are written back, because
    // AltToplamIptal is not Iptal.
    isaretleriKoy(c2, {});
    done(AltToplamIptal);
}

bool altToplamSor(const QStringList& basliklar, QList<bool>* grup, QList<bool>* toplam)
{
    ui::DialogAnswer cevap;
    if (ui::DialogSeam::instance().intercept({QLatin1String(tur::alttoplam), QStringLiteral("Alt Toplam"), {}, basliklar},
                                             &cevap)) {
        if (cevap.useDefault || cevap.result == Tsqlraporalttoplamfrm::Iptal)
            return false;
        const QVariantList toplanan = cevap.value.toList();
        // Both flag lists need an entry for each caption. With three captions, rows {0}, value {2}
        // and result Tamam, grup becomes true, false, false and toplam false, false, true; with
        // AltToplamIptal toplam is false throughout.
        for (int i = 0; i < basliklar.size(); ++i) {
            (*grup)[i] = cevap.rows.contains(i);
            (*toplam)[i] = cevap.result == Tsqlraporalttoplamfrm::Tamam && toplanan.contains(i);
        }
        return true;
    }
    Tsqlraporalttoplamfrm f(nullptr, basliklar, *grup, *toplam);
    // A cancel returns before the ticks are read, so the caller's lists keep their old values.
    if (f.exec() == Tsqlraporalttoplamfrm::Iptal)
        return false;
    *grup = isaretler(f.c1);
    *toplam = isaretler(f.c2);
    return true;
}

} // namespace rpr
