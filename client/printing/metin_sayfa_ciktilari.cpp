// The invoice page's dispatch on the text printer: build a page, send or preview it, then the
// next one.
#include "printing/metin_sayfa_ciktilari.h"

#include "printing/duzen_tablosu.h"
#include "printing/metin_evrak_sayfasi.h"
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

int MetinSayfaCiktilari::evrakSayfasiYazdir(const SayfaOrtami& ortam, qint64 faturaId)
{
    sonSayfalar.clear();
    if (!ortam.duzen.var())
        return 0;
    core::MetinYaziciCikisi cikis(ayarDosyasi);
    const QString kuyruk = ortam.yazici.printerName();
    int gonderilen = 0;
    try {
        MetinEvrakSayfasi evrak(data_, data2_, araclar);
        core::sorgubeklemefrm().metinleGoster(QStringLiteral("Hazırlanıyor..."));
        evrak.hazirla(faturaId, ortam.duzen.tablo());
        for (int k = 1; k <= evrak.sayfaSayisi(); ++k) {
            sonSayfalar << evrak.sayfa(k);
            if (!ortam.istek.dogrudanYazdir) {
                MetinOnizleme::onizle(sonSayfalar.last(), k, araclar.zrp.sayfaGenisligi, ortam.sahip);
                continue;
            }
            QString hata;
            if (!cikis.sayfaGonder(kuyruk, sonSayfalar.last(), evrak.sayfaBoyu(), evrak.sikistirilmis(), &hata)) {
                scm_mesaj_kritikdur(QStringLiteral("Yazıcıya gönderilemedi: ") + kuyruk
                                    + (hata.isEmpty() ? QString() : u'\n' + hata));
                break;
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

} // namespace printing
