// The moved line's copy and its return into the line table.
#include "tasinan_kalem.h"

#include "alana_gir.h"
#include "bind_scm.h"

#include <QDoubleSpinBox>

namespace core {

bool girisKalemiBekliyor(qint64 stokId, QDoubleSpinBox* miktar)
{
    if (stokId <= 0 || miktar->value() == 0)
        return false;
    scm_mesaj_kritikdur(QString::fromUtf8(kGirisKalemiEklenmedi));
    alanaGir(miktar);
    return true;
}

void TasinanKalem::al(const db::Dataset& rx, int satir)
{
    const int kaynak = rx.sourceRow(satir);
    // A visible row with no source row changes nothing, so a line taken earlier stays pending.
    if (kaynak < 0)
        return;
    satir_ = rx.allRows().at(kaynak);
    sira_ = kaynak;
}

void TasinanKalem::birak()
{
    satir_.clear();
    sira_ = -1;
}

int TasinanKalem::geriKoy(db::Dataset& rx)
{
    if (!bekliyor())
        return -1;
    QVector<db::Dataset::Row> satirlar = rx.allRows();
    // A line taken from index 5 goes to index 3, the end, when only three rows are left.
    const int kaynak = qMin(sira_, int(satirlar.size()));
    satirlar.insert(kaynak, satir_);
    rx.setRows(std::move(satirlar));
    // Cleared before the search, so a line the filter hides is back in the table and no longer
    // pending even though -1 is returned.
    birak();
    for (int r = 0; r < rx.recordCount(); ++r)
        if (rx.sourceRow(r) == kaynak) {
            rx.moveTo(r);
            return r;
        }
    return -1; // hidden by the table's filter
}

} // namespace core
