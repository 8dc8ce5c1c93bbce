// The print entries: the callers' layout group and batch flag go on the forms first, as the
// slip and list windows hand them over.
#include "printing/yazdirma_formlari.h"

#include "client_context.h"
#include "opener_table.h"

namespace printing {

// The text form is built with the graphic form and the external library wrapper as arguments, so a
// print started on it can reach both.
YazdirmaFormlari::YazdirmaFormlari(core::ClientContext& context, const QString& kutuphaneKlasoru)
    : dis(kutuphaneKlasoru), faturayazdirfrm(context.data, context.data2),
      faturayazdirdosfrm(context.data, context.data2, faturayazdirfrm, dis)
{
}

// Each entry captures the shared pointer by value, so the forms live as long as the table holds
// one of these entries, even after the caller drops its own pointer.
void girisleriBagla(core::OpenerTable& table, std::shared_ptr<YazdirmaFormlari> formlar)
{
    auto& dos = table.faturayazdirdos;
    dos.evrakYazdirSecimli = [formlar](qint64 id) { formlar->faturayazdirdosfrm.evrakYazdirSecimli(id); };
    dos.evrakYazdirDogrudan = [formlar](qint64 id) { formlar->faturayazdirdosfrm.evrakYazdirDogrudan(id); };
    dos.depoFisiYazdirSecimli = [formlar](qint64 fisNo, int grup) {
        // The slip call takes only the number, and the form is reused between calls, so the group
        // has to be set first.
        formlar->faturayazdirdosfrm.evrakGrubuAyarla(grup);
        formlar->faturayazdirdosfrm.depoFisiYazdirSecimli(fisNo);
    };
    dos.depoFisiYazdirDogrudan = [formlar](qint64 fisNo, int grup) {
        formlar->faturayazdirdosfrm.evrakGrubuAyarla(grup);
        formlar->faturayazdirdosfrm.depoFisiYazdirDogrudan(fisNo);
    };
    using Liste = void (Tfaturayazdirdosfrm::*)(const core::ListeYazdirDegerleri&, const db::Dataset&);
    // Builds both list entries from a member pointer; they differ only in the method run after the
    // group and flag are set.
    const auto liste = [formlar](Liste giris) {
        return [formlar, giris](const core::ListeYazdirDegerleri& v, const db::Dataset& satirlar, int grup, bool toplu) {
            Tfaturayazdirdosfrm& f = formlar->faturayazdirdosfrm;
            f.evrakGrubuAyarla(grup);
            // The print and preview buttons write this flag too, so it is set on every call, false
            // included.
            f.dogrudanYazdirAyarla(toplu);
            (f.*giris)(v, satirlar);
        };
    };
    dos.listeYazdirSecimli = liste(&Tfaturayazdirdosfrm::listeYazdirSecimli);
    dos.listeYazdirDogrudan = liste(&Tfaturayazdirdosfrm::listeYazdirDogrudan);

    auto& grafik = table.faturayazdir;
    grafik.evrakYazdirSecimli = [formlar](qint64 id) { formlar->faturayazdirfrm.evrakYazdirSecimli(id); };
    grafik.depoFisiDuzenHazirla = [formlar](qint64 fisNo, int grup) {
        // The group goes straight into the form's request, before the layout is prepared.
        formlar->faturayazdirfrm.istek.evrakGrubu = grup;
        formlar->faturayazdirfrm.depoFisiDuzenHazirla(fisNo);
    };
    grafik.faturaDokumuYazdir = [formlar](qint64 id, const QString& baslik) {
        formlar->faturayazdirfrm.faturaDokumuYazdir(id, baslik);
    };
}

} // namespace printing
