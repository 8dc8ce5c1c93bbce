// The barcode entry of the line editor: a scanned or typed code resolved to a stock card, its
// unit and package unit, and committed as a line without the price questions.
#include "invoices/faturafrm.h"

#include "invoices/invoice_store.h"

#include "bind_scm.h"
#include "u_genel_barkod.h"

#include "stock/stock_units.h"

#include "db/connection.h"

#include <QComboBox>
#include <QLineEdit>

#include <exception>

namespace invoices {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

} // namespace

bool Tfaturafrm::barkodKalemEkle(const QString& barkod)
{
    const auto bitir = [this](bool sonuc) {
        kalemAlanlariniTemizle();
        r1->setFocus();
        return sonuc;
    };
    if (tasinanKalem_.bekliyor())
        kalemAlanlariniBirak(); // a scan adds a line of its own
    if (barkod.size() <= 2) {
        scm_mesaj2_kritikdur(s("Barkod Hatalı!"), 1, this);
        return bitir(false);
    }
    unsigned char ilkBarkod = 1;
    double miktar = 0;
    qint64 birimNo = 0, stok = 0;
    try {
        stok = core::barkod_coz(barkod, ilkBarkod, miktar, birimNo); // the error sound when none matches
    } catch (const std::exception& e) {
        scm_mesaj_kritikdur(QString::fromUtf8(e.what()));
        return bitir(false);
    }
    if (stok <= 0) {
        scm_mesaj2_kritikdur(s("Barkod Bulunamadı!"), 2, this);
        return bitir(false);
    }
    kalemAlaniSec(0);
    if (!stokKartiniYukle(stok))
        return bitir(false);
    if (birimNo >= 1 && birimNo <= 3) {
        // r3 lists the base unit and the units in use only: the barcode's unit n is found
        // among those; one the card does not use is refused, not counted in another unit.
        if (!editor_.birimler[birimNo - 1].kullaniliyor) {
            scm_mesaj2_kritikdur(stock::barkodBirimiKullanilmiyorMetni(int(birimNo) + 1), 2, this);
            return bitir(false);
        }
        int indeks = 1;
        for (int n = 0; n < birimNo - 1; ++n)
            indeks += editor_.birimler[n].kullaniliyor ? 1 : 0;
        r3->setCurrentIndex(indeks);
        birimDegisti();
    }
    db::Dataset d;
    store_->connection().query(s("SELECT AMBALAJLIBIRIM,AMBALAJBIRIM1,AMBALAJBIRIM2,AMBALAJBIRIMESIKVAR,"
                                 "AMBALAJBIRIMESIK1,AMBALAJBIRIMESIK2 FROM stoktanim WHERE ID=?"),
                               d, {stok});
    QVariantMap kart;
    for (int i = 0; !d.isEmpty() && i < d.fieldCount(); ++i)
        kart.insert(d.fieldNames().at(i), d.value(i));
    const stock::Ambalaj ambalaj = stock::barkodAmbalaji(kart, ilkBarkod == 1, miktar);
    editor_.ambalajBirim = ambalaj.birim;
    editor_.ambalajMiktar = ambalaj.sayi;
    core::sayiAlaniYaz(r8, miktar);
    tutarHesapla(false);
    return bitir(kalemEkle());
}

} // namespace invoices
