// Tdepotanimfrm "Depo Tanım": the warehouse card on the card window base (key DEPOTANIM, stepping
// over depotanim, log kind 103 on update): code and name required, kind and price criterion
// lists, a BARKOD of at most 3 characters, the "Özel Fiyat Grubu" price list, F9 the next code
// on a new card. A warehouse with stokhareket rows cannot be deleted.
#pragma once

#include "card_window.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace db { class Connection; }

namespace stock {

// The kind texts of DEPOTIP 0..6 and the price criteria of FIYATKRITER 0..7, in their order.
const QStringList& depoTipleri();
const QStringList& fiyatKriterleri();

class Tdepotanimfrm : public core::CardWindow {
    Q_OBJECT
public:
    explicit Tdepotanimfrm(db::Connection& baglanti, QWidget* parent = nullptr);

    QLineEdit* kodEdit = nullptr;
    QLineEdit* isimEdit = nullptr;
    QComboBox* aktifCombo = nullptr;
    QComboBox* tipCombo = nullptr;
    QLineEdit* barkodEdit = nullptr;
    QComboBox* kriterCombo = nullptr;
    QCheckBox* ozelFiyatKutu = nullptr;
    QLineEdit* fiyatListeKodEdit = nullptr;
    QLineEdit* fiyatListeIsimEdit = nullptr;

    qint64 fiyatListeId() const { return fiyatListeId_; }
    // F9 in the code field of a new card: the code after the highest one with the typed prefix.
    void sonrakiKod();
    // F2 / Enter in the price-list code field: the picker (Enter takes a single match at once).
    void fiyatListesiSec(bool otomatik);

protected:
    qint64 kartSecici() override;
    bool kartKontrol() override;
    void kartYuklendi() override;
    void kayitHazirla() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fiyatListesiGoster(qint64 id);
    qint64 fiyatListeId_ = 0;
};

} // namespace stock
