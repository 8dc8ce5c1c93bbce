// The save steps of "Raporlarıma Kaydet" and "VELT Rapor Kaydet".
#include "rapor_kaydetme.h"

#include "rapor_dosyasi_yazici.h"
#include "rapor_kutuphanesi.h"
#include "rapor_parcalari.h"
#include "raporlamamdifrm.h"
#include "rpr/rapor_diyaloglari.h"
#include "scm_baglari.h"

#include "text/cp1254.h"
#include "ui/dialog_seam.h"

#include <QDialog>
#include <QDir>
#include <QLineEdit>

namespace rpr {
namespace {

// Works as both test and report: true means the message has been shown and the focus moved, so the
// caller just leaves.
bool bosMu(QLineEdit* e, const QString& mesaj)
{
    if (!e->text().isEmpty())
        return false;
    scm_mesaj_kritikdur(mesaj);
    e->setFocus();
    return true;
}

// True (after its message) when the text holds a character the file's code page lacks.
bool yazilamazMi(const YazilanAlan& alan)
{
    const QString karakter = text::firstOutsideCp1254(alan.metin);
    if (karakter.isEmpty())
        return false;
    scm_mesaj_kritikdur(alan.ad + QStringLiteral(" '") + karakter + QStringLiteral("' karakteri rapor dosyasına yazılamaz."));
    // The joined definition lines come without a box, so for them the focus stays where it is.
    if (alan.kutu)
        alan.kutu->setFocus();
    return true;
}

// The typed fields first, to name the one to change; then every line, for texts that came in
// elsewhere (column captions, parameter values).
bool yazilamayanVar(const QList<YazilanAlan>& alanlar, const QStringList& satirlar)
{
    for (const YazilanAlan& a : alanlar)
        if (yazilamazMi(a))
            return true;
    return yazilamazMi({QStringLiteral("Rapor tanımındaki"), satirlar.join(u'\n'), nullptr});
}

} // namespace

bool raporuKaydet(QDialog* pencere, QLineEdit* dosyaIsmi, QLineEdit* raporIsmi, const QList<YazilanAlan>& alanlar,
                  const std::function<QStringList()>& satirlar)
{
    // The second name is tested only when the first passed, so the user sees one message at a
    // time.
    if (bosMu(dosyaIsmi, QStringLiteral("Rapor dosya ismi belirtmelisiniz"))
        || bosMu(raporIsmi, QStringLiteral("Rapor ismi belirtmelisiniz")))
        return false;
    // Built once, after the names have passed; the same list is checked and then written, so what
    // was checked is exactly what reaches the file.
    const QStringList yazilacak = satirlar();
    if (yazilamayanVar(alanlar, yazilacak))
        return false;
    const QString tur = QString::fromUtf8(kRaporDosyasiTuru);
    const QString klasor = kutuphane().varsayilanKayitDizin;
    // Without a default folder the bare file name is suggested. QDir::filePath also leaves an
    // absolute name as it was typed.
    const QString onerilen = klasor.isEmpty() ? dosyaIsmi->text() : QDir(klasor).filePath(dosyaIsmi->text());
    const QString dosya = kayitDosyasiSor(pencere, {QLatin1String(tur::dosyakaydet), QStringLiteral("Rapor Kaydet"), tur,
                                                    {QStringLiteral("velt"), onerilen}},
                                          onerilen, QStringLiteral("VELTTicari Rapor Dosyası (*.velt)"),
                                          QStringLiteral("velt"));
    // An empty answer means no file was chosen; the dialog stays open and no message appears.
    if (dosya.isEmpty())
        return false;
    scm_bekleme_goster();
    QString hata;
    const bool yazildi = raporDosyasiYaz(dosya, yazilacak, &hata);
    // Closed before the result is looked at, so neither the error nor the success message appears
    // with the wait window still up.
    scm_bekleme_kapat();
    if (!yazildi) {
        scm_mesaj_kritikdur(QStringLiteral("Rapor Oluşturma Hatası. ERR:") + hata);
        return false;
    }
    // From here on the dialog and its line edits are not touched again, since done may lead to
    // their deletion. On the failure path above it is not called, which keeps the typed values for
    // another try.
    pencere->done(1);
    Traporlamamdifrm::raporKaydedildi();
    scm_mesaj_tamam(QStringLiteral("Rapor Dosyası Oluşturuldu"));
    return true;
}

} // namespace rpr
