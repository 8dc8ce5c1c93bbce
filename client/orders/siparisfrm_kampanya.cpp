// The order window's amount campaigns: the earlier run's lines removed, the bands the order
// reaches offered in the campaign picker, and the free goods of the chosen bands appended.
#include "orders/siparisfrm.h"

#include "siparisfrm_ortak.h"

#include "amount_campaigns.h"
#include "bind_scm.h"
#include "db_error.h"
#include "u_sec_fiyat.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "grid/grid_model.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

namespace orders {

using namespace siparis;

int Tsiparisfrm::kampanyaKalemleriniSil()
{
    kalemModeli()->setDataset(nullptr);
    const int silinen = core::AmountCampaigns::kampanyaKalemleriniSil(satirlar_.rx());
    kalemModeli()->setDataset(&satirlar_.rx());
    return silinen;
}

bool Tsiparisfrm::tutarKampanyalariUygula()
{
    // A line moved into the entry waits for its commit: the bands would be found without it
    // and the emptied entry would lose it.
    if (tasinanKalemBekliyor())
        return false;
    kampanyaKalemleriniSil();
    core::KampanyaBelgesi belge;
    belge.kalemler = satirlar_.rx();
    belge.iskonto1 = sayi(iskonto1Edit);
    belge.iskonto2 = sayi(iskonto2Edit);
    belge.kdvDahil = kdvDahilCombo->currentIndex() == 1;
    belge.alis = tur_.alis();
    belge.cariId = cariId_;
    belge.tarih = QDateTime(tarihEdit->date(), QTime(0, 0));
    const core::AmountCampaigns kampanyalar(yazici_->connection());
    bool eklendi = false;
    try {
        scm_bekleme_goster();
        const QList<core::KampanyaAdayi> adaylar = kampanyalar.adaylar(belge);
        scm_bekleme_kapat();
        if (adaylar.isEmpty()) {
            toplamHesapla();
            scm_mesaj_kritikdur(s("Evrağınıza Uygun Kampanya Bulunamadı"));
            return false;
        }
        QList<qint64> idler;
        for (const core::KampanyaAdayi& a : adaylar)
            idler << a.kalemId;
        const QString secilen = sec_uygunkampanya(idler, QString());
        if (secilen.isEmpty()) {
            toplamHesapla();
            return false;
        }
        scm_bekleme_goster();
        kalemModeli()->setDataset(nullptr);
        for (const QString& parca : secilen.split(u'|', Qt::SkipEmptyParts)) {
            const qint64 id = parca.toLongLong();
            for (const core::KampanyaAdayi& a : adaylar) {
                if (a.kalemId != id)
                    continue;
                for (const core::KampanyaKalemi& k : kampanyalar.kalemler(belge, a))
                    eklendi |= satirlar_.kampanyaKalemiEkle(k) >= 0;
            }
        }
        kalemModeli()->setDataset(&satirlar_.rx());
        scm_bekleme_kapat();
    } catch (const core::DbError& e) {
        kalemModeli()->setDataset(&satirlar_.rx());
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(e.message());
    }
    girisTemizle();
    toplamHesapla();
    return eklendi;
}

} // namespace orders
