// The fixed report file check: a missing file is told to the user as a critical stop.
#include "rapor_dosyakontrol.h"

#include "bind_scm.h"

#include <QFileInfo>

bool rapor_dosyakontrol(const QString& dosya)
{
    if (QFileInfo(dosya).isFile())
        return true;
    scm_mesaj_kritikdur(QString::fromUtf8("Rapor tanımı bulunamadı!"));
    return false;
}
