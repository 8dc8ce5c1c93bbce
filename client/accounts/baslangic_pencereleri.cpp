// The kept windows of the accounts area, freed when the application quits.
#include "accounts/baslangic_pencereleri.h"

#include "accounts/carifaturaadresfrm.h"
#include "accounts/carikodunvanraporfrm.h"
#include "accounts/veltwebayarfrm.h"

#include <QCoreApplication>
#include <QPointer>

namespace accounts {
namespace {

// Builds four windows on first request and hands out the same objects afterwards. Each accessor
// passes its own QPointer to kalici(), and baslangicPencereleriniKur() calls all four accessors so
// that the windows exist early.
template <typename T>
T& kalici(QPointer<T>& p)
{
    // QPointer becomes null when its window is deleted, so a later call builds a new one instead
    // of returning a dangling reference.
    if (!p) {
        p = new T;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, p.data(), &QObject::deleteLater);
    }
    return *p;
}

QPointer<Tcarifaturaadresfrm> adresPenceresi;
QPointer<Tcarifaturaadressecfrm> adresSecici;
QPointer<Tveltwebayarfrm> webPenceresi;
QPointer<Tcarikodunvanraporfrm> kodUnvanRaporu;

} // namespace

void baslangicPencereleriniKur()
{
    carifaturaadresfrm();
    carifaturaadressecfrm();
    veltwebayarfrm();
    carikodunvanraporfrm();
}

Tcarifaturaadresfrm& carifaturaadresfrm() { return kalici(adresPenceresi); }
Tcarifaturaadressecfrm& carifaturaadressecfrm() { return kalici(adresSecici); }
Tveltwebayarfrm& veltwebayarfrm() { return kalici(webPenceresi); }
Tcarikodunvanraporfrm& carikodunvanraporfrm() { return kalici(kodUnvanRaporu); }

} // namespace accounts
