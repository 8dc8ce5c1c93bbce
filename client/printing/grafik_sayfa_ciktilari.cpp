// The Windows pages' output: a page to the printer, the PDF folder or the preview.
#include "printing/grafik_sayfa_ciktilari.h"

#include "printing/grafik_evrak_sayfasi.h"
#include "printing/grafik_liste_sayfasi.h"
#include "printing/konumlu_sayfa.h"
#include "printing/sayfa_cikisi.h"

namespace printing {

// Connects positioned pages to the printer and the preview through one SayfaCikisi, built from the
// caller's printer, owner and settings file. Before output, kesikSayi can turn the page's own
// checks into a sentence for the user, while yazdir turns a failed print into a message. The page
// output class below is built on a template instantiated for GrafikYazici.
class GrafikYazici::Cikis {
public:
    Cikis(const SayfaOrtami& ortam, const QString& ayarDosyasi, GrafikSayfaAraclari&)
        : cikis_(ortam.yazici, ortam.sahip, ayarDosyasi)
    {
    }
    bool onizle(const KonumluSayfa& sayfa, int k) { return cikis_.onizle(sayfa, k); }
    // Width is checked before height and the first finding alone is reported; an empty string
    // means neither check found anything.
    QString kesikSayi(const KonumluSayfa& sayfa) const
    {
        const QStringList tasanlar = sayfa.kagittanTasanSayilar();
        if (!tasanlar.isEmpty())
            return kesikSayiCumlesi(tasanlar.first(),
                                    QStringLiteral("kağıdın genişliğine (%1 mm)").arg(KonumluSayfa::kGenislikMm));
        const QStringList altta = sayfa.kagidinAltindakiSayilar();
        return altta.isEmpty() ? QString()
                               : yerlesmeyenSayiCumlesi(altta.first(), QStringLiteral("kağıdın boyuna (%1 mm) sığmıyor")
                                                                           .arg(sayfa.sayfaBoyuMm()));
    }
    bool yazdir(const KonumluSayfa& sayfa, int k, QString& mesaj)
    {
        QString hata;
        if (cikis_.yazdir(sayfa, k, &hata))
            return true;
        mesaj = QStringLiteral("Yazıcıya gönderilemedi: ") + hata;
        return false;
    }

private:
    SayfaCikisi cikis_;
};

// Instantiated after Cikis is defined, so template members that need the complete type can compile
// here.
template class YaziciSayfaCiktilari<GrafikYazici>;

GrafikSayfaCiktilari::GrafikSayfaCiktilari(core::Tdata& data, core::Tdata2& data2)
    : YaziciSayfaCiktilari(QStringLiteral("Tfaturayazdirfrm"), data, data2)
{
}

GrafikSayfaCiktilari::~GrafikSayfaCiktilari() = default;

} // namespace printing
