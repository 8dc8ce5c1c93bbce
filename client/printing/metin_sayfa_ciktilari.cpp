// The text pages' dispatch: gather, then build a page, send or preview it, then the next.
#include "printing/metin_sayfa_ciktilari.h"

#include "printing/depo_fisi_degerleri.h"
#include "printing/duzen_tablosu.h"
#include "printing/liste_degerleri.h"
#include "printing/metin_evrak_sayfasi.h"
#include "printing/metin_liste_sayfasi.h"
#include "printing/metin_onizleme.h"
#include "printing/yazdirma_istegi.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "db_error.h"
#include "formlar.h"
#include "metin_yazici_cikisi.h"
#include "sorgubeklemefrm.h"

#include <QPrinter>

namespace printing {

MetinSayfaCiktilari::MetinSayfaCiktilari(core::Tdata& data, core::Tdata2& data2)
    : KayitliSayfaCiktilari(QStringLiteral("Tfaturayazdirdosfrm")), data_(data), data2_(data2)
{
}

int MetinSayfaCiktilari::gonder(const SayfaOrtami& ortam, const std::function<int()>& hazirla,
                                const std::function<QStringList(int)>& sayfa)
{
    sonSayfalar.clear();
    if (!ortam.duzen.var())
        return 0;
    core::MetinYaziciCikisi cikis(ayarDosyasi);
    const QString kuyruk = ortam.yazici.printerName();
    int gonderilen = 0;
    try {
        const int sayfaSayisi = hazirla();
        for (int k = 1; k <= sayfaSayisi; ++k) {
            sonSayfalar << sayfa(k);
            if (!ortam.istek.dogrudanYazdir) {
                MetinOnizleme::onizle(sonSayfalar.last(), k, araclar.zrp.sayfaGenisligi, ortam.sahip);
                continue;
            }
            QString hata;
            if (!cikis.sayfaGonder(kuyruk, sonSayfalar.last(), araclar.zrp.sayfaBoyu, araclar.zrp.sikistirilmis, &hata)) {
                scm_mesaj_kritikdur(QStringLiteral("Yazıcıya gönderilemedi: ") + kuyruk
                                    + (hata.isEmpty() ? QString() : u'\n' + hata));
                return 0; // the document did not go out whole: nothing counts as printed
            }
            ++gonderilen;
        }
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    } catch (const core::FieldNotFound& e) {
        scm_mesaj_kritikdur(QString::fromUtf8(e.what()));
    }
    return gonderilen;
}

int MetinSayfaCiktilari::evrakSayfasiYazdir(const SayfaOrtami& ortam, qint64 faturaId)
{
    MetinEvrakSayfasi evrak(data_, data2_, araclar);
    return gonder(
        ortam,
        [&] {
            core::sorgubeklemefrm().metinleGoster(QStringLiteral("Hazırlanıyor..."));
            evrak.hazirla(faturaId, ortam.duzen.tablo());
            return evrak.sayfaSayisi();
        },
        [&](int k) { return evrak.sayfa(k); });
}

int MetinSayfaCiktilari::depoFisiSayfasiYazdir(const SayfaOrtami& ortam, qint64 fisNo)
{
    MetinListeSayfasi fis(araclar);
    return gonder(
        ortam,
        [&] {
            fis.ayarla(ortam.duzen.tablo());
            fis.hazirla(DepoFisiDegerleri(data_, data2_, FaturaYolu::Metin).topla(fisNo, ortam.duzen.tablo()),
                        ortam.duzen.tablo());
            return fis.sayfaSayisi();
        },
        [&](int k) { return fis.sayfa(k); });
}

int MetinSayfaCiktilari::listeSayfasiYazdir(const SayfaOrtami& ortam, const core::ListeYazdirDegerleri& degerler,
                                            const db::Dataset* satirlar)
{
    MetinListeSayfasi liste(araclar);
    return gonder(
        ortam,
        [&] {
            liste.ayarla(ortam.duzen.tablo());
            liste.hazirla(ListeDegerleri::topla(degerler, satirlar, ortam.duzen.tablo(), FaturaYolu::Metin),
                          ortam.duzen.tablo());
            return liste.sayfaSayisi();
        },
        [&](int k) { return liste.sayfa(k); });
}

} // namespace printing
