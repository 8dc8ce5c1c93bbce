// A warehouse slip as a document of the core's base: the header with its creator and changer,
// the stokhareket rows its lines become (the store's row rules), its entry history and the log
// row of kind 201 inside an update's transaction. The header map the window binds mirrors the
// slip's fields.
#pragma once

#include "stock/depo_fisi_belgesi.h"

namespace stock {

class WarehouseSlip;
class WarehouseSlipStore;

class WarehouseSlipDocument : public DepoFisiBelgesi<WarehouseSlip, WarehouseSlipStore> {
public:
    WarehouseSlipDocument(db::Connection& baglanti, WarehouseSlipStore& store, WarehouseSlip& fis);

protected:
    void baslikDegerleri(QVariantMap& yazilacak, bool yeniKayit) override;
    bool hareketleriHazirla(QString& hata) override;
    // After the commit: the number and the stored lock taken, the creator read back.
    void yenidenOku() override;
    void yuklendi() override { basligiEsle(); }
    // A slip loaded unlocked that another user locked meanwhile is neither rewritten nor deleted.
    bool kayitliDurumKontrol(qint64 baslikId, QString& hata) override { return kilitlenmedi(baslikId, hata); }
    bool silmedenOnce(qint64 baslikId, QString& hata) override { return kilitlenmedi(baslikId, hata); }

private:
    void basligiEsle();
    bool kilitlenmedi(qint64 fisNo, QString& hata);
};

} // namespace stock
