// The shared pieces of the definition writers.
#include "tanim_yazici.h"

#include "secenek_kurallari.h"
#include "tanim_metni.h"

namespace rpr {

// Wraps lines in a named section for a definition file and turns definition entries into the
// labels of a check list.
void bolumYaz(QStringList& hedef, const QString& ad, const QStringList& satirlar, const QString& onek)
{
    hedef << QStringLiteral("Basla ") + ad;
    for (const QString& satir : satirlar)
        hedef << onek + satir;
    hedef << QStringLiteral("Bitir ") + ad;
}

QStringList aciklamaEtiketleri(const QStringList& satirlar)
{
    QStringList sonuc;
    // Each line gives one label, in order, so the ticks secilenler takes by index fit the same
    // lines.
    for (const QString& s : satirlar)
        sonuc << parcaAl(icerik(s), 1, QLatin1Char('$'));
    return sonuc;
}

QStringList ekSecenekEtiketleri(const QList<QStringList>& bloklar)
{
    QStringList sonuc;
    for (const QStringList& blok : bloklar) {
        const QString a = ekSecenekDegeri(blok, QStringLiteral("ACIKLAMA"));
        // A blank stands in, so the entry keeps its index.
        sonuc << (a.isEmpty() ? QStringLiteral(" ") : a);
    }
    return sonuc;
}

} // namespace rpr
