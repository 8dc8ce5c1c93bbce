// The kept windows of the finance area, freed when the application quits.
#include "finance/baslangic_pencereleri.h"

#include "finance/bakiyebelirlefrm.h"

#include <QCoreApplication>
#include <QPointer>

namespace finance {
namespace {

QPointer<Tbakiyebelirlefrm> bakiyePenceresi;

} // namespace

void baslangicPencereleriniKur() { bakiyebelirlefrm(); }

Tbakiyebelirlefrm& bakiyebelirlefrm()
{
    if (!bakiyePenceresi) {
        bakiyePenceresi = new Tbakiyebelirlefrm;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, bakiyePenceresi.data(), &QObject::deleteLater);
    }
    return *bakiyePenceresi;
}

} // namespace finance
