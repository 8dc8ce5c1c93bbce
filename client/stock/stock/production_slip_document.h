// A production slip as a document of the core's document base: the depolararasihareket header
// of kind 3 keyed by FISNO, and the out/in stokhareket pair of every line of both sides, owned
// by DFISNO and written through the store's row hook. The slip's fields are the truth; FISNO is
// the slip's number.
#pragma once

#include "document_writer.h"

namespace db { class Connection; }

namespace stock {

class ProductionSlip;
class ProductionSlipStore;

class ProductionSlipDocument : public core::DocumentWriter {
public:
    // Keeps the references only (a window passes members not yet made).
    ProductionSlipDocument(db::Connection& baglanti, ProductionSlipStore& store, ProductionSlip& fis);

    ProductionSlip& fis() { return fis_; }
    // The slip of that number as the store reads it.
    bool yukle(qint64 fisNo) override;

protected:
    void anahtarEsle() override;
    void baslikDegerleri(QVariantMap& yazilacak, bool yeniKayit) override;
    bool hareketleriHazirla(QString& hata) override;
    bool hareketYaz(const core::EvrakSatiri& hareket, const QVariantMap& degerler, QString& hata) override;
    void yenidenOku() override; // the number taken; the entries stand as saved

private:
    ProductionSlipStore& store_;
    ProductionSlip& fis_;
};

} // namespace stock
