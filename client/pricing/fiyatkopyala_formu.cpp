// The client's copy of the shared price copy dialog, freed when the program quits.
#include "pricing/fiyatkopyala_formu.h"

#include "fiyatkopyala/fiyatkopyalafrm.h"

#include <QCoreApplication>
#include <QPointer>

namespace pricing {

namespace {
QPointer<Tfiyatkopyalafrm>& tekil()
{
    static QPointer<Tfiyatkopyalafrm> f;
    return f;
}
} // namespace

void fiyatkopyalafrmOlustur()
{
    if (tekil())
        return;
    tekil() = new Tfiyatkopyalafrm;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, tekil(), &QObject::deleteLater);
}

Tfiyatkopyalafrm& fiyatkopyalafrm()
{
    fiyatkopyalafrmOlustur();
    return *tekil();
}

} // namespace pricing
