// The Windows pages' dispatch: gather, then build a page, send or preview it, then the next.
#include "printing/grafik_sayfa_ciktilari.h"

#include "printing/duzen_tablosu.h"
#include "printing/depo_fisi_degerleri.h"
#include "printing/grafik_evrak_sayfasi.h"
#include "printing/grafik_liste_sayfasi.h"
#include "printing/liste_degerleri.h"
#include "printing/sayfa_cikisi.h"
#include "printing/yazdirma_istegi.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "db_error.h"

namespace printing {

GrafikSayfaCiktilari::GrafikSayfaCiktilari(core::Tdata& data, core::Tdata2& data2)
    : KayitliSayfaCiktilari(QStringLiteral("Tfaturayazdirfrm")), data_(data), data2_(data2)
{
}

int GrafikSayfaCiktilari::gonder(const SayfaOrtami& ortam, const std::function<int()>& hazirla,
                                 const std::function<KonumluSayfa(int)>& sayfa)
{
    sonSayfalar.clear();
    if (!ortam.duzen.var())
        return 0;
    SayfaCikisi cikis(ortam.yazici, ortam.sahip, ayarDosyasi);
    try {
        const int sayfaSayisi = hazirla();
        for (int k = 1; k <= sayfaSayisi; ++k) {
            sonSayfalar << sayfa(k);
            if (!ortam.istek.dogrudanYazdir) {
                cikis.onizle(sonSayfalar.last(), k);
                continue;
            }
            QString hata;
            if (!cikis.yazdir(sonSayfalar.last(), k, &hata)) {
                scm_mesaj_kritikdur(QStringLiteral("Yazıcıya gönderilemedi: ") + hata);
                return 0; // the document did not go out whole: nothing counts as printed
            }
        }
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    } catch (const core::FieldNotFound& e) {
        scm_mesaj_kritikdur(QString::fromUtf8(e.what()));
    }
    return cikis.gonderilen();
}

int GrafikSayfaCiktilari::evrakSayfasiYazdir(const SayfaOrtami& ortam, qint64 faturaId)
{
    GrafikEvrakSayfasi evrak(data_, data2_, araclar);
    return gonder(
        ortam,
        [&] {
            evrak.hazirla(faturaId, ortam.duzen.tablo());
            return evrak.sayfaSayisi();
        },
        [&](int k) { return evrak.sayfa(k); });
}

int GrafikSayfaCiktilari::depoFisiSayfasiYazdir(const SayfaOrtami& ortam, qint64 fisNo)
{
    GrafikListeSayfasi fis(araclar);
    return gonder(
        ortam,
        [&] {
            fis.ayarla(ortam.duzen.tablo());
            fis.hazirla(DepoFisiDegerleri(data_, data2_, FaturaYolu::Grafik).topla(fisNo, ortam.duzen.tablo()),
                        ortam.duzen.tablo());
            return fis.sayfaSayisi();
        },
        [&](int k) { return fis.sayfa(k); });
}

int GrafikSayfaCiktilari::listeSayfasiYazdir(const SayfaOrtami& ortam, const core::ListeYazdirDegerleri& degerler,
                                             const db::Dataset* satirlar)
{
    GrafikListeSayfasi liste(araclar);
    return gonder(
        ortam,
        [&] {
            liste.ayarla(ortam.duzen.tablo());
            liste.hazirla(ListeDegerleri::topla(degerler, satirlar, ortam.duzen.tablo(), FaturaYolu::Grafik),
                          ortam.duzen.tablo());
            return liste.sayfaSayisi();
        },
        [&](int k) { return liste.sayfa(k); });
}

} // namespace printing
