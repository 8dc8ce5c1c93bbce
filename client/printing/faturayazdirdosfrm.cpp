// The print dialog's entries. The slip and list entries locate the group's default record; the
// document entries run the box's click on it, which walks from the first record.
#include "printing/faturayazdirdosfrm.h"

#include "printing/duzen_secimi.h"
#include "printing/faturayazdirfrm.h"
#include "printing/metin_sayfa_ciktilari.h"
#include "printing/u_d1_veltfaturacikti.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "data.h"

#include <QApplication>
#include <QMainWindow>

namespace printing {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The application window handed to the output library: the main window when there is one.
QWidget* anaPencere()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}

// fatura.YAZDIRILDI through the database library, the ID bound; a failure shows its SQL
// error window and the print stays as it is.
void yazdirildiIsaretle(qint64 faturaId)
{
    dbu_hazirla();
    dbu_DuzeltAlanN(QStringLiteral("YAZDIRILDI"), 1);
    dbu_duzelt(QStringLiteral("fatura"), int(faturaId));
}

} // namespace

Tfaturayazdirdosfrm::Tfaturayazdirdosfrm(core::Tdata& data, core::Tdata2& data2, Tfaturayazdirfrm& grafik,
                                         DisFaturaCiktisi& dis)
    : YazdirmaPenceresi("Tfaturayazdirdosfrm", "faturayazdirdos", QSize(469, 78), data, data2), grafik_(grafik),
      dis_(dis)
{
    sayfaCiktilariniAyarla(std::make_unique<MetinSayfaCiktilari>(data, data2));
}

int Tfaturayazdirdosfrm::evrakSayfasiYazdir(qint64 faturaId) { return sayfalar().evrakSayfasiYazdir(ortam(), faturaId); }

int Tfaturayazdirdosfrm::depoFisiSayfasiYazdir(qint64 fisNo) { return sayfalar().depoFisiSayfasiYazdir(ortam(), fisNo); }

int Tfaturayazdirdosfrm::listeSayfasiYazdir()
{
    return sayfalar().listeSayfasiYazdir(ortam(), istek.listeDegerleri, istek.satirlar);
}

void Tfaturayazdirdosfrm::evrakGrubuAyarla(int grup)
{
    istek.evrakGrubu = grup;
    grafik_.istek.evrakGrubu = grup;
}

void Tfaturayazdirdosfrm::dogrudanYazdirAyarla(bool dogrudan)
{
    istek.dogrudanYazdir = dogrudan;
    grafik_.istek.dogrudanYazdir = dogrudan;
}

void Tfaturayazdirdosfrm::grupVarsayilaniniBul(int grup, bool belgeGirisi, bool tikla)
{
    DuzenSecimi secim(duzen);
    const int konum = secim.varsayilan(grup, belgeGirisi);
    secim.varsayilaniBul(konum);
    secimiAyarla(konum);
    if (tikla)
        ComboBox1Click();
}

bool Tfaturayazdirdosfrm::kutuphaneYazdirdi(qint64 faturaId)
{
    if (!dis_.disKutuphaneYokla())
        return false;
    if (dis_.standartYazdirmaVar) {
        const QStringList ogeler{s("VELT Fatura/İrsaliye Çıktısı"), dis_.kutuphaneAciklama + s(" Özel Evrak Çıktısı")};
        const int secilen = scm_teklisecim(ogeler, 1);
        if (secilen == 0)
            return false;
        if (secilen != 1)
            return true; // cancelled: nothing at all
    }
    dis_.disKutuphaneIleYazdir(faturaId, anaPencere(), &data_.FirmaConnection);
    return true;
}

void Tfaturayazdirdosfrm::evrakYazdirSecimli(qint64 faturaId)
{
    if (kutuphaneYazdirdi(faturaId))
        return;
    duzenAl();
    if (!duzenKayitliMi())
        return;
    istek.evrakModu = true;
    istek.evrakId = faturaId;
    grupVarsayilaniniBul(evrakGrubuBul(faturaId), true, true);
    goster();
}

