// The Windows pages' toolkit.
#include "printing/grafik_sayfa_araclari.h"

#include "bind_dbu.h"
#include "layout_table.h"

#include <QStringList>

namespace printing {

void GrafikSayfaAraclari::etiketleriGizle()
{
    irsaliyeIcerik.clear();
    irsaliyeIcerikAlani = {};
    olcu.fill({});
    olcuBirim.fill({});
}

void GrafikSayfaAraclari::olcuKolonlariniAyarla(bool goster, const core::LayoutTable* duzen)
{
    olcu.fill({});
    olcuBirim.fill({});
    if (!goster || !duzen)
        return;
    std::array<Kolon, 7> deger{}, birim{};
    for (int i = 0; i < 7; ++i) {
        const QString ad = QStringLiteral("M%1").arg(i + 1);
        if (!duzen->alanVarmi(ad))
            return; // a read failure hides all fourteen
        const QStringList alanlar = duzen->metinAlan(ad).split(u',');
        const auto sayi = [&alanlar](int k) { return k < alanlar.size() ? alanlar[k].trimmed().toInt() : 0; };
        if (sayi(0) == 1)
            deger[i] = {sayi(1), sayi(2)};
        if (sayi(3) == 1)
            birim[i] = {sayi(4), sayi(5)};
    }
    olcu = deger;
    olcuBirim = birim;
}

void GrafikSayfaAraclari::irsaliyeIcerikHazirla(bool goster, const QString& metin, const core::LayoutTable* duzen)
{
    irsaliyeIcerik.clear();
    irsaliyeIcerikAlani = {};
    if (!goster || !duzen)
        return;
    irsaliyeIcerik = metin;
    irsaliyeIcerikAlani = QRect(duzen->intAlan(QStringLiteral("IRSALIYEICERIK_X")), duzen->intAlan(QStringLiteral("IRSALIYEICERIK_Y")),
                                duzen->intAlan(QStringLiteral("IRSALIYEICERIK_W")), duzen->intAlan(QStringLiteral("IRSALIYEICERIK_H")));
}

int GrafikSayfaAraclari::ondalikBasamakBul(const QList<double>& degerler)
{
    int enCok = -1;
    for (double v : degerler) {
        int d = 0;
        while (d <= 8 && v != yuvarla(v, -d))
            ++d;
        enCok = std::max(enCok, d > 8 ? -1 : d);
    }
    return enCok;
}

QString GrafikSayfaAraclari::sagaYasla(int genislik, const QString& metin)
{
    return metin.size() >= genislik - 1 ? metin : metin.rightJustified(genislik - 1, u' ');
}

} // namespace printing
