// The invoice page's dispatch: build a page, send or preview it, then the next.
#include "printing/grafik_sayfa_ciktilari.h"

#include "printing/duzen_tablosu.h"
#include "printing/grafik_evrak_sayfasi.h"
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

int GrafikSayfaCiktilari::evrakSayfasiYazdir(const SayfaOrtami& ortam, qint64 faturaId)
{
    sonSayfalar.clear();
    if (!ortam.duzen.var())
        return 0;
    SayfaCikisi cikis(ortam.yazici, ortam.sahip, ayarDosyasi);
    try {
        GrafikEvrakSayfasi evrak(data_, data2_, araclar);
        evrak.hazirla(faturaId, ortam.duzen.tablo());
        for (int k = 1; k <= evrak.sayfaSayisi(); ++k) {
            sonSayfalar << evrak.sayfa(k);
            if (ortam.istek.dogrudanYazdir)
                cikis.yazdir(sonSayfalar.last(), k);
            else
                cikis.onizle(sonSayfalar.last(), k);
        }
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
    } catch (const core::FieldNotFound& e) {
        scm_mesaj_kritikdur(QString::fromUtf8(e.what()));
    }
    return cikis.gonderilen();
}

} // namespace printing
