// The Windows pages' toolkit.
#include "printing/grafik_sayfa_araclari.h"

#include "printing/konumlu_sayfa.h"
#include "printing/sayfa_sayisi.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "layout_table.h"

#include <algorithm>

#include <QStringList>

namespace printing {

// Holds what a graphic page takes from its layout and works out how the lines spread over sheets.
// The setters empty their members before reading the layout, so a hidden element or a null layout
// leaves nothing from an earlier print. sayfaPlani changes no member: it counts the rows that fit
// the paper, then deals the lines out page by page. It reads sayfaBoyuMm and satirBoyu, so both
// must be set before it is called.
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
        // Missing or non-numeric entries count as 0, so "1,300,40" gives the value column {300,
        // 40} and leaves the unit column empty.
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
    // An empty list gives -1. A value that rounding at 8 places still changes also counts as -1,
    // so it cannot raise the result.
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

namespace {
constexpr int kSatirMetni = 17, kAltToplamBandi = 13, kAltToplamUst = 101;
} // namespace

SayfaPlani GrafikSayfaAraclari::sayfaPlani(int satirSayisi, int kalemSayisi, int baslik, int alt, int altToplamSatiri) const
{
    KonumluSayfa kagit;
    kagit.sayfaBoyuAyarla(sayfaBoyuMm);
    const int boy = kagit.birimBoyutu().height();
    const int satir = std::max(0, satirBoyu);
    // Whether `r` rows (the carry line counted) and, on the last page, the unit totals stay on the paper.
    const auto sigar = [&](int r, bool son) {
        // The last row needs its text height, not a full row step: with baslik 300 and satir 20,
        // three rows end at 300 + 40 + 17 = 357.
        int enAlt = r > 0 ? baslik + (r - 1) * satir + kSatirMetni : 0;
        if (son && altToplamSatiri > 0)
            enAlt = std::max(enAlt, baslik + r * satir + alt + kAltToplamUst + (altToplamSatiri - 1) * kAltToplamBandi + kSatirMetni);
        return enAlt <= boy;
    };
    SayfaPlani plan;
    if (satirSayisi == 0 && kalemSayisi <= 1) {
        kalemYokSayfaYok();
        return plan;
    }
    const auto yetmiyor = [&] {
        plan.satirlar.clear();
        scm_mesaj_kritikdur(QStringLiteral("Rapor düzeninin sayfa boyu (%1 mm) başlık alanına, bir kalem satırına ve alt "
                                           "toplamlara yetmiyor, hiçbir şey yazdırılmadı. Rapor düzenini \"Fatura Dizaynı\" "
                                           "penceresinde düzeltin.")
                                .arg(sayfaBoyuMm));
        return plan;
    };
    int sigan = 0; // rows a page holds, up to what this print needs
    // The bound, all lines plus one carry line, also ends the loop when satir is 0 and more rows
    // take no height.
    while (sigan <= satirSayisi && sigar(sigan + 1, false))
        ++sigan;
    const int k = kalemSayisi <= 0 || kalemSayisi > sigan ? sigan : kalemSayisi;
    // With one row a page, a carry line would take the only row and leave no room for an item.
    plan.nakliSatirli = k != 1;
    // The last page holds at least its carry line and the unit totals.
    if (k < 1 || !sigar(satirSayisi > 0 && plan.nakliSatirli ? 1 : 0, true))
        return yetmiyor();
    for (int kalan = satirSayisi, sayfa = 1;; ++sayfa) {
        const int nakli = plan.nakli(sayfa) ? 1 : 0;
        const int yer = k - nakli;
        if (kalan <= yer && sigar(nakli + kalan, true)) {
            plan.satirlar << kalan; // the last page, with the unit totals
            return plan;
        }
        if (kalan == 0)
            return yetmiyor();
        // When the remaining lines fit but the totals do not, the lines all go here and the totals
        // move to a further page. Ten lines at k = 5, with a carry line from page 2 on, give 5, 4,
        // 1 if the totals fit.
        const int al = std::min(kalan, yer);
        plan.satirlar << al;
        kalan -= al;
    }
}

} // namespace printing
