// The values of one warehouse slip (FISNO): its header and warehouse cards, the stock rows of
// the print warehouse its kind names, grouped per product, units, prices and discounts. A
// missing layout column or a failing query throws the database layer's error.
#pragma once

#include "printing/satir_listesi.h"

namespace core { class Tdata; class Tdata2; }

namespace printing {

class DepoFisiDegerleri {
public:
    DepoFisiDegerleri(core::Tdata& data, core::Tdata2& data2, FaturaYolu yol) : data_(data), data2_(data2), yol_(yol) {}

    SatirListesi topla(qint64 fisNo, const core::LayoutTable& duzen);
    // The warehouse whose rows print: the target for transfers and entries, the source for
    // exits, none (every row) for any other kind.
    static qint64 yaziciDepo(int islemTipi, qint64 kaynak, qint64 hedef, bool* var);

private:
    core::Tdata& data_;
    core::Tdata2& data2_;
    FaturaYolu yol_;
};

} // namespace printing
