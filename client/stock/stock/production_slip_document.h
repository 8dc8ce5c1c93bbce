// A production slip as a document of the core's document base: the header of kind 3 and the
// out/in stokhareket pair of every line of both sides, written through the store's row hook.
#pragma once

#include "stock/depo_fisi_belgesi.h"

namespace stock {

class ProductionSlip;
class ProductionSlipStore;

class ProductionSlipDocument : public DepoFisiBelgesi<ProductionSlip, ProductionSlipStore> {
public:
    using DepoFisiBelgesi::DepoFisiBelgesi;

protected:
    void baslikDegerleri(QVariantMap& yazilacak, bool yeniKayit) override;
    bool hareketleriHazirla(QString& hata) override;
    bool hareketYaz(const core::EvrakSatiri& hareket, const QVariantMap& degerler, QString& hata) override;
    void yenidenOku() override; // the number taken; the entries stand as saved
};

} // namespace stock
