// The text pages' output: a page as a raw job to the printer's queue, as many copies as the
// form's printer dialog asked for, or in the text preview.
#include "printing/metin_sayfa_ciktilari.h"

#include "printing/metin_evrak_sayfasi.h"
#include "printing/metin_liste_sayfasi.h"
#include "printing/metin_onizleme.h"

#include "formlar.h"
#include "metin_yazici_cikisi.h"
#include "sorgubeklemefrm.h"

#include <QPrinter>

namespace printing {

void MetinYazici::evrakHazirlaniyor() { core::sorgubeklemefrm().metinleGoster(QStringLiteral("Hazırlanıyor...")); }

class MetinYazici::Cikis {
public:
    Cikis(const SayfaOrtami& ortam, const QString& ayarDosyasi, MetinSayfaAraclari& araclar)
        : cikis_(ayarDosyasi), kuyruk_(cikis_.kuyruk().isEmpty() ? ortam.yazici.printerName() : cikis_.kuyruk()),
          kopya_(ortam.yazici.copyCount()), sahip_(ortam.sahip), araclar_(araclar)
    {
    }
    // The text preview has no print button.
    bool onizle(const QStringList& sayfa, int k)
    {
        MetinOnizleme::onizle(sayfa, k, araclar_.zrp.sayfaGenisligi, sahip_);
        return false;
    }
    // The page just built is the one the character page drew last.
    QString kesikSayi(const QStringList&) const
    {
        const QStringList& kesilen = araclar_.zrp.kesilenSayilar();
        if (!kesilen.isEmpty())
            return kesikSayiCumlesi(kesilen.first(),
                                    QStringLiteral("sayfa genişliğine (%1 karakter)").arg(araclar_.zrp.sayfaGenisligi));
        const QStringList& yerlesmeyen = araclar_.zrp.yerlesmeyenSayilar();
        return yerlesmeyen.isEmpty() ? QString()
                                     : yerlesmeyenSayiCumlesi(yerlesmeyen.first(),
                                                              QStringLiteral("bulunduğu bölümün satırlarına sığmıyor (kalem "
                                                                             "alanına ya da sayfanın dışına düşüyor)"));
    }
    bool yazdir(const QStringList& sayfa, int, QString& mesaj)
    {
        QString hata;
        if (cikis_.sayfaGonder(kuyruk_, sayfa, araclar_.zrp.sayfaBoyu, araclar_.zrp.sikistirilmis, &hata, kopya_))
            return true;
        mesaj = QStringLiteral("Yazıcıya gönderilemedi: ") + kuyruk_ + (hata.isEmpty() ? QString() : u'\n' + hata);
        return false;
    }

private:
    core::MetinYaziciCikisi cikis_;
    QString kuyruk_;
    int kopya_; // the copies the form's printer dialog set
    QWidget* sahip_;
    MetinSayfaAraclari& araclar_;
};

template class YaziciSayfaCiktilari<MetinYazici>;

MetinSayfaCiktilari::MetinSayfaCiktilari(core::Tdata& data, core::Tdata2& data2)
    : YaziciSayfaCiktilari(QStringLiteral("Tfaturayazdirdosfrm"), data, data2)
{
}

MetinSayfaCiktilari::~MetinSayfaCiktilari() = default;

} // namespace printing
