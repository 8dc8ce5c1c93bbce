// The recording page outputs, in place until the pages of each printer kind are built.
#include "printing/sayfa_ciktilari.h"

#include "printing/duzen_tablosu.h"
#include "printing/sayfa_sayisi.h"
#include "printing/yazici_sayfa_ciktilari.h"
#include "printing/yazdirma_istegi.h"

#include "bind_scm.h"
#include "data2.h"

#include "db/dataset.h"

namespace printing {

// Only shows the message; stopping with zero pages is left to the caller.
void kalemYokSayfaYok()
{
    scm_mesaj_kritikdur(QString::fromUtf8("Evrakta yazdırılacak kalem yok, hiçbir sayfa çıkmadı; evrak yazdırılmış sayılmadı."));
}

QString kesikSayiCumlesi(const QString& metin, const QString& kenar)
{
    // Both values go in through one arg call, so a percent sign followed by a digit inside `metin`
    // is not taken for a placeholder. simplified() drops the padding a column-aligned number may
    // carry.
    return QStringLiteral("Rapor düzeninde \"%1\" sütun genişliğine ya da %2 sığmıyor, rakamları kesilirdi.")
        .arg(metin.simplified(), kenar);
}

bool evrakVar(core::Tdata2& data2, qint64 faturaId)
{
    // Opens the row into the shared `fatura` dataset, where eof right after opening means that no
    // row matched. On false, the prepare step of evrakSayfasiYazdir answers 0 pages, so none is
    // built or sent.
    data2.faturaAc(faturaId);
    if (!data2.fatura.eof())
        return true;
    scm_mesaj_kritikdur(QString::fromUtf8("Yazdırılacak evrak bulunamadı (başka bir kullanıcı silmiş olabilir), hiçbir "
                                          "şey yazdırılmadı; evrak yazdırılmış sayılmadı."));
    return false;
}

QString yerlesmeyenSayiCumlesi(const QString& metin, const QString& yer)
{
    return QStringLiteral("Rapor düzeninde \"%1\" %2, yazdırılmazdı.").arg(metin.simplified(), yer);
}

namespace {
// Starts with a space because it follows a finished sentence in both endings below.
const QString kDuzeltin = QStringLiteral(" Rapor düzenini \"Fatura Dizaynı\" penceresinde düzeltin.");
}

// Appended to a sentence from kesikSayi, hence the leading line break.
QString kesikYazdirmaSonu() { return QStringLiteral("\nYazdırma durduruldu, evrak yazdırılmış sayılmadı.") + kDuzeltin; }

// The clerk may still look at the page, but must not take it for one that prints.
QString kesikOnizlemeSonu()
{
    return QStringLiteral("\nÖnizleme sayfayı bu haliyle gösteriyor; bu düzenle yazdırma durdurulur.") + kDuzeltin;
}

// Stands in for a print: logs the entry, records the call and sends nothing. A direct print
// answers the preset `gonderilenSayfa`, a preview 0. The layout index and print flag are stored as
// they are now, since the request may be overwritten by the next entry.
int KayitliSayfaCiktilari::kaydet(const char* tur, const SayfaOrtami& ortam, const QString& arguman)
{
    // `tur` completes the method's name: "evrak" gives the form's name, a dot and
    // "evrakSayfasiYazdir".
    core::logUnfilledEntry(form_ + u'.' + QLatin1String(tur) + QStringLiteral("SayfasiYazdir"));
    cagrilar << SayfaCagrisi{QLatin1String(tur), form_, arguman, ortam.duzen.index(), ortam.istek.dogrudanYazdir};
    return ortam.istek.dogrudanYazdir ? gonderilenSayfa : 0;
}

int KayitliSayfaCiktilari::evrakSayfasiYazdir(const SayfaOrtami& ortam, qint64 faturaId)
{
    return kaydet("evrak", ortam, QString::number(faturaId));
}

int KayitliSayfaCiktilari::depoFisiSayfasiYazdir(const SayfaOrtami& ortam, qint64 fisNo)
{
    return kaydet("depoFisi", ortam, QString::number(fisNo));
}

int KayitliSayfaCiktilari::listeSayfasiYazdir(const SayfaOrtami& ortam, const core::ListeYazdirDegerleri& degerler,
                                              const db::Dataset* satirlar)
{
    const core::ListeYazdirDegerleri& v = degerler;
    // Joined in this fixed order into eleven parts; an unset date or time leaves its part empty
    // but keeps its place. Of the caller's lines only the count is kept, 0 for null, because the
    // dataset is valid only during the entry.
    const QStringList girdiler{v.isim, v.aciklama, v.adres, v.vergiDairesi, v.vergiNo, v.baslik,
                               v.tarih1.toString(Qt::ISODate), v.tarih2.toString(Qt::ISODate),
                               v.saat.toString(QStringLiteral("HH:mm")), v.evrakNo,
                               QString::number(satirlar ? satirlar->recordCount() : 0)};
    return kaydet("liste", ortam, girdiler.join(u'|'));
}

} // namespace printing
