// The Windows-printer form's entries and buttons.
#include "printing/faturayazdirfrm.h"

#include "printing/duzen_secimi.h"

namespace printing {

Tfaturayazdirfrm::Tfaturayazdirfrm(core::Tdata& data, core::Tdata2& data2)
    : YazdirmaPenceresi("Tfaturayazdirfrm", "faturayazdir", QSize(471, 79), data, data2)
{
}

void Tfaturayazdirfrm::evrakYazdirSecimli(qint64 faturaId)
{
    duzenAl();
    istek.evrakModu = true;
    istek.evrakId = faturaId;
    DuzenSecimi secim(duzen);
    const int konum = secim.varsayilan(evrakGrubuBul(faturaId), true);
    secim.varsayilaniBul(konum);
    secimiAyarla(konum);
    goster();
}

void Tfaturayazdirfrm::depoFisiDuzenHazirla(qint64 fisNo)
{
    duzenAl();
    istek.evrakModu = false;
    istek.fisNo = fisNo;
    DuzenSecimi secim(duzen);
    const int konum = secim.varsayilan(istek.evrakGrubu, false);
    secim.varsayilaniBul(konum);
    secimiAyarla(konum);
}

void Tfaturayazdirfrm::yazdirVeyaOnizle()
{
    if (istek.evrakModu) {
        faturaAc(istek.evrakId);
        sayfalar().evrakSayfasiYazdir(ortam(), istek.evrakId);
    } else if (istek.listeModu) {
        sayfalar().listeSayfasiYazdir(ortam(), istek.listeDegerleri, istek.satirlar);
    } else {
        sayfalar().depoFisiSayfasiYazdir(ortam(), istek.fisNo);
    }
}

} // namespace printing
