// Openers of plain report windows. A window that is not shown is released at once; its list
// entry stays, marked closed, so the host never gets a hidden window back.
#include "rapor_acici.h"

#include "rapor_kutuphanesi.h"
#include "scm_baglari.h"
#include "secenek_kurallari.h"
#include "sqlsuperraporfrm.h"
#include "sqlraporfrm.h"
#include "tanim_okuyucu.h"

#include <QDebug>
#include <QFileInfo>
#include <functional>

namespace rpr {
namespace {

using Yukleyici = std::function<Tsqlraporfrm::Sonuc(Tsqlraporfrm&)>;

// Runs the steps the three plain openers share; they differ only in the load they pass in, which
// runs before this returns, so their lambdas may capture arguments by reference. The caller gets a
// window only when the load answers Gosterildi; otherwise null, or the load's own exception after
// the cleanup.
QWidget* duzRaporAc(const Yukleyici& yukle)
{
    Kutuphane& k = kutuphane();
    auto* pencere = new Tsqlraporfrm(k.anaPencere, k.cubugaEkle);
    k.duzRaporlar.ekle(pencere);
    scm_bekleme_goster();
    scm_ayar_adoconn(k.baglanti);
    pencere->baglantiAyarla(k.baglanti);
    Tsqlraporfrm::Sonuc sonuc = Tsqlraporfrm::Sonuc::Birakildi;
    try {
        sonuc = yukle(*pencere);
    } catch (...) {
        scm_bekleme_kapat();
        // Deleting the window emits destroyed, and the handler connected by ekle then marks its
        // list entry closed.
        delete pencere;
        throw;
    }
    scm_bekleme_kapat();
    if (sonuc == Tsqlraporfrm::Sonuc::Gosterildi)
        return pencere;
    delete pencere;
    return nullptr;
}

} // namespace

DosyaTuru fonk_dosyaturu(const QString& dosya, QString* hata)
{
    QStringList satirlar;
    if (!dosyaSatirlari(dosya, &satirlar, hata))
        return DosyaTuru::Okunamadi;
    return TanimOkuyucu::superRaporBasligi(satirlar.value(0)) ? DosyaTuru::Super : DosyaTuru::Duz;
}

QWidget* henuzYok(const char* pencere)
{
    qInfo().noquote() << "VELT_RPR:" << pencere << "penceresi bu sürümde yok";
    return nullptr;
}

// An unreadable file is reported here and gives null, so the caller has no message of its own to
// show. A super report leaves through its own opener and never enters the plain list.
QWidget* fonk_dosyadanac(const QString& dosya, const QStringList& onAyarlar)
{
    QString hata;
    switch (fonk_dosyaturu(dosya, &hata)) {
    case DosyaTuru::Okunamadi:
        scm_mesaj_kritikdur(hata);
        return nullptr;
    case DosyaTuru::Super:
        return fonk_superraporac(dosya, onAyarlar);
    case DosyaTuru::Duz:
        break;
    }
    return duzRaporAc([&](Tsqlraporfrm& p) { return p.dosyadanAcParametreli(dosya, onAyarlar); });
}

QWidget* fonk_dosyadanactekrarlamali(const QString& dosya, const QStringList& tekrarlar, const QStringList& onAyarlar)
{
    return duzRaporAc([&](Tsqlraporfrm& p) {
        // The presets go in only when there is no repeat list; with one, the list alone is passed
        // to the load.
        return tekrarlar.isEmpty() ? p.dosyadanAcTekrarlamaliParametreli(dosya, onAyarlar)
                                   : p.dosyadanAcTekrarlamali(dosya, tekrarlar);
    });
}

QWidget* fonk_bellektenac(const QStringList& tanim, const QStringList& onAyarlar)
{
    return duzRaporAc([&](Tsqlraporfrm& p) { return p.bellektenAc(tanim, onAyarlar); });
}

void altRaporuAc(const QStringList& blok, const AltRaporKaynaklari& kaynak, const QString& tanimDosyasi,
                 const db::Dialect& lehce, QWidget* sahip)
{
    if (!ekSecenekKurallariSaglar(blok, kaynak.satir)) {
        scm_mesaj_kritikdur(QStringLiteral("Rapor oluşturulamadı"));
        return;
    }
    const QString isim = ekSecenekDegeri(blok, QStringLiteral("DOSYAISIM"));
    // The host's folder is joined to the name as it stands, so it has to end in a separator; the
    // fallback beside the definition file adds its own.
    const QString klasor = kutuphane().altDosyalarDizin.isEmpty() ? QFileInfo(tanimDosyasi).absolutePath() + QLatin1Char('/')
                                                                   : kutuphane().altDosyalarDizin;
    const QStringList onAyarlar = altRaporOnAyarlari(blok, kaynak, lehce);
    const QString dosya = klasor + isim;
    if (isim.isEmpty() || !QFileInfo(dosya).isFile()) {
        scm_mesaj_kritikdur(QStringLiteral("Alt rapor dosyasına ulaşılamıyor. Dosya : ") + isim);
        return;
    }
    // Set before the opener runs, because the load takes place inside that call.
    kutuphane().arkaForm = sahip;
    fonk_dosyadanac(dosya, onAyarlar);
}

} // namespace rpr
