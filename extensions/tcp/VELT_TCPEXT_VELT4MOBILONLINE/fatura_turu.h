// The document kinds that terminals send as invoices, waybills and retail slips: kind code,
// header kind, account movement side, stock direction and their texts.
#pragma once

#include <QString>

namespace mobil {

enum class CariYon {
    Yok,   // waybills: no account movement
    Borc,  // the customer is debited
    Alacak // the customer is credited
};

struct FaturaTuru {
    const char* kod;          // record code, "SF"
    const char* tip;          // kind code, "F2"
    int islemTipi;            // fatura.ISLEMTIPI
    const char* islemTipiA;   // fatura.ISLEMTIPIA
    CariYon cari;
    bool giris;               // goods come into the warehouse
    const char* belgeAdi;     // "Satış Faturası"
    const char* aciklama;     // fatura.ACIKLAMA and carihareket.ACIKLAMA
    const char* stokAciklama; // stokhareket.ACIKLAMA1

    bool fatura() const { return cari != CariYon::Yok; }
};

// The kind of a record code; null for a code that is no invoice, waybill or slip.
const FaturaTuru* faturaTuru(const QString& kod);

} // namespace mobil
