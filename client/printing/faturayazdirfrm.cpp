// The Windows-printer form's entries and buttons.
#include "printing/faturayazdirfrm.h"

#include "printing/duzen_secimi.h"
#include "printing/fatura_dokumu.h"
#include "printing/grafik_sayfa_ciktilari.h"

#include "bind_scm.h"
#include "db_error.h"

#include <QDateTime>

namespace printing {

Tfaturayazdirfrm::Tfaturayazdirfrm(core::Tdata& data, core::Tdata2& data2)
    : YazdirmaPenceresi("Tfaturayazdirfrm", "faturayazdir", QSize(471, 79), data, data2)
{
    sayfaCiktilariniAyarla(std::make_unique<GrafikSayfaCiktilari>(data, data2));
}

int Tfaturayazdirfrm::evrakSayfasiYazdir(qint64 faturaId) { return sayfalar().evrakSayfasiYazdir(ortam(), faturaId); }

int Tfaturayazdirfrm::depoFisiSayfasiYazdir(qint64 fisNo) { return sayfalar().depoFisiSayfasiYazdir(ortam(), fisNo); }

int Tfaturayazdirfrm::listeSayfasiYazdir() { return sayfalar().listeSayfasiYazdir(ortam(), istek.listeDegerleri, istek.satirlar); }

// Gathers the invoice's lines first and splits them into pages afterwards; baslik serves both as
// the heading given to the pages and as the preview's title.
void Tfaturayazdirfrm::faturaDokumuYazdir(qint64 faturaId, const QString& baslik)
{
    FaturaDokumu dokum(data_, data2_);
    try {
        dokum.topla(faturaId);
    } catch (const core::DbError& e) {
        // A database error ends the entry with its message, so no preview opens on half-gathered
        // lines.
        scm_mesaj_kritikdur(e.message());
        return;
    }
    const QList<core::Sayfa> sayfalar = dokum.sayfalar(baslik, QDateTime::currentDateTime());
    core::sayfalariOnizle(baslik, QStringLiteral("%1 satır, %2 sayfa").arg(dokum.satirlar.size()).arg(sayfalar.size()),
                          sayfalar, this);
}

void Tfaturayazdirfrm::evrakYazdirSecimli(qint64 faturaId)
{
    duzenAl();
    // Without a stored layout the request stays untouched and the window is not shown.
    if (!duzenKayitliMi())
        return;
    // Set before the window appears, because yazdirVeyaOnizle chooses what to print from evrakModu
    // and evrakId.
    istek.evrakModu = true;
    istek.evrakId = faturaId;
    DuzenSecimi secim(duzen);
    const int konum = secim.varsayilan(evrakGrubuBul(faturaId), true);
    secim.varsayilaniBul(konum);
    secimiAyarla(konum);
    goster();
}

// Only prepares the layout and the request for the slip; showing the window or printing is left to
// the caller.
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
    if (!duzenTasarlanmisMi())
        return;
    // evrakModu outranks listeModu, and the slip is what remains when both are off, so an entry
    // has to set the flags that stand before its own kind.
    if (istek.evrakModu) {
        faturaAc(istek.evrakId);
        evrakSayfasiYazdir(istek.evrakId);
    } else if (istek.listeModu) {
        listeSayfasiYazdir();
    } else {
        depoFisiSayfasiYazdir(istek.fisNo);
    }
}

} // namespace printing
