// The definition file writer of the two save dialogs.
#include "rapor_dosyasi_yazici.h"

#include "text/cp1254.h"
#include "text/save_file.h"

#include <QSaveFile>

namespace rpr {

bool raporDosyasiYaz(const QString& yol, const QStringList& satirlar, QString* hata)
{
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly)) {
        *hata = f.errorString();
        return false;
    }
    // The content is built in memory and handed over in one call. Characters outside the code page
    // have to be turned away by the caller before this point.
    QByteArray bayt;
    for (const QString& s : satirlar)
        bayt += text::toCp1254(s) + "\r\n";
    if (!text::saveFileWhole(f, bayt)) {
        *hata = f.errorString();
        return false;
    }
    return true;
}

} // namespace rpr
