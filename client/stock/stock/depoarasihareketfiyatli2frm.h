// Tdepoarasihareketfiyatli2frm "Depolar Arası Hareket", the priced warehouse slip: the slip
// window of Tdepoarasihareket2frm built priced, for window kinds 3 transfer, 4 entry and 5 exit
// (stored as ISLEMTIPI 4, 5, 6, rows "D3"/"D4"/"D5", rights "D4"/"D5"/"D6").
#pragma once

#include "stock/depoarasihareket2frm.h"

namespace stock {

class Tdepoarasihareketfiyatli2frm : public Tdepoarasihareket2frm {
    Q_OBJECT
public:
    explicit Tdepoarasihareketfiyatli2frm(db::Connection& baglanti, QWidget* parent = nullptr)
        : Tdepoarasihareket2frm(baglanti, true, parent)
    {
    }
};

} // namespace stock
