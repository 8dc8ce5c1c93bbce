// The production slip on the document base: header values and the row pairs of both sides.
#include "stock/production_slip_document.h"

#include "stock/production_slip.h"
#include "stock/warehouse_slip.h"

#include "field_binding.h"

#include "db/connection.h"

#include <QDateTime>

namespace stock {
namespace {

// A slip date has no time of day, so midnight is added before alanDegeri turns it into a Tarih
// field value.
QVariant tarihDegeri(const QDate& d) { return core::alanDegeri(QDateTime(d, QTime(0, 0)), core::AlanTuru::Tarih); }

} // namespace

void ProductionSlipDocument::baslikDegerleri(QVariantMap& yazilacak, bool yeniKayit)
{
    yazilacak.insert(QStringLiteral("TARIH"), tarihDegeri(fis_.tarih));
    yazilacak.insert(QStringLiteral("EVRAKNO"), fis_.evrakNo);
    yazilacak.insert(QStringLiteral("ACIKLAMA"), fis_.aciklama);
    yazilacak.insert(QStringLiteral("KAYNAKDEPOID"), fis_.kaynakDepo);
    yazilacak.insert(QStringLiteral("HEDEFDEPOID"), fis_.islemDepo);
    // ISLEMTIPI goes in with a new record only, so an update sends no value for it.
    if (yeniKayit)
        yazilacak.insert(QStringLiteral("ISLEMTIPI"), int(UretimFisi));
}

bool ProductionSlipDocument::hareketleriHazirla(QString&)
{
    // Emptied first, as preparing the same document a second time would otherwise queue its rows
    // twice. The ImalatGiris rows come before the ImalatCikis rows, and one item may yield
    // several.
    hareketler().clear();
    for (const int taraf : {int(ImalatGiris), int(ImalatCikis)})
        for (const ImalatKalemi& k : fis_.kalemler[taraf])
            for (const QVariantMap& satir : ProductionSlipStore::kalemSatirlari(fis_, id(), taraf, k))
                hareketler().append({QStringLiteral("stokhareket"), QStringLiteral("DFISNO"), satir});
    return true;
}

bool ProductionSlipDocument::hareketYaz(const core::EvrakSatiri&, const QVariantMap& degerler, QString& hata)
{
    return store_.satirEkle(degerler, hata);
}

// Copies the document's id into the slip; no other value is refreshed here.
void ProductionSlipDocument::yenidenOku() { fis_.fisNo = id(); }

} // namespace stock
