// A warehouse slip as a document of the core's base: the depolararasihareket header keyed by
// FISNO with its creator and changer, the stokhareket rows its lines become (the store's row
// rules) and its entry history in barkodhareketdetay, both owned by DFISNO, and the log row of
// kind 201 inside an update's transaction. The slip's fields are the truth: the header map the
// window binds mirrors them, and FISNO is the slip's number.
#pragma once

#include "document_writer.h"

namespace db { class Connection; }

namespace stock {

class WarehouseSlip;
class WarehouseSlipStore;

class WarehouseSlipDocument : public core::DocumentWriter {
public:
    // Keeps the references only (a window passes members not yet made).
    WarehouseSlipDocument(db::Connection& baglanti, WarehouseSlipStore& store, WarehouseSlip& fis);

    WarehouseSlip& fis() { return fis_; }
    // The slip of that number as the store reads it (header, one side's lines, the history).
    bool yukle(qint64 fisNo) override;

protected:
    void anahtarEsle() override;
    void baslikDegerleri(QVariantMap& yazilacak, bool yeniKayit) override;
    bool hareketleriHazirla(QString& hata) override;
    // After the commit: the number and the stored lock taken, the creator read back.
    void yenidenOku() override;

private:
    void basligiEsle();

    WarehouseSlipStore& store_;
    WarehouseSlip& fis_;
};

} // namespace stock
