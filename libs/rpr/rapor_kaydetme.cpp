// The save steps of "Raporlarıma Kaydet" and "VELT Rapor Kaydet".
#include "rapor_kaydetme.h"

#include "rapor_dosyasi_yazici.h"
#include "rapor_kutuphanesi.h"
#include "rapor_parcalari.h"
#include "raporlamamdifrm.h"
#include "rpr/rapor_diyaloglari.h"
#include "scm_baglari.h"

#include "ui/dialog_seam.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>

namespace rpr {
namespace {

bool bosMu(QLineEdit* e, const QString& mesaj)
{
    if (!e->text().isEmpty())
        return false;
    scm_mesaj_kritikdur(mesaj);
    e->setFocus();
    return true;
}

} // namespace

bool raporuKaydet(QDialog* pencere, QLineEdit* dosyaIsmi, QLineEdit* raporIsmi,
                  const std::function<QStringList()>& satirlar)
{
    if (bosMu(dosyaIsmi, QStringLiteral("Rapor dosya ismi belirtmelisiniz"))
        || bosMu(raporIsmi, QStringLiteral("Rapor ismi belirtmelisiniz")))
        return false;
    const QString tur = QString::fromUtf8(kRaporDosyasiTuru);
    const QString klasor = kutuphane().varsayilanKayitDizin;
    const QString onerilen = klasor.isEmpty() ? dosyaIsmi->text() : QDir(klasor).filePath(dosyaIsmi->text());
    const QString dosya = kayitDosyasiSor(pencere, {QLatin1String(tur::dosyakaydet), QStringLiteral("Rapor Kaydet"), tur,
                                                    {QStringLiteral("velt"), onerilen}},
                                          onerilen, QStringLiteral("VELTTicari Rapor Dosyası (*.velt)"),
                                          QStringLiteral("velt"));
    if (dosya.isEmpty())
        return false;
    scm_bekleme_goster();
    QString hata;
    const bool yazildi = raporDosyasiYaz(dosya, satirlar(), &hata);
    scm_bekleme_kapat();
    if (!yazildi) {
        scm_mesaj_kritikdur(QStringLiteral("Rapor Oluşturma Hatası. ERR:") + hata);
        return false;
    }
    pencere->done(1);
    Traporlamamdifrm::raporKaydedildi();
    scm_mesaj_tamam(QStringLiteral("Rapor Dosyası Oluşturuldu"));
    return true;
}

} // namespace rpr
