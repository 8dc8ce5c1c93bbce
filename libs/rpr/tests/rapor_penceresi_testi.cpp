// The shared steps of the report window tests, in the order their cases rely on.
#include "rapor_penceresi_testi.h"

#include "kayitli_scm.h"
#include "rapor_dosyasi.h"
#include "rapor_kutuphanesi.h"
#include "rpr/velt_rpr.h"

#include <QCoreApplication>
#include <QEvent>

void RaporPenceresiTesti::anaPencereyiVer()
{
    ana_.resize(800, 600);
    VELT_RPR_handle(&ana_);
}

void RaporPenceresiTesti::pencereleriKapat()
{
    for (int i = 0; i < rpr::kutuphane().superRaporlar.sayi(); ++i) {
        // A slot may hold no window.
        if (QWidget* w = rpr::kutuphane().superRaporlar.pencere(i))
            w->close();
    }
    VELT_RPR_rapor_tumunukapat();
    // A deferred delete otherwise waits for the event loop; sending it here frees the closed
    // windows before the next case starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void RaporPenceresiTesti::veritabaniniKapat()
{
    // Before the reset, so the table is put back while the database is still open.
    kayitli_scm::kaldir();
    tdb_.reset();
}

bool RaporPenceresiTesti::yaz(const QString& ad, const QStringList& satirlar)
{
    return rapor_dosyasi::yaz(klasor_.filePath(ad), satirlar);
}