void Tfaturayazdirdosfrm::evrakYazdirDogrudan(qint64 faturaId)
{
    duzen.al(data_); // the box keeps its items
    if (!duzenKayitliMi())
        return;
    istek.evrakModu = true;
    istek.evrakId = faturaId;
    dogrudanYazdirAyarla(true);
    grupVarsayilaniniBul(evrakGrubuBul(faturaId), true, true);
    evrakSayfasi(faturaId);
}

void Tfaturayazdirdosfrm::depoFisiYazdirSecimli(qint64 fisNo)
{
    istek.listeModu = false;
    duzenAl();
    if (!duzenKayitliMi())
        return;
    istek.evrakModu = false;
    istek.fisNo = fisNo;
    grupVarsayilaniniBul(istek.evrakGrubu, false, false);
    goster();
}

// The slip windows' save-and-print: the slip goes to the printer of its group's default layout
// without the dialog, as a bulk print of invoices does.
void Tfaturayazdirdosfrm::depoFisiYazdirDogrudan(qint64 fisNo)
{
    istek.listeModu = false;
    duzen.al(data_);
    istek.evrakModu = false;
    istek.fisNo = fisNo;
    dogrudanYazdirAyarla(true);
    grupVarsayilaniniBul(istek.evrakGrubu, false, false);
    yazdirVeyaOnizle();
}

void Tfaturayazdirdosfrm::listeyiSakla(const core::ListeYazdirDegerleri& degerler, const db::Dataset& satirlar)
{
    for (YazdirmaIstegi* i : {&istek, &grafik_.istek}) {
        i->listeModu = true;
        i->listeDegerleri = degerler;
        i->satirlar = &satirlar;
    }
}

// The lines stay the caller's: no form keeps them past the entry.
void Tfaturayazdirdosfrm::listeyiBirak()
{
    istek.satirlar = nullptr;
    grafik_.istek.satirlar = nullptr;
}

void Tfaturayazdirdosfrm::listeYazdirSecimli(const core::ListeYazdirDegerleri& degerler, const db::Dataset& satirlar)
{
    listeyiSakla(degerler, satirlar);
    duzenAl();
    istek.evrakModu = false;
    grupVarsayilaniniBul(istek.evrakGrubu, false, false);
    if (duzenKayitliMi())
        goster();
    listeyiBirak();
}

void Tfaturayazdirdosfrm::listeYazdirDogrudan(const core::ListeYazdirDegerleri& degerler, const db::Dataset& satirlar)
{
    listeyiSakla(degerler, satirlar);
    duzenAl();
    istek.evrakModu = false;
    dogrudanYazdirAyarla(true);
    grupVarsayilaniniBul(istek.evrakGrubu, false, false);
    if (duzenTasarlanmisMi())
        listeSayfasi();
    listeyiBirak();
}

void Tfaturayazdirdosfrm::evrakSayfasi(qint64 faturaId)
{
    if (!duzenTasarlanmisMi())
        return;
    const bool dos = duzen.dosModu();
    const int sayfa = dos ? evrakSayfasiYazdir(faturaId)
                          : grafik_.sayfalar().evrakSayfasiYazdir(grafik_.ortam(duzen, yazici()), faturaId);
    if (sayfa > 0) // a print, or a preview each of whose pages was printed from it
        yazdirildiIsaretle(faturaId);
}

void Tfaturayazdirdosfrm::listeSayfasi()
{
    if (duzen.dosModu())
        listeSayfasiYazdir();
    else
        grafik_.sayfalar().listeSayfasiYazdir(grafik_.ortam(duzen, yazici()), grafik_.istek.listeDegerleri, grafik_.istek.satirlar);
}

void Tfaturayazdirdosfrm::yazdirVeyaOnizle()
{
    if (!duzenTasarlanmisMi())
        return;
    if (istek.evrakModu) {
        faturaAc(istek.evrakId);
        evrakSayfasi(istek.evrakId);
    } else if (istek.listeModu) {
        listeSayfasi();
    } else if (duzen.dosModu()) {
        depoFisiSayfasiYazdir(istek.fisNo);
    } else {
        grafik_.sayfalar().depoFisiSayfasiYazdir(grafik_.ortam(duzen, yazici()), istek.fisNo);
    }
}

} // namespace printing
