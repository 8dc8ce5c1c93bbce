// The shared part of the slip and list values.
#include "printing/satir_listesi.h"

#include "bind_dbu.h"
#include "layout_table.h"

#include "db/dataset.h"
#include "text/turkish_case.h"

namespace printing {
namespace {

QString alan(char harf, int n) { return QLatin1Char(harf) + QString::number(n); }

// Sums per unit in a linear search on the exact unit text, so the list keeps the order of first
// appearance: 5 KG, 2 AD, 3 KG gives KG 8, AD 2.
void ekle(QList<BirimToplami>& liste, const QString& birim, double miktar)
{
    for (BirimToplami& b : liste)
        if (b.birim == birim) {
            b.miktar += miktar;
            return;
        }
    liste << BirimToplami{birim, miktar};
}

} // namespace

QString SatirListesi::katlanmis(const QString& metin) const { return katla ? text::foldTurkishLetters(metin) : metin; }

void SatirListesi::duzeniOku(const core::LayoutTable& duzen, FaturaYolu yol)
{
    // Set before any caption is read, because katlanmis depends on it; folding applies to the text
    // path only.
    katla = yol == FaturaYolu::Metin && duzen.boolAlan(QStringLiteral("TURKCEKARAKTER"));
    // Clears flags of an earlier layout; numbers 12 and 43 and any flag not read below stay off.
    goster.fill(false);
    for (int n = 1; n <= 54; ++n)
        if (n != 43 && n != 12)
            goster[n] = ver_alanbool(duzen.kayitlar(), alan('A', n));
    // The later flags in the groups older tables may lack, each off from its first missing one.
    for (const QList<int>& grup : {QList<int>{55, 56, 57}, QList<int>{63, 64, 65, 66}, QList<int>{79}, QList<int>{82}})
        for (int n : grup) {
            // Ends only this group: without A64, A63 keeps its value, A64 to A66 stay off, and A79
            // is still tried.
            if (!duzen.alanVarmi(alan('A', n)))
                break;
            goster[n] = duzen.boolAlan(alan('A', n));
        }
    baslik22 = katlanmis(ver_alanstr(duzen.kayitlar(), QStringLiteral("S22")));
}

void SatirListesi::basMetni(const core::LayoutTable& duzen, int n, const QString& deger)
{
    const QString baslik = n <= 54 ? ver_alanstr(duzen.kayitlar(), alan('S', n)) : duzen.metinAlan(alan('S', n));
    // Only the caption is folded here; `deger` is appended as given. Needs duzeniOku first, for
    // the flags and `katla`.
    bas[n] = goster[n] ? katlanmis(baslik) + deger : QString();
}

void SatirListesi::satirEkle(FaturaSatiri satir, const QString* ambalajAnahtari)
{
    // NaN marks a line without a ready product, so price times quantity is used. Rounding comes
    // before the summing, which keeps the grand total equal to the sum of the stored line amounts.
    satir.TUTAR = yuvarla(std::isnan(satir.FIYATxMIKTAR) ? satir.FIYAT * satir.MIKTAR : satir.FIYATxMIKTAR, -2);
    genelToplam += satir.TUTAR;
    ekle(birimler, satir.BIRIM, satir.MIKTAR);
    // Lines without a positive package quantity add no package total; a null key groups by the
    // line's own package unit.
    if (satir.MIKTARAMBALAJ > 0)
        ekle(ambalajlar, ambalajAnahtari ? *ambalajAnahtari : satir.BIRIMAMBALAJ, satir.MIKTARAMBALAJ);
    satirlar << satir;
}

} // namespace printing
