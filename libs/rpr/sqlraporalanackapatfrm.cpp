// The show/hide-columns dialog: fixed size, centred on the screen.
#include "sqlraporalanackapatfrm.h"

#include "rapor_gorunumu.h"
#include "rapor_kutuphanesi.h"
#include "rpr/rapor_diyaloglari.h"

#include "ui/dialog_seam.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace rpr {

// Lets the user tick which of the report's columns are shown. The constructor builds a check list
// from two parallel lists, captions and visibility flags. alanAcKapatSor first offers the question
// to the dialog seam; when the seam takes it, no window is built and the scripted ticks are used.
// Otherwise the dialog runs modally and its ticks are copied into the caller's list.
Tsqlraporalanackapatfrm::Tsqlraporalanackapatfrm(QWidget* sahip, const QStringList& basliklar, const QList<bool>& gorunur)
    : QDialog(sahip)
{
    setObjectName(QStringLiteral("Tsqlraporalanackapatfrm"));
    setWindowTitle(QStringLiteral("Alan Aç/Kapat"));
    raporGorunumu(this);
    CheckListBox1 = isaretListesi(this, basliklar, gorunur);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    kapat = new QPushButton(QStringLiteral("Tamam"), this);
    SpeedButton1 = new QPushButton(QStringLiteral("Kapat"), this);
    connect(kapat, &QPushButton::clicked, this, &Tsqlraporalanackapatfrm::kapatClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsqlraporalanackapatfrm::SpeedButton1Click);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(kapat);
    alt->addWidget(SpeedButton1);
    auto* yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(6, 6, 6, 6);
    yerlesim->addWidget(CheckListBox1, 1);
    yerlesim->addLayout(alt);
    setFixedSize(260, 360);
    // The size must be fixed before this, because rect() supplies the half size to subtract. On a
    // 1920 x 1080 screen at the origin the centre (959, 539) less (129, 179) puts the corner at
    // (830, 360).
    if (QScreen* ekran = QGuiApplication::primaryScreen())
        move(ekran->geometry().center() - rect().center());
}

void Tsqlraporalanackapatfrm::kapatClick() { done(1); }
void Tsqlraporalanackapatfrm::SpeedButton1Click() { done(2); }

void alanAcKapatSor(const QStringList& basliklar, QList<bool>* gorunur)
{
    ui::DialogAnswer cevap;
    if (ui::DialogSeam::instance().intercept({QLatin1String(tur::alanackapat), QStringLiteral("Alan Aç/Kapat"), {}, basliklar},
                                             &cevap)) {
        // A default answer leaves the flags as they came. Otherwise the rows are the whole set of
        // visible columns: rows 0 and 2 over four flags give true, false, true, false.
        if (!cevap.useDefault) {
            for (int i = 0; i < gorunur->size(); ++i)
                (*gorunur)[i] = cevap.rows.contains(i);
        }
        return;
    }
    Tsqlraporalanackapatfrm f(kutuphane().anaPencere, basliklar, *gorunur);
    // The result is not looked at, so ticks changed before Esc are written back too.
    f.exec();
    *gorunur = isaretler(f.CheckListBox1);
}

} // namespace rpr
