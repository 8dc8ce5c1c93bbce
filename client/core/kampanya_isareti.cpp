// Reading and writing the campaign mark of a line.
#include "kampanya_isareti.h"

#include "amount_campaigns.h"

#include "db/dataset.h"

namespace core {

// Copies a line's campaign mark out of a dataset row and back into the current one; a row that
// AmountCampaigns does not recognise gives the all-zero mark, for which kalir is false.
KampanyaIsareti KampanyaIsareti::oku(const db::Dataset& kalemler, int satir)
{
    if (!AmountCampaigns::kampanyaKalemi(kalemler, satir))
        return {};
    const auto deger = [&](const char* alan) {
        return db::Dataset::toInteger(kalemler.valueAt(satir, kalemler.fieldIndex(QLatin1String(alan))));
    };
    return {int(deger("KAMPANYATIP")), deger("KAMPANYAID"), deger("STOKID")};
}

void KampanyaIsareti::yaz(db::Dataset& kalemler) const
{
    // stokId is not written: it serves kalir's comparison.
    kalemler.setValue(QStringLiteral("KAMPANYATIP"), tip);
    kalemler.setValue(QStringLiteral("KAMPANYAID"), kampanyaId);
}

} // namespace core
