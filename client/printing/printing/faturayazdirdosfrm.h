// Tfaturayazdirdosfrm "Matbu Evrak Yazdır", the print dialog (and the text-printer form): the
// entries of every printed document, the layout dialog and the dispatch to the text pages when
// the chosen layout's DOSMOD is set, else to the Windows form's pages. An invoice is marked
// printed (fatura.YAZDIRILDI) only when a print sent at least one page.
#pragma once

#include "printing/yazdirma_penceresi.h"

namespace printing {

class DisFaturaCiktisi;
class Tfaturayazdirfrm;

class Tfaturayazdirdosfrm : public YazdirmaPenceresi {
    Q_OBJECT
public:
    Tfaturayazdirdosfrm(core::Tdata& data, core::Tdata2& data2, Tfaturayazdirfrm& grafik, DisFaturaCiktisi& dis);

    // One `fatura` document: through the site's output library when it takes over, else the
    // layout dialog; or at once with the group's default layout.
    void evrakYazdirSecimli(qint64 faturaId);
    void evrakYazdirDogrudan(qint64 faturaId);
    // A warehouse slip, and a list of lines (kept on both forms during the call), with the
    // group that `evrakGrubuAyarla` set; a slip also at once with the group's default layout.
    void depoFisiYazdirSecimli(qint64 fisNo);
    void depoFisiYazdirDogrudan(qint64 fisNo);
    void listeYazdirSecimli(const core::ListeYazdirDegerleri& degerler, const db::Dataset& satirlar);
    void listeYazdirDogrudan(const core::ListeYazdirDegerleri& degerler, const db::Dataset& satirlar);

    // Prints or previews document `faturaId` with the chosen layout on the text printer;
    // answers the pages sent.
    int evrakSayfasiYazdir(qint64 faturaId);
    // The warehouse slip and the stored list on the text printer, the same way.
    int depoFisiSayfasiYazdir(qint64 fisNo);
    int listeSayfasiYazdir();

    // What the callers set on both forms before an entry.
    void evrakGrubuAyarla(int grup);
    void dogrudanYazdirAyarla(bool dogrudan) override;

protected:
    void yazdirVeyaOnizle() override;

private:
    // The document's page by the layout's mode; marks it when a print sent a page.
    void evrakSayfasi(qint64 faturaId);
    void listeSayfasi();
    void listeyiSakla(const core::ListeYazdirDegerleri& degerler, const db::Dataset& satirlar);
    void listeyiBirak();
    void grupVarsayilaniniBul(int grup, bool belgeGirisi, bool tikla);
    bool kutuphaneYazdirdi(qint64 faturaId); // true when the library took the document over

    Tfaturayazdirfrm& grafik_;
    DisFaturaCiktisi& dis_;
};

} // namespace printing
