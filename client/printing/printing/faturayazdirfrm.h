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
    // Prints or previews document `faturaId` with the chosen layout on this form's pages;
    // answers the pages sent to the printer.
    int evrakSayfasiYazdir(qint64 faturaId);
    // The warehouse slip and the stored list with this form's layout, the same way.
    int depoFisiSayfasiYazdir(qint64 fisNo);
    int listeSayfasiYazdir();
    // The A4 summary of document `faturaId` under `baslik`, always in the preview (printed from
    // there); a database error shows its message and previews nothing.
    void faturaDokumuYazdir(qint64 faturaId, const QString& baslik);

protected:
    void yazdirVeyaOnizle() override;
};

} // namespace printing
