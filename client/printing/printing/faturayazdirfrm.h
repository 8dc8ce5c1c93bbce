// Tfaturayazdirfrm "Matbu Evrak Yazdır", the Windows-printer form: its own layout dialog for
// one invoice and the slip preparation without a dialog. Its buttons print or preview with the
// Windows pages only and mark nothing.
#pragma once

#include "printing/yazdirma_penceresi.h"

namespace printing {

class Tfaturayazdirfrm : public YazdirmaPenceresi {
    Q_OBJECT
public:
    Tfaturayazdirfrm(core::Tdata& data, core::Tdata2& data2);

    // The Windows-printer dialog of one `fatura` document, with its group's default layout.
    void evrakYazdirSecimli(qint64 faturaId);
    // Fills the box for a warehouse slip with the default of `istek.evrakGrubu`; shows nothing.
    void depoFisiDuzenHazirla(qint64 fisNo);

protected:
    void yazdirVeyaOnizle() override;
};

} // namespace printing
