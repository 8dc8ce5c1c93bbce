// Writes a definition file whole; false when it cannot be opened.
#include "tanim_dosyasi.h"

#include "text/cp1254.h"

#include <QFile>

bool tanimDosyasiYaz(const QString& yol, const QStringList& satirlar)
{
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(text::toCp1254(satirlar.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    return true;
}
